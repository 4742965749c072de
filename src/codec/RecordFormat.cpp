#include "codec/RecordFormat.h"

#include <fmt/format.h>

#include <cassert>

namespace vrt {

namespace {

class Writer {
public:
    StoredRecord Bytes{};
    std::size_t At = 0;

    void Put(Integer v) {
        const auto u = static_cast<std::uint16_t>(v);
        Bytes[At++] = static_cast<std::uint8_t>(u & 0xFF);
        Bytes[At++] = static_cast<std::uint8_t>(u >> 8);
    }
    void Put(Long v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) Bytes[At++] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
    }
    template <std::size_t N>
    void Put(const FixedText<N>& t) {
        for (char c : t.Bytes) Bytes[At++] = static_cast<std::uint8_t>(c);
    }
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t, StoredRecordSize> bytes) : Bytes(bytes) {}
    std::span<const std::uint8_t, StoredRecordSize> Bytes;
    std::size_t At = 0;

    void Get(Integer& v) {
        v = static_cast<Integer>(static_cast<std::uint16_t>(Bytes[At] | (Bytes[At + 1] << 8)));
        At += 2;
    }
    void Get(Long& v) {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(Bytes[At + i]) << (8 * i);
        v = static_cast<Long>(u);
        At += 4;
    }
    template <std::size_t N>
    void Get(FixedText<N>& t) {
        for (char& c : t.Bytes) c = static_cast<char>(Bytes[At++]);
    }
};

// One field list for both directions, in stored order.
template <typename IO, typename Record>
void Fields(IO& io, Record& r) {
    io(r.ChNum);
    for (auto& c : r.Channels) {
        io(c.ChNo), io(c.InUse), io(c.RxFreq), io(c.TxFreq), io(c.SpareFlag), io(c.TxOff);
        io(c.DecTone), io(c.EncTone), io(c.OptSignal), io(c.SpUnmute), io(c.TxPower);
        io(c.Bandwidth), io(c.BusyLockout), io(c.PttId), io(c.AutodialMemory), io(c.BeatShift);
        io(c.ScanAdd), io(c.Compander);
    }
    io(r.ModelText), io(r.ModelCode), io(r.BandCode);
    io(r.RadioDate), io(r.RadioVersion), io(r.RadioModel), io(r.RadioBandCode), io(r.RadioMark);
    auto& o = r.Opt;
    io(o.TimeOutTimer), io(o.TotPreAlert), io(o.SquelchLevel), io(o.MicSensitivity);
    io(o.VoiceAnnunciation), io(o.BatterySave), io(o.Beep), io(o.ScramblerActivation);
    io(o.ScramblerBackup), io(o.PttIdType), io(o.PttIdTiming), io(o.BotCode), io(o.EotCode);
    io(o.Vox), io(o.VoxGain), io(o.VoxDelay), io(o.CancelOperation), io(o.VoxProceedTone);
    io(o.VoxInhibitOnRx), io(o.CloneMode);
    io(r.Keys.Pf1), io(r.Keys.Pf2);
    auto& s = r.Scan;
    io(s.Priority), io(s.PriorityChannel), io(s.LookBackA), io(s.LookBackB), io(s.RevertChannel);
    io(s.DropoutDelay), io(s.TxDwellTime);
    auto& d = r.Dtmf;
    io(d.Speed), io(d.FirstDigitTime), io(d.FirstDigitDelay), io(d.StarHashTone), io(d.DCodeAssignment);
    io(d.SideTone), io(d.IdCode), io(d.GroupCode), io(d.AutoResetTimer), io(d.CallAlert);
    io(d.Transpond), io(d.ClearToTranspond), io(d.StunCode), io(d.StunType);
    auto& k = r.Kestrel;
    io(k.Fleet), io(k.Id), io(k.BaudRate), io(k.DataTxModDelay), io(k.MessageModeTimer);
    io(k.PttIdSideTone);
    io(r.AutodialCount);
    for (auto& a : r.Autodial) io(a.No), io(a.Code);
    io(r.TestFreqCount);
    for (auto& t : r.TestFreqs) io(t.No), io(t.RxFreq), io(t.TxFreq), io(t.RxState), io(t.TxState);
    io(r.EmbMessage1), io(r.EmbMessage2);
    io(r.FleetCount);
    for (auto& f : r.Fleets) io(f.No), io(f.Fleet), io(f.Id);
}

}  // namespace

StoredRecord SerializeRecord(const ConfigRecord& record) {
    Writer w;
    auto put = [&w](const auto& field) { w.Put(field); };
    Fields(put, record);
    assert(w.At == StoredRecordSize);
    return w.Bytes;
}

ConfigRecord DeserializeRecord(std::span<const std::uint8_t, StoredRecordSize> bytes) {
    Reader rd(bytes);
    ConfigRecord record;
    auto get = [&rd](auto& field) { rd.Get(field); };
    Fields(get, record);
    assert(rd.At == StoredRecordSize);
    return record;
}

Status CheckRecordStructure(const ConfigRecord& r) {
    auto count = [](int value, int max, const char* what) {
        return value >= 0 && value <= max
                   ? Status::Success()
                   : Status::Failure(fmt::format("{} count {} is not 0..{}", what, value, max));
    };
    for (const auto& s :
         {count(r.ChNum, MaxChannels, "channel"), count(r.AutodialCount, MaxAutodial, "autodial"),
          count(r.TestFreqCount, MaxTestFreqs, "test frequency"),
          count(r.FleetCount, MaxFleetEntries, "fleet list")})
        if (!s.Ok()) return s;
    for (int i = 0; i < r.ChNum; ++i) {
        const int no = r.Channels[i].ChNo;
        if (no < 1 || no > MaxChannels)
            return Status::Failure(
                fmt::format("channel entry {}: channel number {} is not 1..16", i + 1, no));
    }
    return Status::Success();
}

}  // namespace vrt
