/*
 * Shows the working record's test-frequency entries in a 17-row grid and edits them through one
 * line edit moved over the current cell. Every change of the current cell first stores the cell
 * the box last opened over, then opens the box over the new one; losing focus and closing the
 * window store as well. The record keeps a packed list of up to MaxTestFreqs entries, each tagged
 * with its grid row in No. StoreCell finds, updates, appends or removes the entry for a row and
 * then refreshes the default/changed marks. Keys typed in the box are limited to digits and a
 * point, and Enter steps through the grid.
 */
#include "editors/FrmTestFre.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <tuple>

#include "editors/EditorConventions.h"
#include "editors/EditorParts.h"
#include "editors/EditorWidgets.h"
#include "editors/FlexGrid.h"
#include "codec/FreqCodec.h"
#include "codec/ModelBand.h"
#include "texts/MsgTexts.h"
#include "texts/TestFreTexts.h"

namespace vrt {

namespace tx = texts::testfre;

namespace {

// Pixel measures, passed straight to setGeometry and setColumnWidth.
constexpr int GridLeft = 10;
constexpr int GridWidth = 340;
constexpr int Col0Width = 80;

QString Qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}
// Copies exactly s.size() bytes, so a view without a trailing nul converts correctly.
QString Latin(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}

}  // namespace

FrmTestFre::FrmTestFre(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FrmTestFre"));
    UseEditorFont(this);
    // Set during construction, so grid clicks open the edit box from the first click on.
    clickFlag_ = true;
    BuildControls();
    ApplyCaptions();
    ShowRecord();
    HookTextMenu(Text1);

    // Every move of the current cell, by mouse, keys or GridNextLine/GridNextCol, stores the
    // previous cell and reopens the box.
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, &FrmTestFre::OpenEditBox);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, &FrmTestFre::MSFlexGrid1_Click);
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditor(this); });
}

FrmTestFre::~FrmTestFre() {
    UnhookTextMenu(Text1);
}

