/*
 * Turns the radio's 8-byte test-channel reports into rows of hexadecimal text, keeps at most one
 * row per channel in a table of up to 16, and builds the rows a configuration expects so the two
 * can be compared. A report that is short or all FFs removes the channel's row instead of storing
 * one.
 */
#include "testmode/TestChannels.h"

#include <algorithm>

#include <fmt/format.h>

namespace vrt::testmode {

std::optional<TestChannelRow> RowOfReport(int channel, std::span<const std::uint8_t> report) {
    if (report.size() < 8) return std::nullopt;
    // Uppercase, two digits per byte: bytes 43 50 50 00 give "43505000".
    const auto hex = [&](std::size_t from) {
        return fmt::format("{:02X}{:02X}{:02X}{:02X}", report[from], report[from + 1], report[from + 2],
                           report[from + 3]);
    };
    // Rx is taken from bytes 0..3 and Tx from bytes 4..7.
    TestChannelRow row{channel, hex(0), hex(4)};
    // A channel counts as empty only when both halves are all FF; one FFFFFFFF half alone still
    // gives a row.
    if (row.Rx == "FFFFFFFF" && row.Tx == "FFFFFFFF") return std::nullopt;
    return row;
}

const TestChannelRow* TestChannelTable::Find(int channel) const {
    const auto it = std::find_if(Rows.begin(), Rows.end(), [&](const auto& r) { return r.Channel == channel; });
    return it == Rows.end() ? nullptr : &*it;
}

void TestChannelTable::Put(const TestChannelRow& row) {
    const auto it =
        std::find_if(Rows.begin(), Rows.end(), [&](const auto& r) { return r.Channel == row.Channel; });
    // A row for a channel already present is replaced in place; a new channel beyond MaxRows is
    // dropped without notice.
    if (it != Rows.end()) {
        *it = row;
    } else if (Rows.size() < MaxRows) {
        Rows.push_back(row);
    }
}

void TestChannelTable::Remove(int channel) {
    std::erase_if(Rows, [&](const auto& r) { return r.Channel == channel; });
}

void TestChannelTable::TakeReport(int channel, std::span<const std::uint8_t> report) {
    if (auto row = RowOfReport(channel, report))
        Put(*row);
    else
        Remove(channel);
}

bool TestChannelTable::Matches(const std::vector<TestChannelRow>& expected) const {
    // Order does not matter, since each expected row is looked up by channel number.
    if (expected.size() != Rows.size()) return false;
    return std::all_of(expected.begin(), expected.end(), [&](const TestChannelRow& want) {
        const TestChannelRow* have = Find(want.Channel);
        return have && have->Rx == want.Rx && have->Tx == want.Tx;
    });
}

}  // namespace vrt::testmode

#include "codec/ConfigRecord.h"

namespace vrt::testmode {

namespace {

// A configuration may hold a test frequency shorter than its eight digits
// ("43505" for 435.05 MHz); the radio always reports all eight.
std::string EightDigits(std::string text) {
    // Only a non-empty, all-digit text shorter than 8 is padded with trailing zeros ("43505"
    // becomes "43505000"); any other text is left as it is.
    if (!text.empty() && text.size() < 8 && text.find_first_not_of("0123456789") == std::string::npos)
        text.append(8 - text.size(), '0');
    return text;
}

}  // namespace

std::vector<TestChannelRow> ExpectedTestChannels(const ConfigRecord& record) {
    std::vector<TestChannelRow> rows;
    // A negative count gives no rows, and a count above MaxTestFreqs is cut so the array is never
    // read past its end.
    const int count = std::clamp<int>(record.TestFreqCount, 0, MaxTestFreqs);
    for (int i = 0; i < count; ++i) {
        const auto& entry = record.TestFreqs[static_cast<std::size_t>(i)];
        rows.push_back({entry.No, EightDigits(entry.RxFreq.Value()), EightDigits(entry.TxFreq.Value())});
    }
    return rows;
}

}  // namespace vrt::testmode
