/*
 * Drives the programs under test as child processes. SimProcess starts vrt5810-sim, reads its
 * first stdout line to learn the pseudo-terminal path, and stops it on demand or at destruction
 * with SIGTERM, then kill; Stop may be called more than once. RunCli runs vrt5810-cli to its end
 * with a private settings folder and returns its exit code and output. ReadAll and WriteAll move
 * whole files for the tests.
 */
#include "support/Programs.h"

#include <QFile>
#include <QProcessEnvironment>

namespace vrt::e2e {

namespace {
// StartTimeoutMs bounds starting, awaiting the first line and stopping. CliTimeoutMs bounds one
// whole CLI run, paced transfers included.
constexpr int StartTimeoutMs = 10'000;
constexpr int CliTimeoutMs = 120'000;
}  // namespace

SimProcess::SimProcess(const QStringList& options) {
    process_.setProgram(QStringLiteral(VRT_SIM_PATH));
    process_.setArguments(options);
    process_.start();
    if (!process_.waitForStarted(StartTimeoutMs)) {
        error_ = process_.errorString();
        return;
    }
    QByteArray line;
    // readLine can return part of a line, so reading goes on until the newline. It stops if no
    // data comes within 10 s.
    while (!line.endsWith('\n')) {
        if (process_.bytesAvailable() == 0 && !process_.waitForReadyRead(StartTimeoutMs)) break;
        line += process_.readLine();
    }
    // For example, "PTY /dev/pts/7\n" gives "/dev/pts/7". Any other line leaves path_ empty, so
    // Started() is false, and error_ holds that line plus stderr.
    if (line.startsWith("PTY ")) path_ = QString::fromLocal8Bit(line.mid(4).trimmed());
    else error_ = QString::fromLocal8Bit(line + process_.readAllStandardError());
}

SimProcess::~SimProcess() { Stop(); }

int SimProcess::Stop() {
    // A second call, such as from the destructor after a test's own Stop, sends no signal and
    // returns the same result.
    if (stopped_ || process_.state() == QProcess::NotRunning) {
        stopped_ = true;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    stopped_ = true;
    // SIGTERM lets the simulator save its memory before exiting. A kill after 10 s reports -1 even
    // if the process then ends.
    process_.terminate();
    if (!process_.waitForFinished(StartTimeoutMs)) {
        process_.kill();
        process_.waitForFinished(StartTimeoutMs);
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

CliRun RunCli(const QStringList& args, const QString& configHome) {
    QProcess cli;
    auto env = QProcessEnvironment::systemEnvironment();
    // The settings file goes under configHome, so no test touches the user's own settings.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(VRT_CLI_PATH), args);
    CliRun run;
    // If the CLI cannot start, ExitCode stays -1 and Err holds Qt's error text.
    if (!cli.waitForStarted(StartTimeoutMs)) {
        run.Err = cli.errorString();
        return run;
    }
    // End-of-file on stdin means the CLI never has input to wait on.
    cli.closeWriteChannel();
    // A CLI still running after 120 s is killed. Its output is dropped, and ExitCode stays -1.
    if (!cli.waitForFinished(CliTimeoutMs)) {
        cli.kill();
        cli.waitForFinished();
        run.Err = QStringLiteral("vrt5810-cli did not finish");
        return run;
    }
    // A crash gives -1 rather than Qt's exit code.
    run.ExitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.Out = QString::fromUtf8(cli.readAllStandardOutput());
    run.Err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opens and every byte is written; Truncate drops any longer old
    // content.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace vrt::e2e
