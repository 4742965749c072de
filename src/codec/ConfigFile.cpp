/*
 * Reads and writes the single-record .dat file and tells whether the working record differs from
 * the file. On load, ReadConfigRecord reads, decodes and checks the record before LoadConfigFile
 * commits it. On save, ConfigFileBytes builds the new contents, ReplaceFile writes them, and
 * FileSaved updates the document only after a successful write. IsSameAsFile decides the modified
 * state.
 */
#include "codec/ConfigFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "codec/ModelBand.h"
#include "codec/NewConfig.h"
#include "codec/RecordFormat.h"
#include "codec/ReplaceFile.h"

namespace vrt {

namespace {

Status FileFailure(const std::string& path, std::string_view what) {
    return Status::Failure(fmt::format("file '{}': {}", path, what));
}

std::string SystemError() {
    return std::strerror(errno);
}

}  // namespace

Status ReadConfigRecord(const std::string& path, ConfigRecord& record) {
    std::error_code ec;
    // The directory check comes before opening, so that case gets a message that names it.
    if (std::filesystem::is_directory(path, ec)) return FileFailure(path, "it is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileFailure(path, "cannot be opened: " + SystemError());
    std::array<std::uint8_t, StoredRecordSize> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    const auto got = in.gcount();
    // A shorter file is refused. Bytes past the record are never read, so a longer file loads.
    if (got != static_cast<std::streamsize>(bytes.size()))
        return FileFailure(path, fmt::format("{} bytes, a configuration has {}", got, StoredRecordSize));
    ConfigRecord loaded = DeserializeRecord(bytes);
    // The structure is checked on a local copy, so a failing file leaves the caller's record as it
    // was.
    if (auto check = CheckRecordStructure(loaded); !check.Ok())
        return check.WithContext(fmt::format("file '{}'", path));
    record = loaded;
    return Status::Success();
}

// FileRecord is set first; FileToWork then fills the working record and its derived band fields. A
// failed read changes nothing in the document.
Status LoadConfigFile(Document& doc, const std::string& path) {
    ConfigRecord loaded;
    if (auto read = ReadConfigRecord(path, loaded); !read.Ok()) return read;
    doc.FileRecord = loaded;
    FileToWork(doc);
    doc.CurFilePath = path;
    doc.IsNewFile = false;
    return Status::Success();
}

Status ConfigFileBytes(Document& doc, const std::string& path, std::vector<std::uint8_t>& contents) {
    // The working record's model section is refreshed only after the path check passes, so an
    // unusable path leaves the document untouched.
    if (Status usable = CheckOutputPath(path); !usable) return usable;
    RefreshModelSection(doc.WorkRecord, doc);
    const StoredRecord bytes = SerializeRecord(doc.WorkRecord);

    // Whatever a longer existing file holds past the record stays.
    contents.assign(bytes.begin(), bytes.end());
    std::ifstream old(path, std::ios::binary);
    // A missing or shorter old file contributes no tail. For an old file of 1641 + 5000 bytes,
    // chunks of 4096 and 904 are appended. After the short read, gcount is 0 on the next pass,
    // which ends the loop.
    if (old && old.seekg(static_cast<std::streamoff>(StoredRecordSize))) {
        std::vector<char> tail(4096);
        while (old.read(tail.data(), static_cast<std::streamsize>(tail.size())) || old.gcount() > 0)
            contents.insert(contents.end(), tail.begin(), tail.begin() + old.gcount());
    }
    return Status::Success();
}

void FileSaved(Document& doc, const std::string& path) {
    // From here on IsSameAsFile holds, until the working record changes again.
    doc.FileRecord = doc.WorkRecord;
    doc.CurFilePath = path;
    doc.IsNewFile = false;
}

Status SaveConfigFile(Document& doc, const std::string& path) {
    std::vector<std::uint8_t> contents;
    if (Status made = ConfigFileBytes(doc, path, contents); !made) return made;
    if (auto written = ReplaceFile(path, contents); !written.Ok()) return written;
    FileSaved(doc, path);
    return Status::Success();
}

namespace {

// Every entry i < count of `file` has a partner in `work`: the one at the
// same position when its number agrees, else the first with that number.
template <typename Entry, std::size_t N, typename NumberOf, typename Find, typename Same>
bool ListsMatch(const std::array<Entry, N>& fileList, const std::array<Entry, N>& workList, int count,
                NumberOf numberOf, Find find, Same same) {
    // Counts outside 0..N are clamped, so a bad count never reads past the arrays.
    count = std::clamp(count, 0, static_cast<int>(N));
    for (int i = 0; i < count; ++i) {
        const Entry& fileEntry = fileList[i];
        const Entry* workEntry = &workList[i];
        // find returns a 1-based position, or 0 when there is none. For example, a file entry
        // numbered 3 facing a work entry numbered 5 is compared with work[1] when find(3) returns
        // 2.
        if (numberOf(*workEntry) != numberOf(fileEntry)) {
            const int position = find(numberOf(fileEntry));
            if (position == 0) return false;
            workEntry = &workList[position - 1];
        }
        if (!same(*workEntry, fileEntry)) return false;
    }
    return true;
}

}  // namespace

// The counts must match first; then the scalar fields, the text fields and the whole sections are
// compared, and finally the lists, walking the file record's order. Fleets compare only Fleet and
// Id, while channels must be equal in every field, ChNo included.
bool IsSameAsFile(const Document& doc) {
    const ConfigRecord& w = doc.WorkRecord;
    const ConfigRecord& f = doc.FileRecord;
    if (w.ChNum != f.ChNum || w.AutodialCount != f.AutodialCount || w.FleetCount != f.FleetCount ||
        w.TestFreqCount != f.TestFreqCount)
        return false;
    if (w.RadioVersion != f.RadioVersion || w.RadioDate != f.RadioDate || w.RadioModel != f.RadioModel ||
        w.ModelText != f.ModelText || w.RadioMark != f.RadioMark || w.RadioBandCode != f.RadioBandCode ||
        w.ModelCode != f.ModelCode || w.BandCode != f.BandCode)
        return false;
    if (w.EmbMessage1 != f.EmbMessage1 || w.EmbMessage2 != f.EmbMessage2) return false;
    if (!(w.Opt == f.Opt) || !(w.Keys == f.Keys) || !(w.Scan == f.Scan) || !(w.Dtmf == f.Dtmf) ||
        !(w.Kestrel == f.Kestrel))
        return false;

    const auto fleetSame = ListsMatch(
        f.Fleets, w.Fleets, f.FleetCount, [](const FleetEntry& e) { return e.No; },
        [&](int no) { return FindFleetEntry(w, no); },
        [](const FleetEntry& a, const FleetEntry& b) { return a.Fleet == b.Fleet && a.Id == b.Id; });
    if (!fleetSame) return false;
    const auto testSame = ListsMatch(
        f.TestFreqs, w.TestFreqs, f.TestFreqCount, [](const TestFreqEntry& e) { return e.No; },
        [&](int no) { return FindTestFreq(w, no); },
        [](const TestFreqEntry& a, const TestFreqEntry& b) {
            return a.RxFreq == b.RxFreq && a.TxFreq == b.TxFreq && a.RxState == b.RxState &&
                   a.TxState == b.TxState;
        });
    if (!testSame) return false;
    const auto autodialSame = ListsMatch(
        f.Autodial, w.Autodial, f.AutodialCount, [](const AutodialEntry& e) { return e.No; },
        [&](int no) { return FindAutodialEntry(w, no); },
        [](const AutodialEntry& a, const AutodialEntry& b) { return a.Code == b.Code; });
    if (!autodialSame) return false;
    return ListsMatch(
        f.Channels, w.Channels, f.ChNum, [](const ChannelEntry& e) { return e.ChNo; },
        [&](int no) { return FindChannel(w, no); },
        [](const ChannelEntry& a, const ChannelEntry& b) { return a == b; });
}

}  // namespace vrt
