/*
 * Generates a random configuration record with every field drawn from a fixed range or list, and
 * brings records into one canonical form. Dice wraps the caller's Mersenne Twister engine for
 * inclusive integer draws, digit strings, codes from an alphabet, tone codes and shuffled entry
 * numbers. RandomValidConfig draws each section in turn from it. Canonical sorts the used entries
 * of each list by number and resets the unused slots. After that, records that differ only in slot
 * order or in leftovers past a count become equal.
 */
#include "support/RandomConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "codec/ModelBand.h"

namespace vrt::test {

namespace {

// Holds a reference to the caller's engine, so every draw advances that engine, and the caller's
// sequence continues from there.
struct Dice {
    std::mt19937& Rng;
    // Both bounds are inclusive: (0, 1) gives 0 or 1.
    int operator()(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Rng); }
    bool Coin() { return (*this)(0, 1) == 1; }

    std::string Digits(int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s.push_back(static_cast<char>('0' + (*this)(0, 9)));
        return s;
    }
    // A code of `max` characters at most, without spaces at its ends and
    // without 0xFF (which ends a text in the image).
    std::string Code(const std::string& alphabet, int max) {
        std::string s;
        const int length = (*this)(0, max);
        for (int i = 0; i < length; ++i)
            s.push_back(
                alphabet[static_cast<std::size_t>((*this)(0, static_cast<int>(alphabet.size()) - 1))]);
        return s;
    }
    std::string Tone() {
        // The four kinds are equally likely: "FFFF", a QT tone of 670 to 2541 tenths, or a
        // nine-bit digital value on the 0x2800 or 0xA800 base. These are the same forms
        // ToneCodecTest converts.
        switch ((*this)(0, 3)) {
            case 0:
                return "FFFF";
            case 1:
                return fmt::format("{:04X}", (*this)(670, 2541));
            case 2:
                return fmt::format("{:04X}", 0x2800 + (*this)(0, 0x1FF));
            default:
                return fmt::format("{:04X}", 0xA800 + (*this)(0, 0x1FF));
        }
    }
    // Numbers 1..max in random order, the first `count` of them.
    std::vector<int> Numbers(int max, int count) {
        std::vector<int> all(static_cast<std::size_t>(max));
        std::iota(all.begin(), all.end(), 1);
        std::shuffle(all.begin(), all.end(), Rng);
        all.resize(static_cast<std::size_t>(count));
        return all;
    }
};

const std::string DtmfDigits = "0123456789ABCD*#";
const std::string Printable = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,-+*#!?/";

// Trims spaces from both ends; only the Printable alphabet contains a space. So " AB " becomes
// "AB", a code of only spaces becomes empty, and the result may be shorter than N.
template <std::size_t N>
FixedText<N> CodeText(Dice& dice, const std::string& alphabet) {
    std::string code = dice.Code(alphabet, static_cast<int>(N));
    while (!code.empty() && code.back() == ' ') code.pop_back();
    while (!code.empty() && code.front() == ' ') code.erase(0, 1);
    return FixedText<N>::WithNul(code);
}

}  // namespace

