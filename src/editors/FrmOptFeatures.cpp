/*
 * Edits the optional-feature block of the working record: general lists and check boxes, the VOX
 * group, a clone-mode box and a hidden PTT ID group with two code boxes. The constructor builds
 * the controls, fills the lists, sets captions and then shows the record, so every list has its
 * items before entries are picked. Each control's signal calls SaveOptFeat with a fixed item
 * number; it copies the block, changes one field and writes the copy back. SeenCode holds both
 * code fields as last shown or stored, and leaving a code box stores again only while the record
 * still matches it.
 */
#include "editors/FrmOptFeatures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editors/EditorConventions.h"
#include "editors/EditorWidgets.h"
#include "editors/TextBoxKeys.h"
#include "display/EditorValues.h"
#include "texts/OptTexts.h"

namespace vrt {

namespace {

namespace t = texts::opt;

// Geometry in twips. Visible rows of the general lists are 360 twips apart.
constexpr int RowStep = 360;
constexpr int ListHeight = 330;
constexpr int LabelGap = 100;
constexpr int GeneralListLeft = 3000;
constexpr int GeneralListWidth = 1300;
constexpr int GeneralTop = 240;
// The VOX group sits in the right half of the form.
constexpr int VoxLeft = 4560;
constexpr int VoxWidth = 4300;
constexpr int VoxListLeft = 2500;
constexpr int FormWidth = 9100;
constexpr int FormHeight = 4080;

// 1 for checked, 0 otherwise; every check-box field is stored this way.
int CheckState(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

// Only 1 shows set, as only 1 switches VOX on; a flag other than 0 or 1
// (from a file) is kept until the box is clicked.
void ShowCheck(QCheckBox* box, int value) {
    box->setChecked(value == 1);
}

// Latin-1 maps each byte to one character and back, so a field's bytes round-trip through a box
// with toLatin1 in StoreCode.
QString Latin1Of(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Stores a code box into its 16-character field: cut or padded with spaces.
// A box that still shows what the field holds leaves the field as it is.
void StoreCode(FixedText<16>& field, const QLineEdit* box) {
    // The comparison uses the text before the first NUL, so an untouched box also keeps any bytes
    // after it.
    if (box->text() == Latin1Of(field.BeforeNul())) return;
    field.Set(box->text().toLatin1().toStdString());
}

}  // namespace

FrmOptFeatures::FrmOptFeatures(AppContext& ctx, QWidget* parent) : QWidget(parent), Ctx(ctx) {
    setObjectName(QStringLiteral("FrmOptFeatures"));
    UseEditorFont(this);
    BuildControls();
    FillOptLists();
    SetOptCaptions();
    ShowOptFeat();
    HookTextBoxes();
    ConnectControls();
    // Kept in the window but out of the user's reach.
    Check1[2]->hide();
    Check1[3]->hide();
    Frame1->hide();
    Combo1[3]->hide();
    Label1[3]->hide();
}

void FrmOptFeatures::BuildControls() {
    setFixedSize(TwipsToPixels(FormWidth), TwipsToPixels(FormHeight));

    // General lists; the hidden microphone row (3) sits below the others so
    // the visible rows stay evenly spaced.
    const int rowOf[5] = {0, 1, 2, 4, 3};
    for (int i = 0; i < 5; ++i) {
        // rowOf maps list index to row: index 3 goes to row 4 (top 1680) and index 4 to row 3 (top
        // 1320).
        const int top = GeneralTop + rowOf[i] * RowStep;
        Combo1[i] = PlaceControl<QComboBox>(this, MemberName("Combo1", i), GeneralListLeft, top,
                                            GeneralListWidth, ListHeight);
        Label1[i] = PlaceControl<QLabel>(this, MemberName("Label1", i), 0, top, 1000, ListHeight);
    }
    // Check boxes start 120 twips below the fifth row: 240 + 1440 + 120 = 1800.
    const int checkTop = GeneralTop + 4 * RowStep + 120;
    for (int i = 0; i < 4; ++i)
        Check1[i] =
            PlaceControl<QCheckBox>(this, MemberName("Check1", i), 600, checkTop + i * RowStep, 3600, 300);

    // The mode frame starts 60 twips below where Check1[2] sits (2520), over the place of the
    // hidden Check1[2] and Check1[3].
    Frame3 =
        PlaceControl<QGroupBox>(this, QStringLiteral("Frame3"), 240, checkTop + 2 * RowStep + 60, 4100, 720);
    Check3 = PlaceControl<QCheckBox>(Frame3, QStringLiteral("Check3"), 360, 300, 3600, 300);

    Frame2 = PlaceControl<QGroupBox>(this, QStringLiteral("Frame2"), VoxLeft, 120, VoxWidth, 3120);
    Check2[0] = PlaceControl<QCheckBox>(Frame2, MemberName("Check2", 0), 240, 330, 3800, 300);
    for (int i = 0; i < 2; ++i) {
        const int top = 780 + i * RowStep;
        Combo3[i] =
            PlaceControl<QComboBox>(Frame2, MemberName("Combo3", i), VoxListLeft, top, 1500, ListHeight);
        Label3[i] = PlaceControl<QLabel>(Frame2, MemberName("Label3", i), 0, top, 1000, ListHeight);
    }
    // Check2[1..3] follow the two VOX lists, 360 twips apart from top 1500.
    for (int i = 1; i < 4; ++i)
        Check2[i] = PlaceControl<QCheckBox>(Frame2, MemberName("Check2", i), 240,
                                            1260 + (i - 1) * RowStep + 240, 3900, 300);

    // The PTT ID group (hidden).
    Frame1 = PlaceControl<QGroupBox>(this, QStringLiteral("Frame1"), 240, FormHeight, 8600, 1600);
    for (int i = 0; i < 2; ++i) {
        const int top = 330 + i * RowStep;
        Combo2[i] = PlaceControl<QComboBox>(Frame1, MemberName("Combo2", i), 2200, top, 1800, ListHeight);
        Label2[i] = PlaceControl<QLabel>(Frame1, MemberName("Label2", i), 0, top, 1000, ListHeight);
        Text1[i] = PlaceControl<QLineEdit>(Frame1, MemberName("Text1", i), 6000, top, 2400, ListHeight);
        Label2[i + 2] =
            PlaceControl<QLabel>(Frame1, MemberName("Label2", i + 2), 4200, top, 1000, ListHeight);
    }

    CommandClose = PlaceControl<QPushButton>(this, QStringLiteral("CommandClose"), 5400, 3480, 1500, 400);
    CommandHelp = PlaceControl<QPushButton>(this, QStringLiteral("CommandHelp"), 7200, 3480, 1500, 400);

    for (auto* combo : Combo1) combo->setMaxVisibleItems(12);
}

void FrmOptFeatures::FillOptLists() {
    const int lang = Ctx.Txt.CurLanguage;
    FillList(Combo1[0], TimeOutItems());
    FillList(Combo1[1], OffNumberItems(PreAlertMax, lang));
    FillList(Combo1[2], NumberItems(0, SquelchMax));
    FillList(Combo3[0], OffNumberItems(VoxGainMax, lang));
    FillList(Combo3[1], VoxDelayItems());
}

void FrmOptFeatures::SetOptCaptions() {
    const auto& txt = Ctx.Txt;
    const int lang = txt.CurLanguage;
    setWindowTitle(QString::fromUtf8(txt(t::OptCaption)));
    Frame1->setTitle(QString::fromUtf8(txt(t::PttIdFrame)));
    Frame2->setTitle(QString::fromUtf8(txt(t::VoxFrame)));
    Frame3->setTitle(QString::fromUtf8(txt(t::ModeFrame)));
    for (int i = 0; i < 5; ++i)
        CaptionAndAlign(Label1[i], txt.Word(t::GeneralLabels, i), Combo1[i], LabelGap);
    for (int i = 0; i < 4; ++i) Check1[i]->setText(QString::fromUtf8(txt.Word(t::GeneralChecks, i)));
    for (int i = 0; i < 2; ++i) {
        CaptionAndAlign(Label2[i], txt.Word(t::PttIdLabels, i), Combo2[i], LabelGap);
        CaptionAndAlign(Label2[i + 2], txt.Word(t::PttIdLabels, i + 2), Text1[i], LabelGap);
        CaptionAndAlign(Label3[i], txt.Word(t::VoxLabels, i), Combo3[i], LabelGap);
    }
    for (int i = 0; i < 4; ++i) Check2[i]->setText(QString::fromUtf8(txt.Word(t::VoxChecks, i)));
    Check3->setText(QString::fromUtf8(txt(t::CloneMode)));

    // These lists hold words, so they are filled in the current language here; SaveOptFeat matches
    // shown text against that language's word lists.
    FillList(Combo1[3], MicSensitivityItems(lang));
    FillList(Combo1[4], VoiceAnnunciationItems(Ctx.Doc.ModelNo, lang));
    FillList(Combo2[0], PttIdTypeItems(lang));
    FillList(Combo2[1], PttIdTimingItems(lang));
    SetCloseHelpCaptions(this, txt);
}

void FrmOptFeatures::ShowOptFeat() {
    auto& opt = Ctx.Doc.WorkRecord.Opt;
    const OptFeatures shown = opt;
    ShowEntry(Combo1[0], TimeOutIndex(shown.TimeOutTimer));
    ShowEntry(Combo1[1], OffNumberIndex(shown.TotPreAlert, PreAlertMax));
    ShowEntry(Combo1[2], NumberIndex(shown.SquelchLevel, 0, SquelchMax));
    ShowEntry(Combo1[3], WordIndex(shown.MicSensitivity, Combo1[3]->count()));
    ShowEntry(Combo1[4], VoiceAnnunciationIndex(shown.VoiceAnnunciation, Ctx.Doc.ModelNo));
    ShowCheck(Check1[0], shown.BatterySave);
    ShowCheck(Check1[1], shown.Beep);
    ShowCheck(Check1[2], shown.ScramblerActivation);
    ShowCheck(Check1[3], shown.ScramblerBackup);

    // The two PTT ID lists put a value past their end back to their first entry.
    Integer* pttFields[2] = {&opt.PttIdType, &opt.PttIdTiming};
    for (int i = 0; i < 2; ++i) {
        const int index = *pttFields[i];
        // Example: with three entries, a stored 5 shows entry 0 and the record is set to 0.
        if (NotInComboList(Combo2[i], index)) {
            ShowEntry(Combo2[i], 0);
            *pttFields[i] = 0;
        } else {
            ShowEntry(Combo2[i], index);
        }
    }
    // The code boxes follow the timing shown, whether stored or just reset.
    EnableTxCode(Combo2[1]->currentIndex());

    Text1[0]->setText(Latin1Of(shown.BotCode.BeforeNul()));
    Text1[1]->setText(Latin1Of(shown.EotCode.BeforeNul()));
    // Remembered before any edit, so LeaveCodeBox can tell whether the record has been replaced
    // since.
    SeenCode = {shown.BotCode, shown.EotCode};

    ShowCheck(Check2[0], shown.Vox);
    // The VOX controls are enabled only when the stored flag is exactly 1.
    EnableVOX(shown.Vox);
    ShowEntry(Combo3[0], OffNumberIndex(shown.VoxGain, VoxGainMax));
    ShowEntry(Combo3[1], VoxDelayIndex(shown.VoxDelay));
    ShowCheck(Check2[1], shown.CancelOperation);
    ShowCheck(Check2[2], shown.VoxProceedTone);
    ShowCheck(Check2[3], shown.VoxInhibitOnRx);
    ShowCheck(Check3, shown.CloneMode);
}

FrmOptFeatures::~FrmOptFeatures() {
    // A code box that has the focus finishes its editing while the base class
    // destroys it; by then this window is gone and must not hear of it.
    for (auto* box : Text1) box->disconnect(this);
}

void FrmOptFeatures::HookTextBoxes() {
    for (auto* box : Text1) InstallTextBoxKeys(box, DtmfCodeOnly);
}

void FrmOptFeatures::ConnectControls() {
    for (int i = 0; i < 5; ++i)
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { SaveOptFeat(i + 1); });
    for (int i = 0; i < 4; ++i)
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { SaveOptFeat(i + 6); });
    for (int i = 0; i < 2; ++i) {
        connect(Combo2[i], &QComboBox::activated, this, [this, i] {
            SaveOptFeat(i + 10);
            // Saves first, then enables the code boxes for the new timing.
            if (i == 1) EnableTxCode(Combo2[1]->currentIndex());
        });
        // Stored as typed, so a code is in the record even before the box is left.
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { SaveOptFeat(i + 12); });
        // Leaving the box stores once more, through the SeenCode check.
        connect(Text1[i], &QLineEdit::editingFinished, this, [this, i] { LeaveCodeBox(i); });
    }
    connect(Check2[0], &QCheckBox::clicked, this, [this] {
        SaveOptFeat(14);
        // The VOX check both stores the flag and enables or disables its group.
        EnableVOX(CheckState(Check2[0]));
    });
    for (int i = 1; i < 4; ++i)
        connect(Check2[i], &QCheckBox::clicked, this, [this, i] { SaveOptFeat(i + 16); });
    for (int i = 0; i < 2; ++i)
        connect(Combo3[i], &QComboBox::activated, this, [this, i] { SaveOptFeat(i + 15); });
    connect(Check3, &QCheckBox::clicked, this, [this] { SaveOptFeat(20); });
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditor(this); });
}

