#pragma once
// The whole programming of one radio. Field order and widths follow the
// stored form (the 1641-byte .dat record); the offsets in the comments are
// those of the stored form. Integers are 16-bit, Longs 32-bit, both signed.
#include <array>
#include <cstdint>

#include "codec/FixedText.h"

namespace vrt {

inline constexpr int MaxChannels = 16;
inline constexpr int MaxAutodial = 8;
inline constexpr int MaxTestFreqs = 16;
inline constexpr int MaxFleetEntries = 8;
inline constexpr std::size_t StoredRecordSize = 1641;

using Integer = std::int16_t;
using Long = std::int32_t;

// 52 bytes stored.
struct ChannelEntry {
    Integer ChNo = 0;            // +0  channel slot 1..16
    Integer InUse = 1;           // +2  always 1
    FixedText<8> RxFreq;         // +4  stored frequency digits
    FixedText<8> TxFreq;         // +12 or "FFFFFFFF"
    Integer SpareFlag = 0;       // +20
    Integer TxOff = 1;           // +22 1 when TxFreq is "FFFFFFFF"
    FixedText<4> DecTone;        // +24 hex word, "FFFF" none
    FixedText<4> EncTone;        // +28
    Integer OptSignal = 0;       // +32 0 None, 1 DTMF, 2 Kestrel
    Integer SpUnmute = 0;        // +34 0..2
    Integer TxPower = 1;         // +36 1 High, 0 Low
    Integer Bandwidth = 1;       // +38 0 Narrow, 1 Wide
    Integer BusyLockout = 0;     // +40 0 Off, 1 Carrier, 2 QT/DQT, 3 Opt.Sig.
    Integer PttId = 0;           // +42
    Integer AutodialMemory = 0;  // +44 0..7
    Integer BeatShift = 0;       // +46
    Integer ScanAdd = 1;         // +48
    Integer Compander = 0;       // +50
    bool operator==(const ChannelEntry&) const = default;
};

// 68 bytes stored.
struct OptFeatures {
    Integer TimeOutTimer = 12;      // +0  units of 15 s, 1..40
    Integer TotPreAlert = 0;        // +2  0 Off, 1..10 s
    Integer SquelchLevel = 5;       // +4  0..9
    Integer MicSensitivity = 0;     // +6  0 Normal, 1 High
    Integer VoiceAnnunciation = 0;  // +8  0 Off, 1 Chinese, 2 English, 3 Russian
    Integer BatterySave = 1;        // +10
    Integer Beep = 1;               // +12
    Integer ScramblerActivation = 0;// +14
    Integer ScramblerBackup = 0;    // +16
    Integer PttIdType = 0;          // +18 0 DTMF, 1 Kestrel
    Integer PttIdTiming = 0;        // +20 0 BOT, 1 EOT, 2 Both
    FixedText<16> BotCode;          // +22 begin-of-TX DTMF code
    FixedText<16> EotCode;          // +38 end-of-TX DTMF code
    Integer Vox = 0;                // +54
    Integer VoxGain = 5;            // +56 0 Off, 1..10
    Integer VoxDelay = 1;           // +58 index 0..5
    Integer CancelOperation = 0;    // +60
    Integer VoxProceedTone = 0;     // +62
    Integer VoxInhibitOnRx = 0;     // +64
    Integer CloneMode = 0;          // +66
    bool operator==(const OptFeatures&) const = default;
};

// 4 bytes stored.
struct KeyAssign {
    Integer Pf1 = 255;
    Integer Pf2 = 10;
    bool operator==(const KeyAssign&) const = default;
};

// 14 bytes stored.
struct ScanInfo {
    Integer Priority = 0;          // 0 None
    Integer PriorityChannel = 255; // 255 none
    Integer LookBackA = 31;
    Integer LookBackB = 51;
    Integer RevertChannel = 1;
    Integer DropoutDelay = 3;      // 16-bit in the image
    Integer TxDwellTime = 3;       // 16-bit in the image
    bool operator==(const ScanInfo&) const = default;
};

// 44 bytes stored.
struct DtmfInfo {
    Integer Speed = 0;             // +0
    Integer FirstDigitTime = 0;    // +2
    Integer FirstDigitDelay = 10;  // +4
    Integer StarHashTone = 0;      // +6
    Integer DCodeAssignment = 0;   // +8
    Integer SideTone = 1;          // +10
    FixedText<10> IdCode;          // +12
    Integer GroupCode = 0;         // +22 0 Off, else the character code
    Integer AutoResetTimer = 10;   // +24
    Integer CallAlert = 0;         // +26
    Integer Transpond = 0;         // +28
    Integer ClearToTranspond = 0;  // +30
    FixedText<10> StunCode;        // +32
    Integer StunType = 0;          // +42
    bool operator==(const DtmfInfo&) const = default;
};

// 18 bytes stored.
struct KestrelInfo {
    Integer Fleet = 255;           // +0 255 none
    Long Id = 0;                   // +2
    Integer BaudRate = 0;          // +6
    Long DataTxModDelay = 400;     // +8 ms
    Long MessageModeTimer = 10;    // +12 s
    Integer PttIdSideTone = 1;     // +16
    bool operator==(const KestrelInfo&) const = default;
};

// 18 bytes stored.
struct AutodialEntry {
    Integer No = 0;                // memory number 1..8
    FixedText<16> Code;
    bool operator==(const AutodialEntry&) const = default;
};

// 22 bytes stored.
struct TestFreqEntry {
    Integer No = 0;                // test channel 1..16
    FixedText<8> RxFreq;
    FixedText<8> TxFreq;
    Integer RxState = 15;          // 15 default test frequency, 2 changed
    Integer TxState = 15;
    bool operator==(const TestFreqEntry&) const = default;
};

// 8 bytes stored.
struct FleetEntry {
    Integer No = 0;                // list position 1..8
    Integer Fleet = 0;             // 0..254
    Long Id = 0;                   // 0..65535
    bool operator==(const FleetEntry&) const = default;
};

struct ConfigRecord {
    Integer ChNum = 0;                                      // 0
    std::array<ChannelEntry, MaxChannels> Channels{};       // 2
    FixedText<4> ModelText;                                 // 834
    Integer ModelCode = 252;                                // 838
    Integer BandCode = 65;                                  // 840
    FixedText<8> RadioDate;                                 // 842
    FixedText<5> RadioVersion;                              // 850
    FixedText<4> RadioModel;                                // 855
    Integer RadioBandCode = 65;                             // 859
    Integer RadioMark = 67;                                 // 861
    OptFeatures Opt;                                        // 863
    KeyAssign Keys;                                         // 931
    ScanInfo Scan;                                          // 935
    DtmfInfo Dtmf;                                          // 949
    KestrelInfo Kestrel;                                    // 993
    Integer AutodialCount = 0;                              // 1011
    std::array<AutodialEntry, MaxAutodial> Autodial{};      // 1013
    Integer TestFreqCount = 0;                              // 1157
    std::array<TestFreqEntry, MaxTestFreqs> TestFreqs{};    // 1159
    FixedText<32> EmbMessage1;                              // 1511
    FixedText<32> EmbMessage2;                              // 1543
    Integer FleetCount = 0;                                 // 1575
    std::array<FleetEntry, MaxFleetEntries> Fleets{};       // 1577
    bool operator==(const ConfigRecord&) const = default;
};

}  // namespace vrt
