// The channel grid as a dealer uses it: typing into the floating editors,
// Enter to move on, clicks that the grid redirects, and what reaches the
// record.
#include <QClipboard>

#include "ChannelWindowsFixture.h"

namespace vrt::test {
namespace {

using ChannelGrid = ChannelWindowsFixture;

// Checks the first 16 rows: column 0 is numbered, column 10 holds >>, and columns 1 to 9 are
// blank.
TEST_F(ChannelGrid, NewConfigurationShowsEmptySlotsAndOpensTheEditorOnRowOneColumnOne) {
    OpenGrid();
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(Cell(r, 0), QString::number(r));
        EXPECT_EQ(Cell(r, 10), ">>");
        for (int c = 1; c <= 9; ++c) EXPECT_TRUE(Cell(r, c).isEmpty());
    }
    // Row 0 is the header row; its text is checked as it stands.
    EXPECT_EQ(Cell(0, 2), "TX FreQuency");
    EXPECT_EQ(Grid->windowTitle(), "Channel Information[Channel - 1]");
    EXPECT_TRUE(Text1()->isVisible());
    EXPECT_EQ(Focus(), Text1());
    // The editor lies exactly over its cell.
    const QRect cell = Table()->visualItemRect(Table()->item(1, 1));
    EXPECT_EQ(Text1()->geometry(),
              QRect(Table()->viewport()->mapTo(Grid.get(), cell.topLeft()), cell.size()));
    // Columns 7 and 8 exist but are hidden, which is why Enter skips them in the tests below.
    EXPECT_TRUE(Table()->isColumnHidden(7));
    EXPECT_TRUE(Table()->isColumnHidden(8));
}

TEST_F(ChannelGrid, TypingReceiveThenTransmitFrequencyWithEnterStoresBoth) {
    OpenGrid();
    ClickCell(5, 1);
    Type("430.125");
    // Enter stores 430.125 as 43012500 and moves to column 2 of the same row. The window title
    // follows the row.
    Enter();
    ASSERT_NE(Entry(5), nullptr);
    EXPECT_EQ(Entry(5)->RxFreq.Value(), "43012500");
    EXPECT_EQ(Table()->currentRow(), 5);
    EXPECT_EQ(Table()->currentColumn(), 2);
    EXPECT_EQ(Grid->windowTitle(), "Channel Information[Channel - 5]");
    // The transmit frequency starts as a copy of the receive frequency.
    EXPECT_EQ(Text1()->text(), "430.12500");
    EXPECT_EQ(Text1()->selectedText(), "430.12500");
    // Enter on the pre-filled copy stores it as the transmit frequency with TxOff 0. It then moves
    // to column 3, whose editor is the list named Combo1_0.
    Enter();
    EXPECT_EQ(Entry(5)->TxFreq.Value(), "43012500");
    EXPECT_EQ(Entry(5)->TxOff, 0);
    EXPECT_EQ(Table()->currentColumn(), 3);
    EXPECT_EQ(Focus()->objectName(), "Combo1_0");
    EXPECT_EQ(Cell(5, 2), "430.12500");

    // Typing over the copy gives a split channel, without the mouse.
    ClickCell(6, 1);
    Type("440.1");
    Enter();
    Type("445.1");
    Enter();
    EXPECT_EQ(Entry(6)->RxFreq.Value(), "44010000");
    EXPECT_EQ(Entry(6)->TxFreq.Value(), "44510000");
    // No message dialog was raised by either channel.
    EXPECT_TRUE(Dlg.Shown.empty());
}

TEST_F(ChannelGrid, EnterInAnEmptyReceiveFrequencySkipsToTheNextRow) {
    OpenGrid();
    // Row 1 starts empty. Enter there stores nothing and moves to column 1 of row 2.
    Enter();
    EXPECT_EQ(Table()->currentRow(), 2);
    EXPECT_EQ(Table()->currentColumn(), 1);
    EXPECT_EQ(Doc.WorkRecord.ChNum, 0);
    EXPECT_EQ(Focus(), Text1());
}

TEST_F(ChannelGrid, EnterMovesAlongTheRowSkipsHiddenColumnsAndWraps) {
    AddChannel(3, "430.1", "430.1");
    AddChannel(16, "431.1", "431.1");
    OpenGrid();
    const struct {
        int Row, Col, WantRow, WantCol;
    } cases[] = {{3, 5, 3, 6}, {3, 6, 3, 9}, {3, 9, 4, 1}, {16, 9, 1, 1}};
    for (const auto& c : cases) {
        ClickCell(c.Row, c.Col);
        ASSERT_EQ(Table()->currentColumn(), c.Col);
        Enter();
        EXPECT_EQ(Table()->currentRow(), c.WantRow) << c.Row << "," << c.Col;
        EXPECT_EQ(Table()->currentColumn(), c.WantCol) << c.Row << "," << c.Col;
        EXPECT_TRUE(Grid->EditorOf(c.WantCol)->isVisible());
    }
    // Passing through stored nothing new.
    EXPECT_EQ(Entry(3)->TxPower, 1);
    EXPECT_EQ(Entry(3)->ScanAdd, 1);
    EXPECT_EQ(Entry(3)->Bandwidth, 1);
}

TEST_F(ChannelGrid, CellsThatNeedAnotherValueFirstRedirectTheEditor) {
    AddChannel(2, "430.1");  // no transmit frequency
    OpenGrid();
    // Row 7 is empty, so clicks on columns 5, 2 and 9 land on column 1. Row 2 lacks a transmit
    // frequency, so column 4, the encode code, lands on 2. Column 3 stays put.
    const struct { int Row, Col, WantCol; } cases[] = {{7, 5, 1}, {7, 2, 1}, {7, 9, 1}, {2, 4, 2}, {2, 3, 3}};
    for (const auto& c : cases) {
        ClickCell(c.Row, c.Col);
        EXPECT_EQ(Table()->currentRow(), c.Row);
        EXPECT_EQ(Table()->currentColumn(), c.WantCol) << c.Row << "," << c.Col;
        EXPECT_TRUE(Grid->EditorOf(c.WantCol)->isVisible()) << c.Row << "," << c.Col;
        EXPECT_EQ(Grid->EditCol(), c.WantCol);
    }
}

TEST_F(ChannelGrid, ClearingTheReceiveFrequencyEmptiesTheRow) {
    AddChannel(4, "430.1", "431.1");
    AddChannel(9, "432.1");
    OpenGrid();
    ClickCell(4, 1);
    EXPECT_EQ(Text1()->selectedText(), "430.10000");
    // The click selected the whole text, so Backspace empties it. Enter then deletes channel 4,
    // taking ChNum from 2 to 1 and leaving row 9 alone.
    QTest::keyClick(Text1(), Qt::Key_Backspace);
    Enter();
    EXPECT_EQ(Entry(4), nullptr);
    EXPECT_EQ(Doc.WorkRecord.ChNum, 1);
    for (int c = 1; c <= 9; ++c) EXPECT_TRUE(Cell(4, c).isEmpty()) << c;
    EXPECT_EQ(Cell(9, 1), "432.10000");
}

TEST_F(ChannelGrid, ClearingTheTransmitFrequencyClearsTheEncodeCode) {
    AddChannel(1, "430.1", "431.1");
    ASSERT_TRUE(SetChannelField(Doc, English, ChannelNo(1), ColEncTone, "67.0").Result);
    OpenGrid();
    EXPECT_EQ(Cell(1, 4), "67.0");
    ClickCell(1, 2);
    QTest::keyClick(Text1(), Qt::Key_Delete);
    Enter();
    // An emptied transmit frequency is stored as FFFFFFFF. The encode code that depended on it
    // becomes FFFF.
    EXPECT_EQ(Entry(1)->TxFreq.Value(), "FFFFFFFF");
    EXPECT_EQ(Entry(1)->EncTone.Value(), "FFFF");
    EXPECT_TRUE(Cell(1, 2).isEmpty());
    EXPECT_TRUE(Cell(1, 4).isEmpty());
}

TEST_F(ChannelGrid, FrequencyBoxTakesDigitsAndThePointOnly) {
    OpenGrid();
    QApplication::clipboard()->setText(QStringLiteral("435"));
    // Only digits and the point get through: 4a3-0 x.,5 becomes 430.5. The two pastes and the
    // non-Latin character that follow add nothing.
    Type("4a3-0 x.,5");
    QTest::keyClick(Text1(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Text1(), Qt::Key_Insert, Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Click, Text1(), Qt::Key_unknown, QString::fromUtf8("频"), Qt::NoModifier);
    EXPECT_EQ(Text1()->text(), "430.5");
    EXPECT_EQ(Text1()->contextMenuPolicy(), Qt::NoContextMenu);
    // Nine characters at most.
    Type("1234567");
    EXPECT_EQ(Text1()->text().size(), 9);
}

TEST_F(ChannelGrid, OutOfRangeFrequencyWarnsOnceAndIsKept) {
    OpenGrid();
    Type("480");
    Enter();
    // 480 is accepted with one exclamation warning, and 48000000 is stored anyway.
    ASSERT_EQ(Dlg.Shown.size(), 1u);
    EXPECT_EQ(Dlg.Shown[0].Text, "Frequency is out of range.");
    EXPECT_EQ(Dlg.Shown[0].Icon, DlgIcon::Exclamation);
    EXPECT_EQ(Entry(1)->RxFreq.Value(), "48000000");
    // Storing the pre-filled copy is the same frequency: one more warning,
    // then passing through the cells again warns no more.
    Enter();
    EXPECT_EQ(Dlg.Shown.size(), 2u);
    // Two Enters pass columns 1 and 2 with their texts unchanged, so the count stays at two.
    ClickCell(1, 1);
    Enter();
    Enter();
    EXPECT_EQ(Dlg.Shown.size(), 2u);
}

TEST_F(ChannelGrid, ListsStoreTheWordOfTheCurrentLanguage) {
    const struct {
        Language Lang;
        int Col;
        const char* Word;
        // A pointer to member, so one loop can check a different field in each case.
        Integer ChannelEntry::*Field;
        Integer Want;
        int NextCol;  // where Enter goes next (7 and 8 are hidden)
    } cases[] = {
        {Chinese, 5, "低", &ChannelEntry::TxPower, 0, 6},
        {Chinese, 6, "无", &ChannelEntry::ScanAdd, 0, 9},
        {Chinese, 9, "窄带", &ChannelEntry::Bandwidth, 0, 1},
        {English, 5, "Low", &ChannelEntry::TxPower, 0, 6},
        {English, 9, "Narrow", &ChannelEntry::Bandwidth, 0, 1},
    };
    for (const auto& c : cases) {
        // The window is dropped first. Then the document and language are reset, so each case gets
        // a new grid in its own language with a fresh channel 1.
        Grid.reset();
        Doc = Document{};
        Txt.CurLanguage = c.Lang;
        AddChannel(1, "430.1", "430.1");
        OpenGrid(c.Lang);
        ClickCell(1, c.Col);
        auto* list = qobject_cast<QComboBox*>(Grid->EditorOf(c.Col));
        ASSERT_TRUE(list && list->isVisible());
        Choose(list, QString::fromUtf8(c.Word));
        EXPECT_EQ(Entry(1)->*c.Field, c.Want) << c.Word;
        EXPECT_EQ(Cell(1, c.Col), QString::fromUtf8(c.Word));
        // The list stays over its cell; Enter moves on.
        EXPECT_TRUE(list->isVisible());
        Enter();
        EXPECT_EQ(Table()->currentColumn(), c.NextCol);
    }
    // The last case ran in English, so the header is in English.
    EXPECT_EQ(Cell(0, 1), "RX Frequency");
}

TEST_F(ChannelGrid, SwitchingToChineseRewritesHeadersCellsAndLists) {
    AddChannel(1, "430.1", "430.1");
    OpenGrid(English);
    EXPECT_EQ(Cell(1, 5), "High");
    Txt.CurLanguage = Chinese;
    // The language changes with the grid already open. This call rewrites the headers, cells,
    // title and list words in place.
    Grid->ReShowChInfoByLanguage();
    EXPECT_EQ(Cell(1, 5), QString::fromUtf8("高"));
    EXPECT_EQ(Cell(0, 1), QString::fromUtf8("接收频率"));
    EXPECT_EQ(Grid->windowTitle(), QString::fromUtf8("信道信息[信道 - 1]"));
    EXPECT_EQ(Items(qobject_cast<QComboBox*>(Grid->EditorOf(5))), QStringList({"高", "低"}));
    EXPECT_EQ(Items(qobject_cast<QComboBox*>(Grid->EditorOf(6))), QStringList({"有", "无"}));
    EXPECT_EQ(Items(qobject_cast<QComboBox*>(Grid->EditorOf(9))), QStringList({"窄带", "宽带"}));
    // The empty decode code shows the tone list's first word, the one for none.
    EXPECT_EQ(Cell(1, 3), QString::fromUtf8("无"));
    EXPECT_EQ(qobject_cast<QComboBox*>(Grid->EditorOf(3))->itemText(0), QString::fromUtf8("无"));
}

TEST_F(ChannelGrid, ToneListStoresCodesAndShowsAValueItDoesNotOfferWithoutChangingIt) {
    AddChannel(1, "430.1", "430.1");
    AddChannel(2, "430.2", "430.2");
    Doc.WorkRecord.Channels[1].TxPower = 7;  // a value no list word stands for
    OpenGrid();
    auto* tones = qobject_cast<QComboBox*>(Grid->EditorOf(3));
    EXPECT_EQ(tones->count(), 265);
    // 265 entries in all, with D017N at index 51 and D754I last at 264.
    EXPECT_EQ(tones->itemText(51), "D017N");
    EXPECT_EQ(tones->itemText(264), "D754I");
    ClickCell(1, 3);
    Choose(tones, "D023N");
    // D023N is stored as the code 2813, not as its word.
    EXPECT_EQ(Entry(1)->DecTone.Value(), "2813");
    Enter();
    // After Enter the same list widget serves column 4, so this choice stores the encode code.
    Choose(tones, "D754I");
    EXPECT_EQ(Entry(1)->EncTone.Value(), "A9EC");

    ClickCell(2, 5);
    auto* power = qobject_cast<QComboBox*>(Grid->EditorOf(5));
    // A power of 7 matches no word, so the list shows no selection.
    EXPECT_EQ(power->currentIndex(), -1);
    Enter();
    // Enter passes columns 5 and 6 without storing, so the 7 survives.
    Enter();
    EXPECT_EQ(Entry(2)->TxPower, 7);
}

TEST_F(ChannelGrid, MoreColumnAndButtonOpenOneChannelDialog) {
    AddChannel(3, "430.1");
    OpenGrid();
    // A click in the >> column opens the channel dialog on that row.
    ClickCell(3, 10);
    FrmCHInfoEdit* dialog = Grid->ChannelEditDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ChannelNo(), 3);
    Grid->findChild<QPushButton*>(QStringLiteral("CommandCHInfoEdit"))->click();
    // Pressing the button again and then clicking row 5's >> reuses the open dialog and moves it
    // to channel 5. It never makes a second dialog.
    ClickCell(5, 10);
    EXPECT_EQ(Grid->ChannelEditDialog(), dialog);
    EXPECT_EQ(Grid->findChildren<FrmCHInfoEdit*>().size(), 1);
    EXPECT_EQ(dialog->ChannelNo(), 5);
}

}  // namespace
}  // namespace vrt::test