void FrmOptFeatures::LeaveCodeBox(int i) {
    const auto& opt = Ctx.Doc.WorkRecord.Opt;
    // Example: the box showed BotCode as read; if the record's BotCode has since been replaced, it
    // no longer equals SeenCode[0] and nothing is stored.
    if ((i == 0 ? opt.BotCode : opt.EotCode) == SeenCode[static_cast<std::size_t>(i)]) SaveOptFeat(i + 12);
}

bool FrmOptFeatures::NotInComboList(const QComboBox* combo, int index) {
    // True when index is past the last entry; with an empty list count - 1 is -1, so even index 0
    // counts as past.
    return index > combo->count() - 1;
}

void FrmOptFeatures::EnableVOX(int value) {
    // Check2[0] itself stays enabled, so VOX can be turned back on.
    const bool on = value == 1;
    for (auto* combo : Combo3) combo->setEnabled(on);
    for (int i = 1; i < 4; ++i) Check2[i]->setEnabled(on);
}

void FrmOptFeatures::EnableTxCode(int timing) {
    // Only timings 0, 1 and 2 change the boxes: 0 enables the first, 1 the second and 2 both; any
    // other value leaves them as they are.
    if (timing < 0 || timing > 2) return;
    Text1[0]->setEnabled(timing == 0 || timing == 2);
    Text1[1]->setEnabled(timing == 1 || timing == 2);
}

