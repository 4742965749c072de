/*
 * Tests the codec between a ConfigRecord and the fixed-size radio image. Packing the full record
 * must match a hex fixture byte for byte, and unpacking that fixture must give the record back.
 * Corrupted bytes must be dropped or replaced on unpack, and bad field values must make the pack
 * fail while leaving the image untouched. Two seeded loops test round trips: valid random records
 * survive pack then unpack, and arbitrary bytes unpack to a record that packs and then stays
 * stable. Packed and Unpacked wrap the codec. Unpacked copies the fields the image does not hold
 * from a source record, so whole-record comparisons can match.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "codec/ImageCodec.h"
#include "codec/NewConfig.h"
#include "support/FullConfig.h"
#include "support/HexFixture.h"
#include "support/RandomConfig.h"

using namespace vrt;
using namespace vrt::test;

namespace {

// Clears the image first, so bytes the record does not write keep the cleared value. A failed pack
// counts as a test failure, but the image is still returned, since ASSERT macros cannot be used in
// a function that returns a value.
RadioImageBytes Packed(const ConfigRecord& record) {
    RadioImageBytes image;
    ClearImage(image);
    const Status packed = PackImage(record, image);
    EXPECT_TRUE(packed.Ok()) << packed.Message();
    return image;
}

// Unpacks into a document whose record starts out blank but for the fields
// an image does not carry, which are taken from `source`.
ConfigRecord Unpacked(const RadioImageBytes& image, const ConfigRecord& source) {
    Document doc;
    doc.WorkRecord.RadioDate = source.RadioDate;
    doc.WorkRecord.RadioVersion = source.RadioVersion;
    doc.WorkRecord.RadioModel = source.RadioModel;
    doc.WorkRecord.RadioBandCode = source.RadioBandCode;
    doc.WorkRecord.RadioMark = source.RadioMark;
    doc.RadioImage = image;
    // UnpackImage reads doc.RadioImage into doc.WorkRecord. The radio fields set above stay as
    // given, so comparing against `source` does not trip over data the image never held.
    UnpackImage(doc);
    return doc.WorkRecord;
}

// Sizes are checked first, and a mismatch ends only this helper. After that, at most 20 differing
// bytes are reported, each with its hex offset. `shown` counts only mismatches, because the &&
// skips the increment for equal bytes.
void ExpectBytes(const RadioImageBytes& actual, const std::vector<std::uint8_t>& expected) {
    ASSERT_EQ(expected.size(), actual.size());
    int shown = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i] && shown++ < 20)
            ADD_FAILURE() << fmt::format("image byte {:03X}: {:02X}, expected {:02X}", i, actual[i],
                                         expected[i]);
}

}  // namespace

TEST(ImageCodec, FullConfigurationPacksToTheFixture) {
    const auto fixture = LoadHexFixture("full-config.img.hex");
    // An empty Error means the fixture file was found and parsed.
    ASSERT_EQ(fixture.Error, "");
    ExpectBytes(Packed(FullConfigRecord()), fixture.Bytes);
}

TEST(ImageCodec, FixtureUnpacksToEveryFieldTheImageCarries) {
    const auto fixture = LoadHexFixture("full-config.img.hex");
    ASSERT_EQ(fixture.Error, "");
    RadioImageBytes image{};
    // The image starts zero-filled, and the fixture bytes are copied over its start.
    std::copy(fixture.Bytes.begin(), fixture.Bytes.end(), image.begin());

    ConfigRecord expected = FullConfigRecord();
    // The image holds frequencies as eight digits and the model as its text.
    expected.TestFreqs[0].RxFreq = FixedText<8>::Of("43505000");
    expected.TestFreqs[0].TxFreq = FixedText<8>::Of("43510000");
    // The expected record is passed as the source, so the radio fields outside the image come from
    // it.
    const ConfigRecord actual = Unpacked(image, expected);
    EXPECT_EQ(actual.Channels[0].ChNo, 1);  // ascending channel numbers
    EXPECT_EQ(actual.Channels[1].ChNo, 9);
    EXPECT_EQ(actual.Channels[2].ChNo, 16);
    // The checks above show the order 1, 9, 16, while the full record stores 9, 1, 16 (its first
    // entry is reported as channel 9 in the pack errors below). The whole-record check therefore
    // goes through Canonical.
    EXPECT_EQ(Canonical(actual), Canonical(expected));
}

TEST(ImageCodec, NewConfigurationImage) {
    Document doc;
    InitNewConfig(doc, "20240101");
    ClearImage(doc.RadioImage);
    ASSERT_TRUE(PackImage(doc).Ok());
    const auto& img = doc.RadioImage;
    // Channel n's 16-byte entry starts at n * 0x10 (channel 9 at 0x090, channel 16 at 0x100). A
    // new configuration has ChNum 0, so every channel slot keeps 0xFF.
    for (std::size_t a = 0x010; a <= 0x10F; ++a) ASSERT_EQ(img[a], 0xFF) << a;
    for (std::size_t a = 0x17C; a <= 0x17F; ++a) EXPECT_EQ(img[a], 0) << a;
    // Test channel n's state byte is at 0x1E0 + n - 1 and holds RxState * 16 + TxState. The
    // new-configuration states are 15 and 15, giving 15 * 16 + 15 = 0xFF.
    for (std::size_t a = 0x1E0; a <= 0x1EF; ++a) EXPECT_EQ(img[a], 0xFF) << a;
    // The begin-of-TX code "60682" of a new configuration is written as digits, and the rest of
    // its field is filled with 0xFF instead of the NUL.
    EXPECT_EQ(std::string(img.begin() + 0x140, img.begin() + 0x145), "60682");
    for (std::size_t a = 0x145; a <= 0x14F; ++a) EXPECT_EQ(img[a], 0xFF) << a;
    // PF1 255 and PF2 10 of a new configuration; the range cases below place PF1 at 0x11D and PF2
    // at 0x11E.
    EXPECT_EQ(img[0x11D], 0xFF);
    EXPECT_EQ(img[0x11E], 0x0A);
    EXPECT_EQ(img[0x12E], 1);
    EXPECT_EQ(img[0x13F], 0);
    EXPECT_EQ(img[0x179], 0);
    EXPECT_EQ(img[0x347], 0x43);
    // Default test frequency 1 (435.05 / 435.1) at 0x280.
    EXPECT_EQ(fmt::format("{:02X}", fmt::join(img.begin() + 0x280, img.begin() + 0x288, " ")),
              "00 50 50 43 00 00 51 43");
}

TEST(ImageCodec, FreqToImageHex) {
    // The text is padded to eight digits, split into BCD pairs and stored lowest pair first.
    // "43505" becomes 43505000, the pairs 43 50 50 00, then 00 50 50 43.
    EXPECT_EQ(FreqToImageHex("43505").value(), "00505043");
    EXPECT_EQ(FreqToImageHex("43012500").value(), "00250143");
    // The explicit length of 8 passes the NUL and trailing blanks through. The NUL ends the
    // digits, so "4351" is padded to 43510000 and becomes 00 00 51 43.
    EXPECT_EQ(FreqToImageHex(std::string_view("4351\0   ", 8)).value(), "00005143");
    EXPECT_EQ(FreqToImageHex("FFFFFFFF").value(), "FFFFFFFF");
    // An empty text, an all-blank text and "FFFFFFFF" all give the no-frequency value FFFFFFFF.
    EXPECT_EQ(FreqToImageHex("").value(), "FFFFFFFF");
    EXPECT_EQ(FreqToImageHex("        ").value(), "FFFFFFFF");
    EXPECT_FALSE(FreqToImageHex("430125001"));  // nine digits do not fit
    EXPECT_FALSE(FreqToImageHex("43G12500"));
}

// Each corruption goes into one packed image: channel 3 gets half a frequency, channels 9 and 16
// and test channel 3 get nibbles above 9, and test channel 5 gets a state byte only.
TEST(ImageCodec, UnpackDropsInvalidFrequencies) {
    RadioImageBytes image = Packed(FullConfigRecord());
    // Channel 3 with a receive frequency ending in 0xFF: no channel.
    const std::uint8_t ch3[] = {0x00, 0x25, 0x01, 0xFF};
    // The full record has no channel 3, so this also checks that a frequency with an FF top byte
    // does not create a channel.
    std::copy(std::begin(ch3), std::end(ch3), image.begin() + 0x30);
    // Channel 9's TX frequency gets a nibble above 9: no TX frequency.
    image[0x090 + 5] = 0x1A;
    image[0x090 + 4] = 0x00;
    // Channel 16's receive frequency gets a nibble above 9: no channel.
    image[0x100] = 0xA0;
    // Test channel 3's TX gets a nibble above 9: the test channel is dropped.
    image[0x290 + 6] = 0xC9;
    // Test channel 5: no receive frequency, whatever its state byte holds.
    image[0x1E4] = 0xF2;

    // Only channels 1 and 9 remain. Channel 9 keeps its RX but loses its TX. Test channel 3 is
    // gone, and test channel 5 does not appear despite its state byte.
    const ConfigRecord r = Unpacked(image, FullConfigRecord());
    ASSERT_EQ(r.ChNum, 2);
    EXPECT_EQ(r.Channels[0].ChNo, 1);
    EXPECT_EQ(r.Channels[1].ChNo, 9);
    // A dropped TX frequency reads back as the FFFFFFFF no-frequency text while the channel itself
    // stays.
    EXPECT_EQ(r.Channels[1].TxFreq.Raw(), "FFFFFFFF");
    ASSERT_EQ(r.TestFreqCount, 3);
    EXPECT_EQ(r.TestFreqs[0].No, 1);
    EXPECT_EQ(r.TestFreqs[1].No, 7);
    EXPECT_EQ(r.TestFreqs[2].No, 16);
}

// Each case changes one byte of a packed full record and checks the value its field takes after
// unpacking. For example, a first-digit delay byte of 9 or 101 reads as 10, while 37 reads as 35.
// PF2 0 and group code '*' are in range and stay as written.
TEST(ImageCodec, ValuesOutsideTheirRangeAreReplacedOnUnpack) {
    struct Case {
        std::size_t address;
        std::uint8_t byte;
        int expected;
        // Captureless lambdas convert to this plain function pointer, which lets the cases sit in
        // one array.
        int (*field)(const ConfigRecord&);
    };
    const Case cases[] = {
        {0x130, 0, 4, [](const ConfigRecord& r) -> int { return r.Opt.TimeOutTimer; }},
        {0x130, 41, 4, [](const ConfigRecord& r) -> int { return r.Opt.TimeOutTimer; }},
        {0x131, 11, 0, [](const ConfigRecord& r) -> int { return r.Opt.TotPreAlert; }},
        {0x134, 10, 5, [](const ConfigRecord& r) -> int { return r.Opt.SquelchLevel; }},
        {0x136, 2, 1, [](const ConfigRecord& r) -> int { return r.Opt.Beep; }},
        {0x135, 2, 0, [](const ConfigRecord& r) -> int { return r.Opt.BatterySave; }},
        {0x12F, 4, 0, [](const ConfigRecord& r) -> int { return r.Opt.VoiceAnnunciation; }},
        {0x13A, 11, 5, [](const ConfigRecord& r) -> int { return r.Opt.VoxGain; }},
        {0x13B, 6, 1, [](const ConfigRecord& r) -> int { return r.Opt.VoxDelay; }},
        {0x11D, 1, 255, [](const ConfigRecord& r) -> int { return r.Keys.Pf1; }},
        {0x11E, 12, 255, [](const ConfigRecord& r) -> int { return r.Keys.Pf2; }},
        {0x11E, 0, 0, [](const ConfigRecord& r) -> int { return r.Keys.Pf2; }},
        {0x162, 0, 29, [](const ConfigRecord& r) -> int { return r.Scan.LookBackA; }},
        {0x163, 92, 49, [](const ConfigRecord& r) -> int { return r.Scan.LookBackB; }},
        {0x161, 17, 255, [](const ConfigRecord& r) -> int { return r.Scan.PriorityChannel; }},
        {0x164, 4, 1, [](const ConfigRecord& r) -> int { return r.Scan.RevertChannel; }},
        {0x166, 2, 3, [](const ConfigRecord& r) -> int { return r.Scan.DropoutDelay; }},  // 0x022C = 556
        {0x112, 9, 10, [](const ConfigRecord& r) -> int { return r.Dtmf.FirstDigitDelay; }},
        {0x112, 37, 35, [](const ConfigRecord& r) -> int { return r.Dtmf.FirstDigitDelay; }},
        {0x112, 101, 10, [](const ConfigRecord& r) -> int { return r.Dtmf.FirstDigitDelay; }},
        {0x116, 'E', 0, [](const ConfigRecord& r) -> int { return r.Dtmf.GroupCode; }},
        {0x116, '*', '*', [](const ConfigRecord& r) -> int { return r.Dtmf.GroupCode; }},
        {0x115, 2, 1, [](const ConfigRecord& r) -> int { return r.Dtmf.SideTone; }},
        {0x117, 16, 10, [](const ConfigRecord& r) -> int { return r.Dtmf.AutoResetTimer; }},
        {0x170, 0, 255, [](const ConfigRecord& r) -> int { return r.Kestrel.Fleet; }},
        {0x172, 0x10, 0, [](const ConfigRecord& r) -> int { return r.Kestrel.Id; }},  // 0x10A0 = 4256
        {0x174, 0x18, 400, [](const ConfigRecord& r) -> int { return r.Kestrel.DataTxModDelay; }},
        {0x177, 0x02, 10, [](const ConfigRecord& r) -> int { return r.Kestrel.MessageModeTimer; }},
        {0x178, 2, 0, [](const ConfigRecord& r) -> int { return r.Kestrel.PttIdSideTone; }},
        {0x090 + 12, 0x7F, 0, [](const ConfigRecord& r) -> int { return r.Channels[1].SpUnmute; }},
        {0x090 + 15, 0xFD, 5, [](const ConfigRecord& r) -> int { return r.Channels[1].AutodialMemory; }},
    };
    const RadioImageBytes base = Packed(FullConfigRecord());
    for (const auto& c : cases) {
        // Each case starts from a fresh copy of `base`, so only its own byte differs.
        RadioImageBytes image = base;
        image[c.address] = c.byte;
        EXPECT_EQ(c.field(Unpacked(image, FullConfigRecord())), c.expected)
            << fmt::format("byte {:03X} = {}", c.address, c.byte);
    }

    RadioImageBytes image = base;
    image[0x122] = 'x';  // an ID code that is not all digits
    // A non-digit in the ID code makes the whole code read as "000" padded with blanks, the same
    // text a new configuration holds.
    EXPECT_EQ(Unpacked(image, FullConfigRecord()).Dtmf.IdCode.Raw(), "000       ");
    image = base;
    image[0x122] = 0xFF;  // fewer than three digits
    EXPECT_EQ(Unpacked(image, FullConfigRecord()).Dtmf.IdCode.Raw(), "000       ");
}

// Each case breaks one field. The messages name an entry by its own number ("channel 9" for
// Channels[0]) unless that number is the bad value; then they use its position in the list
// ("channel entry 2", "fleet list entry 3").
TEST(ImageCodec, PackRefusesValuesThatDoNotFitAndWritesNothing) {
    struct Case {
        void (*mutate)(ConfigRecord&);
        const char* message;
    };
    const Case cases[] = {
        {[](ConfigRecord& r) { r.Channels[1].TxPower = 7; }, "channel 1: TX power 7 does not fit"},
        {[](ConfigRecord& r) { r.Channels[0].SpUnmute = 4; }, "channel 9: SP unmute 4 does not fit"},
        {[](ConfigRecord& r) { r.Channels[2].AutodialMemory = 256; },
         "channel 16: autodial memory 256 does not fit"},
        {[](ConfigRecord& r) { r.Channels[2].PttId = -1; }, "channel 16: PTT ID -1 does not fit"},
        {[](ConfigRecord& r) { r.Channels[0].RxFreq = FixedText<8>::Of("43G12500"); },
         "channel 9: RX frequency '43G12500' is not a frequency text"},
        {[](ConfigRecord& r) { r.Channels[1].DecTone = FixedText<4>::Of("D02N"); },
         "channel 1: decode code 'D02N' is not four hexadecimal digits"},
        {[](ConfigRecord& r) { r.Channels[1].ChNo = 17; }, "channel entry 2: channel number 17 is not 1..16"},
        {[](ConfigRecord& r) { r.ChNum = 17; }, "channel count 17 is not 0..16"},
        {[](ConfigRecord& r) { r.Fleets[1].Id = 65536; }, "fleet list entry 5: ID 65536 does not fit"},
        {[](ConfigRecord& r) { r.Fleets[2].No = 9; }, "fleet list entry 3: position 9 is not 1..8"},
        {[](ConfigRecord& r) { r.Autodial[0].No = 0; }, "autodial entry 1: memory number 0 is not 1..8"},
        {[](ConfigRecord& r) { r.TestFreqs[1].TxFreq = FixedText<8>::Of("4699x"); },
         "test channel 3: TX frequency '4699x' is not a frequency text"},
        {[](ConfigRecord& r) { r.TestFreqs[3].RxState = 16; }, "test channel 16: RX state 16 does not fit"},
        {[](ConfigRecord& r) { r.Kestrel.Id = 70000; }, "Kestrel ID 70000 does not fit"},
        {[](ConfigRecord& r) { r.Opt.TimeOutTimer = 300; }, "time-out timer 300 does not fit"},
        {[](ConfigRecord& r) { r.Scan.DropoutDelay = -3; }, "dropout delay time -3 does not fit"},
        {[](ConfigRecord& r) { r.ModelCode = 256; }, "model code 256 does not fit"},
    };
    for (const auto& c : cases) {
        ConfigRecord record = FullConfigRecord();
        c.mutate(record);
        RadioImageBytes image;
        ClearImage(image);
        // The cleared image is kept, so the check below can prove that a refused pack wrote no
        // byte at all.
        const RadioImageBytes before = image;
        const Status packed = PackImage(record, image);
        EXPECT_EQ(packed.Message(), c.message);
        EXPECT_TRUE(image == before) << c.message;
    }
}

TEST(ImageCodec, RandomConfigurationsSurviveTheRoundTrip) {
    // The fixed seed makes a failing configuration index reproducible.
    std::mt19937 rng(5810);
    for (int i = 0; i < 300; ++i) {
        const ConfigRecord original = RandomValidConfig(rng);
        // The original record is used as the source, so the fields outside the image compare
        // equal.
        const ConfigRecord back = Unpacked(Packed(original), original);
        ASSERT_EQ(Canonical(back), Canonical(original)) << "configuration " << i;
    }
}

TEST(ImageCodec, AnyImageUnpacksToARecordThatPacksAgain) {
    std::mt19937 rng(4716);
    std::uniform_int_distribution<int> byte(0, 255);
    // Odd iterations use fully random bytes. Even ones use two decimal nibbles per byte, for
    // example draws 7 and 3 give 0x73, so valid-looking frequencies appear.
    for (int i = 0; i < 300; ++i) {
        RadioImageBytes garbage;
        // Mostly BCD-looking bytes so that channels and lists appear too.
        for (auto& b : garbage)
            b = static_cast<std::uint8_t>(i % 2 ? byte(rng) : (byte(rng) % 10) * 16 + byte(rng) % 10);
        // Starts from a blank record, so every field comes from the garbage image.
        const ConfigRecord first = Unpacked(garbage, ConfigRecord{});
        RadioImageBytes image;
        ClearImage(image);
        const Status packed = PackImage(first, image);
        // Whatever unpacking produced must be packable. A failure here means unpack let through a
        // value that pack refuses.
        ASSERT_TRUE(packed.Ok()) << "image " << i << ": " << packed.Message();
        // From then on the image is stable.
        EXPECT_TRUE(Packed(Unpacked(image, first)) == image) << "image " << i;
    }
}
