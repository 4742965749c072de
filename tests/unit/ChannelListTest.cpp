/*
 * Tests the channel list edited through SetChannelField. Only a receive frequency creates a
 * channel, entries keep creation order, and clearing that frequency deletes the entry and closes
 * the gap. Frequencies are limited with an out-of-range flag, and some stores reset dependent
 * fields. The fixture starts each test from a new configuration.
 */
#include <gtest/gtest.h>

#include "display/ChannelList.h"
#include "codec/NewConfig.h"
#include "texts/Texts.h"

using namespace vrt;

namespace {

struct ChannelListTest : ::testing::Test {
    Document doc;
    void SetUp() override { InitNewConfig(doc, "20240101"); }
    // FindChannel gives a 1-based position, 0 when the channel is absent.
    ChannelEntry& Ch(int no) {
        const int position = FindChannel(doc.WorkRecord, no);
        EXPECT_NE(position, 0) << "channel " << no;
        return doc.WorkRecord.Channels[position - 1];
    }
    // Takes an int column so loops and numbers outside the columns, like 0 and 16, can be passed.
    FieldChange Set(int no, int column, std::string_view value, int language = English) {
        return SetChannelField(doc, language, ChannelNo(no), static_cast<ChannelColumn>(column), value);
    }
};

}  // namespace

TEST_F(ChannelListTest, ChannelsKeepTheirOrderAndDeleteClosesTheGap) {
    ASSERT_TRUE(Set(5, ColRxFreq, "430.125").Changed);
    ASSERT_TRUE(Set(2, ColRxFreq, "440.5").Changed);
    auto& r = doc.WorkRecord;
    // Channel 5 stays first although its number is higher.
    ASSERT_EQ(r.ChNum, 2);
    EXPECT_EQ(r.Channels[0].ChNo, 5);
    EXPECT_EQ(r.Channels[1].ChNo, 2);
    EXPECT_EQ(FindChannel(r, 2), 2);
    EXPECT_EQ(FindChannel(r, 3), 0);

    // The new entry carries the values of a new channel.
    const ChannelEntry& ch = r.Channels[0];
    // "430.125" is stored as its digits with five decimals and no point.
    EXPECT_EQ(ch.RxFreq.Raw(), "43012500");
    EXPECT_EQ(ch.TxFreq.Raw(), "FFFFFFFF");
    EXPECT_EQ(ch.DecTone.Raw(), "FFFF");
    EXPECT_EQ(ch.EncTone.Raw(), "FFFF");
    EXPECT_EQ(ch.InUse, 1);
    // TxOff is 1 while no transmit frequency is set; a later test shows setting one clears it.
    EXPECT_EQ(ch.TxOff, 1);
    EXPECT_EQ(ch.TxPower, 1);
    EXPECT_EQ(ch.Bandwidth, 1);
    EXPECT_EQ(ch.ScanAdd, 1);
    EXPECT_EQ(ch.SpareFlag + ch.OptSignal + ch.SpUnmute + ch.BusyLockout + ch.PttId + ch.AutodialMemory +
                  ch.BeatShift + ch.Compander,
              0);

    // Clearing the receive frequency removes the channel.
    ASSERT_TRUE(Set(5, ColRxFreq, "").Changed);
    EXPECT_EQ(r.ChNum, 1);
    EXPECT_EQ(r.Channels[0].ChNo, 2);
}

TEST_F(ChannelListTest, OnlyAReceiveFrequencyCreatesAChannel) {
    // Every other column on the absent channel 7 is ignored, and clearing its receive frequency
    // creates nothing.
    for (int column = ColTxFreq; column <= ColScanAddCheck; ++column) Set(7, column, "1");
    Set(7, ColRxFreq, "");
    EXPECT_EQ(doc.WorkRecord.ChNum, 0);
    // Columns 0 and 16 lie outside the editable ones and report no change.
    EXPECT_FALSE(Set(7, 0, "430").Changed);
    EXPECT_FALSE(Set(7, 16, "430").Changed);
    EXPECT_EQ(doc.WorkRecord.ChNum, 0);
    // Channel number 17 gives a Result that is not Ok.
    EXPECT_FALSE(Set(17, ColRxFreq, "430").Result.Ok());
}

TEST_F(ChannelListTest, FrequenciesAreNormalisedAndWarned) {
    // Both stores are flagged OutOfRange yet still store a value: 480.0031 comes back as 48000000
    // and 600 as 47000000.
    auto change = Set(1, ColRxFreq, "480.0031");
    EXPECT_TRUE(change.OutOfRange);
    EXPECT_EQ(Ch(1).RxFreq.Raw(), "48000000");
    change = Set(1, ColTxFreq, "600");
    EXPECT_TRUE(change.OutOfRange);
    EXPECT_EQ(Ch(1).TxFreq.Raw(), "47000000");
    EXPECT_EQ(Ch(1).TxOff, 0);
}

TEST_F(ChannelListTest, ClearingTheTransmitFrequencyClearsTheEncodeCode) {
    Set(3, ColRxFreq, "430");
    Set(3, ColTxFreq, "431");
    Set(3, ColEncTone, "67.0");
    // The encode code is stored in its coded form, which is possible only with a transmit
    // frequency.
    EXPECT_EQ(Ch(3).EncTone.Raw(), "029E");
    // Clearing the transmit frequency sets TxOff back to 1 and clears the encode code.
    Set(3, ColTxFreq, "");
    EXPECT_EQ(Ch(3).TxFreq.Raw(), "FFFFFFFF");
    EXPECT_EQ(Ch(3).TxOff, 1);
    EXPECT_EQ(Ch(3).EncTone.Raw(), "FFFF");
}

