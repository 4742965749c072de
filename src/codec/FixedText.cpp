/*
 * Turns a stored text into its code: surrounding spaces are trimmed, then one trailing NUL is
 * dropped, so "AB\0  " gives "AB".
 */
#include "codec/FixedText.h"

namespace vrt {

std::string TrimCode(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    std::string out(text.substr(first, last - first + 1));
    if (!out.empty() && out.back() == '\0') out.pop_back();
    return out;
}

}  // namespace vrt
