#pragma once
// Which reply a received frame is. The rules are tried in table order and the
// first that passes decides; a frame that passes none is not a reply (the
// reply timer then runs out).
#include <cstdint>
#include <span>

namespace vrt::link {

enum class ReplyKind { None, Acknowledge, Identity, Block, Information, Version };

// address and blockSize: the block the link is waiting for (a block reply
// must carry exactly these).
ReplyKind RecogniseReply(std::span<const std::uint8_t> frame, int address, int blockSize);

}  // namespace vrt::link
