/*
 * Looks entries up by number in the lists of a configuration record, one linear scan per list.
 * Each public lookup passes FindIn the list, the record's stored count for it and a lambda that
 * reads an entry's number.
 */
#include "codec/RecordLookup.h"

#include <algorithm>

namespace vrt {

namespace {

// The stored count is clamped to 0..list.size(), so a negative or too large count never reads past
// the list. The result is 1-based so that 0 can mean not found. Example: count 3 with numbers 5,
// 2, 9 and no 2 gives 2.
template <typename List, typename Number>
int FindIn(const List& list, int count, int no, Number number) {
    count = std::clamp(count, 0, static_cast<int>(list.size()));
    for (int i = 0; i < count; ++i)
        if (number(list[i]) == no) return i + 1;
    return 0;
}

}  // namespace

int FindChannel(const ConfigRecord& r, int no) {
    return FindIn(r.Channels, r.ChNum, no, [](const ChannelEntry& e) { return e.ChNo; });
}
int FindTestFreq(const ConfigRecord& r, int no) {
    return FindIn(r.TestFreqs, r.TestFreqCount, no, [](const TestFreqEntry& e) { return e.No; });
}
int FindFleetEntry(const ConfigRecord& r, int no) {
    return FindIn(r.Fleets, r.FleetCount, no, [](const FleetEntry& e) { return e.No; });
}
int FindAutodialEntry(const ConfigRecord& r, int no) {
    return FindIn(r.Autodial, r.AutodialCount, no, [](const AutodialEntry& e) { return e.No; });
}

}  // namespace vrt
