#pragma once
// The test-mode command queue ("Comm List"): each user action puts a few
// entries here; the engine sends them one after another, each once the reply
// its rule names has arrived.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace vrt::testmode {

// What an entry puts into the outgoing frame.
enum class CommandKind : std::int16_t {
    Entry = 1,          // "HLXQME " (seven bytes, the last a blank)
    Identity = 2,       // 02
    Ack = 3,            // 06
    TuningBlock = 4,    // 05
    ChannelReport = 5,  // 10
    Param = 6,          // the entry's value, one byte
    Signalling = 7,     // 11
    Wide = 8,           // 'F'
    Narrow = 9,         // 'G'
    Select = 12,        // 0D
    Store = 13,         // 0E
    Reading = 14,       // 07
    ParamWrite = 15,    // value, 20, second value
    ParamRead = 16,     // value, 0A
    End = 17,           // 'E'
    EndMarker = 67,     // nothing: the end of a sequence
    Stop = 69,          // nothing: leaves test mode
};

// What must arrive before the entry's own bytes go out.
enum class ReplyRule : std::int16_t {
    Never = -1,       // no reply matches: only the reply time-out ends the wait
    Joined = -76,     // nothing: the bytes go in the same frame as the entry before
    None = 0,         // nothing: sent once the transmission before it has finished
    Acknowledge = 2,  // exactly one byte 06
    Identity = 3,     // 8 bytes beginning with 'P'
    Block = 4,        // exactly 62 bytes
    Report = 5,       // exactly 8 bytes
    Counted = 6,      // exactly Count bytes
    OneByte = 7,      // exactly one byte of any value
};

struct QueueEntry {
    std::int16_t Action = 0;  // the action that queued the entry
    std::int16_t Param = 0;   // the action's parameter (channel, code ...)
    CommandKind Kind = CommandKind::EndMarker;
    ReplyRule Rule = ReplyRule::None;
    std::int16_t Count = 0;   // count or value used by the kind and the rule
    std::int16_t Value = 0;   // the byte of kinds Param, ParamWrite, ParamRead
    std::int16_t Value2 = 0;  // the second byte of ParamWrite
    bool LastOfAction = false;
    bool operator==(const QueueEntry&) const = default;
};

// Bytes an entry puts into the frame.
std::vector<std::uint8_t> BytesOf(const QueueEntry& entry);
// Length of the reply the rule waits for (0: none awaited).
std::size_t ReplyLength(const QueueEntry& entry);
// Whether frame is the reply the entry's rule waits for.
bool Accepts(const QueueEntry& entry, const std::vector<std::uint8_t>& frame);

// 101 slots, one of them always free to tell a full ring from an empty one:
// at most 100 entries wait.
class CommandQueue {
public:
    static constexpr std::size_t Slots = 101;
    static constexpr std::size_t Capacity = Slots - 1;

    // False (and nothing queued) when full.
    bool Enqueue(const QueueEntry& entry);
    bool Empty() const { return Entries.empty(); }
    std::size_t Size() const { return Entries.size(); }
    const QueueEntry& Head() const { return Entries.front(); }
    QueueEntry PopHead();
    // The newest entry, for replacing a slider value not sent yet.
    QueueEntry* Newest() { return Entries.empty() ? nullptr : &Entries.back(); }
    // Puts entries that were sent back in front, to send them again.
    void PutBack(const std::vector<QueueEntry>& entries);
    void Clear() { Entries.clear(); }
    const std::deque<QueueEntry>& All() const { return Entries; }

private:
    std::deque<QueueEntry> Entries;
};

}  // namespace vrt::testmode
