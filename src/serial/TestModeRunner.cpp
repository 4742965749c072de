/*
 * Drives the test-mode engine from Qt events. The constructor wires the reply timer, the three
 * protocol timers and the serial port's signals to engine inputs, and the action list each input
 * returns goes through Feed. Feed queues actions in pending_ and Carry carries them out one at a
 * time, so actions produced while carrying (a port-open result, a reply) run after those already
 * queued. Send arms or stops the reply timer before it writes, so a missing port still ends in the
 * engine's time-out. CloseThePort and the Finished action reset the assembler and stop timers, so
 * nothing reaches the engine after a run ends.
 */
#include "serial/TestModeRunner.h"

#include "serial/RunnerHelpers.h"

namespace vrt {

TestModeRunner::TestModeRunner(QObject* parent) : QObject(parent) {
    // Single-shot: each Send restarts it for one reply, so a time-out fires at most once per frame
    // that waits for an answer.
    waitTimer_.setSingleShot(true);
    waitTimer_.setTimerType(Qt::PreciseTimer);
    waitTimer_.setInterval(testmode::ReplyTimeoutMs);
    connect(&waitTimer_, &QTimer::timeout, this, [this] {
        trace_.Note(QStringLiteral("time-out"));
        Feed(engine_.OnTimeout());
    });
    // One timer per engine timer id, owned through the QObject parent; ArmTimer looks them up with
    // at(), so only these three ids can be armed.
    for (const auto id : {testmode::TimerId::SendComm, testmode::TimerId::SendEnd, testmode::TimerId::ShowTestFrm}) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(testmode::TimerInterval(id));
        connect(timer, &QTimer::timeout, this, [this, id] { Feed(engine_.OnTimer(id)); });
        timers_[id] = timer;
    }
    connect(&port_, &QSerialPort::readyRead, this, &TestModeRunner::OnReadyRead);
    connect(&port_, &QSerialPort::bytesWritten, this, &TestModeRunner::OnBytesWritten);
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A port that goes away (cable pulled) is closed; the reply timer carries on.
        if (error == QSerialPort::ResourceError && port_.isOpen()) {
            trace_.Note(QStringLiteral("port lost: %1").arg(port_.errorString()));
            port_.close();
        }
    });
}

TestModeRunner::~TestModeRunner() {
    waitTimer_.stop();
    if (port_.isOpen()) port_.close();
}

bool TestModeRunner::Start(const testmode::TestModeRequest& request) {
    // A second Start while running is refused without touching the engine; lastFailure_ is cleared
    // only on an accepted start, so LastPortFailure reports the current run.
    if (engine_.Running()) return false;
    lastFailure_ = {};
    Feed(engine_.Start(request));
    return true;
}

void TestModeRunner::QueueAction(testmode::TestAction action, int param, int value) {
    Feed(engine_.QueueAction(action, param, value));
}

void TestModeRunner::Answer(bool retry) { Feed(engine_.OnAnswer(retry)); }

// In order; an input arriving while a list is carried out (an answer given
// inside AskUser) queues behind what is still waiting.
void TestModeRunner::Feed(testmode::TestModeActions actions) {
    for (auto& action : actions) pending_.push_back(std::move(action));
    // Re-entry from inside Carry (OpenPort feeding OnPortOpened, or a slot on AskUser calling
    // Answer) only appends; the outer loop below picks the new actions up in order.
    if (draining_) return;
    draining_ = true;
    while (!pending_.empty()) {
        // Taken out and popped before Carry, so the deque can grow during Carry without disturbing
        // the action in hand.
        const testmode::TestModeAction action = std::move(pending_.front());
        pending_.pop_front();
        Carry(action);
    }
    draining_ = false;
}

