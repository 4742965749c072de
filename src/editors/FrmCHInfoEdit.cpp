/*
 * A window that edits one channel's fields through a channel chooser, two frequency boxes, nine
 * lists and three check boxes. SetGridEditData reads every field through ChannelFieldText. Store
 * writes one column back through the grid's StoreChannelField, or through
 * frmCommChInfo::StoreField when there is no grid. Armed is false while the controls are being
 * filled, so nothing changed during showing is stored. Storing drops any store that starts inside
 * another store. The decode and option signalling lists decide which entries speaker unmute and
 * busy lockout offer, so those two lists are rebuilt each time a channel is shown.
 */
#include "editors/FrmCHInfoEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editors/EditorConventions.h"
#include "editors/frmCommChInfo.h"
#include "texts/ChannelInfoTexts.h"

namespace vrt {

namespace ct = texts::chinfo;

namespace {

// SetChannelField column of each list and check box.
constexpr std::array<int, FrmCHInfoEdit::ListCount> ListColumns{3, 4, 7, 10, 5, 9, 11, 8, 12};
// Check1[i] stores to CheckColumns[i]: 13, 15 and 14, in the same order (BeatShift, ScanAdd,
// Compander) in which ShowChannel reads them.
constexpr std::array<int, FrmCHInfoEdit::CheckCount> CheckColumns{13, 15, 14};

// These are indexes into Combo2 and ListColumns. For example, DecodeList goes to column 3,
// SpUnmuteList (3) to column 10, BusyLockoutList (6) to column 11 and AutodialList (8) to column
// 12.
constexpr int DecodeList = 0, EncodeList = 1, OptSignalList = 2, SpUnmuteList = 3, TxPowerList = 4,
              BandwidthList = 5, BusyLockoutList = 6, PttIdList = 7, AutodialList = 8;

// The English blank entry is used in every language. Both the blank lists and OnListActivated
// compare against this same string.
const QString Blank = QString::fromUtf8(ct::BlankEntry.En);

QStringList ToQt(const std::vector<std::string>& words) {
    QStringList out;
    for (const auto& w : words) out << QString::fromStdString(w);
    return out;
}

}  // namespace

int FrmCHInfoEdit::ColumnOfList(int n) {
    // A list number out of range gives column 0.
    return (n >= 0 && n < ListCount) ? ListColumns[n] : 0;
}

FrmCHInfoEdit::FrmCHInfoEdit(AppContext& ctx, frmCommChInfo* grid, QWidget* parent)
    : QWidget(parent, Qt::Window), Ctx(ctx), Grid(grid) {
    setObjectName(QStringLiteral("FrmCHInfoEdit"));

    // Created top to bottom: the creation order is the Tab order.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    for (int i = 0; i < LabelCount; ++i) {
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    }
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Each box takes at most 9 characters. Input methods and drops are turned off, so typed text
    // reaches eventFilter one key at a time.
    auto makeBox = [this](const char* name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(9);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->setAcceptDrops(false);
        box->installEventFilter(this);
        return box;
    };
    Text1 = makeBox("Text1");
    Text2 = makeBox("Text2");
    for (int n = 0; n < ListCount; ++n) {
        Combo2[n] = new QComboBox(this);
        Combo2[n]->setObjectName(QStringLiteral("Combo2_%1").arg(n));
        Combo2[n]->setMaxVisibleItems(16);
        Combo2[n]->installEventFilter(this);
        // activated fires only on a user's choice, not on setCurrentIndex, so filling the lists in
        // code does not store.
        connect(Combo2[n], &QComboBox::activated, this, [this, n] { OnListActivated(n); });
    }
    for (int i = 0; i < CheckCount; ++i) {
        Check1[i] = new QCheckBox(this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->installEventFilter(this);
        // clicked fires for user clicks but not for setChecked.
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { OnCheckClicked(i); });
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    connect(CommandClose, &QPushButton::clicked, this, &QWidget::close);
    // The Help button has no action.

    Combo1->installEventFilter(this);
    // Choosing a channel here shows it without following the grid's edit row.
    connect(Combo1, &QComboBox::activated, this, [this] { SetGridEditData(false); });

    // Loading.
    Armed = true;
    HookTextMenu(Text1);
    HookTextMenu(Text2);
    // The entries run from 1 to GridRows - 1, and index i is channel i + 1, as ChannelNo reads it.
    for (int i = 1; i < frmCommChInfo::GridRows; ++i) Combo1->addItem(QString::number(i));
    ApplyTexts();
    // Shows the channel of the grid's edit row.
    SetGridEditData(true);
    // Hidden after loading. LayoutControls gives it no row of its own.
    Check1[2]->hide();
}

FrmCHInfoEdit::~FrmCHInfoEdit() = default;

void FrmCHInfoEdit::ApplyTexts() {
    setWindowTitle(QString::fromUtf8(Ctx.Txt(ct::EditDialogCaption)));
    Label1->setText(QString::fromUtf8(Ctx.Txt(ct::ChannelNumberLabel)));
    for (int i = 0; i < LabelCount; ++i)
        Label2[i]->setText(QString::fromUtf8(Ctx.Txt.Word(ct::EditLabels, static_cast<std::size_t>(i))));
    for (int i = 0; i < CheckCount; ++i)
        Check1[i]->setText(QString::fromUtf8(Ctx.Txt.Word(ct::EditChecks, static_cast<std::size_t>(i))));
    SetCloseHelpCaptions(this, Ctx.Txt);
    // The layout is redone here because label and list widths depend on the captions of the
    // current language.
    LayoutControls();
}

// Controls in one column, each label right-aligned a fixed gap before its
// control; the column starts after the widest label of the current language.
void FrmCHInfoEdit::LayoutControls() {
    const int margin = TwipsToPixels(200);
    const int gap = TwipsToPixels(100);
    int labelWidth = 0;
    for (QLabel* l : Label2) {
        l->adjustSize();
        labelWidth = std::max(labelWidth, l->width());
    }
    Label1->adjustSize();
    labelWidth = std::max(labelWidth, Label1->width());

    QFontMetrics fm(font());
    // The list width is at least 2800 twips. It also covers each sample text plus the list's
    // frame, measured as the size hint minus the width of the current text.
    int controlWidth = TwipsToPixels(2800);
    for (const char* sample : {"QT/DQT or Opt.Sig", "Carrier + Opt.Sig.", "Option Signalling"})
        controlWidth = std::max(controlWidth, fm.horizontalAdvance(QString::fromUtf8(sample)) +
                                                  Combo2[0]->sizeHint().width() -
                                                  fm.horizontalAdvance(Combo2[0]->currentText()));
    const int rowHeight = std::max(Combo1->sizeHint().height(), Text1->sizeHint().height());
    // Rows are spaced 90 twips apart.
    const int pitch = rowHeight + TwipsToPixels(90);
    const int left = margin + labelWidth + gap;

    int y = margin;
    auto place = [&](QWidget* control, QLabel* label) {
        control->setGeometry(left, y, controlWidth, rowHeight);
        if (label) {
            label->move(label->x(), y + (rowHeight - label->height()) / 2);
            AlignLabel(label, control);
        }
        y += pitch;
    };
    place(Combo1, Label1);
    place(Text1, Label2[0]);
    place(Text2, Label2[1]);
    for (int n = 0; n < ListCount; ++n) place(Combo2[n], Label2[n + 2]);
    for (QCheckBox* check : Check1) {
        check->adjustSize();
        check->move(left, y);
        // Check1[2] does not advance y, so the buttons follow the second check box.
        if (check != Check1[2]) y += std::max(check->height(), rowHeight);
    }
    y += margin;
    CommandClose->adjustSize();
    CommandHelp->adjustSize();
    const int buttonWidth = std::max({CommandClose->width(), CommandHelp->width(), TwipsToPixels(1100)});
    // The window is at least 7155 by 6675 twips and grows when the captions need more room. Help
    // is right-aligned, and Close sits one gap to its left.
    const int width = std::max(TwipsToPixels(7155), left + controlWidth + margin);
    CommandHelp->setGeometry(width - margin - buttonWidth, y, buttonWidth, CommandHelp->height());
    CommandClose->setGeometry(CommandHelp->x() - gap - buttonWidth, y, buttonWidth, CommandClose->height());
    const int height = std::max(TwipsToPixels(6675), y + CommandClose->height() + margin);
    setFixedSize(width, height);
}

int FrmCHInfoEdit::ChannelNo() const {
    // No selection (-1) would give channel 0; SetGridEditData always leaves an index selected.
    return Combo1->currentIndex() + 1;
}

// --- Showing ----------------------------------------------------------------

void FrmCHInfoEdit::SetGridEditData(bool sync) {
    // Armed stays false until the end, so handlers reached while filling the controls store
    // nothing.
    Armed = false;
    if (sync && Grid) {
        const int row = Grid->EditRow();
        // A grid row outside the chooser's range leaves the current channel as it is.
        if (row >= 1 && row <= Combo1->count()) Combo1->setCurrentIndex(row - 1);
    }
    if (Combo1->currentIndex() < 0) Combo1->setCurrentIndex(0);
    const int no = ChannelNo();
    // A channel number with no entry in the document is shown as a blank slot.
    if (ChannelEntryOf(Ctx.Doc, no))
        ShowChannel(no);
    else
        ShowEmptySlot();
    Armed = true;
}

void FrmCHInfoEdit::SetBlankLook(QWidget* w, bool blank) {
    if (blank) {
        // The blank look paints base and button in the window colour and disables the control.
        // Passing false restores the default palette and enables it.
        QPalette pal = w->palette();
        const QColor back = palette().color(QPalette::Window);
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Button, back);
        w->setPalette(pal);
    } else {
        w->setPalette(QPalette());
    }
    w->setEnabled(!blank);
}