void FrmTestFre::BuildControls() {
    MSFlexGrid1 = new QTableWidget(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    SetUpFlexGrid(MSFlexGrid1, GridRows, 3);
    MSFlexGrid1->setGeometry(GridLeft, 10, GridWidth, 100);
    // The width left after column 0 and both frame borders is split between the two frequency
    // columns, and an odd pixel goes to the transmit column. For example, a frame of 1 gives 340 -
    // 80 - 2 = 258, which is 129 each.
    const int rest = GridWidth - Col0Width - 2 * MSFlexGrid1->frameWidth();
    MSFlexGrid1->setColumnWidth(0, Col0Width);
    MSFlexGrid1->setColumnWidth(RxCol, rest / 2);
    MSFlexGrid1->setColumnWidth(TxCol, rest - rest / 2);
    // All sixteen rows show without scrolling.
    MSFlexGrid1->resize(GridWidth, GridRows * MSFlexGrid1->rowHeight(0) + TwipsToPixels(50));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Nine characters is the width of a frequency such as "000.00000".
    SetUpEditorBox(Text1, 9, this);  // "000.00000"
    Text1->hide();

    // The Close and Help buttons go 12 pixels below the grid, aligned to its right edge.
    const int buttonsTop = MSFlexGrid1->geometry().bottom() + 12;
    std::tie(CommandClose, CommandHelp) = AddCloseHelpButtons(this, GridLeft + GridWidth, buttonsTop);
    resize(GridLeft * 2 + GridWidth, buttonsTop + 30 + 12);
}

void FrmTestFre::ApplyCaptions() {
    const Texts& t = ctx_.Txt;
    setWindowTitle(Qs(t(tx::Caption)));
    for (int col = 0; col < 3; ++col) SetCellText(MSFlexGrid1, 0, col, Qs(t.Word(tx::GridHeadings, col)));
    SetCloseHelpCaptions(this, t);
}

void FrmTestFre::ShowRecord() {
    const Document& doc = ctx_.Doc;
    const ConfigRecord& rec = doc.WorkRecord;
    // The count comes from the record, so it is clamped to the array: a negative count shows
    // nothing and a large one stops at MaxTestFreqs.
    const int count = std::clamp<int>(rec.TestFreqCount, 0, MaxTestFreqs);
    for (int i = 0; i < count; ++i) {
        const TestFreqEntry& e = rec.TestFreqs[i];
        // An entry whose row number is outside 1..16 has no grid row and is not shown.
        if (e.No < 1 || e.No >= GridRows) continue;
        for (auto [col, stored] : {std::pair{RxCol, e.RxFreq.Raw()}, std::pair{TxCol, e.TxFreq.Raw()}}) {
            // Each frequency is converted against the band's low edge. A non-numeric stored value
            // warns once per frequency, but its text is still put in the cell.
            const ShownFreq shown = FreqStoredToText(stored, doc.BandLow);
            if (shown.NotNumeric)
                ctx_.Dlg.Message(this, QString::fromLatin1(texts::msg::NotIsNumeric), DlgIcon::None,
                                 DlgButtons::Ok, QString());
            SetCellText(MSFlexGrid1, e.No, col, Latin(shown.Text));
        }
    }
}

void FrmTestFre::StoreCell() {
    // editRow_ stays 0 until OpenEditBox first succeeds.
    if (editRow_ < 1) return;  // the edit box was never opened
    const QString text = Text1->text();
    // Passing over a cell without changing it leaves the record alone, so a
    // stored value the editor would not produce itself survives a visit.
    if (text == openedText_) return;
    // The baseline moves to the stored text, so a second StoreCell for the same visit (focus out,
    // then a cell change) stores nothing.
    openedText_ = text;

    Document& doc = ctx_.Doc;
    const int row = editRow_;
    const int otherCol = editCol_ == RxCol ? TxCol : RxCol;
    if (!text.isEmpty()) {
        const NormalizedFreq freq =
            NormalizeFreqInput(text.toLatin1().toStdString(), doc.BandLow, doc.BandHigh);
        // The warning does not stop the store: freq.Text is shown and stored in either case.
        if (freq.OutOfRange)
            ctx_.Dlg.Message(this, Qs(ctx_.Txt(texts::msg::FreqOutOfRange)), DlgIcon::Exclamation,
                             DlgButtons::Ok, QString::fromLatin1(texts::msg::AppTitle));
        const QString shown = Latin(freq.Text);
        SetCellText(MSFlexGrid1, row, editCol_, shown);
        // One frequency of a test channel gives both.
        if (CellText(MSFlexGrid1, row, otherCol).isEmpty()) SetCellText(MSFlexGrid1, row, otherCol, shown);
    } else {
        // Clearing either frequency clears both, which removes the entry below.
        SetCellText(MSFlexGrid1, row, RxCol, QString());
        SetCellText(MSFlexGrid1, row, TxCol, QString());
    }

    ConfigRecord& rec = doc.WorkRecord;
    const int count = std::clamp<int>(rec.TestFreqCount, 0, MaxTestFreqs);
    // Looks for the entry tagged with this grid row; -1 means the row has no entry yet.
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i)
        if (rec.TestFreqs[i].No == row) found = i;
    const QString rx = CellText(MSFlexGrid1, row, RxCol);
    const QString tx = CellText(MSFlexGrid1, row, TxCol);
    // Converts a shown frequency to its stored form against the band's low edge, kept as 8 bytes
    // with a nul.
    auto stored = [&doc](const QString& shown) {
        return FixedText<8>::WithNul(FreqTextToStored(shown.toLatin1().toStdString(), doc.BandLow));
    };
    // Removal keeps the list packed: later entries move down one and the freed last slot is reset.
    // For example, with count 3 and found 0, entries 1 and 2 move to 0 and 1, slot 2 is cleared
    // and the count becomes 2.
    if (found >= 0 && rx.isEmpty()) {
        for (int i = found; i + 1 < count; ++i) rec.TestFreqs[i] = rec.TestFreqs[i + 1];
        rec.TestFreqs[count - 1] = TestFreqEntry{};
        rec.TestFreqCount = static_cast<Integer>(count - 1);
    } else if (found >= 0) {
        rec.TestFreqs[found].RxFreq = stored(rx);
        rec.TestFreqs[found].TxFreq = stored(tx);
    } else if (!rx.isEmpty() && count < MaxTestFreqs) {
        TestFreqEntry& e = rec.TestFreqs[count];
        e = TestFreqEntry{};
        e.No = static_cast<Integer>(row);
        e.RxFreq = stored(rx);
        e.TxFreq = stored(tx);
        rec.TestFreqCount = static_cast<Integer>(count + 1);
    }
    // Runs after every store, including removals.
    MarkTestFreqStates(doc);
}

