#pragma once
// What a LinkEngine asks its runner to do. Every input of the engine returns
// a list of these, to be carried out in order.
//
// Runner contract:
//  - SendFrame: forget any reply bytes still buffered (ReplyAssembler::Expect
//    with ExpectedLength), (re)start the single-shot reply timer of
//    ReplyTimeoutMs, then write Bytes. When ExpectedLength bytes have
//    arrived, pass them to OnReply; when the timer runs out, call OnTimeout.
//  - OpenPort: close the port if open, then open Port at 9600,N,8 with its
//    handshaking and stop bits; report with OnPortOpened(ok). A port that
//    reports an error while opening is not open.
//  - ClosePort: stop the reply timer, close the port if open.
//  - Ask: stop the reply timer, ask the user (texts/buttons by AskKind),
//    answer with OnAnswer(true for OK/Retry, false for Cancel).
//  - Finished: stop the reply timer; the session is over (the port is already
//    closed by a ClosePort before it; a port whose opening was still under
//    way when the session was cancelled is to be closed by the runner). The owner of the operation then uses
//    the engine's results (Image() after a read, Info() after an
//    information read) only when Ok is true.
#include <cstdint>
#include <variant>
#include <vector>

#include "link/LinkState.h"
#include "link/PortSettings.h"

namespace vrt::link {

inline constexpr int ReplyTimeoutMs = 300;

struct SendFrame {
    std::vector<std::uint8_t> Bytes;
    std::size_t ExpectedLength = 0;  // length of the reply frame to wait for
    bool operator==(const SendFrame&) const = default;
};

struct OpenPort {
    PortSettings Port;
    bool operator==(const OpenPort&) const = default;
};

struct ClosePort {
    bool operator==(const ClosePort&) const = default;
};

// Transfer progress of the current radio, 0..100 (the display only grows,
// except for an explicit 0 when a transfer starts over).
struct Progress {
    int Percent = 0;
    bool operator==(const Progress&) const = default;
};

enum class AskKind {
    ConfirmRead,   // "Read data from radio.\r\nDo you wish continue?"  question, OK/Cancel
    ConfirmWrite,  // "Write data to radio.\r\nDo you wish continue?"   question, OK/Cancel
    AskRestart,    // "Check Connection. Retry or Cancel?"  question, OK/Cancel (a data block went unanswered)
    AskRetry,    // "Check Connection. Retry or Cancel?"  no icon, Retry/Cancel (identity or information step)
    WrongModel,  // "Model type is wrong. Overwrite?"      exclamation, OK/Cancel
};

struct Ask {
    AskKind Kind = AskKind::AskRestart;
    bool operator==(const Ask&) const = default;
};

// The port search found a radio at Port: write comPort, Handshaking and
// StopBit and show the port in the status bar.
struct SavePortSettings {
    PortSettings Port;
    bool operator==(const SavePortSettings&) const = default;
};

// The port search started (Active: show "Search for communication
// setting,please wait for a few minutes..." as the progress caption) or
// ended (restore the caption).
struct SearchStatus {
    bool Active = false;
    bool operator==(const SearchStatus&) const = default;
};

// Group write: radio Current of Count is being written (Label3 / ProgressBar2).
struct BatchRadio {
    int Current = 1;
    int Count = 1;
    bool operator==(const BatchRadio&) const = default;
};

enum class FailReason {
    None,            // success
    PortNotOpened,   // show "Cannot Open Communication Port."
    NoPortToSearch,  // the search had no port to try: show "Cannot Open Communication Port."
    Declined,        // the user answered Cancel (confirmation, prompt, model check): nothing more to show
    NoAnswer,        // the radio went silent where no retry is offered, or the port search found nothing
    Cancelled,       // Cancel() from the runner (window closed, interrupted)
    Unexpected,      // a recognised reply at a step that has no use for it
};

struct Finished {
    LinkOperation Operation = LinkOperation::Idle;
    bool Ok = false;
    FailReason Reason = FailReason::None;
    bool operator==(const Finished&) const = default;
};

using LinkAction = std::variant<SendFrame, OpenPort, ClosePort, Progress, Ask, SavePortSettings, SearchStatus,
                                BatchRadio, Finished>;
using LinkActions = std::vector<LinkAction>;

}  // namespace vrt::link
