#pragma once
// Kestrel signalling window and embedded message window.
#include "texts/Texts.h"

namespace vrt::texts::fleet {

// --- Kestrel signalling window ---------------------------------------------

inline constexpr LabelText KestrelCaption{"Kestrel", "Kestrel(茶隼)"};
inline constexpr LabelText KestrelPage{"Kestrel", "茶隼"};
inline constexpr LabelText FleetListPage{"Fleet List", "队列表"};
// Fleet list grid headings of columns 0 and 1 (the ID column has none).
inline constexpr WordList<2> FleetGridHeadings{{"No.", "Fleet"}, {"编号", "队列"}};
// Label1(0..4), the settings page.
inline constexpr WordList<5> KestrelLabels{
    {"Fleet(Own)", "ID(Own)", "Kestrel Baud Rate[bps]", "Data TX Modulation Delay Time[ms]",
     "Message Mode Timer[s]"},
    {"队列（自身）", "ID（自身）", "茶隼波特率[bps]", "数据发射调制延迟时间[毫秒]", "信息模式定时器[秒]"}};
inline constexpr LabelText PttIdSideTone{"PTT ID Side Tone", "PTT ID 侧音"};
// Fleet or ID 0 in the fleet list.
inline constexpr LabelText AllWord{"All", "所有"};
// First entry of the message mode timer list (value 0).
inline constexpr LabelText OffWord{"Off", "关"};

// --- end of the Kestrel signalling window ----------------------------------

// --- Embedded message window -----------------------------------------------

inline constexpr LabelText EmbMsgCaption{"Embedded Message", "嵌入信息"};

// --- end of the embedded message window ------------------------------------

}  // namespace vrt::texts::fleet
