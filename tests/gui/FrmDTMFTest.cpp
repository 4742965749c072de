// The DTMF window against the working record, driven by keys and mouse.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "ServiceEditorsFixture.h"
#include "editors/FrmDTMF.h"

namespace vrt::test {
namespace {

// ShowPage switches the tab and processes events, so that page's widgets are shown and laid out
// before keys or clicks reach them.
class FrmDTMFTest : public EditorFixture<FrmDTMF> {
protected:
    void ShowPage(int page) {
        Child<QTabWidget>("SSTab1")->setCurrentIndex(page);
        QApplication::processEvents();
    }
};

// Copies a raw fixed field into a std::string so gtest compares and prints it with any NUL kept.
std::string Raw(std::string_view s) {
    return std::string(s);
}

TEST_F(FrmDTMFTest, NewConfigurationShowsDefaultsAndLabelsEndAtTheirControls) {
    for (int language : {English, Chinese}) {
        Txt.CurLanguage = static_cast<std::int16_t>(language);
        Open();
        const bool en = language == English;
        EXPECT_EQ(W->windowTitle(), en ? QString("DTMF") : QString::fromUtf8("DTMF(双音多频)"));
        EXPECT_EQ(Child<QComboBox>("Combo1_0")->currentText(), "6");
        EXPECT_EQ(Child<QComboBox>("Combo1_1")->currentText(), "0");
        EXPECT_EQ(Child<QComboBox>("Combo1_2")->currentText(), "100");
        // 19 entries in the first-digit delay list.
        EXPECT_EQ(Child<QComboBox>("Combo1_2")->count(), 19);
        EXPECT_EQ(Child<QComboBox>("Combo1_3")->currentText(), "0");
        EXPECT_EQ(Child<QComboBox>("Combo1_4")->currentText(),
                  en ? QString("D Code") : QString::fromUtf8("D 码"));
        EXPECT_EQ(Child<QComboBox>("Combo1_4")->itemText(16),
                  en ? QString("16s") : QString::fromUtf8("16秒"));
        EXPECT_TRUE(Child<QCheckBox>("Check1")->isChecked());
        EXPECT_EQ(Child<QLineEdit>("Text1")->text(), "000");
        EXPECT_EQ(Child<QComboBox>("Combo2_0")->currentText(), en ? QString("Off") : QString::fromUtf8("关"));
        EXPECT_EQ(Child<QComboBox>("Combo2_1")->currentText(), "10");
        EXPECT_EQ(Child<QComboBox>("Combo2_2")->currentIndex(), 0);
        EXPECT_EQ(Child<QComboBox>("Combo2_3")->currentIndex(), 0);
        EXPECT_FALSE(Child<QCheckBox>("Check2")->isChecked());
        EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "");
        EXPECT_EQ(Child<QComboBox>("Combo3")->currentText(),
                  en ? QString("TX Inhibit") : QString::fromUtf8("发射抑制"));
        EXPECT_EQ(Child<QPushButton>("CommandClose")->text(),
                  en ? QString("&Close") : QString::fromUtf8("关闭(&C)"));
        for (int row = 1; row <= 8; ++row) {
            EXPECT_EQ(Cell(row, 0), QString::number(row));
            EXPECT_EQ(Cell(row, 1), "");
        }
        EXPECT_EQ(Cell(0, 1), en ? QString("Autodial Memory") : QString::fromUtf8("自动拨号存储器"));
        // No gap between a label and its control in this window.
        auto* label = Child<QLabel>("Label2_2");
        // QRect::right() is x + width - 1, so right() + 1 equal to the list's x means the label's
        // last pixel touches the list.
        EXPECT_EQ(label->geometry().right() + 1, Child<QComboBox>("Combo2_1")->x());
        EXPECT_EQ(label->text(),
                  en ? QString("Auto Reset Timer[s]") : QString::fromUtf8("自动复位定时器[秒]"));
        // The autodial edit box stays hidden until a cell is clicked.
        EXPECT_FALSE(Child<QLineEdit>("Text3")->isVisible());
    }
    // Opening in both languages wrote nothing into the working record.
    EXPECT_EQ(Doc.WorkRecord, Doc.FileRecord) << "showing the record changes nothing";
}

TEST_F(FrmDTMFTest, ListsStoreWhatTheUserPicks) {
    struct Case {
        const char* Combo;
        QString Typed;
        Integer DtmfInfo::*Field;
        Integer Stored;
    };
    // The delay is stored as the shown value divided by ten (250 gives 25); the group code stores
    // the character code, '#' as 35 and '*' as 42, with 0 for Off.
    const Case cases[] = {
        {"Combo1_2", "250", &DtmfInfo::FirstDigitDelay, 25},
        {"Combo1_0", "15", &DtmfInfo::Speed, 3},
        {"Combo2_0", "#", &DtmfInfo::GroupCode, 35},
        {"Combo2_0", "*", &DtmfInfo::GroupCode, 42},
        {"Combo2_0", "Off", &DtmfInfo::GroupCode, 0},
        {"Combo2_2", "Continuous", &DtmfInfo::CallAlert, 2},
        {"Combo3", "TX/RX Inhibit", &DtmfInfo::StunType, 1},
    };
    Open();
    for (const Case& c : cases) {
        // Lists named Combo1 sit on the first page and the rest on the second; that page is shown
        // before keys are sent.
        ShowPage(QString(c.Combo).startsWith("Combo1") ? 0 : 1);
        Choose(c.Combo, c.Typed);
        EXPECT_EQ(Doc.WorkRecord.Dtmf.*c.Field, c.Stored) << c.Combo << " " << c.Typed.toStdString();
    }
}

TEST_F(FrmDTMFTest, ShortIdCodeWarnsOnceAndStoresTheDefault) {
    Open();
    ShowPage(1);
    auto* id = Child<QLineEdit>("Text1");
    // Two digits is too short: leaving shows one critical message, the box goes back to 000, and
    // the field holds 000 and 7 spaces, 10 bytes without NUL.
    TypeInto(id, "12");
    QTest::keyClick(id, Qt::Key_Tab);
    ASSERT_EQ(Dlg.Shown.size(), 1u);
    EXPECT_EQ(Dlg.Shown[0].Text, "Invalid Data");
    EXPECT_EQ(Dlg.Shown[0].Icon, DlgIcon::Critical);
    EXPECT_EQ(id->text(), "000");
    EXPECT_EQ(Raw(Doc.WorkRecord.Dtmf.IdCode.Raw()), "000       ");

    // Letters cannot be typed; a full code is stored as typed, without NUL.
    TypeInto(id, "6a0b68x2");
    EXPECT_EQ(id->text(), "60682");
    QTest::keyClick(id, Qt::Key_Enter);  // Enter moves on like Tab
    EXPECT_FALSE(id->hasFocus());
    EXPECT_EQ(Raw(Doc.WorkRecord.Dtmf.IdCode.Raw()), "60682     ");
    EXPECT_EQ(Dlg.Shown.size(), 1u);
}

TEST_F(FrmDTMFTest, StunCodeTakesDtmfCharactersOnly) {
    QGuiApplication::clipboard()->setText("999");
    Open();
    ShowPage(1);
    auto* stun = Child<QLineEdit>("Text2");
    // Lower-case letters become upper case; space, E and the dash are dropped, and the pasted 999
    // is refused.
    TypeInto(stun, "1b E-#*d");
    QTest::keyClick(stun, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(stun->text(), "1B#*D");
    EXPECT_EQ(stun->contextMenuPolicy(), Qt::NoContextMenu);
    QTest::keyClick(stun, Qt::Key_Tab);
    // Five characters, a NUL and four spaces make the 10 bytes.
    EXPECT_EQ(Raw(Doc.WorkRecord.Dtmf.StunCode.Raw()), std::string("1B#*D\0    ", 10));

    TypeInto(stun, "0123456789");
    QTest::keyClick(stun, Qt::Key_Tab);
    // Ten digits fill the field, leaving no room for a NUL.
    EXPECT_EQ(Raw(Doc.WorkRecord.Dtmf.StunCode.Raw()), "0123456789");
}

TEST_F(FrmDTMFTest, AutodialEntriesKeepTheirCreationOrder) {
    Open();
    ShowPage(2);
    auto* box = Child<QLineEdit>("Text3");
    // Row 5 is filled before row 2; the list keeps that order, not row order. Clicking another
    // cell commits the box.
    ClickCell(5, 1);
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "123*a");
    ClickCell(2, 1);
    QTest::keyClicks(box, "0123456789ABCD*#");  // a full code: no NUL
    ClickCell(3, 1);                            // leaving an empty row creates nothing
    ClickCell(4, 1);

    const ConfigRecord& rec = Doc.WorkRecord;
    ASSERT_EQ(rec.AutodialCount, 2);
    EXPECT_EQ(rec.Autodial[0].No, 5);
    // Five characters, a NUL and ten spaces make the 16 bytes.
    EXPECT_EQ(Raw(rec.Autodial[0].Code.Raw()), std::string("123*A\0          ", 16));
    EXPECT_EQ(rec.Autodial[1].No, 2);
    EXPECT_EQ(Raw(rec.Autodial[1].Code.Raw()), "0123456789ABCD*#");
    EXPECT_EQ(Cell(5, 1), "123*A");
    EXPECT_EQ(Cell(2, 1), "0123456789ABCD*#");

    // Clearing row 5 removes its entry; the later one moves down.
    ClickCell(5, 1);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // Clicking row 1 commits the cleared row 5, which removes its entry.
    ClickCell(1, 1);
    ASSERT_EQ(rec.AutodialCount, 1);
    EXPECT_EQ(rec.Autodial[0].No, 2);
    EXPECT_EQ(Cell(5, 1), "");

    // A window opened again shows the list in its rows.
    W.reset();
    Open();
    EXPECT_EQ(Cell(2, 1), "0123456789ABCD*#");
    EXPECT_EQ(Cell(5, 1), "");
}

TEST_F(FrmDTMFTest, FirstClickOnRowOneOpensTheEditBox) {
    Open();
    ShowPage(2);
    ClickCell(1, 1);
    auto* box = Child<QLineEdit>("Text3");
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(W->EditRow(), 1);
    const QRect cell = Grid()->visualItemRect(Grid()->item(1, 1));
    // The box sits over the cell: the grid's y plus the viewport's offset plus the cell's y, in
    // window coordinates.
    EXPECT_EQ(box->y(), Grid()->y() + Grid()->viewport()->y() + cell.y());
    EXPECT_EQ(Cell(0, 1), "Autodial Memory");
    // Opening the box on a row creates no entry by itself.
    EXPECT_EQ(Doc.WorkRecord.AutodialCount, 0);
}

TEST_F(FrmDTMFTest, ValuesTheListsDoNotOfferShowNoSelectionAndStay) {
    Doc.WorkRecord.Dtmf.FirstDigitDelay = 12;  // 120 ms is not on the 50 ms list
    Doc.WorkRecord.Dtmf.GroupCode = 'E';
    Doc.WorkRecord.Dtmf.CallAlert = 7;
    Open();
    // A stored value the list does not offer leaves the list with no selection.
    EXPECT_EQ(Child<QComboBox>("Combo1_2")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>("Combo2_0")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>("Combo2_2")->currentIndex(), -1);
    W->close();
    // Closing must not overwrite values that no list entry showed.
    EXPECT_EQ(Doc.WorkRecord.Dtmf.FirstDigitDelay, 12);
    EXPECT_EQ(Doc.WorkRecord.Dtmf.GroupCode, 'E');
    EXPECT_EQ(Doc.WorkRecord.Dtmf.CallAlert, 7);
}

}  // namespace
}  // namespace vrt::test
