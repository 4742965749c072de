/*
 * Drives the embedded message window with real keys and checks the working record's two
 * 32-character message fields. A line shorter than 32 is stored with a NUL and padded with spaces;
 * a full line is stored without NUL and longer input is cut at 32. Non-ASCII keys, pastes and cuts
 * leave the text unchanged. Opening on stored lines shows them without writing them back, and
 * closing after the record was replaced leaves the new record as it is.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include "editors/FrmEmbMsg.h"
#include "support/EditorTestKit.h"

using namespace vrt;
using namespace vrt::test;

namespace {

// Members are built in declaration order: the context, then the window on it, then the two boxes
// looked up in that window.
struct EmbMsgFixture : ::testing::Test {
    EditorContext C;
    FrmEmbMsg W{C.Ctx};
    QLineEdit* Line1 = Child<QLineEdit>(&W, "Text1_0");
    QLineEdit* Line2 = Child<QLineEdit>(&W, "Text1_1");
    void SetUp() override {
        ShowActive(W);
        Line1->setFocus();
    }
};

}  // namespace

TEST_F(EmbMsgFixture, AShortLineIsStoredWithItsNulAndSpaces) {
    EXPECT_EQ(W.windowTitle(), "Embedded Message");
    QTest::keyClicks(Line1, "HELLO");
    QTest::keyClick(Line1, Qt::Key_Return);
    EXPECT_TRUE(Line2->hasFocus());
    // HELLO is 5 characters, the NUL makes 6, and 26 spaces fill the field to 32.
    EXPECT_EQ(C.Doc.WorkRecord.EmbMessage1.Raw(), std::string("HELLO") + '\0' + std::string(26, ' '));
    // The second line, never touched, holds the empty value with its NUL.
    EXPECT_EQ(C.Doc.WorkRecord.EmbMessage2, FixedText<32>::WithNul(""));
}

TEST_F(EmbMsgFixture, AFullLineIsStoredWithoutNul) {
    const std::string full = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    // 36 characters are typed; the box keeps the first 32, which fill the field with no room for a
    // NUL.
    QTest::keyClicks(Line1, QString::fromStdString(full + "WXYZ"));
    EXPECT_EQ(Line1->text().size(), 32);
    EXPECT_EQ(C.Doc.WorkRecord.EmbMessage1.Raw(), full);
}

TEST_F(EmbMsgFixture, NonAsciiAndTheClipboardAreRefused) {
    QTest::keyClick(Line1, 'A');
    // Keys of characters outside ASCII, as an input method without composition sends them.
    for (QChar ch : QString::fromUtf8("中é"))
        QTest::sendKeyEvent(QTest::Click, Line1, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(Line1, 'B');
    EXPECT_EQ(Line1->text(), "AB");
    QGuiApplication::clipboard()->setText("PASTED");
    QTest::keyClick(Line1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Line1, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(Line1, Qt::Key_A, Qt::ControlModifier);
    // Select-all and cut would empty the box if allowed; the text must still read AB.
    QTest::keyClick(Line1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Line1->text(), "AB");
    EXPECT_EQ(Line1->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(C.Doc.WorkRecord.EmbMessage1.Value(), "AB");
}

TEST_F(EmbMsgFixture, StoredLinesAreShownAndLeavingThemUntouchedChangesNothing) {
    // Stored without a NUL, unlike what a typed short line produces, so a write on leaving would
    // show up in the record.
    C.Doc.WorkRecord.EmbMessage1 = FixedText<32>::Of("NO NUL HERE");  // spaces, no NUL
    C.Doc.WorkRecord.EmbMessage2 = FixedText<32>::WithNul("SECOND");
    const ConfigRecord before = C.Doc.WorkRecord;
    FrmEmbMsg w(C.Ctx);
    ShowActive(w);
    auto* line1 = Child<QLineEdit>(&w, "Text1_0");
    auto* line2 = Child<QLineEdit>(&w, "Text1_1");
    EXPECT_EQ(line2->text(), "SECOND");
    line1->setFocus();
    QTest::keyClick(line1, Qt::Key_Tab);
    QTest::keyClick(line2, Qt::Key_Tab);
    // Tabbing through both boxes without typing must leave the whole record unchanged.
    EXPECT_EQ(C.Doc.WorkRecord, before);
    line2->setFocus();
    QTest::keyClick(line2, Qt::Key_End);
    QTest::keyClicks(line2, "!");
    // One keystroke is enough to store the line in the NUL form.
    EXPECT_EQ(C.Doc.WorkRecord.EmbMessage2, FixedText<32>::WithNul("SECOND!"));
}

TEST_F(EmbMsgFixture, ClosingAfterTheRecordWasReplacedLeavesTheNewRecordAlone) {
    QTest::keyClicks(Line1, "OLD");
    EXPECT_EQ(C.Doc.WorkRecord.EmbMessage1.Value(), "OLD");
    // The record is replaced while Line1 still has focus; closing takes that focus away, and the
    // record must keep the new configuration's empty message rather than OLD.
    InitNewConfig(C.Doc, "20260102");
    W.close();  // the focused box is left as the window goes
    EXPECT_FALSE(Line1->hasFocus());
    EXPECT_EQ(C.Doc.WorkRecord.EmbMessage1, FixedText<32>::WithNul(""));
}
