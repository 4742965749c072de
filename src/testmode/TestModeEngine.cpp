/*
 * Drives test mode as a queue-fed state machine: every input returns the actions the runner must
 * carry out in order, and nothing here does I/O itself. Start and OnPortOpened reset the state and
 * queue the start sequence; QueueAction adds an action's entries, and Run decides whether the
 * queue head's reply rule is met, either by a reply, by the end of a transmission or by a timer.
 * Advance then pops the next entry, and SendFrom joins the Joined entries behind it into one frame
 * and sets the next wait from the new head. The flags Awaiting, Asking and the three Armed flags
 * are shared by all inputs and decide which late or repeated inputs are ignored.
 */
#include "testmode/TestModeEngine.h"

#include <algorithm>

namespace vrt::testmode {

int TimerInterval(TimerId id) {
    switch (id) {
        case TimerId::SendComm:
            return 100;
        case TimerId::SendEnd:
        case TimerId::ShowTestFrm:
            return 300;
    }
    // Reached only for a value outside the enum.
    return 300;
}

// ---- inputs -------------------------------------------------------------

TestModeActions TestModeEngine::Start(TestModeRequest request) {
    TestModeActions out;
    // A second Start while test mode runs is ignored; every field below is reset only for a fresh
    // run.
    if (Active) return out;
    Request = std::move(request);
    Commands.Clear();
    Sel = Selections{};
    ChannelTable.Clear();
    Table = TuningTable{};
    Identity.clear();
    Block.clear();
    LastSent.clear();
    Active = true;
    Open = Awaiting = Asking = WindowDue = Mismatched = false;
    SendCommArmed = SendEndArmed = ShowArmed = false;
    out.push_back(OpenPort{Request.Port});
    return out;
}

TestModeActions TestModeEngine::OnPortOpened(bool ok) {
    TestModeActions out;
    if (!Active || Open) return out;
    if (!ok) {
        // The port never opened, so Finished comes without a ClosePort.
        Active = false;
        out.push_back(Finished{false, EndReason::PortNotOpened});
        return out;
    }
    Open = true;
    // The queue is empty here, so the start sequence begins sending at once.
    auto more = QueueAction(TestAction::Start);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

TestModeActions TestModeEngine::QueueAction(TestAction action, int param, int value) {
    TestModeActions out;
    if (!Open) return out;
    // The selections are updated before the entries are built, so Leave later sends the signalling
    // last chosen.
    switch (action) {
        case TestAction::ChooseChannel:
            Sel.Channel = param;
            break;
        case TestAction::ChooseSignalling:
            Sel.Signalling = param;
            break;
        case TestAction::Wide:
        case TestAction::Narrow:
            Sel.Wide = action == TestAction::Wide;
            break;
        case TestAction::ReleasePtt:
        case TestAction::KeyPtt:
            Sel.PttReleased = action == TestAction::ReleasePtt;
            break;
        case TestAction::MoveSlider: {
            const std::vector<int> levels = LevelsOf(Sel.CurrentItem);
            for (const int level : levels)
                if (CommandCode(Sel.CurrentItem, level) == param) Table.SetValue(Sel.CurrentItem, level, value);
            // When the newest queued write was replaced, nothing new is queued and nothing is
            // sent.
            if (ReplaceUnsentSlider(param, value)) return out;
            break;
        }
        default:
            break;
    }
    const bool wasEmpty = Commands.Empty();
    for (const QueueEntry& entry : ActionEntries(action, param, value, Sel))
        if (!Commands.Enqueue(entry)) out.push_back(ShowMessage{MessageKind::QueueFull});
    // A busy queue is left alone, because its next reply, transmit end or SendComm timer moves it
    // on; during the prompt OnAnswer does.
    if (wasEmpty && !Asking) Run(out, Mode::Continue);
    return out;
}

TestModeActions TestModeEngine::OnReply(std::span<const std::uint8_t> frame) {
    TestModeActions out;
    if (!Awaiting) return out;
    Run(out, Mode::Reply, frame);
    return out;
}

TestModeActions TestModeEngine::OnTransmitDone() {
    TestModeActions out;
    if (Open && !Asking) Run(out, Mode::TransmitDone);
    return out;
}

TestModeActions TestModeEngine::OnTimer(TimerId timer) {
    TestModeActions out;
    switch (timer) {
        case TimerId::SendComm:
            // A firing whose flag was cleared (disarmed or already used) is ignored.
            if (!SendCommArmed) break;
            SendCommArmed = false;
            if (!Asking) Run(out, Mode::Continue);
            break;
        case TimerId::SendEnd:
            if (!SendEndArmed) break;
            SendEndArmed = false;
            // QueueAction does nothing unless the port is still open.
            out = QueueAction(TestAction::Leave);
            break;
        case TimerId::ShowTestFrm:
            if (!ShowArmed) break;
            ShowArmed = false;
            if (Open) out.push_back(OpenTestModeWindow{});
            break;
    }
    return out;
}

TestModeActions TestModeEngine::OnTimeout() {
    TestModeActions out;
    if (!Awaiting) return out;
    // Clearing Awaiting and setting Asking makes OnReply, OnTransmitDone, the SendComm timer and
    // QueueAction send nothing until the prompt is answered.
    Awaiting = false;
    SendCommArmed = false;
    Asking = true;
    out.push_back(Ask{});
    return out;
}

TestModeActions TestModeEngine::OnAnswer(bool retry) {
    TestModeActions out;
    if (!Asking) return out;
    Asking = false;
    if (!retry) {
        Stop(out, false, EndReason::Cancelled);
        return out;
    }
    if (Commands.Empty()) return out;
    // A wait no reply can end is passed over: sending the same bytes again
    // would only end in the same prompt. Otherwise the last frame goes again.
    if (Commands.Head().Rule != ReplyRule::Never) Commands.PutBack(LastSent);
    Advance(out);
    return out;
}

// ---- the engine ---------------------------------------------------------

void TestModeEngine::Run(TestModeActions& out, Mode mode, std::span<const std::uint8_t> frame) {
    if (Commands.Empty()) return;
    // A copy, because HandleReply may clear the queue.
    const QueueEntry head = Commands.Head();
    switch (mode) {
        case Mode::Reply: {
            // A frame the head does not accept is ignored; Awaiting stays set.
            if (!Accepts(head, std::vector<std::uint8_t>(frame.begin(), frame.end()))) return;
            Awaiting = false;
            HandleReply(out, head, frame);
            if (Commands.Empty() || !(Commands.Head() == head)) return;  // the reply cleared the queue
            break;
        }
        case Mode::TransmitDone:
            // A Joined head at this point gets SendListError and is dropped unsent.
            if (head.Rule == ReplyRule::Joined) {
                out.push_back(ShowMessage{MessageKind::SendListError});
                Commands.PopHead();
                return;
            }
            // A head that waits for a reply is left to OnReply or OnTimeout.
            if (head.Rule != ReplyRule::None) return;
            break;
        case Mode::Continue:
            break;
    }
    // Any pending SendComm firing becomes stale once the queue moves on here.
    SendCommArmed = false;
    Advance(out);
}

// The head's rule is met: it goes out (an end marker lets the first entry
// of the next sequence go in its place).
void TestModeEngine::Advance(TestModeActions& out) {
    if (Commands.Empty()) return;
    QueueEntry next = Commands.PopHead();
    // An end marker is consumed once its acknowledge has come: after Seq1 the marker waits for the
    // entry's acknowledge, then Seq2's identity request is popped and sent.
    if (next.Kind == CommandKind::EndMarker) {
        if (Commands.Empty()) return;
        next = Commands.PopHead();
    }
    if (next.Kind == CommandKind::Stop) {
        // Reaching Stop means the end command was acknowledged; after a mismatch the end is
        // reported as failed.
        Stop(out, !Mismatched, Mismatched ? EndReason::Mismatch : EndReason::Left);
        return;
    }
    SendFrom(out, next);
}

void TestModeEngine::SendFrom(TestModeActions& out, const QueueEntry& first) {
    // Recorded so that Retry can put these entries back.
    LastSent = {first};
    std::vector<std::uint8_t> bytes = BytesOf(first);
    while (!Commands.Empty() && Commands.Head().Rule == ReplyRule::Joined) {
        const QueueEntry joined = Commands.PopHead();
        const auto more = BytesOf(joined);
        bytes.insert(bytes.end(), more.begin(), more.end());
        LastSent.push_back(joined);
    }
    SendFrame frame{std::move(bytes), 0, false};
    bool armSendComm = false;
    if (!Commands.Empty()) {
        const QueueEntry& head = Commands.Head();
        // A head that waits for nothing goes 100 ms later through the SendComm timer; with an
        // empty queue behind, the frame waits for nothing and no timer is armed.
        if (head.Rule == ReplyRule::None) {
            armSendComm = true;
        } else {
            frame.ExpectedLength = ReplyLength(head);
            frame.AwaitReply = true;
        }
    }
    Awaiting = frame.AwaitReply;
    // Awaiting is set even when no bytes go out.
    if (!frame.Bytes.empty()) out.push_back(std::move(frame));
    if (armSendComm) Arm(out, TimerId::SendComm);
}

void TestModeEngine::HandleReply(TestModeActions& out, const QueueEntry& head,
                                 std::span<const std::uint8_t> frame) {
    const auto action = static_cast<TestAction>(head.Action);
    switch (head.Rule) {
        case ReplyRule::Report:
            // head.Param is the channel number here: Start sets it per channel, ChooseChannel
            // passes it as its parameter.
            if (action != TestAction::Start && action != TestAction::ChooseChannel) break;
            ChannelTable.TakeReport(head.Param, frame);
            out.push_back(ChannelReported{head.Param});
            if (action == TestAction::Start && head.Param == TestChannelCount) CheckTestChannels(out);
            break;
        case ReplyRule::Acknowledge:
            // Only the acknowledge of an action's last entry counts; for Start that is the one
            // after channel 16, by which time CheckTestChannels has set or cleared WindowDue.
            if (!head.LastOfAction) break;
            if (action == TestAction::Start && WindowDue) {
                WindowDue = false;
                Arm(out, TimerId::ShowTestFrm);
            } else if (action == TestAction::Tuning) {
                out.push_back(OpenTuningWindow{});
            }
            break;
        case ReplyRule::Identity:
            Identity.assign(frame.begin(), frame.end());
            break;
        case ReplyRule::Block:
            Block.assign(frame.begin(), frame.end());
            Table = TuningTable::FromBlock(frame);
            out.push_back(TuningBlockArrived{});
            break;
        case ReplyRule::Counted:
        case ReplyRule::OneByte:
            // For readings head.Param is the code the action was queued with.
            out.push_back(Reading{head.Param, std::vector<std::uint8_t>(frame.begin(), frame.end())});
            break;
        default:
            break;
    }
}

// After the last channel report of the start: a radio whose test channels
// differ from the configuration's is left again, 300 ms later.
void TestModeEngine::CheckTestChannels(TestModeActions& out) {
    // Without expected rows nothing is compared and the window may open.
    if (!Request.Expected || ChannelTable.Matches(*Request.Expected)) {
        WindowDue = true;
        return;
    }
    out.push_back(ShowMessage{MessageKind::TestFreqMismatch});
    // Dropping the queue removes the start's final acknowledge wait; the SendEnd timer then queues
    // Leave, and Advance ends with the Mismatch reason.
    Commands.Clear();
    Awaiting = false;
    SendCommArmed = false;
    WindowDue = false;
    Mismatched = true;
    Arm(out, TimerId::SendEnd);
}

void TestModeEngine::Arm(TestModeActions& out, TimerId timer) {
    switch (timer) {
        case TimerId::SendComm:
            SendCommArmed = true;
            break;
        case TimerId::SendEnd:
            SendEndArmed = true;
            break;
        case TimerId::ShowTestFrm:
            ShowArmed = true;
            break;
    }
    // The flags let OnTimer tell a live timer from one since cancelled.
    out.push_back(ArmTimer{timer});
}

void TestModeEngine::Stop(TestModeActions& out, bool ok, EndReason reason) {
    Commands.Clear();
    Awaiting = Asking = false;
    SendCommArmed = SendEndArmed = ShowArmed = WindowDue = false;
    // ClosePort is sent only for an open port, while Finished always follows.
    if (Open) {
        out.push_back(ClosePort{});
        Open = false;
    }
    Active = false;
    out.push_back(Finished{ok, reason});
}

// A slider moved again before its last value went out: the queued value is
// replaced, so a drag never floods the queue and the radio ends at the
// value the slider shows.
bool TestModeEngine::ReplaceUnsentSlider(int code, int value) {
    QueueEntry* newest = Commands.Newest();
    // Only the newest entry is checked, and it must be a MoveSlider write for the same code (Value
    // holds the code, Value2 the value): moving code 5 to 40 and then to 42 leaves one entry with
    // Value2 42.
    if (!newest || newest->Kind != CommandKind::ParamWrite ||
        newest->Action != static_cast<std::int16_t>(TestAction::MoveSlider) || newest->Value != code)
        return false;
    newest->Value2 = static_cast<std::int16_t>(value);
    return true;
}

}  // namespace vrt::testmode