void FrmCHInfoEdit::SetList(QComboBox* list, const QStringList& entries) {
    // When the entries are unchanged they are kept, because clear() would drop the current
    // selection.
    bool same = list->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i) same = list->itemText(i) == entries[i];
    if (same) return;
    list->clear();
    list->addItems(entries);
}

// A value the list does not offer leaves it without a selection.
void FrmCHInfoEdit::ShowValue(QComboBox* list, const QString& text) {
    list->setCurrentIndex(list->findText(text));
}

void FrmCHInfoEdit::SetBlank(QComboBox* list) {
    SetList(list, {Blank});
    list->setCurrentIndex(0);
    SetBlankLook(list, true);
}

void FrmCHInfoEdit::ShowEmptySlot() {
    // Text1 is only cleared and stays enabled. Text2, the lists and the check boxes are blanked or
    // disabled.
    Text1->setText(QString());
    Text2->setText(QString());
    SetBlankLook(Text2, true);
    for (QComboBox* list : Combo2) SetBlank(list);
    for (QCheckBox* check : Check1) {
        check->setChecked(false);
        check->setEnabled(false);
    }
}

void FrmCHInfoEdit::ShowChannel(int no) {
    auto text = [&](int column) { return ChannelFieldText(Ctx, no, column); };
    Text1->setText(text(1));
    SetBlankLook(Text2, false);
    Text2->setText(text(2));

    const QStringList tones = ToneListEntries(Ctx.Txt);
    SetList(Combo2[DecodeList], tones);
    SetBlankLook(Combo2[DecodeList], false);
    ShowValue(Combo2[DecodeList], text(3));
    // While Text2 (column 2) is empty, the encode list shows only the blank entry.
    if (Text2->text().isEmpty()) {
        SetBlank(Combo2[EncodeList]);
    } else {
        SetList(Combo2[EncodeList], tones);
        SetBlankLook(Combo2[EncodeList], false);
        ShowValue(Combo2[EncodeList], text(4));
    }

    auto showList = [&](int n, const QStringList& entries) {
        SetList(Combo2[n], entries);
        SetBlankLook(Combo2[n], false);
        ShowValue(Combo2[n], text(ListColumns[n]));
    };
    showList(OptSignalList, ToQt(Ctx.Txt.Words(ct::OptSignalWords)));
    // Must run after the decode and option signalling lists hold their values, because it reads
    // them. Speaker unmute and busy lockout are given their values only after their entries exist.
    RebuildDependentLists();
    ShowValue(Combo2[SpUnmuteList], text(10));
    showList(TxPowerList, ToQt(Ctx.Txt.Words(ct::TxPowerWords)));
    showList(BandwidthList, ToQt(Ctx.Txt.Words(ct::BandwidthWords)));
    ShowValue(Combo2[BusyLockoutList], text(11));
    showList(PttIdList, ToQt(Ctx.Txt.Words(ct::PttIdWords)));
    showList(AutodialList, ToQt(Ctx.Txt.Words(ct::AutodialWords)));

    const ChannelEntry* entry = ChannelEntryOf(Ctx.Doc, no);
    // The entry is non-null here, because SetGridEditData calls ShowChannel only for an existing
    // entry.
    const std::array<Integer, CheckCount> checks{entry->BeatShift, entry->ScanAdd, entry->Compander};
    for (int i = 0; i < CheckCount; ++i) {
        Check1[i]->setEnabled(true);
        Check1[i]->setChecked(checks[i] != 0);
    }
}

