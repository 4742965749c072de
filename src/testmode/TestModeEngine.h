#pragma once
// Test mode as a state machine without I/O. The radio is held in its
// alignment state while user actions queue short commands (CommandQueue);
// the engine sends them one by one, each once the reply its rule names has
// arrived, and keeps what the radio reports: identity, tuning block, test
// channels and readings. Every input returns the actions (TestModeActions.h)
// the runner carries out in order.
//
//   TestModeEngine engine;
//   run(engine.Start(request));                 // OpenPort
//   run(engine.OnPortOpened(true));             // entry, identity, tuning block, 16 channel reports
//   ... OnReply / OnTransmitDone / OnTimer / OnTimeout / OnAnswer ...
//   run(engine.QueueAction(TestAction::KeyPtt)); // from the windows
//   run(engine.QueueAction(TestAction::Leave));  // ... until Finished
//
// Unlike a plain reading of the queue rules, every entry whose reply has
// arrived is sent even when nothing is queued behind it: leaving test mode
// always ends with the port closed, and a slider's last value always
// reaches the radio.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "link/PortSettings.h"
#include "testmode/CommandQueue.h"
#include "testmode/Sequences.h"
#include "testmode/TestChannels.h"
#include "testmode/TestModeActions.h"
#include "testmode/TuningTable.h"

namespace vrt::testmode {

struct TestModeRequest {
    link::PortSettings Port;
    // The configuration's test channels; the radio's must match them or test
    // mode is left again. Without them nothing is compared.
    std::optional<std::vector<TestChannelRow>> Expected;
};

class TestModeEngine {
public:
    TestModeActions Start(TestModeRequest request);
    TestModeActions OnPortOpened(bool ok);
    // Queues the entries of an action; nothing while the port is not open.
    // An idle queue starts sending at once.
    TestModeActions QueueAction(TestAction action, int param = 0, int value = 0);
    // A reply frame, cut to the length the last SendFrame expected.
    TestModeActions OnReply(std::span<const std::uint8_t> frame);
    // The bytes of the last frame have left.
    TestModeActions OnTransmitDone();
    TestModeActions OnTimer(TimerId timer);
    // The reply timer ran out.
    TestModeActions OnTimeout();
    // Answer to the time-out prompt: true Retry, false Cancel.
    TestModeActions OnAnswer(bool retry);

    bool Running() const { return Active; }
    bool PortOpen() const { return Open; }
    const Selections& GetSelections() const { return Sel; }
    Selections& EditSelections() { return Sel; }
    const TestChannelTable& Channels() const { return ChannelTable; }
    const TuningTable& Tuning() const { return Table; }
    // The radio's identity reply (8 bytes) and tuning block (62 bytes) as
    // they came; empty until they did.
    const std::vector<std::uint8_t>& IdentityReply() const { return Identity; }
    const std::vector<std::uint8_t>& TuningBlockBytes() const { return Block; }
    const CommandQueue& Queue() const { return Commands; }

private:
    enum class Mode { Continue, Reply, TransmitDone };
    void Run(TestModeActions& out, Mode mode, std::span<const std::uint8_t> frame = {});
    void Advance(TestModeActions& out);
    void SendFrom(TestModeActions& out, const QueueEntry& first);
    void HandleReply(TestModeActions& out, const QueueEntry& head, std::span<const std::uint8_t> frame);
    void CheckTestChannels(TestModeActions& out);
    void Arm(TestModeActions& out, TimerId timer);
    void Stop(TestModeActions& out, bool ok, EndReason reason);
    bool ReplaceUnsentSlider(int code, int value);

    TestModeRequest Request;
    CommandQueue Commands;
    Selections Sel;
    TestChannelTable ChannelTable;
    TuningTable Table;
    std::vector<std::uint8_t> Identity;
    std::vector<std::uint8_t> Block;
    std::vector<QueueEntry> LastSent;  // the entries of the last frame, for Retry
    bool Active = false;
    bool Open = false;
    bool Awaiting = false;
    bool Asking = false;
    bool WindowDue = false;  // the start may open the window
    bool Mismatched = false;
    bool SendCommArmed = false;
    bool SendEndArmed = false;
    bool ShowArmed = false;
};

}  // namespace vrt::testmode
