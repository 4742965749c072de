/*
 * Builds the default test-frequency table once, on first use, from BandEdgeTable. Also cuts a band
 * text into its lower and upper limits.
 */
#include "codec/BandTables.h"

#include "codec/NumberText.h"

namespace vrt {

const TestFreqTable& DefaultTestFreqTable() {
    static const TestFreqTable table = [] {
        TestFreqTable t;  // not t{}: clang 14 (the fuzz build) crashes on it
        for (int row = 0; row < BandRows; ++row) {
            const double low = BandEdgeTable[row].Low;
            const double high = BandEdgeTable[row].High;
            const double mid = (low + high) / 2;
            // These are test channels 1..6 of the row. For row 0 (136..174, middle 155), channel 1
            // gets 155.05/155.1, channel 2 gets 136.05/136.1, and channel 4 gets 155 for both.
            // Channels 7..16 are left empty.
            const std::array<std::pair<double, double>, 6> values{{
                {mid + 0.05, mid + 0.1},
                {low + 0.05, low + 0.1},
                {high - 0.05, high - 0.1},
                {mid, mid},
                {mid + 0.2, mid + 0.2},
                {mid + 0.4, mid + 0.4},
            }};
            for (std::size_t k = 0; k < values.size(); ++k)
                t[row][k] = {ShortDecimalText(values[k].first), ShortDecimalText(values[k].second)};
        }
        return t;
    }();
    return table;
}

// A text shorter than 7 characters yields an empty upper part. For "136 - 174", the two parts are
// "136" and "174".
BandEdges ParseBandLimits(std::string_view bandText) {
    auto part = [&](std::size_t from, std::size_t count) {
        if (from >= bandText.size()) return std::string_view{};
        return bandText.substr(from, count);
    };
    return {LeadingNumber(part(0, 3)), LeadingNumber(part(6, 3))};
}

}  // namespace vrt
