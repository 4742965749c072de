/*
 * Shows channels 1 to 16 of the working record in an 11-column grid, one row per channel number.
 * The grid itself never edits: one editor per column type, a line edit for frequencies and
 * drop-down lists for the rest, is placed over the current cell. Every cell change runs
 * CellEntered, which commits the previous editor through StoreEditorText, StoreChannelField and
 * StoreField. It then enforces the entry rules: a row needs a receive frequency first, the encode
 * tone needs a transmit frequency, and columns 7 and 8 are skipped. Finally it opens the new
 * cell's editor. A stored row is redrawn from the record and an open editor on it reloads. A
 * channel edit dialog, opened from a button or the More column, works on the same record.
 */
#include "editors/frmCommChInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/EditorConventions.h"
#include "editors/FrmCHInfoEdit.h"
#include "display/ChannelCellText.h"
#include "display/ChannelList.h"
#include "codec/RecordLookup.h"
#include "texts/ChannelInfoTexts.h"
#include "texts/MsgTexts.h"

namespace vrt {

namespace ct = texts::chinfo;

namespace {

// Rows 1..16 are channel numbers and columns 1..9 have editors.
constexpr int FirstRow = 1;
constexpr int LastRow = frmCommChInfo::GridRows - 1;  // 16
constexpr int LastEditCol = 9;

// Width of each grid column in twips; 0 hides the column (7 and 8 are edited
// in the channel edit dialog only).
constexpr std::array<int, frmCommChInfo::GridCols> ColumnTwips{500,  1000, 1000, 1000, 1000, 1000,
                                                               1000, 0,    0,    1000, 1000};

bool IsFrequencyCol(int col) {
    return col == 1 || col == 2;
}

}  // namespace

// --- The record as the channel windows show it ------------------------------

const ChannelEntry* ChannelEntryOf(const Document& doc, int chNo) {
    // FindChannel gives a 1-based position, and a value of 0 or less means the channel is absent.
    const int position = FindChannel(doc.WorkRecord, chNo);
    return position > 0 ? &doc.WorkRecord.Channels[position - 1] : nullptr;
}

QString ChannelFieldText(const AppContext& ctx, int chNo, int column) {
    const ChannelEntry* entry = ChannelEntryOf(ctx.Doc, chNo);
    if (!entry) return {};
    // No encode code is shown without a transmit frequency.
    if (column == ColEncTone && ChannelFieldText(ctx, chNo, ColTxFreq).isEmpty()) return {};
    return QString::fromStdString(ChannelCellTextOf(ctx.Doc, ctx.Txt.CurLanguage, *entry, static_cast<ChannelColumn>(column)).Text);
}

QStringList ToneListEntries(const Texts& texts) {
    QStringList out;
    // Room for None, each QT tone and each DQT code twice (suffixes N and I).
    out.reserve(1 + static_cast<int>(ct::QtTones.size() + 2 * ct::DqtCodes.size()));
    out << QString::fromUtf8(texts(ct::NoneWord));
    for (const char* tone : ct::QtTones) out << QString::fromLatin1(tone);
    for (const char* suffix : {"N", "I"})
        for (const char* code : ct::DqtCodes)
            out << QStringLiteral("D") + QString::fromLatin1(code) + QString::fromLatin1(suffix);
    return out;
}

frmCommChInfo::frmCommChInfo(AppContext& ctx, QWidget* parent) : QWidget(parent), Ctx(ctx) {
    setObjectName(QStringLiteral("frmCommChInfo"));

    MSFlexGrid1 = new QTableWidget(GridRows, GridCols, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Nine characters fits "000.00000".
    Text1->setMaxLength(9);
    // Frequencies are digits and a point: no input method, no drops.
    Text1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Text1->setAcceptDrops(false);

    // Every list is read-only, sends its keys through this window's filter for Enter, and stores
    // on activation.
    auto makeList = [this](const char* name) {
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(name));
        list->setEditable(false);
        list->setMaxVisibleItems(16);
        list->installEventFilter(this);
        connect(list, &QComboBox::activated, this, &frmCommChInfo::OnListActivated);
        return list;
    };
    Combo1_0 = makeList("Combo1_0");
    Combo2_0 = makeList("Combo2_0");
    Combo4_0 = makeList("Combo4_0");
    Combo5_0 = makeList("Combo5_0");
    Combo4_1 = makeList("Combo4_1");
    Combo3_0 = makeList("Combo3_0");
    Text1->installEventFilter(this);

    CommandCHInfoEdit = new QPushButton(this);
    CommandCHInfoEdit->setObjectName(QStringLiteral("CommandCHInfoEdit"));
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CommandCHInfoEdit);
    buttons->addStretch(1);
    buttons->addWidget(CommandClose);
    buttons->addWidget(CommandHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // The typed value is committed first so the dialog opens on the record as the grid shows it.
    connect(CommandCHInfoEdit, &QPushButton::clicked, this, [this] {
        CommitCellEdit();
        OpenChannelEdit();
    });
    // Hosted in an MDI sub-window, the sub-window is closed; otherwise the widget closes itself.
    connect(CommandClose, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    // The Help button has no action.

    // Loading the window.
    ListClickArmed_ = false;
    resize(TwipsToPixels(8700), TwipsToPixels(6000));
    InitGridLayout();
    ApplyGridTexts();
    ShowAllChannels();
    // The cell-changed signal is not connected yet, so MoveTo only sets the current cell. The
    // first CellEntered is deferred to showEvent.
    FirstActivation_ = true;
    MoveTo(FirstRow, 1);
    ListClickArmed_ = true;
    HookTextMenu(Text1);

    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { OnCurrentCellChanged(row, col); });
    // Acts only when the click lands on the cell that was current at the press, that is, a click
    // on the current cell, which emits no currentCellChanged. A click that moves the cursor is
    // handled by currentCellChanged.
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (row == PressRow_ && col == PressCol_) CellEntered();
    });
    // The grid gets Enter handling and its viewport reports mouse presses for the
    // PressRow_/PressCol_ check.
    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid1->viewport()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &frmCommChInfo::OnFocusChanged);
}

