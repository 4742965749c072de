/*
 * Runs the test-mode window on top of a TestModeRunner. Every user action becomes a queued
 * TestAction on the runner, and the labels and lamps are redrawn from the engine's selections. The
 * constructor fills the combos from the engine's channel table and its signalling range, and
 * corrects an unknown stored channel. When the runner signals OpenTuningWindow, a short
 * single-shot timer opens the tuning window once. Closing goes through done, which runs
 * Form_Unload once: it stops the timer, closes the tuning window and queues Leave.
 */
#include "app/FrmTestMode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/FrmTestModePara.h"
#include "app/TestModeWidgets.h"
#include "codec/FreqCodec.h"
#include "serial/TestModeRunner.h"
#include "testmode/TuningTable.h"
#include "texts/TestModeTexts.h"

namespace vrt {

namespace {

namespace tt = texts::testmode;
using testmode::TestAction;

// Delay from the runner's OpenTuningWindow signal to opening the tuning window.
constexpr int TuningTimerMs = 300;
// Signalling numbers run from 1 to this count; combo index i stands for signalling i + 1.
constexpr int SignallingCount = 9;

// A sunken panel label that shows a read-only value.
QLabel* Value(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(110);
    return l;
}

}  // namespace

FrmTestMode::FrmTestMode(AppContext& context, TestModeRunner& link, QWidget* parent)
    : QDialog(parent), Ctx(context), Link(link) {
    setObjectName(QStringLiteral("FrmTestMode"));
    ChannelFrame = new QGroupBox(this);
    ChannelFrame->setObjectName(QStringLiteral("Frame1_0"));
    SignallingFrame = new QGroupBox(this);
    SignallingFrame->setObjectName(QStringLiteral("Frame1_1"));
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    Combo1_0 = new QComboBox(ChannelFrame);
    Combo1_0->setObjectName(QStringLiteral("Combo1_0"));
    Combo1_1 = new QComboBox(SignallingFrame);
    Combo1_1->setObjectName(QStringLiteral("Combo1_1"));
    LabelRx = Value("LabelRx", ChannelFrame);
    LabelTx = Value("LabelTx", ChannelFrame);
    LabelSigRx = Value("LabelSigRx", SignallingFrame);
    LabelSigTx = Value("LabelSigTx", SignallingFrame);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    CommandWide = TestModeButton("CommandWide", this);
    CommandNarrow = TestModeButton("CommandNarrow", this);
    CommandPTT = TestModeButton("CommandPTT", this);
    CommandTune = TestModeButton("CommandTune", this);
    CommandPrint = TestModeButton("CommandPrint", this);
    CommandClose = TestModeButton("CommandClose", this);
    Picture1_0 = TestModeLamp("Picture1_0", this);
    Picture1_1 = TestModeLamp("Picture1_1", this);
    Picture1_2 = TestModeLamp("Picture1_2", this);

    auto* channelGrid = new QGridLayout(ChannelFrame);
    channelGrid->addWidget(Label1[0], 0, 0);
    channelGrid->addWidget(Combo1_0, 0, 1);
    channelGrid->addWidget(Label1[1], 1, 0);
    channelGrid->addWidget(LabelRx, 1, 1);
    channelGrid->addWidget(Label1[2], 2, 0);
    channelGrid->addWidget(LabelTx, 2, 1);
    auto* sigRxLabel = new QLabel(SignallingFrame);
    auto* sigTxLabel = new QLabel(SignallingFrame);
    sigRxLabel->setObjectName(QStringLiteral("LabelSigRxCaption"));
    sigTxLabel->setObjectName(QStringLiteral("LabelSigTxCaption"));
    auto* sigGrid = new QGridLayout(SignallingFrame);
    sigGrid->addWidget(Label1[3], 0, 0);
    sigGrid->addWidget(Combo1_1, 0, 1);
    sigGrid->addWidget(sigRxLabel, 1, 0);
    sigGrid->addWidget(LabelSigRx, 1, 1);
    sigGrid->addWidget(sigTxLabel, 2, 0);
    sigGrid->addWidget(LabelSigTx, 2, 1);

    auto* bandRow = new QHBoxLayout;
    bandRow->addWidget(Picture1_0);
    bandRow->addWidget(CommandWide);
    bandRow->addSpacing(12);
    bandRow->addWidget(Picture1_1);
    bandRow->addWidget(CommandNarrow);
    bandRow->addSpacing(12);
    bandRow->addWidget(Picture1_2);
    bandRow->addWidget(CommandPTT);
    bandRow->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(ChannelFrame);
    left->addWidget(SignallingFrame);
    left->addLayout(bandRow);
    auto* right = new QVBoxLayout;
    right->addWidget(List1, 1);
    right->addWidget(CommandTune);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(CommandPrint);
    bottom->addWidget(CommandClose);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(bottom);

    // Single-shot: each OpenTuningWindow signal restarts the timer, so signals that come within
    // 300 ms open the window only once.
    TimerTestModeParaFrm.setSingleShot(true);
    TimerTestModeParaFrm.setTimerType(Qt::PreciseTimer);
    TimerTestModeParaFrm.setInterval(TuningTimerMs);

    // Load.
    SetTexts();
    // A writable reference: the constructor may correct Channel and always resets CurrentItem.
    auto& sel = Link.Engine().EditSelections();
    for (const auto& row : Link.Engine().Channels().All()) Combo1_0->addItem(QString::number(row.Channel));
    int channelIndex = Combo1_0->findText(QString::number(sel.Channel));
    // A stored channel missing from the table becomes the first listed channel. With no channels
    // the index stays -1 and the combo is empty.
    if (channelIndex < 0 && Combo1_0->count() > 0) {
        channelIndex = 0;
        sel.Channel = Combo1_0->itemText(0).toInt();
    }
    Combo1_0->setCurrentIndex(channelIndex);
    for (int n = 1; n <= SignallingCount; ++n) Combo1_1->addItem(QString::number(n));
    // Assumes Signalling is 1..9, so the combo index is 0..8.
    Combo1_1->setCurrentIndex(sel.Signalling - 1);
    List1->setCurrentRow(0);
    // Set directly because the currentRowChanged connection is made only further down. The value
    // is one-based, so row 0 is item 1.
    sel.CurrentItem = 1;
    ShowChannel();
    ShowSignalling();
    ShowLamps();

    // activated fires only on user picks, not on the setCurrentIndex calls above.
    connect(Combo1_0, &QComboBox::activated, this, [this](int pick) { Combo1_Click(0, pick); });
    connect(Combo1_1, &QComboBox::activated, this, [this](int pick) { Combo1_Click(1, pick); });
    connect(List1, &QListWidget::currentRowChanged, this, &FrmTestMode::List1_Click);
    connect(CommandWide, &QPushButton::clicked, this, &FrmTestMode::CommandWide_Click);
    connect(CommandNarrow, &QPushButton::clicked, this, &FrmTestMode::CommandNarrow_Click);
    connect(CommandPTT, &QPushButton::clicked, this, &FrmTestMode::CommandPTT_Click);
    connect(CommandTune, &QPushButton::clicked, this, &FrmTestMode::CommandTune_Click);
    connect(CommandPrint, &QPushButton::clicked, this, &FrmTestMode::CommandPrint_Click);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::close);
    connect(&TimerTestModeParaFrm, &QTimer::timeout, this, &FrmTestMode::TimerTestModeParaFrm_Timer);
    connect(&Link, &TestModeRunner::OpenTuningWindow, this, [this] { TimerTestModeParaFrm.start(); });
    // Channel reports from the runner redraw the frequency labels.
    connect(&Link, &TestModeRunner::ChannelReported, this, [this] { ShowChannel(); });
}

