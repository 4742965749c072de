#pragma once
// The stored form of a ConfigRecord: 1641 bytes, every field in record
// order, Integers as 2 bytes and Longs as 4 bytes (signed, little-endian),
// texts as their exact bytes, no gaps. Written and read field by field,
// each at the offset its row of the field tables gives (FieldTable.h); the
// list counts and entry numbers are the only places kept here.
//
//      0  ChNum                      1011  autodial count
//      2  channels, 16 x 52          1013  autodial entries, 8 x 18
//    834  ModelText, ModelCode,      1157  test frequency count
//         BandCode                   1159  test frequencies, 16 x 22
//    842  RadioDate .. RadioMark     1511  embedded message, 2 x 32
//    863  optional features (68)     1575  fleet list count
//    931  keys                       1577  fleet list, 8 x 8
//    935  scan                       1641  end
//    949  DTMF
//    993  Kestrel
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "codec/ConfigRecord.h"
#include "codec/FieldTable.h"
#include "codec/Status.h"

namespace vrt {

namespace record {
inline constexpr std::size_t ChNum = 0;
inline constexpr std::size_t Channels = 2;
inline constexpr std::size_t AutodialCount = 1011;
inline constexpr std::size_t TestFreqCount = 1157;
inline constexpr std::size_t FleetCount = 1575;
}  // namespace record

using StoredRecord = std::array<std::uint8_t, StoredRecordSize>;

// Where one member of the record is stored: at Offset for slot 0 and Stride
// bytes further for each of Slots slots, Place.Width bytes each.
struct StoredPlace {
    FieldPlace Place;
    std::size_t Offset;
    std::size_t Stride;
    int Slots;
};
// Every stored place: the list bookkeeping and every row of the field tables.
const std::vector<StoredPlace>& StoredLayout();

StoredRecord SerializeRecord(const ConfigRecord& record);
// Reads the stored form; any bytes give a record (see CheckRecordStructure).
ConfigRecord DeserializeRecord(std::span<const std::uint8_t, StoredRecordSize> bytes);

// Counts within their lists (channels 0..16, autodial 0..8, test
// frequencies 0..16, fleet list 0..8) and every channel in use numbered
// 1..16. Field values are not judged.
Status CheckRecordStructure(const ConfigRecord& record);

}  // namespace vrt
