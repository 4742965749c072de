/*
 * Produces and reads the text forms of band numbers: decimal text without trailing zeros, a table
 * of six test-frequency text pairs per band row built once, and the low and high limits read back
 * from a band text.
 */
#include "model/BandTables.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace vrt {

std::string ShortDecimalText(double value) {
    // %.15g gives at most 15 significant digits; the fixed form below keeps
    // it free of an exponent for every value a band can hold.
    std::string text = fmt::format("{:.15g}", value);
    if (text.find_first_of("eE") != std::string::npos) {
        // Only for values far outside any band: print in full and trim.
        text = fmt::format("{:.15f}", value);
    }
    // Trimming needs a point in the text, so "150" keeps its zero while a fixed form such as
    // "2.500000000000000" becomes "2.5".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A tiny negative value has the fixed form "-0.000000000000000", which trims to "-0"; it is
    // shown as "0".
    if (text == "-0") text = "0";
    return text;
}

const TestFreqTable& DefaultTestFreqTable() {
    static const TestFreqTable table = [] {
        TestFreqTable t{};
        for (int row = 0; row < BandRows; ++row) {
            const double low = BandEdgeTable[row].Low;
            const double high = BandEdgeTable[row].High;
            const double mid = (low + high) / 2;
            // For a row from 144 to 148 (mid 146) the pairs are 146.05/146.1, 144.05/144.1,
            // 147.95/147.9, 146/146, 146.2/146.2 and 146.4/146.4.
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

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
            number.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            number.push_back(c);
        } else {
            break;
        }
    }
    // Without a digit the text has no number and gives 0, as "", "abc", "-" and "." all do.
    // from_chars does not take a leading '+', so it is dropped.
    if (!digit) return 0;
    // from_chars reads "." whatever the locale.
    if (number.front() == '+') number.erase(0, 1);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

BandEdges ParseBandLimits(std::string_view bandText) {
    auto part = [&](std::size_t from, std::size_t count) {
        if (from >= bandText.size()) return std::string_view{};
        return bandText.substr(from, count);
    };
    // Both limits are three characters long, at offsets 0 and 6, so "136 - 174" gives 136 and 174;
    // a text shorter than seven characters gives 0 as the high limit.
    return {LeadingNumber(part(0, 3)), LeadingNumber(part(6, 3))};
}

}  // namespace vrt
