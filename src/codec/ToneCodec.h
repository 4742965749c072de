#pragma once
// QT/DQT squelch codes: the stored form is one 16-bit word as four
// hexadecimal digits. FFFF is no code; 28xx/29xx a DQT code of normal
// polarity and A8xx/A9xx of inverted polarity, the low 9 bits holding the
// code number (shown in octal: D023N, D754I); any other word is a QT tone
// in units of 0.1 Hz (029E = 67.0).
#include <optional>
#include <string>
#include <string_view>

namespace vrt {

inline constexpr std::string_view NoTone = "FFFF";

// Stored -> shown, in the given language (the "None" word for FFFF). A text
// that is not four hexadecimal digits gives the empty text.
std::string ToneCodeToText(std::string_view code, int language);

// Shown -> stored. Empty gives empty; the "None" word of the language gives
// "FFFF". A QT text is read as its whole part times ten plus its last digit,
// so it must carry exactly one decimal. A text that cannot be read gives the
// empty text.
std::string ToneTextToCode(std::string_view text, int language);

// The 16-bit word of a stored code, or nothing when it is not four
// hexadecimal digits.
std::optional<unsigned> ToneWord(std::string_view code);

}  // namespace vrt
