#pragma once
// The programming link of one session as a state machine without I/O.
// Inputs are the methods below; each returns the actions (LinkActions.h) the
// runner carries out in order. The engine never blocks and never reads a
// clock: the runner owns the port and the reply timer.
//
// A session:
//   LinkEngine engine;
//   run(engine.Start(request));           // OpenPort ...
//   ... OnPortOpened / OnReply / OnTimeout / OnAnswer ...
//   until a Finished action: then, if Ok, take Image() (read) or Info()
//   (information read) into the document.
//
// Operations:
//   ReadConfig   confirmation, then entry, identity, 16 blocks of 64 bytes, end.
//   WriteConfig  confirmation, then entry, identity, model check (single radio),
//                49 blocks of at most 16 bytes (image bytes 0..831 without
//                384..439), end. With RadioCount >= 1 a group write: after each
//                radio the engine waits for the next one on the same port.
//   ReadInfo     entry, identity, information record, version, end.
//   WriteInfo    entry, identity, information record, version, end.
//   PortSearch   only the search: every port of SearchPorts x handshaking 0..3
//                x stop bits 1..2 until a radio answers the entry command;
//                ends with SavePortSettings and Finished ok, or Finished failed.
// A read or write whose entry command goes unanswered twice searches the same
// way and goes on with the setting found; once a search has found the radio,
// a further failure of the same kind asks the user (Retry/Cancel) instead of
// searching again, so every exchange ends in a finish or a question.
// A reply is recognised only as the one the last command awaits.
//
// The owner of the operation packs the image (WriteConfig) and takes the
// information fields (WriteInfo) before Start, so a configuration that does
// not pack is refused before the port is even opened; results go into the
// document only after a successful Finished, so a failed read leaves it
// untouched.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "link/LinkActions.h"
#include "link/LinkState.h"
#include "link/PortSettings.h"
#include "link/RadioInfo.h"
#include "link/ReplyRecognition.h"
#include "codec/Document.h"

namespace vrt::link {

struct LinkRequest {
    LinkOperation Operation = LinkOperation::Idle;
    PortSettings Port;                                // where the exchange runs
    std::vector<std::string> SearchPorts;             // the ports a search tries, in this order
    // When SearchPorts is empty, asked for the ports once a search starts:
    // listing the system's ports scans every tty device, a cost a transfer
    // that never searches should not pay.
    std::function<std::vector<std::string>()> ListSearchPorts;
    RadioImageBytes Image = Document::FilledImage();  // WriteConfig: the packed image
    std::string ModelType = "5810";                   // WriteConfig: the configuration's model type (ModelNo)
    int BandCode = 65;                                // WriteConfig: BandCodeOf(BandText, ModelNo)
    int RadioCount = 0;                               // WriteConfig: 0 one radio; 1..999 a group of radios
    RadioInfo Info;                                   // WriteInfo: the fields to write
};

class LinkEngine {
public:
    // Begins a session (the engine must be idle). ReadConfig and WriteConfig
    // ask for confirmation once the port is open.
    LinkActions Start(LinkRequest request);
    // A complete reply frame (ReplyAssembler), cut to the expected length.
    LinkActions OnReply(std::span<const std::uint8_t> frame);
    // The reply timer ran out. Ignored when no reply is awaited.
    LinkActions OnTimeout();
    // Result of the last OpenPort.
    LinkActions OnPortOpened(bool ok);
    // Answer to the last Ask: true for OK/Retry, false for Cancel.
    LinkActions OnAnswer(bool yes);
    // The user ended the session (progress window closed, Ctrl+C): closes
    // the port and finishes with failure.
    LinkActions Cancel();

    bool Busy() const { return State.Operation != LinkOperation::Idle || Phase != PhaseKind::Idle; }
    const LinkState& GetState() const { return State; }
    // The session's port settings (after a successful search, the setting found).
    const PortSettings& Port() const { return Request.Port; }
    // ReadConfig result: the radio's 1024 bytes (0xFF where nothing was read).
    const RadioImageBytes& Image() const { return ImageBuf; }
    // ReadInfo result.
    const RadioInfo& Info() const { return InfoBuf; }

private:
    enum class PhaseKind { Idle, OpeningPort, Reopening, SearchOpening, Asking, Exchanging };

    int& Step();
    void Send(LinkActions& out, std::vector<std::uint8_t> bytes, std::size_t expected, ReplyKind awaited);
    void SendEntry(LinkActions& out);
    void SendSearchEntry(LinkActions& out);
    void SendIdentityRequest(LinkActions& out);
    void SendAck(LinkActions& out);
    void SendEnd(LinkActions& out);
    void RequestNextBlock(LinkActions& out);
    void SendNextWriteBlock(LinkActions& out);
    void SendReadInfo(LinkActions& out);
    void SendWriteInfo(LinkActions& out);
    void SendReadVersion(LinkActions& out);
    void SendWriteVersion(LinkActions& out);
    void FinishTransfer(LinkActions& out);
    void ShowTransferProgress(LinkActions& out);
    void StoreIdentity(std::span<const std::uint8_t> frame);
    void AdvanceStep(LinkActions& out);
    void EntryAcknowledged(LinkActions& out);
    void ModelCheck(LinkActions& out);
    void AskUser(LinkActions& out, AskKind kind);
    void RestartTransfer(LinkActions& out);
    void EndLink(LinkActions& out, bool ok, FailReason reason);
    void Finish(LinkActions& out, bool ok, FailReason reason);
    void SearchOrAsk(LinkActions& out);
    void StartPortSearch(LinkActions& out);
    void TryNextSetting(LinkActions& out, bool advance);
    void SearchFound(LinkActions& out);
    void SearchFailed(LinkActions& out);

    LinkRequest Request;
    LinkState State;
    PhaseKind Phase = PhaseKind::Idle;
    AskKind Asked = AskKind::AskRestart;
    bool AwaitingReply = false;
    ReplyKind Awaited = ReplyKind::None;  // the reply the last command sent asks for
    bool PortOpen = false;
    RadioImageBytes ImageBuf = Document::FilledImage();
    RadioInfo InfoBuf;
};

}  // namespace vrt::link
