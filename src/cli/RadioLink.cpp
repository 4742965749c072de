/*
 * Turns the command's options into a link session and runs it to its end. ChosenPort merges the
 * settings file with --port, --handshaking and --stop-bits, and SearchPortsFor lists the ports a
 * search tries. RunLink drives a LinkRunner inside a local QEventLoop until its Finished signal.
 * Along the way the runner's signals print progress and notices to stderr, save a found port
 * setting, and answer the runner's questions from --retries or --force-model, from a terminal, or
 * with no. EnsureApplication has to come before any Qt object is made; each entry point here that
 * uses Qt calls it first. The outcome is a LinkResult: the image and info on success, otherwise
 * one English error line picked by the failure reason.
 */
#include "cli/RadioLink.h"

#include <unistd.h>

#include <signal.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>

#include "serial/LinkRunner.h"
#include "serial/PortList.h"
#include "serial/PortSettingsStore.h"
#include "texts/MainTexts.h"
#include "texts/MsgTexts.h"
#include "texts/ProgressTexts.h"
#include "texts/SerialTexts.h"

namespace vrt::cli {

namespace {

namespace st = texts::serial;

// Texts are always taken in English, whatever --language the command has; the UTF-8 bytes become a
// QString.
QString Tr(const LabelText& text) { return QString::fromUtf8(text.In(English)); }

// Questions go to stderr and answers come from stdin, so both must be terminals before anything is
// asked.
bool Interactive() { return ::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO); }

// A line from the terminal; empty at end of input.
std::string ReadAnswer(const QString& question, const LabelText& choices) {
    // There is no newline after the prompt, so the flush puts it on screen before getline blocks.
    std::fprintf(stderr, "%s %s", question.toUtf8().constData(), Tr(choices).toUtf8().constData());
    std::fflush(stderr);
    std::string line;
    // End of input or a failed read gives an empty answer, and StartsWithAny counts that as no.
    if (!std::getline(std::cin, line)) return {};
    return line;
}

// Only the first character counts: with "rRyY", "retry" and "Yes" mean yes, while "" and "cancel"
// mean no.
bool StartsWithAny(const std::string& answer, const char* letters) {
    return !answer.empty() && std::strchr(letters, answer.front()) != nullptr;
}

QString PortName(const link::PortSettings& port) { return QString::fromStdString(port.ComPort); }

}  // namespace

// argc and argv are static because QCoreApplication keeps references to them, so they must outlive
// it; the static app itself lives until the program ends. A second call, or a call when some other
// code already made an application, does nothing.
void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "vrt5810-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vrt5810"));
}

// portRequired makes --port mandatory. line adds the serial line settings, which are checked
// against their ranges while the options are parsed.
void AddLinkOptions(CLI::App& command, LinkOptions& options, bool portRequired, bool line) {
    auto* port = command.add_option("--port", options.Port, "serial port: a system name (ttyUSB0) or a device path");
    if (portRequired) port->required();
    if (line) {
        command.add_option("--handshaking", options.Handshaking, "0 None, 1 XOnXOff, 2 RTS, 3 RTSXOnXOff")
            ->check(CLI::Range(0, 3));
        command.add_option("--stop-bits", options.StopBits, "1 or 2")->check(CLI::IsMember({1, 2}));
    }
    command.add_option("--trace", options.TracePath, "write every frame to FILE (seconds, direction, hex; \"-\": the standard output)");
    command.add_option("--retries", options.Retries,
                       "answer \"Check Connection. Retry or Cancel?\" with Retry N times, then Cancel "
                       "(without it the question is asked on a terminal, and answered Cancel otherwise)")
        ->check(CLI::NonNegativeNumber);
}

// The second argument to ReadPortSettings tells it whether --port was left out. Values from the
// command line then override the file one by one: for example --port ttyUSB1 --stop-bits 2 keeps
// the file's handshaking.
link::PortSettings ChosenPort(const LinkOptions& options) {
    EnsureApplication();
    link::PortSettings port = ReadPortSettings(PortSettingsFilePath(), options.Port.empty());
    if (!options.Port.empty()) port.ComPort = options.Port;
    if (options.Handshaking) port.Handshaking = *options.Handshaking;
    if (options.StopBits) port.StopBit = *options.StopBits;
    return port;
}

OutputFile TraceOutput(const LinkOptions& options) {
    return {options.TracePath, true};
}

