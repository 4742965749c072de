// Program -> Test Mode against the virtual radio in this process, over a real
// pseudo-terminal and QSerialPort: the test mode window and the tuning
// window, opened from the menu of the shown main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/FrmTestMode.h"
#include "app/FrmTestModePara.h"
#include "app/InProcessRadio.h"
#include "app/TestModeSession.h"
#include "app/frmMain.h"
#include "codec/FreqCodec.h"
#include "codec/NewConfig.h"
#include "support/ScriptedDialogs.h"

namespace vrt {
namespace {

using test::ScriptedDialogs;

// Each test gets its own radio on a pseudo-terminal, a document and dialogs, and a shown main
// window with the service menus on, pointed at the radio's port.
class TestModeWindowsTest : public ::testing::Test {
protected:
    Texts Txt;
    Document Doc;
    ScriptedDialogs Dlg;
    AppContext Ctx{Doc, Txt, Dlg};
    QTemporaryDir Dir;
    InProcessRadio Radio{false};
    std::unique_ptr<frmMain> Main;

    // An ASSERT failing here ends the test before its body runs: a radio that will not start, or a
    // main window never exposed.
    void SetUp() override {
        QString error;
        ASSERT_TRUE(Radio.Start(QString(), error)) << error.toStdString();
        MainWindowOptions options;
        options.Service = true;
        options.PortSettingsPath = Dir.filePath(QStringLiteral("mysetup.ini"));
        Main = std::make_unique<frmMain>(Ctx, options);
        // The port is set straight to the radio's path; nothing is read from the settings file.
        Main->Port().ComPort = Radio.PortPath().toStdString();
        Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    }
    // The main window is destroyed here, before any fixture member.
    void TearDown() override { Main.reset(); }

    sim::VirtualRadio& R() { return Radio.Radio(); }
    // Scans the whole command log of the radio for any entry with this kind and address.
    bool Sent(std::uint8_t kind, int address) {
        for (const auto& c : R().Log())
            if (c.Kind == kind && c.Address == address) return true;
        return false;
    }
    // Triggers the menu and returns null if the window does not appear within 10 s.
    FrmTestMode* OpenTestMode() {
        Main->Action(QStringLiteral("mnuTest"))->trigger();
        if (!QTest::qWaitFor([this] { return Main->TestMode().Window() != nullptr; }, 10000)) return nullptr;
        return Main->TestMode().Window();
    }
    // Selects the row, then clicks Tune; returns null if no tuning window appears within 10 s.
    FrmTestModePara* OpenTuning(FrmTestMode* w, int row) {
        w->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(row);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CommandTune")), Qt::LeftButton);
        if (!QTest::qWaitFor([w] { return w->TuningWindow() != nullptr; }, 10000)) return nullptr;
        return w->TuningWindow();
    }
    void Click(QWidget* w, const char* name) {
        QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
};

TEST_F(TestModeWindowsTest, TestModeWindowDrivesTheRadioAndClosingLeavesTestMode) {
    FrmTestMode* w = OpenTestMode();
    // On failure, shows the first recorded message, if any, as the reason.
    ASSERT_NE(w, nullptr) << (Dlg.Shown.empty() ? "" : Dlg.Shown[0].Text.toStdString());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Test Mode"));

    // The radio's test channels, the first one's frequencies in display form.
    auto* channels = w->findChild<QComboBox*>(QStringLiteral("Combo1_0"));
    // The list holds one entry per test channel in the document, and starts on the first, shown by
    // its number.
    ASSERT_EQ(channels->count(), Doc.WorkRecord.TestFreqCount);
    const auto& first = Doc.WorkRecord.TestFreqs[0];
    EXPECT_EQ(channels->currentText(), QString::number(first.No));
    // The receive label shows the stored frequency as FreqStoredToText gives it against the
    // document's BandLow.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelRx"))->text(),
              QString::fromStdString(FreqStoredToText(first.RxFreq.Value(), Doc.BandLow).Text));