// Speaker unmute and busy lockout offer the entries that need a decode code
// or an option signalling only when the lists above show one.
void FrmCHInfoEdit::RebuildDependentLists() {
    const QString none = QString::fromUtf8(Ctx.Txt(ct::NoneWord));
    const QString dec = Combo2[DecodeList]->currentText();
    // A decode counts only when the list shows a real entry: not empty, not blank and not the None
    // word.
    const bool hasDecode = !dec.isEmpty() && dec != Blank && dec != none;
    // Any option signalling entry after the first counts as one.
    const bool hasOptSignal = Combo2[OptSignalList]->currentIndex() > 0;

    const auto& unmute = hasDecode ? ct::SpUnmuteQtWords : ct::SpUnmuteCarrierWords;
    // Example: with no decode and no option signal there is one speaker unmute entry, from the
    // carrier table, and busy lockout entries 0 and 1. Each condition adds its own entries.
    QStringList unmuteEntries{QString::fromUtf8(Ctx.Txt.Word(unmute, 0))};
    if (hasOptSignal)
        unmuteEntries << QString::fromUtf8(Ctx.Txt.Word(unmute, 1))
                      << QString::fromUtf8(Ctx.Txt.Word(unmute, 2));
    SetList(Combo2[SpUnmuteList], unmuteEntries);
    SetBlankLook(Combo2[SpUnmuteList], false);

    QStringList busy{QString::fromUtf8(Ctx.Txt.Word(ct::BusyLockoutWords, 0)),
                     QString::fromUtf8(Ctx.Txt.Word(ct::BusyLockoutWords, 1))};
    if (hasDecode) busy << QString::fromUtf8(Ctx.Txt.Word(ct::BusyLockoutWords, 2));
    if (hasOptSignal) busy << QString::fromUtf8(Ctx.Txt.Word(ct::BusyLockoutWords, 3));
    SetList(Combo2[BusyLockoutList], busy);
    SetBlankLook(Combo2[BusyLockoutList], false);
}

