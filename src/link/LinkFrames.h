#pragma once
// The programming-mode frames as bytes. Frames are raw: no start marker, no
// length prefix, no escaping; addresses go high byte first. Only the two
// information frames carry a checksum (sum of bytes 1..32, modulo 256, in
// byte 33).
//
//   Entry              "VKWTRNA"                       -> 06
//   Identity request   02                              -> 'P' t t t t band model x   (8)
//   Acknowledge        06                              -> 06
//   Read block         'R' hi lo len                   -> 'W' hi lo len data[len]    (4 + len)
//   Write block        'W' hi lo len data[len]         -> 06
//   End                'E'                             -> 06
//   Read information   "NRK"                           -> "NTK-" record[29] sum      (34)
//   Write information  "NTKK" record[29] sum           -> 06
//   Read version       'P'                             -> 'V' text[9]                (10)
//   Write version      'V' text[9]                     -> 06
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "link/RadioInfo.h"

namespace vrt::link {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::string_view EntryText = "VKWTRNA";
inline constexpr std::uint8_t AckByte = 0x06;
inline constexpr std::uint8_t IdentityRequestByte = 0x02;
inline constexpr std::uint8_t EndByte = 'E';

inline constexpr std::size_t AckLength = 1;
inline constexpr std::size_t IdentityLength = 8;
inline constexpr std::size_t InfoFrameLength = 34;
inline constexpr std::size_t VersionFrameLength = 10;
inline constexpr std::size_t BlockHeaderLength = 4;

// Offsets in the identity reply.
inline constexpr std::size_t IdentityBandOffset = 5;
inline constexpr std::size_t IdentityModelOffset = 6;

// Offsets in the information frames.
inline constexpr std::size_t InfoModelOffset = 4;    // 4 characters
inline constexpr std::size_t InfoMarkOffset = 8;     // variant code
inline constexpr std::size_t InfoBandOffset = 13;    // band code
inline constexpr std::size_t InfoSerialOffset = 17;  // 8 characters
inline constexpr std::size_t InfoChecksumOffset = 33;

Bytes EntryFrame();
Bytes ReadBlockFrame(int address, int length);
Bytes WriteBlockFrame(int address, std::span<const std::uint8_t> data);
Bytes ReadInfoFrame();
Bytes WriteInfoFrame(const RadioInfo& info);
Bytes ReadVersionFrame();
Bytes WriteVersionFrame(const RadioInfo& info);

// Sum of the bytes from index 1 up to the last-but-one, modulo 256.
std::uint8_t FrameChecksum(std::span<const std::uint8_t> frame);

// Fields of a recognised information reply into info (model code through
// the radio type-number map, variant, band code, serial number).
void StoreInfoReply(std::span<const std::uint8_t> frame, RadioInfo& info);
// Version text of a recognised version reply into info ("V" put in front
// when the radio reports it without one, so that it writes back unchanged).
void StoreVersionReply(std::span<const std::uint8_t> frame, RadioInfo& info);

}  // namespace vrt::link
