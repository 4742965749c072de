#pragma once
// Test frequency window: caption and grid headings.
#include "texts/Texts.h"

namespace vrt::texts::testfre {

inline constexpr LabelText Caption{"Test Frequency", "测试频率"};
// Grid headings of columns 0, 1 and 2 ("Chennal" is the program's own spelling).
inline constexpr WordList<3> GridHeadings{{"Chennal", "RX[MHz]", "TX[MHz]"},
                                          {"信道", "接收[MHz]", "发射[MHz]"}};

}  // namespace vrt::texts::testfre
