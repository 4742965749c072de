/*
 * Builds a window of seven labelled drop-down lists for the scan section of the working record and
 * stores each choice as soon as a list is activated. The constructor fills the numeric lists, then
 * the captions (which also fill the priority-mode list), then selects every entry from the record.
 * Only after that are the activated signals connected, so showing the record stores nothing. The
 * priority mode drives the other rows: it sets which revert choices exist, which lists are enabled
 * and whether a priority channel must be chosen.
 */
#include "editors/FrmScanInfo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "editors/EditorConventions.h"
#include "editors/EditorWidgets.h"
#include "display/EditorValues.h"
#include "texts/ScanTexts.h"

namespace vrt {

namespace {
namespace t = texts::scan;
// Layout measures are in twips and go through TwipsToPixels. The lists form one column at ListLeft
// and the labels sit at the left edge, one row every RowStep.
constexpr int ListLeft = 3400;
constexpr int ListWidth = 2300;
constexpr int ListHeight = 330;
constexpr int RowStep = 420;
constexpr int Top = 240;
constexpr int LabelGap = 50;

// Each value is both the index into Combo1 and Label1 and the case of StoreScanField, one per row
// in record order.
enum Field { Priority, PriorityChannel, LookBackA, LookBackB, Revert, DropoutDelay, TxDwell };
}  // namespace

FrmScanInfo::FrmScanInfo(AppContext& ctx, QWidget* parent) : QWidget(parent), Ctx(ctx) {
    setObjectName(QStringLiteral("FrmScanInfo"));
    UseEditorFont(this);
    // The buttons start below the seventh row: 240 + 7 * 420 + 120 = 3300 twips.
    const int buttonsTop = Top + 7 * RowStep + 120;
    // The width is 3400 + 2300 + 300 = 6000 twips and the height is 3300 + 400 + 240 = 3940 twips.
    setFixedSize(TwipsToPixels(ListLeft + ListWidth + 300), TwipsToPixels(buttonsTop + 400 + 240));
    for (int i = 0; i < 7; ++i) {
        const int top = Top + i * RowStep;
        Combo1[i] =
            PlaceControl<QComboBox>(this, MemberName("Combo1", i), ListLeft, top, ListWidth, ListHeight);
        Combo1[i]->setMaxVisibleItems(12);
        Label1[i] = PlaceControl<QLabel>(this, MemberName("Label1", i), 0, top, 1000, ListHeight);
    }
    // Close starts 3000 twips before the right edge of the lists, so there is a 200 twip gap
    // before Help, which fills the last 1400 twips.
    CommandClose = PlaceControl<QPushButton>(this, QStringLiteral("CommandClose"),
                                             ListLeft + ListWidth - 3000, buttonsTop, 1400, 400);
    CommandHelp = PlaceControl<QPushButton>(this, QStringLiteral("CommandHelp"), ListLeft + ListWidth - 1400,
                                            buttonsTop, 1400, 400);

    FillNumericLists();
    SetScanCaptions();
    ShowScanInfo();

    // Connected after ShowScanInfo, and activated fires only on a user choice, so the initial
    // selections are not written back.
    for (int i = 0; i < 7; ++i)
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { StoreScanField(i); });
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditor(this); });
}

void FrmScanInfo::FillNumericLists() {
    FillList(Combo1[PriorityChannel], PriorityChannelItems(Ctx.Doc.ModelNo, Ctx.Txt.CurLanguage));
    FillList(Combo1[LookBackA], LookBackItems());
    FillList(Combo1[LookBackB], LookBackItems());
    FillList(Combo1[DropoutDelay], NumberItems(0, ScanDelayMax));
    FillList(Combo1[TxDwell], NumberItems(0, ScanDelayMax));
}

void FrmScanInfo::SetScanCaptions() {
    const auto& txt = Ctx.Txt;
    setWindowTitle(QString::fromUtf8(txt(t::Caption)));
    for (int i = 0; i < 7; ++i) CaptionAndAlign(Label1[i], txt.Word(t::Labels, i), Combo1[i], LabelGap);
    // The priority-mode words depend on the language, so this list is filled with the captions and
    // not with the numeric lists.
    FillList(Combo1[Priority], PriorityModeItems(txt.CurLanguage));
    SetCloseHelpCaptions(this, txt);
}

