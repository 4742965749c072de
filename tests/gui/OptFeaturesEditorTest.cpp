/*
 * Drives the optional-features editor window through its widgets, found by object name, and checks
 * both what it shows and what lands in the document's work record under Opt. Each test builds a
 * fresh editor context, may seed the record, constructs the window over it, and then reads widgets
 * or acts on them with the test kit's click, pick and key helpers. The checks cover the defaults,
 * the enabling of the VOX group, how list entries map to stored numbers by language and model,
 * values with no matching entry, the PTT ID code boxes, and Chinese captions with label alignment.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editors/EditorWidgets.h"
#include "editors/FrmOptFeatures.h"
#include "support/EditorTestKit.h"

using namespace vrt;
using namespace vrt::test;

namespace {

// Wraps the kit's Child lookup for combo boxes, so each test reads as a list lookup by object
// name.
QComboBox* List(QWidget& w, const char* name) {
    return Child<QComboBox>(&w, name);
}
QCheckBox* Box(QWidget& w, const char* name) {
    return Child<QCheckBox>(&w, name);
}

}  // namespace

TEST(OptFeaturesEditor, NewConfigurationShowsItsDefaults) {
    EditorContext c;
    FrmOptFeatures w(c.Ctx);
    // Snapshot taken before the window exists; the last check proves that building and showing the
    // window writes nothing back, even for fields whose widgets stay hidden.
    const OptFeatures before = c.Doc.WorkRecord.Opt;
    EXPECT_EQ(w.windowTitle(), "Optional Features");
    EXPECT_EQ(List(w, "Combo1_0")->currentText(), "180");
    EXPECT_EQ(List(w, "Combo1_1")->currentText(), "Off");
    EXPECT_EQ(List(w, "Combo1_2")->currentText(), "5");
    EXPECT_EQ(List(w, "Combo1_4")->currentText(), "Off");
    EXPECT_TRUE(Box(w, "Check1_0")->isChecked());
    EXPECT_TRUE(Box(w, "Check1_1")->isChecked());
    EXPECT_FALSE(Box(w, "Check2_0")->isChecked());
    // With Check2_0 (Vox) unchecked, every control in the VOX group starts disabled.
    for (const char* name : {"Combo3_0", "Combo3_1"}) EXPECT_FALSE(List(w, name)->isEnabled()) << name;
    for (const char* name : {"Check2_1", "Check2_2", "Check2_3"})
        EXPECT_FALSE(Box(w, name)->isEnabled()) << name;
    EXPECT_EQ(Child<QLineEdit>(&w, "Text1_0")->text(), "60682");
    // Hidden but kept.
    w.show();
    // These widgets exist but stay hidden, and the record comparison below shows their stored
    // values are kept rather than cleared.
    for (const char* name : {"Check1_2", "Check1_3", "Frame1", "Combo1_3", "Label1_3"})
        EXPECT_FALSE(Child<QWidget>(&w, name)->isVisible()) << name;
    EXPECT_EQ(c.Doc.WorkRecord.Opt, before);
}

TEST(OptFeaturesEditor, VoxSwitchEnablesItsGroupAndKeepsGainAndDelay) {
    EditorContext c;
    // Gain and delay are seeded before construction so the lists load from them; the test then
    // shows that switching Vox off never resets them.
    c.Doc.WorkRecord.Opt.VoxGain = 7;
    c.Doc.WorkRecord.Opt.VoxDelay = 4;
    FrmOptFeatures w(c.Ctx);
    ShowActive(w);
    auto* vox = Box(w, "Check2_0");
    ClickCheck(vox);
    EXPECT_EQ(c.Doc.WorkRecord.Opt.Vox, 1);
    EXPECT_EQ(List(w, "Combo3_0")->currentText(), "7");
    // Stored delay 4 shows as entry "2", so the list text is not the stored number; the
    // ListChoices rows add that "3" stores 5 and "0.3" stores 0.
    EXPECT_EQ(List(w, "Combo3_1")->currentText(), "2");
    for (const char* name : {"Combo3_0", "Combo3_1", "Check2_1", "Check2_2", "Check2_3"})
        EXPECT_TRUE(Child<QWidget>(&w, name)->isEnabled()) << name;
    // A second click unchecks Vox, which stores 0 and disables the group again.
    ClickCheck(vox);
    EXPECT_EQ(c.Doc.WorkRecord.Opt.Vox, 0);
    for (const char* name : {"Combo3_0", "Combo3_1", "Check2_1", "Check2_2", "Check2_3"})
        EXPECT_FALSE(Child<QWidget>(&w, name)->isEnabled()) << name;
    EXPECT_EQ(c.Doc.WorkRecord.Opt.VoxGain, 7);
    EXPECT_EQ(c.Doc.WorkRecord.Opt.VoxDelay, 4);
}

TEST(OptFeaturesEditor, ListChoicesStoreTheirValues) {
    // One row per pick: the UI language, the list's object name, the entry text to pick, a pointer
    // to the OptFeatures member it writes, and the value expected there, so one loop can check
    // different fields.
    struct Case {
        Language Lang;
        const char* List;
        const char* Entry;
        Integer OptFeatures::*Field;
        Integer Stored;
    };
    // Stored values are codes, not entry text: "600" in the time-out list stores 40 and "15"
    // stores 1, while "Off" and its Chinese text both store 0.
    const Case cases[] = {
        {English, "Combo1_0", "600", &OptFeatures::TimeOutTimer, 40},
        {English, "Combo1_0", "15", &OptFeatures::TimeOutTimer, 1},
        {English, "Combo1_1", "10", &OptFeatures::TotPreAlert, 10},
        {English, "Combo1_1", "Off", &OptFeatures::TotPreAlert, 0},
        {Chinese, "Combo1_1", "关", &OptFeatures::TotPreAlert, 0},
        {English, "Combo1_2", "0", &OptFeatures::SquelchLevel, 0},
        {English, "Combo1_4", "Russian", &OptFeatures::VoiceAnnunciation, 3},
        {Chinese, "Combo1_4", "英语", &OptFeatures::VoiceAnnunciation, 2},
        {Chinese, "Combo3_0", "关", &OptFeatures::VoxGain, 0},
        {English, "Combo3_1", "3", &OptFeatures::VoxDelay, 5},
        {English, "Combo3_1", "0.3", &OptFeatures::VoxDelay, 0},
    };
    for (const auto& k : cases) {
        // A fresh context per row, so every pick starts from the same seeded record.
        EditorContext c(k.Lang);
        // Vox is on so the VOX lists are enabled and can be picked; TotPreAlert and VoxGain start
        // at 4 so that picking Off, or its Chinese form, has to change the stored value to 0.
        c.Doc.WorkRecord.Opt.Vox = 1;
        c.Doc.WorkRecord.Opt.TotPreAlert = 4;
        c.Doc.WorkRecord.Opt.VoxGain = 4;
        FrmOptFeatures w(c.Ctx);
        ShowActive(w);
        // ASSERT ends the whole test if the entry is missing from the list, because the
        // stored-value check would then mean nothing.
        ASSERT_TRUE(Pick(List(w, k.List), QString::fromUtf8(k.Entry))) << k.List << " " << k.Entry;
        EXPECT_EQ(c.Doc.WorkRecord.Opt.*k.Field, k.Stored) << k.List << " " << k.Entry;
    }
}

TEST(OptFeaturesEditor, VoiceAnnunciationOffersRussianOnlyFor4716And5810) {
    // Only models 5810 and 4716 get a fourth voice entry, Russian; 618 and 517 list three.
    for (auto [model, count] : {std::pair{"5810", 4}, {"4716", 4}, {"618", 3}, {"517", 3}}) {
        EditorContext c(English, model);
        FrmOptFeatures w(c.Ctx);
        EXPECT_EQ(List(w, "Combo1_4")->count(), count) << model;
    }
}

TEST(OptFeaturesEditor, ValuesWithoutAnEntryShowNothingAndStayUntilPicked) {
    // On model 618 VoiceAnnunciation 3 has no entry, and the other seeded values have no entry in
    // their lists either.
    EditorContext c(English, "618");
    auto& opt = c.Doc.WorkRecord.Opt;
    opt.TimeOutTimer = 0;
    opt.SquelchLevel = 12;
    opt.VoiceAnnunciation = 3;  // no Russian on this model
    opt.VoxGain = 11;
    FrmOptFeatures w(c.Ctx);
    ShowActive(w);
    // Index -1 means the combo shows nothing rather than snapping to its first entry.
    for (const char* name : {"Combo1_0", "Combo1_2", "Combo1_4", "Combo3_0"})
        EXPECT_EQ(List(w, name)->currentIndex(), -1) << name;
    // Leaving the time-out list untouched and working elsewhere keeps the values.
    ClickCheck(Box(w, "Check3"));
    EXPECT_EQ(opt.TimeOutTimer, 0);
    EXPECT_EQ(opt.SquelchLevel, 12);
    EXPECT_EQ(opt.VoiceAnnunciation, 3);
    EXPECT_EQ(opt.CloneMode, 1);
    // Once an entry is picked the stored value follows it: "30" stores 2.
    ASSERT_TRUE(Pick(List(w, "Combo1_0"), "30"));
    EXPECT_EQ(opt.TimeOutTimer, 2);
}

TEST(OptFeaturesEditor, PttIdListsPutAValuePastTheirEndToTheFirstEntry) {
    EditorContext c;
    // Timing 5 is past the end of the timing list, so the editor shows its first entry, BOT, and
    // writes 0 back; type 1 is in range, shows the second entry and is left as stored.
    c.Doc.WorkRecord.Opt.PttIdTiming = 5;
    c.Doc.WorkRecord.Opt.PttIdType = 1;
    FrmOptFeatures w(c.Ctx);
    EXPECT_EQ(List(w, "Combo2_1")->currentText(), "BOT");
    EXPECT_EQ(c.Doc.WorkRecord.Opt.PttIdTiming, 0);
    EXPECT_EQ(List(w, "Combo2_0")->currentText(), "Kestrel");
    EXPECT_EQ(c.Doc.WorkRecord.Opt.PttIdType, 1);
    // BOT: only the begin-of-TX code is open.
    EXPECT_TRUE(Child<QLineEdit>(&w, "Text1_0")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(&w, "Text1_1")->isEnabled());
}

TEST(OptFeaturesEditor, PttIdTimingOpensTheCodeBoxes) {
    struct Case {
        Integer Timing;
        bool Bot, Eot;
    };
    // Timing 0 opens only the begin-of-TX box, 1 only the end-of-TX box, and 2 both.
    for (auto k : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
        EditorContext c;
        c.Doc.WorkRecord.Opt.PttIdTiming = k.Timing;
        FrmOptFeatures w(c.Ctx);
        EXPECT_EQ(Child<QLineEdit>(&w, "Text1_0")->isEnabled(), k.Bot) << k.Timing;
        EXPECT_EQ(Child<QLineEdit>(&w, "Text1_1")->isEnabled(), k.Eot) << k.Timing;
    }
}

TEST(OptFeaturesEditor, CodeBoxTakesOnlyDtmfCharacters) {
    EditorContext c;
    // Timing 2 enables both code boxes, so keys can reach the end-of-TX box.
    c.Doc.WorkRecord.Opt.PttIdTiming = 2;
    FrmOptFeatures w(c.Ctx);
    // The PTT ID group is hidden; show it so the box can take keys as a user's would.
    Child<QGroupBox>(&w, "Frame1")->show();
    ShowActive(w);
    auto* eot = Child<QLineEdit>(&w, "Text1_1");
    auto* bot = Child<QLineEdit>(&w, "Text1_0");
    eot->setFocus();
    // Lower case is turned to upper case and anything outside 0-9, A-D, * and # is dropped ("-",
    // "E" and the blanks here), which leaves 1B*#AC9D.
    QTest::keyClicks(eot, "1b-E *#a c9d");
    EXPECT_EQ(eot->text(), "1B*#AC9D");
    // Raw shows the stored field is 16 characters, padded with blanks after the text; Value, used
    // next, returns it without the padding.
    EXPECT_EQ(c.Doc.WorkRecord.Opt.EotCode.Raw(), "1B*#AC9D        ");
    QTest::keyClick(eot, Qt::Key_Backspace);
    EXPECT_EQ(c.Doc.WorkRecord.Opt.EotCode.Value(), "1B*#AC9");

    // The clipboard keys do nothing.
    QGuiApplication::clipboard()->setText("123");
    // Both paste shortcuts are tried and the context menu is off, so the clipboard text 123 never
    // reaches the box.
    QTest::keyClick(eot, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(eot, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(eot->text(), "1B*#AC9");
    EXPECT_EQ(eot->contextMenuPolicy(), Qt::NoContextMenu);

    // Enter moves on like Tab.
    bot->setFocus();
    // Return moves the focus away and leaves the box's text unchanged.
    QTest::keyClick(bot, Qt::Key_Return);
    EXPECT_FALSE(bot->hasFocus());
    EXPECT_EQ(bot->text(), "60682");

    // Only the first 16 characters are kept.
    eot->setFocus();
    eot->clear();
    // Twenty digits are typed; the stored field holds the first 16 and has no padding.
    QTest::keyClicks(eot, "12345678901234567890");
    EXPECT_EQ(c.Doc.WorkRecord.Opt.EotCode.Raw(), "1234567890123456");
}

TEST(OptFeaturesEditor, LeavingACodeBoxKeepsStoredFormsAndSparesAReplacedRecord) {
    EditorContext c;
    const auto before = c.Doc.WorkRecord.Opt.BotCode;
    FrmOptFeatures w(c.Ctx);
    Child<QGroupBox>(&w, "Frame1")->show();
    ShowActive(w);
    auto* bot = Child<QLineEdit>(&w, "Text1_0");
    bot->setFocus();
    // Tabbing out of an unchanged box must keep the stored bytes exactly, NUL included.
    QTest::keyClick(bot, Qt::Key_Tab);
    EXPECT_EQ(c.Doc.WorkRecord.Opt.BotCode, before);  // "60682" + NUL still

    bot->setFocus();
    // Typing stores at once, before the focus leaves the box.
    QTest::keyClicks(bot, "9");
    EXPECT_EQ(c.Doc.WorkRecord.Opt.BotCode.Value(), "606829");
    // Replaces the record with a new configuration while the box still holds the edited text.
    InitNewConfig(c.Doc, "20260102");
    w.close();  // the focused box is left as the window goes
    // The focus-out that comes with closing must not write the stale text into the replaced
    // record.
    EXPECT_EQ(c.Doc.WorkRecord.Opt.BotCode, before);
}

TEST(OptFeaturesEditor, ChineseCaptionsAndAlignedLabels) {
    EditorContext c(Chinese);
    FrmOptFeatures w(c.Ctx);
    EXPECT_EQ(w.windowTitle(), "可选功能");
    EXPECT_EQ(Child<QGroupBox>(&w, "Frame2")->title(), "VOX(声控发射)");
    EXPECT_EQ(Child<QLabel>(&w, "Label1_2")->text(), "静躁电平");
    EXPECT_EQ(Entries(List(w, "Combo2_0")), (QStringList{"DTMF(双音多频)", "Kestrel(茶隼)"}));
    EXPECT_EQ(Child<QPushButton>(&w, "CommandClose")->text(), "关闭(&C)");
    // The gap between a label and its combo is 100 twips converted to pixels.
    const int gap = TwipsToPixels(100);
    // Rows 0, 1, 2 and 4; row 3 is the hidden Combo1_3.
    for (int i : {0, 1, 2, 4}) {
        auto* label = Child<QLabel>(&w, MemberName("Label1", i).toLatin1().constData());
        auto* combo = List(w, MemberName("Combo1", i).toLatin1().constData());
        // geometry().right() is the label's last pixel column, so +1 gives the first column after
        // it, and the combo must start exactly gap pixels later.
        EXPECT_EQ(label->geometry().right() + 1 + gap, combo->x()) << i;
        // Right-aligning a long Chinese label must not push it past the left edge.
        EXPECT_GE(label->x(), 0) << i;
    }
}
