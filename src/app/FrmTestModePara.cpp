/*
 * Drives the alignment of one tuning item: the constructor copies each level's table value into
 * StoredValues, builds one slider tab per level and shows the values without sending anything.
 * After that, slider moves, tab changes, Store, timer ticks and closing each queue an action on
 * the link, and readings from the link fill the progress bar. Item and level are read from the
 * engine's selections on every call and never kept here. The Showing flag mutes the slider and tab
 * slots while the window sets values itself.
 */
#include "app/FrmTestModePara.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/FrmTestMode.h"
#include "app/TestModeWidgets.h"
#include "serial/TestModeRunner.h"
#include "testmode/TuningTable.h"
#include "texts/TestModeTexts.h"

namespace vrt {

namespace {

namespace tt = texts::testmode;
using testmode::TestAction;

// Readings are requested every half second; MaxValue bounds the sliders, the progress bar and
// typed values alike.
constexpr int ReadingIntervalMs = 500;
constexpr int MaxValue = 255;

}  // namespace

FrmTestModePara::FrmTestModePara(AppContext& context, TestModeRunner& link, FrmTestMode& testWindow)
    : QDialog(&testWindow), Ctx(context), Link(link), TestWindow(testWindow) {
    setObjectName(QStringLiteral("FrmTestModePara"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false);  // every level's tab shows whole: the window widens instead
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(3);
    Text2->setFixedWidth(60);
    Text2->setContextMenuPolicy(Qt::NoContextMenu);
    Text2->installEventFilter(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, MaxValue);
    ProgressBar1->setValue(0);
    ProgressBar1->setFormat(QStringLiteral("%v"));
    Picture1 = TestModeLamp("Picture1", this);
    SetLamp(Picture1, QColor(255, 255, 0), true);  // yellow while the reading runs
    Picture1->setVisible(false);
    Command1 = TestModeButton("Command1", this);
    Command2 = TestModeButton("Command2", this);
    Command2->setVisible(false);  // the transmitter is released when the window opens
    Command3 = TestModeButton("Command3", this);
    Command4 = TestModeButton("Command4", this);

    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(Text2);
    valueRow->addWidget(ProgressBar1, 1);
    valueRow->addWidget(Picture1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addWidget(SSTab1);
    outer->addLayout(valueRow);
    outer->addLayout(buttons);

    TimerGetPara.setTimerType(Qt::PreciseTimer);
    TimerGetPara.setInterval(ReadingIntervalMs);

    // Load.
    auto& sel = Link.Engine().EditSelections();
    // Levels must hold at least one entry, since front() takes the first as the starting level;
    // stored values are indexed by level number, not by tab.
    Levels = testmode::LevelsOf(sel.CurrentItem);
    for (const int level : Levels)
        sel.StoredValues[static_cast<std::size_t>(level)] = Link.Engine().Tuning().Value(sel.CurrentItem, level);
    sel.CurrentLevel = Levels.front();
    // The tab signal is connected only after these calls, so building the tabs queues no
    // ChangeLevel; the slider signals are connected inside ShowFrame and are muted by Showing
    // instead.
    SetTexts();
    ShowFrame();
    ShowData();

    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmTestModePara::SSTab1_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmTestModePara::Command1_Click);
    // Release goes through the test mode window, the same call that done() makes on closing.
    connect(Command2, &QPushButton::clicked, this, [this] { TestWindow.TestModeUnSetPTT(); });
    connect(Command3, &QPushButton::clicked, this, &FrmTestModePara::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);
    connect(&TimerGetPara, &QTimer::timeout, this, &FrmTestModePara::TimerGetPara_Timer);
    connect(&Link, &TestModeRunner::ReadingArrived, this, &FrmTestModePara::OnReading);
}

FrmTestModePara::~FrmTestModePara() = default;

int FrmTestModePara::Item() const { return Link.Engine().GetSelections().CurrentItem; }
int FrmTestModePara::Level() const { return Link.Engine().GetSelections().CurrentLevel; }
int FrmTestModePara::Code() const { return testmode::CommandCode(Item(), Level()); }

QSlider* FrmTestModePara::Slider(int tab) const {
    // Returns null for a tab outside the sliders, such as -1 when no tab is current; callers
    // return early on null.
    return tab >= 0 && tab < static_cast<int>(Slider1.size()) ? Slider1[static_cast<std::size_t>(tab)] : nullptr;
}

void FrmTestModePara::SetTexts() {
    const QString name = QString::fromUtf8(Ctx.Txt.Word(tt::TuningItems, static_cast<std::size_t>(Item() - 1)));
    setWindowTitle(name);
    Label1->setText(name);
    Command1->setText(QString::fromUtf8(Ctx.Txt(tt::StartButton)));
    Command3->setText(QString::fromUtf8(Ctx.Txt(tt::OkButton)));
    Command4->setText(QString::fromUtf8(Ctx.Txt(tt::CancelButton)));
}

void FrmTestModePara::ShowFrame() {
    Showing = true;
    // Removing tab 0 fires currentChanged, which Showing turns away. Deleting a page also deletes
    // its slider, so Slider1 is emptied to drop the stale pointers.
    while (SSTab1->count() > 0) {
        QWidget* page = SSTab1->widget(0);
        SSTab1->removeTab(0);
        delete page;
    }
    Slider1.clear();
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        const int level = Levels[i];
        auto* page = new QWidget(SSTab1);
        auto* slider = new QSlider(Qt::Horizontal, page);
        slider->setObjectName(QStringLiteral("Slider1_%1").arg(i));
        slider->setRange(0, MaxValue);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(16);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(slider);
        // Level 0 is captioned with the item's own name; level n takes word n-1 of the level
        // names.
        const QString caption =
            level == 0 ? QString::fromUtf8(Ctx.Txt.Word(tt::TuningItems, static_cast<std::size_t>(Item() - 1)))
                       : QString::fromUtf8(Ctx.Txt.Word(tt::LevelNames, static_cast<std::size_t>(level - 1)));
        SSTab1->addTab(page, caption);
        Slider1.push_back(slider);
        connect(slider, &QSlider::valueChanged, this, &FrmTestModePara::Slider1_Change);
    }
    Showing = false;
}

void FrmTestModePara::ShowData() {
    Showing = true;
    for (std::size_t i = 0; i < Levels.size(); ++i)
        Slider1[i]->setValue(Link.Engine().Tuning().Value(Item(), Levels[i]));
    if (QSlider* current = Slider(SSTab1->currentIndex())) Text2->setText(QString::number(current->value()));
    Showing = false;
}

void FrmTestModePara::Slider1_Change(int value) {
    // Each user move sends the value live as MoveSlider, so a drag sends one action per step.
    if (Showing) return;
    Text2->setText(QString::number(value));
    Link.QueueAction(TestAction::MoveSlider, Code(), value);
}

void FrmTestModePara::SSTab1_Click(int tab) {
    if (Showing || tab < 0 || tab >= static_cast<int>(Levels.size())) return;
    const int level = Levels[static_cast<std::size_t>(tab)];
    // The level is stored first because Code() and Level() read it back from the selections.
    Link.Engine().EditSelections().CurrentLevel = level;
    Text2->setText(QString::number(Slider1[static_cast<std::size_t>(tab)]->value()));
    // ChangeLevel carries ReadingLength of the item and the new level's table value, not the
    // slider's value.
    Link.QueueAction(TestAction::ChangeLevel, Code(),
                     testmode::ReadingLength(Item(), Link.Engine().Tuning().Value(Item(), level)));
}

void FrmTestModePara::Command1_Click() {
    // One button starts and stops the reading, and the lamp follows the timer's state.
    if (TimerGetPara.isActive())
        TimerGetPara.stop();
    else
        TimerGetPara.start();
    Picture1->setVisible(TimerGetPara.isActive());
}

// Store: the radio keeps the level's value, and so does the window.
void FrmTestModePara::Command3_Click() {
    QSlider* slider = Slider(SSTab1->currentIndex());
    if (!slider) return;
    // For example, the tab for level 2 writes StoredValues[2].
    Link.Engine().EditSelections().StoredValues[static_cast<std::size_t>(Level())] = slider->value();
    Link.QueueAction(TestAction::StoreValue, Code());
}

void FrmTestModePara::TimerGetPara_Timer() {
    // Every reading asks with the level 0 code of the item, whichever tab is showing.
    Link.QueueAction(TestAction::ReadValue, testmode::CommandCode(Item(), 0));
}

void FrmTestModePara::OnReading(int, const QByteArray& bytes) {
    // Only the first byte is used, read unsigned so it stays in 0-255; an empty reply leaves the
    // bar unchanged.
    if (!bytes.isEmpty()) ProgressBar1->setValue(static_cast<quint8>(bytes[0]));
}

void FrmTestModePara::Text2_Enter() {
    bool ok = false;
    const int value = Text2->text().toInt(&ok);
    QSlider* slider = Slider(SSTab1->currentIndex());
    if (!ok || !slider) return;
    // The box takes up to three digits, so 300 sets the slider to 255 and the box is rewritten to
    // show 255; setValue also sends the value through Slider1_Change.
    slider->setValue(std::min(value, MaxValue));
    Text2->setText(QString::number(slider->value()));
}

// Digits and control keys only; cut, copy and paste are refused; Enter
// takes the value and moves on.
bool FrmTestModePara::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Text2 || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste))
        return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Text2_Enter();
        focusNextChild();
        return true;
    }
    const QString text = key->text();
    // Returning true swallows the key: 'a' is printable and not a digit, so it is dropped, while
    // '7' and Backspace reach the box.
    if (text.isEmpty() || !text.at(0).isPrint()) return false;  // control keys pass
    return !text.at(0).isDigit();
}

void FrmTestModePara::done(int result) {
    // Unloaded makes the closing steps run once even if done is reached again.
    if (!Unloaded) {
        Unloaded = true;
        TimerGetPara.stop();
        TestWindow.TestModeUnSetPTT();
        Link.QueueAction(TestAction::CloseTuning);
    }
    QDialog::done(result);
}

}  // namespace vrt
