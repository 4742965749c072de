// The link engine driven by arbitrary events: the radio's true replies,
// arbitrary bytes in arbitrary pieces, well-formed replies of the wrong
// kind, time-outs, port results, answers and cancels. Whatever happens:
//  - every run ends in a finish or a question within a bounded number of
//    events, and searches at most once between two questions;
//  - nothing is sent on a closed port, nothing happens after the finish, and
//    the port is closed by then;
//  - no false success: a read that succeeds took every block from a block
//    reply at its address, and a write that succeeds had every block
//    acknowledged.
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "FuzzTarget.h"
#include "link/LinkEngine.h"
#include "link/LinkFrames.h"
#include "link/ReplyAssembler.h"
#include "sim/VirtualRadio.h"

using namespace vrt;
using namespace vrt::link;
using vrt::fuzz::Input;

namespace {

// Engine inputs allowed between two questions, finishes or radios of a group.
constexpr int MaxEventsWithoutEnd = 5000;
// Time-outs a group write may spend waiting for its next radio before the
// user closes the window.
constexpr int PatienceForNextRadio = 50;

const LinkOperation Operations[] = {LinkOperation::ReadConfig, LinkOperation::WriteConfig, LinkOperation::ReadInfo,
                                    LinkOperation::WriteInfo, LinkOperation::PortSearch};

std::vector<int> WriteBlockAddresses() {
    std::vector<int> a;
    for (int at = 0; at <= 368; at += 16) a.push_back(at);
    for (int at = 440; at <= 488; at += 16) a.push_back(at);
    a.push_back(504);
    for (int at = 512; at <= 816; at += 16) a.push_back(at);
    return a;
}

class Harness {
public:
    explicit Harness(Input& in) : In(in) {}

    void Run() {
        const std::uint8_t op = In.Byte();
        const std::uint8_t flags = In.Byte();
        LinkRequest request;
        request.Operation = Operations[op % std::size(Operations)];
        request.Port = {"p0", 0, 1};
        const int ports = 1 + (flags >> 3) % 3;
        for (int i = 0; i < ports; ++i) request.SearchPorts.push_back("p" + std::to_string(i));
        if (request.Operation == LinkOperation::WriteConfig && (flags & 4)) request.RadioCount = 1 + (flags & 3);
        if (flags & 0x20) Radio.Identity() = sim::IdentityOf("4716", "136 - 174 MHz");
        for (std::size_t i = 0; i < request.Image.size(); ++i) request.Image[i] = static_cast<std::uint8_t>(i * 13);
        for (std::size_t i = 0; i < Radio.MemoryBytes().size(); ++i)
            Radio.MemoryBytes()[i] = static_cast<std::uint8_t>(i * 7 + 1);
        Operation = request.Operation;
        Carry(Engine.Start(request));

        while (!Done && !In.Empty()) Step();
        // The radio goes silent: from wherever the run is, it must come to an end.
        int waited = 0;
        while (!Done && !AskPending) {
            Count();
            if (OpenPending) {
                OpenPending = false;
                PortOpen = true;
                Carry(Engine.OnPortOpened(true));
            } else if (Engine.GetState().NextRadioPending && ++waited > PatienceForNextRadio) {
                Carry(Engine.Cancel());
            } else {
                const LinkActions actions = Engine.OnTimeout();
                FUZZ_CHECK(!actions.empty());  // else the engine waits for nothing: a hang
                Carry(actions);
            }
        }
    }

private:
    void Count() {
        ++EventsSinceEnd;
        FUZZ_CHECK(EventsSinceEnd <= MaxEventsWithoutEnd);
    }

    void Step() {
        Count();
        if (OpenPending) {
            OpenPending = false;
            PortOpen = In.Byte() % 8 != 7;
            Carry(Engine.OnPortOpened(PortOpen));
            return;
        }
        if (AskPending) {
            AskPending = false;
            Carry(Engine.OnAnswer(In.Byte() & 1));
            return;
        }
        const std::uint8_t e = In.Byte();
        switch (e % 5) {
            case 0:
                Carry(Engine.OnTimeout());
                break;
            case 1: {  // what the radio answers, in two pieces
                if (!LastSent) break;
                const auto reply = Radio.Receive(LastSent->Bytes);
                const std::size_t cut = reply.empty() ? 0 : In.Byte() % (reply.size() + 1);
                Feed({reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut)});
                Feed({reply.begin() + static_cast<std::ptrdiff_t>(cut), reply.end()});
                break;
            }
            case 2:
                Feed(In.Take(In.Byte() % 80));
                break;
            case 3:
                Feed(WrongKindReply(e >> 3));
                break;
            case 4:
                if (e >= 250) Carry(Engine.Cancel());
                break;
        }
    }

