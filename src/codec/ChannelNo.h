#pragma once
// A channel number, 1..16 when it names a channel. Its own type so that a
// channel number and a grid column, both small numbers, cannot change
// places in a call without the compiler saying so.
#include <compare>

namespace vrt {

struct ChannelNo {
    constexpr explicit ChannelNo(int value) : Value(value) {}
    int Value;
    auto operator<=>(const ChannelNo&) const = default;
};

}  // namespace vrt