frmCommChInfo::~frmCommChInfo() {
    disconnect(qApp, &QApplication::focusChanged, this, &frmCommChInfo::OnFocusChanged);
    // EditDialog_ is empty once the dialog has deleted itself on close, so only a dialog still
    // open is deleted here.
    if (EditDialog_) delete EditDialog_.data();
}

// --- Layout and texts -------------------------------------------------------

void frmCommChInfo::InitGridLayout() {
    auto* grid = MSFlexGrid1;
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // Cells are edited only through the overlaid editors.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the grid instead of stepping through cells.
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    // A minimum of 0 lets the hidden columns have width 0.
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    const QColor fixedBack = palette().color(QPalette::Button);
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridCols; ++c) {
            auto* item = new QTableWidgetItem;
            // The heading row and the number column look fixed and cannot be selected.
            if (r == 0 || c == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(fixedBack);
                item->setTextAlignment(Qt::AlignCenter);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                // The two tone columns are left-aligned; every other editable column is centred.
                item->setTextAlignment((c == 3 || c == 4) ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                          : Qt::AlignCenter);
            }
            grid->setItem(r, c, item);
        }
    }
    grid->setColumnHidden(7, true);
    grid->setColumnHidden(8, true);

    for (QWidget* editor :
         {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Combo1_0), static_cast<QWidget*>(Combo2_0),
          static_cast<QWidget*>(Combo3_0), static_cast<QWidget*>(Combo4_0), static_cast<QWidget*>(Combo4_1),
          static_cast<QWidget*>(Combo5_0)})
        editor->hide();
}

void frmCommChInfo::ApplyGridTexts() {
    const int lang = Ctx.Txt.CurLanguage;
    SetCaption();
    for (int c = 0; c < GridCols; ++c) SetCellText(0, c, QString::fromUtf8(ct::GridHeadings.In(lang, c)));
    for (int r = FirstRow; r <= LastRow; ++r) {
        SetCellText(r, 0, QString::number(r));
        // Every row shows the More mark that opens the channel edit dialog.
        SetCellText(r, MoreCol, QString::fromUtf8(Ctx.Txt(ct::MoreMark)));
    }

    auto fill = [](QComboBox* list, const std::vector<std::string>& words) {
        list->clear();
        for (const auto& w : words) list->addItem(QString::fromStdString(w));
    };
    Combo1_0->clear();
    Combo1_0->addItems(ToneListEntries(Ctx.Txt));
    fill(Combo2_0, Ctx.Txt.Words(ct::TxPowerWords));
    fill(Combo4_0, Ctx.Txt.Words(ct::ScanAddWords));
    fill(Combo5_0, Ctx.Txt.Words(ct::OptSignalWords));
    fill(Combo4_1, Ctx.Txt.Words(ct::PttIdWords));
    fill(Combo3_0, Ctx.Txt.Words(ct::BandwidthWords));

    CommandCHInfoEdit->setText(QString::fromUtf8(Ctx.Txt(ct::ChannelEditButton)));
    SetCloseHelpCaptions(this, Ctx.Txt);
    // Runs last because the widths depend on the texts just set.
    FitColumns();
}

