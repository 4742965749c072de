#pragma once
// The timeline of the cable between the PC and the radio: at 9600 baud 8N1
// a byte takes ten bit times, about 1.0417 ms. Both directions share it, as
// the programming exchange never has the two sides talk at once.
//
// Bytes the PC writes reach the pty at once; the line works out when they
// would have finished arriving. Replies are queued with the time each byte
// would have finished leaving the radio and are handed out when that time
// has come: in small chunks (a serial adapter delivers several bytes per
// transfer too), but the last byte of a reply exactly on time, so the
// wall time of an exchange is that of the wire and the sleeper is not woken
// for every byte.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace vrt::sim {

class WireLine {
public:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::nanoseconds;

    // 10 bits at 9600 baud.
    static constexpr Duration ByteTime9600{1'041'667};
    // Bytes handed out together at most, unless a reply ends sooner.
    static constexpr std::size_t ChunkBytes = 8;

    // perByte zero: no pacing, everything is due at once.
    explicit WireLine(Duration perByte) : perByte_(perByte) {}

    // The PC's count bytes reached the radio's side at now; returns the time
    // the last of them has crossed the line.
    Clock::time_point Incoming(Clock::time_point now, std::size_t count);

    // Queues a reply that starts leaving the radio at start (or when the
    // line is free, if later).
    void Outgoing(Clock::time_point start, const std::vector<std::uint8_t>& bytes);

    // When the next bytes should be handed out; nothing queued: nullopt.
    std::optional<Clock::time_point> NextWake() const;

    // The bytes due by now, in order.
    std::vector<std::uint8_t> TakeDue(Clock::time_point now);

    bool Empty() const { return queue_.empty(); }

private:
    struct QueuedByte {
        Clock::time_point Due;
        std::uint8_t Byte;
        bool EndsReply;
    };
    Duration perByte_;
    Clock::time_point lineFree_{};
    std::deque<QueuedByte> queue_;
};

}  // namespace vrt::sim
