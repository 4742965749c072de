/*
 * Checks the value lists the editor offers and the mappings between stored codes, list indexes and
 * shown texts. It covers time-out units, lists that start with an Off word, key function codes,
 * scan look-back, priority channel and revert lists, and voice annunciation languages. Index
 * lookups return -1 for a code outside a list, and ItemAt turns such an index into an empty text.
 */
#include <gtest/gtest.h>

#include "display/EditorValues.h"
#include "texts/Texts.h"

using namespace vrt;

TEST(EditorValues, TimeOutListIsSecondsOfFifteenSecondUnits) {
    const auto items = TimeOutItems();
    ASSERT_EQ(items.size(), 40u);
    EXPECT_EQ(items.front(), "15");
    EXPECT_EQ(items.back(), "600");
    // Twelve units of 15 seconds make 180 seconds. Units 1..40 are valid, and 0, 41 and -1 find no
    // item.
    EXPECT_EQ(ItemAt(items, TimeOutIndex(12)), "180");
    EXPECT_EQ(TimeOutUnitsOfSeconds(600), 40);
    EXPECT_EQ(TimeOutUnitsOfSeconds(15), 1);
    for (int units : {0, 41, -1}) EXPECT_EQ(ItemAt(items, TimeOutIndex(units)), "") << units;
}

TEST(EditorValues, OffWordStandsForZeroInBothLanguages) {
    EXPECT_EQ(OffNumberItems(10, English).front(), "Off");
    EXPECT_EQ(OffNumberItems(10, Chinese).front(), "关");
    EXPECT_EQ(OffNumberItems(10, Chinese).back(), "10");
    EXPECT_EQ(OffNumberValueOf("关", Chinese), 0);
    EXPECT_EQ(OffNumberValueOf("Off", English), 0);
    EXPECT_EQ(OffNumberValueOf("7", English), 7);
    // The Off word is matched only in the given language, so the English word in Chinese yields
    // -1.
    EXPECT_EQ(OffNumberValueOf("Off", Chinese), -1);
    // 11 exceeds the list's maximum of 10, so it has no index.
    EXPECT_EQ(OffNumberIndex(11, 10), -1);
}

TEST(EditorValues, KeyListOffersTenCodesWithoutTheReservedOnes) {
    struct Case {
        int Index;
        int Code;
        const char* En;
        const char* Zh;
    };
    // Codes 0, 1 and 8 are left out of the list, so index 7 maps to code 9, and None (code 255)
    // sits at index 0.
    const Case cases[] = {{0, 255, "None", "无"},
                          {1, 2, "Key Lock", "按键锁定"},
                          {6, 7, "Scan+Temporary Delete", "扫描+暂时删除"},
                          {7, 9, "Squelch Off", "取消静噪"},
                          {8, 10, "Squelch Off Momentary", "瞬时取消静噪"},
                          {9, 11, "Temporary Delete", "暂时删除"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeAt(c.Index), c.Code);
        EXPECT_EQ(KeyListIndex(c.Code), c.Index);
        EXPECT_EQ(KeyListNames(English)[c.Index], c.En);
        EXPECT_EQ(KeyListNames(Chinese)[c.Index], c.Zh);
    }
    EXPECT_EQ(KeyListNames(English).size(), 10u);
    for (int code : {0, 1, 8, 12, 254}) EXPECT_EQ(KeyListIndex(code), -1) << code;
    EXPECT_EQ(KeyCodeAt(10), -1);
    EXPECT_EQ(KeyCodeAt(-1), -1);
    // The name table also names the codes the lists do not offer.
    EXPECT_EQ(KeyFunctionName(0, English), "Reserved1");
    EXPECT_EQ(KeyFunctionName(1, English), "Reserved1");
    EXPECT_EQ(KeyFunctionName(8, Chinese), "保留2");
    EXPECT_EQ(KeyFunctionName(12, English), "");
}

TEST(EditorValues, ScanLists) {
    const auto lookBack = LookBackItems();
    ASSERT_EQ(lookBack.size(), 91u);
    EXPECT_EQ(lookBack.front(), "0.50");
    // Look-back steps by 0.05 from 0.50: code 31 is 0.50 + 30 * 0.05 = 2.00, and code 91 gives the
    // last item, 5.00.
    EXPECT_EQ(ItemAt(lookBack, LookBackIndex(31)), "2.00");
    EXPECT_EQ(ItemAt(lookBack, LookBackIndex(51)), "3.00");
    EXPECT_EQ(lookBack.back(), "5.00");
    EXPECT_EQ(LookBackIndex(0), -1);

    // The list length follows the model: up to channel 8 for 802, up to 16 for 5810. None (code
    // 255) comes first, so 902 has 9 items.
    EXPECT_EQ(PriorityChannelItems("802", English).back(), "8");
    EXPECT_EQ(PriorityChannelItems("902", Chinese).size(), 9u);
    EXPECT_EQ(PriorityChannelItems("5810", English).back(), "16");
    EXPECT_EQ(PriorityChannelItems("5810", Chinese).front(), "无");
    EXPECT_EQ(PriorityChannelIndex(255, "5810"), 0);
    EXPECT_EQ(PriorityChannelIndex(12, "802"), -1);
    EXPECT_EQ(PriorityChannelAt(0), 255);
    EXPECT_EQ(PriorityChannelAt(3), 3);

    EXPECT_EQ(RevertItems(PriorityFixed, English).size(), 4u);
    EXPECT_EQ(RevertItems(PrioritySelected, Chinese), (std::vector<std::string>{"优先", "优先+当前通话"}));
    // Priority mode 7 gets the Selected wording. For PrioritySelected, code 3 is at index 1 while
    // code 1 has no index.
    EXPECT_EQ(RevertItems(7, English), (std::vector<std::string>{"Selected", "Selected+Talk Back"}));
    EXPECT_EQ(RevertIndex(PrioritySelected, 1), -1);
    EXPECT_EQ(RevertIndex(PrioritySelected, 3), 1);
    EXPECT_EQ(RevertCodeOf("Priority+Talk Back", English), 3);
    EXPECT_EQ(RevertCodeOf("选定+当前通话", Chinese), 1);
}

TEST(EditorValues, VoiceAnnunciationHasRussianOnlyFor4716And5810) {
    EXPECT_EQ(VoiceAnnunciationItems("5810", English).back(), "Russian");
    EXPECT_EQ(VoiceAnnunciationItems("4716", Chinese).back(), "俄语");
    EXPECT_EQ(VoiceAnnunciationItems("618", English).size(), 3u);
    // Model 618 offers only three languages, so code 3 has no index there.
    EXPECT_EQ(VoiceAnnunciationIndex(3, "618"), -1);
}
