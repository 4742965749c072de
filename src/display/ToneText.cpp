/*
 * Converts squelch codes between the stored four-hex-digit word and the shown text. The DQT form
 * is chosen by the word's high byte and the QT form otherwise. Both directions use the language's
 * "None" word for FFFF, and both give empty text for input they cannot read.
 */
#include "display/ToneText.h"

#include <fmt/format.h>

#include "codec/NumberText.h"
#include "codec/ToneCodec.h"
#include "texts/ChannelInfoTexts.h"

namespace vrt {

std::string ToneCodeToText(std::string_view code, int language) {
    const auto word = ToneWord(code);
    if (!word) return {};
    if (*word == 0xFFFF) return texts::chinfo::NoneWord.In(language);
    const unsigned high = *word >> 8;
    // These four high bytes mark a DQT code, and bit 7 picks the polarity letter. Example: 0x2813
    // gives 0x13 = 19, which is octal 023, so the text is "D023N".
    if (high == 0x28 || high == 0x29 || high == 0xA8 || high == 0xA9) {
        const char polarity = (high & 0x80) ? 'I' : 'N';
        return fmt::format("D{:03o}{}", *word & 0x1FF, polarity);
    }
    // "#.0": no leading zero before the point.
    const unsigned tenths = *word;
    // Any other word counts tenths: 670 gives "67.0" and 5 gives ".5".
    return tenths >= 10 ? fmt::format("{}.{}", tenths / 10, tenths % 10) : fmt::format(".{}", tenths);
}

std::string ToneTextToCode(std::string_view text, int language) {
    if (text.empty()) return {};
    if (text == texts::chinfo::NoneWord.In(language)) return std::string(NoTone);
    unsigned value = 0;
    const char last = text.back();
    if (last == 'N' || last == 'I') {
        if (text.size() < 4) return {};
        for (char c : text.substr(1, 3)) {
            if (c < '0' || c > '7') return {};
            value = value * 8 + static_cast<unsigned>(c - '0');
        }
        // Example: "D023N" reads octal 023 = 19, plus 0x2800, which is stored as "2813".
        value += last == 'N' ? 0x2800 : 0xA800;
    } else {
        if (last < '0' || last > '9' || !IsNumericText(text)) return {};
        const double number = LeadingNumber(text);
        if (number < 0 || number > 6553) return {};
        // Example: "67.0" gives 67 × 10 + 0 = 670, which is stored as "029E".
        value = static_cast<unsigned>(number) * 10 + static_cast<unsigned>(last - '0');
    }
    if (value > 0xFFFF) return {};
    return fmt::format("{:04X}", value);
}

}  // namespace vrt
