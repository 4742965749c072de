#pragma once
// Scan information window.
#include "texts/Texts.h"

namespace vrt::texts::scan {

inline constexpr LabelText Caption{"Scan Information", "扫描信息"};
// Label1(0..6), one per scan field in record order.
inline constexpr WordList<7> Labels{
    {"Priority", "Priority Channel", "Look Back Time A[s]", "Look Back Time B[s]", "Revert Channel",
     "Dropout Delay Time[s]", "TX Dwell Time[s]"},
    {"优先", "优先信道", "回扫时间A[秒]", "回扫时间B[秒]", "返回信道", "扫描接收恢复延迟时间[秒]",
     "扫描发射恢复延迟时间[秒]"}};
// Priority modes, position = value (0 None, 1 Fixed, 2 Selected). "None" is
// also the first entry of the priority channel list.
inline constexpr WordList<3> PriorityWords{{"None", "Fixd", "Selected"}, {"无", "固定", "选定"}};
// Revert choices, position = revert code.
inline constexpr WordList<4> RevertWords{{"Selected", "Selected+Talk Back", "Priority", "Priority+Talk Back"},
                                         {"选定", "选定+当前通话", "优先", "优先+当前通话"}};

}  // namespace vrt::texts::scan
