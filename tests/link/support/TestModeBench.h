#pragma once
// Test mode on a virtual clock: carries out a TestModeEngine's actions
// against a virtual radio, with the 9600 baud wire time of every byte, the
// 300 ms reply timer and the engine's own timers, and no sleeping. The
// time-out prompt is answered from a list; with none left the run stops
// there. Tests raise user actions from OnAction (as the windows would).
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "link/ReplyAssembler.h"
#include "sim/VirtualRadio.h"
#include "testmode/TestModeEngine.h"

namespace vrt::testmode::test {

class TestModeBench {
public:
    static constexpr long ByteTimeUs = 1042;  // 10 bits at 9600 baud

    explicit TestModeBench(sim::VirtualRadio* radio) : Radio(radio) {}

    sim::VirtualRadio* Radio;  // null: nothing behind the port
    std::deque<bool> Answers;  // Retry (true) or Cancel (false)
    TestModeEngine Engine;
    std::vector<TestModeAction> Actions;  // every action, in order
    std::optional<Finished> Result;
    bool Unanswered = false;
    long NowUs = 0;
    int Prompts = 0;
    int FramesSent = 0;

    // Called after each action was carried out; may feed the engine.
    std::function<void(const TestModeAction&)> OnAction;
    // May change a reply of the radio before it goes on the wire.
    std::function<void(std::vector<std::uint8_t>&)> ReplyFilter;

    void Start(TestModeRequest request);
    // A user action, as a window raises it.
    void Raise(TestAction action, int param = 0, int value = 0);
    // Runs until nothing is left to happen (test mode idles, waiting for the
    // user), it finished, or a prompt has no answer; fails the test on a run
    // without end.
    void Run();
    // Moves the clock on by ms, carrying out what falls due meanwhile.
    void Advance(long ms);
    void Carry(TestModeActions actions);

    template <class T>
    std::vector<T> All() const {
        std::vector<T> found;
        for (const auto& a : Actions)
            if (const T* t = std::get_if<T>(&a)) found.push_back(*t);
        return found;
    }
    template <class T>
    int Count() const {
        return static_cast<int>(All<T>().size());
    }

private:
    struct Event {
        long At;
        enum Kind { Reply, TransmitDone, ReplyTimer, EngineTimer } What;
        std::vector<std::uint8_t> Bytes;
        TimerId Timer = TimerId::SendComm;
    };
    void Step(std::optional<long> until);
    void CarryOne(const TestModeAction& action);
    void Cancel(Event::Kind kind, std::optional<TimerId> timer = std::nullopt);

    link::ReplyAssembler Assembler;
    std::deque<TestModeAction> Queue;
    std::vector<Event> Events;
    bool PortOpen = false;
    long WireFreeAt = 0;
};

}  // namespace vrt::testmode::test
