// The channel edit dialog: following the grid, the lists that depend on the
// decode code and the option signalling, the empty slot, and storing.
#include <QCheckBox>
#include <QLabel>

#include "ChannelWindowsFixture.h"
#include "editors/EditorConventions.h"

namespace vrt::test {
namespace {

// Adds to the channel window fixture a handle on the open edit dialog and lookups of its controls
// by object name.
class ChannelEdit : public ChannelWindowsFixture {
protected:
    FrmCHInfoEdit* Dialog = nullptr;

    // Clicking column 1 of the row selects it before the grid's button opens the dialog, so the
    // dialog opens on that row. Making the dialog the active window lets later key clicks reach
    // it.
    void OpenDialogOn(int row, Language language = English) {
        OpenGrid(language);
        ClickCell(row, 1);
        Grid->findChild<QPushButton*>(QStringLiteral("CommandCHInfoEdit"))->click();
        Dialog = Grid->ChannelEditDialog();
        ASSERT_NE(Dialog, nullptr);
        ASSERT_EQ(Dialog->ChannelNo(), row);
        QApplication::setActiveWindow(Dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog));
    }
    // EXPECT_NE rather than ASSERT_NE, because an ASSERT cannot stand in a function that returns a
    // value. A missing control is reported with its name, and nullptr comes back.
    template <class W = QComboBox>
    W* Control(const char* name) const {
        auto* w = Dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // List(n) is the combo box named Combo2_n, e.g. List(4) is Combo2_4. The label test pairs
    // Label2_(n+2) with it.
    QComboBox* List(int n) const {
        return Control(QStringLiteral("Combo2_%1").arg(n).toLatin1().constData());
    }
};

TEST_F(ChannelEdit, FollowsTheGridRowAndItsOwnChannelList) {
    AddChannel(3, "430.1", "431.1");
    AddChannel(7, "440.1");
    // The dialog opens on channel 7 and shows its receive frequency with five decimals.
    OpenDialogOn(7);
    EXPECT_EQ(Control<QLineEdit>("Text1")->text(), "440.10000");
    // A click on another grid row moves the dialog to channel 3, its channel list included.
    ClickCell(3, 5);
    EXPECT_EQ(Dialog->ChannelNo(), 3);
    EXPECT_EQ(Control("Combo1")->currentText(), "3");
    EXPECT_EQ(Control<QLineEdit>("Text2")->text(), "431.10000");

    // Picking a channel in the dialog shows it and leaves the grid alone.
    Choose(Control("Combo1"), "7");
    EXPECT_EQ(Control<QLineEdit>("Text1")->text(), "440.10000");
    EXPECT_EQ(Grid->EditRow(), 3);
    EXPECT_FALSE(List(1)->isEnabled());  // no transmit frequency: no encode code

    // A store in the dialog reaches the grid row at once, and back.
    Choose(List(4), "Low");
    // The dialog is on channel 7 while the grid stays on row 3. The power stored is 0 for Low, and
    // row 7's power column shows it at once.
    EXPECT_EQ(Entry(7)->TxPower, 0);
    EXPECT_EQ(Cell(7, 5), "Low");
    ClickCell(3, 9);
    // A choice in the grid's bandwidth list on row 3 shows in the dialog's List(5).
    Choose(qobject_cast<QComboBox*>(Grid->EditorOf(9)), "Narrow");
    EXPECT_EQ(List(5)->currentText(), "Narrow");
}

TEST_F(ChannelEdit, GridAndDialogNeverUndoEachOther) {
    AddChannel(3, "430.1", "431.1");
    OpenGrid();
    // A frequency typed in the grid is stored when the focus goes to the dialog.
    ClickCell(3, 2);
    // The text is typed but not entered. The click that moves the focus to the dialog stores it:
    // 432.5 becomes 43250000.
    Type("432.5");
    Grid->findChild<QPushButton*>(QStringLiteral("CommandCHInfoEdit"))->click();
    Dialog = Grid->ChannelEditDialog();
    EXPECT_EQ(Entry(3)->TxFreq.Value(), "43250000");
    EXPECT_EQ(Control<QLineEdit>("Text2")->text(), "432.50000");

    // The grid's open list follows a change made in the dialog ...
    QApplication::setActiveWindow(Grid.get());
    ClickCell(3, 5);
    auto* gridPower = qobject_cast<QComboBox*>(Grid->EditorOf(5));
    ASSERT_TRUE(gridPower->isVisible());
    QApplication::setActiveWindow(Dialog);
    Choose(List(4), "Low");
    EXPECT_EQ(gridPower->currentText(), "Low");
    // ... so leaving it later does not put the old value back.
    QApplication::setActiveWindow(Grid.get());
    // Leaving the grid editor for column 6 commits what it shows. Since it already followed the
    // dialog, the power stays 0.
    ClickCell(3, 6);
    EXPECT_EQ(Entry(3)->TxPower, 0);

    // Clearing the channel in the dialog takes the grid's editor away.
    auto* text1 = Control<QLineEdit>("Text1");
    QApplication::setActiveWindow(Dialog);
    text1->setFocus();
    text1->clear();
    // Enter on an emptied receive frequency deletes channel 3, so Entry(3) is null.
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(Entry(3), nullptr);
    EXPECT_FALSE(Grid->EditorOf(6)->isVisible());
    EXPECT_TRUE(Cell(3, 6).isEmpty());
}

TEST_F(ChannelEdit, EmptySlotOffersOnlyTheReceiveFrequencyAndCreatesTheChannel) {
    // Row 4 has no channel yet.
    OpenDialogOn(4);
    auto* text1 = Control<QLineEdit>("Text1");
    EXPECT_TRUE(text1->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>("Text2")->isEnabled());
    // Every dependent list is disabled and holds one blank item until a receive frequency exists.
    for (int n = 0; n < FrmCHInfoEdit::ListCount; ++n) {
        EXPECT_FALSE(List(n)->isEnabled()) << n;
        EXPECT_EQ(Items(List(n)), QStringList{" "}) << n;
    }
    for (const char* check : {"Check1_0", "Check1_1"}) EXPECT_FALSE(Control<QCheckBox>(check)->isEnabled());

    text1->setFocus();
    // Entering 440.5 creates channel 4 with 44050000. The grid's column 1 shows it as 440.50000.
    QTest::keyClicks(text1, "440.5");
    QTest::keyClick(text1, Qt::Key_Return);
    ASSERT_NE(Entry(4), nullptr);
    EXPECT_EQ(Entry(4)->RxFreq.Value(), "44050000");
    EXPECT_EQ(Cell(4, 1), "440.50000");
    EXPECT_EQ(Focus(), Control<QLineEdit>("Text2"));  // Enter moves on as Tab
    EXPECT_TRUE(Control<QLineEdit>("Text2")->isEnabled());
    // The settings a new channel starts with, by list index as shown. List 1, the encode code, is
    // absent because there is no transmit frequency yet.
    const struct {
        int List;
        const char* Shown;
    } defaults[] = {{0, "None"}, {2, "None"}, {3, "Carrier"}, {4, "High"},
                    {5, "Wide"}, {6, "Off"},  {7, "Off"},     {8, "1"}};
    for (const auto& d : defaults) {
        EXPECT_TRUE(List(d.List)->isEnabled()) << d.List;
        EXPECT_EQ(List(d.List)->currentText(), d.Shown) << d.List;
    }
    EXPECT_FALSE(List(1)->isEnabled());
    EXPECT_TRUE(Control<QCheckBox>("Check1_1")->isChecked());   // scan add
    EXPECT_FALSE(Control<QCheckBox>("Check1_2")->isVisible());  // compander stays hidden

    // The focus is in Text2 after the last Enter. Entering 441 stores 44100000 and enables
    // List(1), which offers the full 265 tone entries.
    QTest::keyClicks(Focus(), "441");
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(Entry(4)->TxFreq.Value(), "44100000");
    EXPECT_TRUE(List(1)->isEnabled());
    EXPECT_EQ(Items(List(1)).size(), 265);
}

TEST_F(ChannelEdit, DependentListsFollowDecodeCodeAndOptionSignalling) {
    AddChannel(1, "430.1", "430.1");
    OpenDialogOn(1);
    EXPECT_EQ(Items(List(3)), QStringList({"Carrier"}));
    EXPECT_EQ(Items(List(6)), QStringList({"Off", "Carrier"}));

    // Choosing DTMF as option signalling stores OptSignal 1. It adds the combined choices to
    // List(3) and the Option Signalling entry to List(6).
    Choose(List(2), "DTMF");
    EXPECT_EQ(Entry(1)->OptSignal, 1);
    EXPECT_EQ(Items(List(3)), QStringList({"Carrier", "Carrier + Opt.Sig.", "Carrier or Opt.Sig"}));
    EXPECT_EQ(Items(List(6)), QStringList({"Off", "Carrier", "Option Signalling"}));
    Choose(List(6), "Option Signalling");
    // Option Signalling stores 3 even though it is the third entry here. The stored value follows
    // the entry, not its position.
    EXPECT_EQ(Entry(1)->BusyLockout, 3);
    Choose(List(3), "Carrier or Opt.Sig");
    EXPECT_EQ(Entry(1)->SpUnmute, 2);

    Choose(List(0), "67.0");
    // With a decode code, List(3) relabels its entries and keeps the selected index 2. List(6)
    // inserts QT/DQ before Option Signalling.
    EXPECT_EQ(Entry(1)->DecTone.Value(), "029E");
    EXPECT_EQ(Items(List(3)), QStringList({"QT/DQT", "QT/DQT + Opt.Sig.", "QT/DQT or Opt.Sig"}));
    EXPECT_EQ(List(3)->currentText(), "QT/DQT or Opt.Sig");
    EXPECT_EQ(Items(List(6)), QStringList({"Off", "Carrier", "QT/DQ", "Option Signalling"}));
    Choose(List(6), "QT/DQ");
    // QT/DQ is now the third entry and stores 2.
    EXPECT_EQ(Entry(1)->BusyLockout, 2);
    EXPECT_EQ(Cell(1, 3), "67.0");

    // "None" for the option signalling takes back what depended on it.
    Choose(List(2), "None");
    // Dropping the option signalling resets the speaker unmute from 2 to 0. The busy list loses
    // its Option Signalling entry.
    EXPECT_EQ(Entry(1)->SpUnmute, 0);
    EXPECT_EQ(List(3)->currentText(), "QT/DQT");
    EXPECT_EQ(Items(List(6)), QStringList({"Off", "Carrier", "QT/DQ"}));
    // Clearing the decode code turns a QT/DQT busy lockout into Carrier.
    Choose(List(0), "None");
    EXPECT_EQ(Entry(1)->BusyLockout, 1);
    EXPECT_EQ(List(6)->currentText(), "Carrier");
    // With no decode code and unmute 0, List(3) falls back to Carrier.
    EXPECT_EQ(List(3)->currentText(), "Carrier");
}

TEST_F(ChannelEdit, ShowsStoredValuesEvenWhereTheListIsShorterAndStoresNothingByShowing) {
    AddChannel(1, "430.1");
    AddChannel(2, "430.2");
    // These values are written straight into the record, past the dialog, to see how it shows
    // them.
    auto& ch1 = Doc.WorkRecord.Channels[0];
    ch1.OptSignal = 1;
    ch1.BusyLockout = 3;  // the third entry of a list without QT/DQ
    ch1.SpUnmute = 1;
    // AutodialMemory 5 is shown as 6, one more than the stored value.
    ch1.AutodialMemory = 5;
    ch1.BeatShift = 1;
    Doc.WorkRecord.Channels[1].BusyLockout = 2;  // QT/DQT lockout without a decode code
    // A snapshot to prove below that showing and tabbing store nothing.
    const ConfigRecord before = Doc.WorkRecord;

    OpenDialogOn(1);
    EXPECT_EQ(List(6)->currentText(), "Option Signalling");
    EXPECT_EQ(List(3)->currentText(), "Carrier + Opt.Sig.");
    EXPECT_EQ(List(8)->currentText(), "6");
    EXPECT_TRUE(Control<QCheckBox>("Check1_0")->isChecked());
    ClickCell(2, 1);
    // Channel 2's stored lockout 2 has no entry in a list without QT/DQ, so no item is selected.
    // The value is not rewritten.
    EXPECT_EQ(List(6)->currentIndex(), -1);  // not offered: no selection
    // Tabbing through every control with Enter changes nothing.
    QApplication::setActiveWindow(Dialog);
    Control("Combo1")->setFocus();
    // Sixteen Enters walk through the dialog's controls, each acting as Tab. The whole record must
    // compare equal afterwards.
    for (int i = 0; i < 16; ++i) QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(Doc.WorkRecord, before);
}

TEST_F(ChannelEdit, ChecksAndAutodialStore) {
    AddChannel(2, "430.1");
    OpenDialogOn(2);
    // Clicking Check1_0 sets BeatShift to 1. Clicking Check1_1 clears the scan add, which a new
    // channel has checked, so the grid's column 6 reads No.
    QTest::mouseClick(Control<QCheckBox>("Check1_0"), Qt::LeftButton);
    QTest::mouseClick(Control<QCheckBox>("Check1_1"), Qt::LeftButton);
    // Choosing 8 stores 7, one less than the word shown. Choosing On in List(7) stores PttId 1.
    Choose(List(8), "8");
    Choose(List(7), "On");
    EXPECT_EQ(Entry(2)->BeatShift, 1);
    EXPECT_EQ(Entry(2)->ScanAdd, 0);
    EXPECT_EQ(Cell(2, 6), "No");
    EXPECT_EQ(Entry(2)->AutodialMemory, 7);
    EXPECT_EQ(Entry(2)->PttId, 1);
}

TEST_F(ChannelEdit, ChineseCaptionsAndWords) {
    AddChannel(1, "430.1");
    // The decode code is set before the dialog opens, so the busy lockout list already offers its
    // QT/DQT entry.
    ASSERT_TRUE(SetChannelField(Doc, Chinese, ChannelNo(1), ColDecTone, "D023N").Result);
    OpenDialogOn(1, Chinese);
    EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("信道编辑"));
    EXPECT_EQ(Control<QLabel>("Label2_8")->text(), QString::fromUtf8("繁忙信道锁定"));
    EXPECT_EQ(Items(List(6)), QStringList({"关", "载波", "QT/DQT"}));
    // In Chinese that entry reads QT/DQT and still stores 2.
    Choose(List(6), "QT/DQT");
    EXPECT_EQ(Entry(1)->BusyLockout, 2);
    EXPECT_EQ(List(3)->currentText(), "QT/DQT");
}

// The dialog is reopened for each language, since label widths depend on the words.
TEST_F(ChannelEdit, LabelsEndOneGapBeforeTheirControls) {
    for (Language lang : {English, Chinese}) {
        OpenDialogOn(1, lang);
        const int gap = TwipsToPixels(100);
        auto check = [&](const char* label, const char* control) {
            auto* l = Control<QLabel>(label);
            auto* c = Dialog->findChild<QWidget*>(QString::fromLatin1(control));
            // QRect::right() is x + width - 1, hence the +1. A label ending at pixel 99 with a gap
            // of 10 puts its control at 110.
            EXPECT_EQ(l->geometry().right() + 1 + gap, c->x()) << label;
            EXPECT_GE(l->x(), 0) << label;
            // The label is at least as wide as its text needs.
            EXPECT_GE(l->width(), l->sizeHint().width()) << label;
        };
        check("Label1", "Combo1");
        check("Label2_0", "Text1");
        check("Label2_1", "Text2");
        // Label2_2 to Label2_10 pair with Combo2_0 to Combo2_8.
        for (int n = 2; n <= 10; ++n)
            check(QStringLiteral("Label2_%1").arg(n).toLatin1().constData(),
                  QStringLiteral("Combo2_%1").arg(n - 2).toLatin1().constData());
    }
}

}  // namespace
}  // namespace vrt::test
