/*
 * Runs the main window's exchanges with the radio through a link runner. Each public action ends
 * in Start, which builds the request (port, search order and, for a write, the packed image) and
 * starts the runner. The runner's questions come back to OnAsk, and its progress and batch signals
 * go to the progress window while one is open. Its end comes to OnFinished, which shows the
 * closing message and emits Ended. Operation, RadioCount and LastAsk hold the exchange in flight
 * and are cleared at its end.
 */
#include "app/RadioTransfer.h"

#include <QApplication>

#include "app/FrmConnectionCheck.h"
#include "app/FrmMulSet.h"
#include "app/FrmProgress.h"
#include "app/FrmRadioInfo.h"
#include "app/frmMProgress.h"
#include "app/frmMain.h"
#include "codec/ImageCodec.h"
#include "codec/ModelBand.h"
#include "serial/LinkRunner.h"
#include "serial/PortList.h"
#include "serial/PortSettingsStore.h"
#include "texts/MsgTexts.h"
#include "texts/SerialTexts.h"

namespace vrt {

namespace {

// How one runner question is put: its text, icon and buttons.
struct AskForm {
    const LabelText* Text;
    DlgIcon Icon;
    DlgButtons Buttons;
};

AskForm FormOf(link::AskKind kind) {
    switch (kind) {
        case link::AskKind::ConfirmRead: return {&texts::msg::ConfirmRead, DlgIcon::Question, DlgButtons::OkCancel};
        case link::AskKind::ConfirmWrite:
            return {&texts::msg::ConfirmWrite, DlgIcon::Question, DlgButtons::OkCancel};
        // AskRestart and AskRetry share the no-answer text; only AskRetry offers Retry instead of
        // OK.
        case link::AskKind::AskRestart: return {&texts::msg::NoAnswer, DlgIcon::Question, DlgButtons::OkCancel};
        case link::AskKind::AskRetry: return {&texts::msg::NoAnswer, DlgIcon::None, DlgButtons::RetryCancel};
        case link::AskKind::WrongModel:
            return {&texts::msg::WrongModel, DlgIcon::Exclamation, DlgButtons::OkCancel};
    }
    // Reached only for a value outside the listed kinds.
    return {&texts::msg::NoAnswer, DlgIcon::Question, DlgButtons::OkCancel};
}

}  // namespace

RadioTransfer::RadioTransfer(frmMain& main, AppContext& context)
    : Main(main), Ctx(context), Link(std::make_unique<LinkRunner>()) {
    connect(Link.get(), &LinkRunner::AskUser, this, &RadioTransfer::OnAsk);
    // ProgressWindow empties itself when the window is deleted on close, so signals after that
    // reach no window.
    connect(Link.get(), &LinkRunner::ProgressChanged, this, [this](int percent) {
        if (ProgressWindow) ProgressWindow->SetProgressValue(percent);
    });
    connect(Link.get(), &LinkRunner::SearchStatusChanged, this, [this](bool active) {
        if (ProgressWindow) ProgressWindow->ShowSearching(active);
    });
    connect(Link.get(), &LinkRunner::BatchRadioChanged, this, [this](int current, int count) {
        // Only a group write's window counts radios; each new radio starts its bar again at 0.
        if (auto* batch = qobject_cast<frmMProgress*>(ProgressWindow.data())) {
            batch->SetProgressValue(0);
            batch->SetRadio(current, count);
        }
    });
    connect(Link.get(), &LinkRunner::PortSettingsFound, this, &RadioTransfer::OnPortFound);
    connect(Link.get(), &LinkRunner::Finished, this, &RadioTransfer::OnFinished);
}

RadioTransfer::~RadioTransfer() = default;

bool RadioTransfer::Busy() const { return Link->Running(); }

void RadioTransfer::Read() { Start(link::LinkOperation::ReadConfig); }

void RadioTransfer::Write() { Start(link::LinkOperation::WriteConfig); }

void RadioTransfer::WriteGroup() {
    // Checked before asking the count, so no dialog opens while an exchange runs.
    if (Busy()) return;
    // The count comes first: the group's window shows it from its start.
    FrmMulSet count(Ctx, &Main);
    if (count.exec() != QDialog::Accepted) return;
    Start(link::LinkOperation::WriteConfig, count.RadioCount());
}

void RadioTransfer::ReadInfo() { Start(link::LinkOperation::ReadInfo); }

void RadioTransfer::WriteInfo(const link::RadioInfo& info) { Start(link::LinkOperation::WriteInfo, 0, info); }

void RadioTransfer::Start(link::LinkOperation operation, int radioCount, const link::RadioInfo& info) {
    if (Busy()) return;
    link::LinkRequest request;
    request.Operation = operation;
    request.RadioCount = radioCount;
    request.Info = info;
    request.Port = Main.Port();
    // The search tries the ports the system lists; a port of the user's own
    // (a device path the system does not list) is tried first.
    const QStringList listed = SearchPortsOverride ? *SearchPortsOverride : ListPortNames();
    const QString current = QString::fromStdString(request.Port.ComPort);
    // Example: a port /dev/ttyX not in the list {ttyUSB0, ttyUSB1} gives the order ttyX, ttyUSB0,
    // ttyUSB1; a listed port keeps its place in the list.
    if (!current.isEmpty() && !listed.contains(current)) request.SearchPorts.push_back(request.Port.ComPort);
    for (const QString& name : listed) request.SearchPorts.push_back(name.toStdString());

    if (operation == link::LinkOperation::WriteConfig) {
        Document& doc = Ctx.Doc;
        RadioImageBytes image;
        // The image starts cleared, so bytes PackImage leaves untouched hold what ClearImage set.
        ClearImage(image);
        // A value that does not fit the radio stops the write before
        // anything is sent.
        if (const Status packed = PackImage(doc.WorkRecord, image); !packed) {
            Ctx.Dlg.Message(&Main, QString::fromStdString(packed.Message()), DlgIcon::Critical, DlgButtons::Ok,
                            QString());
            return;
        }
        // The packed image is kept in the document as well as sent.
        doc.RadioImage = image;
        request.Image = image;
        request.ModelType = doc.ModelNo;
        request.BandCode = BandCodeOf(doc.BandText, doc.ModelNo);
    }
    // Stored only once the request is sure to start; a failed pack leaves no exchange state
    // behind.
    Operation = static_cast<int>(operation);
    RadioCount = radioCount;
    Link->Start(request);
}

QWidget* RadioTransfer::MessageParent() const {
    // The progress window comes first, so questions during a transfer appear over it.
    if (ProgressWindow) return ProgressWindow.data();
    // An information exchange started from a dialog asks over that dialog.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return &Main;
}

void RadioTransfer::ShowProgress(int operation) {
    // A group count above zero picks the batch window, which takes the count; otherwise the window
    // is told which operation runs.
    FrmProgress* window = RadioCount > 0 ? new frmMProgress(Ctx.Txt, RadioCount, &Main)
                                         : new FrmProgress(Ctx.Txt, operation, &Main);
    // The window deletes itself on close, and ProgressWindow then reads null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &FrmProgress::CancelRequested, Link.get(), &LinkRunner::Cancel);
    ProgressWindow = window;
    window->show();
}

void RadioTransfer::OnAsk(link::AskKind kind) {
    // Remembered so that OnFinished can tell a decline at a retry or restart question from a
    // declined confirmation.
    LastAsk = kind;
    const AskForm form = FormOf(kind);
    const DlgAnswer answer =
        Ctx.Dlg.Message(MessageParent(), QString::fromUtf8(Ctx.Txt(*form.Text)), form.Icon, form.Buttons, QString());
    // Ok, Retry and Yes all count as consent; any other answer declines.
    const bool yes = answer == DlgAnswer::Ok || answer == DlgAnswer::Retry || answer == DlgAnswer::Yes;
    const bool confirmation = kind == link::AskKind::ConfirmRead || kind == link::AskKind::ConfirmWrite;
    // Confirmed: the progress window opens before the first command goes out.
    if (confirmation && yes) ShowProgress(Operation);
    // Answered last, so the runner goes on only after the progress window exists.
    Link->Answer(yes);
}

void RadioTransfer::OnPortFound(const link::PortSettings& settings) {
    // The found setting replaces the main window's port and is saved at once, so the next start
    // uses it.
    Main.Port() = settings;
    WritePortSettings(settings, Main.PortSettingsPath());
    emit PortChanged();
}

void RadioTransfer::OnFinished(const link::Finished& result) {
    if (ProgressWindow) ProgressWindow->Finish();
    // Cleared before any message, so a closing dialog is not parented to the finished window.
    ProgressWindow = nullptr;
    const auto operation = static_cast<link::LinkOperation>(Operation);
    Operation = 0;
    RadioCount = 0;
    if (result.Ok && operation == link::LinkOperation::ReadInfo) {
        // Kept in the configuration record, so it is saved with the document.
        link::StoreRadioInfo(Ctx.Doc.WorkRecord, Link->Engine().Info());
        FrmRadioInfo window(Ctx.Txt, Link->Engine().Info(), MessageParent());
        window.exec();
    } else if (result.Ok && operation != link::LinkOperation::WriteInfo) {
        if (operation == link::LinkOperation::ReadConfig) emit ReadCompleted(Link->Engine().Image());
        // Word 0 of Done for a read, word 1 for a write or group write; a successful WriteInfo
        // falls through every branch and shows nothing.
        const std::size_t done = operation == link::LinkOperation::ReadConfig ? 0 : 1;
        Ctx.Dlg.Message(&Main, QString::fromUtf8(Ctx.Txt.Word(texts::msg::Done, done)), DlgIcon::None,
                        DlgButtons::Ok, QString());
    } else if (result.Reason == link::FailReason::PortNotOpened ||
               result.Reason == link::FailReason::NoPortToSearch) {
        QString text = QString::fromUtf8(Ctx.Txt(texts::msg::PortFailure));
        // Details are added only when the port could not be opened and the runner kept a failure
        // for the last port tried.
        if (result.Reason == link::FailReason::PortNotOpened && !Link->LastPortFailure().Ok()) {
            const link::PortSettings& tried = Link->LastPortTried();
            text += QStringLiteral("\n\n") + PortFailureText(Link->LastPortFailure(),
                                                             QString::fromStdString(tried.ComPort), tried,
                                                             Ctx.Txt.CurLanguage);
        }
        Ctx.Dlg.Message(MessageParent(), text, DlgIcon::Critical, DlgButtons::Ok, QString());
    } else if (result.Reason == link::FailReason::NoAnswer ||
               (result.Reason == link::FailReason::Declined &&
                (LastAsk == link::AskKind::AskRetry || LastAsk == link::AskKind::AskRestart))) {
        // No radio answered: the connection check may say why.
        if (Ctx.Dlg.Message(MessageParent(), QString::fromUtf8(Ctx.Txt(texts::serial::OfferConnectionCheck)),
                            DlgIcon::Question, DlgButtons::YesNo, QString()) == DlgAnswer::Yes) {
            // The check window deletes itself when closed.
            auto* check = new FrmConnectionCheck(Ctx, &Main);
            check->setAttribute(Qt::WA_DeleteOnClose);
            check->Check(QString::fromStdString(Main.Port().ComPort));
        }
    }
    // Any other failure, such as a declined confirmation, ends with no message; LastAsk is cleared
    // so the next exchange starts without a remembered question.
    LastAsk.reset();
    emit Ended(result.Ok);
}

}  // namespace vrt