// The chosen port comes first when it is given. Any listed name that equals it, or whose
// PortLocation text equals it, is skipped so the port is not tried twice. When first is empty,
// only the listed ports are returned.
std::vector<std::string> SearchPortsFor(const std::string& first) {
    EnsureApplication();
    std::vector<std::string> ports;
    if (!first.empty()) ports.push_back(first);
    for (const QString& name : ListPortNames()) {
        const std::string s = name.toStdString();
        if (s != first && PortLocation(name).toStdString() != first) ports.push_back(s);
    }
    return ports;
}

namespace {

// The handler only sets this flag; a timer on the event loop reads it and does the cancelling.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) { interrupted = 1; }

// While alive, Ctrl+C cancels the runner's session (checked on the event
// loop, where the runner lives) instead of killing the program.
class InterruptCancels {
public:
    // The flag is reset so that an earlier Ctrl+C does not cancel this session. The previous
    // SIGINT action is kept so it can be restored. Because the timer is connected with runner as
    // its context, the lambda runs where the runner lives and is dropped along with it. Once the
    // flag is set, Cancel is called again on every 50 ms tick until the session ends.
    explicit InterruptCancels(LinkRunner& runner) {
        interrupted = 0;
        struct sigaction action{};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &previous_);
        poll_.setInterval(50);
        QObject::connect(&poll_, &QTimer::timeout, &runner, [&runner] {
            if (interrupted) runner.Cancel();
        });
        poll_.start();
    }
    // Restores the SIGINT action that was in place before, so Ctrl+C kills the program again
    // outside the session.
    ~InterruptCancels() { ::sigaction(SIGINT, &previous_, nullptr); }
    bool Happened() const { return interrupted != 0; }

private:
    struct sigaction previous_{};
    QTimer poll_;
};

}  // namespace