ConfigRecord RandomValidConfig(std::mt19937& rng) {
    Dice dice{rng};
    ConfigRecord r;

    // Draws between zero and MaxChannels channels, with distinct numbers placed in random slot
    // order; ChNum is their count.
    const auto numbers = dice.Numbers(MaxChannels, dice(0, MaxChannels));
    r.ChNum = static_cast<Integer>(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ChannelEntry& ch = r.Channels[i];
        ch.ChNo = static_cast<Integer>(numbers[i]);
        ch.InUse = 1;
        ch.RxFreq = FixedText<8>::Of(dice.Digits(8));
        // Coin picks between the all-F text and eight random digits with equal odds.
        ch.TxFreq = FixedText<8>::Of(dice.Coin() ? "FFFFFFFF" : dice.Digits(8));
        ch.SpareFlag = static_cast<Integer>(dice(0, 1));
        ch.TxOff = static_cast<Integer>(dice(0, 1));
        ch.DecTone = FixedText<4>::Of(dice.Tone());
        ch.EncTone = FixedText<4>::Of(dice.Tone());
        ch.OptSignal = static_cast<Integer>(dice(0, 3));
        ch.SpUnmute = static_cast<Integer>(dice(0, 2));
        ch.TxPower = static_cast<Integer>(dice(0, 1));
        ch.Bandwidth = static_cast<Integer>(dice(0, 1));
        ch.BusyLockout = static_cast<Integer>(dice(0, 3));
        ch.PttId = static_cast<Integer>(dice(0, 1));
        ch.AutodialMemory = static_cast<Integer>(dice(0, 7));
        ch.BeatShift = static_cast<Integer>(dice(0, 1));
        ch.ScanAdd = static_cast<Integer>(dice(0, 1));
        ch.Compander = static_cast<Integer>(dice(0, 1));
    }

    static const char* models[] = {"5810", "4716", "618", "517"};
    const std::string model = models[dice(0, 3)];
    // The band code comes from a drawn band text and the model, and ModelText is derived from both
    // codes, so the three agree. RadioBandCode and RadioMark are drawn independently of them.
    r.BandCode = BandCodeOf(BandTexts[dice(0, 5)], model);
    r.ModelCode = ModelCodeOf(model);
    r.ModelText = FixedText<4>::Of(ModelTextOf(r.BandCode, r.ModelCode));
    r.RadioDate = FixedText<8>::Of(dice.Digits(8));
    r.RadioVersion = FixedText<5>::Of("V" + dice.Digits(1) + "." + dice.Digits(2));
    r.RadioModel = FixedText<4>::WithNul(model);
    r.RadioBandCode = static_cast<Integer>(dice(0, 99));
    r.RadioMark = static_cast<Integer>(dice(0, 255));

    auto& o = r.Opt;
    o.TimeOutTimer = static_cast<Integer>(dice(1, 40));
    o.TotPreAlert = static_cast<Integer>(dice(0, 10));
    o.SquelchLevel = static_cast<Integer>(dice(0, 9));
    o.MicSensitivity = static_cast<Integer>(dice(0, 1));
    o.VoiceAnnunciation = static_cast<Integer>(dice(0, 3));
    o.BatterySave = static_cast<Integer>(dice(0, 1));
    o.Beep = static_cast<Integer>(dice(0, 1));
    o.ScramblerActivation = static_cast<Integer>(dice(0, 1));
    o.ScramblerBackup = static_cast<Integer>(dice(0, 1));
    o.PttIdType = static_cast<Integer>(dice(0, 1));
    o.PttIdTiming = static_cast<Integer>(dice(0, 2));
    o.BotCode = CodeText<16>(dice, DtmfDigits);
    o.EotCode = CodeText<16>(dice, DtmfDigits);
    o.Vox = static_cast<Integer>(dice(0, 1));
    o.VoxGain = static_cast<Integer>(dice(0, 10));
    o.VoxDelay = static_cast<Integer>(dice(0, 5));
    o.CancelOperation = static_cast<Integer>(dice(0, 1));
    o.VoxProceedTone = static_cast<Integer>(dice(0, 1));
    o.VoxInhibitOnRx = static_cast<Integer>(dice(0, 1));
    o.CloneMode = static_cast<Integer>(dice(0, 1));

    // Pf1 and Pf2 pick from these twelve values by index, so 1 and the values 12 to 254 never
    // occur.
    const int keys[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 255};
    r.Keys.Pf1 = static_cast<Integer>(keys[dice(0, 11)]);
    r.Keys.Pf2 = static_cast<Integer>(keys[dice(0, 11)]);

    auto& s = r.Scan;
    s.Priority = static_cast<Integer>(dice(0, 2));
    // Half the time 255, otherwise 0 to 16.
    s.PriorityChannel = static_cast<Integer>(dice.Coin() ? 255 : dice(0, 16));
    s.LookBackA = static_cast<Integer>(dice(1, 91));
    s.LookBackB = static_cast<Integer>(dice(1, 91));
    s.RevertChannel = static_cast<Integer>(dice(0, 3));
    s.DropoutDelay = static_cast<Integer>(dice(0, 300));
    s.TxDwellTime = static_cast<Integer>(dice(0, 300));

    auto& d = r.Dtmf;
    d.Speed = static_cast<Integer>(dice(0, 3));
    d.FirstDigitTime = static_cast<Integer>(dice(0, 3));
    // Gives multiples of 5 from 10 to 100.
    d.FirstDigitDelay = static_cast<Integer>(5 * dice(2, 20));
    d.StarHashTone = static_cast<Integer>(dice(0, 3));
    d.DCodeAssignment = static_cast<Integer>(dice(0, 16));
    d.SideTone = static_cast<Integer>(dice(0, 1));
    d.IdCode = FixedText<10>::Of(dice.Digits(dice(3, 10)));
    // The first entry is a zero byte; the others are characters stored as their codes.
    const char groups[] = {0, 'A', 'B', 'C', 'D', '*', '#'};
    d.GroupCode = static_cast<Integer>(groups[dice(0, 6)]);
    d.AutoResetTimer = static_cast<Integer>(dice(0, 15));
    d.CallAlert = static_cast<Integer>(dice(0, 2));
    d.Transpond = static_cast<Integer>(dice(0, 2));
    d.ClearToTranspond = static_cast<Integer>(dice(0, 1));
    d.StunCode = CodeText<10>(dice, DtmfDigits);
    d.StunType = static_cast<Integer>(dice(0, 1));

    auto& k = r.Kestrel;
    // Half the time 255, otherwise 1 to 250.
    k.Fleet = static_cast<Integer>(dice.Coin() ? 255 : dice(1, 250));
    k.Id = dice(0, 4000);
    k.BaudRate = static_cast<Integer>(dice(0, 1));
    k.DataTxModDelay = dice(0, 6000);
    k.MessageModeTimer = dice(0, 300);
    k.PttIdSideTone = static_cast<Integer>(dice(0, 1));

    // An autodial memory with an empty code does not exist in the radio.
    const auto memories = dice.Numbers(MaxAutodial, dice(0, MaxAutodial));
    r.AutodialCount = static_cast<Integer>(memories.size());
    for (std::size_t i = 0; i < memories.size(); ++i) {
        // Up to 15 drawn characters plus one always appended, so each code holds 1 to 16 DTMF
        // characters.
        std::string code = dice.Code(DtmfDigits, 15) + DtmfDigits[static_cast<std::size_t>(dice(0, 15))];
        r.Autodial[i] = {static_cast<Integer>(memories[i]), FixedText<16>::WithNul(code)};
    }

    // Test frequencies and fleets follow the channel pattern: a random count of distinct numbers
    // in random slot order.
    const auto tests = dice.Numbers(MaxTestFreqs, dice(0, MaxTestFreqs));
    r.TestFreqCount = static_cast<Integer>(tests.size());
    for (std::size_t i = 0; i < tests.size(); ++i)
        r.TestFreqs[i] = {static_cast<Integer>(tests[i]), FixedText<8>::Of(dice.Digits(8)),
                          FixedText<8>::Of(dice.Coin() ? "FFFFFFFF" : dice.Digits(8)),
                          static_cast<Integer>(dice(0, 15)), static_cast<Integer>(dice(0, 15))};

    r.EmbMessage1 = CodeText<32>(dice, Printable);
    r.EmbMessage2 = CodeText<32>(dice, Printable);

    const auto fleets = dice.Numbers(MaxFleetEntries, dice(0, MaxFleetEntries));
    r.FleetCount = static_cast<Integer>(fleets.size());
    for (std::size_t i = 0; i < fleets.size(); ++i)
        r.Fleets[i] = {static_cast<Integer>(fleets[i]), static_cast<Integer>(dice(0, 254)), dice(0, 65535)};
    return r;
}

// Takes the record by value and returns the tidied copy. For each list, tidy stable-sorts the
// first count entries by number and resets every slot past the count to a default entry. Example:
// channels 9, 1, 16 with ChNum 3 become 1, 9, 16, and slots 3 onward are cleared.
ConfigRecord Canonical(ConfigRecord r) {
    auto tidy = [](auto& list, int count, auto number) {
        // Clamping keeps list.begin() + count inside the array; a negative count clears every
        // slot, and a count above the size sorts them all.
        count = std::clamp(count, 0, static_cast<int>(list.size()));
        std::stable_sort(list.begin(), list.begin() + count,
                         [&](const auto& a, const auto& b) { return number(a) < number(b); });
        for (auto it = list.begin() + count; it != list.end(); ++it) *it = {};
    };
    tidy(r.Channels, r.ChNum, [](const ChannelEntry& e) { return e.ChNo; });
    tidy(r.Autodial, r.AutodialCount, [](const AutodialEntry& e) { return e.No; });
    tidy(r.TestFreqs, r.TestFreqCount, [](const TestFreqEntry& e) { return e.No; });
    tidy(r.Fleets, r.FleetCount, [](const FleetEntry& e) { return e.No; });
    return r;
}

}  // namespace vrt::test
