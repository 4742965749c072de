// Tuning live: a slider move against the paced virtual radio, in this
// process over a real pseudo-terminal and QSerialPort. The radio holds a
// value once the last byte of its write frame has crossed a 9600 baud line
// (the line's clock, not the moment the pty hands the bytes over).
// Prints:
//   move -> held / wire:  time from a slider move to the radio holding the
//                         value, over the wire time of the write frame
//                         (3 bytes); median and worst of the moves. Target <= 1.1.
//   drag last -> held / exchange: a 2 s drag at 60 moves per second; time
//                         from the last move to the radio holding the final
//                         value, over one exchange (the write frame's wire
//                         time). Target: about 1 (the frame itself), never a
//                         backlog of moves.
//   bench_testmode [MOVES]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "serial/TestModeRunner.h"
#include "sim/PtyServer.h"
#include "sim/VirtualRadio.h"
#include "sim/WireLine.h"
#include "testmode/TuningTable.h"

namespace {

using namespace vrt;
using Clock = sim::WireLine::Clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr int WriteFrameBytes = 3;
const double FrameWireMs = Ms(sim::WireLine::ByteTime9600 * WriteFrameBytes).count();

// The radio on a pty, paced both ways; notes when the awaited value is held.
class PacedRadio {
public:
    bool Start() {
        std::string error;
        if (!Pty.Open(error)) return false;
        Notifier = std::make_unique<QSocketNotifier>(Pty.MasterFd(), QSocketNotifier::Read);
        QObject::connect(Notifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
        Wake.setSingleShot(true);
        Wake.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Wake, &QTimer::timeout, [this] { Deliver(); });
        return true;
    }
    std::string Path() const { return Pty.SlavePath(); }
    void Await(int code, int value) {
        Code = code;
        Value = value;
        Held.reset();
    }
    std::optional<Clock::time_point> Held;

private:
    void OnReadable() {
        const auto incoming = Pty.ReadAvailable();
        if (incoming.empty()) return;
        const auto heard = Line.Incoming(Clock::now(), incoming.size());
        const auto reply = Radio.Receive(incoming);
        if (!reply.empty()) Line.Outgoing(heard, reply);
        const auto& writes = Radio.TestSide().Writes();
        if (!Held && !writes.empty() && writes.back() == std::pair{Code, Value}) Held = heard;
        Deliver();
    }
    void Deliver() {
        const auto due = Line.TakeDue(Clock::now());
        if (!due.empty()) Pty.Write(due.data(), due.size());
        if (const auto next = Line.NextWake()) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - Clock::now());
            Wake.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count())));
        }
    }

    sim::PtyServer Pty;
    sim::VirtualRadio Radio;
    sim::WireLine Line{sim::WireLine::ByteTime9600};
    std::unique_ptr<QSocketNotifier> Notifier;
    QTimer Wake;
    int Code = -1, Value = -1;
};

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

void Pause(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    PacedRadio radio;
    if (!radio.Start()) {
        std::fprintf(stderr, "bench_testmode: no pseudo-terminal\n");
        return 1;
    }
    TestModeRunner runner;
    bool ready = false;
    QObject::connect(&runner, &TestModeRunner::OpenTestModeWindow, [&] { ready = true; });
    runner.Start({{radio.Path(), 0, 1}, std::nullopt});
    if (!WaitFor([&] { return ready; }, 10000)) {
        std::fprintf(stderr, "bench_testmode: test mode did not start\n");
        return 1;
    }
    runner.Engine().EditSelections().CurrentItem = 1;
    const int code = testmode::CommandCode(1, 3);

    std::vector<double> ratios;
    for (int i = 0; i < moves; ++i) {
        const int value = (i * 53 + 7) % 256;
        radio.Await(code, value);
        const auto moved = Clock::now();
        runner.QueueAction(testmode::TestAction::MoveSlider, code, value);
        if (!WaitFor([&] { return radio.Held.has_value(); }, 2000)) {
            std::fprintf(stderr, "bench_testmode: value %d never held\n", value);
            return 1;
        }
        ratios.push_back(Ms(*radio.Held - moved).count() / FrameWireMs);
        Pause(40);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("move -> held / wire (%.3f ms): median %.3f  worst %.3f  over %d moves (target <= 1.1)\n",
                FrameWireMs, ratios[ratios.size() / 2], ratios.back(), moves);

    // A 2 s drag at 60 moves per second.
    QElapsedTimer drag;
    drag.start();
    int last = -1;
    Clock::time_point lastMove;
    for (int i = 0; i < 120; ++i) {
        while (drag.nsecsElapsed() < static_cast<qint64>(i) * 16'666'667) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        last = (i * 29 + 3) % 256;
        radio.Await(code, last);
        lastMove = Clock::now();
        runner.QueueAction(testmode::TestAction::MoveSlider, code, last);
    }
    if (!WaitFor([&] { return radio.Held.has_value(); }, 2000)) {
        std::fprintf(stderr, "bench_testmode: the drag's last value never held\n");
        return 1;
    }
    std::printf("drag last -> held / exchange (%.3f ms): %.3f  (target: about 1, no backlog)\n", FrameWireMs,
                Ms(*radio.Held - lastMove).count() / FrameWireMs);
    runner.QueueAction(testmode::TestAction::Leave);
    WaitFor([&] { return !runner.Running(); }, 3000);
    return 0;
}