LinkResult RunLink(const link::LinkRequest& request, const LinkOptions& options, const LinkWatch& watch) {
    EnsureApplication();
    LinkResult result;
    LinkRunner runner;
    if (!options.TracePath.empty()) {
        // Several sessions of one command (backup, write, verify) share a trace.
        static std::set<std::string> started;
        const bool append = started.count(options.TracePath) > 0;
        if (!runner.TraceTo(QString::fromStdString(options.TracePath), append)) {
            result.Error = Tr(st::CannotWriteFile).arg(QString::fromStdString(options.TracePath), "trace").toStdString();
            return result;
        }
        started.insert(options.TracePath);
    }

    const bool interactive = Interactive();
    const bool showProgress = ::isatty(STDERR_FILENO);
    // Only reading or writing a configuration draws a percentage line. The caption index is 1 for
    // a write and 0 for anything else.
    const bool readOrWrite = request.Operation == link::LinkOperation::ReadConfig ||
                             request.Operation == link::LinkOperation::WriteConfig;
    const QString caption = QString::fromUtf8(texts::progress::Captions.In(
        English, request.Operation == link::LinkOperation::WriteConfig ? 1 : 0));
    int retriesLeft = options.Retries.value_or(0);
    bool progressOnLine = false;
    bool declinedModel = false;
    bool done = false;
    link::Finished finished;
    QEventLoop loop;

    // The progress line is redrawn with \r and never ends itself, so any other output first closes
    // it with a newline.
    auto endProgressLine = [&] {
        if (progressOnLine) std::fputc('\n', stderr);
        progressOnLine = false;
    };

    QObject::connect(&runner, &LinkRunner::ProgressChanged, [&](int percent) {
        if (!showProgress || !readOrWrite) return;
        std::fprintf(stderr, "\r%s %d%%", caption.toUtf8().constData(), percent);
        std::fflush(stderr);
        progressOnLine = true;
    });
    QObject::connect(&runner, &LinkRunner::SearchStatusChanged, [&](bool active) {
        if (!active) return;
        endProgressLine();
        std::fprintf(stderr, "%s\n", texts::main::SearchMessage.In(English));
    });
    QObject::connect(&runner, &LinkRunner::PortSettingsFound, [&](const link::PortSettings& port) {
        endProgressLine();
        // A setting found by a search is saved to the settings file before it is reported.
        // Handshaking & 3 keeps the word index within 0..3.
        WritePortSettings(port);
        std::fprintf(stderr, "%s\n",
                     Tr(st::SettingFound)
                         .arg(PortName(port), texts::main::HandshakingWords.In(English, port.Handshaking & 3))
                         .arg(port.StopBit)
                         .toUtf8()
                         .constData());
    });
    // Questions are answered as follows. For a retry or restart with --retries N, the answer is
    // yes N times and no after that, so --retries 2 gives yes, yes, no. Without --retries, a
    // terminal is asked, and the answer is no when there is none.
    QObject::connect(&runner, &LinkRunner::AskUser, [&](link::AskKind kind) {
        bool yes = false;
        switch (kind) {
            case link::AskKind::ConfirmRead:
            case link::AskKind::ConfirmWrite:
                yes = true;  // running the command is the confirmation
                break;
            case link::AskKind::AskRestart:
            case link::AskKind::AskRetry:
                if (options.Retries) {
                    yes = retriesLeft > 0;
                    if (yes) --retriesLeft;
                } else if (interactive) {
                    endProgressLine();
                    yes = StartsWithAny(ReadAnswer(Tr(texts::msg::NoAnswer), st::RetryPrompt), "rRyY");
                }
                break;
            // The detail line puts the radio's model and band next to those the request expects.
            // --force-model accepts the mismatch. Otherwise a terminal is asked for y. A refusal
            // records its own error and sets declinedModel, so the failure-reason text later does
            // not replace it.
            case link::AskKind::WrongModel: {
                const auto& state = runner.Engine().GetState();
                const QString detail = Tr(st::ModelMismatch)
                                           .arg(QString::fromStdString(state.RadioModelType))
                                           .arg(state.RadioBandCode)
                                           .arg(QString::fromStdString(request.ModelType))
                                           .arg(request.BandCode);
                if (options.ForceModel) {
                    yes = true;
                } else if (interactive) {
                    endProgressLine();
                    std::fprintf(stderr, "%s\n", detail.toUtf8().constData());
                    yes = StartsWithAny(ReadAnswer(Tr(texts::msg::WrongModel), st::OverwritePrompt), "yY");
                }
                if (!yes) {
                    declinedModel = true;
                    result.Error = (detail + QLatin1Char(' ') + Tr(st::ForceModelHint)).toStdString();
                }
                break;
            }
        }
        // Every question gets exactly one answer, and the session waits for it.
        runner.Answer(yes);
    });
    QObject::connect(&runner, &LinkRunner::BatchRadioChanged, [&](int current, int count) {
        endProgressLine();
        if (watch.BatchRadio) watch.BatchRadio(current, count);
    });
    // interrupt is built after runner, so it is destroyed first; that stops its timer and restores
    // the signal action while the runner still exists.
    std::optional<InterruptCancels> interrupt;
    if (watch.CancelOnInterrupt) interrupt.emplace(runner);
    QObject::connect(&runner, &LinkRunner::Finished, [&](const link::Finished& f) {
        finished = f;
        done = true;
        loop.quit();
    });

    runner.Start(request);
    // Finished can arrive inside Start. A quit made before exec is lost, so done prevents entering
    // a loop that nothing would end.
    if (!done) loop.exec();
    endProgressLine();

    result.Ok = finished.Ok;
    // Interrupted is set only when the Ctrl+C watcher existed, the flag was raised, and the
    // session really ended as Cancelled.
    result.Interrupted = interrupt && interrupt->Happened() && finished.Reason == link::FailReason::Cancelled;
    result.Port = runner.Engine().Port();
    if (finished.Ok) {
        result.Image = runner.Engine().Image();
        result.Info = runner.Engine().Info();
        // On success, any error text left by a question handler is cleared.
        result.Error.clear();
        return result;
    }
    if (declinedModel) return result;
    // A port that would not open is the one last tried; a radio that did not
    // answer is named by the session's port (the one given, or where a search
    // found it), never by the last setting a search probed.
    const QString opened = PortName(runner.LastPortTried().ComPort.empty() ? request.Port : runner.LastPortTried());
    const QString port = PortName(runner.Engine().Port());
    QString line;
    // Declined and NoAnswer give the same text: "no radio found" for a port search, otherwise "no
    // answer" naming the port. Cancelled and None both read as a cancelled session.
    switch (finished.Reason) {
        case link::FailReason::PortNotOpened:
            line = Tr(texts::msg::PortFailure) + QLatin1Char(' ') +
                   PortFailureText(runner.LastPortFailure(), opened, runner.LastPortTried(), English);
            break;
        case link::FailReason::NoPortToSearch:
            line = Tr(texts::msg::PortFailure) + QLatin1Char(' ') + Tr(st::NoPortToSearch);
            break;
        case link::FailReason::Declined:
        case link::FailReason::NoAnswer:
            line = request.Operation == link::LinkOperation::PortSearch ? Tr(st::NoRadioFound)
                                                                         : Tr(st::NoAnswerFrom).arg(port);
            break;
        case link::FailReason::Unexpected: line = Tr(st::UnexpectedReply).arg(port); break;
        case link::FailReason::Cancelled:
        case link::FailReason::None: line = Tr(st::SessionCancelled); break;
    }
    result.Error = line.toStdString();
    return result;
}

}  // namespace vrt::cli
