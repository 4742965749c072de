#pragma once
// The programs under test as child processes: the virtual radio on its
// pseudo-terminal, and vrt5810-cli run to its end. Nothing here waits for a
// person: stdin of the CLI is an empty pipe, so it never has a terminal.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace vrt::e2e {

// vrt5810-sim started with the given options; stopped (SIGTERM, then killed)
// when the object goes.
class SimProcess {
public:
    explicit SimProcess(const QStringList& options);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    bool Started() const { return !path_.isEmpty(); }
    // The pseudo-terminal the radio listens on (from its "PTY <path>" line).
    const QString& Path() const { return path_; }
    // SIGTERM and wait: the radio saves its memory (--save) and exits; the
    // exit code, or -1 when it had to be killed.
    int Stop();
    QString ErrorOutput() const { return error_; }

private:
    QProcess process_;
    QString path_;
    QString error_;
    bool stopped_ = false;
};

struct CliRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Runs vrt5810-cli with args; the settings file goes to configHome.
CliRun RunCli(const QStringList& args, const QString& configHome);

QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);

}  // namespace vrt::e2e
