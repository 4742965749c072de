#pragma once
// Runs one programming-link session: owns the serial port and the reply
// timer (WaitTimer, 300 ms), feeds the engine what the port and the timer
// report and carries out the actions it returns. What needs the user
// (progress, questions, the end) comes out as signals; the owner answers a
// question by calling Answer().
//
//   LinkRunner runner;
//   connect(&runner, &LinkRunner::AskUser, ...);     // must lead to Answer()
//   connect(&runner, &LinkRunner::Finished, ...);
//   runner.Start(request);
//
// A slot connected to AskUser may answer at once or later (from a message box,
// from another event); the runner queues what the engine asks for meanwhile.
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <deque>

#include "link/LinkActions.h"
#include "link/LinkEngine.h"
#include "link/ReplyAssembler.h"
#include "serial/FrameTrace.h"
#include "serial/SerialPortOpen.h"

namespace vrt {

class LinkRunner : public QObject {
    Q_OBJECT
public:
    explicit LinkRunner(QObject* parent = nullptr);
    ~LinkRunner() override;

    // Begins a session; false when one is already running.
    bool Start(const link::LinkRequest& request);
    bool Running() const { return engine_.Busy(); }

    // The engine's results: Image() after a read, Info() after an
    // information read, Port() for the setting in use.
    const link::LinkEngine& Engine() const { return engine_; }

    // Why the last port that failed to open did so (empty when none did).
    const PortOpenResult& LastPortFailure() const { return lastFailure_; }
    const link::PortSettings& LastPortTried() const { return lastTried_; }

    // Writes every frame to a trace file; false when it cannot be created.
    bool TraceTo(const QString& path, bool append = false) { return trace_.Open(path, append); }

    // The reply time-out (300 ms unless a test needs otherwise).
    void SetReplyTimeout(int ms) { waitTimer_.setInterval(ms); }

public slots:
    // The answer to the last AskUser: true for OK/Retry, false for Cancel.
    void Answer(bool yes);
    // The user ends the session: the port is closed and Finished follows.
    void Cancel();

signals:
    void ProgressChanged(int percent);
    void AskUser(vrt::link::AskKind kind);
    // The port search started (true) or ended (false).
    void SearchStatusChanged(bool active);
    // The port search found a radio: the owner stores the setting.
    void PortSettingsFound(const vrt::link::PortSettings& settings);
    void BatchRadioChanged(int current, int count);
    void Finished(const vrt::link::Finished& result);

private:
    void Feed(link::LinkActions actions);
    void Carry(const link::LinkAction& action);
    void Send(const link::SendFrame& frame);
    void OpenPort(const link::PortSettings& settings);
    void ClosePort();
    void OnReadyRead();
    void OnWaitTimer();
    void OnPortError(QSerialPort::SerialPortError error);

    link::LinkEngine engine_;
    link::ReplyAssembler assembler_;
    QSerialPort port_;
    QTimer waitTimer_;
    FrameTrace trace_;
    std::deque<link::LinkAction> pending_;
    bool draining_ = false;
    PortOpenResult lastFailure_;
    link::PortSettings lastTried_;
};

}  // namespace vrt

Q_DECLARE_METATYPE(vrt::link::AskKind)
Q_DECLARE_METATYPE(vrt::link::PortSettings)
Q_DECLARE_METATYPE(vrt::link::Finished)
