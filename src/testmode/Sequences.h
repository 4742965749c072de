#pragma once
// The actions of test mode and the entries each one queues: an action is a
// few sequences, a sequence a few entries (command kind, reply rule, count).
#include <array>
#include <cstdint>
#include <vector>

#include "testmode/CommandQueue.h"

namespace vrt::testmode {

enum class TestAction : std::int16_t {
    Start = 1,             // entry, identity, tuning block, the 16 test-channel reports
    ChooseChannel = 2,     // parameter: channel number
    ChooseSignalling = 3,  // parameter: signalling number 1..9
    Wide = 4,
    Narrow = 5,
    ReleasePtt = 6,
    KeyPtt = 7,
    Tuning = 8,            // parameter: the item's level-0 code
    Leave = 9,             // signalling, end command, stop
    ChangeLevel = 10,      // parameter: code of the new level; value: reading length
    MoveSlider = 11,       // parameter: code; value: the slider's value
    StoreValue = 12,       // parameter: code
    CloseTuning = 13,      // writes the item's stored values back
    ReadValue = 14,        // parameter: the item's level-0 code
};

// The selections of the test mode and tuning windows, kept with the engine
// so that every action sees the same ones.
struct Selections {
    int Channel = 1;
    int Signalling = 1;
    bool Wide = true;
    bool PttReleased = true;
    int CurrentItem = 1;
    int CurrentLevel = 0;
    // The values the tuning window keeps per level 0..5 (Store updates
    // them; closing the window writes them back to the radio).
    std::array<int, 6> StoredValues{};
};

// The byte that goes with the transmitter commands (key: it + 0E, release:
// it + 0D). It is none of the radio's one-byte commands, so the radio never
// mistakes it for one.
inline constexpr int PttCode = 1;
inline constexpr int TestChannelCount = 16;

// The entries of an action, the last one marked LastOfAction.
std::vector<QueueEntry> ActionEntries(TestAction action, int param, int value, const Selections& selections);

}  // namespace vrt::testmode