void FrmTestFre::OpenEditBox() {
    // Stores first, while editRow_ and editCol_ still name the cell being left.
    StoreCell();
    const int row = MSFlexGrid1->currentRow();
    const int col = MSFlexGrid1->currentColumn();
    // Row 0 and column 0 are headings: no box opens there, and the old cell, already stored, stays
    // the edit cell.
    if (row < 1 || col < 1) return;
    editRow_ = row;
    editCol_ = col;
    // The text the box opens with is the baseline StoreCell compares against.
    openedText_ = CellText(MSFlexGrid1, row, col);
    OpenBoxOverCell(Text1, MSFlexGrid1, row, col);
}

void FrmTestFre::MSFlexGrid1_Click() {
    // A click on the current cell does not change it and so emits no currentCellChanged; this path
    // reopens the box there.
    if (clickFlag_) OpenEditBox();
}

void FrmTestFre::GridNextLine() {
    // GridRows - 1 is row 16, which wraps to row 1. Column 0 is replaced by column 1.
    const int row = MSFlexGrid1->currentRow() >= GridRows - 1 ? 1 : MSFlexGrid1->currentRow() + 1;
    MSFlexGrid1->setCurrentCell(row, std::max(1, MSFlexGrid1->currentColumn()));
}

void FrmTestFre::GridNextCol() {
    const int col = MSFlexGrid1->currentColumn();
    // From the receive column the move is right on the same row. From the transmit column it goes
    // to the receive column of the next row, and row 16 wraps to row 1.
    if (col < TxCol) {
        MSFlexGrid1->setCurrentCell(std::max(1, MSFlexGrid1->currentRow()), col + 1);
        return;
    }
    const int row = MSFlexGrid1->currentRow() >= GridRows - 1 ? 1 : MSFlexGrid1->currentRow() + 1;
    MSFlexGrid1->setCurrentCell(row, RxCol);
}

bool FrmTestFre::FilterKey(QKeyEvent* key) {
    // A true result swallows the key and a false one lets the box handle it.
    const BoxKey k = ClassifyBoxKey(key);
    switch (k.What) {
        case BoxKey::Pass:
        case BoxKey::Control:
            return false;
        case BoxKey::Discard:
            return true;
        case BoxKey::Enter: {
            const int col = MSFlexGrid1->currentColumn();
            // The box text is checked, not the cell, so a frequency just typed counts.
            if (col == RxCol && Text1->text().isEmpty())
                GridNextLine();  // a row without a receive frequency is passed over
            else if (col == RxCol || col == TxCol)
                GridNextCol();
            return true;
        }
        case BoxKey::Printable:
            break;
    }
    // Printable keys reach the box only when they are digits or a point.
    return !((k.Char >= '0' && k.Char <= '9') || k.Char == '.');
}

bool FrmTestFre::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        switch (event->type()) {
            case QEvent::KeyPress:
                return FilterKey(static_cast<QKeyEvent*>(event));
            case QEvent::FocusOut:
                // Losing focus stores the cell, for example when the Close button is pressed.
                StoreCell();
                break;
            case QEvent::FocusIn:
                SelectAllAfterFocus(Text1);
                break;
            default:
                break;
        }
    }
    // The base filter is consulted for everything except key presses, so focus events still reach
    // the box.
    return QWidget::eventFilter(watched, event);
}

void FrmTestFre::closeEvent(QCloseEvent* event) {
    // The box may still have focus when the window closes, so its pending text is stored here.
    if (focusWidget() == Text1) StoreCell();
    QWidget::closeEvent(event);
}

}  // namespace vrt