// Columns are at least as wide as their twips width and wide enough for the
// header and every text the column can show in the current language.
void frmCommChInfo::FitColumns() {
    auto* grid = MSFlexGrid1;
    const QFontMetrics fm(grid->font());
    const int pad = 12;
    QStringList samples[GridCols];
    // "000.00000" is the widest frequency text.
    samples[1] = samples[2] = {QStringLiteral("000.00000")};
    for (int i = 0; i < Combo1_0->count(); ++i) samples[3] << Combo1_0->itemText(i);
    // Both tone columns offer the same list.
    samples[4] = samples[3];
    auto add = [&](int col, const QComboBox* list) {
        for (int i = 0; i < list->count(); ++i) samples[col] << list->itemText(i);
    };
    add(5, Combo2_0);
    add(6, Combo4_0);
    add(9, Combo3_0);
    samples[0] << QStringLiteral("16");
    samples[MoreCol] << QString::fromUtf8(Ctx.Txt(ct::MoreMark));

    // Editors need room for their drop-down arrow and frame.
    const int listExtra = Combo2_0->sizeHint().width() - fm.horizontalAdvance(Combo2_0->currentText());
    int total = 0;
    for (int c = 0; c < GridCols; ++c) {
        // Columns with 0 twips (7 and 8) stay at width 0.
        if (ColumnTwips[c] == 0) {
            grid->setColumnWidth(c, 0);
            continue;
        }
        // The frequency box needs room for its frame and cursor as well.
        const int textPad = IsFrequencyCol(c) ? pad + 8 : pad;
        int need = fm.horizontalAdvance(CellText(0, c)) + textPad;
        for (const auto& s : samples[c]) {
            // Columns 3..9 are shown in lists, so their samples get the list allowance instead of
            // the text padding.
            const bool isList = c >= 3 && c <= LastEditCol;
            need = std::max(need, fm.horizontalAdvance(s) + (isList ? listExtra : textPad));
        }
        // A column keeps its twips width unless a heading or sample needs more.
        const int w = std::max(TwipsToPixels(ColumnTwips[c]), need);
        grid->setColumnWidth(c, w);
        total += w;
    }

    // Rows take the tallest of the text, a list and the line edit, so every editor fits its cell.
    const int rowHeight =
        std::max({fm.height() + 8, Combo2_0->sizeHint().height(), Text1->sizeHint().height()});
    for (int r = 0; r < GridRows; ++r) grid->setRowHeight(r, rowHeight);
    const int frame = grid->frameWidth() * 2;
    // The grid is sized exactly to its cells, so the disabled scroll bars are never needed.
    grid->setFixedSize(total + frame, rowHeight * GridRows + frame);

    const QSize want = layout() ? layout()->sizeHint() : QSize();
    // The window grows to the layout's needs here but is never shrunk.
    resize(std::max(width(), want.width()), std::max(height(), want.height()));
    setMinimumSize(want);
    // An open editor is placed over its resized cell.
    if (EditorOf(EditCol_) && EditorOf(EditCol_)->isVisible())
        PlaceEditor(EditorOf(EditCol_), EditRow_, EditCol_);
}

void frmCommChInfo::SetCaption() {
    setWindowTitle(QString::fromUtf8(Ctx.Txt(ct::GridCaptionPrefix)) + QStringLiteral(" ") +
                   QString::number(CurChannelNo_) + QString::fromLatin1(ct::GridCaptionSuffix));
}

// On a language change the texts and lists are refilled first, so the cells are redrawn with the
// new words.
void frmCommChInfo::ReShowChInfoByLanguage() {
    ApplyGridTexts();
    ShowAllChannels();
}

// --- Showing the record -----------------------------------------------------

QString frmCommChInfo::RecordCellText(int chNo, int col) const {
    return ChannelFieldText(Ctx, chNo, col);
}

