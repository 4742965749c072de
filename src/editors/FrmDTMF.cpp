/*
 * Edits the record's DTMF block and autodial memories on three tab pages: encode lists, decode
 * lists with the stun frame, and an autodial grid. The constructor builds the controls, then adds
 * the fixed entries, then the language words, then shows the record. This order matters because
 * Combo2[0]'s entry 0 must exist before its caption is set, and the lists must hold their entries
 * before the record's values are selected in them. Lists and check boxes write into
 * ctx_.Doc.WorkRecord as soon as they are used. Text boxes write when they lose focus, or in
 * closeEvent if one still has focus. Autodial edits go through Text3, a box moved over the code
 * cell, and the row being left is stored before the box moves.
 */
#include "editors/FrmDTMF.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <tuple>

#include "editors/EditorConventions.h"
#include "editors/EditorParts.h"
#include "editors/EditorWidgets.h"
#include "editors/FlexGrid.h"
#include "texts/DtmfTexts.h"
#include "texts/MsgTexts.h"

namespace vrt {

namespace tx = texts::dtmf;

namespace {

// Window layout, in pixels.
constexpr int FormWidth = 440;
constexpr int FormHeight = 392;
constexpr int ControlLeft = 230;  // the lists and boxes; their labels end here
constexpr int ControlWidth = 160;
constexpr int ControlHeight = 24;

// Caption and word texts come as UTF-8 C strings.
QString Qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}
// Record text fields are 8-bit, so they are shown as Latin-1, using the view's size rather than a
// terminating NUL.
QString Latin(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}

// N is the field width. Callers pass text already cut to N characters (Text2_Store cuts with
// left(10)), and the Latin-1 bytes are what get stored.
template <std::size_t N>
FixedText<N> CodeText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    const std::string_view value(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // A code shorter than its field is followed by NUL; a full one is not.
    return value.size() < N ? FixedText<N>::WithNul(value) : FixedText<N>::Of(value);
}

}  // namespace

FrmDTMF::FrmDTMF(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FrmDTMF"));
    UseEditorFont(this);
    BuildControls();
    FillLists();
    ApplyCaptions();
    ShowRecord();
    HookTextMenu(Text1);
    HookTextMenu(Text2);
    HookTextMenu(Text3);

    // activated fires only when the user picks an entry, so ShowRecord's setCurrentIndex calls
    // store nothing.
    for (int i = 0; i < 5; ++i)
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(Combo2[i], &QComboBox::activated, this, [this, i] { Combo2_Click(i); });
    connect(Combo3, &QComboBox::activated, this, &FrmDTMF::Combo3_Click);
    connect(Check1, &QCheckBox::clicked, this, &FrmDTMF::Check1_Click);
    connect(Check2, &QCheckBox::clicked, this, &FrmDTMF::Check2_Click);
    // Moving to another cell stores the row being left, then moves the edit box to the new row.
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, &FrmDTMF::OpenEditBox);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, &FrmDTMF::MSFlexGrid1_Click);
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditor(this); });
}

// Releases the menu hooks that the constructor set on the same three boxes.
FrmDTMF::~FrmDTMF() {
    UnhookTextMenu(Text1);
    UnhookTextMenu(Text2);
    UnhookTextMenu(Text3);
}