FrmTestMode::~FrmTestMode() = default;

FrmTestModePara* FrmTestMode::TuningWindow() const { return Tuning; }

void FrmTestMode::SetTexts() {
    setWindowTitle(QString::fromUtf8(Ctx.Txt(tt::Caption)));
    ChannelFrame->setTitle(QString::fromUtf8(Ctx.Txt(tt::ChannelFrame)));
    SignallingFrame->setTitle(QString::fromUtf8(Ctx.Txt(tt::SignallingFrame)));
    for (int i = 0; i < 4; ++i) Label1[i]->setText(QString::fromUtf8(Ctx.Txt.Word(tt::Labels, static_cast<std::size_t>(i))));
    // These two caption labels are locals in the constructor, so they are found again by object
    // name. They reuse words 1 and 2 of the label list.
    findChild<QLabel*>(QStringLiteral("LabelSigRxCaption"))->setText(QString::fromUtf8(Ctx.Txt.Word(tt::Labels, 1)));
    findChild<QLabel*>(QStringLiteral("LabelSigTxCaption"))->setText(QString::fromUtf8(Ctx.Txt.Word(tt::Labels, 2)));
    CommandWide->setText(QString::fromUtf8(Ctx.Txt(tt::WideButton)));
    CommandNarrow->setText(QString::fromUtf8(Ctx.Txt(tt::NarrowButton)));
    CommandTune->setText(QString::fromUtf8(Ctx.Txt(tt::TuneButton)));
    CommandClose->setText(QString::fromUtf8(Ctx.Txt(tt::CloseButton)));
    CommandPrint->setText(QString::fromUtf8(Ctx.Txt(tt::PrintButton)));
    CommandPTT->setText(QString::fromUtf8(Ctx.Txt(tt::PttButton)));
    // Clearing first lets SetTexts run again without doubling the items; the clear also resets the
    // current row.
    List1->clear();
    for (const auto& name : Ctx.Txt.Words(tt::TuningItems)) List1->addItem(QString::fromStdString(name));
}