void FrmScanInfo::ShowScanInfo() {
    const ScanInfo scan = Ctx.Doc.WorkRecord.Scan;
    ShowEntry(Combo1[Priority], WordIndex(scan.Priority, 3));
    ShowEntry(Combo1[PriorityChannel], PriorityChannelIndex(scan.PriorityChannel, Ctx.Doc.ModelNo));
    ShowEntry(Combo1[LookBackA], LookBackIndex(scan.LookBackA));
    ShowEntry(Combo1[LookBackB], LookBackIndex(scan.LookBackB));
    // The revert list is refilled for the record's mode before its entry is chosen, because
    // RevertIndex looks up a position in that mode's choices.
    FillRevertList(scan.Priority);
    ShowEntry(Combo1[Revert], RevertIndex(scan.Priority, scan.RevertChannel));
    ShowEntry(Combo1[DropoutDelay], NumberIndex(scan.DropoutDelay, 0, ScanDelayMax));
    ShowEntry(Combo1[TxDwell], NumberIndex(scan.TxDwellTime, 0, ScanDelayMax));
    EnableByPriority(scan.Priority);
}

void FrmScanInfo::FillRevertList(int priorityMode) {
    FillList(Combo1[Revert], RevertItems(priorityMode, Ctx.Txt.CurLanguage));
}

void FrmScanInfo::EnableByPriority(int priorityMode) {
    // A mode outside PriorityNone..PrioritySelected leaves every list's enabled state as it was.
    if (priorityMode < PriorityNone || priorityMode > PrioritySelected) return;
    Combo1[PriorityChannel]->setEnabled(priorityMode == PriorityFixed);
    Combo1[LookBackA]->setEnabled(priorityMode != PriorityNone);
    Combo1[LookBackB]->setEnabled(priorityMode != PriorityNone);
}

void FrmScanInfo::EnsurePriorityChannel() {
    // An index below 1 is entry 0 (None) or no selection (-1). Index 1 is then shown and stored.
    // The nested StoreScanField calls this again, but the index is now 1, so the recursion stops.
    if (Combo1[Priority]->currentIndex() == PriorityFixed && Combo1[PriorityChannel]->currentIndex() < 1) {
        ShowEntry(Combo1[PriorityChannel], 1);
        StoreScanField(PriorityChannel);
    }
}

void FrmScanInfo::StoreScanField(int index) {
    auto& scan = Ctx.Doc.WorkRecord.Scan;
    // An index of -1 means the list has no selection. Every case returns on it and leaves the
    // record as it is.
    const int shown = Combo1[static_cast<std::size_t>(index)]->currentIndex();
    switch (index) {
        case Priority: {
            if (shown < 0) return;
            scan.Priority = static_cast<Integer>(shown);
            // The new mode's revert choices; the talk-back choice survives the change.
            FillRevertList(shown);
            // With a mode other than fixed, the low bit of the stored revert code picks entry 0 or
            // 1 of the new list. For example, a code of 3 shows entry 1.
            ShowEntry(Combo1[Revert], shown == PriorityFixed ? RevertIndex(PriorityFixed, scan.RevertChannel)
                                                             : (scan.RevertChannel & 1));
            // The revert code is stored again so the record holds a code that exists among the new
            // mode's choices.
            StoreScanField(Revert);
            EnableByPriority(shown);
            // Switching to fixed while the channel shows None moves it to the first channel and
            // stores that.
            EnsurePriorityChannel();
            break;
        }
        case PriorityChannel:
            if (shown < 0) return;
            // PriorityChannelAt turns the list position into the value the record keeps.
            scan.PriorityChannel = PriorityChannelAt(shown);
            EnsurePriorityChannel();
            break;
        case LookBackA:
        case LookBackB:
            if (shown < 0) return;
            (index == LookBackA ? scan.LookBackA : scan.LookBackB) = static_cast<Integer>(shown + 1);
            break;
        case Revert: {
            if (shown < 0) return;
            // The code is looked up from the shown text, not from the position, because the list's
            // contents change with the mode. A text with no code (a negative result) leaves the
            // record unchanged.
            const int code = RevertCodeOf(Combo1[Revert]->currentText().toStdString(), Ctx.Txt.CurLanguage);
            if (code >= 0) scan.RevertChannel = static_cast<Integer>(code);
            break;
        }
        case DropoutDelay:
        case TxDwell:
            if (shown < 0) return;
            (index == DropoutDelay ? scan.DropoutDelay : scan.TxDwellTime) = static_cast<Integer>(shown);
            break;
        default:
            break;
    }
}

}  // namespace vrt
