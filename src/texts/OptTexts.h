#pragma once
// Optional features window and key assignment window.
#include "texts/Texts.h"

namespace vrt::texts::opt {

// --- Optional features window ----------------------------------------------

inline constexpr LabelText OptCaption{"Optional Features", "可选功能"};
inline constexpr LabelText VoxFrame{"VOX", "VOX(声控发射)"};
inline constexpr LabelText ModeFrame{"Mode", "模式"};
inline constexpr LabelText PttIdFrame{"PTT ID", "PTT ID"};

// Label1(0..4): time-out timer, pre-alert, squelch, mic sensitivity, voice annunciation.
inline constexpr WordList<5> GeneralLabels{
    {"Time Out Timer(TOT)[s]", "TOT Pre-Alert[s]", "Squelch Level", "Mic Sensitivity", "Voice Annunciation"},
    {"超时定时器(TOT)[秒]", "超时定时器预警[秒]", "静躁电平", "麦克风灵敏度", "语音通知"}};
// Check1(0..3): battery save, beep, scrambler activation, scrambler backup.
inline constexpr WordList<4> GeneralChecks{
    {"Battery Save", "Beep", "Scrambler Activation", "Scrambler Backup"},
    {"电池省电", "哗音", "扰频器激活", "扰频器备份"}};
// Label2(0..3): the PTT ID group.
inline constexpr WordList<4> PttIdLabels{{"PTT ID Type", "PTT ID", "Begin of TX", "End of TX"},
                                         {"PTT ID类型", "PTT ID", "发射开始", "发射结束"}};
// Check2(0..3): the VOX switch and the three VOX options.
inline constexpr WordList<4> VoxChecks{
    {"VOX Function", "Cancel Operation", "VOX Proceed Tone", "VOX Inhibit on Receive"},
    {"VOX功能", "取消操作", "VOX可进行音调", "接收时禁止VOX"}};
// Label3(0..1): VOX gain and delay.
inline constexpr WordList<2> VoxLabels{{"VOX Gain Level", "VOX Delay Time[s]"},
                                       {"VOX增益电平", "VOX延迟时间[秒]"}};
inline constexpr LabelText CloneMode{"Clone Mode", "复制模式"};

// The "Off" entry of the pre-alert and VOX gain lists (value 0).
inline constexpr LabelText OffWord{"Off", "关"};
// Position = value.
inline constexpr WordList<2> MicSensitivityWords{{"Normal", "High"}, {"常规", "高"}};
inline constexpr WordList<4> VoiceAnnunciationWords{{"Off", "Chinese", "English", "Russian"},
                                                    {"关", "中文", "英语", "俄语"}};
inline constexpr WordList<2> PttIdTypeWords{{"DTMF", "Kestrel"}, {"DTMF(双音多频)", "Kestrel(茶隼)"}};
inline constexpr WordList<3> PttIdTimingWords{{"BOT", "EOT", "Both"}, {"发射开始", "发射结束", "两者"}};

// --- Key assignment window -------------------------------------------------

inline constexpr LabelText KeyCaption{"Key Assignment", "键设定"};
// Label1(0..1), the same in both languages.
inline constexpr WordList<2> KeyLabels{{"PF1", "PF2"}, {"PF1", "PF2"}};
// The twelve function names: None (code 255), Reserved1 (code 0), then the
// name of code c (2..11) at position c. Reserved1 and Reserved2 (code 8) are
// never offered.
inline constexpr WordList<12> KeyFunctionNames{
    {"None", "Reserved1", "Key Lock", "Key Lock with Backup", "Monitor", "Monitor Momentary", "Scan",
     "Scan+Temporary Delete", "Reserved2", "Squelch Off", "Squelch Off Momentary", "Temporary Delete"},
    {"无", "保留1", "按键锁定", "按键锁定及备份", "监听", "监听瞬时", "扫描", "扫描+暂时删除", "保留2",
     "取消静噪", "瞬时取消静噪", "暂时删除"}};

}  // namespace vrt::texts::opt
