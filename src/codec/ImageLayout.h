#pragma once
// The radio's 1024-byte memory image. Multi-byte numbers are
// little-endian; frequencies are four bytes of packed BCD, least significant
// first (430.12500 MHz = 43012500 = 00 25 01 43); 0xFF is fill.
//
//   000-00F  unused
//   010-10F  channels 1..16, 16 bytes each (layout below)
//   110-11A  DTMF settings           11D-11E  PF1, PF2
//   120-129  DTMF ID code            12C-13E  optional features (13F = 0)
//   140-14F  begin-of-TX code        150-15F  end-of-TX code
//   160-168  scan                    170-178  Kestrel (179 = 0)
//   17C-17D  channels present        17E-17F  scan add
//   1B8-1BF  "P5707", band code, model code, FF
//   1C3-1DE  fleet list, 3 bytes per entry (1C0-1C2, 1CF-1D2 unused)
//   1E0-1EF  test channel states     1F0-1F9  stun code, 1FA stun type
//   200-27F  autodial memories 1..8, 16 bytes each
//   280-2FF  test channels 1..16, RX and TX frequency, 8 bytes each
//   300-33F  embedded message, two lines of 32 bytes
//   347      constant 0x43 (never written to the radio)
//
// Channel, 16 bytes:
//   +0..+3 RX frequency   +4..+7 TX frequency   +8..+9 decode word  +10..+11 encode word
//   +12 bit 0 compander, bits 1-2 option signalling, bits 3-4 busy lockout, bits 5-6 SP unmute
//   +13 bit 4 bandwidth, bit 5 TX power, bit 6 beat shift
//   +14 bit 0 PTT ID, bit 4 TX off, bit 6 spare flag
//   +15 autodial memory
//
// The address of every field is in its row of the field tables
// (FieldTable.h); what is left here is the image's own furniture.
#include <cstddef>

namespace vrt::image {

inline constexpr std::size_t ChannelsPresent = 0x17C;  // channels 1..8, then 9..16, a bit each
inline constexpr std::size_t OptConstantOne = 0x12E;
inline constexpr std::size_t OptConstantZero = 0x13F;
inline constexpr std::size_t KestrelConstantZero = 0x179;
inline constexpr std::size_t Identifier = 0x1B8;  // "P5707"
inline constexpr const char* IdentifierText = "P5707";
inline constexpr std::size_t ModelConstantFF = 0x1BF;
inline constexpr std::size_t ConstantTail = 0x347;  // 0x43

}  // namespace vrt::image
