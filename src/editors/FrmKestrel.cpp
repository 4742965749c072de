/*
 * Edits the Kestrel part of the working record on two tab pages. On the settings page, five lists
 * and a check box write straight into the record's Kestrel fields when they are activated. The
 * fleet and ID lists keep a blank first entry while no own fleet is set, and choosing in one list
 * can fill the other. The second page shows the fleet list in a nine-row grid. A line edit over
 * the current cell takes digits or A, and StoreCell writes the cell back into the Fleets array
 * when the cell changes, the box loses focus or the window closes.
 */
#include "editors/FrmKestrel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <tuple>

#include "editors/EditorConventions.h"
#include "editors/EditorParts.h"
#include "editors/EditorWidgets.h"
#include "editors/FlexGrid.h"
#include "texts/FleetTexts.h"

namespace vrt {

namespace tx = texts::fleet;

namespace {

// Form size in pixels; the tab widget and the Close/Help row are placed relative to these.
constexpr int FormWidth = 460;
constexpr int FormHeight = 340;
constexpr int ControlLeft = 270;
constexpr int ControlWidth = 130;
constexpr int ControlHeight = 24;

// Shown fleet = stored + 99 (100..349), shown ID = stored + 999 (1000..4999).
constexpr int FleetOffset = 99;
// Example: stored fleet 1 shows as 100, stored ID 1 as 1000 and stored ID 4000 as 4999.
constexpr int IdOffset = 999;
// Limits for typed grid numbers; StoreCell clamps to them, so 50 typed under Fleet becomes 100 and
// 9999 under ID becomes 4999.
constexpr int FleetMin = 100, FleetMax = 349;
constexpr int IdMin = 1000, IdMax = 4999;
// Stored fleet value for no own fleet; in a fleet list entry it leaves the fleet cell empty.
constexpr Integer NoFleet = 255;

// A single space marks the blank list entry, so HasBlank can tell it from real items by its text.
const QString Blank = QStringLiteral(" ");

QString Qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Every integer from 'from' to 'to' inclusive, as text.
QStringList Numbers(int from, int to) {
    QStringList list;
    list.reserve(to - from + 1);
    for (int n = from; n <= to; ++n) list << QString::number(n);
    return list;
}

// True only for a non-empty run of digits; "All", "A" and "" are not numbers, which is how
// StoreCell tells a typed number from the All word.
bool IsNumber(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

FrmKestrel::FrmKestrel(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FrmKestrel"));
    UseEditorFont(this);
    BuildControls();
    Text1->hide();
    // Lists are filled before captions because ApplyCaptions renames item 0 of Combo1[4] and
    // writes heading cells, and before ShowRecord, which selects list entries by position.
    FillLists();
    ApplyCaptions();
    ShowRecord();
    HookTextMenu(Text1);

    for (int i = 0; i < 5; ++i)
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    connect(Check1, &QCheckBox::clicked, this, &FrmKestrel::Check1_Click);
    // Both signals open the box: currentCellChanged for moves, and cellClicked for a click on the
    // cell that is already current, where currentCellChanged does not fire; a repeated open is
    // harmless because StoreCell sees unchanged text.
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, &FrmKestrel::OpenEditBox);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, &FrmKestrel::OpenEditBox);
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditor(this); });
}

FrmKestrel::~FrmKestrel() {
    UnhookTextMenu(Text1);
}

