#pragma once
// DTMF window: captions, labels and the words of its lists.
#include "texts/Texts.h"

namespace vrt::texts::dtmf {

inline constexpr LabelText Caption{"DTMF", "DTMF(双音多频)"};
inline constexpr LabelText EncodePage{"Encode", "编码"};
inline constexpr LabelText DecodePage{"Decode", "解码"};
// Title of the third page and heading of the autodial grid's code column.
inline constexpr LabelText AutodialPage{"Autodial Memory", "自动拨号存储器"};
inline constexpr LabelText NoHeading{"No.", "编号"};
inline constexpr LabelText StunFrame{"Stun", "Stun"};

// Label1(0..4), the encode page.
inline constexpr WordList<5> EncodeLabels{
    {"DTMF Speed[digit/s]", "First Digit Time[ms]", "First Digit Delay[ms]", "* and # Tone[ms]",
     "D Code Assignment"},
    {"DTMF 速率[数字/秒]", "首位数码时间[毫秒]", "首位数码延迟[毫秒]", "*和#音[毫秒]", "D键设定"}};
inline constexpr LabelText SideTone{"DTMF Side Tone", "DTMF 侧音"};

// Label2(0..4), the decode page.
inline constexpr WordList<5> DecodeLabels{
    {"ID Code", "Group Code", "Auto Reset Timer[s]", "Call Alert", "Transpond"},
    {"ID 码", "组呼码", "自动复位定时器[秒]", "呼叫告警", "自动应答"}};
inline constexpr LabelText ClearToTranspond{"Clear to Transpond", "清除自动应答"};

// Label3(0..1), the stun frame.
inline constexpr WordList<2> StunLabels{{"Stun Code", "Stun Type"}, {"遥毙码", "遥毙类型"}};

// The "Off" word: first entry of the group code and auto reset timer lists.
inline constexpr LabelText OffWord{"Off", "关"};
// First entry of the D code assignment list (value 0).
inline constexpr LabelText DCodeWord{"D Code", "D 码"};
// Unit after the seconds of the D code assignment list (1s ... 16s).
inline constexpr LabelText SecondsUnit{"s", "秒"};
// Call alert: position = value (0 Off, 1 Normal, 2 Continuous).
inline constexpr WordList<3> CallAlertWords{{"Off", "Normal", "Continuous"}, {"关", "常规", "连续"}};
// Transpond: position = value (0 Off, 1 Alert, 2 ID Code).
inline constexpr WordList<3> TranspondWords{{"Off", "Alert", "ID Code"}, {"关", "告警", "ID 码"}};
// Stun type: position = value (0 TX Inhibit, 1 TX/RX Inhibit).
inline constexpr WordList<2> StunTypeWords{{"TX Inhibit", "TX/RX Inhibit"}, {"发射抑制", "发射/接收 抑制"}};

// The ID code check's message.
inline constexpr LabelText InvalidData{"Invalid Data", "无效数据"};

}  // namespace vrt::texts::dtmf
