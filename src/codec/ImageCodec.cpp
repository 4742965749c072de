/*
 * Moves a configuration between the record and the radio's image bytes, one field-table row at a
 * time. PackImage writes the channels, the fixed identifier bytes, the list sections and the
 * single sections into a Packer's private copy. The Packer keeps only the first failure, and the
 * caller's image is replaced only when there was none. UnpackImage fills the document's work
 * record from its image: channels, then single sections, then model text, then lists. Every value
 * read passes through its field's rule.
 */
#include "codec/ImageCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "codec/FieldTable.h"
#include "codec/FixedText.h"
#include "codec/FreqCodec.h"
#include "codec/ImageLayout.h"
#include "codec/ModelBand.h"
#include "codec/NumberText.h"
#include "codec/RecordLookup.h"
#include "codec/ToneCodec.h"

namespace vrt {

using namespace image;

// Everything starts as 0xFF, then these bytes are set to zero: the two channel presence bytes,
// channel 1's scan-add byte and the byte after it, and the constant-zero bytes. The table must
// have a channel.scan_add row, since FindField's result is dereferenced.
void ClearImage(RadioImageBytes& img) {
    img.fill(0xFF);
    img[ChannelsPresent] = img[ChannelsPresent + 1] = 0;
    const std::size_t scanAdd = ImageAddressOf(FindField("channel.scan_add")->Image, 1);
    img[scanAdd] = img[scanAdd + 1] = 0;
    img[OptConstantZero] = 0;
    img[KestrelConstantZero] = 0;
    img[ConstantTail] = 0x43;
}

// A trimmed short code is read as the leading digits. An odd count gets a '0' appended, the pairs
// are reversed and zeros fill the front: "43505" becomes "435050", then "505043", then "00505043".
// More than eight characters, or any non-hexadecimal one, gives nullopt.
std::optional<std::string> FreqToImageHex(std::string_view stored) {
    std::string t = TrimCode(stored);
    // A field of spaces (or only a NUL) holds no frequency either.
    if (stored.empty() || stored == NoFreq || t.empty()) return std::string(NoFreq);
    if (t.size() % 2 != 0) t.push_back('0');
    if (t.size() > 8) return std::nullopt;
    std::string out;
    // i counts down by two and stops at 2, so the non-empty, even-length t never lets i - 2 wrap.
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

    // Every write goes here; PackImage copies it back only when Error is still Ok.
    RadioImageBytes Image;
    Status Error;

    // Only the first message is kept; later failures still return false but do not replace it.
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
        // Low byte first: 0x1234 goes in as 34, then 12.
        Image[address] = static_cast<std::uint8_t>(value & 0xFF);
        Image[address + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // A value of `width` bits at `bit` of a flag byte being summed up.
    long Bits(long value, int bit, int width, std::string_view field, std::string_view where) {
        // Returns the value in place for OR-ing, or 0 on failure so the byte gains nothing. Width
        // 2 at bit 4 turns 3 into 0x30 and rejects 4.
        if (!Fits(value, (1L << width) - 1, field, where)) return 0;
        return value << bit;
    }
    // The characters of a code after TrimCode, then `fill` up to size.
    void Text(std::size_t address, std::size_t size, std::string_view raw, bool fillFF) {
        // A longer code is cut at size. With fillFF false (TextOver), the bytes past the code keep
        // what the starting image held.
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
        // Each pair of hex characters becomes one byte: "00505043" gives 0x00, 0x50, 0x50, 0x43
        // from address on.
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
    // One field of the entry numbered no (0 outside the lists).
    void Field(const FieldDef& f, const ConfigRecord& r, std::size_t slot, int no, std::string_view where) {
        const std::size_t address = ImageAddressOf(f.Image, no);
        const FieldPlace& place = f.Place;
        switch (f.Image.Form) {
            case ImageForm::None:
                break;
            case ImageForm::Byte:
                Byte(address, place.GetNumber(r, slot), f.Label, where);
                break;
            case ImageForm::Word:
                Word(address, place.GetNumber(r, slot), f.Label, where);
                break;
            case ImageForm::Bits:
                Image[address] |= static_cast<std::uint8_t>(
                    Bits(place.GetNumber(r, slot), f.Image.Bit, f.Image.Width, f.Label, where));
                break;
            case ImageForm::Text:
            case ImageForm::TextOver:
                Text(address, static_cast<std::size_t>(f.Image.Width), place.GetText(r, slot),
                     f.Image.Form == ImageForm::Text);
                break;
            case ImageForm::Frequency:
            case ImageForm::FrequencyOrNone:
                Freq(address, place.GetText(r, slot), f.Label, where);
                break;
            case ImageForm::Tone:
                Tone(address, place.GetText(r, slot), f.Label, where);
                break;
            case ImageForm::ListBit:
                // Only a value of exactly 1 sets the bit; any other value leaves the byte as it
                // was.
                if (place.GetNumber(r, slot) == 1) Image[address] |= ListBitMask(no);
                break;
        }
    }
    // Every field of a section for one entry; the flag bytes its fields
    // share are built from nothing.
    void Entry(FieldSection section, const ConfigRecord& r, std::size_t slot, int no,
               std::string_view where) {
        // All shared flag bytes are zeroed before any field is written. Interleaving the two loops
        // would let a later zeroing wipe bits that an earlier field had already OR-ed into the
        // same byte.
        for (const FieldDef& f : FieldsOf(section))
            if (f.Image.Form == ImageForm::Bits) Image[ImageAddressOf(f.Image, no)] = 0;
        for (const FieldDef& f : FieldsOf(section)) Field(f, r, slot, no, where);
    }
    bool Count(int count, int max, std::string_view what) {
        if (count >= 0 && count <= max) return true;
        return Fail(fmt::format("{} count {} is not 0..{}", what, count, max));
    }
};

std::string Where(FieldSection section, int no) {
    return fmt::format("{} {}", SectionDefOf(section).EntryWord, no);
}

void PackChannels(const ConfigRecord& r, Packer& p) {
    // A bad count packs no channel at all.
    if (!p.Count(r.ChNum, MaxChannels, "channel")) return;
    for (int i = 0; i < r.ChNum; ++i) {
        const ChannelEntry& ch = r.Channels[static_cast<std::size_t>(i)];
        // A bad channel number ends the channel loop, so later entries are not packed either.
        if (ch.ChNo < 1 || ch.ChNo > MaxChannels) {
            p.Fail(fmt::format("channel entry {}: channel number {} is not 1..16", i + 1, ch.ChNo));
            return;
        }
        // Slot i is read, but the image place comes from ChNo, so entries may sit in any slot
        // order. Two entries with the same ChNo land on the same bytes.
        p.Entry(FieldSection::Channel, r, static_cast<std::size_t>(i), ch.ChNo,
                Where(FieldSection::Channel, ch.ChNo));
        // Presence bit: channel 10 sets mask 0x02 in the second presence byte.
        p.Image[ChannelsPresent + static_cast<std::size_t>(ch.ChNo - 1) / 8] |= ListBitMask(ch.ChNo);
    }
}

void PackLists(const ConfigRecord& r, Packer& p) {
    if (p.Count(r.AutodialCount, MaxAutodial, "autodial")) {
        for (int i = 0; i < r.AutodialCount; ++i) {
            const auto& entry = r.Autodial[static_cast<std::size_t>(i)];
            // Unlike channels, a bad memory number skips only that entry and the loop goes on.
            if (entry.No < 1 || entry.No > MaxAutodial) {
                p.Fail(fmt::format("autodial entry {}: memory number {} is not 1..8", i + 1, entry.No));
                continue;
            }
            p.Entry(FieldSection::Autodial, r, static_cast<std::size_t>(i), entry.No,
                    Where(FieldSection::Autodial, entry.No));
        }
    }
    if (p.Count(r.FleetCount, MaxFleetEntries, "fleet list")) {
        for (int i = 0; i < r.FleetCount; ++i) {
            const auto& entry = r.Fleets[static_cast<std::size_t>(i)];
            if (entry.No < 1 || entry.No > MaxFleetEntries) {
                p.Fail(fmt::format("fleet list entry {}: position {} is not 1..8", i + 1, entry.No));
                continue;
            }
            p.Entry(FieldSection::FleetList, r, static_cast<std::size_t>(i), entry.No,
                    Where(FieldSection::FleetList, entry.No));
        }
    }
    if (p.Count(r.TestFreqCount, MaxTestFreqs, "test frequency")) {
        // Test channels are walked by number, not by slot. FindTestFreq's result is used as a
        // 1-based position, with 0 meaning test channel k is absent.
        for (int k = 1; k <= MaxTestFreqs; ++k) {
            const int position = FindTestFreq(r, k);
            if (position == 0) {
                // No test channel k: no frequencies, and the state the radio
                // keeps for a test channel never set.
                for (const FieldDef& f : FieldsOf(FieldSection::TestFreq)) {
                    // An absent test channel still gets fixed bytes. Its flag byte becomes 0x22
                    // for k 1..6 and 0xFF for 7..16. Four bytes at every other row's address
                    // become 0xFF, which unpacking reads as no receive frequency.
                    const std::size_t address = ImageAddressOf(f.Image, k);
                    if (f.Image.Form == ImageForm::Bits)
                        p.Image[address] = k < 7 ? 0x22 : 0xFF;
                    else
                        std::fill_n(p.Image.begin() + static_cast<std::ptrdiff_t>(address), 4, 0xFF);
                }
                continue;
            }
            p.Entry(FieldSection::TestFreq, r, static_cast<std::size_t>(position - 1), k,
                    Where(FieldSection::TestFreq, k));
        }
    }
}

// The single sections: model, optional features, keys, scan, DTMF,
// Kestrel, embedded message (the radio information is not in the image).
void PackSettings(const ConfigRecord& r, Packer& p) {
    // Each section without entries is packed once, with slot 0 and number 0; rows of form None
    // write nothing.
    for (const SectionDef& s : FieldSections())
        if (s.MaxEntries == 0) p.Entry(s.Section, r, 0, 0, {});
    // Written after the sections, so this byte is 1 whatever a row put there.
    p.Image[OptConstantOne] = 1;
}

}  // namespace

Status PackImage(const ConfigRecord& record, RadioImageBytes& image) {
    // The packer starts from the caller's image, so bytes no row writes keep their old values.
    // These include TextOver tails and list or presence bits that were not set.
    Packer p(image);
    PackChannels(record, p);
    for (std::size_t i = 0; i < 5; ++i)
        p.Image[Identifier + i] = static_cast<std::uint8_t>(IdentifierText[i]);
    p.Image[ModelConstantFF] = 0xFF;
    PackLists(record, p);
    PackSettings(record, p);
    // On any failure the caller's image is untouched and the first message is returned.
    if (!p.Error.Ok()) return p.Error;
    image = p.Image;
    return Status::Success();
}

namespace {

std::string TwoDigits(std::uint8_t byte) {
    return fmt::format("{:02X}", byte);
}
// Both nibbles must be 0..9: 0x45 passes, while 0x4A and 0xFF fail.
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
    // Stops at the first 0xFF or after size bytes; a leading 0xFF gives the empty text.
    for (std::size_t i = 0; i < size && img[address + i] != 0xFF; ++i)
        text.push_back(static_cast<char>(img[address + i]));
    return text;
}

int Word(const RadioImageBytes& img, std::size_t address) {
    return img[address] + 256 * img[address + 1];
}

// One field of the entry numbered no (0 outside the lists), kept inside
// its rule.
void UnpackField(const FieldDef& f, const RadioImageBytes& img, ConfigRecord& r, std::size_t slot, int no) {
    const std::size_t address = ImageAddressOf(f.Image, no);
    // Every value passes its rule before it is stored. Texts go through StoreAt, so the field's
    // text form (plain or with NUL) is applied.
    auto number = [&](long value) { f.Place.SetNumber(r, slot, ApplyRule(f.Rule, value)); };
    auto text = [&](std::string value) { StoreAt(f, r, slot, ApplyRule(f.Rule, std::move(value))); };
    switch (f.Image.Form) {
        case ImageForm::None:
            break;
        case ImageForm::Byte:
            number(img[address]);
            break;
        case ImageForm::Word:
            number(Word(img, address));
            break;
        case ImageForm::Bits:
            // With Bit 4 and Width 2, byte 0x36 gives (0x36 >> 4) & 3 = 3.
            number((img[address] >> f.Image.Bit) & ((1 << f.Image.Width) - 1));
            break;
        case ImageForm::ListBit:
            number((img[address] & ListBitMask(no)) != 0 ? 1 : 0);
            break;
        case ImageForm::Text:
        case ImageForm::TextOver:
            text(CodeText(img, address, static_cast<std::size_t>(f.Image.Width)));
            break;
        case ImageForm::Frequency:
        case ImageForm::FrequencyOrNone:
            // An unreadable frequency is stored as "FFFFFFFF". For the Frequency form a 0xFF byte
            // counts as unreadable, so all-0xFF bytes end up as NoFreq there too.
            text(FreqText(img, address, f.Image.Form == ImageForm::FrequencyOrNone)
                     .value_or(std::string(NoFreq)));
            break;
        case ImageForm::Tone:
            // The high byte's digits come first: bytes 9E 02 give "029E".
            text(TwoDigits(img[address + 1]) + TwoDigits(img[address]));
            break;
    }
}

void UnpackEntry(FieldSection section, const RadioImageBytes& img, ConfigRecord& r, std::size_t slot,
                 int no) {
    for (const FieldDef& f : FieldsOf(section)) UnpackField(f, img, r, slot, no);
}

std::size_t AddressOf(std::string_view field, int no) {
    return ImageAddressOf(FindField(field)->Image, no);
}

// A channel is there when its receive frequency is valid BCD.
void UnpackChannels(const RadioImageBytes& img, ConfigRecord& r) {
    // Channels fill slots from 0 in number order with no gaps; slots past the new ChNum keep their
    // old contents.
    r.ChNum = 0;
    for (int n = 1; n <= MaxChannels; ++n) {
        // 0xFF bytes are not allowed here, so a receive frequency of four 0xFF bytes, or with any
        // non-BCD byte, means no channel.
        if (!FreqText(img, AddressOf("channel.rx_freq", n), false)) continue;
        const auto slot = static_cast<std::size_t>(r.ChNum++);
        ChannelEntry& ch = r.Channels[slot];
        ch.InUse = 1;
        ch.ChNo = static_cast<Integer>(n);
        UnpackEntry(FieldSection::Channel, img, r, slot, n);
    }
}

// An autodial memory is there when its code is not empty, a fleet list
// entry when its fleet byte is not 0xFF, a test channel when both its
// frequencies read (a byte that is neither BCD nor 0xFF leaves no usable
// test channel) and it has a receive frequency.
void UnpackLists(const RadioImageBytes& img, ConfigRecord& r) {
    r.AutodialCount = 0;
    for (int m = 1; m <= MaxAutodial; ++m) {
        // Reading at most one byte, the code is empty only when its first byte is 0xFF.
        if (CodeText(img, AddressOf("autodial.code", m), 1).empty()) continue;
        const auto slot = static_cast<std::size_t>(r.AutodialCount++);
        r.Autodial[slot].No = static_cast<Integer>(m);
        UnpackEntry(FieldSection::Autodial, img, r, slot, m);
    }

    r.FleetCount = 0;
    for (int p = 1; p <= MaxFleetEntries; ++p) {
        if (img[AddressOf("fleet_list.fleet", p)] == 0xFF) continue;
        const auto slot = static_cast<std::size_t>(r.FleetCount++);
        r.Fleets[slot].No = static_cast<Integer>(p);
        UnpackEntry(FieldSection::FleetList, img, r, slot, p);
    }

    r.TestFreqCount = 0;
    for (int k = 1; k <= MaxTestFreqs; ++k) {
        const auto rx = FreqText(img, AddressOf("test_freq.rx_freq", k), true);
        const auto tx = FreqText(img, AddressOf("test_freq.tx_freq", k), true);
        // An all-0xFF receive frequency means no test channel even though it reads; an all-0xFF
        // transmit frequency is accepted.
        if (!rx || !tx || *rx == NoFreq) continue;
        const auto slot = static_cast<std::size_t>(r.TestFreqCount++);
        r.TestFreqs[slot].No = static_cast<Integer>(k);
        UnpackEntry(FieldSection::TestFreq, img, r, slot, k);
    }
}

}  // namespace

// Reads in a fixed order: channels, the single sections, ModelText, LoadModelSection, and the
// lists last.
void UnpackImage(Document& doc) {
    const RadioImageBytes& img = doc.RadioImage;
    ConfigRecord& r = doc.WorkRecord;
    UnpackChannels(img, r);
    for (const SectionDef& s : FieldSections())
        if (s.MaxEntries == 0) UnpackEntry(s.Section, img, r, 0, 0);
    // Set from BandCode and ModelCode as they stand once the single sections have been read.
    r.ModelText.Set(ModelTextOf(r.BandCode, r.ModelCode));
    LoadModelSection(doc, r);
    UnpackLists(img, r);
}

}  // namespace vrt
