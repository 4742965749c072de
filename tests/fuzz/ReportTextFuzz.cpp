// The texts of `show` and of the printed report for any loadable .dat file,
// in both languages: every one of them is well-formed UTF-8.
#include <algorithm>
#include <string_view>

#include "FuzzTarget.h"
#include "display/ChannelCellText.h"
#include "codec/NewConfig.h"
#include "codec/RecordFormat.h"
#include "display/ReportData.h"
#include "texts/Texts.h"

using namespace vrt;

namespace {

// Checks the lead-byte classes and their continuations. A lead byte below 0x80, 110xxxxx, 1110xxxx
// or 11110xxx announces 0, 1, 2 or 3 continuation bytes, and each of those must be 10xxxxxx. A
// lone continuation byte or 0xF8 and above gives -1.
bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int follow = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        // For a multi-byte lead, all its continuations must fit: "\xC3" alone has i=0, follow=1,
        // and 1 >= 1 refuses it. The +1 when follow is 0 makes the bound always hold for plain
        // ASCII.
        if (follow < 0 || i + static_cast<std::size_t>(follow) >= s.size() + (follow == 0 ? 1 : 0)) return false;
        // Advancing i over the continuation bytes means the outer loop resumes at the next lead
        // byte.
        for (int k = 0; k < follow; ++k)
            if ((static_cast<unsigned char>(s[++i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

void CheckSection(const ReportSection& section) {
    FUZZ_CHECK(IsUtf8(section.Caption));
    for (const ReportLine& line : section.Lines) {
        FUZZ_CHECK(IsUtf8(line.Label));
        FUZZ_CHECK(IsUtf8(line.Value));
    }
}

}  // namespace

VRT_FUZZ_TARGET(report_text) {
    // Inputs shorter than one stored record are skipped. Any bytes past StoredRecordSize are
    // ignored.
    if (size < StoredRecordSize) return;
    std::array<std::uint8_t, StoredRecordSize> bytes{};
    std::copy(data, data + StoredRecordSize, bytes.begin());
    const ConfigRecord record = DeserializeRecord(bytes);
    // Records the structure check refuses stop here. Only accepted ones are turned into a working
    // configuration.
    if (!CheckRecordStructure(record)) return;
    Document doc;
    doc.FileRecord = record;
    FileToWork(doc);

    // Both languages render from the same document, so a text is checked once per language.
    for (int language : {English, Chinese}) {
        const ReportHeader header = ReportHeaderOf(doc, language);
        FUZZ_CHECK(IsUtf8(header.Title));
        for (const ReportLine& line : header.Lines) FUZZ_CHECK(IsUtf8(line.Value));
        for (const ChannelBlock& block : ChannelBlocks(doc, language)) {
            FUZZ_CHECK(IsUtf8(block.Heading));
            for (const auto& [left, right] : block.Rows) FUZZ_CHECK(IsUtf8(left.Value) && IsUtf8(right.Value));
        }
        for (const auto& section :
             {ModelSection(doc, language), OptionSection(doc, language), KeySection(doc, language),
              ScanSection(doc, language), DtmfSection(doc, language), AutodialSection(doc, language),
              KestrelSection(doc, language), FleetListSection(doc, language), TestFreqSection(doc, language),
              MessageSection(doc, language)})
            CheckSection(section);
        // ChNum comes straight from the input bytes, so it is clamped before it indexes Channels.
        // A negative count reads no channel, and one above MaxChannels reads MaxChannels.
        const int channels = std::clamp<int>(doc.WorkRecord.ChNum, 0, MaxChannels);
        // Walks every ChannelColumn value from ColRxFreq through ColScanAddCheck by integer, for
        // each channel counted.
        for (int i = 0; i < channels; ++i)
            for (int column = ColRxFreq; column <= ColScanAddCheck; ++column)
                FUZZ_CHECK(IsUtf8(ChannelCellTextOf(doc, language, doc.WorkRecord.Channels[i],
                                                    static_cast<ChannelColumn>(column)).Text));
    }
}