// --- Storing ----------------------------------------------------------------

void FrmCHInfoEdit::Store(int column, const QString& value) {
    // A store can lead to another store, through a refresh or a focus change. That second store is
    // dropped while Storing is set.
    if (Storing) return;
    Storing = true;
    const int no = ChannelNo();
    if (Grid) {
        Grid->StoreChannelField(no, column, value);
        // The window refreshes itself unless it is the grid's own channel edit dialog.
        if (Grid && Grid->ChannelEditDialog() != this) SetGridEditData(false);
    } else {
        // Without a grid, the field is stored through frmCommChInfo::StoreField, passing this
        // window, and the window then refreshes.
        frmCommChInfo::StoreField(Ctx, this, no, column, value);
        SetGridEditData(false);
    }
    Storing = false;
}

void FrmCHInfoEdit::OnListActivated(int n) {
    if (!Armed) return;
    const QString text = Combo2[n]->currentText();
    // The blank entry never stores.
    if (text.isEmpty() || text == Blank) return;
    Store(ListColumns[n], text);
}

void FrmCHInfoEdit::OnCheckClicked(int i) {
    if (!Armed) return;
    Store(CheckColumns[i], Check1[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// A frequency box stores what was typed when it differs from the record, so
// leaving it unchanged neither rewrites nor warns again.
void FrmCHInfoEdit::StoreText(QLineEdit* box, int column) {
    if (box->text() == ChannelFieldText(Ctx, ChannelNo(), column)) return;
    Store(column, box->text());
}

// --- Keys and focus ---------------------------------------------------------

bool FrmCHInfoEdit::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusOut) {
        // Leaving a box stores it: Text1 is column 1 and Text2 is column 2.
        StoreText(box, box == Text1 ? 1 : 2);
        return false;
    }
    if (box && event->type() == QEvent::FocusIn) {
        if (!box->text().isEmpty()) box->selectAll();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (box) {
        if (enter) {
            StoreText(box, box == Text1 ? 1 : 2);
            focusNextChild();
            return true;
        }
        // Other keys go to IsRefusedFrequencyKey, and a true result swallows the key.
        return IsRefusedFrequencyKey(key);
    }
    // Enter on a list or a check box moves to the next control.
    if (enter) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmCHInfoEdit::closeEvent(QCloseEvent* event) {
    QWidget* focus = focusWidget();
    // The text of a box that has focus when the window closes is stored here.
    if (focus == Text1 || focus == Text2) StoreText(static_cast<QLineEdit*>(focus), focus == Text1 ? 1 : 2);
    UnhookTextMenu(Text1);
    // Restores the default context menus that loading turned off.
    UnhookTextMenu(Text2);
    QWidget::closeEvent(event);
}

}  // namespace vrt