void FrmDTMF::BuildControls() {
    resize(FormWidth, FormHeight);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The tab widget stops 62 pixels above the bottom, leaving room for the Close and Help buttons
    // placed at FormHeight - 42.
    SSTab1->setGeometry(10, 10, FormWidth - 20, FormHeight - 62);

    auto makeCombo = [](QWidget* page, const QString& name, int x, int y) {
        auto* combo = new QComboBox(page);
        combo->setObjectName(name);
        combo->setGeometry(x, y, ControlWidth, ControlHeight);
        combo->setMaxVisibleItems(16);
        return combo;
    };
    auto makeLabel = [](QWidget* page, const QString& name) {
        auto* label = new QLabel(page);
        label->setObjectName(name);
        return label;
    };
    auto makeBox = [this](QWidget* page, const QString& name, int x, int y, int maxLength) {
        auto* box = new QLineEdit(page);
        box->setObjectName(name);
        box->setGeometry(x, y, ControlWidth, ControlHeight);
        SetUpEditorBox(box, maxLength, this);
        return box;
    };

    // Encode page.
    auto* encode = new QWidget;
    encode->setObjectName(QStringLiteral("EncodePage"));
    for (int i = 0; i < 5; ++i) {
        // The rows are 36 pixels apart (y = 18, 54, 90, 126, 162), so Check1 sits in a sixth row
        // at 198.
        Combo1[i] = makeCombo(encode, QStringLiteral("Combo1_%1").arg(i), ControlLeft, 18 + i * 36);
        Label1[i] = makeLabel(encode, QStringLiteral("Label1_%1").arg(i));
    }
    Check1 = new QCheckBox(encode);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(ControlLeft, 18 + 5 * 36, 180, ControlHeight);
    SSTab1->addTab(encode, QString());

    // Decode page.
    auto* decode = new QWidget;
    decode->setObjectName(QStringLiteral("DecodePage"));
    Text1 = makeBox(decode, QStringLiteral("Text1"), ControlLeft, 12, 10);
    Label2[0] = makeLabel(decode, QStringLiteral("Label2_0"));
    for (int i = 0; i < 4; ++i) {
        // Text1 sits at y 12 and the four lists at 42, 72, 102 and 132, so Check2 takes the sixth
        // row at 162.
        Combo2[i] = makeCombo(decode, QStringLiteral("Combo2_%1").arg(i), ControlLeft, 12 + (i + 1) * 30);
        Label2[i + 1] = makeLabel(decode, QStringLiteral("Label2_%1").arg(i + 1));
    }
    Check2 = new QCheckBox(decode);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(ControlLeft, 12 + 5 * 30, 180, ControlHeight);
    Frame1 = new QGroupBox(decode);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(15, 192, FormWidth - 60, 90);
    // The frame's own x of 15 is taken off, so these controls line up with the page's controls at
    // x 230.
    Text2 = makeBox(Frame1, QStringLiteral("Text2"), ControlLeft - 15, 24, 10);
    Label3[0] = makeLabel(Frame1, QStringLiteral("Label3_0"));
    Combo3 = makeCombo(Frame1, QStringLiteral("Combo3"), ControlLeft - 15, 56);
    Label3[1] = makeLabel(Frame1, QStringLiteral("Label3_1"));
    SSTab1->addTab(decode, QString());

    // Autodial memory page.
    auto* autodial = new QWidget;
    autodial->setObjectName(QStringLiteral("AutodialPage"));
    MSFlexGrid1 = new QTableWidget(autodial);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    SetUpFlexGrid(MSFlexGrid1, AutodialRows, 2);
    // The grid's focus-in is watched so that a pending autodial edit is stored when the grid gets
    // focus.
    MSFlexGrid1->installEventFilter(this);
    // Created at the origin; OpenBoxOverCell later places it over a cell, and FillLists hides it
    // until then.
    Text3 = makeBox(autodial, QStringLiteral("Text3"), 0, 0, 16);
    SSTab1->addTab(autodial, QString());

    std::tie(CommandClose, CommandHelp) = AddCloseHelpButtons(this, FormWidth - 10, FormHeight - 42);
}

