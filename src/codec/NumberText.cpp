/*
 * Reads and writes number texts with '.' as the separator: trimming, a strict numeric test, a
 * lenient reader of a leading number, shortest decimal formatting and hexadecimal digit values.
 */
#include "codec/NumberText.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace vrt {

// Only the space character is trimmed, so tabs stay. An empty or all-space text gives an empty
// view.
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool IsNumericText(std::string_view text) {
    text = TrimSpaces(text);
    // The sign must follow the trimmed start directly, so "- 5" fails. "5.", ".5" and "+1" pass,
    // while "." fails for lack of a digit and "1.2.3" fails at the second point.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// For example, "  -12.5 kHz" gives -12.5. "-" and ".x" give 0, because at least one digit is
// needed.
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
    if (!digit) return 0;
    // from_chars reads "." whatever the locale.
    if (number.front() == '+') number.erase(0, 1);
    double value = 0;
    // The result code is not looked at: if conversion fails, value keeps its 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::string ShortDecimalText(double value) {
    // %.15g gives at most 15 significant digits; the fixed form below keeps
    // it free of an exponent for every value a band can hold.
    std::string text = fmt::format("{:.15g}", value);
    if (text.find_first_of("eE") != std::string::npos) {
        // Only for values far outside any band: print in full and trim.
        text = fmt::format("{:.15f}", value);
    }
    // Zeros are trimmed only when a point is present, so "100" keeps its zeros. For example, 1e-5
    // prints as "1e-05", is redone as "0.000010000000000" and ends as "0.00001".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // Negative zero formats as "-0" and is given as "0".
    if (text == "-0") text = "0";
    return text;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace vrt
