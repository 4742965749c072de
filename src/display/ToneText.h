#pragma once
// QT/DQT squelch codes as shown: "None", "67.0", "D023N". The stored form is
// described in codec/ToneCodec.h.
#include <string>
#include <string_view>

namespace vrt {

// Stored -> shown, in the given language (the "None" word for FFFF). A text
// that is not four hexadecimal digits gives the empty text.
std::string ToneCodeToText(std::string_view code, int language);

// Shown -> stored. Empty gives empty; the "None" word of the language gives
// "FFFF". A QT text is read as its whole part times ten plus its last digit,
// so it must carry exactly one decimal. A text that cannot be read gives the
// empty text.
std::string ToneTextToCode(std::string_view text, int language);

}  // namespace vrt