    // A well-formed reply of some kind, the length of the awaited one.
    std::vector<std::uint8_t> WrongKindReply(int kind) {
        const std::size_t length = LastSent ? LastSent->ExpectedLength : 1;
        std::vector<std::uint8_t> f;
        switch (kind % 5) {
            case 0: f = {AckByte}; break;
            case 1: f = {'P', '5', '8', '1', '0', 65, 252, 0}; break;
            case 2: {
                const int address = LastSent && LastSent->Bytes.size() >= 3 ? LastSent->Bytes[1] << 8 | LastSent->Bytes[2] : 0;
                f = {'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address), 64};
                break;
            }
            case 3: f = {'N', 'T', 'K', '-'}; break;
            case 4: f = {'V', '1', '.', '0', '0'}; break;
        }
        f.resize(std::max<std::size_t>(length, 2), 0x5A);
        if (kind % 5 == 3) f.back() = FrameChecksum(f);
        return f;
    }

    void Feed(const std::vector<std::uint8_t>& bytes) {
        const auto frame = Assembler.Feed(bytes);
        if (!frame) return;
        const std::optional<SendFrame> sent = LastSent;
        LinkActions actions = Engine.OnReply(*frame);
        // The engine moved on: it took this frame as the reply to what it sent.
        if (!actions.empty() && sent && sent->Bytes.size() >= 4) {
            const int address = sent->Bytes[1] << 8 | sent->Bytes[2];
            if (sent->Bytes[0] == 'R' && Operation == LinkOperation::ReadConfig)
                Taken[address] = std::vector<std::uint8_t>(frame->begin() + 4, frame->end());
            if (sent->Bytes[0] == 'W' && Operation == LinkOperation::WriteConfig) Acked.insert(address);
        }
        Carry(std::move(actions));
    }

    void Carry(LinkActions actions) {
        for (const LinkAction& action : actions) Handle(action);
    }

    void Handle(const LinkAction& action) {
        FUZZ_CHECK(!Done);
        if (const auto* send = std::get_if<SendFrame>(&action)) {
            FUZZ_CHECK(PortOpen && !OpenPending && !AskPending);
            LastSent = *send;
            Assembler.Expect(send->ExpectedLength);
        } else if (std::holds_alternative<OpenPort>(action)) {
            FUZZ_CHECK(!OpenPending);
            OpenPending = true;
            PortOpen = false;
            LastSent.reset();
        } else if (std::holds_alternative<ClosePort>(action)) {
            PortOpen = false;
            LastSent.reset();
            Assembler.Reset();
        } else if (std::holds_alternative<Ask>(action)) {
            AskPending = true;
            LastSent.reset();
            EventsSinceEnd = 0;
            Searches = 0;
        } else if (const auto* search = std::get_if<SearchStatus>(&action)) {
            if (search->Active) FUZZ_CHECK(++Searches <= 1);
        } else if (std::holds_alternative<BatchRadio>(action)) {
            EventsSinceEnd = 0;
            Searches = 0;
            Acked.clear();
        } else if (const auto* finished = std::get_if<Finished>(&action)) {
            Done = true;
            FUZZ_CHECK(!PortOpen || OpenPending);
            if (finished->Ok) CheckSuccess();
        }
    }

    void CheckSuccess() {
        if (Operation == LinkOperation::ReadConfig) {
            for (int address = 0; address < 1024; address += 64) {
                const auto it = Taken.find(address);
                FUZZ_CHECK(it != Taken.end() && it->second.size() == 64);
                FUZZ_CHECK(std::equal(it->second.begin(), it->second.end(), Engine.Image().begin() + address));
            }
        }
        if (Operation == LinkOperation::WriteConfig)
            for (int address : WriteBlockAddresses()) FUZZ_CHECK(Acked.count(address) == 1);
    }

    Input& In;
    LinkEngine Engine;
    ReplyAssembler Assembler;
    sim::VirtualRadio Radio;
    LinkOperation Operation = LinkOperation::Idle;
    std::optional<SendFrame> LastSent;
    bool PortOpen = false;
    bool OpenPending = false;
    bool AskPending = false;
    bool Done = false;
    int EventsSinceEnd = 0;
    int Searches = 0;
    std::map<int, std::vector<std::uint8_t>> Taken;
    std::set<int> Acked;
};

}  // namespace

VRT_FUZZ_TARGET(link_engine) {
    Input in(data, size);
    Harness(in).Run();
}
