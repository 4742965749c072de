/*
 * Runs a TestModeEngine on a virtual microsecond clock with a list of timed events. Actions the
 * engine returns are queued, recorded and carried out by CarryOne. CarryOne schedules reply,
 * transmit-done, reply-timer and engine-timer events. Step drains the queue before taking the
 * earliest event, so actions a test raises from OnAction run before the clock moves on. Run stops
 * when no event is left or a prompt waits for an answer, and Advance also stops at a given time,
 * so test mode can idle while the clock runs on.
 */
#include "support/TestModeBench.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrt::testmode::test {

void TestModeBench::Start(TestModeRequest request) {
    Carry(Engine.Start(std::move(request)));
    Run();
}

// Only queued; carried out on the next Run or Advance, or by the running Step when raised from
// OnAction.
void TestModeBench::Raise(TestAction action, int param, int value) {
    Carry(Engine.QueueAction(action, param, value));
}

void TestModeBench::Carry(TestModeActions actions) {
    for (auto& a : actions) Queue.push_back(std::move(a));
}

// Without a timer id, every event of that kind is removed; with one, only events carrying that id.
void TestModeBench::Cancel(Event::Kind kind, std::optional<TimerId> timer) {
    std::erase_if(Events, [&](const Event& e) { return e.What == kind && (!timer || e.Timer == *timer); });
}

void TestModeBench::CarryOne(const TestModeAction& action) {
    if (std::holds_alternative<OpenPort>(action)) {
        // Opening succeeds just when a radio is attached.
        PortOpen = Radio != nullptr;
        Carry(Engine.OnPortOpened(PortOpen));
    } else if (auto* send = std::get_if<SendFrame>(&action)) {
        EXPECT_TRUE(PortOpen) << "frame sent on a closed port";
        ++FramesSent;
        Assembler.Expect(send->ExpectedLength);
        // A new frame supersedes any pending reply and reply timer.
        Cancel(Event::Reply);
        Cancel(Event::ReplyTimer);
        // The reply timer counts from handing the frame over, not from the end of its
        // transmission.
        if (send->AwaitReply) Events.push_back({NowUs + ReplyTimeoutMs * 1000L, Event::ReplyTimer, {}});
        // Transmission starts when the wire is free: NowUs 0, WireFreeAt 5000 and 10 bytes give
        // 5000 + 10420 = 15420.
        const long sent = std::max(NowUs, WireFreeAt) + ByteTimeUs * static_cast<long>(send->Bytes.size());
        WireFreeAt = sent;
        Events.push_back({sent, Event::TransmitDone, {}});
        if (Radio) {
            // In two pieces: the radio must not depend on whole frames.
            const std::size_t half = send->Bytes.size() / 2;
            auto reply = Radio->Receive(std::span(send->Bytes).first(half));
            auto rest = Radio->Receive(std::span(send->Bytes).subspan(half));
            reply.insert(reply.end(), rest.begin(), rest.end());
            if (ReplyFilter) ReplyFilter(reply);
            if (!reply.empty())
                Events.push_back({sent + Radio->Faults.ReplyDelayMs * 1000L +
                                      ByteTimeUs * static_cast<long>(reply.size()),
                                  Event::Reply, std::move(reply)});
        }
    } else if (auto* arm = std::get_if<ArmTimer>(&action)) {
        // Arming again replaces a pending timer with the same id.
        Cancel(Event::EngineTimer, arm->Timer);
        Events.push_back({NowUs + TimerInterval(arm->Timer) * 1000L, Event::EngineTimer, {}, arm->Timer});
    } else if (std::holds_alternative<Ask>(action)) {
        // Only the reply timer is dropped; a reply already scheduled stays on the list.
        Cancel(Event::ReplyTimer);
        ++Prompts;
        if (Answers.empty()) {
            // Step returns once the queue is empty.
            Unanswered = true;
        } else {
            const bool retry = Answers.front();
            Answers.pop_front();
            Carry(Engine.OnAnswer(retry));
        }
    } else if (std::holds_alternative<ClosePort>(action)) {
        EXPECT_TRUE(PortOpen) << "closing a port that is not open";
        PortOpen = false;
        Cancel(Event::Reply);
        Cancel(Event::ReplyTimer);
        Assembler.Reset();
    } else if (auto* fin = std::get_if<Finished>(&action)) {
        EXPECT_FALSE(PortOpen) << "finished with the port open";
        Result = *fin;
    }
}

void TestModeBench::Run() { Step(std::nullopt); }

void TestModeBench::Advance(long ms) { Step(NowUs + ms * 1000L); }

void TestModeBench::Step(std::optional<long> until) {
    constexpr int MaxEvents = 200000;
    for (int guard = 0; guard < MaxEvents; ++guard) {
        if (!Queue.empty()) {
            TestModeAction action = std::move(Queue.front());
            Queue.pop_front();
            Actions.push_back(action);
            CarryOne(action);
            if (OnAction) OnAction(Actions.back());
            continue;
        }
        // Finished alone does not stop the loop; it runs on until the events are used up.
        if (Unanswered) return;
        if (Events.empty()) {
            // With a target time, the clock moves to it even when nothing falls due.
            if (until) NowUs = std::max(NowUs, *until);
            return;
        }
        auto next = std::min_element(Events.begin(), Events.end(),
                                     [](const Event& a, const Event& b) { return a.At < b.At; });
        // Events later than the target stay; one exactly at the target is taken.
        if (until && next->At > *until) {
            NowUs = *until;
            return;
        }
        Event event = std::move(*next);
        Events.erase(next);
        NowUs = std::max(NowUs, event.At);
        switch (event.What) {
            case Event::Reply:
                // A partial reply gives no frame yet.
                if (auto frame = Assembler.Feed(event.Bytes)) Carry(Engine.OnReply(*frame));
                break;
            case Event::TransmitDone:
                Carry(Engine.OnTransmitDone());
                break;
            case Event::ReplyTimer:
                Carry(Engine.OnTimeout());
                break;
            case Event::EngineTimer:
                Carry(Engine.OnTimer(event.Timer));
                break;
        }
    }
    ADD_FAILURE() << "test mode runs without end";
}

}  // namespace vrt::testmode::test
