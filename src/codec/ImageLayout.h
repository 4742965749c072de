#pragma once
// Addresses of the radio's 1024-byte memory image. Multi-byte numbers are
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
#include <cstddef>

namespace vrt::image {

inline constexpr std::size_t ChannelBase = 0x010;  // channel n at 16 * n
inline constexpr std::size_t ChannelSize = 16;
inline constexpr std::size_t ChRx = 0;
inline constexpr std::size_t ChTx = 4;
inline constexpr std::size_t ChDecTone = 8;
inline constexpr std::size_t ChEncTone = 10;
inline constexpr std::size_t ChFlags1 = 12;
inline constexpr std::size_t ChFlags2 = 13;
inline constexpr std::size_t ChFlags3 = 14;
inline constexpr std::size_t ChAutodial = 15;

// Flag bit positions and widths.
inline constexpr int CompanderBit = 0, CompanderBits = 1;
inline constexpr int OptSignalBit = 1, OptSignalBits = 2;
inline constexpr int BusyLockoutBit = 3, BusyLockoutBits = 2;
inline constexpr int SpUnmuteBit = 5, SpUnmuteBits = 2;
inline constexpr int BandwidthBit = 4, BandwidthBits = 1;
inline constexpr int TxPowerBit = 5, TxPowerBits = 1;
inline constexpr int BeatShiftBit = 6, BeatShiftBits = 1;
inline constexpr int PttIdBit = 0, PttIdBits = 1;
inline constexpr int TxOffBit = 4, TxOffBits = 1;
inline constexpr int SpareFlagBit = 6, SpareFlagBits = 1;

inline constexpr std::size_t DtmfSpeed = 0x110;
inline constexpr std::size_t DtmfFirstDigitTime = 0x111;
inline constexpr std::size_t DtmfFirstDigitDelay = 0x112;
inline constexpr std::size_t DtmfStarHashTone = 0x113;
inline constexpr std::size_t DtmfDCodeAssignment = 0x114;
inline constexpr std::size_t DtmfSideTone = 0x115;
inline constexpr std::size_t DtmfGroupCode = 0x116;
inline constexpr std::size_t DtmfAutoResetTimer = 0x117;
inline constexpr std::size_t DtmfCallAlert = 0x118;
inline constexpr std::size_t DtmfTranspond = 0x119;
inline constexpr std::size_t DtmfClearToTranspond = 0x11A;
inline constexpr std::size_t KeyPf1 = 0x11D;
inline constexpr std::size_t KeyPf2 = 0x11E;
inline constexpr std::size_t DtmfIdCode = 0x120;
inline constexpr std::size_t DtmfIdCodeSize = 10;

inline constexpr std::size_t OptScramblerActivation = 0x12C;
inline constexpr std::size_t OptScramblerBackup = 0x12D;
inline constexpr std::size_t OptConstantOne = 0x12E;
inline constexpr std::size_t OptVoiceAnnunciation = 0x12F;
inline constexpr std::size_t OptTimeOutTimer = 0x130;
inline constexpr std::size_t OptTotPreAlert = 0x131;
inline constexpr std::size_t OptPttIdTiming = 0x132;
inline constexpr std::size_t OptPttIdType = 0x133;
inline constexpr std::size_t OptSquelchLevel = 0x134;
inline constexpr std::size_t OptBatterySave = 0x135;
inline constexpr std::size_t OptBeep = 0x136;
inline constexpr std::size_t OptCancelOperation = 0x137;
inline constexpr std::size_t OptVoxInhibitOnRx = 0x138;
inline constexpr std::size_t OptVox = 0x139;
inline constexpr std::size_t OptVoxGain = 0x13A;
inline constexpr std::size_t OptVoxDelay = 0x13B;
inline constexpr std::size_t OptVoxProceedTone = 0x13C;
inline constexpr std::size_t OptMicSensitivity = 0x13D;
inline constexpr std::size_t OptCloneMode = 0x13E;
inline constexpr std::size_t OptConstantZero = 0x13F;
inline constexpr std::size_t OptBotCode = 0x140;
inline constexpr std::size_t OptEotCode = 0x150;
inline constexpr std::size_t OptCodeSize = 16;

inline constexpr std::size_t ScanPriority = 0x160;
inline constexpr std::size_t ScanPriorityChannel = 0x161;
inline constexpr std::size_t ScanLookBackA = 0x162;
inline constexpr std::size_t ScanLookBackB = 0x163;
inline constexpr std::size_t ScanRevertChannel = 0x164;
inline constexpr std::size_t ScanDropoutDelay = 0x165;  // 16-bit
inline constexpr std::size_t ScanTxDwellTime = 0x167;   // 16-bit

inline constexpr std::size_t KestrelFleet = 0x170;
inline constexpr std::size_t KestrelId = 0x171;              // 16-bit
inline constexpr std::size_t KestrelDataTxModDelay = 0x173;  // 16-bit
inline constexpr std::size_t KestrelBaudRate = 0x175;
inline constexpr std::size_t KestrelMessageModeTimer = 0x176;  // 16-bit
inline constexpr std::size_t KestrelPttIdSideTone = 0x178;
inline constexpr std::size_t KestrelConstantZero = 0x179;

inline constexpr std::size_t ChannelsPresentLow = 0x17C;   // channels 1..8
inline constexpr std::size_t ChannelsPresentHigh = 0x17D;  // channels 9..16
inline constexpr std::size_t ScanAddLow = 0x17E;
inline constexpr std::size_t ScanAddHigh = 0x17F;

inline constexpr std::size_t Identifier = 0x1B8;  // "P5707"
inline constexpr const char* IdentifierText = "P5707";
inline constexpr std::size_t BandCode = 0x1BD;
inline constexpr std::size_t ModelCode = 0x1BE;
inline constexpr std::size_t ModelConstantFF = 0x1BF;

// Fleet list position p (1..8): 3 bytes, fleet then 16-bit ID.
constexpr std::size_t FleetEntryAddress(int p) {
    return p <= 4 ? 0x1C0 + 3 * p : 0x1C4 + 3 * p;
}

inline constexpr std::size_t TestStates = 0x1E0;  // test channel k at 0x1E0 + k - 1
inline constexpr std::size_t DtmfStunCode = 0x1F0;
inline constexpr std::size_t DtmfStunCodeSize = 10;
inline constexpr std::size_t DtmfStunType = 0x1FA;

inline constexpr std::size_t Autodial = 0x200;  // memory m at 0x200 + 16 (m - 1)
inline constexpr std::size_t AutodialSize = 16;
inline constexpr std::size_t TestFreqs = 0x280;  // test channel k at 0x280 + 8 (k - 1)
inline constexpr std::size_t TestFreqSize = 8;
inline constexpr std::size_t EmbMessage1 = 0x300;
inline constexpr std::size_t EmbMessage2 = 0x320;
inline constexpr std::size_t EmbMessageSize = 32;
inline constexpr std::size_t ConstantTail = 0x347;  // 0x43

}  // namespace vrt::image
