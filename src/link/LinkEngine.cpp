/*
 * Drives the radio link as a state machine that never touches the port itself: each input (Start,
 * OnPortOpened, OnAnswer, OnReply, OnTimeout, Cancel) returns actions for the runner to carry out
 * in order. Phase says which runner report is expected next, while AwaitingReply and Awaited, set
 * by Send, say whether a reply or timeout may count and which reply kind alone is accepted. After
 * a reply or timeout, the next move comes from the StepRuleFor and TimeoutActionFor tables, keyed
 * by operation and the active side's step counter. Block transfers walk Address up from
 * -BlockSize, and a port search sweeps ports and line settings before resuming the interrupted
 * exchange. Sessions end in Finish, which closes an open port, resets the state except the radio
 * identity, and emits Finished.
 */
#include "link/LinkEngine.h"

#include <algorithm>

#include "link/LinkFrames.h"
#include "link/ReplyRecognition.h"
#include "link/StepTable.h"
#include "link/TimeoutTable.h"
#include "codec/ModelBand.h"

namespace vrt::link {

namespace {

// Read: 1024 bytes in 64-byte blocks, so block requests go to addresses 0, 64, ..., 960.
constexpr int ReadImageSize = 1024;
constexpr int ReadBlockSize = 64;
// Write: 832 bytes in 16-byte blocks, apart from the gap and the short block below.
constexpr int WriteImageSize = 832;
constexpr int WriteBlockSize = 16;
// The write leaves out image bytes 384..439 and sends one short block at 504.
constexpr int WriteGapStart = 384;
// First address written after the gap: the step that lands on 384 jumps to 440.
constexpr int WriteGapEnd = 440;
constexpr int ShortBlockAddress = 504;
constexpr int ShortBlockLength = 8;
// After the 8-byte block at 504 the next step lands on 520; it is set back to 512 so bytes
// 512..519 are still written.
constexpr int AfterShortBlock = ShortBlockAddress + WriteBlockSize;  // 520, back to 512
constexpr int ShortBlockNext = 512;

// Handshaking values tried for each stop bit during a port search.
constexpr int HandshakingCount = 4;  // 0..3
constexpr int MaxStopBits = 2;
// Entry commands sent on one search setting before the next setting is tried.
constexpr int SearchEntryTries = 3;

bool IsReadSide(LinkOperation op) {
    return op == LinkOperation::ReadConfig || op == LinkOperation::ReadInfo;
}
bool IsWriteSide(LinkOperation op) {
    return op == LinkOperation::WriteConfig || op == LinkOperation::WriteInfo;
}
bool IsTransfer(LinkOperation op) {
    return op == LinkOperation::ReadConfig || op == LinkOperation::WriteConfig;
}

// address * 100 / size, rounded to the nearest integer, halves to even.
int RoundedPercent(int address, int size) {
    const int num = address * 100;
    int q = num / size;
    const int twiceRest = 2 * (num % size);
    // Worked example: address 5, size 8 gives num 500, q 62, rest 4, twiceRest 8 == size with q
    // even, so 62 stays; address 40, size 832 gives q 4, twiceRest 1344 > 832, so 5.
    if (twiceRest > size || (twiceRest == size && q % 2 != 0)) ++q;
    return q;
}

}  // namespace

// ---- inputs -------------------------------------------------------------

LinkActions LinkEngine::Start(LinkRequest request) {
    LinkActions out;
    // A Start during a running session is ignored: empty list, nothing reset.
    if (Busy()) return out;
    Request = std::move(request);
    State = LinkState{};
    // The buffer begins with the filled image, so addresses no block reply covers keep that
    // content.
    ImageBuf = Document::FilledImage();
    // An information write sends these bytes; an information read overwrites the parts its replies
    // carry.
    InfoBuf = Request.Info;
    PortOpen = false;
    AwaitingReply = false;

    const LinkOperation op = Request.Operation;
    State.Operation = op;
    if (op == LinkOperation::PortSearch) {
        StartPortSearch(out);
        return out;
    }
    if (op != LinkOperation::ReadConfig && op != LinkOperation::WriteConfig &&
        op != LinkOperation::ReadInfo && op != LinkOperation::WriteInfo) {
        // Any other operation finishes at once as Unexpected, with no port opened.
        State.Operation = LinkOperation::Idle;
        out.push_back(Finished{op, false, FailReason::Unexpected});
        return out;
    }
    if (op == LinkOperation::ReadConfig) {
        State.ImageSize = ReadImageSize;
        State.BlockSize = ReadBlockSize;
    } else if (op == LinkOperation::WriteConfig) {
        State.ImageSize = WriteImageSize;
        State.BlockSize = WriteBlockSize;
        ImageBuf = Request.Image;
        // A positive radio count turns on the group write; zero or less writes one radio.
        if (Request.RadioCount > 0) {
            State.Batch = true;
            State.RadioCount = Request.RadioCount;
            State.CurrentRadio = 1;
        }
    }
    // One block before 0 because the block senders add BlockSize before sending, so the first
    // block goes to address 0.
    State.Address = -State.BlockSize;
    Phase = PhaseKind::OpeningPort;
    // All four exchanges start by opening the request's port; the next move comes from
    // OnPortOpened.
    out.push_back(OpenPort{Request.Port});
    return out;
}

LinkActions LinkEngine::OnPortOpened(bool ok) {
    LinkActions out;
    // The report is read by Phase; in any other phase it is ignored.
    switch (Phase) {
        case PhaseKind::OpeningPort:
            if (!ok) {
                Finish(out, false, FailReason::PortNotOpened);
                break;
            }
            PortOpen = true;
            // Configuration transfers ask for confirmation first; information read and write go
            // straight to the entry command.
            if (IsTransfer(State.Operation)) {
                AskUser(out, State.Operation == LinkOperation::ReadConfig ? AskKind::ConfirmRead
                                                                          : AskKind::ConfirmWrite);
            } else {
                Phase = PhaseKind::Exchanging;
                SendEntry(out);
            }
            break;
        case PhaseKind::Reopening:
            if (!ok) {
                EndLink(out, false, FailReason::PortNotOpened);
                break;
            }
            PortOpen = true;
            Phase = PhaseKind::Exchanging;
            SendEntry(out);
            break;
        case PhaseKind::SearchOpening:
            if (ok) {
                PortOpen = true;
                Phase = PhaseKind::Exchanging;
                State.EntryRetries = 0;
                SendSearchEntry(out);
                break;
            }
            // A port that cannot be opened is skipped for good.
            if (++State.SearchIndex < static_cast<int>(State.SearchPorts.size())) {
                State.SearchSetting = {State.SearchPorts[State.SearchIndex], 0, 1};
                out.push_back(OpenPort{State.SearchSetting});
            } else {
                SearchFailed(out);
            }
            break;
        default:
            break;
    }
    return out;
}

LinkActions LinkEngine::OnAnswer(bool yes) {
    LinkActions out;
    // Only an answer to a pending Ask counts. Phase is set to Exchanging first; a branch may
    // change it again (Finish, reopening).
    if (Phase != PhaseKind::Asking) return out;
    Phase = PhaseKind::Exchanging;
    switch (Asked) {
        case AskKind::ConfirmRead:
        case AskKind::ConfirmWrite:
            if (!yes) {
                Finish(out, false, FailReason::Declined);
                break;
            }
            // In a group write, the first radio's counter is shown before its entry command.
            if (State.Batch) {
                State.FirstRadio = true;
                out.push_back(BatchRadio{State.CurrentRadio, State.RadioCount});
            }
            SendEntry(out);
            break;
        case AskKind::AskRestart:
        case AskKind::AskRetry:
            if (!yes) {
                State.Batch = false;
                EndLink(out, false, FailReason::Declined);
                break;
            }
            RestartTransfer(out);
            break;
        case AskKind::WrongModel:
            if (!yes) {
                EndLink(out, false, FailReason::Declined);
                break;
            }
            // OK on the model warning starts the write at step 4 with the first block, as
            // ModelCheck does when the model matches.
            State.WriteStep = 4;
            SendNextWriteBlock(out);
            break;
    }
    return out;
}

LinkActions LinkEngine::OnReply(std::span<const std::uint8_t> frame) {
    LinkActions out;
    // Frames that arrive after an Ask, after Finish or after a timeout are dropped.
    if (!AwaitingReply) return out;
    const ReplyKind kind = RecogniseReply(frame, State.Address, State.BlockSize);
    // A frame counts only as the reply the last command awaits: any other,
    // however well formed, is a wrong reply and the timer decides. (A 68-byte
    // information frame in place of a block must not move a read on.)
    if (kind == ReplyKind::None || kind != Awaited) return out;

    if (State.Operation == LinkOperation::PortSearch) {
        AwaitingReply = false;
        // At EndStep the acknowledgement answers the end command sent after a standalone find;
        // otherwise it answers the entry command on the current search setting.
        if (State.ReadStep == EndStep) {
            AdvanceStep(out);
            return out;
        }
        SearchFound(out);
        return out;
    }

    switch (kind) {
        case ReplyKind::None:
        case ReplyKind::Acknowledge:
            break;
        case ReplyKind::Identity:
            if (IsTransfer(State.Operation)) StoreIdentity(frame);
            break;
        case ReplyKind::Block: {
            // Byte 3 holds the block length; bytes are copied into the image from Address on, and
            // any beyond the buffer are skipped.
            const std::size_t length = frame[3];
            for (std::size_t i = 0; i < length; ++i) {
                const std::size_t at = static_cast<std::size_t>(State.Address) + i;
                if (at < ImageBuf.size()) ImageBuf[at] = frame[BlockHeaderLength + i];
            }
            if (IsTransfer(State.Operation)) ShowTransferProgress(out);
            break;
        }
        case ReplyKind::Information:
            StoreInfoReply(frame, InfoBuf);
            break;
        case ReplyKind::Version:
            StoreVersionReply(frame, InfoBuf);
            break;
    }
    // Waiting stops before AdvanceStep, whose send arms it again.
    AwaitingReply = false;
    AdvanceStep(out);
    return out;
}

LinkActions LinkEngine::OnTimeout() {
    LinkActions out;
    // A timer that fires after waiting stopped is ignored.
    if (!AwaitingReply) return out;
    AwaitingReply = false;
    switch (TimeoutActionFor(State.Operation, Step())) {
        case TimeoutAction::RetryEntryOrSearch:
            // While waiting for the next radio of a group, every silent entry is counted and
            // repeated without limit; EntryAcknowledged uses the count to tell a new radio from
            // the old one.
            if (State.Batch && State.NextRadioPending) {
                // The finished radio has been taken off: count the silence.
                ++State.SilentCount;
                SendEntry(out);
            } else if (State.EntryRetries >= 1) {
                State.EntryRetries = 0;
                SearchOrAsk(out);
            } else {
                ++State.EntryRetries;
                SendEntry(out);
            }
            break;
        case TimeoutAction::SkipIdentityOrAskRetry:
            // The first silence goes on to the first block without storing an identity, so the
            // band and model stay as they were; a second silence at this step asks Retry/Cancel.
            if (State.IdentityRetries >= 1) {
                State.IdentityRetries = 0;
                AskUser(out, AskKind::AskRetry);
            } else {
                // Go on without the identity: a block reply moves the read on.
                ++State.IdentityRetries;
                RequestNextBlock(out);
            }
            break;
        case TimeoutAction::RetryIdentityOrSearch:
            if (State.IdentityRetries >= 1) {
                State.IdentityRetries = 0;
                SearchOrAsk(out);
            } else {
                ++State.IdentityRetries;
                SendIdentityRequest(out);
            }
            break;
        case TimeoutAction::AdvanceStep:
            AdvanceStep(out);
            break;
        case TimeoutAction::AskRestart:
            AskUser(out, AskKind::AskRestart);
            break;
        case TimeoutAction::AskRetry:
            AskUser(out, AskKind::AskRetry);
            break;
        case TimeoutAction::EndSuccess:
            EndLink(out, true, FailReason::None);
            break;
        case TimeoutAction::RetrySearchEntry:
            // EntryRetries starts at 0 after each opening, so three entry commands go out on a
            // setting before TryNextSetting moves on.
            if (++State.EntryRetries >= SearchEntryTries)
                TryNextSetting(out, true);
            else
                SendSearchEntry(out);
            break;
        case TimeoutAction::NextSearchSetting:
            TryNextSetting(out, true);
            break;
        case TimeoutAction::EndFailure:
            EndLink(out, false, FailReason::NoAnswer);
            break;
    }
    return out;
}

LinkActions LinkEngine::Cancel() {
    LinkActions out;
    if (!Busy()) return out;
    if (State.Operation == LinkOperation::PortSearch) State.Operation = State.SavedOperation;
    State.Batch = false;
    // Finish closes the port only if it is open; a port still opening is for the runner to close.
    Finish(out, false, FailReason::Cancelled);
    return out;
}

// ---- sending ------------------------------------------------------------

int& LinkEngine::Step() {
    // Returns a reference so callers can set the active side's counter: the write step for both
    // writes, the read step otherwise, including the search.
    return IsWriteSide(State.Operation) ? State.WriteStep : State.ReadStep;
}

void LinkEngine::Send(LinkActions& out, Bytes bytes, std::size_t expected, ReplyKind awaited) {
    // Every send arms the reply wait and records the one reply kind OnReply will accept.
    AwaitingReply = true;
    Awaited = awaited;
    out.push_back(SendFrame{std::move(bytes), expected});
}

void LinkEngine::SendEntry(LinkActions& out) {
    if (IsReadSide(State.Operation)) {
        // Both counters are reset so the step tables start from step 1 of the active side.
        State.ReadStep = 1;
        State.WriteStep = 0;
    } else {
        State.WriteStep = 1;
        State.ReadStep = 0;
    }
    Send(out, EntryFrame(), AckLength, ReplyKind::Acknowledge);
}

void LinkEngine::SendSearchEntry(LinkActions& out) {
    // Only ReadStep is set: the search runs on the read-side steps.
    State.ReadStep = 1;
    Send(out, EntryFrame(), AckLength, ReplyKind::Acknowledge);
}

void LinkEngine::SendIdentityRequest(LinkActions& out) {
    Send(out, {IdentityRequestByte}, IdentityLength, ReplyKind::Identity);
}

void LinkEngine::SendAck(LinkActions& out) {
    Send(out, {AckByte}, AckLength, ReplyKind::Acknowledge);
}

void LinkEngine::SendEnd(LinkActions& out) {
    Send(out, {EndByte}, AckLength, ReplyKind::Acknowledge);
}

void LinkEngine::RequestNextBlock(LinkActions& out) {
    // The address advances first; once it reaches the image size (960 + 64 = 1024) the end command
    // goes out instead of a block.
    State.Address += State.BlockSize;
    if (State.Address >= State.ImageSize) {
        FinishTransfer(out);
        return;
    }
    Send(out, ReadBlockFrame(State.Address, State.BlockSize), BlockHeaderLength + State.BlockSize,
         ReplyKind::Block);
}

void LinkEngine::SendNextWriteBlock(LinkActions& out) {
    State.Address += State.BlockSize;
    // Example: 368 + 16 = 384 jumps to 440; 488 + 16 = 504 sends 8 bytes; 504 + 16 = 520 is set to
    // 512; 816 + 16 = 832 ends the transfer.
    if (State.Address == WriteGapStart) State.Address = WriteGapEnd;
    if (State.Address == AfterShortBlock) State.Address = ShortBlockNext;
    if (State.Address >= State.ImageSize) {
        FinishTransfer(out);
        return;
    }
    // A write shows progress before each block is sent; a read shows it after each block arrives.
    ShowTransferProgress(out);
    const int length = State.Address == ShortBlockAddress ? ShortBlockLength : State.BlockSize;
    Send(out, WriteBlockFrame(State.Address, std::span(ImageBuf).subspan(State.Address, length)), AckLength,
         ReplyKind::Acknowledge);
}

void LinkEngine::SendReadInfo(LinkActions& out) {
    Send(out, ReadInfoFrame(), InfoFrameLength, ReplyKind::Information);
}

void LinkEngine::SendWriteInfo(LinkActions& out) {
    Send(out, WriteInfoFrame(InfoBuf), AckLength, ReplyKind::Acknowledge);
}

void LinkEngine::SendReadVersion(LinkActions& out) {
    Send(out, ReadVersionFrame(), VersionFrameLength, ReplyKind::Version);
}

void LinkEngine::SendWriteVersion(LinkActions& out) {
    Send(out, WriteVersionFrame(InfoBuf), AckLength, ReplyKind::Acknowledge);
}

void LinkEngine::FinishTransfer(LinkActions& out) {
    // With the step at EndStep, the step table handles the end command's acknowledgement.
    Step() = EndStep;
    SendEnd(out);
}

void LinkEngine::ShowTransferProgress(LinkActions& out) {
    const int percent = RoundedPercent(State.Address, State.ImageSize);
    // Progress is emitted only when the percent has risen by at least 1 since the last shown;
    // LastPercent returns to 0 only on a restart or the next radio.
    if (percent - State.LastPercent < 1) return;
    State.LastPercent = percent;
    out.push_back(Progress{percent});
}

// ---- step machine -------------------------------------------------------

void LinkEngine::StoreIdentity(std::span<const std::uint8_t> frame) {
    // The raw band code is kept for ModelCheck; the model text is built from the band and model
    // bytes.
    State.RadioBandCode = frame[IdentityBandOffset];
    State.RadioModelType = ModelTextOf(frame[IdentityBandOffset], frame[IdentityModelOffset]);
}

void LinkEngine::AdvanceStep(LinkActions& out) {
    AwaitingReply = false;
    // The rule is looked up for the current step before the step changes; KeepStep leaves the
    // counter to the action's own code.
    const StepRule rule = StepRuleFor(State.Operation, Step());
    if (rule.NextStep != KeepStep) Step() = rule.NextStep;
    switch (rule.Action) {
        case StepAction::SendIdentityRequest:
            SendIdentityRequest(out);
            break;
        case StepAction::SendAck:
            SendAck(out);
            break;
        case StepAction::RequestNextBlock:
            RequestNextBlock(out);
            break;
        case StepAction::SendNextWriteBlock:
            SendNextWriteBlock(out);
            break;
        case StepAction::SendReadInfo:
            SendReadInfo(out);
            break;
        case StepAction::SendWriteInfo:
            SendWriteInfo(out);
            break;
        case StepAction::SendReadVersion:
            SendReadVersion(out);
            break;
        case StepAction::SendWriteVersion:
            SendWriteVersion(out);
            break;
        case StepAction::SendEnd:
            SendEnd(out);
            break;
        case StepAction::EntryAcknowledged:
            EntryAcknowledged(out);
            break;
        case StepAction::CheckModelThenWrite:
            ModelCheck(out);
            break;
        case StepAction::EndSuccess:
            EndLink(out, true, FailReason::None);
            break;
        case StepAction::EndFailure:
            EndLink(out, false, FailReason::Unexpected);
            break;
    }
}

// Write step 1. In a group write a radio that has just been written keeps
// answering until it is taken off; a new radio is taken only after at least
// two unanswered entry commands followed by answered ones.
void LinkEngine::EntryAcknowledged(LinkActions& out) {
    if (State.Batch) {
        State.FirstRadio = false;
        if (State.NextRadioPending) {
            // Example: after two silences the first answer only raises AnswerCount, the second
            // clears NextRadioPending, and the third goes on to identity. An answer after fewer
            // than two silences resets both counts, since the finished radio is still connected.
            if (State.SilentCount >= 2 && State.AnswerCount < 1) {
                ++State.AnswerCount;
            } else {
                if (State.SilentCount >= 2) State.NextRadioPending = false;
                State.SilentCount = 0;
                State.AnswerCount = 0;
            }
            SendEntry(out);
            return;
        }
    }
    State.WriteStep = 2;
    SendIdentityRequest(out);
}

void LinkEngine::ModelCheck(LinkActions& out) {
    // A different band code or model text asks the user; a group write never asks. The requested
    // model goes through TrimCode before it is compared.
    if (!State.Batch &&
        (State.RadioBandCode != Request.BandCode || State.RadioModelType != TrimCode(Request.ModelType))) {
        AskUser(out, AskKind::WrongModel);
        return;
    }
    State.WriteStep = 4;
    SendNextWriteBlock(out);
}

void LinkEngine::AskUser(LinkActions& out, AskKind kind) {
    // Waiting stops so a late frame or timer does nothing until the answer arrives.
    AwaitingReply = false;
    Phase = PhaseKind::Asking;
    Asked = kind;
    out.emplace_back(std::in_place_type<Ask>, Ask{kind});
}

// OK in AskRestart, Retry in AskRetry: the transfer starts over from the
// entry command at address 0.
void LinkEngine::RestartTransfer(LinkActions& out) {
    State.NextRadioPending = false;
    // Clearing the find lets a later silence start a new search.
    State.SearchedAndFound = false;
    State.EntryRetries = 0;
    State.IdentityRetries = 0;
    State.Address = -State.BlockSize;
    State.LastPercent = 0;
    // This explicit 0 is the only case where the progress display goes down.
    if (IsTransfer(State.Operation)) out.push_back(Progress{0});
    if (!PortOpen) {
        // A failed search leaves no port open: back to the session's port.
        Phase = PhaseKind::Reopening;
        out.push_back(OpenPort{Request.Port});
        return;
    }
    SendEntry(out);
}

void LinkEngine::EndLink(LinkActions& out, bool ok, FailReason reason) {
    AwaitingReply = false;
    // CurrentRadio is raised first. With RadioCount 3, successes at radios 1 and 2 move on on the
    // same port; the success at radio 3 raises it to 4 and finishes.
    if (ok && State.Batch && ++State.CurrentRadio <= State.RadioCount) {
        // Wait for the next radio on the same port.
        State.NextRadioPending = true;
        State.SearchedAndFound = false;
        State.SilentCount = 0;
        State.AnswerCount = 0;
        State.EntryRetries = 0;
        State.IdentityRetries = 0;
        State.Address = -State.BlockSize;
        State.LastPercent = 0;
        out.push_back(Progress{0});
        out.push_back(BatchRadio{State.CurrentRadio, State.RadioCount});
        Phase = PhaseKind::Exchanging;
        SendEntry(out);
        return;
    }
    Finish(out, ok, reason);
}

void LinkEngine::Finish(LinkActions& out, bool ok, FailReason reason) {
    AwaitingReply = false;
    if (PortOpen) {
        out.push_back(ClosePort{});
        PortOpen = false;
    }
    const LinkOperation op = Request.Operation;
    const LinkState ended = State;
    State = LinkState{};
    // Everything is reset except the identity read from the last radio.
    State.RadioModelType = ended.RadioModelType;
    State.RadioBandCode = ended.RadioBandCode;
    Phase = PhaseKind::Idle;
    out.push_back(Finished{op, ok, reason});
}

// ---- port search --------------------------------------------------------

// A radio that the search found on this very setting and that still does not
// answer will not answer a second search either: searching again would go
// round for ever. The user decides instead.
void LinkEngine::SearchOrAsk(LinkActions& out) {
    if (State.SearchedAndFound) {
        AskUser(out, AskKind::AskRetry);
        return;
    }
    StartPortSearch(out);
}

void LinkEngine::StartPortSearch(LinkActions& out) {
    // Idle marks a standalone search; otherwise the interrupted operation is saved for SearchFound
    // or SearchFailed to resume.
    State.SavedOperation =
        State.Operation == LinkOperation::PortSearch ? LinkOperation::Idle : State.Operation;
    State.Operation = LinkOperation::PortSearch;
    out.push_back(SearchStatus{true});
    // The port of the interrupted exchange is closed before the sweep opens others.
    if (PortOpen) {
        out.push_back(ClosePort{});
        PortOpen = false;
    }
    State.SearchPorts = Request.SearchPorts;
    // The request's list is used first; the ListSearchPorts callback is asked only when that list
    // is empty and a callback is set.
    if (State.SearchPorts.empty() && Request.ListSearchPorts) State.SearchPorts = Request.ListSearchPorts();
    if (State.SearchPorts.empty()) {
        State.Operation = State.SavedOperation;
        out.push_back(SearchStatus{false});
        Finish(out, false, FailReason::NoPortToSearch);
        return;
    }
    State.SearchIndex = 0;
    State.SearchSetting = {State.SearchPorts[0], 0, 1};
    TryNextSetting(out, false);
}

// Per port: handshaking 0..3 with one stop bit, then 0..3 with two; ports in
// list order.
void LinkEngine::TryNextSetting(LinkActions& out, bool advance) {
    if (advance) {
        PortSettings& s = State.SearchSetting;
        // Example: handshaking 3 with one stop bit goes to 0 with two; handshaking 3 with two stop
        // bits goes past MaxStopBits, so the next port starts at 0 with one stop bit.
        if (++s.Handshaking >= HandshakingCount) {
            s.Handshaking = 0;
            if (++s.StopBit > MaxStopBits) {
                s.StopBit = 1;
                if (++State.SearchIndex >= static_cast<int>(State.SearchPorts.size())) {
                    SearchFailed(out);
                    return;
                }
                s.ComPort = State.SearchPorts[State.SearchIndex];
            }
        }
    }
    // Each setting needs a fresh opening, so any open port is closed first.
    if (PortOpen) {
        out.push_back(ClosePort{});
        PortOpen = false;
    }
    Phase = PhaseKind::SearchOpening;
    out.push_back(OpenPort{State.SearchSetting});
}

void LinkEngine::SearchFound(LinkActions& out) {
    // Only an answered search entry command, at read step 1, counts as a find.
    if (State.Operation != LinkOperation::PortSearch || State.ReadStep != 1) return;
    const LinkOperation resumed = State.SavedOperation;
    State.SearchedAndFound = true;
    // The found setting becomes the session's port, so a later restart reopens it;
    // SavePortSettings lets the runner keep it.
    Request.Port = State.SearchSetting;
    out.push_back(SavePortSettings{Request.Port});
    out.push_back(SearchStatus{false});
    State.Operation = resumed;
    if (resumed == LinkOperation::Idle) {
        // The radio that answered is in programming mode now: the end
        // command lets it go before the search reports its find.
        State.Operation = LinkOperation::PortSearch;
        State.ReadStep = EndStep;
        Phase = PhaseKind::Exchanging;
        SendEnd(out);
        return;
    }
    // The resumed exchange is set to step 1 of its own side, so AdvanceStep continues as though
    // its entry command had been acknowledged.
    if (IsReadSide(resumed)) {
        State.ReadStep = 1;
        State.WriteStep = 0;
    } else {
        State.WriteStep = 1;
        State.ReadStep = 0;
    }
    Phase = PhaseKind::Exchanging;
    AdvanceStep(out);  // as if the exchange's own entry command had been acknowledged
}

void LinkEngine::SearchFailed(LinkActions& out) {
    State.Operation = State.SavedOperation;
    out.push_back(SearchStatus{false});
    if (PortOpen) {
        out.push_back(ClosePort{});
        PortOpen = false;
    }
    // A standalone search ends as NoAnswer. A search within an exchange asks AskRestart, whose OK
    // reopens the session's port through RestartTransfer.
    if (State.Operation == LinkOperation::Idle) {
        State.Operation = LinkOperation::PortSearch;
        Finish(out, false, FailReason::NoAnswer);
        return;
    }
    AskUser(out, AskKind::AskRestart);
}

}  // namespace vrt::link
