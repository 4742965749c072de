/*
 * Runs test mode for the main window. Start hands a test mode runner the port and the test
 * channels expected from the work record. The runner's retry questions, messages, window request
 * and end come back to slots here. The test window is opened once on request, blocks the rest of
 * the application and deletes itself on close.
 */
#include "app/TestModeSession.h"

#include <QApplication>

#include "app/FrmTestMode.h"
#include "app/RadioTransfer.h"
#include "app/frmMain.h"
#include "testmode/TestChannels.h"
#include "texts/MsgTexts.h"
#include "texts/TestModeTexts.h"

namespace vrt {

TestModeSession::TestModeSession(frmMain& main, AppContext& context) : QObject(&main), Main(main), Ctx(context) {
    connect(&Runner, &TestModeRunner::AskUser, this, &TestModeSession::OnAsk);
    connect(&Runner, &TestModeRunner::Message, this, &TestModeSession::OnMessage);
    connect(&Runner, &TestModeRunner::OpenTestModeWindow, this, &TestModeSession::OpenTestWindow);
    connect(&Runner, &TestModeRunner::Finished, this, &TestModeSession::OnFinished);
}

TestModeSession::~TestModeSession() = default;

FrmTestMode* TestModeSession::Window() const { return TestWindow; }

void TestModeSession::Start() {
    // No start while a test runs, while a radio transfer is busy, or while a test window is still
    // open.
    if (Runner.Running() || Main.Radio().Busy() || TestWindow) return;
    Runner.Start(testmode::TestModeRequest{Main.Port(), testmode::ExpectedTestChannels(Ctx.Doc.WorkRecord)});
}

namespace {

// Messages go over the window the technician is looking at.
QWidget* ParentFor(FrmTestMode* window, QWidget* main) {
    if (!window) return main;
    // With the test window open, a modal dialog over it comes first; the window is application
    // modal, so it can itself be the active modal widget.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return window;
}

}  // namespace

void TestModeSession::OnAsk() {
    const DlgAnswer answer = Ctx.Dlg.Message(ParentFor(TestWindow, &Main), QString::fromUtf8(Ctx.Txt(texts::msg::NoAnswer)),
                                             DlgIcon::None, DlgButtons::RetryCancel, QString());
    // Only Retry goes on; any other answer stops.
    Runner.Answer(answer == DlgAnswer::Retry);
}

void TestModeSession::OnMessage(testmode::MessageKind kind) {
    // QueueFull's text and no icon are the defaults, so its case only breaks.
    const LabelText* text = &texts::testmode::QueueFull;
    DlgIcon icon = DlgIcon::None;
    switch (kind) {
        case testmode::MessageKind::QueueFull:
            break;
        case testmode::MessageKind::SendListError:
            text = &texts::testmode::SendListError;
            break;
        case testmode::MessageKind::TestFreqMismatch:
            text = &texts::msg::TestFreqMismatch;
            icon = DlgIcon::Critical;
            break;
    }
    Ctx.Dlg.Message(ParentFor(TestWindow, &Main), QString::fromUtf8(Ctx.Txt(*text)), icon, DlgButtons::Ok, QString());
}

void TestModeSession::OpenTestWindow() {
    if (TestWindow) return;
    TestWindow = new FrmTestMode(Ctx, Runner, &Main);
    TestWindow->setAttribute(Qt::WA_DeleteOnClose);
    TestWindow->setWindowModality(Qt::ApplicationModal);
    TestWindow->show();
}

void TestModeSession::OnFinished(const testmode::Finished& result) {
    // Only a port that could not be opened gets a message here; Ended goes out at every end.
    if (result.Reason == testmode::EndReason::PortNotOpened)
        Ctx.Dlg.Message(&Main, QString::fromUtf8(Ctx.Txt(texts::msg::PortFailure)), DlgIcon::Critical,
                        DlgButtons::Ok, QString());
    emit Ended(result.Ok);
}

}  // namespace vrt
