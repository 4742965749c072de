/*
 * Parses a stored squelch code of exactly four hexadecimal digits into its word, most significant
 * digit first; other lengths or a rejected digit give nothing.
 */
#include "codec/ToneCodec.h"

#include "codec/NumberText.h"

namespace vrt {

std::optional<unsigned> ToneWord(std::string_view code) {
    if (code.size() != 4) return std::nullopt;
    unsigned word = 0;
    for (char c : code) {
        const int d = HexDigitValue(c);
        if (d < 0) return std::nullopt;
        word = word * 16 + static_cast<unsigned>(d);
    }
    return word;
}

}  // namespace vrt
