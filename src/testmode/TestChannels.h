#pragma once
// The test channels the radio reports in test mode: channel number with its
// receive and transmit frequency as 8 hexadecimal digits of the report (the
// stored frequency digits for a programmed channel).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vrt::testmode {

struct TestChannelRow {
    int Channel = 0;
    std::string Rx;  // 8 characters
    std::string Tx;
    bool operator==(const TestChannelRow&) const = default;
};

// The row an 8-byte channel report gives (bytes 0..3 receive, 4..7
// transmit, each byte as two hexadecimal digits); nothing for an empty
// channel (both FFFFFFFF).
std::optional<TestChannelRow> RowOfReport(int channel, std::span<const std::uint8_t> report);

class TestChannelTable {
public:
    static constexpr std::size_t MaxRows = 16;

    const TestChannelRow* Find(int channel) const;
    // Updates the channel's row, or appends it when there is room.
    void Put(const TestChannelRow& row);
    // Removes the channel's row, closing the gap.
    void Remove(int channel);
    // A report for the channel: stored, or the row removed when the channel is empty.
    void TakeReport(int channel, std::span<const std::uint8_t> report);
    void Clear() { Rows.clear(); }
    const std::vector<TestChannelRow>& All() const { return Rows; }

    // Same number of channels as expected, and for each expected channel a
    // row with the same number and the same texts.
    bool Matches(const std::vector<TestChannelRow>& expected) const;

private:
    std::vector<TestChannelRow> Rows;
};

}  // namespace vrt::testmode

namespace vrt {
struct ConfigRecord;
}

namespace vrt::testmode {
// The test channels the configuration holds (its test frequencies), to hold
// the radio's report against.
std::vector<TestChannelRow> ExpectedTestChannels(const ConfigRecord& record);
}  // namespace vrt::testmode
