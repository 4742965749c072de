// The connection check in the desktop program: the port dialog's ports with
// their adapters, its "Check connection" button against the virtual radio in
// this process, and the check offered when a read finds no radio.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/FrmConnectionCheck.h"
#include "app/FrmSetComm.h"
#include "app/InProcessRadio.h"
#include "app/RadioTransfer.h"
#include "app/frmMain.h"
#include "serial/LinkRunner.h"
#include "support/ScriptedDialogs.h"

namespace vrt {
namespace {

using test::ScriptedDialogs;

// Each test starts a virtual radio in this process, a main window whose port settings file sits in
// a temporary directory, and points the window's port at the radio's path.
class ConnectionCheckTest : public ::testing::Test {
protected:
    Texts Txt;
    Document Doc;
    ScriptedDialogs Dlg;
    AppContext Ctx{Doc, Txt, Dlg};
    QTemporaryDir Dir;
    InProcessRadio Radio{false};
    std::unique_ptr<frmMain> Main;

    void SetUp() override {
        QString error;
        // The radio is started before the window exists; its error text is streamed into the
        // failure message.
        ASSERT_TRUE(Radio.Start(QString(), error)) << error.toStdString();
        MainWindowOptions options;
        options.PortSettingsPath = Dir.filePath(QStringLiteral("mysetup.ini"));
        Main = std::make_unique<frmMain>(Ctx, options);
        Main->Port().ComPort = Radio.PortPath().toStdString();
        Main->Radio().SetSearchPorts({});
        Main->show();
    }
    void TearDown() override { Main.reset(); }

    // The report of a check window once the check is done.
    static QString ReportOf(FrmConnectionCheck* check) {
        // EXPECT rather than ASSERT, so a missing window is reported and an empty report comes
        // back, which makes the callers' contains checks fail too.
        EXPECT_TRUE(check && check->isVisible());
        if (!check) return {};
        // qWaitFor runs the event loop while polling, so the check can progress; it gives up after
        // 30 seconds.
        EXPECT_TRUE(QTest::qWaitFor([check] { return !check->Checking(); }, 30000));
        return check->Report();
    }
};

// One port carries every detail and one only a system name: the first label joins name,
// description, manufacturer and the last part of the by-id path, the bare one shows only its name.
TEST_F(ConnectionCheckTest, PortDialogNamesEachAdapter) {
    PortEntry usb;
    usb.SystemName = QStringLiteral("ttyUSB0");
    usb.Description = QStringLiteral("USB Serial");
    usb.Manufacturer = QStringLiteral("QinHeng Electronics");
    usb.ById = QStringLiteral("/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0");
    PortEntry plain;
    plain.SystemName = QStringLiteral("ttyS0");
    FrmSetComm dialog(Ctx, Main->Port(), Main->PortSettingsPath(), Main.get(), std::vector<PortEntry>{usb, plain});
    EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("Option1_0"))->text(),
              QStringLiteral("COM ttyUSB0\nUSB Serial, QinHeng Electronics  usb-1a86_USB_Serial-if00-port0"));
    EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("Option1_1"))->text(), QStringLiteral("COM ttyS0"));
}

TEST_F(ConnectionCheckTest, CheckConnectionFromThePortDialogFindsTheRadio) {
    QString report;
    bool dialogSeen = false;
    // The port dialog is modal and trigger() below blocks in its event loop, so the body is queued
    // with a zero timer and runs inside that loop, finding the dialog as the active modal widget.
    QTimer::singleShot(0, Main.get(), [&] {
        auto* dialog = qobject_cast<FrmSetComm*>(QApplication::activeModalWidget());
        dialogSeen = dialog != nullptr;
        if (!dialog) return;
        // The port in use is a pseudo-terminal: the typed path is chosen.
        EXPECT_EQ(dialog->ChosenPort(), Radio.PortPath());
        dialog->findChild<QPushButton*>(QStringLiteral("CheckButton"))->click();
        auto* check = dialog->findChild<FrmConnectionCheck*>();
        report = ReportOf(check);
        if (check) check->close();
        // Rejecting the dialog ends its modal loop, which lets trigger() return.
        dialog->reject();
    });
    Main->Action(QStringLiteral("mnuComm"))->trigger();
    // If the queued body found no modal dialog, the report is empty and the test stops here.
    ASSERT_TRUE(dialogSeen);
    EXPECT_TRUE(report.contains(Radio.PortPath() + QStringLiteral(": a radio answered (handshaking None, 1 stop bit)")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Nothing found that blocks programming."))) << report.toStdString();
    // The whole check passed without a single message box.
    EXPECT_TRUE(Dlg.Shown.empty());
}

TEST_F(ConnectionCheckTest, AReadThatFindsNoRadioOffersTheCheck) {
    // The radio is made to stay silent and the reply timeout is shortened, so each read gives up
    // quickly.
    Radio.Radio().Faults.SilentEntries = 1000;
    Main->Radio().Runner().SetReplyTimeout(20);
    bool ended = false;
    // Ended marks the end of a transfer whatever its outcome, so waiting on it covers the failed
    // read.
    QObject::connect(&Main->Radio(), &RadioTransfer::Ended, Main.get(), [&] { ended = true; });
    // Read? OK. Check Connection. Retry or Cancel? Cancel. Check the connection? No, then Yes.
    for (const DlgAnswer offer : {DlgAnswer::No, DlgAnswer::Yes}) {
        ended = false;
        Dlg.Shown.clear();
        // The scripted answers are consumed in order by the three messages the read shows.
        Dlg.Answers = {DlgAnswer::Ok, DlgAnswer::Cancel, offer};
        Main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 15000));
        ASSERT_EQ(Dlg.Shown.size(), 3u);
        EXPECT_EQ(Dlg.Shown[2].Text, QStringLiteral("No radio answered. Check the connection now?"));
        EXPECT_EQ(Dlg.Shown[2].Buttons, DlgButtons::YesNo);
        auto* check = Main->findChild<FrmConnectionCheck*>();
        // Declining the offer must leave no check window behind.
        if (offer == DlgAnswer::No) {
            EXPECT_EQ(check, nullptr);
            continue;
        }
        const QString report = ReportOf(check);
        EXPECT_TRUE(report.contains(Radio.PortPath() + QStringLiteral(": no radio answered at any setting")))
            << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("FAIL"))) << report.toStdString();
        if (check) check->close();
    }
}

}  // namespace
}  // namespace vrt
