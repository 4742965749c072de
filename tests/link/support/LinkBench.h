#pragma once
// A programming cable on a virtual clock: carries out a LinkEngine's actions
// against virtual radios on named ports, with the 300 ms reply timer, reply
// delays and line settings, and no sleeping. Asks are answered from a list;
// an Ask with no answer left stops the run (the test then looks at it).
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "link/LinkEngine.h"
#include "link/ReplyAssembler.h"
#include "sim/RadioLineup.h"
#include "sim/VirtualRadio.h"

namespace vrt::link::test {

class LinkBench {
public:
    // Ports that exist; a port with a null radio has nothing connected.
    std::map<std::string, sim::VirtualRadio*> Ports;
    // Ports with a row of radios on them (a group write).
    std::map<std::string, sim::RadioLineup*> Lineups;
    std::deque<bool> Answers;

    LinkEngine Engine;
    std::vector<LinkAction> Actions;  // every action, in order
    std::optional<Finished> Result;
    std::optional<Ask> Unanswered;
    long Now = 0;  // ms
    int Timeouts = 0;

    std::function<void(const LinkAction&)> OnAction;  // after the bench carried it out
    std::function<void()> OnTimeoutHook;              // before the engine hears of a time-out
    // Changes (or drops, by emptying) the radio's answer to a command before it goes on the wire.
    std::function<void(const SendFrame&, std::vector<std::uint8_t>&)> Tamper;

    // Runs until Finished or an unanswered Ask; fails the test on a hang.
    void Run(LinkRequest request);
    // Same, continuing a stopped run with more answers.
    void Continue();

    template <class T>
    std::vector<T> All() const {
        std::vector<T> found;
        for (const auto& a : Actions)
            if (const T* t = std::get_if<T>(&a)) found.push_back(*t);
        return found;
    }
    std::vector<AskKind> AskKinds() const;
    std::vector<int> Percents() const;
    // Queues actions the test got from the engine itself (e.g. from Cancel()).
    void Carry(LinkActions actions);

private:
    struct InFlight {
        long At;
        std::vector<std::uint8_t> Bytes;
    };
    void Loop();

    ReplyAssembler Assembler;
    std::deque<LinkAction> Queue;
    std::vector<InFlight> Wire;
    std::optional<long> TimerDeadline;
    std::optional<PortSettings> OpenAt;
};

}  // namespace vrt::link::test
