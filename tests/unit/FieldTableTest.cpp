/*
 * Checks the field table that describes every configuration field: its place in the stored record,
 * its place in the image, its name and section, and the rules SetField applies. Stored places must
 * cover each record byte exactly once, and image places may not share bits. Every value
 * AllFieldValues reads must be writable back by name into a record that has only the same list
 * entries, yielding the same values in the same order. Refused values must leave the record
 * unchanged and give an exact message.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "codec/FieldTable.h"
#include "codec/ImageCodec.h"
#include "codec/RecordFormat.h"
#include "support/FullConfig.h"
#include "support/RandomConfig.h"

using namespace vrt;
using namespace vrt::test;

namespace {

// The record's list structure (counts and entry numbers) with every field
// at its default.
ConfigRecord SameEntries(const ConfigRecord& r) {
    // InUse is copied along with ChNo because SetField refuses channel fields for channels that
    // are not in use.
    ConfigRecord out;
    out.ChNum = r.ChNum;
    for (std::size_t i = 0; i < r.Channels.size(); ++i) {
        out.Channels[i].ChNo = r.Channels[i].ChNo;
        out.Channels[i].InUse = r.Channels[i].InUse;
    }
    out.AutodialCount = r.AutodialCount;
    for (std::size_t i = 0; i < r.Autodial.size(); ++i) out.Autodial[i].No = r.Autodial[i].No;
    out.TestFreqCount = r.TestFreqCount;
    for (std::size_t i = 0; i < r.TestFreqs.size(); ++i) out.TestFreqs[i].No = r.TestFreqs[i].No;
    out.FleetCount = r.FleetCount;
    for (std::size_t i = 0; i < r.Fleets.size(); ++i) out.Fleets[i].No = r.Fleets[i].No;
    return out;
}

// Formats a value as name, entry number and code text, for failure messages and for comparing
// value lists in order.
std::string Described(const FieldValue& v) {
    return fmt::format("{} #{} = {}", v.Field->Name, v.No, CodeText(v.Code));
}

}  // namespace

// Every byte of the stored record belongs to exactly one place, so a row
// with a wrong offset or width cannot slip in unnoticed.
TEST(FieldTable, StoredPlacesCoverTheRecordOnce) {
    // Counts, for every stored byte, how many places claim it.
    std::vector<int> owners(StoredRecordSize, 0);
    for (const StoredPlace& p : StoredLayout())
        for (int slot = 0; slot < p.Slots; ++slot)
            for (std::size_t i = 0; i < p.Place.Width; ++i) {
                // Slot n of a place starts Stride * n bytes past its Offset. For example, offset 2
                // with stride 52 puts slot 2 at byte 106.
                const std::size_t at = p.Offset + p.Stride * static_cast<std::size_t>(slot) + i;
                ASSERT_LT(at, StoredRecordSize);
                ++owners[at];
            }
    for (std::size_t at = 0; at < StoredRecordSize; ++at) EXPECT_EQ(owners[at], 1) << "stored byte " << at;
}

// No two fields share image bits, and every field lies inside the image.
TEST(FieldTable, ImagePlacesDoNotOverlap) {
    std::map<std::size_t, std::pair<std::uint8_t, std::string>> used;  // address -> bits, first owner
    for (const FieldDef* f : AllFieldDefs()) {
        const SectionDef& s = SectionDefOf(f->Section);
        // Single sections have MaxEntries 0 and are visited once, with number 0. List sections are
        // visited for numbers 1..MaxEntries.
        for (int no = s.MaxEntries == 0 ? 0 : 1; no <= s.MaxEntries; ++no) {
            const std::size_t address = ImageAddressOf(f->Image, no);
            std::vector<std::pair<std::size_t, std::uint8_t>> bits;
            switch (f->Image.Form) {
                case ImageForm::None:
                    break;
                case ImageForm::Bits:
                    // A Bits field covers Width bits from Bit. For example, Width 2 at Bit 3 gives
                    // ((1 << 2) - 1) << 3 = 0x18.
                    bits.push_back(
                        {address, static_cast<std::uint8_t>(((1 << f->Image.Width) - 1) << f->Image.Bit)});
                    break;
                case ImageForm::ListBit:
                    // Each entry number of a ListBit field owns one bit, given by ListBitMask.
                    bits.push_back({address, ListBitMask(no)});
                    break;
                default: {
                    // Whole-byte forms span 2 bytes for Word and Tone, 4 for the frequency forms,
                    // Width bytes for texts and 1 otherwise.
                    std::size_t bytes = 1;
                    if (f->Image.Form == ImageForm::Word || f->Image.Form == ImageForm::Tone) bytes = 2;
                    if (f->Image.Form == ImageForm::Frequency || f->Image.Form == ImageForm::FrequencyOrNone)
                        bytes = 4;
                    if (f->Image.Form == ImageForm::Text || f->Image.Form == ImageForm::TextOver)
                        bytes = static_cast<std::size_t>(f->Image.Width);
                    for (std::size_t i = 0; i < bytes; ++i) bits.push_back({address + i, 0xFF});
                }
            }
            for (const auto& [at, mask] : bits) {
                ASSERT_LT(at, ImageSize) << f->Name << " #" << no;
                auto& [taken, owner] = used[at];
                // A mask bit already taken means two fields overlap. The first owner is kept for
                // the message.
                EXPECT_EQ(taken & mask, 0)
                    << fmt::format("{} #{} and {} share byte {:03X}", f->Name, no, owner, at);
                taken |= mask;
                if (owner.empty()) owner = fmt::format("{} #{}", f->Name, no);
            }
        }
    }
}

TEST(FieldTable, NamesAreUniqueAndCarryTheirSection) {
    std::set<std::string_view> seen;
    for (const FieldDef* f : AllFieldDefs()) {
        EXPECT_TRUE(seen.insert(f->Name).second) << f->Name;
        const std::string prefix = std::string(SectionDefOf(f->Section).Prefix) + ".";
        EXPECT_EQ(f->Name.substr(0, prefix.size()), prefix) << f->Name;
        // Names may hold only lowercase letters, digits, underscores and dots.
        EXPECT_EQ(f->Name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.", 0),
                  std::string_view::npos)
            << f->Name;
        // FindField must return the very definition the table holds for that name.
        EXPECT_EQ(FindField(f->Name), f);
    }
    EXPECT_EQ(FindField("option.nothing"), nullptr);
}

// Every value of a configuration read by name, checked and stored by name
// into a record with the same entries gives the same configuration back:
// the rules accept every value the radio accepts.
TEST(FieldTable, EveryValueSurvivesGetAndSetByName) {
    // The full configuration plus 50 random ones, from a fixed seed.
    std::mt19937 rng(10);
    std::vector<ConfigRecord> records{FullConfigRecord()};
    for (int i = 0; i < 50; ++i) records.push_back(RandomValidConfig(rng));
    for (const ConfigRecord& original : records) {
        // Starting from a copy with only the entries forces every value to be set rather than
        // inherited.
        ConfigRecord copy = SameEntries(original);
        const auto values = AllFieldValues(original);
        for (const FieldValue& v : values) {
            // Each value is read back right after it is set, so a rule that refuses a valid value
            // or a setter that stores it differently fails at once.
            const Status set = SetField(copy, v.Field->Name, v.No, v.Code);
            ASSERT_TRUE(set.Ok()) << Described(v) << ": " << set.Message();
            const auto got = GetField(copy, v.Field->Name, v.No);
            ASSERT_TRUE(std::holds_alternative<FieldCode>(got)) << Described(v);
            EXPECT_EQ(std::get<FieldCode>(got), v.Code) << Described(v);
        }
        const auto again = AllFieldValues(copy);
        // Reading every value again and comparing in order also catches a later set that overwrote
        // an earlier field.
        ASSERT_EQ(again.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(Described(again[i]), Described(values[i]));
    }
}

TEST(FieldTable, ListFieldsComeInEntryNumberOrder) {
    const ConfigRecord r = FullConfigRecord();
    std::map<std::string_view, int> last;
    for (const FieldValue& v : AllFieldValues(r)) {
        if (SectionDefOf(v.Field->Section).MaxEntries == 0) {
            EXPECT_EQ(v.No, 0) << v.Field->Name;
            continue;
        }
        // Entry numbers must rise strictly for each name. The map starts each name at 0, so the
        // first entry must be at least 1.
        EXPECT_GT(v.No, last[v.Field->Name]) << v.Field->Name;
        last[v.Field->Name] = v.No;
    }
    // Confirms the full configuration has channel entries, so the order check above did not pass
    // with nothing to check.
    EXPECT_GT(last["channel.rx_freq"], 0);
}

TEST(FieldTable, BadValuesAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        int no;
        FieldCode code;
        const char* message;
    };
    // A code is either a number or a string, and the wrong kind is refused on its own. long{'E'}
    // passes the character code 69.
    const Case cases[] = {
        {"option.tot", 0, 41L, "option.tot: 41 is not 1..40"},
        {"option.tot", 0, std::string("600"), "option.tot: takes a number"},
        {"kestrel.fleet", 0, 251L, "kestrel.fleet: 251 is not 1..250 or 255"},
        {"key.pf1", 0, 12L, "key.pf1: 12 is no function code"},
        {"dtmf.first_digit_delay", 0, 37L, "dtmf.first_digit_delay: 37 is not 10..100 in steps of 5"},
        {"dtmf.group_code", 0, long{'E'}, "dtmf.group_code: 69 is not 0 or the code of A, B, C, D, * or #"},
        {"dtmf.id_code", 0, std::string("12"), "dtmf.id_code: '12' is not 3 digits or more"},
        {"dtmf.stun_code", 0, std::string("12345678901"),
         "dtmf.stun_code: '12345678901' is longer than 10 characters"},
        {"channel.tx_power", 1, 2L, "channel.tx_power: 2 is not 0..1"},
        {"channel.sp_unmute", 1, 3L, "channel.sp_unmute: 3 is not 0..2"},
        {"channel.rx_freq", 1, std::string("4301250x"),
         "channel.rx_freq: '4301250x' is not frequency digits"},
        {"channel.rx_freq", 1, std::string("FFFFFFFF"),
         "channel.rx_freq: a channel cannot be without its receive frequency"},
        {"channel.decode", 1, std::string("D02N"), "channel.decode: 'D02N' is not four hexadecimal digits"},
        {"channel.tx_power", 2, 1L, "channel.tx_power: channel 2 is not in use"},
        {"test_freq.rx_state", 2, 1L, "test_freq.rx_state: test channel 2 is not in use"},
        {"scan.priority", 3, 1L, "scan.priority: a single field has no entry number"},
        {"fleet_list.id", 1, 65536L, "fleet_list.id: 65536 is not 0..65535"},
        {"radio.mark", 0, 40000L, "radio.mark: 40000 is not -32768..32767"},
        {"channel.bogus", 1, 1L, "no field is called 'channel.bogus'"},
    };
    const ConfigRecord full = FullConfigRecord();
    for (const Case& c : cases) {
        ConfigRecord r = full;
        const Status set = SetField(r, c.name, c.no, c.code);
        EXPECT_EQ(set.Message(), c.message);
        // A refused set must not have written any part of the record.
        EXPECT_TRUE(r == full) << c.name << " changed the record although refused";
    }
}

TEST(FieldTable, TextsAreStoredInTheirFieldsForm) {
    ConfigRecord r = FullConfigRecord();
    ASSERT_TRUE(SetField(r, "option.bot_code", 0, std::string("123*")).Ok());
    // The bot code is stored with a NUL and padded with spaces to 16 bytes, while the id code is
    // padded with spaces only.
    EXPECT_EQ(r.Opt.BotCode.Raw(), std::string_view("123*\0           ", 16));
    ASSERT_TRUE(SetField(r, "dtmf.id_code", 0, std::string("4711")).Ok());
    EXPECT_EQ(r.Dtmf.IdCode.Raw(), "4711      ");
    ASSERT_TRUE(SetField(r, "option.tot", 0, 40L).Ok());
    EXPECT_EQ(r.Opt.TimeOutTimer, 40);
    // 255 lies outside 1..250 but is the extra value the rule accepts.
    ASSERT_TRUE(SetField(r, "kestrel.fleet", 0, 255L).Ok());  // no fleet
    EXPECT_EQ(r.Kestrel.Fleet, 255);
}
