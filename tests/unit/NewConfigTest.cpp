/*
 * Tests InitNewConfig: the defaults it writes into the work record, the way the document's model
 * and band shape them, and FileToWork recovering model and band from a stored record.
 */
#include <gtest/gtest.h>

#include "display/ChannelList.h"
#include "codec/ModelBand.h"
#include "codec/NewConfig.h"

using namespace vrt;

TEST(NewConfig, DefaultsOfANewConfiguration) {
    Document doc;
    doc.CurFilePath = "old.dat";
    doc.IsNewFile = false;
    doc.WorkRecord.ChNum = 3;
    doc.WorkRecord.Channels[0].ChNo = 9;
    // A stale path, file flag and channel are set first, to show what the call resets and what it
    // leaves alone.
    InitNewConfig(doc, "20111205");

    const ConfigRecord& r = doc.WorkRecord;
    EXPECT_TRUE(doc.IsNewFile);
    EXPECT_EQ(doc.CurFilePath, "new.dat");
    EXPECT_EQ(r.ChNum, 0);
    EXPECT_EQ(r.Channels[0].ChNo, 9);  // old entries stay, out of use
    // Explicit lengths include the NUL and the blank padding that the fixed texts carry after
    // their content.
    EXPECT_EQ(r.Opt.BotCode.Raw(), std::string_view("60682\0          ", 16));
    EXPECT_EQ(r.Opt.EotCode.Raw(), std::string_view("\0               ", 16));
    EXPECT_EQ(r.Opt.TimeOutTimer, 12);
    EXPECT_EQ(r.Keys.Pf1, 255);
    EXPECT_EQ(r.Keys.Pf2, 10);
    EXPECT_EQ(r.Scan, ScanInfo{});
    EXPECT_EQ(r.Dtmf.IdCode.Raw(), "000       ");
    EXPECT_EQ(r.Dtmf.StunCode.Raw(), std::string_view("\0         ", 10));
    EXPECT_EQ(r.Kestrel.Fleet, 255);
    EXPECT_EQ(r.AutodialCount + r.FleetCount, 0);
    EXPECT_EQ(r.EmbMessage1.Raw().substr(0, 2), std::string_view("\0 ", 2));

    ASSERT_EQ(r.TestFreqCount, 6);
    // The default table's decimal texts lose their point: "435.05" becomes "43505" and "435.1"
    // becomes "4351". Each is stored followed by a NUL.
    const char* rx[] = {"43505", "40005", "46995", "435", "4352", "4354"};
    const char* tx[] = {"4351", "4001", "4699", "435", "4352", "4354"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(r.TestFreqs[k].No, k + 1);
        EXPECT_EQ(r.TestFreqs[k].RxFreq, FixedText<8>::WithNul(rx[k])) << k;
        EXPECT_EQ(r.TestFreqs[k].TxFreq, FixedText<8>::WithNul(tx[k])) << k;
        EXPECT_EQ(r.TestFreqs[k].RxState, 15);
        EXPECT_EQ(r.TestFreqs[k].TxState, 15);
    }

    EXPECT_EQ(r.RadioDate.Raw(), "20111205");
    EXPECT_EQ(r.RadioVersion.Raw(), "V1.00");
    EXPECT_EQ(r.RadioModel.Raw(), "5810");
    // With no model or band set on the document, the record gets model 5810 with band code 65, the
    // code BandCodeOf gives for "400 - 470 MHz" on 5810.
    EXPECT_EQ(r.RadioBandCode, 65);
    EXPECT_EQ(r.RadioMark, 67);
    EXPECT_EQ(r.ModelText.Raw(), "5810");
    EXPECT_EQ(r.ModelCode, 252);
    EXPECT_EQ(r.BandCode, 65);
    // The file and work records start equal.
    EXPECT_EQ(doc.FileRecord, doc.WorkRecord);
    EXPECT_EQ(TodayText().size(), 8u);
}

TEST(NewConfig, ModelAndBandOfTheDocumentShapeTheRecord) {
    Document doc;
    doc.ModelNo = "618";
    doc.BandText = "136 - 174 MHz";
    ApplyBandLimits(doc);
    InitNewConfig(doc, "20240229");
    const ConfigRecord& r = doc.WorkRecord;
    EXPECT_EQ(r.ModelText.Raw(), std::string_view("618\0", 4));
    EXPECT_EQ(r.RadioModel.Raw(), std::string_view("618\0", 4));
    EXPECT_EQ(r.ModelCode, 248);
    EXPECT_EQ(r.BandCode, 99);
    // Band row 0 supplies the first default, "155.05", stored as "15505".
    EXPECT_EQ(r.TestFreqs[0].RxFreq, FixedText<8>::WithNul("15505"));

    // FileToWork derives the model and band back from the model section.
    Document other;
    // Only the file record is copied. FileToWork must fill in the model, band text, limits and
    // work record from it.
    other.FileRecord = doc.FileRecord;
    FileToWork(other);
    EXPECT_EQ(other.ModelNo, "618");
    EXPECT_EQ(other.BandText, "136 - 174 MHz");
    EXPECT_EQ(other.BandLow, 136);
    EXPECT_EQ(other.BandHigh, 174);
    EXPECT_EQ(other.WorkRecord, doc.FileRecord);
}
