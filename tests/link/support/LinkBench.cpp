/*
 * Drives a LinkEngine to the end on a virtual millisecond clock. Each action the engine returns is
 * queued, recorded and carried out against virtual radios or radio lineups, and replies go onto a
 * wire list stamped with the time they arrive. Loop drains the queue first. After that it moves
 * the clock to the earliest reply if that comes before the reply timer, and otherwise it fires the
 * timer. A run stops when a Finished result is stored or an Ask finds no answer left. The queue,
 * wire, timer and open port persist between calls, so Continue resumes a stopped run with its
 * clock and port as they were.
 */
#include "support/LinkBench.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrt::link::test {

// Start's actions are only queued here; Loop carries them out.
void LinkBench::Run(LinkRequest request) {
    Carry(Engine.Start(std::move(request)));
    Loop();
}

// An answer is taken only when an Ask is held and a new answer exists; otherwise Loop runs and
// returns at once if the run is still stopped.
void LinkBench::Continue() {
    if (Unanswered && !Answers.empty()) {
        // Cleared before answering, or Loop would stop again as soon as the queue drained, even
        // with the engine waiting on a reply or timer.
        Unanswered.reset();
        const bool yes = Answers.front();
        Answers.pop_front();
        Carry(Engine.OnAnswer(yes));
    }
    Loop();
}

// Appends at the back, so these actions run after any already pending.
void LinkBench::Carry(LinkActions actions) {
    for (auto& a : actions) Queue.push_back(std::move(a));
}

std::vector<AskKind> LinkBench::AskKinds() const {
    std::vector<AskKind> kinds;
    for (const Ask& a : All<Ask>()) kinds.push_back(a.Kind);
    return kinds;
}

std::vector<int> LinkBench::Percents() const {
    std::vector<int> p;
    for (const Progress& a : All<Progress>()) p.push_back(a.Percent);
    return p;
}

void LinkBench::Loop() {
    // Counts queue items and clock events alike; 200000 steps without stopping fail the test as a
    // run without end.
    constexpr int MaxEvents = 200000;
    for (int guard = 0; guard < MaxEvents; ++guard) {
        if (!Queue.empty()) {
            LinkAction action = std::move(Queue.front());
            Queue.pop_front();
            // Recorded before it is carried out, so Actions.back() at the end of this branch is
            // still this action even after Carry queued more.
            Actions.push_back(action);
            if (auto* send = std::get_if<SendFrame>(&action)) {
                EXPECT_TRUE(OpenAt.has_value()) << "frame sent on a closed port";
                // The assembler learns the reply length before any bytes arrive, and replies still
                // in flight for the previous frame are dropped so they cannot answer this one.
                Assembler.Expect(send->ExpectedLength);
                Wire.clear();
                TimerDeadline = Now + ReplyTimeoutMs;
                // A lineup on the port wins over a single radio; with neither (closed port, or a
                // port with a null radio) nothing is queued and the timer ends in a time-out.
                sim::RadioLineup* lineup = OpenAt && Lineups.count(OpenAt->ComPort) ? Lineups[OpenAt->ComPort] : nullptr;
                sim::VirtualRadio* radio = OpenAt && !lineup ? Ports[OpenAt->ComPort] : nullptr;
                if (lineup) {
                    lineup->SetLine(OpenAt->Handshaking, OpenAt->StopBit);
                    auto reply = lineup->Receive(send->Bytes);
                    // Lineup replies arrive at Now, with no reply delay and no Tamper.
                    if (!reply.empty()) Wire.push_back({Now, std::move(reply)});
                } else if (radio) {
                    radio->SetLine(OpenAt->Handshaking, OpenAt->StopBit);
                    // Deliver in two pieces: the radio must not depend on whole frames.
                    const std::size_t half = send->Bytes.size() / 2;
                    // For a 5-byte frame half is 2, so the radio gets bytes 0–1 and then 2–4; a
                    // 1-byte frame gives an empty first piece.
                    auto reply = radio->Receive(std::span(send->Bytes).first(half));
                    auto rest = radio->Receive(std::span(send->Bytes).subspan(half));
                    reply.insert(reply.end(), rest.begin(), rest.end());
                    // Tamper may empty the reply, which is then not queued, so the timer runs out.
                    if (Tamper) Tamper(*send, reply);
                    if (!reply.empty()) Wire.push_back({Now + radio->Faults.ReplyDelayMs, std::move(reply)});
                }
            } else if (auto* open = std::get_if<OpenPort>(&action)) {
                // Reset first, so a failed open leaves the port closed.
                OpenAt.reset();
                // A port counts as present in either map, even when its radio is null.
                const bool exists = Ports.count(open->Port.ComPort) > 0 || Lineups.count(open->Port.ComPort) > 0;
                if (exists) OpenAt = open->Port;
                Carry(Engine.OnPortOpened(exists));
            } else if (std::holds_alternative<ClosePort>(action)) {
                EXPECT_TRUE(OpenAt.has_value()) << "closing a port that is not open";
                OpenAt.reset();
                TimerDeadline.reset();
                Wire.clear();
                Assembler.Reset();
            } else if (auto* ask = std::get_if<Ask>(&action)) {
                // The timer stops while the prompt is open, so waiting on an answer never times
                // out.
                TimerDeadline.reset();
                if (Answers.empty()) {
                    Unanswered = *ask;
                } else {
                    const bool yes = Answers.front();
                    Answers.pop_front();
                    Carry(Engine.OnAnswer(yes));
                }
            } else if (auto* fin = std::get_if<Finished>(&action)) {
                TimerDeadline.reset();
                EXPECT_FALSE(OpenAt.has_value()) << "finished with the port open";
                EXPECT_TRUE(Queue.empty()) << "actions after Finished";
                Result = *fin;
            }
            if (OnAction) OnAction(Actions.back());
            continue;
        }
        // Reached only with the queue empty, so Finished or an unanswered Ask stops the run after
        // everything already queued has been done.
        if (Result || Unanswered) return;
        // Next event on the clock: a reply arriving before the timer, else the timer.
        auto next = std::min_element(Wire.begin(), Wire.end(),
                                     [](const InFlight& a, const InFlight& b) { return a.At < b.At; });
        // Strictly earlier: a reply due exactly at the deadline loses, e.g. timer at 300 and a
        // reply at 300 give a time-out.
        if (next != Wire.end() && (!TimerDeadline || next->At < *TimerDeadline)) {
            Now = std::max(Now, next->At);
            auto bytes = std::move(next->Bytes);
            Wire.erase(next);
            // The timer keeps running: a frame the engine does not recognise
            // ends in a time-out.
            if (auto frame = Assembler.Feed(bytes)) Carry(Engine.OnReply(*frame));
            continue;
        }
        // A time-out also drops any reply still on the wire, and the hook runs before the engine
        // hears of it.
        if (TimerDeadline) {
            Now = *TimerDeadline;
            TimerDeadline.reset();
            Wire.clear();
            ++Timeouts;
            if (OnTimeoutHook) OnTimeoutHook();
            Carry(Engine.OnTimeout());
            continue;
        }
        // Nothing is queued, on the wire or timed, and the run has not stopped.
        ADD_FAILURE() << "the link stalls: nothing sent, no prompt, not finished";
        return;
    }
    ADD_FAILURE() << "the link runs without end";
}

}  // namespace vrt::link::test
