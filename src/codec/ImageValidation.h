#pragma once
// Values read from a radio are checked against their field's range; a value
// outside it is replaced. Everything not listed is taken as read.
namespace vrt::image {

struct RangeRule {
    int Min;
    int Max;
    int Replacement;
};

constexpr int Validated(int value, RangeRule rule) {
    return value < rule.Min || value > rule.Max ? rule.Replacement : value;
}

// Optional features.
inline constexpr RangeRule TimeOutTimerRule{1, 40, 4};
inline constexpr RangeRule TotPreAlertRule{0, 10, 0};
inline constexpr RangeRule SquelchLevelRule{0, 9, 5};
inline constexpr RangeRule OffOnRule{0, 1, 0};  // mic sensitivity, battery save, scrambler activation
                                                // and backup, PTT ID type, VOX, cancel operation,
                                                // VOX inhibit on RX, VOX proceed tone, clone mode
inline constexpr RangeRule BeepRule{0, 1, 1};
inline constexpr RangeRule VoiceAnnunciationRule{0, 3, 0};
inline constexpr RangeRule PttIdTimingRule{0, 2, 0};
inline constexpr RangeRule VoxGainRule{0, 10, 5};
inline constexpr RangeRule VoxDelayRule{0, 5, 1};
// Scan.
inline constexpr RangeRule ScanPriorityRule{0, 2, 0};
inline constexpr RangeRule PriorityChannelRule{0, 16, 255};
inline constexpr RangeRule LookBackARule{1, 91, 29};
inline constexpr RangeRule LookBackBRule{1, 91, 49};
inline constexpr RangeRule RevertChannelRule{0, 3, 1};
inline constexpr RangeRule ScanTimeRule{0, 300, 3};  // dropout delay, TX dwell time
// DTMF.
inline constexpr RangeRule DtmfSmallRule{0, 3, 0};  // speed, first digit time, * and # tone
inline constexpr RangeRule DCodeAssignmentRule{0, 16, 0};
inline constexpr RangeRule DtmfSideToneRule{0, 1, 1};
inline constexpr RangeRule AutoResetTimerRule{0, 15, 10};
inline constexpr RangeRule CallAlertRule{0, 2, 0};         // and transpond
inline constexpr RangeRule ClearToTranspondRule{0, 1, 0};  // and stun type
// Kestrel.
inline constexpr RangeRule KestrelFleetRule{1, 250, 255};
inline constexpr RangeRule KestrelIdRule{0, 4000, 0};
inline constexpr RangeRule BaudRateRule{0, 1, 0};
inline constexpr RangeRule DataTxModDelayRule{0, 6000, 400};
inline constexpr RangeRule MessageModeTimerRule{0, 300, 10};
inline constexpr RangeRule PttIdSideToneRule{0, 1, 0};

// PF1/PF2: 1 and 12..254 are no function codes.
constexpr int ValidatedKey(int value) {
    return value == 1 || (value >= 12 && value <= 254) ? 255 : value;
}

// First digit delay: 10..100 in steps of 5; a value between steps goes down.
constexpr int ValidatedFirstDigitDelay(int value) {
    if (value < 10 || value > 100) return 10;
    return value - value % 5;
}

// Group code: off, or the character A, B, C, D, * or #.
constexpr int ValidatedGroupCode(int value) {
    switch (value) {
        case 0:
        case 'A':
        case 'B':
        case 'C':
        case 'D':
        case '*':
        case '#':
            return value;
        default:
            return 0;
    }
}

}  // namespace vrt::image
