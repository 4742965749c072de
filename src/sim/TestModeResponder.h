#pragma once
// The test-mode side of the virtual radio: after the entry "HLXQME " it
// answers the short alignment commands from its tuning block (62 bytes) and
// the test frequencies of its memory, and keeps what the technician tunes.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vrt::sim {

inline constexpr std::size_t TuningBlockSize = 62;
using TuningBlock = std::array<std::uint8_t, TuningBlockSize>;

// The tuning block of a radio fresh from the factory.
TuningBlock DefaultTuningBlock();

class TestModeResponder {
public:
    enum class Outcome { NeedMore, Handled, Left };

    // Handles the command at the front of pending: NeedMore when its bytes
    // have not all arrived; otherwise consumed is set, reply called with
    // each answer, and Left returned for the end command. memory holds the
    // test frequencies (8 bytes per test channel from 0x280).
    Outcome Take(std::span<const std::uint8_t> pending, std::span<const std::uint8_t> memory,
                 std::size_t& consumed, const std::function<void(std::vector<std::uint8_t>)>& reply,
                 const std::vector<std::uint8_t>& identity);

    TuningBlock& Block() { return Tuning; }
    const TuningBlock& Block() const { return Tuning; }
    bool Transmitting() const { return Keyed; }
    bool Wide() const { return WideBand; }
    int Signalling() const { return SignallingNo; }
    int SelectedCode() const { return Selected; }
    // Every value written live, in order (code, value).
    const std::vector<std::pair<int, int>>& Writes() const { return WriteLog; }

private:
    std::uint8_t ValueOfCode(int code) const;
    std::vector<std::uint8_t> ReadingOfSelected() const;

    TuningBlock Tuning = DefaultTuningBlock();
    bool Keyed = false;
    bool WideBand = true;
    int SignallingNo = 1;
    int Selected = 0;
    std::vector<std::pair<int, int>> WriteLog;
};

}  // namespace vrt::sim