void FrmOptFeatures::SaveOptFeat(int item) {
    const int lang = Ctx.Txt.CurLanguage;
    // Works on a copy and writes it back whole, so an unknown item returns without touching the
    // record or SeenCode.
    OptFeatures opt = Ctx.Doc.WorkRecord.Opt;
    // A list without a selection keeps its field.
    auto shownText = [](const QComboBox* combo) {
        return combo->currentIndex() < 0 ? std::string() : combo->currentText().toStdString();
    };
    // A negative parse result means the shown text gives no value, and the field is kept.
    auto storeNumber = [](Integer& field, const QComboBox* combo, auto toValue) {
        if (combo->currentIndex() < 0) return;
        const int value = toValue(combo->currentText().toStdString());
        if (value >= 0) field = static_cast<Integer>(value);
    };
    // Stores the position of the shown text in the language's word list; text not in the list
    // keeps the field.
    auto storeWord = [&](Integer& field, const QComboBox* combo, const std::vector<std::string>& words) {
        const auto text = shownText(combo);
        for (std::size_t i = 0; i < words.size(); ++i)
            if (!text.empty() && words[i] == text) field = static_cast<Integer>(i);
    };
    auto offNumber = [lang](const std::string& s) { return OffNumberValueOf(s, lang); };
    auto plainNumber = [](const std::string& s) { return NumberValueOf(s); };

    switch (item) {
        case 1:
            storeNumber(opt.TimeOutTimer, Combo1[0], [](const std::string& s) {
                const int seconds = NumberValueOf(s);
                // The list shows seconds; the record holds the units that TimeOutUnitsOfSeconds
                // gives for them.
                return seconds < 0 ? -1 : static_cast<int>(TimeOutUnitsOfSeconds(seconds));
            });
            break;
        case 2:
            storeNumber(opt.TotPreAlert, Combo1[1], offNumber);
            break;
        case 3:
            storeNumber(opt.SquelchLevel, Combo1[2], plainNumber);
            break;
        case 4:
            storeWord(opt.MicSensitivity, Combo1[3], t::MicSensitivityWords.All(lang));
            break;
        case 5:
            storeWord(opt.VoiceAnnunciation, Combo1[4], t::VoiceAnnunciationWords.All(lang));
            break;
        case 6:
            opt.BatterySave = static_cast<Integer>(CheckState(Check1[0]));
            break;
        case 7:
            opt.Beep = static_cast<Integer>(CheckState(Check1[1]));
            break;
        case 8:
            opt.ScramblerActivation = static_cast<Integer>(CheckState(Check1[2]));
            break;
        case 9:
            opt.ScramblerBackup = static_cast<Integer>(CheckState(Check1[3]));
            break;
        case 10:
            storeWord(opt.PttIdType, Combo2[0], t::PttIdTypeWords.All(lang));
            break;
        case 11:
            storeWord(opt.PttIdTiming, Combo2[1], t::PttIdTimingWords.All(lang));
            break;
        case 12:
            StoreCode(opt.BotCode, Text1[0]);
            break;
        case 13:
            StoreCode(opt.EotCode, Text1[1]);
            break;
        case 14:
            opt.Vox = static_cast<Integer>(CheckState(Check2[0]));
            break;
        case 15:
            storeNumber(opt.VoxGain, Combo3[0], offNumber);
            break;
        case 16:
            // The VOX delay is stored as its list position, not parsed from the text.
            if (Combo3[1]->currentIndex() >= 0)
                opt.VoxDelay = static_cast<Integer>(Combo3[1]->currentIndex());
            break;
        case 17:
            opt.CancelOperation = static_cast<Integer>(CheckState(Check2[1]));
            break;
        case 18:
            opt.VoxProceedTone = static_cast<Integer>(CheckState(Check2[2]));
            break;
        case 19:
            opt.VoxInhibitOnRx = static_cast<Integer>(CheckState(Check2[3]));
            break;
        case 20:
            opt.CloneMode = static_cast<Integer>(CheckState(Check3));
            break;
        default:
            return;
    }
    Ctx.Doc.WorkRecord.Opt = opt;
    // Refreshing SeenCode after each save keeps LeaveCodeBox storing while the record still holds
    // this window's codes.
    SeenCode = {opt.BotCode, opt.EotCode};
}

}  // namespace vrt