void FrmTestMode::ShowChannel() {
    // An unknown channel blanks both labels. Stored frequencies are turned into text against the
    // document's BandLow.
    const auto* row = Link.Engine().Channels().Find(Link.Engine().GetSelections().Channel);
    const auto shown = [this](const std::string& stored) {
        return QString::fromStdString(FreqStoredToText(stored, Ctx.Doc.BandLow).Text);
    };
    LabelRx->setText(row ? shown(row->Rx) : QString());
    LabelTx->setText(row ? shown(row->Tx) : QString());
}

void FrmTestMode::ShowSignalling() {
    const auto at = static_cast<std::size_t>(Link.Engine().GetSelections().Signalling - 1);
    LabelSigRx->setText(QString::fromUtf8(Ctx.Txt.Word(tt::SignallingRxNames, at)));
    LabelSigTx->setText(QString::fromUtf8(Ctx.Txt.Word(tt::SignallingTxNames, at)));
}

void FrmTestMode::ShowLamps() {
    const auto& sel = Link.Engine().GetSelections();
    // The wide and narrow lamps are never lit at the same time. The red lamp is lit while the PTT
    // is keyed.
    SetLamp(Picture1_0, QColor(0, 200, 0), sel.Wide);
    SetLamp(Picture1_1, QColor(0, 200, 0), !sel.Wide);
    SetLamp(Picture1_2, QColor(230, 0, 0), !sel.PttReleased);
}

bool FrmTestMode::Keyed() const { return !Link.Engine().GetSelections().PttReleased; }

void FrmTestMode::Combo1_Click(int index, int pick) {
    const auto& sel = Link.Engine().GetSelections();
    if (index == 0) {
        const int channel = Combo1_0->itemText(pick).toInt();
        // Picking the channel already selected queues nothing.
        if (channel == sel.Channel) return;
        Link.QueueAction(TestAction::ChooseChannel, channel);
        ShowChannel();
    } else {
        const int signalling = pick + 1;
        if (signalling == sel.Signalling) return;
        Link.QueueAction(TestAction::ChooseSignalling, signalling);
        ShowSignalling();
    }
}

void FrmTestMode::List1_Click() {
    // Row -1 comes when the list is cleared and is ignored; any other row is kept as the one-based
    // CurrentItem.
    if (List1->currentRow() < 0) return;
    Link.Engine().EditSelections().CurrentItem = List1->currentRow() + 1;
}

void FrmTestMode::CommandWide_Click() {
    Link.QueueAction(TestAction::Wide);
    ShowLamps();
}

void FrmTestMode::CommandNarrow_Click() {
    Link.QueueAction(TestAction::Narrow);
    ShowLamps();
}

void FrmTestMode::CommandPTT_Click() {
    // Toggles: keyed releases the PTT, and released keys it.
    Link.QueueAction(Keyed() ? TestAction::ReleasePtt : TestAction::KeyPtt);
    ShowLamps();
}

void FrmTestMode::TestModeUnSetPTT() {
    // Releases only when keyed, so Tune and Print never queue a needless release.
    if (!Keyed()) return;
    Link.QueueAction(TestAction::ReleasePtt);
    ShowLamps();
}

void FrmTestMode::CommandTune_Click() {
    TestModeUnSetPTT();
    const int item = Link.Engine().GetSelections().CurrentItem;
    // Tunes the selected list item with 0 as the second argument of CommandCode.
    Link.QueueAction(TestAction::Tuning, testmode::CommandCode(item, 0));
}

void FrmTestMode::CommandPrint_Click() { TestModeUnSetPTT(); }

void FrmTestMode::TimerTestModeParaFrm_Timer() {
    // At most one tuning window at a time, and none while the port is closed.
    if (Tuning || !Link.Engine().PortOpen()) return;
    Tuning = new FrmTestModePara(Ctx, Link, *this);
    Tuning->setAttribute(Qt::WA_DeleteOnClose);
    // Application-modal, so the test window cannot be used while tuning.
    Tuning->setWindowModality(Qt::ApplicationModal);
    Tuning->show();
}

void FrmTestMode::done(int result) {
    // Runs before the base done, so the tuning window is closed and Leave is queued before this
    // window goes.
    Form_Unload();
    QDialog::done(result);
}

// Closing the window always leaves test mode.
void FrmTestMode::Form_Unload() {
    // The guard queues Leave only once, however often done is called.
    if (Unloaded) return;
    Unloaded = true;
    TimerTestModeParaFrm.stop();
    if (Tuning) Tuning->close();
    Link.QueueAction(TestAction::Leave);
}

}  // namespace vrt
