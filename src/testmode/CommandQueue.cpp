/*
 * Turns queue entries into the bytes sent in test mode. It also decides, from each entry's reply
 * rule, how many reply bytes to read and whether they are accepted. CommandQueue holds the waiting
 * entries in order up to Capacity, and PutBack returns entries that were already sent to the
 * front.
 */
#include "testmode/CommandQueue.h"

namespace vrt::testmode {

namespace {
constexpr std::uint8_t AckByte = 0x06;
}

std::vector<std::uint8_t> BytesOf(const QueueEntry& entry) {
    // Only the low eight bits are sent: a value of 0x123 goes out as 0x23, and -1 as 0xFF.
    const auto byte = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    switch (entry.Kind) {
        case CommandKind::Entry:
            return {'H', 'L', 'X', 'Q', 'M', 'E', ' '};
        case CommandKind::Identity:
            return {0x02};
        case CommandKind::Ack:
            return {AckByte};
        case CommandKind::TuningBlock:
            return {0x05};
        case CommandKind::ChannelReport:
            return {0x10};
        case CommandKind::Param:
            return {byte(entry.Value)};
        case CommandKind::Signalling:
            return {0x11};
        case CommandKind::Wide:
            return {'F'};
        case CommandKind::Narrow:
            return {'G'};
        case CommandKind::Select:
            return {0x0D};
        case CommandKind::Store:
            return {0x0E};
        case CommandKind::Reading:
            return {0x07};
        case CommandKind::ParamWrite:
            return {byte(entry.Value), 0x20, byte(entry.Value2)};
        case CommandKind::ParamRead:
            return {byte(entry.Value), 0x0A};
        case CommandKind::End:
            return {'E'};
        // These kinds put no bytes on the line.
        case CommandKind::EndMarker:
        case CommandKind::Stop:
            return {};
    }
    return {};
}

std::size_t ReplyLength(const QueueEntry& entry) {
    switch (entry.Rule) {
        case ReplyRule::Acknowledge:
        case ReplyRule::OneByte:
        case ReplyRule::Never:  // whatever comes is looked at, and refused
            return 1;
        case ReplyRule::Identity:
        case ReplyRule::Report:
            return 8;
        case ReplyRule::Block:
            return 62;
        case ReplyRule::Counted:
            // A Count of zero or less awaits nothing here, and Accepts then refuses every frame.
            return entry.Count > 0 ? static_cast<std::size_t>(entry.Count) : 0;
        case ReplyRule::None:
        case ReplyRule::Joined:
            return 0;
    }
    return 0;
}

bool Accepts(const QueueEntry& entry, const std::vector<std::uint8_t>& frame) {
    switch (entry.Rule) {
        case ReplyRule::Acknowledge:
            return frame.size() == 1 && frame[0] == AckByte;
        case ReplyRule::Identity:
            return frame.size() == 8 && frame[0] == 'P';
        case ReplyRule::Block:
            return frame.size() == 62;
        case ReplyRule::Report:
            return frame.size() == 8;
        case ReplyRule::Counted:
            return entry.Count > 0 && frame.size() == static_cast<std::size_t>(entry.Count);
        case ReplyRule::OneByte:
            return frame.size() == 1;
        case ReplyRule::Never:
        // These rules accept no frame at all.
        case ReplyRule::Joined:
        case ReplyRule::None:
            return false;
    }
    return false;
}

bool CommandQueue::Enqueue(const QueueEntry& entry) {
    // A full queue refuses the entry and is left unchanged.
    if (Entries.size() >= Capacity) return false;
    Entries.push_back(entry);
    return true;
}

QueueEntry CommandQueue::PopHead() {
    // The queue must not be empty: front on an empty deque is undefined.
    QueueEntry e = Entries.front();
    Entries.pop_front();
    return e;
}

void CommandQueue::PutBack(const std::vector<QueueEntry>& entries) {
    // The entries keep their own order and all go ahead of the entries already waiting.
    Entries.insert(Entries.begin(), entries.begin(), entries.end());
}

}  // namespace vrt::testmode
