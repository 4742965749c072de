#include "serial/LinkRunner.h"

#include "serial/RunnerHelpers.h"

#include <type_traits>

namespace vrt {

LinkRunner::LinkRunner(QObject* parent) : QObject(parent) {
    waitTimer_.setSingleShot(true);
    waitTimer_.setInterval(link::ReplyTimeoutMs);
    connect(&waitTimer_, &QTimer::timeout, this, &LinkRunner::OnWaitTimer);
    connect(&port_, &QSerialPort::readyRead, this, &LinkRunner::OnReadyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &LinkRunner::OnPortError);
}

LinkRunner::~LinkRunner() {
    waitTimer_.stop();
    if (port_.isOpen()) port_.close();
}

bool LinkRunner::Start(const link::LinkRequest& request) {
    if (engine_.Busy()) return false;
    lastFailure_ = {};
    Feed(engine_.Start(request));
    return true;
}

void LinkRunner::Answer(bool yes) { Feed(engine_.OnAnswer(yes)); }

void LinkRunner::Cancel() {
    if (engine_.Busy()) Feed(engine_.Cancel());
}

// Actions are carried out in order. An input that arrives while a list is
// being carried out (an answer given from inside the AskUser signal, a reply
// delivered by a nested event loop) adds its actions behind the ones still
// waiting instead of overtaking them.
void LinkRunner::Feed(link::LinkActions actions) {
    for (auto& action : actions) pending_.push_back(std::move(action));
    if (draining_) return;
    draining_ = true;
    while (!pending_.empty()) {
        const link::LinkAction action = std::move(pending_.front());
        pending_.pop_front();
        Carry(action);
    }
    draining_ = false;
}

void LinkRunner::Carry(const link::LinkAction& action) {
    std::visit(Overloaded{
                   [this](const link::SendFrame& a) { Send(a); },
                   [this](const link::OpenPort& a) { OpenPort(a.Port); },
                   [this](const link::ClosePort&) { ClosePort(); },
                   [this](const link::Progress& a) { emit ProgressChanged(a.Percent); },
                   [this](const link::Ask& a) {
                       waitTimer_.stop();
                       emit AskUser(a.Kind);
                   },
                   [this](const link::SavePortSettings& a) { emit PortSettingsFound(a.Port); },
                   [this](const link::SearchStatus& a) { emit SearchStatusChanged(a.Active); },
                   [this](const link::BatchRadio& a) { emit BatchRadioChanged(a.Current, a.Count); },
                   [this](const link::Finished& a) {
                       waitTimer_.stop();
                       assembler_.Reset();
                       emit Finished(a);
                   },
               },
               action);
}

void LinkRunner::Send(const link::SendFrame& frame) {
    if (!port_.isOpen()) {
        // Nothing can go out; the timer still runs so the engine hears the
        // silence as it would from an unplugged radio.
        assembler_.Expect(frame.ExpectedLength);
        waitTimer_.start();
        return;
    }
    port_.clear(QSerialPort::AllDirections);
    assembler_.Expect(frame.ExpectedLength);
    waitTimer_.start();
    trace_.Outgoing(frame.Bytes);
    port_.write(reinterpret_cast<const char*>(frame.Bytes.data()), static_cast<qint64>(frame.Bytes.size()));
}

void LinkRunner::OpenPort(const link::PortSettings& settings) {
    lastTried_ = settings;
    assembler_.Reset();
    const PortOpenResult result = OpenSerialPort(port_, settings);
    if (!result.Ok()) lastFailure_ = result;
    trace_.Note(QStringLiteral("open %1 %2 handshaking %3: %4")
                    .arg(QString::fromStdString(settings.ComPort),
                         QString::fromStdString(link::LineSettingsText(settings)))
                    .arg(settings.Handshaking)
                    .arg(result.Ok() ? QStringLiteral("ok") : QStringLiteral("failed")));
    Feed(engine_.OnPortOpened(result.Ok()));
}

void LinkRunner::ClosePort() {
    waitTimer_.stop();
    assembler_.Reset();
    if (port_.isOpen()) {
        port_.close();
        trace_.Note(QStringLiteral("close"));
    }
}

void LinkRunner::OnReadyRead() {
    const QByteArray data = port_.readAll();
    if (data.isEmpty()) return;
    if (auto frame = assembler_.Feed(AsBytes(data))) {
        trace_.Incoming(*frame);
        Feed(engine_.OnReply(*frame));
    }
}

void LinkRunner::OnWaitTimer() {
    trace_.Note(QStringLiteral("time-out"));
    Feed(engine_.OnTimeout());
}

// A port that goes away mid-session (cable pulled) would report the same
// error on every event; close it and let the reply timer carry on.
void LinkRunner::OnPortError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::ResourceError && port_.isOpen()) {
        trace_.Note(QStringLiteral("port lost: %1").arg(port_.errorString()));
        port_.close();
    }
}

}  // namespace vrt
