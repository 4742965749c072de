/*
 * Answers, for each of the fifteen tuning items, which byte of the tuning block holds a slot's
 * value and which command code selects a level, using two constant tables indexed by item with row
 * 0 unused. Every lookup first checks the item with ValidItem and checks the slot or level against
 * its count, returning -1 or 0 rather than reading out of range. FilledSlots derives from the byte
 * table, and FromBlock walks those slots to copy the block into a TuningTable's Values, which are
 * indexed [slot][item].
 */
#include "testmode/TuningTable.h"

namespace vrt::testmode {

namespace {

// Block byte per item (row 0 unused) and slot 0..6; -1 where the item has
// no such slot. Items 5 and 6 share their bytes.
constexpr std::array<std::array<int, LevelSlotCount>, TuningItemCount + 1> BlockBytes{{
    {-1, -1, -1, -1, -1, -1, -1},
    {10, 11, 12, 13, 14, 15, -1},  // 1 RF high power
    {16, 17, 18, 19, 20, 21, -1},  // 2 RF low power
    {28, 29, -1, 30, -1, 31, 32},  // 3 DQT balance
    {23, 24, -1, 25, -1, 26, 27},  // 4 max deviation
    {33, 34, -1, 35, -1, 36, 37},  // 5 QT fine deviation
    {33, 34, -1, 35, -1, 36, 37},  // 6 DQT fine deviation
    {43, -1, -1, -1, -1, -1, 44},  // 7 DTMF fine deviation
    {45, 46, -1, 47, -1, 48, -1},  // 8 sensitivity
    {5, 6, -1, 7, -1, 8, 9},       // 9 squelch tight
    {0, 1, -1, 2, -1, 3, 4},       // 10 squelch open
    {49, 50, -1, 51, -1, 52, 53},  // 11 MSK fine deviation
    {54, -1, -1, -1, -1, -1, 54},  // 12 battery warning level
    {56, -1, -1, -1, -1, -1, 56},  // 13 VOX1
    {57, -1, -1, -1, -1, -1, 57},  // 14 VOX10
    {58, 59, -1, 60, -1, 61, 58},  // 15 RSSI
}};

// Command code per item and level 0..5; 0 = none.
constexpr std::array<std::array<int, LevelCount>, TuningItemCount + 1> Codes{{
    {0, 0, 0, 0, 0, 0},
    {18, 48, 51, 49, 52, 50},
    {20, 96, 99, 97, 100, 98},
    {24, 101, 0, 102, 0, 103},
    {24, 36, 0, 37, 0, 38},
    {24, 106, 0, 107, 0, 108},
    {26, 111, 0, 112, 0, 113},
    {29, 0, 0, 0, 0, 0},
    {31, 53, 0, 54, 0, 55},
    {13, 117, 0, 118, 0, 119},
    {12, 114, 0, 115, 0, 116},
    {27, 0, 0, 0, 0, 0},
    {28, 0, 0, 0, 0, 0},
    {33, 0, 0, 0, 0, 0},
    {35, 0, 0, 0, 0, 0},
    {34, 0, 0, 0, 0, 0},
}};

bool ValidItem(int item) { return item >= 1 && item <= TuningItemCount; }

}  // namespace

// Callers must test for a negative result, since -1 marks both an unused slot and a bad argument.
// Item 12 answers 54 at slots 0 and 6 alike.
int TuningBlockByte(int item, int slot) {
    if (!ValidItem(item) || slot < 0 || slot >= LevelSlotCount) return -1;
    return BlockBytes[item][slot];
}

int CommandCode(int item, int level) {
    if (!ValidItem(item) || level < 0 || level >= LevelCount) return 0;
    return Codes[item][level];
}

// Code 0 is rejected first because 0 fills the unused cells of Codes. Items are searched in order,
// so code 24, which sits at level 0 of items 3, 4 and 5, answers {3, 0}.
ItemLevel ItemOfCode(int code) {
    if (code <= 0) return {};
    for (int item = 1; item <= TuningItemCount; ++item)
        for (int level = 0; level < LevelCount; ++level)
            if (Codes[item][level] == code) return {item, level};
    return {};
}

std::vector<int> LevelsOf(int item) {
    if (item == 1 || item == 2) return {1, 2, 3, 4, 5};
    if ((item >= 3 && item <= 6) || (item >= 8 && item <= 10)) return {1, 3, 5};
    return {0};
}

std::vector<int> FilledSlots(int item) {
    std::vector<int> slots;
    for (int slot = 0; slot < LevelSlotCount; ++slot)
        if (TuningBlockByte(item, slot) >= 0) slots.push_back(slot);
    return slots;
}

// Anything outside items 1..15 gives 0. For example, item 9 with value 0 gives 1, and with value 7
// gives 4.
int ReadingLength(int item, int value) {
    if (item == 1 || item == 2) return 6;
    if ((item >= 3 && item <= 6) || item == 9 || item == 10) return value > 0 ? 4 : 1;
    if (item == 8) return 4;
    if (item == 7 || (item >= 11 && item <= TuningItemCount)) return 1;
    return 0;
}

// A block shorter than TuningBlockSize yields an all-zero table. Otherwise items 5 and 6 both
// receive bytes 33 to 37, and slots an item does not use stay 0.
TuningTable TuningTable::FromBlock(std::span<const std::uint8_t> blockBytes) {
    TuningTable table;
    if (blockBytes.size() < TuningBlockSize) return table;
    for (int item = 1; item <= TuningItemCount; ++item)
        for (int slot : FilledSlots(item))
            table.Values[slot][item] = blockBytes[static_cast<std::size_t>(BlockBytes[item][slot])];
    return table;
}

int TuningTable::Value(int item, int slot) const {
    if (!ValidItem(item) || slot < 0 || slot >= LevelSlotCount) return 0;
    return Values[slot][item];
}

// An item or slot out of range is ignored. The value is stored narrowed to std::int16_t.
void TuningTable::SetValue(int item, int slot, int value) {
    if (!ValidItem(item) || slot < 0 || slot >= LevelSlotCount) return;
    Values[slot][item] = static_cast<std::int16_t>(value);
}

}  // namespace vrt::testmode
