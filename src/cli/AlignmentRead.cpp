/*
 * Drives a TestModeRunner to completion for the command line by connecting to its signals,
 * starting it and spinning a local QEventLoop until Finished quits it. The test-mode-window signal
 * marks the point where everything has been read, so its handler copies the results and queues
 * leaving. Success needs both a good finish and a completed read; otherwise the end reason picks
 * an English error line.
 */
#include "cli/AlignmentRead.h"

#include <QEventLoop>

#include "serial/TestModeRunner.h"
#include "texts/MsgTexts.h"
#include "texts/SerialTexts.h"
#include "texts/TestModeTexts.h"

namespace vrt::cli {

namespace {
QString Tr(const LabelText& text) { return QString::fromUtf8(text.In(English)); }
}  // namespace

AlignmentResult ReadAlignment(const LinkOptions& options) {
    EnsureApplication();
    AlignmentResult result;
    const link::PortSettings port = ChosenPort(options);
    TestModeRunner runner;
    // A trace file that cannot be opened ends the run before the runner is started.
    if (!options.TracePath.empty() && !runner.TraceTo(QString::fromStdString(options.TracePath))) {
        result.Error =
            Tr(texts::serial::CannotWriteFile).arg(QString::fromStdString(options.TracePath), "trace").toStdString();
        return result;
    }
    int retriesLeft = options.Retries.value_or(0);
    bool readComplete = false;
    testmode::Finished finished;
    QEventLoop loop;

    // With a retry count of 2 the first two prompts answer retry and every later one cancels; with
    // no count the first prompt cancels.
    QObject::connect(&runner, &TestModeRunner::AskUser, [&] {
        const bool retry = retriesLeft > 0;
        if (retry) --retriesLeft;
        runner.Answer(retry);
    });
    // The start has read everything: take it and leave test mode.
    QObject::connect(&runner, &TestModeRunner::OpenTestModeWindow, [&] {
        const auto& engine = runner.Engine();
        readComplete = true;
        result.Identity = engine.IdentityReply();
        result.Block = engine.TuningBlockBytes();
        result.Tuning = engine.Tuning();
        result.Channels = engine.Channels().All();
        runner.QueueAction(testmode::TestAction::Leave);
    });
    QObject::connect(&runner, &TestModeRunner::Finished, [&](const testmode::Finished& f) {
        finished = f;
        loop.quit();
    });

    runner.Start(testmode::TestModeRequest{port, std::nullopt});
    // The loop is entered only while the runner still runs, because if it already ended inside
    // Start no later Finished would quit it.
    if (runner.Running()) loop.exec();

    const QString portName = QString::fromStdString(port.ComPort);
    if (finished.Ok && readComplete) {
        result.Ok = true;
        return result;
    }
    switch (finished.Reason) {
        case testmode::EndReason::PortNotOpened:
            result.Error = (Tr(texts::msg::PortFailure) + QLatin1Char(' ') +
                            PortFailureText(runner.LastPortFailure(), portName, port, English))
                               .toStdString();
            break;
        case testmode::EndReason::Cancelled:
        case testmode::EndReason::Left:
        // Once the read has completed, ending here means leaving was not confirmed; before that
        // point the radio never answered.
        case testmode::EndReason::Mismatch:
            result.Error = (readComplete ? Tr(texts::testmode::LeaveUnconfirmed) : Tr(texts::serial::NoAnswerFrom))
                               .arg(portName)
                               .toStdString();
            break;
    }
    return result;
}

}  // namespace vrt::cli
