/*
 * Tests the lookups between model texts, band texts and the codes a radio stores, the default test
 * frequency table, and MarkTestFreqStates. BandCodeOf and BandTextOf go in opposite directions.
 * Codes 0 and 1 are shared by several bands, so reading them back needs the model. DocOfBand
 * builds a document the way a new configuration for a band is made, with the band limits applied
 * before InitNewConfig.
 */
#include <gtest/gtest.h>

#include "codec/BandTables.h"
#include "codec/Document.h"
#include "codec/FreqCodec.h"
#include "codec/ModelBand.h"
#include "codec/NewConfig.h"

using namespace vrt;

TEST(ModelBand, CodesOfModelAndBand) {
    struct Case {
        const char* band;
        const char* model;
        int code;
    };
    // Model texts are trimmed (" 618 " gives the same 67 as "618"). A band text that matches no
    // known band, such as "400 - 471 MHz", gives 0.
    const Case cases[] = {
        {"400 - 470 MHz", "5810", 65}, {"400 - 470 MHz", "618", 67},  {"400 - 470 MHz", " 618 ", 67},
        {"136 - 174 MHz", "4716", 99}, {"136 - 174 MHz", "517", 1},   {"245 - 246 MHz", "517", 0},
        {"245 - 246 MHz", "4716", 1},  {"350 - 390 MHz", "618", 83},  {"350 - 390 MHz", "5810", 1},
        {"470 - 512 MHz", "618", 51},  {"470 - 512 MHz", "5810", 33}, {"450 - 520 MHz", "618", 48},
        {"450 - 520 MHz", "5810", 49}, {"400 - 471 MHz", "5810", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BandCodeOf(c.band, c.model), c.code) << c.band << " " << c.model;

    EXPECT_EQ(ModelCodeOf("618"), 248);
    EXPECT_EQ(ModelCodeOf("517"), 249);
    EXPECT_EQ(ModelCodeOf(" 5810 "), 252);
    EXPECT_EQ(ModelCodeOf("4716"), 248);
    // An unknown model text gets 248, the same code as "618" and "4716".
    EXPECT_EQ(ModelCodeOf("XYZ"), 248);
}

TEST(ModelBand, TextsOfCodesReadFromARadio) {
    struct Case {
        int code;
        const char* model;
        const char* band;
    };
    // For codes 0 and 1 the model picks the band: code 1 means 350-390 for 5810, 245-246 for 618,
    // and 136-174 for " 517" once trimmed. Higher known codes decide on their own, even with model
    // "x". Unknown codes, including -1, give an empty text.
    const Case cases[] = {
        {65, "5810", "400 - 470 MHz"},
        {67, "618", "400 - 470 MHz"},
        {1, "5810", "350 - 390 MHz"},
        {1, "618", "245 - 246 MHz"},
        {1, " 517", "136 - 174 MHz"},
        {0, "5810", "245 - 246 MHz"},
        {33, "x", "470 - 512 MHz"},
        {51, "x", "470 - 512 MHz"},
        {48, "x", "450 - 520 MHz"},
        {49, "x", "450 - 520 MHz"},
        {83, "x", "350 - 390 MHz"},
        {99, "x", "136 - 174 MHz"},
        {2, "5810", ""},
        {98, "5810", ""},
        {150, "5810", ""},
        {-1, "5810", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BandTextOf(c.code, c.model), c.band) << c.code << " " << c.model;

    // The arguments are the band code, then the model code. Model code 252 gives "5810" and 249
    // gives "517". With 248 or an unknown 7, band code 65 gives "618", while 99 and 1 give "4716".
    EXPECT_EQ(ModelTextOf(99, 248), "4716");
    EXPECT_EQ(ModelTextOf(1, 248), "4716");
    EXPECT_EQ(ModelTextOf(65, 248), "618");
    EXPECT_EQ(ModelTextOf(65, 249), "517");
    EXPECT_EQ(ModelTextOf(65, 252), "5810");
    EXPECT_EQ(ModelTextOf(65, 7), "618");

    EXPECT_EQ(GetModelStr("618"), "5810");
    EXPECT_EQ(GetModelStr("517"), "4716");
    // An unknown model text comes back unchanged, while RadioTypeToModel gives an empty text for
    // an unknown type.
    EXPECT_EQ(GetModelStr("ABC"), "ABC");
    EXPECT_EQ(RadioTypeToModel("5707"), "907");
    EXPECT_EQ(RadioTypeToModel("4702"), "802");
    EXPECT_EQ(RadioTypeToModel("1234"), "");
}

TEST(ModelBand, EveryBandCodeOfAKnownVariantReadsBackAsItsBand) {
    for (const char* model : {"5810", "4716", "618", "517"})
        for (const char* band : BandTexts) {
            const int code = BandCodeOf(band, model);
            const std::string back = BandTextOf(code, model);
            // Codes 0 and 1 are shared by several bands; the radio's model decides.
            if (code > 1) {
                // Every code above 1 must name exactly the band it came from, for each of the four
                // models.
                EXPECT_EQ(back, band) << model << " " << band;
            }
        }
}

TEST(ModelBand, BandRowsAndLimits) {
    EXPECT_EQ(BandRowOf("136 - 174 MHz"), 0);
    EXPECT_EQ(BandRowOf("450 - 520 MHz"), 5);
    EXPECT_EQ(BandRowOf("400 - 470 MHz and more"), 3);  // first 13 characters decide
    // An unknown text falls back to row 0, the same row as the first band, so a 0 result does not
    // prove a match.
    EXPECT_EQ(BandRowOf("nonsense"), 0);

    const auto edges = ParseBandLimits("400 - 470 MHz");
    EXPECT_EQ(edges.Low, 400);
    EXPECT_EQ(edges.High, 470);
    // An empty text gives 0 for both edges.
    const auto none = ParseBandLimits("");
    EXPECT_EQ(none.Low, 0);
    EXPECT_EQ(none.High, 0);
}

TEST(BandTables, DefaultTestFrequenciesAreShortDecimalTexts) {
    // Row 3 matches BandRowOf's row for "400 - 470 MHz". It holds six default pairs, and the other
    // ten entries are empty.
    const auto& row3 = DefaultTestFreqTable()[3];
    const std::pair<const char*, const char*> expected[] = {
        {"435.05", "435.1"}, {"400.05", "400.1"}, {"469.95", "469.9"},
        {"435", "435"},      {"435.2", "435.2"},  {"435.4", "435.4"},
    };
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(row3[k].Rx, expected[k].first) << k + 1;
        EXPECT_EQ(row3[k].Tx, expected[k].second) << k + 1;
    }
    for (int k = 6; k < 16; ++k) EXPECT_TRUE(row3[k].Rx.empty() && row3[k].Tx.empty());
    EXPECT_EQ(DefaultTestFreqTable()[0][0].Rx, "155.05");
    EXPECT_EQ(DefaultTestFreqTable()[0][0].Tx, "155.1");
    EXPECT_EQ(DefaultTestFreqTable()[1][0].Rx, "255.55");
    EXPECT_EQ(DefaultTestFreqTable()[1][0].Tx, "255.6");
    EXPECT_EQ(DefaultTestFreqTable()[1][2].Tx, "255.9");
    EXPECT_EQ(DefaultTestFreqTable()[5][5].Rx, "485.4");

    EXPECT_EQ(ShortDecimalText(0.1 + 0.2), "0.3");  // 15 digits hide the binary noise
    EXPECT_EQ(ShortDecimalText(400), "400");
    // Negative zero is written without its sign.
    EXPECT_EQ(ShortDecimalText(-0.0), "0");
}

namespace {

Document DocOfBand(const char* band) {
    Document doc;
    doc.BandText = band;
    // Band limits come first, so InitNewConfig takes its default test frequencies from this band's
    // row.
    ApplyBandLimits(doc);
    InitNewConfig(doc, "20240101");
    return doc;
}

}  // namespace

// A state of 15 marks a frequency equal to its band default, and 2 marks a changed one. Here only
// entry 1's TX was edited. Entries 2 to 5 are unchanged on both sides, giving 15 * 16 + 15 = 0xFF.
TEST(MarkTestFreqStates, UnchangedDefaultsRead15AndChangedOnesRead2) {
    Document doc = DocOfBand("136 - 174 MHz");
    auto& list = doc.WorkRecord.TestFreqs;
    list[0].RxState = list[0].TxState = 2;  // stale marks are recomputed
    list[1].TxFreq = FixedText<8>::Of("15510000");
    MarkTestFreqStates(doc);
    EXPECT_EQ(list[0].RxState, 15);
    EXPECT_EQ(list[0].TxState, 15);
    EXPECT_EQ(list[1].RxState, 15);
    EXPECT_EQ(list[1].TxState, 2);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(list[i].RxState * 16 + list[i].TxState, 0xFF) << i;
}

TEST(MarkTestFreqStates, BandLookupHasItsOwnRowsAndNoRowLeavesStates) {
    // "400 - 470 MHz" is not among the texts of this lookup: row 0 applies,
    // so the 435 MHz defaults compare against 155 MHz and read as changed.
    Document doc = DocOfBand("400 - 470 MHz");
    MarkTestFreqStates(doc);
    EXPECT_EQ(doc.WorkRecord.TestFreqs[0].RxState, 2);

    // "470 - 512 MHz" has no row: the marks stay as they are.
    Document high = DocOfBand("470 - 512 MHz");
    high.WorkRecord.TestFreqs[0].RxState = 7;
    // A changed frequency with state 7 shows that, without a row, nothing is compared or
    // rewritten.
    high.WorkRecord.TestFreqs[0].RxFreq = FixedText<8>::Of("49100000");
    MarkTestFreqStates(high);
    EXPECT_EQ(high.WorkRecord.TestFreqs[0].RxState, 7);
    EXPECT_EQ(high.WorkRecord.TestFreqs[0].TxState, 15);
}
