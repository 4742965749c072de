#include "codec/ImageCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "codec/FixedText.h"
#include "codec/FreqCodec.h"
#include "codec/ImageLayout.h"
#include "codec/ImageValidation.h"
#include "codec/ModelBand.h"
#include "codec/NumberText.h"
#include "codec/ToneCodec.h"

namespace vrt {

using namespace image;

void ClearImage(RadioImageBytes& img) {
    img.fill(0xFF);
    img[ChannelsPresentLow] = img[ChannelsPresentHigh] = 0;
    img[ScanAddLow] = img[ScanAddHigh] = 0;
    img[OptConstantZero] = 0;
    img[KestrelConstantZero] = 0;
    img[ConstantTail] = 0x43;
}

std::optional<std::string> FreqToImageHex(std::string_view stored) {
    std::string t = TrimCode(stored);
    // A field of spaces (or only a NUL) holds no frequency either.
    if (stored.empty() || stored == NoFreq || t.empty()) return std::string(NoFreq);
    if (t.size() % 2 != 0) t.push_back('0');
    if (t.size() > 8) return std::nullopt;
    std::string out;
    for (std::size_t i = t.size(); i >= 2; i -= 2) out += t.substr(i - 2, 2);
    out.insert(0, 8 - out.size(), '0');
    for (char& c : out) {
        if (HexDigitValue(c) < 0) return std::nullopt;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

namespace {

// Writes into a private copy and remembers the first value that does not
// fit; the caller's image changes only when everything fitted.
class Packer {
public:
    explicit Packer(const RadioImageBytes& start) : Image(start) {}

    RadioImageBytes Image;
    Status Error;

    bool Fail(std::string message) {
        if (Error.Ok()) Error = Status::Failure(std::move(message));
        return false;
    }
    static std::string Where(std::string_view where, std::string_view what) {
        return where.empty() ? std::string(what) : fmt::format("{}: {}", where, what);
    }
    bool Fits(long value, long max, std::string_view field, std::string_view where) {
        if (value >= 0 && value <= max) return true;
        return Fail(Where(where, fmt::format("{} {} does not fit", field, value)));
    }
    void Byte(std::size_t address, long value, std::string_view field, std::string_view where = {}) {
        if (Fits(value, 0xFF, field, where)) Image[address] = static_cast<std::uint8_t>(value);
    }
    void Word(std::size_t address, long value, std::string_view field, std::string_view where = {}) {
        if (!Fits(value, 0xFFFF, field, where)) return;
        Image[address] = static_cast<std::uint8_t>(value & 0xFF);
        Image[address + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // A value of `width` bits at `bit` of a flag byte being summed up.
    long Bits(long value, int bit, int width, std::string_view field, std::string_view where) {
        if (!Fits(value, (1L << width) - 1, field, where)) return 0;
        return value << bit;
    }
    // The characters of a code after TrimCode, then `fill` up to size.
    void Text(std::size_t address, std::size_t size, std::string_view raw, bool fillFF) {
        const std::string code = TrimCode(raw);
        for (std::size_t j = 0; j < size; ++j) {
            if (j < code.size())
                Image[address + j] = static_cast<std::uint8_t>(code[j]);
            else if (fillFF)
                Image[address + j] = 0xFF;
        }
    }
    void Freq(std::size_t address, std::string_view stored, std::string_view field, std::string_view where) {
        const auto hex = FreqToImageHex(stored);
        if (!hex) {
            Fail(Where(where, fmt::format("{} '{}' is not a frequency text", field, TrimCode(stored))));
            return;
        }
        for (std::size_t i = 0; i < 4; ++i)
            Image[address + i] = static_cast<std::uint8_t>(HexDigitValue((*hex)[2 * i]) * 16 +
                                                           HexDigitValue((*hex)[2 * i + 1]));
    }
    void Tone(std::size_t address, std::string_view code, std::string_view field, std::string_view where) {
        const auto word = ToneWord(code);
        if (!word) {
            Fail(Where(where, fmt::format("{} '{}' is not four hexadecimal digits", field, code)));
            return;
        }
        Image[address] = static_cast<std::uint8_t>(*word & 0xFF);
        Image[address + 1] = static_cast<std::uint8_t>(*word >> 8);
    }
    bool Count(int count, int max, std::string_view what) {
        if (count >= 0 && count <= max) return true;
        return Fail(fmt::format("{} count {} is not 0..{}", what, count, max));
    }
};

void PackChannels(const ConfigRecord& r, Packer& p) {
    if (!p.Count(r.ChNum, MaxChannels, "channel")) return;
    for (int i = 0; i < r.ChNum; ++i) {
        const ChannelEntry& ch = r.Channels[i];
        if (ch.ChNo < 1 || ch.ChNo > MaxChannels) {
            p.Fail(fmt::format("channel entry {}: channel number {} is not 1..16", i + 1, ch.ChNo));
            return;
        }
        const std::string where = fmt::format("channel {}", ch.ChNo);
        const std::size_t base = ChannelSize * static_cast<std::size_t>(ch.ChNo);
        p.Freq(base + ChRx, ch.RxFreq.Raw(), "RX frequency", where);
        p.Freq(base + ChTx, ch.TxFreq.Raw(), "TX frequency", where);
        p.Tone(base + ChDecTone, ch.DecTone.Raw(), "decode code", where);
        p.Tone(base + ChEncTone, ch.EncTone.Raw(), "encode code", where);
        p.Image[base + ChFlags1] = static_cast<std::uint8_t>(
            p.Bits(ch.SpUnmute, SpUnmuteBit, SpUnmuteBits, "SP unmute", where) +
            p.Bits(ch.BusyLockout, BusyLockoutBit, BusyLockoutBits, "busy lockout", where) +
            p.Bits(ch.OptSignal, OptSignalBit, OptSignalBits, "option signalling", where) +
            p.Bits(ch.Compander, CompanderBit, CompanderBits, "compander", where));
        p.Image[base + ChFlags2] =
            static_cast<std::uint8_t>(p.Bits(ch.BeatShift, BeatShiftBit, BeatShiftBits, "beat shift", where) +
                                      p.Bits(ch.TxPower, TxPowerBit, TxPowerBits, "TX power", where) +
                                      p.Bits(ch.Bandwidth, BandwidthBit, BandwidthBits, "bandwidth", where));
        p.Image[base + ChFlags3] =
            static_cast<std::uint8_t>(p.Bits(ch.SpareFlag, SpareFlagBit, SpareFlagBits, "spare flag", where) +
                                      p.Bits(ch.TxOff, TxOffBit, TxOffBits, "TX off", where) +
                                      p.Bits(ch.PttId, PttIdBit, PttIdBits, "PTT ID", where));
        p.Byte(base + ChAutodial, ch.AutodialMemory, "autodial memory", where);

        const bool low = ch.ChNo <= 8;
        const std::size_t present = low ? ChannelsPresentLow : ChannelsPresentHigh;
        const int bit = low ? ch.ChNo - 1 : ch.ChNo - 9;
        p.Image[present] |= static_cast<std::uint8_t>(1u << bit);
        if (ch.ScanAdd == 1) p.Image[present + 2] |= static_cast<std::uint8_t>(1u << bit);
    }
}

void PackLists(const ConfigRecord& r, Packer& p) {
    if (p.Count(r.AutodialCount, MaxAutodial, "autodial")) {
        for (int i = 0; i < r.AutodialCount; ++i) {
            const auto& entry = r.Autodial[i];
            if (entry.No < 1 || entry.No > MaxAutodial) {
                p.Fail(fmt::format("autodial entry {}: memory number {} is not 1..8", i + 1, entry.No));
                continue;
            }
            p.Text(Autodial + AutodialSize * (entry.No - 1), AutodialSize, entry.Code.Raw(), true);
        }
    }
    if (p.Count(r.FleetCount, MaxFleetEntries, "fleet list")) {
        for (int i = 0; i < r.FleetCount; ++i) {
            const auto& entry = r.Fleets[i];
            if (entry.No < 1 || entry.No > MaxFleetEntries) {
                p.Fail(fmt::format("fleet list entry {}: position {} is not 1..8", i + 1, entry.No));
                continue;
            }
            const std::string where = fmt::format("fleet list entry {}", entry.No);
            const std::size_t address = FleetEntryAddress(entry.No);
            p.Byte(address, entry.Fleet, "fleet", where);
            p.Word(address + 1, entry.Id, "ID", where);
        }
    }
    p.Text(EmbMessage1, EmbMessageSize, r.EmbMessage1.Raw(), true);
    p.Text(EmbMessage2, EmbMessageSize, r.EmbMessage2.Raw(), true);

    if (p.Count(r.TestFreqCount, MaxTestFreqs, "test frequency")) {
        for (int k = 1; k <= MaxTestFreqs; ++k) {
            const std::size_t freqs = TestFreqs + TestFreqSize * (k - 1);
            const std::size_t state = TestStates + k - 1;
            const auto found = std::find_if(r.TestFreqs.begin(), r.TestFreqs.begin() + r.TestFreqCount,
                                            [k](const TestFreqEntry& e) { return e.No == k; });
            if (found == r.TestFreqs.begin() + r.TestFreqCount) {
                std::fill_n(p.Image.begin() + freqs, TestFreqSize, 0xFF);
                p.Image[state] = k < 7 ? 0x22 : 0xFF;
                continue;
            }
            const std::string where = fmt::format("test channel {}", k);
            p.Freq(freqs, found->RxFreq.Raw(), "RX frequency", where);
            p.Freq(freqs + 4, found->TxFreq.Raw(), "TX frequency", where);
            p.Image[state] = static_cast<std::uint8_t>(p.Bits(found->RxState, 4, 4, "RX state", where) +
                                                       p.Bits(found->TxState, 0, 4, "TX state", where));
        }
    }
}

void PackSettings(const ConfigRecord& r, Packer& p) {
    const DtmfInfo& d = r.Dtmf;
    p.Byte(DtmfSpeed, d.Speed, "DTMF speed");
    p.Byte(DtmfFirstDigitTime, d.FirstDigitTime, "DTMF first digit time");
    p.Byte(DtmfFirstDigitDelay, d.FirstDigitDelay, "DTMF first digit delay");
    p.Byte(DtmfStarHashTone, d.StarHashTone, "DTMF * and # tone");
    p.Byte(DtmfDCodeAssignment, d.DCodeAssignment, "DTMF D code assignment");
    p.Byte(DtmfSideTone, d.SideTone, "DTMF side tone");
    p.Byte(DtmfGroupCode, d.GroupCode, "DTMF group code");
    p.Byte(DtmfAutoResetTimer, d.AutoResetTimer, "DTMF auto reset timer");
    p.Byte(DtmfCallAlert, d.CallAlert, "DTMF call alert");
    p.Byte(DtmfTranspond, d.Transpond, "DTMF transpond");
    p.Byte(DtmfClearToTranspond, d.ClearToTranspond, "DTMF clear to transpond");
    p.Text(DtmfIdCode, DtmfIdCodeSize, d.IdCode.Raw(), false);
    p.Text(DtmfStunCode, DtmfStunCodeSize, d.StunCode.Raw(), true);
    p.Byte(DtmfStunType, d.StunType, "DTMF stun type");

    const KestrelInfo& k = r.Kestrel;
    p.Byte(KestrelFleet, k.Fleet, "Kestrel fleet");
    p.Word(KestrelId, k.Id, "Kestrel ID");
    p.Word(KestrelDataTxModDelay, k.DataTxModDelay, "Kestrel data TX modulation delay");
    p.Byte(KestrelBaudRate, k.BaudRate, "Kestrel baud rate");
    p.Word(KestrelMessageModeTimer, k.MessageModeTimer, "Kestrel message mode timer");
    p.Byte(KestrelPttIdSideTone, k.PttIdSideTone, "Kestrel PTT ID side tone");

    p.Byte(KeyPf1, r.Keys.Pf1, "PF1 function");
    p.Byte(KeyPf2, r.Keys.Pf2, "PF2 function");

    const OptFeatures& o = r.Opt;
    p.Byte(OptScramblerActivation, o.ScramblerActivation, "scrambler activation");
    p.Byte(OptScramblerBackup, o.ScramblerBackup, "scrambler backup");
    p.Image[OptConstantOne] = 1;
    p.Byte(OptVoiceAnnunciation, o.VoiceAnnunciation, "voice annunciation");
    p.Byte(OptTimeOutTimer, o.TimeOutTimer, "time-out timer");
    p.Byte(OptTotPreAlert, o.TotPreAlert, "TOT pre-alert");
    p.Byte(OptPttIdTiming, o.PttIdTiming, "PTT ID timing");
    p.Byte(OptPttIdType, o.PttIdType, "PTT ID type");
    p.Byte(OptSquelchLevel, o.SquelchLevel, "squelch level");
    p.Byte(OptBatterySave, o.BatterySave, "battery save");
    p.Byte(OptBeep, o.Beep, "beep");
    p.Byte(OptCancelOperation, o.CancelOperation, "cancel operation");
    p.Byte(OptVoxInhibitOnRx, o.VoxInhibitOnRx, "VOX inhibit on receive");
    p.Byte(OptVox, o.Vox, "VOX");
    p.Byte(OptVoxGain, o.VoxGain, "VOX gain level");
    p.Byte(OptVoxDelay, o.VoxDelay, "VOX delay time");
    p.Byte(OptVoxProceedTone, o.VoxProceedTone, "VOX proceed tone");
    p.Byte(OptMicSensitivity, o.MicSensitivity, "microphone sensitivity");
    p.Byte(OptCloneMode, o.CloneMode, "clone mode");
    p.Text(OptBotCode, OptCodeSize, o.BotCode.Raw(), false);
    p.Text(OptEotCode, OptCodeSize, o.EotCode.Raw(), false);

    const ScanInfo& s = r.Scan;
    p.Byte(ScanPriority, s.Priority, "scan priority");
    p.Byte(ScanPriorityChannel, s.PriorityChannel, "priority channel");
    p.Byte(ScanLookBackA, s.LookBackA, "look back time A");
    p.Byte(ScanLookBackB, s.LookBackB, "look back time B");
    p.Byte(ScanRevertChannel, s.RevertChannel, "revert channel");
    p.Word(ScanDropoutDelay, s.DropoutDelay, "dropout delay time");
    p.Word(ScanTxDwellTime, s.TxDwellTime, "TX dwell time");
}

}  // namespace

Status PackImage(const ConfigRecord& record, RadioImageBytes& image) {
    Packer p(image);
    PackChannels(record, p);
    for (std::size_t i = 0; i < 5; ++i)
        p.Image[Identifier + i] = static_cast<std::uint8_t>(IdentifierText[i]);
    p.Byte(image::BandCode, record.BandCode, "band code");
    p.Byte(image::ModelCode, record.ModelCode, "model code");
    p.Image[ModelConstantFF] = 0xFF;
    PackLists(record, p);
    PackSettings(record, p);
    if (!p.Error.Ok()) return p.Error;
    image = p.Image;
    return Status::Success();
}

namespace {

std::string TwoDigits(std::uint8_t byte) {
    return fmt::format("{:02X}", byte);
}
bool IsBcd(std::uint8_t byte) {
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}

// Eight characters from four BCD bytes, the last byte first. `ffAllowed`: a
// 0xFF byte gives "FF"; otherwise it makes the frequency invalid, as does a
// byte with a nibble above 9.
std::optional<std::string> FreqText(const RadioImageBytes& img, std::size_t address, bool ffAllowed) {
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint8_t byte = img[address + i];
        if (byte == 0xFF && ffAllowed)
            text.insert(0, "FF");
        else if (IsBcd(byte))
            text.insert(0, TwoDigits(byte));
        else
            return std::nullopt;
    }
    return text;
}

// The bytes from address up to the first 0xFF, at most size of them.
std::string CodeText(const RadioImageBytes& img, std::size_t address, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size && img[address + i] != 0xFF; ++i)
        text.push_back(static_cast<char>(img[address + i]));
    return text;
}

int Word(const RadioImageBytes& img, std::size_t address) {
    return img[address] + 256 * img[address + 1];
}

template <std::size_t N>
FixedText<N> WithNulWhenShorter(const std::string& text) {
    return FixedText<N>::WithNul(text);  // a full-width text loses its NUL
}

void UnpackChannels(const RadioImageBytes& img, ConfigRecord& r) {
    r.ChNum = 0;
    for (int n = 1; n <= MaxChannels; ++n) {
        const std::size_t base = ChannelSize * n;
        const auto rx = FreqText(img, base + ChRx, false);
        if (!rx) continue;  // no valid receive frequency: no channel
        ChannelEntry& ch = r.Channels[r.ChNum++];
        const bool low = n <= 8;
        const int bit = low ? n - 1 : n - 9;
        ch.ScanAdd = (img[low ? ScanAddLow : ScanAddHigh] >> bit) & 1;
        ch.InUse = 1;
        ch.ChNo = static_cast<Integer>(n);
        ch.RxFreq.Set(*rx);
        ch.TxFreq.Set(FreqText(img, base + ChTx, true).value_or(std::string(NoFreq)));
        ch.DecTone.Set(TwoDigits(img[base + ChDecTone + 1]) + TwoDigits(img[base + ChDecTone]));
        ch.EncTone.Set(TwoDigits(img[base + ChEncTone + 1]) + TwoDigits(img[base + ChEncTone]));
        const int f1 = img[base + ChFlags1];
        const int f2 = img[base + ChFlags2];
        const int f3 = img[base + ChFlags3];
        ch.SpUnmute = static_cast<Integer>((f1 >> SpUnmuteBit) & 3);
        ch.BusyLockout = static_cast<Integer>((f1 >> BusyLockoutBit) & 3);
        ch.OptSignal = static_cast<Integer>((f1 >> OptSignalBit) & 3);
        ch.Compander = static_cast<Integer>((f1 >> CompanderBit) & 1);
        ch.BeatShift = static_cast<Integer>((f2 >> BeatShiftBit) & 1);
        ch.TxPower = static_cast<Integer>((f2 >> TxPowerBit) & 1);
        ch.Bandwidth = static_cast<Integer>((f2 >> BandwidthBit) & 1);
        ch.SpareFlag = static_cast<Integer>((f3 >> SpareFlagBit) & 1);
        ch.TxOff = static_cast<Integer>((f3 >> TxOffBit) & 1);
        ch.PttId = static_cast<Integer>((f3 >> PttIdBit) & 1);
        ch.AutodialMemory = static_cast<Integer>(img[base + ChAutodial] & 7);
        if (ch.SpUnmute > 2) ch.SpUnmute = 0;
    }
}

void UnpackLists(const RadioImageBytes& img, ConfigRecord& r) {
    r.AutodialCount = 0;
    for (int m = 1; m <= MaxAutodial; ++m) {
        const std::string code = CodeText(img, Autodial + AutodialSize * (m - 1), AutodialSize);
        if (code.empty()) continue;
        AutodialEntry& entry = r.Autodial[r.AutodialCount++];
        entry.No = static_cast<Integer>(m);
        entry.Code = WithNulWhenShorter<16>(code);
    }

    r.FleetCount = 0;
    for (int p = 1; p <= MaxFleetEntries; ++p) {
        const std::size_t address = FleetEntryAddress(p);
        if (img[address] == 0xFF) continue;
        FleetEntry& entry = r.Fleets[r.FleetCount++];
        entry.No = static_cast<Integer>(p);
        entry.Fleet = img[address];
        entry.Id = Word(img, address + 1);
    }

    r.EmbMessage1 = WithNulWhenShorter<32>(CodeText(img, EmbMessage1, EmbMessageSize));
    r.EmbMessage2 = WithNulWhenShorter<32>(CodeText(img, EmbMessage2, EmbMessageSize));
}

void UnpackSettings(const RadioImageBytes& img, ConfigRecord& r) {
    DtmfInfo& d = r.Dtmf;
    d.Speed = static_cast<Integer>(Validated(img[DtmfSpeed], DtmfSmallRule));
    d.FirstDigitTime = static_cast<Integer>(Validated(img[DtmfFirstDigitTime], DtmfSmallRule));
    d.FirstDigitDelay = static_cast<Integer>(ValidatedFirstDigitDelay(img[DtmfFirstDigitDelay]));
    d.StarHashTone = static_cast<Integer>(Validated(img[DtmfStarHashTone], DtmfSmallRule));
    d.DCodeAssignment = static_cast<Integer>(Validated(img[DtmfDCodeAssignment], DCodeAssignmentRule));
    d.SideTone = static_cast<Integer>(Validated(img[DtmfSideTone], DtmfSideToneRule));
    d.GroupCode = static_cast<Integer>(ValidatedGroupCode(img[DtmfGroupCode]));
    d.AutoResetTimer = static_cast<Integer>(Validated(img[DtmfAutoResetTimer], AutoResetTimerRule));
    d.CallAlert = static_cast<Integer>(Validated(img[DtmfCallAlert], CallAlertRule));
    d.Transpond = static_cast<Integer>(Validated(img[DtmfTranspond], CallAlertRule));
    d.ClearToTranspond = static_cast<Integer>(Validated(img[DtmfClearToTranspond], ClearToTranspondRule));
    const std::string id = CodeText(img, DtmfIdCode, DtmfIdCodeSize);
    const bool digits = std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
    d.IdCode.Set(digits && id.size() >= 3 ? id : "000");
    d.StunCode = WithNulWhenShorter<10>(CodeText(img, DtmfStunCode, DtmfStunCodeSize));
    d.StunType = static_cast<Integer>(Validated(img[DtmfStunType], ClearToTranspondRule));

    KestrelInfo& k = r.Kestrel;
    k.Fleet = static_cast<Integer>(Validated(img[KestrelFleet], KestrelFleetRule));
    k.Id = Validated(Word(img, KestrelId), KestrelIdRule);
    k.BaudRate = static_cast<Integer>(Validated(img[KestrelBaudRate], BaudRateRule));
    k.DataTxModDelay = Validated(Word(img, KestrelDataTxModDelay), DataTxModDelayRule);
    k.MessageModeTimer = Validated(Word(img, KestrelMessageModeTimer), MessageModeTimerRule);
    k.PttIdSideTone = static_cast<Integer>(Validated(img[KestrelPttIdSideTone], PttIdSideToneRule));

    r.Keys.Pf1 = static_cast<Integer>(ValidatedKey(img[KeyPf1]));
    r.Keys.Pf2 = static_cast<Integer>(ValidatedKey(img[KeyPf2]));

    OptFeatures& o = r.Opt;
    auto byte = [&](std::size_t address, RangeRule rule) {
        return static_cast<Integer>(Validated(img[address], rule));
    };
    o.TimeOutTimer = byte(OptTimeOutTimer, TimeOutTimerRule);
    o.TotPreAlert = byte(OptTotPreAlert, TotPreAlertRule);
    o.SquelchLevel = byte(OptSquelchLevel, SquelchLevelRule);
    o.MicSensitivity = byte(OptMicSensitivity, OffOnRule);
    o.VoiceAnnunciation = byte(OptVoiceAnnunciation, VoiceAnnunciationRule);
    o.BatterySave = byte(OptBatterySave, OffOnRule);
    o.Beep = byte(OptBeep, BeepRule);
    o.ScramblerActivation = byte(OptScramblerActivation, OffOnRule);
    o.ScramblerBackup = byte(OptScramblerBackup, OffOnRule);
    o.PttIdType = byte(OptPttIdType, OffOnRule);
    o.PttIdTiming = byte(OptPttIdTiming, PttIdTimingRule);
    o.BotCode = WithNulWhenShorter<16>(CodeText(img, OptBotCode, OptCodeSize));
    o.EotCode = WithNulWhenShorter<16>(CodeText(img, OptEotCode, OptCodeSize));
    o.Vox = byte(OptVox, OffOnRule);
    o.VoxGain = byte(OptVoxGain, VoxGainRule);
    o.VoxDelay = byte(OptVoxDelay, VoxDelayRule);
    o.CancelOperation = byte(OptCancelOperation, OffOnRule);
    o.VoxProceedTone = byte(OptVoxProceedTone, OffOnRule);
    o.VoxInhibitOnRx = byte(OptVoxInhibitOnRx, OffOnRule);
    o.CloneMode = byte(OptCloneMode, OffOnRule);

    ScanInfo& s = r.Scan;
    s.Priority = byte(ScanPriority, ScanPriorityRule);
    s.PriorityChannel = byte(ScanPriorityChannel, PriorityChannelRule);
    s.LookBackA = byte(ScanLookBackA, LookBackARule);
    s.LookBackB = byte(ScanLookBackB, LookBackBRule);
    s.RevertChannel = byte(ScanRevertChannel, RevertChannelRule);
    s.DropoutDelay = static_cast<Integer>(Validated(Word(img, ScanDropoutDelay), ScanTimeRule));
    s.TxDwellTime = static_cast<Integer>(Validated(Word(img, ScanTxDwellTime), ScanTimeRule));
}

void UnpackTestFreqs(const RadioImageBytes& img, ConfigRecord& r) {
    r.TestFreqCount = 0;
    for (int k = 1; k <= MaxTestFreqs; ++k) {
        const std::size_t address = TestFreqs + TestFreqSize * (k - 1);
        const auto rx = FreqText(img, address, true);
        const auto tx = FreqText(img, address + 4, true);
        // A byte that is neither BCD nor 0xFF leaves no usable test channel.
        if (!rx || !tx || *rx == NoFreq) continue;
        TestFreqEntry& entry = r.TestFreqs[r.TestFreqCount++];
        entry.No = static_cast<Integer>(k);
        entry.RxFreq.Set(*rx);
        entry.TxFreq.Set(*tx);
        const std::uint8_t state = img[TestStates + k - 1];
        entry.RxState = static_cast<Integer>(state >> 4);
        entry.TxState = static_cast<Integer>(state & 0x0F);
    }
}

}  // namespace

void UnpackImage(Document& doc) {
    const RadioImageBytes& img = doc.RadioImage;
    ConfigRecord& r = doc.WorkRecord;
    UnpackChannels(img, r);
    r.BandCode = img[image::BandCode];
    r.ModelCode = img[image::ModelCode];
    r.ModelText.Set(ModelTextOf(r.BandCode, r.ModelCode));
    LoadModelSection(doc, r);
    UnpackLists(img, r);
    UnpackSettings(img, r);
    UnpackTestFreqs(img, r);
}

}  // namespace vrt