    // Test keys the transmitter, Test again releases it.
    Click(w, "CommandPTT");
    ASSERT_TRUE(QTest::qWaitFor([this] { return R().TestSide().Transmitting(); }, 5000));
    // The lamp is lit through a "lit" property, not by being shown.
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("Picture1_2"))->property("lit").toBool());
    Click(w, "CommandPTT");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !R().TestSide().Transmitting(); }, 5000));

    // The same channel again sends nothing; another one asks for its report.
    const std::size_t before = R().Log().size();
    emit channels->activated(0);
    Click(w, "CommandNarrow");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !R().TestSide().Wide(); }, 5000));
    for (std::size_t i = before; i < R().Log().size(); ++i) EXPECT_NE(R().Log()[i].Kind, 0x10);
    channels->setCurrentIndex(1);
    emit channels->activated(1);
    // Choosing another entry must log kind 0x10 with the address equal to the channel number in
    // that entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sent(0x10, channels->itemText(1).toInt()); }, 5000));

    // Tuning while keyed releases the transmitter first.
    Click(w, "CommandPTT");
    ASSERT_TRUE(QTest::qWaitFor([this] { return R().TestSide().Transmitting(); }, 5000));
    FrmTestModePara* tuning = OpenTuning(w, 0);
    ASSERT_NE(tuning, nullptr);
    // The tuning window was opened while transmitting; once it is open, the radio is no longer
    // transmitting.
    EXPECT_FALSE(R().TestSide().Transmitting());
    Click(tuning, "Command4");
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->TuningWindow() == nullptr; }, 5000));

    Click(w, "CommandClose");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Main->TestMode().Running(); }, 5000));
    // Leaving test mode puts the radio back to Idle, and the last command logged is of kind 'E'.
    EXPECT_EQ(R().Mode(), sim::RadioMode::Idle);
    EXPECT_EQ(R().Log().back().Kind, 'E');
    // gtest evaluates the streamed text only when the check fails, so Shown[0] is read only when
    // Shown is not empty.
    EXPECT_TRUE(Dlg.Shown.empty()) << Dlg.Shown[0].Text.toStdString();
}

TEST_F(TestModeWindowsTest, MismatchingTestChannelsShowTheMessageAndNoWindow) {
    // Changing one receive frequency in the document makes its test channels differ from the
    // radio's.
    Doc.WorkRecord.TestFreqs[0].RxFreq.Set("44000000");
    bool ended = false;
    // Connected before the menu is triggered, so an Ended emitted at once is not missed.
    QObject::connect(&Main->TestMode(), &TestModeSession::Ended, Main.get(), [&] { ended = true; });
    Main->Action(QStringLiteral("mnuTest"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000));
    // Exactly one message, critical; no window opens and the radio stays Idle.
    ASSERT_EQ(Dlg.Shown.size(), 1u);
    EXPECT_EQ(Dlg.Shown[0].Text, QString::fromUtf8("Test Frequency nismatch.\r\nExecute read data from radio\r\nor write to radio."));
    EXPECT_EQ(Dlg.Shown[0].Icon, DlgIcon::Critical);
    EXPECT_EQ(Main->TestMode().Window(), nullptr);
    EXPECT_EQ(R().Mode(), sim::RadioMode::Idle);
}

TEST_F(TestModeWindowsTest, TuningWindowSetsStoresAndRestoresTheRadiosValues) {
    FrmTestMode* w = OpenTestMode();
    ASSERT_NE(w, nullptr);
    FrmTestModePara* t = OpenTuning(w, 0);  // RF High Power: five levels
    ASSERT_NE(t, nullptr);
    auto* tabs = t->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    // Five tabs, the third named "Center". The last tab's right edge must lie within the tab bar.
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Center"));
    QTRY_VERIFY(t->isVisible());
    EXPECT_LE(tabs->tabBar()->tabRect(4).right(), tabs->tabBar()->width()) << "the last level's tab is cut off";
    const auto& block = R().TestSide().Block();
    // The first slider starts at the radio's block byte 11.
    EXPECT_EQ(t->Slider(0)->value(), block[11]);

    // The centre level (block byte 13): the slider sets it live, the box too.
    tabs->setCurrentIndex(2);
    // A slider change goes to the radio at once: byte 13 becomes 200 without any OK.
    t->Slider(2)->setValue(200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block[13] == 200; }, 5000));
    auto* box = t->findChild<QLineEdit*>(QStringLiteral("Text2"));
    box->clear();
    // Only digits are accepted: typing "1a2" leaves "12", and Return sends it.
    QTest::keyClicks(box, "1a2");
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block[13] == 12; }, 5000));
    Click(t, "Command3");  // OK: stored

    // The periodic reading lights the lamp and shows the item's value.
    Click(t, "Command1");
    EXPECT_TRUE(t->findChild<QLabel*>(QStringLiteral("Picture1"))->isVisible());
    auto* bar = t->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    // The bar follows block byte 10 while the reading runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() == block[10]; }, 5000));
    // A second click stops the reading and hides the lamp.
    Click(t, "Command1");
    EXPECT_FALSE(t->Reading());
    EXPECT_FALSE(t->findChild<QLabel*>(QStringLiteral("Picture1"))->isVisible());

    // A value not stored is taken back when the window closes.
    t->Slider(2)->setValue(99);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block[13] == 99; }, 5000));
    Click(t, "Command4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->TuningWindow() == nullptr && block[13] == 12; }, 5000));

    // An item with one level shows a single tab.
    FrmTestModePara* one = OpenTuning(w, 10);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->count(), 1);
    EXPECT_EQ(one->windowTitle(), QStringLiteral("MSK Fine Deviation"));
    Click(one, "Command4");
    Click(w, "CommandClose");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Main->TestMode().Running(); }, 5000));
    // Shown[0] is read only if the check fails, that is, only when a message was shown.
    EXPECT_TRUE(Dlg.Shown.empty()) << Dlg.Shown[0].Text.toStdString();
}

}  // namespace
}  // namespace vrt