void FrmKestrel::BuildControls() {
    resize(FormWidth, FormHeight);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(10, 10, FormWidth - 20, FormHeight - 62);

    auto* settings = new QWidget;
    settings->setObjectName(QStringLiteral("KestrelPage"));
    for (int i = 0; i < 5; ++i) {
        Combo1[i] = new QComboBox(settings);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[i]->setGeometry(ControlLeft, 18 + i * 36, ControlWidth, ControlHeight);
        Combo1[i]->setMaxVisibleItems(16);
        Label1[i] = new QLabel(settings);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    Check1 = new QCheckBox(settings);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(ControlLeft, 18 + 5 * 36, 170, ControlHeight);
    SSTab1->addTab(settings, QString());

    auto* fleetPage = new QWidget;
    fleetPage->setObjectName(QStringLiteral("FleetListPage"));
    MSFlexGrid1 = new QTableWidget(fleetPage);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // FleetRows rows (a heading plus positions 1..8) and three columns: list position, fleet, ID.
    SetUpFlexGrid(MSFlexGrid1, FleetRows, 3);
    Text1 = new QLineEdit(fleetPage);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetUpEditorBox(Text1, 4, this);
    SSTab1->addTab(fleetPage, QString());

    std::tie(CommandClose, CommandHelp) = AddCloseHelpButtons(this, FormWidth - 10, FormHeight - 42);
}

void FrmKestrel::FillLists() {
    // Item 0 of the fleet and ID lists is the blank entry, so at first position n holds FleetMin +
    // n - 1; ShowRecord and the choose handlers remove or restore it.
    Combo1[0]->addItem(Blank);
    Combo1[0]->addItems(Numbers(FleetMin, FleetMax));
    Combo1[1]->addItem(Blank);
    Combo1[1]->addItems(Numbers(IdMin, IdMax));
    // Baud rate is stored as the position: 0 for 1200, 1 for 2400.
    Combo1[2]->addItems({QStringLiteral("1200"), QStringLiteral("2400")});
    // One item per value from 0 to 6000, so a position equals its delay.
    Combo1[3]->addItems(Numbers(0, 6000));
    Combo1[4]->addItem(QString());  // the "Off" word, set with the captions
    // Position 0 is Off and positions 1..300 equal their numbers, so MessageModeTimer is stored as
    // the position.
    Combo1[4]->addItems(Numbers(1, 300));

    MSFlexGrid1->setGeometry(15, 15, FormWidth - 70, 100);
    const int col0 = 70;
    // Column 0 takes 70 pixels, and the rest, less both frame edges, is split between fleet and
    // ID; an odd remainder gives ID the extra pixel, e.g. rest 301 gives 150 and 151.
    const int rest = MSFlexGrid1->width() - col0 - 2 * MSFlexGrid1->frameWidth();
    MSFlexGrid1->setColumnWidth(0, col0);
    MSFlexGrid1->setColumnWidth(FleetCol, rest / 2);
    MSFlexGrid1->setColumnWidth(IdCol, rest - rest / 2);
    MSFlexGrid1->resize(MSFlexGrid1->width(), FlexGridFullHeight(MSFlexGrid1));
    // The list positions under the "No." heading.
    for (int row = 1; row < FleetRows; ++row) SetCellText(MSFlexGrid1, row, 0, QString::number(row));
}

void FrmKestrel::ApplyCaptions() {
    const Texts& t = ctx_.Txt;
    setWindowTitle(Qs(t(tx::KestrelCaption)));
    SSTab1->setTabText(0, Qs(t(tx::KestrelPage)));
    SSTab1->setTabText(1, Qs(t(tx::FleetListPage)));
    SetCellText(MSFlexGrid1, 0, 0, Qs(t.Word(tx::FleetGridHeadings, 0)));
    SetCellText(MSFlexGrid1, 0, FleetCol, Qs(t.Word(tx::FleetGridHeadings, 1)));
    // Renames the placeholder item added in FillLists, so the Off word follows the current
    // language.
    Combo1[4]->setItemText(0, Qs(t(tx::OffWord)));
    for (int i = 0; i < 5; ++i) CaptionAndAlign(Label1[i], t.Word(tx::KestrelLabels, i), Combo1[i], 100);
    Check1->setText(Qs(t(tx::PttIdSideTone)));
    SetCloseHelpCaptions(this, t);
}

// A list has its blank entry when its first item reads as a single space.
bool FrmKestrel::HasBlank(const QComboBox* combo) {
    return combo->count() > 0 && combo->itemText(0) == Blank;
}

void FrmKestrel::RemoveBlank(QComboBox* combo) {
    if (HasBlank(combo)) combo->removeItem(0);
}

QString FrmKestrel::AllWord() const {
    return Qs(ctx_.Txt(tx::AllWord));
}

// Called from the constructor, after the lists are filled.
void FrmKestrel::ShowRecord() {
    const ConfigRecord& rec = ctx_.Doc.WorkRecord;
    const KestrelInfo& k = rec.Kestrel;
    // With no own fleet, both lists get their blank entry back and show it, whatever the stored
    // ID.
    if (k.Fleet == NoFleet) {
        for (QComboBox* combo : {Combo1[0], Combo1[1]}) {
            if (!HasBlank(combo)) combo->insertItem(0, Blank);
            combo->setCurrentIndex(0);
        }
    } else {
        RemoveBlank(Combo1[0]);
        RemoveBlank(Combo1[1]);
        // A value outside 1..250 or 1..4000 shows no selection and stays.
        ShowEntry(Combo1[0], k.Fleet >= 1 ? k.Fleet - 1 : -1);
        ShowEntry(Combo1[1], k.Id >= 1 ? k.Id - 1 : -1);
    }
    // These three lists hold one item per stored value, so the value is the position.
    ShowEntry(Combo1[2], k.BaudRate);
    ShowEntry(Combo1[3], k.DataTxModDelay);
    ShowEntry(Combo1[4], k.MessageModeTimer);
    Check1->setChecked(k.PttIdSideTone != 0);

    // A count outside 0..MaxFleetEntries is limited, so the loop never reads past the Fleets
    // array.
    const int count = std::clamp<int>(rec.FleetCount, 0, MaxFleetEntries);
    for (int i = 0; i < count; ++i) {
        const FleetEntry& e = rec.Fleets[i];
        // Entries whose position falls outside rows 1..8 are not shown.
        if (e.No < 1 || e.No >= FleetRows) continue;
        // Fleet 0 shows the All word, NoFleet an empty cell and anything else the offset number:
        // fleet 5 shows as 104, ID 6 as 1005.
        const QString fleet = e.Fleet == 0         ? AllWord()
                              : e.Fleet == NoFleet ? QString()
                                                   : QString::number(e.Fleet + FleetOffset);
        const QString id = e.Id == 0 ? AllWord() : QString::number(e.Id + IdOffset);
        SetCellText(MSFlexGrid1, e.No, FleetCol, fleet);
        SetCellText(MSFlexGrid1, e.No, IdCol, id);
    }
}

void FrmKestrel::Combo1_Click(int index) {
    KestrelInfo& k = ctx_.Doc.WorkRecord.Kestrel;
    const int pos = Combo1[index]->currentIndex();
    // A negative current index means nothing is selected, and the record is left alone.
    if (pos < 0) return;
    switch (index) {
        case 0:
            FleetChosen();
            break;
        case 1:
            IdChosen();
            break;
        case 2:
            k.BaudRate = static_cast<Integer>(pos);
            break;
        case 3:
            k.DataTxModDelay = pos;
            break;
        case 4:
            k.MessageModeTimer = pos;
            break;
        default:
            break;
    }
}

void FrmKestrel::FleetChosen() {
    KestrelInfo& k = ctx_.Doc.WorkRecord.Kestrel;
    QComboBox* fleet = Combo1[0];
    QComboBox* id = Combo1[1];
    // Blank chosen: no own fleet is stored and the ID is cleared to 0; if the ID list still has
    // its blank, it shows it too.
    if (fleet->currentText() == Blank) {
        k.Fleet = NoFleet;
        k.Id = 0;
        if (HasBlank(id)) id->setCurrentIndex(0);
        return;
    }
    // An ID list still on its blank would leave a fleet without an ID, so the blank goes and the
    // first ID, 1000 (stored 1), is taken.
    if (HasBlank(id) && id->currentIndex() == 0) {
        // A fleet needs an ID: the first one.
        id->removeItem(0);
        id->setCurrentIndex(0);
        k.Id = id->currentText().toInt() - IdOffset;
    }
    // Removing the fleet blank shifts the current index down by one but keeps the chosen item
    // current, so the text read next is still the choice: 104 stores 5.
    RemoveBlank(fleet);
    k.Fleet = static_cast<Integer>(fleet->currentText().toInt() - FleetOffset);
}

void FrmKestrel::IdChosen() {
    KestrelInfo& k = ctx_.Doc.WorkRecord.Kestrel;
    QComboBox* fleet = Combo1[0];
    QComboBox* id = Combo1[1];
    // Blank chosen: only the ID is cleared; the fleet stays as it is.
    if (id->currentText() == Blank) {
        k.Id = 0;
        return;
    }
    // Mirror of FleetChosen: an ID chosen while the fleet list shows its blank takes the first
    // fleet, 100 (stored 1).
    if (HasBlank(fleet) && fleet->currentIndex() == 0) {
        // An ID needs a fleet: the first one.
        fleet->removeItem(0);
        fleet->setCurrentIndex(0);
        k.Fleet = static_cast<Integer>(fleet->currentText().toInt() - FleetOffset);
    }
    RemoveBlank(id);
    k.Id = id->currentText().toInt() - IdOffset;
}

void FrmKestrel::Check1_Click() {
    ctx_.Doc.WorkRecord.Kestrel.PttIdSideTone = Check1->isChecked() ? 1 : 0;
}

// Writes the cell under the edit box into both the grid and the record's fleet list.
void FrmKestrel::StoreCell() {
    if (editRow_ < 1) return;  // the edit box was never opened
    const QString text = Text1->text();
    // Passing over a cell without changing it leaves the record alone, so a
    // stored value the editor would not produce itself survives a visit.
    if (text == openedText_) return;
    // Recording the text as seen makes a second call for the same box do nothing, such as a
    // focus-out followed by OpenEditBox.
    openedText_ = text;

    ConfigRecord& rec = ctx_.Doc.WorkRecord;
    const int row = editRow_;
    const int otherCol = editCol_ == FleetCol ? IdCol : FleetCol;
    int count = std::clamp<int>(rec.FleetCount, 0, MaxFleetEntries);
    int found = -1;
    // Finds the entry for this grid row; the row number, not the array position, links a cell to
    // its entry.
    for (int i = 0; i < count && found < 0; ++i)
        if (rec.Fleets[i].No == row) found = i;

    // An emptied cell clears the whole row: both cells and, if present, the entry. Later entries
    // move down one place and the freed last slot is reset, e.g. count 3 with the row at 0 leaves
    // entries 1 and 2 at 0 and 1, and count 2.
    if (text.isEmpty()) {
        SetCellText(MSFlexGrid1, row, FleetCol, QString());
        SetCellText(MSFlexGrid1, row, IdCol, QString());
        if (found >= 0) {
            for (int i = found; i + 1 < count; ++i) rec.Fleets[i] = rec.Fleets[i + 1];
            rec.Fleets[count - 1] = FleetEntry{};
            rec.FleetCount = static_cast<Integer>(count - 1);
        }
        return;
    }

    // Anything other than digits ("A" or the All word) shows as All; digits are limited to the
    // column's range.
    QString shown = AllWord();
    if (IsNumber(text)) {
        const int low = editCol_ == FleetCol ? FleetMin : IdMin;
        const int high = editCol_ == FleetCol ? FleetMax : IdMax;
        shown = QString::number(std::clamp(text.toInt(), low, high));
    }
    SetCellText(MSFlexGrid1, row, editCol_, shown);
    // A row needs both halves, so an empty partner cell becomes All.
    if (CellText(MSFlexGrid1, row, otherCol).isEmpty()) SetCellText(MSFlexGrid1, row, otherCol, AllWord());

    if (found < 0) {
        // With the list full, no entry is added and the record is left unchanged.
        if (count >= MaxFleetEntries) return;
        found = count;
        rec.Fleets[found] = FleetEntry{};
        rec.Fleets[found].No = static_cast<Integer>(row);
        rec.FleetCount = static_cast<Integer>(count + 1);
    }
    // A cell shows "All" or a number: either typed (and limited above) or
    // taken from the record, so both fit the radio's fleet byte and ID word.
    const QString fleetText = CellText(MSFlexGrid1, row, FleetCol);
    const QString idText = CellText(MSFlexGrid1, row, IdCol);
    FleetEntry& e = rec.Fleets[found];
    // Both halves are read back from the grid, so the untouched cell is stored too: All becomes 0,
    // and Fleet 104 with ID 1005 store 5 and 6.
    e.Fleet = IsNumber(fleetText) ? static_cast<Integer>(fleetText.toInt() - FleetOffset) : 0;
    e.Id = IsNumber(idText) ? idText.toInt() - IdOffset : 0;
}

void FrmKestrel::OpenEditBox() {
    // Stores the cell the box was over before taking up the new one, so moving to another cell
    // keeps the last edit.
    StoreCell();
    const int row = MSFlexGrid1->currentRow();
    const int col = MSFlexGrid1->currentColumn();
    // The heading row and the position column are not edited; editRow_ and editCol_ keep the last
    // cell.
    if (row < 1 || col < 1) return;
    editRow_ = row;
    editCol_ = col;
    // StoreCell compares against this text to tell a visit from an edit.
    openedText_ = CellText(MSFlexGrid1, row, col);
    OpenBoxOverCell(Text1, MSFlexGrid1, row, col);
}

// Returns true to eat the key, false to let the box handle it.
bool FrmKestrel::FilterKey(QKeyEvent* key) {
    const BoxKey k = ClassifyBoxKey(key);
    switch (k.What) {
        case BoxKey::Pass:
            return false;
        case BoxKey::Discard:
            return true;
        case BoxKey::Enter:
            // Moving the focus on makes the box lose it, and the FocusOut in eventFilter stores
            // the cell.
            focusNextChild();
            return true;  // Enter moves on like Tab
        case BoxKey::Control:
        case BoxKey::Printable:
            break;
    }
    char c = k.Char;
    if (k.What == BoxKey::Printable) {
        // Only digits and A are accepted; a lower-case a counts as A.
        if (c == 'a') c = 'A';
        if (!(c >= '0' && c <= '9') && c != 'A') return true;
    }

    const QString text = Text1->text();
    const bool allSelected = !text.isEmpty() && Text1->selectedText() == text;
    // While the box holds All or a lone A, a key is taken only when the whole text is selected, so
    // it replaces All instead of mixing letters and digits.
    if (text == AllWord() || text == QStringLiteral("A")) {
        // "All" is replaced as a whole or not at all.
        if (!allSelected) return true;
    } else if (!text.isEmpty()) {
        // A typed A may not join digits unless it replaces all of them.
        if (c == 'A' && !allSelected) return true;
        const int limit = editCol_ == FleetCol ? 3 : 4;
        // The text left outside the selection must be under 3 characters for Fleet or 4 for ID:
        // with 123 under Fleet a fourth digit is refused, but with one digit selected 12 remains
        // and the key passes.
        if (text.size() - Text1->selectedText().size() >= limit) return true;
    }
    // Final handling goes to EnterInstead with both the original character and the one that may
    // have been upper-cased.
    return EnterInstead(Text1, k.Char, c);
}

bool FrmKestrel::eventFilter(QObject* watched, QEvent* event) {
    // Only the edit box is handled; key presses end with FilterKey's answer, every other event
    // goes on to the base class.
    if (watched == Text1) {
        switch (event->type()) {
            case QEvent::KeyPress:
                return FilterKey(static_cast<QKeyEvent*>(event));
            case QEvent::FocusOut:
                StoreCell();
                break;
            case QEvent::FocusIn:
                // Selecting all on entry lets the first key replace the cell, the All word
                // included.
                SelectAllAfterFocus(Text1);
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmKestrel::closeEvent(QCloseEvent* event) {
    // Covers an edit still in the box when the window closes.
    if (focusWidget() == Text1) StoreCell();
    QWidget::closeEvent(event);
}

}  // namespace vrt
