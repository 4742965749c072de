#pragma once
// A record text of exactly N bytes. Shorter values are padded with spaces;
// "value + NUL" texts carry one NUL byte after the value (dropped when the
// value already fills the width). The bytes are kept exactly as stored so a
// .dat file loads and saves byte-identically.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vrt {

// Strips surrounding spaces, then one trailing NUL (only the last character
// is examined after the trim).
std::string TrimCode(std::string_view text);

template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t Size = N;

    FixedText() { Bytes.fill(' '); }

    // Plain assignment: cut to N, padded with spaces.
    static FixedText Of(std::string_view value) {
        FixedText t;
        t.Set(value);
        return t;
    }
    // value + NUL, padded with spaces.
    static FixedText WithNul(std::string_view value) {
        FixedText t;
        t.SetWithNul(value);
        return t;
    }

    void Set(std::string_view value) {
        Bytes.fill(' ');
        std::copy_n(value.begin(), std::min(value.size(), N), Bytes.begin());
    }
    void SetWithNul(std::string_view value) {
        std::string v(value);
        v.push_back('\0');
        Set(v);
    }

    // The stored bytes, all N of them.
    std::string_view Raw() const { return {Bytes.data(), N}; }
    // The value as the radio and the editors use it (TrimCode).
    std::string Value() const { return TrimCode(Raw()); }
    // The characters before the first NUL (no trimming).
    std::string_view BeforeNul() const {
        auto raw = Raw();
        return raw.substr(0, std::min(raw.find('\0'), raw.size()));
    }

    bool operator==(const FixedText&) const = default;

    std::array<char, N> Bytes{};
};

}  // namespace vrt
