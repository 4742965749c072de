/*
 * Shows and edits the record's PF1 and PF2 key codes through two lists. The constructor fills each
 * list with key names in the current language, selects the entry for each stored code and
 * remembers the shown codes in SeenCode. Choosing an entry stores its code at once and updates
 * SeenCode. Losing focus or closing stores again through StoreKeyAgain, which writes only while
 * the record still holds the remembered code.
 */
#include "editors/FrmKeyAssignm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "editors/EditorConventions.h"
#include "editors/EditorWidgets.h"
#include "display/EditorValues.h"
#include "texts/OptTexts.h"

namespace vrt {

namespace {
namespace t = texts::opt;
// Geometry in twips; rows are 480 twips apart, starting at 240.
constexpr int ListLeft = 1100;
constexpr int ListWidth = 3000;
constexpr int ListHeight = 330;
constexpr int RowStep = 480;
constexpr int LabelGap = 100;
}  // namespace

FrmKeyAssignm::FrmKeyAssignm(AppContext& ctx, QWidget* parent) : QWidget(parent), Ctx(ctx) {
    setObjectName(QStringLiteral("FrmKeyAssignm"));
    UseEditorFont(this);
    setFixedSize(TwipsToPixels(4700), TwipsToPixels(1900));
    for (int i = 0; i < 2; ++i) {
        const int top = 240 + i * RowStep;
        Combo1[i] =
            PlaceControl<QComboBox>(this, MemberName("Combo1", i), ListLeft, top, ListWidth, ListHeight);
        Label1[i] = PlaceControl<QLabel>(this, MemberName("Label1", i), 0, top, 600, ListHeight);
        // This filter is what lets eventFilter see each list's focus-out.
        Combo1[i]->installEventFilter(this);
    }
    CommandClose = PlaceControl<QPushButton>(this, QStringLiteral("CommandClose"), 1100, 1320, 1400, 400);
    CommandHelp = PlaceControl<QPushButton>(this, QStringLiteral("CommandHelp"), 2700, 1320, 1400, 400);

    // Lists and captions in the current language.
    const auto& txt = Ctx.Txt;
    setWindowTitle(QString::fromUtf8(txt(t::KeyCaption)));
    for (int i = 0; i < 2; ++i) {
        FillList(Combo1[i], KeyListNames(txt.CurLanguage));
        CaptionAndAlign(Label1[i], txt.Word(t::KeyLabels, i), Combo1[i], LabelGap);
    }
    SetCloseHelpCaptions(this, txt);

    // The record's codes; a code the lists do not offer shows no selection.
    const auto& keys = Ctx.Doc.WorkRecord.Keys;
    ShowEntry(Combo1[0], KeyListIndex(keys.Pf1));
    ShowEntry(Combo1[1], KeyListIndex(keys.Pf2));
    // Remembered as shown, including a code that no list entry offers.
    SeenCode = {keys.Pf1, keys.Pf2};

    for (int i = 0; i < 2; ++i) connect(Combo1[i], &QComboBox::activated, this, [this, i] { StoreKey(i); });
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditor(this); });
}

void FrmKeyAssignm::StoreKey(int index) {
    if (index < 0 || index > 1) return;
    const int code = KeyCodeAt(Combo1[index]->currentIndex());
    if (code < 0) return;  // no selection: the record keeps its code
    auto& field = index == 0 ? Ctx.Doc.WorkRecord.Keys.Pf1 : Ctx.Doc.WorkRecord.Keys.Pf2;
    field = static_cast<Integer>(code);
    // SeenCode follows every store, so a later StoreKeyAgain finds the record unchanged and may
    // store again.
    SeenCode[static_cast<std::size_t>(index)] = field;
}

void FrmKeyAssignm::StoreKeyAgain(int index) {
    if (index < 0 || index > 1) return;
    const auto& keys = Ctx.Doc.WorkRecord.Keys;
    // Example: the window showed 3 for PF1; if the record's PF1 has since been replaced by 7, 7
    // differs from 3 and nothing is written.
    if ((index == 0 ? keys.Pf1 : keys.Pf2) == SeenCode[static_cast<std::size_t>(index)]) StoreKey(index);
}

bool FrmKeyAssignm::eventFilter(QObject* watched, QEvent* event) {
    // Only focus-outs of the two lists matter; the event always goes on to the base class.
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 2; ++i)
            if (watched == Combo1[i]) StoreKeyAgain(i);
    }
    return QWidget::eventFilter(watched, event);
}

void FrmKeyAssignm::closeEvent(QCloseEvent* event) {
    // The list holding the focus stores once more before the window goes.
    for (int i = 0; i < 2; ++i)
        if (Combo1[i]->hasFocus()) StoreKeyAgain(i);
    QWidget::closeEvent(event);
}

}  // namespace vrt
