#pragma once
// What the engine runners share: visiting an engine's action variant with a
// set of lambdas, and the bytes a QByteArray holds as a span.
#include <QByteArray>
#include <cstdint>
#include <span>

namespace vrt {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

inline std::span<const std::uint8_t> AsBytes(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

}  // namespace vrt
