/*
 * Keeps the time until which the shared line is busy, and a queue of reply bytes each stamped with
 * the time it finishes crossing. The carrier calls Incoming and Outgoing as bytes pass, then
 * NextWake and TakeDue to release them.
 */
#include "sim/WireLine.h"

#include <algorithm>

namespace vrt::sim {

WireLine::Clock::time_point WireLine::Incoming(Clock::time_point now, std::size_t count) {
    // Bytes wait for the line to be free; 3 bytes at 9600 baud on an idle line finish about 3.125
    // ms after now.
    const auto start = std::max(now, lineFree_);
    lineFree_ = start + perByte_ * static_cast<long>(count);
    return lineFree_;
}

void WireLine::Outgoing(Clock::time_point start, const std::vector<std::uint8_t>& bytes) {
    auto at = std::max(start, lineFree_);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        at += perByte_;
        // Each byte is due one byte time after the one before, and only a reply's last byte is
        // flagged.
        queue_.push_back({at, bytes[i], i + 1 == bytes.size()});
    }
    lineFree_ = at;
}

std::optional<WireLine::Clock::time_point> WireLine::NextWake() const {
    if (queue_.empty()) return std::nullopt;
    // Wakes at the first reply end among the next eight bytes, or otherwise at the eighth byte's
    // time.
    const std::size_t limit = std::min(queue_.size(), ChunkBytes);
    for (std::size_t i = 0; i < limit; ++i)
        if (queue_[i].EndsReply) return queue_[i].Due;
    return queue_[limit - 1].Due;
}

std::vector<std::uint8_t> WireLine::TakeDue(Clock::time_point now) {
    std::vector<std::uint8_t> out;
    while (!queue_.empty() && queue_.front().Due <= now) {
        out.push_back(queue_.front().Byte);
        queue_.pop_front();
    }
    return out;
}

}  // namespace vrt::sim