void frmCommChInfo::FillRow(int row) {
    const ChannelEntry* entry = ChannelEntryOf(Ctx.Doc, row);
    if (!entry) {
        // An empty slot blanks columns 1..9 and keeps the number and More columns.
        for (int c = 1; c <= LastEditCol; ++c) SetCellText(row, c, QString());
        return;
    }
    const int lang = Ctx.Txt.CurLanguage;
    std::array<QString, LastEditCol + 1> texts;
    bool notNumeric = false;
    for (int c = 1; c <= LastEditCol; ++c) {
        auto cell = ChannelCellTextOf(Ctx.Doc, lang, *entry, static_cast<ChannelColumn>(c));
        // One non-numeric column is enough for a single warning for the row.
        notNumeric = notNumeric || cell.NotNumeric;
        texts[c] = QString::fromStdString(cell.Text);
    }
    if (texts[ColTxFreq].isEmpty()) texts[ColEncTone].clear();  // no encode code without TX
    for (int c = 1; c <= LastEditCol; ++c) SetCellText(row, c, texts[c]);
    // A stored frequency that is no number (a damaged file) is shown as the
    // band edge, with a warning each time the row is drawn.
    if (notNumeric)
        Ctx.Dlg.Message(this, QString::fromLatin1(texts::msg::NotIsNumeric), DlgIcon::None, DlgButtons::Ok,
                        QString());
}

// Each cell is written once, and only when its text changes.
void frmCommChInfo::ShowAllChannels() {
    auto& rec = Ctx.Doc.WorkRecord;
    // OptSignal values above 2 are reset to 0 in the working record before the rows are drawn.
    for (int i = 0; i < rec.ChNum && i < MaxChannels; ++i)
        if (rec.Channels[i].OptSignal > 2) rec.Channels[i].OptSignal = 0;
    {
        // One repaint for the whole grid instead of one change signal per cell.
        const QSignalBlocker quiet(MSFlexGrid1->model());
        for (int r = FirstRow; r <= LastRow; ++r) FillRow(r);
    }
    MSFlexGrid1->viewport()->update();
    // The open editor takes the new cell text, for example after a language change.
    LoadCellEditor();
}

void frmCommChInfo::reShowGrid(int chNo) {
    // Only rows 1..16 exist; other channel numbers are ignored.
    if (chNo < FirstRow || chNo > LastRow) return;
    FillRow(chNo);  // an empty slot gives empty texts
}

void frmCommChInfo::LoadCellEditor() {
    const QString text = CellText(EditRow_, EditCol_);
    QWidget* editor = EditorOf(EditCol_);
    if (editor == Text1) {
        // Set only on a difference, so the cursor and selection are kept when nothing changed.
        if (Text1->text() != text) Text1->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // Disarmed around the selection change, and the previous armed state is restored. A text
        // not in the list clears the selection.
        const bool armed = ListClickArmed_;
        ListClickArmed_ = false;
        list->setCurrentIndex(list->findText(text));
        ListClickArmed_ = armed;
    }
}

// --- Editors ----------------------------------------------------------------

QWidget* frmCommChInfo::EditorOf(int col) const {
    switch (col) {
        case 1:
        case 2:
            return Text1;
        case 3:
        case 4:
            return Combo1_0;
        case 5:
            return Combo2_0;
        case 6:
            return Combo4_0;
        case 7:
            return Combo5_0;
        case 8:
            return Combo4_1;
        case 9:
            return Combo3_0;
        default:
            return nullptr;
    }
}

void frmCommChInfo::PlaceEditor(QWidget* editor, int row, int col) {
    // The cell rectangle is in viewport coordinates and is mapped into this window's coordinates.
    const QRect cell = MSFlexGrid1->visualItemRect(MSFlexGrid1->item(row, col));
    const QPoint topLeft = MSFlexGrid1->viewport()->mapTo(this, cell.topLeft());
    editor->setGeometry(QRect(topLeft, cell.size()));
    // Raised so the editor is drawn above the grid.
    editor->raise();
}

void frmCommChInfo::MoveTo(int row, int col) {
    MSFlexGrid1->setCurrentCell(row, col);
}

