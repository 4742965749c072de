#pragma once
// Runs test mode on a serial port: owns the port, the 300 ms reply timer and
// the engine's timers (all precise: a protocol timer never fires early),
// feeds the engine what the port and the timers report and carries out the
// actions it returns. What concerns the windows comes out as signals; the
// owner answers the time-out prompt with Answer() and raises user actions
// with QueueAction().
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <deque>
#include <map>

#include "link/ReplyAssembler.h"
#include "serial/FrameTrace.h"
#include "serial/SerialPortOpen.h"
#include "testmode/TestModeEngine.h"

namespace vrt {

class TestModeRunner : public QObject {
    Q_OBJECT
public:
    explicit TestModeRunner(QObject* parent = nullptr);
    ~TestModeRunner() override;

    // Begins test mode; false when it is already running.
    bool Start(const testmode::TestModeRequest& request);
    bool Running() const { return engine_.Running(); }
    const testmode::TestModeEngine& Engine() const { return engine_; }
    testmode::TestModeEngine& Engine() { return engine_; }
    const PortOpenResult& LastPortFailure() const { return lastFailure_; }
    bool TraceTo(const QString& path) { return trace_.Open(path); }

public slots:
    void QueueAction(testmode::TestAction action, int param = 0, int value = 0);
    // The answer to AskUser: true Retry, false Cancel.
    void Answer(bool retry);

signals:
    void AskUser();
    void Message(vrt::testmode::MessageKind kind);
    void OpenTestModeWindow();
    void OpenTuningWindow();
    void TuningBlockArrived();
    void ChannelReported(int channel);
    void ReadingArrived(int code, const QByteArray& bytes);
    void Finished(const vrt::testmode::Finished& result);

private:
    void Feed(testmode::TestModeActions actions);
    void Carry(const testmode::TestModeAction& action);
    void Send(const testmode::SendFrame& frame);
    void OnReadyRead();
    void OnBytesWritten();
    void CloseThePort();

    testmode::TestModeEngine engine_;
    link::ReplyAssembler assembler_;
    QSerialPort port_;
    QTimer waitTimer_;
    std::map<testmode::TimerId, QTimer*> timers_;
    FrameTrace trace_;
    std::deque<testmode::TestModeAction> pending_;
    bool draining_ = false;
    PortOpenResult lastFailure_;
};

}  // namespace vrt

Q_DECLARE_METATYPE(vrt::testmode::MessageKind)
Q_DECLARE_METATYPE(vrt::testmode::Finished)
