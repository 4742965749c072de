/*
 * Checks the key assignment editor against the working record it edits, building the editor for
 * each case on its own EditorContext. Each test reads the two function lists named Combo1_0 and
 * Combo1_1, picks entries with Pick, and reads the stored code back from the record's Keys fields
 * Pf1 and Pf2. The cases cover the offered entries and defaults, the code stored for each choice
 * in both languages, and codes that no entry offers. They also cover a record replaced by a new
 * configuration while the window stays open.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "editors/FrmKeyAssignm.h"
#include "support/EditorTestKit.h"

using namespace vrt;
using namespace vrt::test;

TEST(KeyAssignmEditor, NewConfigurationShowsNoneAndSquelchOffMomentary) {
    EditorContext c;
    FrmKeyAssignm w(c.Ctx);
    EXPECT_EQ(w.windowTitle(), "Key Assignment");
    EXPECT_EQ(Child<QLabel>(&w, "Label1_0")->text(), "PF1");
    EXPECT_EQ(Child<QComboBox>(&w, "Combo1_0")->currentText(), "None");
    EXPECT_EQ(Child<QComboBox>(&w, "Combo1_1")->currentText(), "Squelch Off Momentary");
    // Both lists offer the same ten functions in this order.
    const QStringList offered{"None",
                              "Key Lock",
                              "Key Lock with Backup",
                              "Monitor",
                              "Monitor Momentary",
                              "Scan",
                              "Scan+Temporary Delete",
                              "Squelch Off",
                              "Squelch Off Momentary",
                              "Temporary Delete"};
    EXPECT_EQ(Entries(Child<QComboBox>(&w, "Combo1_0")), offered);
    EXPECT_EQ(Entries(Child<QComboBox>(&w, "Combo1_1")), offered);
}

TEST(KeyAssignmEditor, ChoosingAFunctionStoresItsCode) {
    struct Case {
        Language Lang;
        const char* List;
        const char* Name;
        // A pointer to member lets one table check both Pf1 and Pf2.
        Integer KeyAssign::*Field;
        Integer Code;
    };
    const Case cases[] = {
        {English, "Combo1_0", "Squelch Off", &KeyAssign::Pf1, 9},
        {English, "Combo1_0", "Scan+Temporary Delete", &KeyAssign::Pf1, 7},
        {English, "Combo1_1", "None", &KeyAssign::Pf2, 255},
        {English, "Combo1_1", "Key Lock", &KeyAssign::Pf2, 2},
        {English, "Combo1_1", "Temporary Delete", &KeyAssign::Pf2, 11},
        {Chinese, "Combo1_0", "瞬时取消静噪", &KeyAssign::Pf1, 10},
        {Chinese, "Combo1_1", "监听瞬时", &KeyAssign::Pf2, 5},
    };
    for (const auto& k : cases) {
        EditorContext c(k.Lang);
        FrmKeyAssignm w(c.Ctx);
        // Shown and active before picking, as for a choice made by a user.
        ShowActive(w);
        ASSERT_TRUE(Pick(Child<QComboBox>(&w, k.List), QString::fromUtf8(k.Name))) << k.Name;
        EXPECT_EQ(c.Doc.WorkRecord.Keys.*k.Field, k.Code) << k.Name;
    }
}

TEST(KeyAssignmEditor, ReservedAndUnknownCodesShowNothingAndSurviveLeavingAndClosing) {
    // None of these codes belongs to an offered entry.
    for (Integer code : {0, 1, 8, 12, 200}) {
        EditorContext c;
        c.Doc.WorkRecord.Keys.Pf1 = code;
        FrmKeyAssignm w(c.Ctx);
        ShowActive(w);
        auto* pf1 = Child<QComboBox>(&w, "Combo1_0");
        EXPECT_EQ(pf1->currentIndex(), -1) << code;
        pf1->setFocus();
        QTest::keyClick(pf1, Qt::Key_Tab);  // leaving the list
        EXPECT_FALSE(pf1->hasFocus());
        pf1->setFocus();
        w.close();
        // Neither leaving the list nor closing writes an empty choice over the code, and Pf2 keeps
        // its default 10.
        EXPECT_EQ(c.Doc.WorkRecord.Keys.Pf1, code);
        EXPECT_EQ(c.Doc.WorkRecord.Keys.Pf2, 10);
    }
}

TEST(KeyAssignmEditor, LeavingAndClosingKeepTheChoiceAndSpareAReplacedRecord) {
    EditorContext c;
    FrmKeyAssignm w(c.Ctx);
    ShowActive(w);
    auto* pf2 = Child<QComboBox>(&w, "Combo1_1");
    ASSERT_TRUE(Pick(pf2, "Monitor"));
    pf2->setFocus();
    QTest::keyClick(pf2, Qt::Key_Tab);
    // Leaving the list by Tab committed Monitor as code 4.
    EXPECT_EQ(c.Doc.WorkRecord.Keys.Pf2, 4);
    // A new configuration replaces the record while the window is open, and
    // the window is closed after it with the list focused: the new record
    // keeps its own keys.
    pf2->setFocus();
    InitNewConfig(c.Doc, "20260102");
    QTest::mouseClick(Child<QPushButton>(&w, "CommandClose"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(c.Doc.WorkRecord.Keys.Pf2, 10);
}
