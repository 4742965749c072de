#pragma once
// The band-edge table and the default test frequencies of each band row,
// and the band limits parsed from a band text.
#include <array>
#include <string>
#include <string_view>

#include "codec/NumberText.h"

namespace vrt {

inline constexpr int BandRows = 6;
inline constexpr int TestChannels = 16;

struct BandEdges {
    double Low;
    double High;
};

// Rows 0..5. Row 1 really is 255..256 although its band text reads 245 - 246.
inline constexpr std::array<BandEdges, BandRows> BandEdgeTable{{
    {136, 174},
    {255, 256},
    {350, 390},
    {400, 470},
    {470, 512},
    {450, 520},
}};

struct TestFreqDefault {
    std::string Rx;  // shown form, shortest decimal text ("435.05", "435"); empty for channels 7..16
    std::string Tx;
};

// [row][test channel - 1], built once from BandEdgeTable.
using TestFreqTable = std::array<std::array<TestFreqDefault, TestChannels>, BandRows>;
const TestFreqTable& DefaultTestFreqTable();

// Lower edge from characters 1..3 of the band text, upper edge from 7..9.
BandEdges ParseBandLimits(std::string_view bandText);

}  // namespace vrt
