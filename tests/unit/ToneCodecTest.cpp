/*
 * Tests conversion between four-hex-digit tone codes and display texts in both directions. The
 * second argument picks the language of the "None" word. A QT tone is a count of tenths, so 0x029E
 * = 670 reads "67.0". A digital code is 0x2800 or 0xA800 plus a nine-bit value, shown as three
 * octal digits with N or I, so 0x2813 reads "D023N".
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "codec/ToneCodec.h"
#include "display/ToneText.h"

using namespace vrt;

TEST(ToneCodec, CodesAndTexts) {
    struct Case {
        const char* code;
        const char* text;
    };
    const Case cases[] = {
        {"A9EC", "D754I"}, {"2813", "D023N"}, {"029E", "67.0"},  {"0258", "60.0"},
        {"09DE", "252.6"}, {"2800", "D000N"}, {"29FF", "D777N"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToneCodeToText(c.code, 1), c.text) << c.code;
        EXPECT_EQ(ToneTextToCode(c.text, 1), c.code) << c.text;
    }
    EXPECT_EQ(ToneCodeToText("FFFF", 1), "None");
    EXPECT_EQ(ToneCodeToText("FFFF", 2), "无");
    EXPECT_EQ(ToneTextToCode("None", 1), "FFFF");
    EXPECT_EQ(ToneTextToCode("无", 2), "FFFF");
    EXPECT_EQ(ToneCodeToText("0005", 1), ".5");
    EXPECT_EQ(ToneTextToCode("", 1), "");
    // A QT text is read as whole part x 10 + last digit: "67" is 677.
    EXPECT_EQ(ToneTextToCode("67", 1), "02A5");
}

// "None" is rejected under language 2, which uses its own word. "D089N" fails because 8 is not an
// octal digit.
TEST(ToneCodec, UnreadableTextsGiveNothing) {
    for (const char* code : {"", "FFF", "    ", "12G4", "FFFFF"})
        EXPECT_EQ(ToneCodeToText(code, 1), "") << code;
    for (const char* text : {"D8N", "D089N", "abc", "None", "x.5", "9999.9"})
        EXPECT_EQ(ToneTextToCode(text, 2), "") << text;
}

TEST(ToneCodec, EveryListedToneSurvivesTheRoundTrip) {
    const char* qt[] = {"67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
                        "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8",
                        "123.0", "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8",
                        "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2",
                        "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7", "218.1", "225.7",
                        "229.1", "233.6", "241.8", "250.3", "254.1"};
    for (const char* t : qt) EXPECT_EQ(ToneCodeToText(ToneTextToCode(t, 1), 1), t);
    // Covers all 512 digital values, 0 to 0777 octal, in both polarities.
    for (int code = 0; code < 0x200; ++code)
        for (char polarity : {'N', 'I'}) {
            const auto text = fmt::format("D{:03o}{}", code, polarity);
            EXPECT_EQ(ToneCodeToText(ToneTextToCode(text, 1), 1), text);
        }
}
