/*
 * Simulates the radio's test mode. Take reads one command from the front of the pending bytes,
 * answers through the reply callback and updates the responder's state: tuning block, keyed, wide
 * band, signalling number, selected code and write log. Single-byte commands are matched first.
 * Any other first byte is taken as a parameter code whose second byte says what to do with it.
 * ValueOfCode and ReadingOfSelected map codes to tuning-block bytes through the testmode tables.
 * Take returns NeedMore, Handled, or Left after the end command.
 */
#include "sim/TestModeResponder.h"

#include <algorithm>
#include <string_view>

#include "testmode/Sequences.h"
#include "testmode/TuningTable.h"

namespace vrt::sim {

namespace {

// Seven bytes including the trailing blank; Take waits for all seven before acknowledging.
constexpr std::string_view TestEntry = "HLXQME ";
constexpr std::uint8_t Ack = 0x06;
// Test channel n's frequency starts at 0x280 + 8*(n-1) in the memory, so channel 2 starts at
// 0x288.
constexpr std::size_t TestFreqBase = 0x280;
constexpr std::size_t TestFreqSize = 8;

}  // namespace

TuningBlock DefaultTuningBlock() {
    TuningBlock block;
    // Byte i holds 40 + 3*i, so byte 0 is 40 and byte 61 is 223; every value stays below 256.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(40 + 3 * i);
    return block;
}

std::uint8_t TestModeResponder::ValueOfCode(int code) const {
    const auto [item, level] = testmode::ItemOfCode(code);
    const int at = testmode::TuningBlockByte(item, level);
    // A code with no tuning-block byte (negative index) reads as 0 rather than indexing the block.
    return at < 0 ? 0 : Tuning[static_cast<std::size_t>(at)];
}

// The reading after 07: as many bytes as the selected item gives, its values
// in slot order.
std::vector<std::uint8_t> TestModeResponder::ReadingOfSelected() const {
    const auto [item, level] = testmode::ItemOfCode(Selected);
    // At least one byte is sent even when the table gives a length of zero or less.
    const int length = std::max(1, testmode::ReadingLength(item, ValueOfCode(Selected)));
    std::vector<std::uint8_t> reading;
    const std::vector<int> slots = testmode::FilledSlots(item);
    for (int i = 0; i < length; ++i) {
        if (slots.empty()) {
            reading.push_back(0);
            continue;
        }
        // When the item has fewer filled slots than the length, the last slot repeats: length 3
        // with slots {2, 5} gives the values of slots 2, 5, 5. With no slots every byte is 0.
        const int slot = slots[std::min<std::size_t>(static_cast<std::size_t>(i), slots.size() - 1)];
        reading.push_back(Tuning[static_cast<std::size_t>(testmode::TuningBlockByte(item, slot))]);
    }
    return reading;
}

TestModeResponder::Outcome TestModeResponder::Take(std::span<const std::uint8_t> p,
                                                   std::span<const std::uint8_t> memory, std::size_t& consumed,
                                                   const std::function<void(std::vector<std::uint8_t>)>& reply,
                                                   const std::vector<std::uint8_t>& identity) {
    const std::uint8_t first = p[0];
    switch (first) {
        case 'H': {
            // Only the bytes that have arrived are compared, so a partial prefix waits for more; a
            // mismatch breaks out and the 'H' is handled as a parameter code.
            const std::size_t n = std::min(p.size(), TestEntry.size());
            if (!std::equal(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n), TestEntry.begin())) break;
            if (p.size() < TestEntry.size()) return Outcome::NeedMore;
            consumed = TestEntry.size();
            reply({Ack});
            return Outcome::Handled;
        }
        case 0x02:
            consumed = 1;
            reply(identity);
            return Outcome::Handled;
        case Ack:
        case 'F':
        case 'G':
            consumed = 1;
            // Ack changes nothing; 'F' sets wide band and 'G' sets narrow.
            if (first != Ack) WideBand = first == 'F';
            reply({Ack});
            return Outcome::Handled;
        case 0x05:
            consumed = 1;
            reply(std::vector<std::uint8_t>(Tuning.begin(), Tuning.end()));
            return Outcome::Handled;
        case 0x07:
            consumed = 1;
            reply(ReadingOfSelected());
            return Outcome::Handled;
        case 0x10: {
            if (p.size() < 2) return Outcome::NeedMore;
            consumed = 2;
            const int channel = p[1];
            std::vector<std::uint8_t> report(TestFreqSize, 0xFF);
            // For channel 0 the subtraction wraps, but the channel check runs first, so an
            // out-of-range channel or too small a memory leaves the report all 0xFF. Report byte 0
            // is memory byte at+3 and byte 4 is at+7: each four-byte group is reversed.
            const std::size_t at = TestFreqBase + TestFreqSize * static_cast<std::size_t>(channel - 1);
            // The memory keeps each frequency's digit pairs lowest first; the
            // report gives them highest first, as the frequency is written.
            if (channel >= 1 && channel <= testmode::TestChannelCount && at + TestFreqSize <= memory.size())
                for (std::size_t i = 0; i < TestFreqSize; ++i) report[i] = memory[at + (i / 4) * 4 + 3 - i % 4];
            reply(std::move(report));
            return Outcome::Handled;
        }
        case 0x11:
            if (p.size() < 2) return Outcome::NeedMore;
            consumed = 2;
            // The whole second byte is kept as the signalling number and acknowledged.
            SignallingNo = p[1];
            reply({Ack});
            return Outcome::Handled;
        case 'E':
            consumed = 1;
            reply({Ack});
            // The acknowledgement is sent first, and Left tells the caller that test mode has
            // ended; the transmitter is unkeyed on the way out.
            Keyed = false;
            return Outcome::Left;
        default:
            break;
    }
    // A parameter byte followed by what to do with it.
    if (p.size() < 2) return Outcome::NeedMore;
    const int code = first;
    switch (p[1]) {
        case 0x0D:  // select the item (or release the transmitter)
            consumed = 2;
            // The PTT code turns select into release, so it never becomes the selected item.
            if (code == testmode::PttCode)
                Keyed = false;
            else
                Selected = code;
            reply({Ack});
            return Outcome::Handled;
        case 0x0E:  // store the item (or key the transmitter)
            consumed = 2;
            // For codes other than PTT, store changes no state here and only acknowledges.
            if (code == testmode::PttCode) Keyed = true;
            reply({Ack});
            return Outcome::Handled;
        case 0x0A:  // read the item once
            consumed = 2;
            reply({ValueOfCode(code)});
            return Outcome::Handled;
        case 0x20: {  // write a value live
            if (p.size() < 3) return Outcome::NeedMore;
            consumed = 3;
            const auto [item, level] = testmode::ItemOfCode(code);
            const int at = testmode::TuningBlockByte(item, level);
            // The write is logged even when the code maps to no tuning byte, and no reply is sent.
            if (at >= 0) Tuning[static_cast<std::size_t>(at)] = p[2];
            WriteLog.emplace_back(code, p[2]);
            return Outcome::Handled;
        }
        default:
            // Only the code byte is dropped; the unknown action byte is read next as the start of
            // a new command.
            consumed = 1;  // not understood: skipped
            return Outcome::Handled;
    }
}

}  // namespace vrt::sim