void frmCommChInfo::EnterGridEdit() {
    const int row = MSFlexGrid1->currentRow();
    const int col = MSFlexGrid1->currentColumn();
    if (row < FirstRow || col < 1) return;
    EditCol_ = col;
    EditRow_ = row;
    // The dialog gets true while a grid editor is open; StoreChannelField sends false after a
    // store.
    if (EditDialog_) EditDialog_->SetGridEditData(true);

    if (IsFrequencyCol(col)) {
        // Coming from the receive frequency of the same row, an empty transmit
        // frequency starts as a copy of it: most channels are simplex.
        if (col == 2 && CellText(row, 2).isEmpty() && PrevCol_ == 1 && PrevRow_ == row)
            SetCellText(row, 2, CellText(row, 1));
        PlaceEditor(Text1, row, col);
        Text1->setText(CellText(row, col));
        Text1->show();
        Text1->setFocus(Qt::OtherFocusReason);
        // Selected so typing replaces the whole frequency.
        Text1->selectAll();
    } else if (auto* list = qobject_cast<QComboBox*>(EditorOf(col))) {
        PlaceEditor(list, row, col);
        list->show();
        ListClickArmed_ = false;
        // Showing the cell's value stores nothing; a text the list does not
        // offer leaves it without a selection and the record unchanged.
        list->setCurrentIndex(list->findText(CellText(row, col)));
        ListClickArmed_ = true;
        list->setFocus(Qt::OtherFocusReason);
    } else if (col == MoreCol) {
        OpenChannelEdit();
    }
}

void frmCommChInfo::StoreEditorText() {
    QWidget* editor = EditorOf(EditCol_);
    // A hidden editor has nothing pending, so committing twice stores once.
    if (!editor || !editor->isVisible()) return;
    QString text;
    if (editor == Text1)
        text = Text1->text();
    else if (auto* list = qobject_cast<QComboBox*>(editor))
        text = list->currentIndex() >= 0 ? list->currentText() : QString();
    // Only a change is stored: passing through a cell must neither rewrite a
    // value the list cannot show nor repeat the out-of-range warning.
    if (text == RecordCellText(EditRow_, EditCol_)) {
        // The cell is brought back to the record's text, for example after a copied transmit
        // frequency that was never stored.
        SetCellText(EditRow_, EditCol_, text);
        return;
    }
    if (editor == Text1) {
        // The typed text is shown at once; reShowGrid then redraws the row from the record after
        // the store.
        SetCellText(EditRow_, EditCol_, text);
    } else if (text.isEmpty()) {
        return;  // a list without a selection has nothing to store
    }
    StoreChannelField(EditRow_, EditCol_, text);
}

void frmCommChInfo::CommitCellEdit() {
    // Committing_ blocks a nested commit, for example when a warning box takes the focus and fires
    // OnFocusChanged.
    if (Committing_) return;
    Committing_ = true;
    StoreEditorText();
    // The editor is hidden after the store, so FollowRecordInEditor leaves it alone during the
    // commit.
    if (QWidget* editor = EditorOf(EditCol_)) editor->hide();
    Committing_ = false;
}

void frmCommChInfo::OnListActivated() {
    if (!ListClickArmed_ || Committing_) return;
    // The list stays open over its cell so the arrow keys can step through
    // the entries; each choice is stored at once.
    Committing_ = true;
    StoreEditorText();
    Committing_ = false;
}

// --- Storing ----------------------------------------------------------------

void frmCommChInfo::StoreField(AppContext& ctx, QWidget* parent, int chNo, int column, const QString& value) {
    const QString title = QString::fromLatin1(texts::msg::AppTitle);
    // This is a static helper that works from any context and parent. The range warning and the
    // failure message are separate checks, so both can appear for one store.
    const auto change = SetChannelField(ctx.Doc, ctx.Txt.CurLanguage, ChannelNo(chNo), static_cast<ChannelColumn>(column),
                                        value.toStdString());
    if (change.OutOfRange)
        ctx.Dlg.Message(parent, QString::fromUtf8(ctx.Txt(texts::msg::FreqOutOfRange)), DlgIcon::Exclamation,
                        DlgButtons::Ok, title);
    if (!change.Result)
        ctx.Dlg.Message(parent, QString::fromStdString(change.Result.Message()), DlgIcon::Exclamation,
                        DlgButtons::Ok, title);
}

void frmCommChInfo::StoreChannelField(int chNo, int column, const QString& value) {
    StoreField(Ctx, this, chNo, column, value);
    reShowGrid(chNo);
    // Only an editor on the stored row needs to follow the record.
    if (chNo == EditRow_) FollowRecordInEditor();
    if (EditDialog_) EditDialog_->SetGridEditData(false);
}

