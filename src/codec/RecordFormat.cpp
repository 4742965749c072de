/*
 * Converts a ConfigRecord to and from its flat stored bytes by walking one list of places, built
 * once from the bookkeeping rows and the field tables, in the same order both ways. Each place is
 * either a number written low byte first in its width or a text copied byte for byte.
 * DeserializeRecord accepts any bytes, and CheckRecordStructure judges the counts and channel
 * numbers it produced.
 */
#include "codec/RecordFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace vrt {

namespace {

// The value goes through uint32, so a negative number is stored in two's complement and a 2-byte
// place keeps only the low 16 bits: -1 becomes FF FF and 70000 becomes 70 11.
void PutNumber(StoredRecord& bytes, std::size_t at, std::size_t width, long value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

// Bytes are assembled low first. A 2-byte value passes through uint16 into Integer, and any other
// width into Long.
long GetNumber(std::span<const std::uint8_t, StoredRecordSize> bytes, std::size_t at, std::size_t width) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < width; ++i) u |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    if (width == 2) return static_cast<Integer>(static_cast<std::uint16_t>(u));
    return static_cast<Long>(u);
}

std::size_t Stride(FieldSection section) {
    return SectionDefOf(section).DatStride;
}

// The list bookkeeping: the counts and the numbers of the entries.
const StoredPlace Bookkeeping[] = {
    {At<&ConfigRecord::ChNum>(), record::ChNum, 0, 1},
    {At<&ChannelEntry::ChNo>(), record::Channels, Stride(FieldSection::Channel), MaxChannels},
    {At<&ChannelEntry::InUse>(), record::Channels + 2, Stride(FieldSection::Channel), MaxChannels},
    {At<&ConfigRecord::AutodialCount>(), record::AutodialCount, 0, 1},
    {At<&AutodialEntry::No>(), record::AutodialCount + 2, Stride(FieldSection::Autodial), MaxAutodial},
    {At<&ConfigRecord::TestFreqCount>(), record::TestFreqCount, 0, 1},
    {At<&TestFreqEntry::No>(), record::TestFreqCount + 2, Stride(FieldSection::TestFreq), MaxTestFreqs},
    {At<&ConfigRecord::FleetCount>(), record::FleetCount, 0, 1},
    {At<&FleetEntry::No>(), record::FleetCount + 2, Stride(FieldSection::FleetList), MaxFleetEntries},
};

}  // namespace

const std::vector<StoredPlace>& StoredLayout() {
    static const std::vector<StoredPlace> places = [] {
        // Built on first use and then kept, with the bookkeeping first. Each count has one slot
        // with stride 0. Each entry number sits at the start of its entry, with channel InUse two
        // bytes further on, so the first autodial, test-frequency and fleet entry begins two bytes
        // after its list count.
        std::vector<StoredPlace> all(std::begin(Bookkeeping), std::end(Bookkeeping));
        for (const FieldDef* f : AllFieldDefs()) {
            const SectionDef& s = SectionDefOf(f->Section);
            // A section with fewer than one entry still gets one slot, so fields outside any list
            // are stored once.
            all.push_back({f->Place, f->DatOffset, s.DatStride, std::max(1, s.MaxEntries)});
        }
        return all;
    }();
    return places;
}

StoredRecord SerializeRecord(const ConfigRecord& record) {
    // The buffer is zero-filled, so bytes that no place covers, and bytes past the end of a copied
    // text, stay 0.
    StoredRecord bytes{};
    for (const StoredPlace& p : StoredLayout()) {
        for (int slot = 0; slot < p.Slots; ++slot) {
            const std::size_t at = p.Offset + p.Stride * static_cast<std::size_t>(slot);
            const auto s = static_cast<std::size_t>(slot);
            // A place with a number getter is written as a number. Otherwise its text is copied as
            // it is, with no terminator added.
            if (p.Place.GetNumber) {
                PutNumber(bytes, at, p.Place.Width, p.Place.GetNumber(record, s));
            } else {
                const std::string_view text = p.Place.GetText(record, s);
                std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
    }
    return bytes;
}

ConfigRecord DeserializeRecord(std::span<const std::uint8_t, StoredRecordSize> bytes) {
    ConfigRecord record;
    for (const StoredPlace& p : StoredLayout()) {
        for (int slot = 0; slot < p.Slots; ++slot) {
            const std::size_t at = p.Offset + p.Stride * static_cast<std::size_t>(slot);
            const auto s = static_cast<std::size_t>(slot);
            // A place with a number setter is read back as a number. Otherwise TextBytes gives the
            // record's own bytes to fill, exactly as many as that span holds.
            if (p.Place.SetNumber) {
                p.Place.SetNumber(record, s, GetNumber(bytes, at, p.Place.Width));
            } else {
                const std::span<char> text = p.Place.TextBytes(record, s);
                for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(bytes[at + i]);
            }
        }
    }
    return record;
}

Status CheckRecordStructure(const ConfigRecord& r) {
    auto count = [](int value, int max, const char* what) {
        return value >= 0 && value <= max
                   ? Status::Success()
                   : Status::Failure(fmt::format("{} count {} is not 0..{}", what, value, max));
    };
    // Each count must lie within 0 and its list's maximum. The first failing count, in the order
    // channel, autodial, test frequency and fleet list, is the one returned.
    for (const auto& s :
         {count(r.ChNum, MaxChannels, "channel"), count(r.AutodialCount, MaxAutodial, "autodial"),
          count(r.TestFreqCount, MaxTestFreqs, "test frequency"),
          count(r.FleetCount, MaxFleetEntries, "fleet list")})
        if (!s.Ok()) return s;
    // Channel numbers are checked only once ChNum has passed its range, and only for the first
    // ChNum entries. Duplicate numbers are not rejected.
    for (int i = 0; i < r.ChNum; ++i) {
        const int no = r.Channels[i].ChNo;
        if (no < 1 || no > MaxChannels)
            return Status::Failure(
                fmt::format("channel entry {}: channel number {} is not 1..16", i + 1, no));
    }
    return Status::Success();
}

}  // namespace vrt
