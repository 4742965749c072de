#pragma once
// QT/DQT squelch codes: the stored form is one 16-bit word as four
// hexadecimal digits. FFFF is no code; 28xx/29xx a DQT code of normal
// polarity and A8xx/A9xx of inverted polarity, the low 9 bits holding the
// code number (shown in octal: D023N, D754I); any other word is a QT tone
// in units of 0.1 Hz (029E = 67.0).
#include <optional>
#include <string_view>

namespace vrt {

inline constexpr std::string_view NoTone = "FFFF";

// The 16-bit word of a stored code, or nothing when it is not four
// hexadecimal digits.
std::optional<unsigned> ToneWord(std::string_view code);

}  // namespace vrt