// An open editor on a row that was just stored (from the dialog, say) shows
// the record again, so committing it later cannot undo that store. A cell
// that can no longer be edited (the channel or its transmit frequency is
// gone) loses its editor.
void frmCommChInfo::FollowRecordInEditor() {
    QWidget* editor = EditorOf(EditCol_);
    // During a commit the editor is about to be hidden, so it is not reloaded.
    if (!editor || !editor->isVisible() || Committing_) return;
    const bool noRx = CellText(EditRow_, 1).isEmpty();
    const bool noTx = CellText(EditRow_, 2).isEmpty();
    // For example, an encode tone editor (column 4) whose row just lost its transmit frequency is
    // hidden instead of reloaded.
    if ((EditCol_ >= 2 && noRx) || (EditCol_ == 4 && noTx)) {
        editor->hide();
        return;
    }
    LoadCellEditor();
}

// --- Navigation -------------------------------------------------------------

QString frmCommChInfo::CellText(int row, int col) const {
    auto* item = MSFlexGrid1->item(row, col);
    return item ? item->text() : QString();
}

void frmCommChInfo::SetCellText(int row, int col, const QString& text) {
    // Writing only changed texts avoids needless change signals and repaints.
    if (auto* item = MSFlexGrid1->item(row, col); item && item->text() != text) item->setText(text);
}

bool frmCommChInfo::FlexConcludeRx() {
    const int row = MSFlexGrid1->currentRow();
    if (!CellText(row, 1).isEmpty()) return true;
    // The edit cell is set to column 1 first, so the forced move's CellEntered opens the receive
    // frequency editor.
    EditCol_ = 1;
    EditRow_ = row;
    // The forced move's CellEntered skips the commit, which this move's caller already ran, and
    // skips the rules.
    ForcedMove_ = true;
    MoveTo(row, 1);
    return false;
}

void frmCommChInfo::GridNextLine() {
    // Row 16 wraps to row 1 in the same column.
    int row = MSFlexGrid1->currentRow() + 1;
    if (row > LastRow) row = FirstRow;
    MoveTo(row, MSFlexGrid1->currentColumn());
}

void frmCommChInfo::GridNextCol() {
    const int col = MSFlexGrid1->currentColumn() + 1;
    if (col <= LastEditCol) {
        MoveTo(MSFlexGrid1->currentRow(), col);
        return;
    }
    // Back to column 1 without the cell-entered steps: the editor still
    // belongs to the last column and is stored by the move to the next row.
    if (MSFlexGrid1->currentColumn() != 1) SkipCellEvent_ = true;
    MoveTo(MSFlexGrid1->currentRow(), 1);
    GridNextLine();
}

void frmCommChInfo::OnCurrentCellChanged(int row, int col) {
    // Negative values come while the grid has no current cell.
    if (row < 0 || col < 0) return;
    // Row 0 and column 0 are fixed: the cursor never rests there.
    if (row < FirstRow || col < 1) {
        // Row 0 becomes row 1 and column 0 becomes column 1; the redirected move then enters the
        // cell.
        MoveTo(std::max(row, FirstRow), std::max(col, 1));
        return;
    }
    CellEntered();
}

void frmCommChInfo::CellEntered() {
    if (SkipCellEvent_) {
        SkipCellEvent_ = false;
        return;
    }
    const int row = MSFlexGrid1->currentRow();
    const int col = MSFlexGrid1->currentColumn();
    if (row < FirstRow || col < 1) return;
    CurChannelNo_ = row;
    SetCaption();
    // The grid takes the focus before the editor does, so focus changes away from the old editor
    // happen first.
    MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    // Saved before EnterGridEdit changes EditRow_ and EditCol_; the transmit-copy rule reads them.
    PrevRow_ = EditRow_;
    PrevCol_ = EditCol_;
    if (ForcedMove_) {
        ForcedMove_ = false;
    } else {
        CommitCellEdit();
        // The hidden columns are never edited here; the cursor jumps to column 9.
        if (col == 7 || col == 8) {
            MoveTo(row, LastEditCol);
            return;
        }
        // Columns 2..9 need a receive frequency; without one the cursor is forced back to column
        // 1.
        if (col >= 2 && col <= LastEditCol && !FlexConcludeRx()) return;
        // The encode tone needs a transmit frequency; without one the cursor is forced to column
        // 2.
        if (col == 4 && CellText(row, 2).isEmpty()) {
            EditCol_ = 2;
            EditRow_ = row;
            ForcedMove_ = true;
            MoveTo(row, 2);
            return;
        }
    }
    EnterGridEdit();
}