void FrmDTMF::FillLists() {
    // Entries fixed in the window, then the numbers of the first digit delay.
    Combo1[0]->addItems(
        {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("15")});
    // Both lists store the chosen position, not the number shown.
    for (int i : {1, 3})
        Combo1[i]->addItems(
            {QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000")});
    // Gives 19 entries, 100 to 1000 ms. The record holds milliseconds divided by ten: 250 ms is
    // stored as 25, and ShowRecord multiplies by ten to find the text.
    for (int ms = 100; ms <= 1000; ms += 50) Combo1[2]->addItem(QString::number(ms));
    // Group code: entry 0 becomes the "Off" word with the captions.
    Combo2[0]->addItems({QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                         QStringLiteral("D"), QStringLiteral("#"), QStringLiteral("*")});

    // The grid: code column as wide as the grid leaves, memory numbers 1..8.
    MSFlexGrid1->setGeometry(15, 15, FormWidth - 70, 100);
    MSFlexGrid1->setColumnWidth(0, 70);
    // Column 1 takes what is left of the 370-pixel grid after the 70-pixel number column and both
    // frame borders.
    MSFlexGrid1->setColumnWidth(1, MSFlexGrid1->width() - 70 - 2 * MSFlexGrid1->frameWidth());
    MSFlexGrid1->resize(MSFlexGrid1->width(), FlexGridFullHeight(MSFlexGrid1));
    for (int row = 1; row < AutodialRows; ++row) SetCellText(MSFlexGrid1, row, 0, QString::number(row));
    Text3->hide();
}

void FrmDTMF::ApplyCaptions() {
    const Texts& t = ctx_.Txt;
    setWindowTitle(Qs(t(tx::Caption)));
    SSTab1->setTabText(0, Qs(t(tx::EncodePage)));
    SSTab1->setTabText(1, Qs(t(tx::DecodePage)));
    SSTab1->setTabText(2, Qs(t(tx::AutodialPage)));
    SetCellText(MSFlexGrid1, 0, 0, Qs(t(tx::NoHeading)));
    SetCellText(MSFlexGrid1, 0, 1, Qs(t(tx::AutodialPage)));
    Frame1->setTitle(Qs(t(tx::StunFrame)));

    // Word lists of the current language.
    Combo1[4]->addItem(Qs(t(tx::DCodeWord)));
    // Entry 0 is the D-code word and entry s shows s seconds, so the stored position equals the
    // seconds.
    for (int s = 1; s <= 16; ++s) Combo1[4]->addItem(QString::number(s) + Qs(t(tx::SecondsUnit)));
    Combo2[0]->setItemText(0, Qs(t(tx::OffWord)));
    Combo2[1]->addItem(Qs(t(tx::OffWord)));
    // Entry 0 is Off and entries 1 to 15 show their numbers, so the position stored equals the
    // number.
    for (int s = 1; s <= 15; ++s) Combo2[1]->addItem(QString::number(s));
    for (const auto& w : t.Words(tx::CallAlertWords)) Combo2[2]->addItem(Qs(w.c_str()));
    for (const auto& w : t.Words(tx::TranspondWords)) Combo2[3]->addItem(Qs(w.c_str()));
    for (const auto& w : t.Words(tx::StunTypeWords)) Combo3->addItem(Qs(w.c_str()));

    Check1->setText(Qs(t(tx::SideTone)));
    Check2->setText(Qs(t(tx::ClearToTranspond)));
    // Labels end right at their controls in this window: no gap.
    for (int i = 0; i < 5; ++i) CaptionAndAlign(Label1[i], t.Word(tx::EncodeLabels, i), Combo1[i], 0);
    CaptionAndAlign(Label2[0], t.Word(tx::DecodeLabels, 0), Text1, 0);
    for (int i = 0; i < 4; ++i) CaptionAndAlign(Label2[i + 1], t.Word(tx::DecodeLabels, i + 1), Combo2[i], 0);
    CaptionAndAlign(Label3[0], t.Word(tx::StunLabels, 0), Text2, 0);
    CaptionAndAlign(Label3[1], t.Word(tx::StunLabels, 1), Combo3, 0);
    SetCloseHelpCaptions(this, t);
}

void FrmDTMF::ShowRecord() {
    const DtmfInfo& d = ctx_.Doc.WorkRecord.Dtmf;
    ShowEntry(Combo1[0], d.Speed);
    ShowEntry(Combo1[1], d.FirstDigitTime);
    ShowEntry(Combo1[3], d.StarHashTone);
    ShowEntry(Combo1[4], d.DCodeAssignment);
    ShowEntry(Combo2[1], d.AutoResetTimer);
    ShowEntry(Combo2[2], d.CallAlert);
    ShowEntry(Combo2[3], d.Transpond);
    ShowEntry(Combo3, d.StunType);
    // If the stored value times ten is not one of the entries, findText gives -1 and the list
    // shows no selection.
    Combo1[2]->setCurrentIndex(Combo1[2]->findText(QString::number(d.FirstDigitDelay * 10)));

    Check1->setChecked(d.SideTone != 0);
    Check2->setChecked(d.ClearToTranspond != 0);

    Text1->setText(Latin(d.IdCode.Value()));
    // The stun code is read only up to its first NUL, and padding spaces are trimmed off.
    Text2->setText(Latin(d.StunCode.BeforeNul()).trimmed());

    // GroupCode holds a character code, with 0 meaning Off (entry 0). For example, 65 selects "A".
    // A code of 128 or more, or one not in the list, leaves the list blank.
    if (d.GroupCode == 0)
        Combo2[0]->setCurrentIndex(0);
    else if (d.GroupCode > 0 && d.GroupCode < 128)
        Combo2[0]->setCurrentIndex(Combo2[0]->findText(QString(QChar(d.GroupCode)), Qt::MatchCaseSensitive));
    else
        Combo2[0]->setCurrentIndex(-1);

    const ConfigRecord& rec = ctx_.Doc.WorkRecord;
    // All memory cells are cleared first, so a memory missing from the table shows empty rather
    // than keeping old text.
    for (int row = 1; row < AutodialRows; ++row) SetCellText(MSFlexGrid1, row, 1, QString());
    // The count is clamped so that a bad count in the record cannot read past the table.
    const int count = std::clamp<int>(rec.AutodialCount, 0, MaxAutodial);
    for (int i = 0; i < count; ++i) {
        const AutodialEntry& e = rec.Autodial[i];
        // Entries whose number is outside 1 to 8 have no row and are skipped.
        if (e.No >= 1 && e.No < AutodialRows) SetCellText(MSFlexGrid1, e.No, 1, Latin(e.Code.Value()));
    }
}

void FrmDTMF::Combo1_Click(int index) {
    DtmfInfo& d = ctx_.Doc.WorkRecord.Dtmf;
    const int pos = Combo1[index]->currentIndex();
    if (pos < 0) return;
    switch (index) {
        case 0:
            d.Speed = static_cast<Integer>(pos);
            break;
        case 1:
            d.FirstDigitTime = static_cast<Integer>(pos);
            break;
        case 2:
            // The delay list starts at 100 ms, so it stores the shown number divided by ten
            // instead of the position.
            d.FirstDigitDelay = static_cast<Integer>(Combo1[2]->currentText().toInt() / 10);
            break;
        case 3:
            d.StarHashTone = static_cast<Integer>(pos);
            break;
        case 4:
            d.DCodeAssignment = static_cast<Integer>(pos);
            break;
        default:
            break;
    }
}

void FrmDTMF::Combo2_Click(int index) {
    DtmfInfo& d = ctx_.Doc.WorkRecord.Dtmf;
    const int pos = Combo2[index]->currentIndex();
    if (pos < 0) return;
    switch (index) {
        case 0: {
            const QString shown = Combo2[0]->currentText();
            // Entry 0 holds the current language's Off word, so it is matched by text. Any other
            // entry stores its character's code; for example, "#" stores 35.
            d.GroupCode =
                shown == Qs(ctx_.Txt(tx::OffWord)) ? 0 : static_cast<Integer>(shown.at(0).unicode());
            break;
        }
        case 1:
            d.AutoResetTimer = static_cast<Integer>(pos);
            break;
        case 2:
            d.CallAlert = static_cast<Integer>(pos);
            break;
        case 3:
            d.Transpond = static_cast<Integer>(pos);
            break;
        default:
            break;
    }
}

void FrmDTMF::Combo3_Click() {
    if (Combo3->currentIndex() >= 0)
        ctx_.Doc.WorkRecord.Dtmf.StunType = static_cast<Integer>(Combo3->currentIndex());
}

void FrmDTMF::Check1_Click() {
    ctx_.Doc.WorkRecord.Dtmf.SideTone = Check1->isChecked() ? 1 : 0;
}

void FrmDTMF::Check2_Click() {
    ctx_.Doc.WorkRecord.Dtmf.ClearToTranspond = Check2->isChecked() ? 1 : 0;
}

void FrmDTMF::Text1_Check() {
    // A focus change while the message box is up can call this again; the flag keeps that call
    // from showing a second message or storing.
    if (checkingId_) return;
    const QString text = Text1->text();
    bool digitsOnly = true;
    for (QChar c : text) digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    // Empty text, "12" and "12a" are all rejected. Only three or more characters, all digits, are
    // kept.
    if (text.size() < 3 || !digitsOnly) {
        // The radio needs at least three digits: say so once and fall back
        // to the default code.
        checkingId_ = true;
        ctx_.Dlg.Message(this, Qs(ctx_.Txt(tx::InvalidData)), DlgIcon::Critical, DlgButtons::Ok,
                         QString::fromLatin1(texts::msg::AppTitle));
        checkingId_ = false;
        Text1->setText(QStringLiteral("000"));
    }
    // The ID is stored with Of whatever its length, unlike the stun and autodial codes, which go
    // through CodeText.
    ctx_.Doc.WorkRecord.Dtmf.IdCode = FixedText<10>::Of(Text1->text().left(10).toLatin1().toStdString());
}

void FrmDTMF::Text2_Store() {
    ctx_.Doc.WorkRecord.Dtmf.StunCode = CodeText<10>(Text2->text().left(10));
}

void FrmDTMF::StoreAutodial() {
    if (editRow_ < 1) return;  // the edit box was never opened
    const QString text = Text3->text();
    // The grid cell takes the text even when the table below has no room for it.
    SetCellText(MSFlexGrid1, editRow_, 1, text);

    ConfigRecord& rec = ctx_.Doc.WorkRecord;
    int count = std::clamp<int>(rec.AutodialCount, 0, MaxAutodial);
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i)
        if (rec.Autodial[i].No == editRow_) found = i;

    // An existing memory with text gets its code replaced. An existing memory with empty text is
    // removed. New text is appended only while the table has room, and empty text for an absent
    // memory changes nothing. Example of a removal: with memories 2, 5 and 7 (count 3), clearing
    // row 5 moves 7 to slot 1, blanks slot 2 and sets the count to 2.
    if (found >= 0 && !text.isEmpty()) {
        rec.Autodial[found].Code = CodeText<16>(text);
    } else if (found >= 0) {
        for (int i = found; i + 1 < count; ++i) rec.Autodial[i] = rec.Autodial[i + 1];
        rec.Autodial[count - 1] = AutodialEntry{};
        rec.AutodialCount = static_cast<Integer>(count - 1);
    } else if (!text.isEmpty() && count < MaxAutodial) {
        rec.Autodial[count].No = static_cast<Integer>(editRow_);
        rec.Autodial[count].Code = CodeText<16>(text);
        rec.AutodialCount = static_cast<Integer>(count + 1);
    }
}

void FrmDTMF::OpenEditBox() {
    // The row being left is stored before editRow_ changes. The heading row (0), or no current
    // row, keeps the old editRow_ and opens no box.
    StoreAutodial();
    const int row = MSFlexGrid1->currentRow();
    if (row < 1) return;
    editRow_ = row;
    // The box is placed over the code cell of that row, with an inset of 50 twips converted to
    // pixels.
    OpenBoxOverCell(Text3, MSFlexGrid1, row, 1, TwipsToPixels(50));
}

void FrmDTMF::MSFlexGrid1_Click() {
    // Row 1 is current when the window opens, so clicking it raises no
    // change of cell: the first such click opens the box itself.
    if (MSFlexGrid1->currentRow() == 1 && firstClick_) {
        firstClick_ = false;
        OpenEditBox();
    }
}

bool FrmDTMF::FilterKey(QLineEdit* box, QKeyEvent* key) {
    const BoxKey k = ClassifyBoxKey(key);
    switch (k.What) {
        case BoxKey::Pass:
        case BoxKey::Control:
            return false;
        case BoxKey::Discard:
            return true;
        case BoxKey::Enter:
            focusNextChild();
            return true;  // Enter moves on like Tab
        case BoxKey::Printable:
            break;
    }
    // The ID code takes digits, the other boxes DTMF characters.
    const char out =
        box == Text1 ? (k.Char >= '0' && k.Char <= '9' ? k.Char : 0) : FilterDtmfCodeChar(k.Char);
    return EnterInstead(box, k.Char, out);
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
    // This covers focus coming back to the grid without a change of cell, which raises no
    // currentCellChanged.
    if (watched == MSFlexGrid1) {
        if (event->type() == QEvent::FocusIn) StoreAutodial();
        return QWidget::eventFilter(watched, event);
    }
    // Other watched objects that are not line edits are passed on untouched.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) return FilterKey(box, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut) {
        if (box == Text1)
            Text1_Check();
        else if (box == Text2)
            Text2_Store();
        else if (box == Text3)
            StoreAutodial();
    }
    return QWidget::eventFilter(watched, event);
}

void FrmDTMF::closeEvent(QCloseEvent* event) {
    // A box that still has the focus has not been stored yet.
    QWidget* focused = focusWidget();
    if (focused == Text1)
        Text1_Check();
    else if (focused == Text2)
        Text2_Store();
    else if (focused == Text3)
        StoreAutodial();
    // The base handler runs after the store, so the record is up to date before the close goes
    // ahead.
    QWidget::closeEvent(event);
}

}  // namespace vrt
