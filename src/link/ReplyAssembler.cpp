/*
 * Collects one fixed-length reply per Expect: Feed appends until Expected bytes are held, returns
 * them once, then ignores input until the next Expect or Reset.
 */
#include "link/ReplyAssembler.h"

namespace vrt::link {

void ReplyAssembler::Expect(std::size_t expectedLength) {
    Expected = expectedLength;
    Complete = false;
    Buffer.clear();
    Buffer.reserve(expectedLength);
}

void ReplyAssembler::Reset() {
    Expected = 0;
    Complete = false;
    Buffer.clear();
}

std::optional<std::vector<std::uint8_t>> ReplyAssembler::Feed(std::span<const std::uint8_t> bytes) {
    if (!Waiting()) return std::nullopt;
    // The copy is capped at what is still missing, so a chunk holding the frame's end and later
    // bytes keeps only the frame part.
    const std::size_t take = std::min(bytes.size(), Expected - Buffer.size());
    Buffer.insert(Buffer.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
    if (Buffer.size() < Expected) return std::nullopt;
    Complete = true;
    return std::move(Buffer);
}

}  // namespace vrt::link
