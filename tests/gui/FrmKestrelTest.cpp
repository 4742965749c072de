// The Kestrel window against the working record, driven by keys and mouse.
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include "ServiceEditorsFixture.h"
#include "editors/EditorConventions.h"
#include "editors/FrmKestrel.h"

namespace vrt::test {
namespace {

class FrmKestrelTest : public EditorFixture<FrmKestrel> {
protected:
    // The single line edit named Text1 that is placed over whichever grid cell was clicked; all
    // typing in these tests goes through it.
    QLineEdit* Box() { return Child<QLineEdit>("Text1"); }

    // Switches the tab widget to its second page and lets queued events run, so the page switch
    // has taken effect before grid cells are clicked.
    void FleetPage() {
        Child<QTabWidget>("SSTab1")->setCurrentIndex(1);
        QApplication::processEvents();
    }
    // Types into a grid cell and moves on to another cell.
    void TypeInCell(int row, int col, const QString& typed, int nextRow = 8, int nextCol = 1) {
        ClickCell(row, col);
        // Selecting all first makes the typed text replace the cell's value, since the box refuses
        // some keys next to existing text.
        Box()->selectAll();
        QTest::keyClicks(Box(), typed);
        // Clicking another cell is what commits the typed value to the record.
        ClickCell(nextRow, nextCol);
    }
};

TEST_F(FrmKestrelTest, NewConfigurationShowsBlankOwnFleetAndDefaults) {
    // Both languages are opened in turn on the same record, and captions are checked against the
    // language set before Open.
    for (int language : {English, Chinese}) {
        Txt.CurLanguage = static_cast<std::int16_t>(language);
        Open();
        const bool en = language == English;
        EXPECT_EQ(W->windowTitle(), en ? QString("Kestrel") : QString::fromUtf8("Kestrel(茶隼)"));
        EXPECT_EQ(Child<QComboBox>("Combo1_0")->currentText(), " ");
        // 251 entries: the blank plus the 250 fleets from 100 to 349; the ID list holds the blank
        // plus 1000 to 4999.
        EXPECT_EQ(Child<QComboBox>("Combo1_0")->count(), 251);
        EXPECT_EQ(Child<QComboBox>("Combo1_1")->currentText(), " ");
        EXPECT_EQ(Child<QComboBox>("Combo1_1")->count(), 4001);
        EXPECT_EQ(Child<QComboBox>("Combo1_2")->currentText(), "1200");
        EXPECT_EQ(Child<QComboBox>("Combo1_3")->currentText(), "400");
        EXPECT_EQ(Child<QComboBox>("Combo1_4")->currentText(), "10");
        EXPECT_EQ(Child<QComboBox>("Combo1_4")->itemText(0), en ? QString("Off") : QString::fromUtf8("关"));
        EXPECT_TRUE(Child<QCheckBox>("Check1")->isChecked());
        EXPECT_EQ(Cell(0, 1), en ? QString("Fleet") : QString::fromUtf8("队列"));
        // Rows 1 to 8 start empty in both columns, since a new record holds no fleet entries.
        for (int row = 1; row <= 8; ++row) EXPECT_EQ(Cell(row, 1) + Cell(row, 2), "");
        // Labels end 100 twips before their lists.
        for (const char* i : {"0", "3"}) {
            auto* label = Child<QLabel>(qPrintable(QString("Label1_") + i));
            auto* list = Child<QComboBox>(qPrintable(QString("Combo1_") + i));
            // QRect::right() is the last pixel inside the label, so one is added to get the first
            // pixel past it.
            EXPECT_EQ(label->geometry().right() + 1 + TwipsToPixels(100), list->x());
        }
    }
    // Opening in either language and showing the defaults wrote nothing into the working record.
    EXPECT_EQ(Doc.WorkRecord, Doc.FileRecord);
}

TEST_F(FrmKestrelTest, OwnFleetAndIdComeAndGoTogether) {
    Open();
    // Picking a fleet in an empty record also fills the ID with its first entry; shown values map
    // to stored ones by offset, 105 to fleet 6 and 1000 to ID 1.
    Choose("Combo1_0", "105");
    EXPECT_EQ(Child<QComboBox>("Combo1_1")->currentText(), "1000");
    EXPECT_EQ(Doc.WorkRecord.Kestrel.Fleet, 6);
    EXPECT_EQ(Doc.WorkRecord.Kestrel.Id, 1);
    // Once a value is set the blank entry leaves both lists, so the pair cannot be cleared from
    // here.
    EXPECT_EQ(Child<QComboBox>("Combo1_0")->findText(" "), -1);
    EXPECT_EQ(Child<QComboBox>("Combo1_1")->findText(" "), -1);
    Choose("Combo1_1", "4999");
    // The shown ID minus 999: 4999 is stored as 4000, while the fleet stays.
    EXPECT_EQ(Doc.WorkRecord.Kestrel.Id, 4000);
    EXPECT_EQ(Doc.WorkRecord.Kestrel.Fleet, 6);

    // Choosing an ID first brings the first fleet.
    Doc.WorkRecord.Kestrel = KestrelInfo{};
    // Reopened on an empty Kestrel record, so both lists start blank again.
    Open();
    Choose("Combo1_1", "1234");
    EXPECT_EQ(Child<QComboBox>("Combo1_0")->currentText(), "100");
    EXPECT_EQ(Doc.WorkRecord.Kestrel.Fleet, 1);
    // 1234 - 999 = 235; the fleet list jumps to its first entry, 100, stored as 1.
    EXPECT_EQ(Doc.WorkRecord.Kestrel.Id, 235);

    Choose("Combo1_3", "6000");
    Choose("Combo1_4", "Off");
    Choose("Combo1_2", "2400");
    EXPECT_EQ(Doc.WorkRecord.Kestrel.DataTxModDelay, 6000);
    EXPECT_EQ(Doc.WorkRecord.Kestrel.MessageModeTimer, 0);
    // The rate 2400 is stored as 1 and the timer's Off entry as 0.
    EXPECT_EQ(Doc.WorkRecord.Kestrel.BaudRate, 1);
}

TEST_F(FrmKestrelTest, OwnValuesTheListsDoNotOfferStayInTheRecord) {
    // Values that none of the three lists offers.
    Doc.WorkRecord.Kestrel.Fleet = 251;
    Doc.WorkRecord.Kestrel.Id = 4001;
    Doc.WorkRecord.Kestrel.MessageModeTimer = 900;
    Open();
    EXPECT_EQ(Child<QComboBox>("Combo1_0")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>("Combo1_1")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>("Combo1_4")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>("Combo1_0")->findText(" "), -1);
    // Closing must not write the lists' empty selection back over these values.
    W->close();
    EXPECT_EQ(Doc.WorkRecord.Kestrel.Fleet, 251);
    EXPECT_EQ(Doc.WorkRecord.Kestrel.Id, 4001);
    EXPECT_EQ(Doc.WorkRecord.Kestrel.MessageModeTimer, 900);
}

TEST_F(FrmKestrelTest, FleetListCellsAreLimitedAndFillTheirRow) {
    // Each case types into one cell and gives both cells as shown afterwards and the entry then
    // stored, where 0 shows as All.
    struct Case {
        int Row, Col;
        QString Typed;
        QString FleetCell, IdCell;
        Integer Fleet;
        Long Id;
    };
    // 50 is raised to the lowest fleet 100; 9999 is lowered to ID 4999; a letter alone leaves All;
    // 349 is the highest fleet, stored as 250.
    const Case cases[] = {
        {1, 1, "50", "100", "All", 1, 0},
        {2, 2, "9999", "All", "4999", 0, 4000},
        {4, 2, "a", "All", "All", 0, 0},
        {3, 1, "349", "349", "All", 250, 0},
    };
    Open();
    FleetPage();
    int count = 0;
    for (const Case& c : cases) {
        TypeInCell(c.Row, c.Col, c.Typed);
        SCOPED_TRACE(c.Typed.toStdString());
        EXPECT_EQ(Cell(c.Row, 1), c.FleetCell);
        EXPECT_EQ(Cell(c.Row, 2), c.IdCell);
        // Each case fills a new row, so one entry is appended per case; ASSERT keeps the index
        // below in range.
        ASSERT_EQ(Doc.WorkRecord.FleetCount, ++count);
        const FleetEntry& e = Doc.WorkRecord.Fleets[count - 1];
        // No holds the grid row, not the position in the list.
        EXPECT_EQ(e.No, c.Row);
        EXPECT_EQ(e.Fleet, c.Fleet);
        EXPECT_EQ(e.Id, c.Id);
    }
    // The other cell of a row already set keeps its value.
    TypeInCell(2, 1, "120");
    // 120 - 99 = 21, while the ID 4000 typed before stays.
    EXPECT_EQ(Doc.WorkRecord.Fleets[1].Fleet, 21);
    EXPECT_EQ(Doc.WorkRecord.Fleets[1].Id, 4000);

    // Clearing either cell removes the row's entry; later ones move down.
    ClickCell(2, 2);
    Box()->selectAll();
    QTest::keyClick(Box(), Qt::Key_Backspace);
    ClickCell(8, 1);
    EXPECT_EQ(Cell(2, 1) + Cell(2, 2), "");
    // The remaining entries keep their append order, rows 1, 4 and 3, once row 2's entry is taken
    // out.
    ASSERT_EQ(Doc.WorkRecord.FleetCount, 3);
    EXPECT_EQ(Doc.WorkRecord.Fleets[0].No, 1);
    EXPECT_EQ(Doc.WorkRecord.Fleets[1].No, 4);
    EXPECT_EQ(Doc.WorkRecord.Fleets[2].No, 3);
}

TEST_F(FrmKestrelTest, EditBoxKeyRules) {
    Open();
    FleetPage();
    // Clicking a cell places the box over it and gives it focus.
    ClickCell(1, 1);
    QLineEdit* box = Box();
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "1x2-3");
    // Only digits are accepted; x and - are dropped.
    EXPECT_EQ(box->text(), "123");
    QTest::keyClicks(box, "4A");              // a full fleet box takes nothing more
    QTest::keyClick(box, Qt::Key_Backspace);  // not even Backspace
    EXPECT_EQ(box->text(), "123");
    QTest::keyClick(box, Qt::Key_Home);  // Delete corrects it
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "23");
    QTest::keyClick(box, Qt::Key_A);  // no "A" next to a number
    EXPECT_EQ(box->text(), "23");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_A);  // but over the whole number
    EXPECT_EQ(box->text(), "A");
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "5");  // "A" is replaced as a whole only
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "A");
    box->selectAll();
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), "7");

    // The ID column takes four digits.
    ClickCell(1, 2);
    // Entering a cell selects its whole text, so typing replaces All.
    EXPECT_EQ(box->text(), "All");
    EXPECT_EQ(box->selectedText(), "All");
    QTest::keyClicks(box, "12345");
    EXPECT_EQ(box->text(), "1234");
    // Pasting changes nothing in the box.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "1234");
    QTest::keyClick(box, Qt::Key_Return);  // Enter leaves the box and stores
    EXPECT_FALSE(box->hasFocus());
    // The 7 typed in the fleet column was stored when the box left it, raised to 100 and so fleet
    // 1; 1234 gives ID 235.
    EXPECT_EQ(Doc.WorkRecord.Fleets[0].Fleet, 1);
    EXPECT_EQ(Doc.WorkRecord.Fleets[0].Id, 235);
}

