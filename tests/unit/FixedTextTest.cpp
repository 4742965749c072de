#include <gtest/gtest.h>

#include "codec/FixedText.h"

using vrt::FixedText;

TEST(FixedText, PadsCutsAndCarriesOneNul) {
    EXPECT_EQ(FixedText<8>::Of("435").Raw(), std::string_view("435     ", 8));
    EXPECT_EQ(FixedText<4>::Of("581012").Raw(), "5810");
    EXPECT_EQ(FixedText<8>::WithNul("435").Raw(), std::string_view("435\0    ", 8));
    // A value that fills the width loses its NUL.
    EXPECT_EQ(FixedText<4>::WithNul("5810").Raw(), "5810");
    EXPECT_EQ(FixedText<8>::WithNul("435").Value(), "435");
}

TEST(FixedText, TrimCodeRemovesSpacesAndOnlyOneTrailingNul) {
    EXPECT_EQ(vrt::TrimCode(std::string_view("  60682\0   ", 11)), "60682");
    EXPECT_EQ(vrt::TrimCode(std::string_view("AB\0\0", 4)), std::string_view("AB\0", 3));
    EXPECT_EQ(vrt::TrimCode("    "), "");
    // Only the last character after the trim is examined: an inner NUL stays.
    EXPECT_EQ(vrt::TrimCode(std::string_view("A\0B", 3)), std::string_view("A\0B", 3));
}
