/*
 * Builds the row of radios and moves the cable along it. Receive passes bytes to the current
 * radio. Once that radio has completed a session and its entry run reaches EntriesWhenDone,
 * Connect advances Current and reapplies the stored line settings and the session callback.
 */
#include "sim/RadioLineup.h"

namespace vrt::sim {

RadioLineup::RadioLineup(int count, RadioIdentity identity, const Memory& fresh, FaultPlan faults) {
    for (int k = 1; k <= count; ++k) {
        auto radio = std::make_unique<VirtualRadio>(identity);
        radio->MemoryBytes() = fresh;
        // Later radios get only EntriesWhileMoving silent entries, standing for the commands lost
        // while the cable moves; the requested faults apply to radio 1 alone.
        if (k == 1)
            radio->Faults = faults;
        else
            radio->Faults.SilentEntries = EntriesWhileMoving;
        Radios.push_back(std::move(radio));
    }
    if (count >= 1) Connect(1);
}

void RadioLineup::Connect(int k) {
    Current = k;
    // Past the last radio, Current is Count()+1 and Receive answers nothing.
    if (k > Count()) return;
    VirtualRadio& radio = Radio(k);
    radio.SetLine(Handshaking, StopBits);
    radio.OnSessionCompleted = [this, k] {
        if (OnSessionCompleted) OnSessionCompleted(k);
    };
}

void RadioLineup::SetLine(int handshaking, int stopBits) {
    Handshaking = handshaking;
    StopBits = stopBits;
    // Stored even with no radio on the cable, so each radio reached later starts with the client's
    // current settings.
    if (Current <= Count()) Radio(Current).SetLine(handshaking, stopBits);
}

std::vector<std::uint8_t> RadioLineup::Receive(std::span<const std::uint8_t> bytes) {
    if (Current > Count()) return {};
    VirtualRadio& radio = Radio(Current);
    auto reply = radio.Receive(bytes);
    if (radio.CompletedSessions() > 0 && radio.EntryRun() >= EntriesWhenDone) Connect(Current + 1);
    return reply;
}

}  // namespace vrt::sim
