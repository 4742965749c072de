// The virtual radio on its own: commands in any pieces, faults, line settings.
#include <gtest/gtest.h>

#include <string>

#include "sim/VirtualRadio.h"

namespace vrt::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The string's bytes as they are, with no terminator.
Bytes Of(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// Passes one byte per Receive call and joins all the replies. A command split at any point must
// still be answered.
Bytes FeedByteByByte(VirtualRadio& radio, const Bytes& in) {
    Bytes out;
    for (std::uint8_t b : in) {
        auto r = radio.Receive(std::span(&b, 1));
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

TEST(VirtualRadio, AnswersASessionFedOneByteAtATime) {
    VirtualRadio radio;
    radio.MemoryBytes()[0x41] = 0xAB;
    int saved = 0;
    radio.OnSessionCompleted = [&] { ++saved; };
    Bytes in = Of("xxVKWTRNA");  // noise before the entry is ignored
    // After the entry come 0x02; 0x06; 'R' at 0x0040 for 4 bytes; 'W' of 0x55 0x66 at 0x0010; and
    // 'E'.
    in.insert(in.end(), {0x02, 0x06, 'R', 0x00, 0x40, 0x04, 'W', 0x00, 0x10, 0x02, 0x55, 0x66, 'E'});
    const Bytes out = FeedByteByByte(radio, in);

    // The replies are 0x06 for the entry, the 8-byte identity, 0x06, a block echoing 'W', address
    // and length with memory byte 0x41 = 0xAB among the bytes, then 0x06 for the write and 0x06
    // for 'E'.
    Bytes expected{0x06, 'P',  '5',  '8',  '1',  '0',  65,   252,  0x00, 0x06,
                   'W',  0x00, 0x40, 0x04, 0xFF, 0xAB, 0xFF, 0xFF, 0x06, 0x06};
    EXPECT_EQ(out, expected);
    EXPECT_EQ(radio.MemoryBytes()[0x10], 0x55);
    EXPECT_EQ(radio.MemoryBytes()[0x11], 0x66);
    // The session counts as completed once, at 'E'.
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(radio.Mode(), RadioMode::Idle);
    // Idle again: commands are not answered until the next entry.
    EXPECT_TRUE(radio.Receive(Bytes{0x02}).empty());
}

TEST(VirtualRadio, FaultsAndLineSettings) {
    VirtualRadio radio;
    // The silent entry is not counted as a reply, so reply 1 is the second entry's 0x06.
    radio.Faults.SilentEntries = 1;
    radio.Faults.CorruptReply = 2;
    radio.Faults.DropReply = 3;
    radio.Faults.SilentAfter = 4;
    EXPECT_TRUE(radio.Receive(Of("VKWTRNA")).empty());     // silent entry
    EXPECT_EQ(radio.Receive(Of("VKWTRNA")), Bytes{0x06});  // reply 1
    EXPECT_EQ(radio.Receive(Bytes{0x06}), Bytes{0xF9});    // reply 2 spoilt
    EXPECT_TRUE(radio.Receive(Bytes{0x06}).empty());       // reply 3 dropped
    EXPECT_EQ(radio.Receive(Bytes{0x06}), Bytes{0x06});    // reply 4
    EXPECT_TRUE(radio.Receive(Bytes{0x06}).empty());       // silent after 4

    VirtualRadio picky;
    // The radio answers only while the line settings are 2, 2.
    picky.RequireLine(2, 2);
    picky.SetLine(2, 1);
    EXPECT_TRUE(picky.Receive(Of("VKWTRNA")).empty());
    picky.SetLine(2, 2);
    EXPECT_EQ(picky.Receive(Of("VKWTRNA")), Bytes{0x06});
}

TEST(VirtualRadio, KeepsTheInformationWritten) {
    VirtualRadio radio;
    radio.Receive(Of("VKWTRNA"));
    Bytes frame = Of("NTKK");
    // Type 5707, variant 67, four 0xFF bytes, band code 65, then three 0xFF bytes. The frame is
    // padded to 33 bytes, and the checksum is added last.
    frame.insert(frame.end(), {'5', '7', '0', '7', 67, 0xFF, 0xFF, 0xFF, 0xFF, 65, 0xFF, 0xFF, 0xFF});
    const Bytes serial = Of("20240305");
    frame.insert(frame.end(), serial.begin(), serial.end());
    frame.resize(33, 0xFF);
    unsigned sum = 0;
    // The sum covers bytes 1 to 32, leaving out the leading 'N', as in WriteInfoFrame.
    for (std::size_t i = 1; i < frame.size(); ++i) sum += frame[i];
    Bytes bad = frame;
    bad.push_back(static_cast<std::uint8_t>(sum + 1));
    frame.push_back(static_cast<std::uint8_t>(sum));
    // A checksum off by one gets no reply, and the good frame that follows is acknowledged.
    EXPECT_TRUE(radio.Receive(bad).empty());
    EXPECT_EQ(radio.Receive(frame), Bytes{0x06});

    const Bytes reply = radio.Receive(Of("NRK"));
    ASSERT_EQ(reply.size(), 34u);
    // The 4-byte header before the record makes the serial at record byte 13 appear at reply byte
    // 17.
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 8), Of("NTK-5707"));  // kept as sent
    EXPECT_EQ(Bytes(reply.begin() + 17, reply.begin() + 25), serial);

    EXPECT_EQ(radio.Receive(Bytes{'V', '2', '.', '0', '0', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), Bytes{0x06});
    // The version written is read back byte for byte with 'P'.
    EXPECT_EQ(radio.Receive(Of("P")), (Bytes{'V', '2', '.', '0', '0', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace vrt::sim

namespace vrt::sim {
namespace {

TEST(VirtualRadio, IdentityFollowsModelAndBand) {
    VirtualRadio radio(IdentityOf("4716", "136 - 174 MHz"));
    radio.Receive(Of("VKWTRNA"));
    // In the identity reply, byte 5 is the band code and byte 6 the model byte: 99 and 248 here,
    // and 65 and 252 for the standard 5810 identity.
    EXPECT_EQ(radio.Receive(Bytes{0x02}), (Bytes{'P', '4', '7', '1', '6', 99, 248, 0x00}));
    const RadioIdentity standard = IdentityOf("5810", "400 - 470 MHz");
    EXPECT_EQ(standard.ModelByte, 252);
    EXPECT_EQ(standard.BandCode, 65);
}

}  // namespace
}  // namespace vrt::sim
