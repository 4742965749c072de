/*
 * Tests the scan information editor window by building it in an EditorContext, choosing list
 * entries with Pick and checking the entries shown, which lists are enabled and the values stored
 * in Doc.WorkRecord.Scan. From the cases: list 0 is the priority mode, 1 the priority channel, 2
 * and 3 the look-back values, 4 the revert choice, 5 the dropout delay and 6 the TX dwell time.
 * Each pick is checked in the record right away, with no save step.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "editors/EditorConventions.h"
#include "editors/FrmScanInfo.h"
#include "support/EditorTestKit.h"

using namespace vrt;
using namespace vrt::test;

namespace {

QComboBox* List(QWidget& w, int index) {
    // The temporary Latin-1 bytes live until the end of the full expression, which covers the
    // Child call.
    return Child<QComboBox>(&w, QStringLiteral("Combo1_%1").arg(index).toLatin1().constData());
}

}  // namespace

TEST(ScanInfoEditor, NewConfigurationShowsItsDefaults) {
    EditorContext c;
    FrmScanInfo w(c.Ctx);
    const ScanInfo before = c.Doc.WorkRecord.Scan;
    EXPECT_EQ(w.windowTitle(), "Scan Information");
    const QStringList shown{"None", "None", "2.00", "3.00", "Selected+Talk Back", "3", "3"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(List(w, i)->currentText(), shown[i]) << i;
    // While the priority mode is None, the channel and both look-back lists stay disabled.
    for (int i : {1, 2, 3}) EXPECT_FALSE(List(w, i)->isEnabled()) << i;
    EXPECT_EQ(Entries(List(w, 4)), (QStringList{"Selected", "Selected+Talk Back"}));
    // 91 entries run from 0.50 to 5.00 in steps of 0.05.
    EXPECT_EQ(List(w, 2)->count(), 91);
    // Entry 300 reads "300", consistent with the delay list starting at 0 in steps of 1.
    EXPECT_EQ(List(w, 5)->itemText(300), "300");
    EXPECT_EQ(c.Doc.WorkRecord.Scan, before);
}

TEST(ScanInfoEditor, FixedPriorityEnablesTheListsAndTakesChannelOne) {
    EditorContext c;
    FrmScanInfo w(c.Ctx);
    ShowActive(w);
    ASSERT_TRUE(Pick(List(w, 0), "Fixd"));
    const auto& scan = c.Doc.WorkRecord.Scan;
    EXPECT_EQ(scan.Priority, 1);
    for (int i : {1, 2, 3}) EXPECT_TRUE(List(w, i)->isEnabled()) << i;
    EXPECT_EQ(Entries(List(w, 4)),
              (QStringList{"Selected", "Selected+Talk Back", "Priority", "Priority+Talk Back"}));
    EXPECT_EQ(List(w, 4)->currentText(), "Selected+Talk Back");
    EXPECT_EQ(List(w, 1)->currentText(), "1");
    EXPECT_EQ(scan.PriorityChannel, 1);

    // With a fixed priority the channel cannot be None.
    ASSERT_TRUE(Pick(List(w, 1), "7"));
    EXPECT_EQ(scan.PriorityChannel, 7);
    ASSERT_TRUE(Pick(List(w, 1), "None"));
    // With a fixed priority, choosing None snaps back to channel 1 in both the list and the
    // record.
    EXPECT_EQ(List(w, 1)->currentText(), "1");
    EXPECT_EQ(scan.PriorityChannel, 1);
}

TEST(ScanInfoEditor, TalkBackChoiceSurvivesModeChanges) {
    EditorContext c;
    c.Doc.WorkRecord.Scan.Priority = 1;
    c.Doc.WorkRecord.Scan.PriorityChannel = 4;
    FrmScanInfo w(c.Ctx);
    ShowActive(w);
    const auto& scan = c.Doc.WorkRecord.Scan;
    ASSERT_TRUE(Pick(List(w, 4), "Priority+Talk Back"));
    EXPECT_EQ(scan.RevertChannel, 3);

    ASSERT_TRUE(Pick(List(w, 0), "Selected"));
    // Under a selected priority only the priority revert entries are offered; the current choice
    // survives because it is still among them.
    EXPECT_EQ(Entries(List(w, 4)), (QStringList{"Priority", "Priority+Talk Back"}));
    EXPECT_EQ(List(w, 4)->currentText(), "Priority+Talk Back");
    EXPECT_EQ(scan.RevertChannel, 3);
    EXPECT_FALSE(List(w, 1)->isEnabled());
    EXPECT_TRUE(List(w, 2)->isEnabled());

    ASSERT_TRUE(Pick(List(w, 0), "None"));
    // None offers no priority revert, so the list falls back to Selected+Talk Back, stored as 1.
    EXPECT_EQ(List(w, 4)->currentText(), "Selected+Talk Back");
    EXPECT_EQ(scan.RevertChannel, 1);
    for (int i : {1, 2, 3}) EXPECT_FALSE(List(w, i)->isEnabled()) << i;
    EXPECT_EQ(scan.PriorityChannel, 4);  // the disabled channel list keeps its value

    ASSERT_TRUE(Pick(List(w, 0), "Fixd"));
    EXPECT_EQ(List(w, 4)->currentText(), "Selected+Talk Back");
    // Returning to a fixed priority shows the kept channel 4 again.
    EXPECT_EQ(List(w, 1)->currentText(), "4");
}

TEST(ScanInfoEditor, PriorityChannelListLengthFollowsTheModel) {
    for (auto [model, last] : {std::pair{"802", "8"}, {"902", "8"}, {"5810", "16"}, {"618", "16"}}) {
        EditorContext c(English, model);
        FrmScanInfo w(c.Ctx);
        auto* channels = List(w, 1);
        EXPECT_EQ(channels->itemText(channels->count() - 1), last) << model;
    }
}

TEST(ScanInfoEditor, ListChoicesStoreTheirValues) {
    struct Case {
        Language Lang;
        int List;
        const char* Entry;
        Integer ScanInfo::*Field;
        Integer Stored;
    };
    // The look-back values are consistent with stored = (entry − 0.50) / 0.05 + 1; for example
    // 2.55 gives 2.05 / 0.05 + 1 = 42. None in the channel list stores 255.
    const Case cases[] = {
        {English, 2, "5.00", &ScanInfo::LookBackA, 91},
        {English, 2, "0.50", &ScanInfo::LookBackA, 1},
        {English, 3, "2.55", &ScanInfo::LookBackB, 42},
        {English, 5, "300", &ScanInfo::DropoutDelay, 300},
        {English, 6, "0", &ScanInfo::TxDwellTime, 0},
        {Chinese, 0, "选定", &ScanInfo::Priority, 2},
        {Chinese, 4, "优先+当前通话", &ScanInfo::RevertChannel, 3},
        {Chinese, 1, "无", &ScanInfo::PriorityChannel, 255},
    };
    for (const auto& k : cases) {
        EditorContext c(k.Lang);
        c.Doc.WorkRecord.Scan.Priority = 2;  // look-back lists open, talk-back revert offered
        c.Doc.WorkRecord.Scan.RevertChannel = 2;
        c.Doc.WorkRecord.Scan.PriorityChannel = 3;
        FrmScanInfo w(c.Ctx);
        // Priority 2 leaves the channel list disabled, so it is enabled by hand for the case that
        // picks from it.
        List(w, 1)->setEnabled(true);  // reached only through a fixed priority
        ShowActive(w);
        ASSERT_TRUE(Pick(List(w, k.List), QString::fromUtf8(k.Entry))) << k.Entry;
        EXPECT_EQ(c.Doc.WorkRecord.Scan.*k.Field, k.Stored) << k.Entry;
    }
}

TEST(ScanInfoEditor, ValuesWithoutAnEntryShowNothingAndStay) {
    EditorContext c(English, "802");
    auto& scan = c.Doc.WorkRecord.Scan;
    scan.Priority = 2;
    scan.PriorityChannel = 12;  // past the 8 channels of this model
    scan.LookBackA = 0;
    scan.RevertChannel = 1;  // not offered with a selected priority
    scan.DropoutDelay = 301;
    const ScanInfo before = scan;
    FrmScanInfo w(c.Ctx);
    ShowActive(w);
    // Index −1 means nothing is selected. Channel 12 exceeds this model's 8, LookBackA 0 is below
    // the first entry, revert 1 is not offered under a selected priority, and 301 has no delay
    // entry.
    for (int i : {1, 2, 4, 5}) EXPECT_EQ(List(w, i)->currentIndex(), -1) << i;
    ASSERT_TRUE(Pick(List(w, 3), "4.00"));
    EXPECT_EQ(scan.LookBackB, 71);
    // Restoring the one field picked here must leave the whole record equal to before, so loading
    // rewrote none of the values without an entry.
    scan.LookBackB = before.LookBackB;
    EXPECT_EQ(scan, before);
}

TEST(ScanInfoEditor, ChineseCaptionsAlignedWithTheNarrowGap) {
    EditorContext c(Chinese);
    FrmScanInfo w(c.Ctx);
    EXPECT_EQ(w.windowTitle(), "扫描信息");
    EXPECT_EQ(Entries(List(w, 0)), (QStringList{"无", "固定", "选定"}));
    EXPECT_EQ(List(w, 1)->itemText(0), "无");
    const int gap = TwipsToPixels(50);
    for (int i = 0; i < 7; ++i) {
        auto* label = Child<QLabel>(&w, QStringLiteral("Label1_%1").arg(i).toLatin1().constData());
        // geometry().right() is x + width − 1, hence the +1. Each list starts exactly one 50-twip
        // gap after its label's right edge.
        EXPECT_EQ(label->geometry().right() + 1 + gap, List(w, i)->x()) << i;
        EXPECT_GE(label->x(), 0) << i;
    }
    EXPECT_EQ(Child<QLabel>(&w, "Label1_5")->text(), "扫描接收恢复延迟时间[秒]");
}
