#pragma once
// What a TestModeEngine asks its runner to do, in order.
//
// Runner contract:
//  - OpenPort: open the port (9600,N,8 with the settings) and report with
//    OnPortOpened(ok).
//  - SendFrame: drop what the port has received, cut the next
//    ExpectedLength bytes as the reply frame (OnReply), start the 300 ms
//    reply timer when AwaitReply (else stop it), write Bytes, and call
//    OnTransmitDone once they have left.
//  - ArmTimer: start (or restart) the single-shot timer; call OnTimer when
//    it runs out. Protocol timers never fire early.
//  - Ask: stop the reply timer and ask "Check Connection. Retry or
//    Cancel?"; answer with OnAnswer(true for Retry).
//  - ShowMessage: a message box; the engine does not wait for it.
//  - ClosePort: stop the reply timer, close the port.
//  - Finished: test mode is over (the port is closed).
// The other actions are news for the windows.
#include <cstdint>
#include <variant>
#include <vector>

#include "link/PortSettings.h"

namespace vrt::testmode {

inline constexpr int ReplyTimeoutMs = 300;

enum class TimerId {
    SendComm,     // 100 ms: send an entry that waits for nothing
    SendEnd,      // 300 ms: leave test mode
    ShowTestFrm,  // 300 ms: open the test mode window
};
int TimerInterval(TimerId id);

struct OpenPort {
    link::PortSettings Port;
    bool operator==(const OpenPort&) const = default;
};
struct SendFrame {
    std::vector<std::uint8_t> Bytes;
    std::size_t ExpectedLength = 0;
    bool AwaitReply = false;
    bool operator==(const SendFrame&) const = default;
};
struct ArmTimer {
    TimerId Timer = TimerId::SendComm;
    bool operator==(const ArmTimer&) const = default;
};
struct Ask {
    bool operator==(const Ask&) const = default;
};

enum class MessageKind {
    QueueFull,         // "Comm List is full!" (no icon)
    SendListError,     // "SendList Error!" (no icon)
    TestFreqMismatch,  // "Test Frequency nismatch. ..." (critical)
};
struct ShowMessage {
    MessageKind Kind = MessageKind::QueueFull;
    bool operator==(const ShowMessage&) const = default;
};
struct ClosePort {
    bool operator==(const ClosePort&) const = default;
};

// The start is complete: the test mode window opens.
struct OpenTestModeWindow {
    bool operator==(const OpenTestModeWindow&) const = default;
};
// The radio has acknowledged the item of the Tuning button: the tuning
// window opens (after its own 300 ms timer).
struct OpenTuningWindow {
    bool operator==(const OpenTuningWindow&) const = default;
};
// The tuning table was filled from a new tuning block.
struct TuningBlockArrived {
    bool operator==(const TuningBlockArrived&) const = default;
};
// A test channel's report arrived (its row may have changed or gone).
struct ChannelReported {
    int Channel = 0;
    bool operator==(const ChannelReported&) const = default;
};
// A reading of the tuning window: Code is the item's code the reading was
// asked with, Bytes the reading as it came.
struct Reading {
    int Code = 0;
    std::vector<std::uint8_t> Bytes;
    bool operator==(const Reading&) const = default;
};

enum class EndReason {
    Left,            // the end command was acknowledged
    PortNotOpened,   // "Cannot Open Communication Port."
    Cancelled,       // Cancel at the time-out prompt
    Mismatch,        // the test channels did not match the configuration; left after the message
};
struct Finished {
    bool Ok = false;
    EndReason Reason = EndReason::Left;
    bool operator==(const Finished&) const = default;
};

using TestModeAction = std::variant<OpenPort, SendFrame, ArmTimer, Ask, ShowMessage, ClosePort, OpenTestModeWindow,
                                    OpenTuningWindow, TuningBlockArrived, ChannelReported, Reading, Finished>;
using TestModeActions = std::vector<TestModeAction>;

}  // namespace vrt::testmode
