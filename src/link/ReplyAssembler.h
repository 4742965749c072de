#pragma once
// Cuts the reply frame out of the receive stream: keeps the first N bytes
// that arrive after a command was sent (N = the reply length that command
// expects) and drops everything after them until the next command.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vrt::link {

class ReplyAssembler {
public:
    // A command was sent: forget what was received so far and wait for
    // expectedLength bytes.
    void Expect(std::size_t expectedLength);
    // Nothing is awaited (port closed, session over): all bytes are dropped.
    void Reset();
    // Takes what arrived; returns the frame once it is complete (exactly
    // once per Expect). Bytes past the frame are dropped.
    std::optional<std::vector<std::uint8_t>> Feed(std::span<const std::uint8_t> bytes);

    bool Waiting() const { return Expected > 0 && !Complete; }

private:
    std::size_t Expected = 0;
    bool Complete = false;
    std::vector<std::uint8_t> Buffer;
};

}  // namespace vrt::link
