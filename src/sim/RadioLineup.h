#pragma once
// Several radios programmed one after another over one cable, as in a group
// write. The radio on the cable is done once the PC keeps sending entry
// commands after a finished session with nothing else between them: it is
// waiting for the next radio. (A session's end alone does not tell: a write
// may read the radio before and after writing it.) The cable is then moved
// to the next radio: a few entry commands go unanswered, and the next radio
// answers with a fresh memory. After the last radio nothing answers.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "sim/VirtualRadio.h"

namespace vrt::sim {

class RadioLineup {
public:
    // Entry commands in a row, after a finished session, that take a radio off.
    static constexpr int EntriesWhenDone = 3;
    // Entry commands lost while the cable is moved to the next radio.
    static constexpr int EntriesWhileMoving = 3;

    // count radios of this identity, each starting with fresh; the first
    // radio gets faults.
    RadioLineup(int count, RadioIdentity identity, const Memory& fresh, FaultPlan faults = {});

    std::vector<std::uint8_t> Receive(std::span<const std::uint8_t> bytes);
    void SetLine(int handshaking, int stopBits);

    int Count() const { return static_cast<int>(Radios.size()); }
    // The radio on the cable, 1..Count(); Count() + 1 once all are done.
    int CurrentNumber() const { return Current; }
    // Radio k, 1..Count(); radios not yet reached hold the fresh memory.
    VirtualRadio& Radio(int k) { return *Radios.at(static_cast<std::size_t>(k - 1)); }
    const VirtualRadio& Radio(int k) const { return *Radios.at(static_cast<std::size_t>(k - 1)); }

    // A programming session of radio k ended with the end command.
    std::function<void(int k)> OnSessionCompleted;

private:
    void Connect(int k);

    std::vector<std::unique_ptr<VirtualRadio>> Radios;
    int Current = 1;
    int Handshaking = 0;
    int StopBits = 1;
};

}  // namespace vrt::sim
