#include <gtest/gtest.h>

#include <clocale>

#include "codec/FreqCodec.h"

using namespace vrt;

TEST(FreqCodec, StoredToShown) {
    struct Case {
        std::string stored;
        const char* shown;
        bool notNumeric;
    };
    const Case cases[] = {
        {"43012500", "430.12500", false},
        {"43505", "435.05000", false},
        {std::string("43505\0  ", 8), "435.05000", false},  // only the digits before NUL count
        {"435     ", "435.00000", false},
        {"", "", false},
        {"FFFFFFFF", "", false},
        {std::string("\0       ", 8), "", false},
        {"43A12500", "400", true},  // falls back to the lower band edge
    };
    for (const auto& c : cases) {
        const auto shown = FreqStoredToText(c.stored, 400);
        EXPECT_EQ(shown.Text, c.shown) << c.stored;
        EXPECT_EQ(shown.NotNumeric, c.notNumeric) << c.stored;
    }
}

TEST(FreqCodec, ShownToStored) {
    EXPECT_EQ(FreqTextToStored("435.05", 400), "43505");
    EXPECT_EQ(FreqTextToStored("430.12500", 400), "43012500");
    EXPECT_EQ(FreqTextToStored("435", 400), "435");
    EXPECT_EQ(FreqTextToStored("abc", 400), "400");
    EXPECT_EQ(FreqTextToStored("abc", 136.5), "1365");
}

TEST(FreqCodec, NormalizeValidatesAndSnapsToTheRaster) {
    struct Case {
        const char* typed;
        const char* result;
        bool warned;
    };
    const Case cases[] = {
        {"430.1234", "430.12000", false}, {"430.00625", "430.00625", false},  // 6.25 kHz step
        {"430.125", "430.12500", false},  {"430.0049", "430.00000", false},  {"400", "400.00000", false},
        {"470", "470.00000", false},  // an edge passes without a message
        {"480", "480.00000", true},   // outside the band but kept
        {"480.0031", "480.00000", true},  {"399.9969", "400.00000", true},  // below the edge: up onto the
                                                                            // raster
        {"600", "470.00000", true},       {"50", "400.00000", true},         {"abc", "400.00000", true},
        {".", "400.00000", true},         {"4.3.5", "400.00000", true},      {"", "400.00000", true},
    };
    for (const auto& c : cases) {
        const auto n = NormalizeFreqInput(c.typed, 400, 470);
        EXPECT_EQ(n.Text, c.result) << c.typed;
        EXPECT_EQ(n.OutOfRange, c.warned) << c.typed;
    }
}

TEST(FreqCodec, IgnoresTheLocaleDecimalSeparator) {
    // A library never sees the user's locale; even if the C locale were
    // switched, parsing and formatting use ".".
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C.utf8");
    EXPECT_EQ(NormalizeFreqInput("435.0125", 400, 470).Text, "435.01250");
    std::setlocale(LC_NUMERIC, before.c_str());
}