// --- Keys, mouse and focus --------------------------------------------------

bool frmCommChInfo::HandleEditorEnter() {
    const int col = MSFlexGrid1->currentColumn();
    // Enter in an empty receive frequency skips the rest of the row.
    if (col == 1 && Text1->isVisible() && Text1->text().isEmpty()) {
        GridNextLine();  // the rest of an empty channel is skipped
    } else if (col >= 1 && col <= LastEditCol) {
        GridNextCol();
    } else if (col == MoreCol && !EditDialog_) {
        OpenChannelEdit();
    }
    // Enter is always consumed, so the editor never sees it.
    return true;
}

// Refuses clipboard chords, any non-ASCII character and printable characters other than digits and
// a point. Control characters below 32 and DEL pass, so Backspace still works.
bool IsRefusedFrequencyKey(const QKeyEvent* key) {
    if (IsClipboardKey(key)) return true;
    for (const QChar ch : key->text()) {
        const char16_t u = ch.unicode();
        if (u > 127) return true;
        if (u >= 32 && u != 127 && !(u >= '0' && u <= '9') && u != '.') return true;
    }
    return false;
}

bool frmCommChInfo::eventFilter(QObject* watched, QEvent* event) {
    // Records the current cell before the click changes it; the cellClicked handler compares
    // against it.
    if (watched == MSFlexGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        PressRow_ = MSFlexGrid1->currentRow();
        PressCol_ = MSFlexGrid1->currentColumn();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;

    if (watched == MSFlexGrid1) {
        if (enter) {
            // Enter on the grid opens the editor of the current cell without moving.
            EnterGridEdit();
            return true;
        }
        return false;
    }
    if (watched == Text1) {
        if (enter) return HandleEditorEnter();
        // True drops the key before the box sees it.
        return IsRefusedFrequencyKey(key);
    }
    if (qobject_cast<QComboBox*>(watched) && enter) return HandleEditorEnter();
    return QWidget::eventFilter(watched, event);
}

bool frmCommChInfo::IsOwnWidget(const QWidget* w) const {
    for (; w; w = w->parentWidget()) {
        if (w == this) return true;
        // The dialog's widgets lie below this window among its parents but count as another
        // window, so the walk stops there with false.
        if (qobject_cast<const FrmCHInfoEdit*>(w)) return false;
    }
    return false;
}

// When the focus goes to another window of the program (the channel edit
// dialog, another editor), a typed frequency is stored before it is left.
void frmCommChInfo::OnFocusChanged(QWidget* old, QWidget* now) {
    // Acts only on a move from this window to another widget; a null target, such as when the
    // application loses focus, is ignored.
    if (!now || !IsOwnWidget(old) || IsOwnWidget(now)) return;
    // Only the frequency box can hold unstored text; the lists store on activation.
    if (Text1->isVisible() && EditorOf(EditCol_) == Text1) CommitCellEdit();
}

void frmCommChInfo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FirstActivation_) {
        FirstActivation_ = false;
        // The deferred first CellEntered opens the editor at row 1, column 1.
        CellEntered();
    }
}

void frmCommChInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QWidget* editor = EditorOf(EditCol_);
    if (editor && editor->isVisible()) {
        // The grid moves with the layout; the editor follows it.
        layout()->activate();
        PlaceEditor(editor, EditRow_, EditCol_);
    }
}

void frmCommChInfo::closeEvent(QCloseEvent* event) {
    CommitCellEdit();
    // The dialog is closed with the window; it deletes itself on close.
    if (EditDialog_) EditDialog_->close();
    UnhookTextMenu(Text1);
    QWidget::closeEvent(event);
}

FrmCHInfoEdit* frmCommChInfo::ChannelEditDialog() const {
    return EditDialog_.data();
}

void frmCommChInfo::OpenChannelEdit() {
    // Only one dialog exists per window; a second request brings it to the front.
    if (EditDialog_) {
        EditDialog_->show();
        EditDialog_->raise();
        EditDialog_->activateWindow();
        return;
    }
    EditDialog_ = new FrmCHInfoEdit(Ctx, this, this);
    // Once the dialog deletes itself, EditDialog_ reads as empty and a new dialog can be made.
    EditDialog_->setAttribute(Qt::WA_DeleteOnClose);
    EditDialog_->show();
    EditDialog_->activateWindow();
}

}  // namespace vrt