TEST_F(ChannelListTest, DependentFieldRules) {
    Set(1, ColRxFreq, "430");
    auto& ch = Ch(1);

    // A QT/DQT busy lockout needs a decode code.
    Set(1, ColDecTone, "D023N");
    Set(1, ColBusyLockout, "QT/DQ");
    // Lockout 2 is kept only while a decode code exists; clearing the code drops it to 1.
    EXPECT_EQ(ch.BusyLockout, 2);
    Set(1, ColDecTone, "None");
    EXPECT_EQ(ch.DecTone.Raw(), "FFFF");
    EXPECT_EQ(ch.BusyLockout, 1);

    // Option signalling None resets what depends on it.
    Set(1, ColOptSignal, "DTMF");
    Set(1, ColSpUnmute, "Carrier or Opt.Sig");
    Set(1, ColBusyLockout, "Option Signalling");
    EXPECT_EQ(ch.OptSignal, 1);
    EXPECT_EQ(ch.SpUnmute, 2);
    EXPECT_EQ(ch.BusyLockout, 3);
    // Option signalling None zeroes both unmute and busy lockout.
    Set(1, ColOptSignal, "None");
    EXPECT_EQ(ch.OptSignal, 0);
    EXPECT_EQ(ch.SpUnmute, 0);
    EXPECT_EQ(ch.BusyLockout, 0);

    // A busy lockout of 2 left from a file is mended by any option-signalling store.
    Set(1, ColOptSignal, "Kestrel");
    // A direct write skips the rules, as a value loaded from a file would; the rejected word then
    // keeps OptSignal at 2 yet still mends the lockout to 1.
    ch.BusyLockout = 2;
    Set(1, ColOptSignal, "nonsense");
    EXPECT_EQ(ch.OptSignal, 2);
    EXPECT_EQ(ch.BusyLockout, 1);

    // Speaker unmute words follow the decode code.
    Set(1, ColSpUnmute, "QT/DQT + Opt.Sig.");  // no decode code: not in its list
    // The decode code is still None from earlier, so the word is refused and unmute keeps 0.
    EXPECT_EQ(ch.SpUnmute, 0);
    Set(1, ColDecTone, "67.0");
    Set(1, ColSpUnmute, "QT/DQT + Opt.Sig.");
    EXPECT_EQ(ch.SpUnmute, 1);
}

TEST_F(ChannelListTest, ListWordsInBothLanguages) {
    Set(1, ColRxFreq, "430");
    auto& ch = Ch(1);
    struct Case {
        int language;
        int column;
        const char* word;
        Integer ChannelEntry::*field;
        int expected;
    };
    // All rows edit the same channel in order, so a rejected word leaves the previous row's value:
    // Chinese "High" leaves 0 from "低", "Sometimes" keeps 3, "9" keeps 7. Autodial "8" stores 7,
    // and ScanAddCheck writes ScanAdd.
    const Case cases[] = {
        {English, ColTxPower, "Low", &ChannelEntry::TxPower, 0},
        {English, ColTxPower, "High", &ChannelEntry::TxPower, 1},
        {Chinese, ColTxPower, "低", &ChannelEntry::TxPower, 0},
        {Chinese, ColTxPower, "High", &ChannelEntry::TxPower, 0},  // words of the current language only
        {English, ColScanAdd, "No", &ChannelEntry::ScanAdd, 0},
        {Chinese, ColScanAdd, "有", &ChannelEntry::ScanAdd, 1},
        {English, ColPttId, "On", &ChannelEntry::PttId, 1},
        {Chinese, ColPttId, "关", &ChannelEntry::PttId, 0},
        {English, ColBandwidth, "Narrow", &ChannelEntry::Bandwidth, 0},
        {Chinese, ColBandwidth, "宽带", &ChannelEntry::Bandwidth, 1},
        {English, ColOptSignal, "Kestrel", &ChannelEntry::OptSignal, 2},
        {Chinese, ColOptSignal, "DTMF", &ChannelEntry::OptSignal, 1},
        {English, ColBusyLockout, "Carrier", &ChannelEntry::BusyLockout, 1},
        {Chinese, ColBusyLockout, "可选信令", &ChannelEntry::BusyLockout, 3},
        {English, ColBusyLockout, "Sometimes", &ChannelEntry::BusyLockout, 3},  // unknown word: kept
        {Chinese, ColSpUnmute, "载波或可选信令", &ChannelEntry::SpUnmute, 2},
        {English, ColAutodialMemory, "8", &ChannelEntry::AutodialMemory, 7},
        {English, ColAutodialMemory, "9", &ChannelEntry::AutodialMemory, 7},
        {English, ColAutodialMemory, "1", &ChannelEntry::AutodialMemory, 0},
        {English, ColBeatShift, "1", &ChannelEntry::BeatShift, 1},
        {English, ColCompander, "1", &ChannelEntry::Compander, 1},
        {English, ColCompander, "2", &ChannelEntry::Compander, 1},
        {English, ColScanAddCheck, "0", &ChannelEntry::ScanAdd, 0},
        {English, ColTxPower, " ", &ChannelEntry::TxPower, 0},  // blank: nothing stored
    };
    for (const auto& c : cases) {
        Set(1, c.column, c.word, c.language);
        // The member pointer picks which field the row checks.
        EXPECT_EQ(ch.*c.field, c.expected) << c.column << " " << c.word;
    }
}
