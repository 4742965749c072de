#pragma once
// Number texts read and written the same way whatever the user's locale:
// "." is the decimal separator, always.
#include <string>
#include <string_view>

namespace vrt {

// The text without surrounding spaces.
std::string_view TrimSpaces(std::string_view text);

// True for a text a user could mean as a number: surrounding spaces, an
// optional sign, digits with at most one point.
bool IsNumericText(std::string_view text);

// The number at the start of a text, as a lenient reader takes it: leading
// spaces, an optional sign, digits and one point; anything else ends it. 0
// when there is no number.
double LeadingNumber(std::string_view text);

// Shortest decimal text of a double with at most 15 significant digits,
// no exponent, no trailing zeros ("435.05", "435").
std::string ShortDecimalText(double value);

// 0..15 for a hexadecimal digit (either case), -1 otherwise.
int HexDigitValue(char c);

}  // namespace vrt
