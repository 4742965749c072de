// Frames on the wire, reply recognition and reply assembly.
#include <gtest/gtest.h>

#include <cstring>

#include "link/LinkFrames.h"
#include "link/ReplyAssembler.h"
#include "link/ReplyRecognition.h"

namespace vrt::link {
namespace {

// Wraps a 29-byte record as an information reply. The four header bytes 'NTK-' go in front and one
// byte is appended, then overwritten with FrameChecksum of the frame. A 29-byte record therefore
// gives a 34-byte frame.
Bytes InfoReply(Bytes record29) {
    Bytes f = record29;
    f.insert(f.begin(), {'N', 'T', 'K', '-'});
    // The placeholder byte gives the frame its final length before FrameChecksum is called on it.
    f.push_back(0);
    f.back() = FrameChecksum(f);
    return f;
}

// Builds a block reply: 'W', the address high byte then low byte, the length as one byte, then
// that many filler bytes of 0x11. For address 0x40 and length 0x40 this gives 4 + 64 = 68 bytes.
Bytes BlockReply(int address, int length) {
    Bytes f{'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
            static_cast<std::uint8_t>(length)};
    f.resize(4 + length, 0x11);
    return f;
}

// One row of the table: the frame, the address and block size awaited, and the kind that
// RecogniseReply must return for them.
struct RecogniseCase {
    const char* Name;
    Bytes Frame;
    int Address;
    int BlockSize;
    ReplyKind Kind;
};

// Each row changes one thing from a frame that is recognised, so a row that fails points at the
// one rule it breaks. badInfo differs from info only in its last byte, which shows that the
// checksum is checked. cutBlock loses one filler byte, so the body is one byte shorter than its
// header's length.
TEST(ReplyRecognition, FollowsTheTable) {
    Bytes info = InfoReply(Bytes(29, 0x20));
    Bytes badInfo = info;
    badInfo.back() = static_cast<std::uint8_t>(badInfo.back() + 1);
    Bytes cutBlock = BlockReply(0x40, 0x40);
    cutBlock.pop_back();
    const RecogniseCase cases[] = {
        {"ack", {0x06}, 0, 64, ReplyKind::Acknowledge},
        {"two acks", {0x06, 0x06}, 0, 64, ReplyKind::None},
        {"nak", {0x15}, 0, 64, ReplyKind::None},
        {"identity", {'P', '5', '8', '1', '0', 65, 252, 0}, 0, 64, ReplyKind::Identity},
        {"identity too short", {'P', '5', '8', '1', '0', 65, 252}, 0, 64, ReplyKind::None},
        {"block at the awaited address", BlockReply(0x40, 0x40), 64, 64, ReplyKind::Block},
        {"block at another address", BlockReply(0x40, 0x40), 0, 64, ReplyKind::None},
        {"block of another size", BlockReply(0x40, 0x10), 64, 64, ReplyKind::None},
        {"block cut short", cutBlock, 64, 64, ReplyKind::None},
        {"information", info, 0, 64, ReplyKind::Information},
        {"information, checksum off by one", badInfo, 0, 64, ReplyKind::None},
        {"version", {'V', '1', '.', '0', '0', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, 64, ReplyKind::Version},
        {"empty", {}, 0, 64, ReplyKind::None},
    };
    // The row's name is streamed into the failure message so that a failure names its row.
    for (const auto& c : cases) EXPECT_EQ(RecogniseReply(c.Frame, c.Address, c.BlockSize), c.Kind) << c.Name;
}

TEST(LinkFrames, InformationAndVersionFramesCarryTheStoredFields) {
    RadioInfo info;
    info.RadioModel.SetWithNul("906");
    info.RadioMark = 67;
    info.RadioBandCode = 49;
    info.RadioDate.SetWithNul("123456");
    info.RadioVersion.SetWithNul("V1.00");

    const Bytes frame = WriteInfoFrame(info);
    // The frame is the 33 bytes compared below plus one checksum byte.
    ASSERT_EQ(frame.size(), 34u);
    // The model code goes as the radio's type number.
    const Bytes expected{'N',  'T',  'K',  'K',  '5',  '7',  '0',  '6',  67,   0xFF, 0xFF,
                         0xFF, 0xFF, 49,   0xFF, 0xFF, 0xFF, '1',  '2',  '3',  '4',  '5',
                         '6',  0x00, 0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Compares everything but the last byte, which is the checksum checked on its own below.
    EXPECT_EQ(Bytes(frame.begin(), frame.end() - 1), expected);
    // The checksum is the sum of bytes 1 to 32 modulo 256. The leading 'N' and the checksum byte
    // itself are left out.
    unsigned sum = 0;
    for (int i = 1; i <= 32; ++i) sum += frame[i];
    EXPECT_EQ(frame[33], sum % 256);

    // The version text in ASCII, followed by five 0xFF filler bytes, for ten bytes in all.
    EXPECT_EQ(WriteVersionFrame(info), (Bytes{0x56, 0x31, 0x2E, 0x30, 0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    // A model code without a type number goes as stored.
    info.RadioModel.SetWithNul("AB");
    const Bytes other = WriteInfoFrame(info);
    // Bytes 4 to 7 are the type number field. "AB" goes out with its NUL and then a space, the
    // same padding seen after the date above.
    EXPECT_EQ(Bytes(other.begin() + 4, other.begin() + 8), (Bytes{'A', 'B', 0x00, ' '}));
}

// In the record, the type number is at bytes 0 to 3, the variant at 4, the band code at 9 and the
// serial from 13. Every other byte stays 0xFF.
TEST(LinkFrames, RepliesStoreTheRadioInformation) {
    Bytes record(29, 0xFF);
    const std::string type = "5707";
    std::copy(type.begin(), type.end(), record.begin());
    record[4] = 68;
    record[9] = 49;
    const std::string serial = "2024";
    std::copy(serial.begin(), serial.end(), record.begin() + 13);
    RadioInfo info;
    StoreInfoReply(InfoReply(record), info);
    // Type number 5707 is stored as model code 907.
    EXPECT_EQ(info.RadioModel, FixedText<4>::WithNul("907"));
    EXPECT_EQ(info.RadioMark, 68);
    EXPECT_EQ(info.RadioBandCode, 49);
    // The serial's four unused 0xFF bytes are stored as NUL. The expected string is built with an
    // explicit length of 8 because a plain literal would end at the first NUL.
    EXPECT_EQ(std::string(info.RadioDate.Raw()), std::string("2024\0\0\0\0", 8));

    // A type number the program has no model code for is kept as it came.
    std::copy_n("1234", 4, record.begin());
    StoreInfoReply(InfoReply(record), info);
    EXPECT_EQ(std::string(info.RadioModel.Raw()), "1234");
    const Bytes back = WriteInfoFrame(info);
    EXPECT_EQ(Bytes(back.begin() + 4, back.begin() + 8), (Bytes{'1', '2', '3', '4'}));

    // The version comes back as it was sent (without the V) and is kept with one.
    for (const char* reported : {"1.10", "V1.10"}) {
        Bytes v(10, 0xFF);
        v[0] = 'V';
        // The text is copied after the 'V' at byte 0, so "V1.10" arrives as "VV1.10". Both cases
        // must still be kept as "V1.10".
        std::copy(reported, reported + std::strlen(reported), v.begin() + 1);
        StoreVersionReply(v, info);
        EXPECT_EQ(info.RadioVersion, FixedText<5>::WithNul("V1.10")) << reported;
        // Byte 1 being '1' shows that the written frame carries a single V, not two.
        EXPECT_EQ(WriteVersionFrame(info)[1], '1');
    }
}

TEST(ReplyAssembler, KeepsTheFirstBytesOfEachReply) {
    ReplyAssembler a;
    const Bytes none;
    // Before any Expect call, bytes fed in produce no frame.
    EXPECT_FALSE(a.Feed(Bytes{6}));  // nothing awaited
    a.Expect(3);
    EXPECT_FALSE(a.Feed(Bytes{1}));
    // With 3 awaited, 1 then 2, 3, 4, 5 complete the frame with 1, 2, 3. The 4 and 5 are
    // discarded.
    const auto frame = a.Feed(Bytes{2, 3, 4, 5});
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (Bytes{1, 2, 3}));
    EXPECT_FALSE(a.Feed(Bytes{6, 7, 8}));  // the rest of that reply is dropped
    a.Expect(1);
    // With one byte awaited, a two-byte piece yields only its first byte.
    EXPECT_EQ(a.Feed(Bytes{9, 9}), Bytes{9});
    a.Expect(2);
    EXPECT_FALSE(a.Feed(Bytes{1}));
    a.Expect(2);  // a new command forgets a part received for the last one
    EXPECT_FALSE(a.Feed(Bytes{2}));
    // Because the second Expect(2) restarted the count, the frame is 2, 3 and not 1, 2.
    EXPECT_EQ(a.Feed(Bytes{3}), (Bytes{2, 3}));
}

}  // namespace
}  // namespace vrt::link

namespace vrt::link {
namespace {

TEST(RadioInfoText, TimeSyncAndVersionAsTheFieldsKeepThem) {
    // Month and day are zero-padded to two digits: 2024, 3, 5 gives "20240305".
    EXPECT_EQ(TimeSyncSerial(2024, 3, 5), "20240305");
    EXPECT_EQ(TodaySerial().size(), 8u);
    // The rows show that a V is put in front unless the text already starts with an uppercase V,
    // and that the result is cut to five characters. So "12345" becomes "V1234", a lowercase "v1"
    // gets a second V, and empty text becomes "V".
    const std::pair<const char*, const char*> versions[] = {
        {"", "V"}, {"1.10", "V1.10"}, {"V1.10", "V1.10"}, {"12345", "V1234"}, {"v1", "Vv1"}};
    for (auto [typed, kept] : versions) EXPECT_EQ(NormalizeVersionText(typed), kept) << typed;
}

}  // namespace
}  // namespace vrt::link