TEST_F(FrmKestrelTest, ShowsTheFleetListAndFirstClickChangesNothing) {
    ConfigRecord& rec = Doc.WorkRecord;
    rec.FleetCount = 2;
    // Entries are No, Fleet, Id: row 6 with all fleets and ID 255, row 2 with fleet 250 and all
    // IDs.
    rec.Fleets[0] = FleetEntry{6, 0, 255};
    rec.Fleets[1] = FleetEntry{2, 250, 0};
    const ConfigRecord before = rec;
    Open();
    FleetPage();
    EXPECT_EQ(Cell(6, 1), "All");
    // 255 + 999 = 1254; fleet 250 below shows as 250 + 99 = 349.
    EXPECT_EQ(Cell(6, 2), "1254");
    EXPECT_EQ(Cell(2, 1), "349");
    EXPECT_EQ(Cell(2, 2), "All");
    ClickCell(1, 1);
    EXPECT_TRUE(Box()->isVisible());
    // The first click must not write into the heading row.
    EXPECT_EQ(Cell(0, 1), "Fleet");
    EXPECT_EQ(Cell(0, 0), "No.");
    ClickCell(6, 2);  // visiting cells without typing changes nothing
    ClickCell(2, 1);
    W->close();
    // Neither showing the list nor visiting cells changed any field of the record.
    EXPECT_EQ(rec, before);
}

}  // namespace
}  // namespace vrt::test
