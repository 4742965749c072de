/*
 * Checks the words shown in channel cells: ChannelCellText turns a column's stored value into
 * English or Chinese text, and ChannelCellTextOf reads a stored channel's field, including
 * frequency formatting and a flag for stored frequencies that are not numbers.
 */
#include <gtest/gtest.h>

#include "display/ChannelCellText.h"
#include "display/ChannelList.h"
#include "codec/NewConfig.h"
#include "texts/Texts.h"

using namespace vrt;

TEST(ChannelCellText, WordsOfEveryColumnInBothLanguages) {
    Document doc;
    InitNewConfig(doc, "20240101");
    // Channel 4 has only a frequency and channel 6 also a decode code, so speaker-unmute values 1
    // and 2 read differently for the two.
    SetChannelField(doc, English, ChannelNo(4), ColRxFreq, "430.125");
    SetChannelField(doc, English, ChannelNo(6), ColRxFreq, "431");
    SetChannelField(doc, English, ChannelNo(6), ColDecTone, "D754I");

    struct Case {
        ChannelColumn column;
        int chNo;
        int value;
        const char* en;
        const char* zh;
    };
    // The last rows, holding out-of-range values, a column without words and an unknown column
    // number, expect empty text in both languages.
    const Case cases[] = {
        {ColTxPower, 4, 1, "High", "高"},
        {ColTxPower, 4, 0, "Low", "低"},
        {ColScanAdd, 4, 1, "Yes", "有"},
        {ColScanAdd, 4, 0, "No", "无"},
        {ColOptSignal, 4, 2, "Kestrel", "Kestrel"},
        {ColOptSignal, 4, 0, "None", "无"},
        {ColPttId, 4, 1, "On", "开"},
        {ColBandwidth, 4, 0, "Narrow", "窄带"},
        {ColSpUnmute, 4, 1, "Carrier + Opt.Sig.", "载波+可选信令"},
        {ColSpUnmute, 6, 1, "QT/DQT + Opt.Sig.", "QT/DQT +可选信令"},
        {ColSpUnmute, 6, 2, "QT/DQT or Opt.Sig", "QT/DQT或可选信令"},
        {ColBusyLockout, 4, 2, "QT/DQ", "QT/DQT"},
        {ColBusyLockout, 4, 3, "Option Signalling", "可选信令"},
        {ColAutodialMemory, 4, 7, "8", "8"},
        {ColTxPower, 4, 5, "", ""},
        {ColOptSignal, 4, 3, "", ""},
        {ColBusyLockout, 4, -1, "", ""},
        {ColBeatShift, 4, 1, "", ""},
        {static_cast<ChannelColumn>(99), 4, 1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChannelCellText(doc, English, c.column, ChannelNo(c.chNo), c.value).Text, c.en)
            << c.column << "/" << c.value;
        EXPECT_EQ(ChannelCellText(doc, Chinese, c.column, ChannelNo(c.chNo), c.value).Text, c.zh)
            << c.column << "/" << c.value;
    }

    // Index 1 is channel 6, since entries keep the order they were created in (4, then 6).
    const ChannelEntry& ch6 = doc.WorkRecord.Channels[1];
    // "431" is shown with five decimals; an unset transmit frequency shows empty.
    EXPECT_EQ(ChannelCellTextOf(doc, English, ch6, ColRxFreq).Text, "431.00000");
    EXPECT_EQ(ChannelCellTextOf(doc, English, ch6, ColTxFreq).Text, "");
    EXPECT_EQ(ChannelCellTextOf(doc, English, ch6, ColDecTone).Text, "D754I");
    EXPECT_EQ(ChannelCellTextOf(doc, Chinese, ch6, ColEncTone).Text, "无");
    // A stored unmute of 0 reads "QT/DQT" here because channel 6 has a decode code.
    EXPECT_EQ(ChannelCellTextOf(doc, English, ch6, ColSpUnmute).Text, "QT/DQT");
    EXPECT_EQ(ChannelCellTextOf(doc, English, ch6, ColScanAddCheck).Text, "1");
}

// A default Document without InitNewConfig; the stored "4X0" is shown as "400" and flagged as not
// numeric.
TEST(ChannelCellText, NonNumericStoredFrequencyFallsBackAndFlags) {
    Document doc;
    const auto text = ChannelCellText(doc, English, ColRxFreq, ChannelNo(1), "4X0");
    EXPECT_EQ(text.Text, "400");
    EXPECT_TRUE(text.NotNumeric);
}
