// The test frequency window against the working record, driven by keys and
// mouse.
#include <QPushButton>

#include "ServiceEditorsFixture.h"
#include "editors/FrmTestFre.h"
#include "codec/BandTables.h"
#include "codec/FreqCodec.h"
#include "codec/ModelBand.h"

namespace vrt::test {
namespace {

class FrmTestFreTest : public EditorFixture<FrmTestFre> {
protected:
    // The single edit box named Text1 that moves over the clicked grid cell.
    QLineEdit* Box() { return Child<QLineEdit>("Text1"); }

    // Finds the entry whose No is the given grid row by searching the whole list, since entries
    // follow the order they were added; returns nullptr when none matches.
    const TestFreqEntry* Entry(int no) {
        for (int i = 0; i < Doc.WorkRecord.TestFreqCount; ++i)
            if (Doc.WorkRecord.TestFreqs[i].No == no) return &Doc.WorkRecord.TestFreqs[i];
        return nullptr;
    }
    // Types into a cell and leaves it for another one.
    void TypeInCell(int row, int col, const QString& typed, int nextRow = 16, int nextCol = 1) {
        ClickCell(row, col);
        Box()->selectAll();
        QTest::keyClicks(Box(), typed);
        // Leaving the cell is what checks, rounds and stores the value; row 16, column 1 is the
        // default target.
        ClickCell(nextRow, nextCol);
    }
};

// Reads a fixed eight-character field up to its first NUL, giving the digits as stored.
std::string Stored(const FixedText<8>& f) {
    return std::string(f.BeforeNul());
}

TEST_F(FrmTestFreTest, NewConfigurationShowsTheBandDefaults) {
    for (int language : {English, Chinese}) {
        Txt.CurLanguage = static_cast<std::int16_t>(language);
        Open();
        const bool en = language == English;
        EXPECT_EQ(W->windowTitle(), en ? QString("Test Frequency") : QString::fromUtf8("测试频率"));
        EXPECT_EQ(Cell(0, 0), en ? QString("Chennal") : QString::fromUtf8("信道"));
        EXPECT_EQ(Cell(0, 2), en ? QString("TX[MHz]") : QString::fromUtf8("发射[MHz]"));
        EXPECT_EQ(Child<QPushButton>("CommandHelp")->text(),
                  en ? QString("&Help") : QString::fromUtf8("帮助(&H)"));
        // The band's row of the default table supplies the six channels a new configuration starts
        // with; rows 7 to 16 stay empty.
        const auto& defaults = DefaultTestFreqTable()[BandRowOf(Doc.BandText)];
        for (int row = 1; row <= 16; ++row) {
            EXPECT_EQ(Cell(row, 0), "");
            // Defaults are expected as NormalizeFreqInput writes them for 400 to 470 MHz, not as
            // the table spells them.
            const std::string rx = row <= 6 ? NormalizeFreqInput(defaults[row - 1].Rx, 400, 470).Text : "";
            const std::string tx = row <= 6 ? NormalizeFreqInput(defaults[row - 1].Tx, 400, 470).Text : "";
            EXPECT_EQ(Cell(row, 1).toStdString(), rx) << row;
            EXPECT_EQ(Cell(row, 2).toStdString(), tx) << row;
        }
        // All sixteen rows show without scrolling.
        QTableWidget* grid = Grid();
        EXPECT_LE(grid->visualItemRect(grid->item(16, 2)).bottom(), grid->viewport()->height());
    }
    // Neither language showed a message.
    EXPECT_TRUE(Dlg.Shown.empty());
    EXPECT_EQ(Doc.WorkRecord, Doc.FileRecord);
}

TEST_F(FrmTestFreTest, TypedFrequenciesAreCheckedRoundedAndStored) {
    struct Case {
        int Row, Col;
        QString Typed;
        std::string Rx, Tx;  // stored
        bool Warned;
    };
    // A receive value typed into a new row is copied to transmit; 430.1234 is stored as 43012000;
    // 50 and 600 are pulled to 400 and 470 with a warning, as is 4.3.5, which gives 400; the last
    // case changes only row 8's transmit.
    const Case cases[] = {
        {8, 1, "435.0125", "43501250", "43501250", false}, {9, 2, "430.1234", "43012000", "43012000", false},
        {10, 1, "50", "40000000", "40000000", true},       {11, 1, "600", "47000000", "47000000", true},
        {12, 1, "4.3.5", "40000000", "40000000", true},    {8, 2, "440", "43501250", "44000000", false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Dlg.Shown.clear();
        TypeInCell(c.Row, c.Col, c.Typed);
        // ASSERT so that Shown[0] below exists when a warning is expected.
        ASSERT_EQ(Dlg.Shown.size(), c.Warned ? 1u : 0u);
        if (c.Warned) {
            EXPECT_EQ(Dlg.Shown[0].Text, "Frequency is out of range.");
            EXPECT_EQ(Dlg.Shown[0].Icon, DlgIcon::Exclamation);
        }
        const TestFreqEntry* e = Entry(c.Row);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(Stored(e->RxFreq), c.Rx);
        EXPECT_EQ(Stored(e->TxFreq), c.Tx);
        // Each cell shows its stored digits converted back to text.
        EXPECT_EQ(Cell(c.Row, 1).toStdString(), FreqStoredToText(c.Rx, 400).Text);
        EXPECT_EQ(Cell(c.Row, 2).toStdString(), FreqStoredToText(c.Tx, 400).Text);
    }
    // New entries were appended in the order typed.
    EXPECT_EQ(Doc.WorkRecord.TestFreqCount, 11);
    EXPECT_EQ(Doc.WorkRecord.TestFreqs[6].No, 8);
    EXPECT_EQ(Doc.WorkRecord.TestFreqs[10].No, 12);
    EXPECT_EQ(Doc.WorkRecord.TestFreqs[6].RxState, 2);
}

TEST_F(FrmTestFreTest, ClearingACellRemovesTheTestChannelAndMarksFollowChanges) {
    // Marks that no longer match the record are recomputed after a change.
    Doc.WorkRecord.TestFreqs[1].RxState = 7;
    Doc.WorkRecord.TestFreqs[1].TxState = 7;
    Open();
    TypeInCell(1, 1, "401");
    const TestFreqEntry* first = Entry(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->RxState, 2);
    EXPECT_NE(Entry(2)->RxState, 7);
    EXPECT_NE(Entry(2)->TxState, 7);

    // Clearing one cell of row 3 removes the whole entry, both frequencies.
    ClickCell(3, 2);
    Box()->selectAll();
    QTest::keyClick(Box(), Qt::Key_Backspace);
    ClickCell(16, 1);
    EXPECT_EQ(Entry(3), nullptr);
    // Six defaults less the removed one.
    EXPECT_EQ(Doc.WorkRecord.TestFreqCount, 5);
    EXPECT_EQ(Cell(3, 1) + Cell(3, 2), "");
    EXPECT_EQ(Doc.WorkRecord.TestFreqs[2].No, 4);  // later entries moved down
}

TEST_F(FrmTestFreTest, EnterMovesThroughTheGrid) {
    Open();
    ClickCell(8, 1);
    QLineEdit* box = Box();
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "43x5.0125a");  // letters cannot be typed
    EXPECT_EQ(box->text(), "435.0125");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(W->EditRow(), 8);
    EXPECT_EQ(W->EditCol(), 2);
    // Enter on column 1 stored the receive value and moved the box to the transmit cell of the
    // same row, now filled from it, with its full text selected.
    EXPECT_EQ(box->text(), "435.01250");
    EXPECT_EQ(box->selectedText(), "435.01250");
    ASSERT_NE(Entry(8), nullptr);
    EXPECT_EQ(Stored(Entry(8)->RxFreq), "43501250");

    QTest::keyClick(box, Qt::Key_Return);  // column 2: next row, column 1
    EXPECT_EQ(W->EditRow(), 9);
    EXPECT_EQ(W->EditCol(), 1);
    // Key_Enter acts like Return.
    QTest::keyClick(box, Qt::Key_Enter);  // empty receive cell: one row down
    EXPECT_EQ(W->EditRow(), 10);
    EXPECT_EQ(W->EditCol(), 1);

    ClickCell(16, 2);
    QTest::keyClick(box, Qt::Key_Return);  // the last cell wraps to the first
    EXPECT_EQ(W->EditRow(), 1);
    EXPECT_EQ(W->EditCol(), 1);
    // Only row 8 was added; the empty rows Enter passed through stored nothing.
    EXPECT_EQ(Doc.WorkRecord.TestFreqCount, 7);
}

TEST_F(FrmTestFreTest, FirstClickLeavesHeadingsAndRecord) {
    Open();
    ClickCell(1, 1);
    EXPECT_TRUE(Box()->isVisible());
    // The box covers exactly the cell's rectangle, mapped from viewport coordinates into the
    // window by adding the grid's and the viewport's offsets.
    EXPECT_EQ(Box()->geometry(), QRect(Grid()
                                           ->visualItemRect(Grid()->item(1, 1))
                                           .translated(Grid()->pos() + Grid()->viewport()->pos())));
    EXPECT_EQ(Cell(0, 1), "RX[MHz]");
    ClickCell(2, 2);
    ClickCell(9, 1);
    // Visiting cells without typing stores nothing and warns about nothing.
    EXPECT_EQ(Doc.WorkRecord, Doc.FileRecord);
    EXPECT_TRUE(Dlg.Shown.empty());
}

}  // namespace
}  // namespace vrt::test