void TestModeRunner::Carry(const testmode::TestModeAction& action) {
    std::visit(Overloaded{
                   [this](const testmode::OpenPort& a) {
                       // Bytes left over from an earlier port would otherwise be joined to the
                       // first reply on this one.
                       assembler_.Reset();
                       const PortOpenResult result = OpenSerialPort(port_, a.Port);
                       // Only failures are stored; a later successful open leaves an earlier
                       // failure in place until the next Start.
                       if (!result.Ok()) lastFailure_ = result;
                       trace_.Note(QStringLiteral("open %1: %2")
                                       .arg(QString::fromStdString(a.Port.ComPort),
                                            result.Ok() ? QStringLiteral("ok") : QStringLiteral("failed")));
                       // Goes back through Feed, so the engine's response to the open runs after
                       // any actions already pending.
                       Feed(engine_.OnPortOpened(result.Ok()));
                   },
                   [this](const testmode::SendFrame& a) { Send(a); },
                   [this](const testmode::ArmTimer& a) { timers_.at(a.Timer)->start(); },
                   [this](const testmode::Ask&) {
                       // The prompt may stay up as long as the user likes; stopping the reply
                       // timer keeps a second time-out from arriving meanwhile.
                       waitTimer_.stop();
                       emit AskUser();
                   },
                   [this](const testmode::ShowMessage& a) { emit Message(a.Kind); },
                   [this](const testmode::ClosePort&) { CloseThePort(); },
                   [this](const testmode::OpenTestModeWindow&) { emit OpenTestModeWindow(); },
                   [this](const testmode::OpenTuningWindow&) { emit OpenTuningWindow(); },
                   [this](const testmode::TuningBlockArrived&) { emit TuningBlockArrived(); },
                   [this](const testmode::ChannelReported& a) { emit ChannelReported(a.Channel); },
                   [this](const testmode::Reading& a) {
                       emit ReadingArrived(a.Code, QByteArray(reinterpret_cast<const char*>(a.Bytes.data()),
                                                       static_cast<qsizetype>(a.Bytes.size())));
                   },
                   [this](const testmode::Finished& a) {
                       // Timers are stopped too, so no ArmTimer from earlier in the run fires into
                       // the engine afterwards.
                       CloseThePort();
                       for (auto& [id, timer] : timers_) timer->stop();
                       emit Finished(a);
                   },
               },
               action);
}

void TestModeRunner::Send(const testmode::SendFrame& frame) {
    // The expected length is set before the write, so the first readyRead for this frame is
    // already measured against it.
    assembler_.Expect(frame.ExpectedLength);
    if (frame.AwaitReply)
        waitTimer_.start();
    else
        waitTimer_.stop();
    // The reply timer is already running when the frame awaits a reply, so a closed port still
    // reaches the engine as OnTimeout.
    if (!port_.isOpen()) return;  // the timer hears the silence
    // Only what came in is dropped: a frame that waits for nothing may still
    // be on its way out when the next one is written behind it.
    port_.clear(QSerialPort::Input);
    trace_.Outgoing(frame.Bytes);
    port_.write(reinterpret_cast<const char*>(frame.Bytes.data()), static_cast<qint64>(frame.Bytes.size()));
}

void TestModeRunner::OnReadyRead() {
    const QByteArray data = port_.readAll();
    if (data.isEmpty()) return;
    // Only a frame completed by the assembler reaches the engine; partial data stays in the
    // assembler until more arrives.
    if (auto frame = assembler_.Feed(AsBytes(data))) {
        trace_.Incoming(*frame);
        Feed(engine_.OnReply(*frame));
    }
}

void TestModeRunner::OnBytesWritten() {
    // bytesWritten can fire several times for one write; the engine hears of it only once the
    // output buffer is empty.
    if (port_.bytesToWrite() == 0) Feed(engine_.OnTransmitDone());
}

void TestModeRunner::CloseThePort() {
    // Stopped first so a pending reply time-out does not reach the engine after the port is gone.
    waitTimer_.stop();
    assembler_.Reset();
    if (port_.isOpen()) {
        port_.close();
        trace_.Note(QStringLiteral("close"));
    }
}

}  // namespace vrt
