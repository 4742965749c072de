#pragma once
// The radio's alignment values: fifteen tuning items, each with up to seven
// level slots, taken from the 62-byte tuning block the radio sends in test
// mode. Also the command code that selects or writes an item at a level, and
// the length of the reading the radio gives for an item.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vrt::testmode {

inline constexpr int TuningItemCount = 15;  // items 1..15
inline constexpr int LevelSlotCount = 7;    // slots 0..6
inline constexpr int LevelCount = 6;        // levels 0..5 have command codes
inline constexpr std::size_t TuningBlockSize = 62;

// Byte of the tuning block that holds the item's value at the slot, or -1
// when the slot is not used by the item.
int TuningBlockByte(int item, int slot);

// Code that selects (and writes) the item at the level (0..5); 0 when the
// item has no such level.
int CommandCode(int item, int level);

// The item and level a command code stands for (the first item in order that
// uses it); item 0 when no item does.
struct ItemLevel {
    int Item = 0;
    int Level = 0;
};
ItemLevel ItemOfCode(int code);

// Levels the technician adjusts: 1..5 for the power items, 1, 3, 5 (low,
// centre, high) for the three-point items, 0 alone for the others.
std::vector<int> LevelsOf(int item);

// Slots the tuning block fills for the item, slot 6 included where it has one.
std::vector<int> FilledSlots(int item);

// Length of the reading that follows a level change of the item: 6 for the
// power items; 4 for items 3 to 6, 9 and 10 when their value is positive,
// else 1; 4 for item 8; 1 for item 7 and items 11 to 15.
int ReadingLength(int item, int value);

class TuningTable {
public:
    // The table of a tuning block (blockBytes must hold TuningBlockSize bytes).
    static TuningTable FromBlock(std::span<const std::uint8_t> blockBytes);

    // 0 for an item or slot out of range.
    int Value(int item, int slot) const;
    void SetValue(int item, int slot, int value);

private:
    std::array<std::array<std::int16_t, TuningItemCount + 1>, LevelSlotCount> Values{};
};

}  // namespace vrt::testmode
