#pragma once
// What the printed report and `vrt5810-cli show` write for each section of a
// configuration: the section caption and its lines, each a caption and the
// text the editor window shows for it (a list's shown entry, "ON"/"OFF" for
// a check box). Everything comes from the record and the text tables
// through the same value functions the editors use, so no window has to be
// loaded to print, and the report can never say something the editors do not.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codec/Document.h"

namespace vrt {

enum class ReportLineKind {
    List,   // a list or text box: caption and shown text
    Check,  // a check box: caption and the ON/OFF word
    Text,   // a line of text without caption (the embedded message)
};

struct ReportLine {
    std::string Label;
    std::string Value;
    ReportLineKind Kind = ReportLineKind::List;
    // Kept in the record and in the window, but out of the user's sight
    // (the optional features window hides some of its controls). The
    // printout leaves these out; `show` lists them.
    bool Hidden = false;
};

struct ReportSection {
    std::string Caption;
    std::vector<ReportLine> Lines;
};

// One channel as the printout shows it: a heading ("Channel Edit 3"), four
// rows of two caption/value pairs and the scan-add check box.
struct ChannelBlock {
    int ChNo = 0;
    std::string Heading;
    // Rows: RX/TX frequency, decode/encode code, speaker unmute/TX power,
    // bandwidth/busy lockout.
    std::vector<std::pair<ReportLine, ReportLine>> Rows;
    ReportLine ScanAdd;
};

// The sections the print list offers, in print order.
enum class PrintSection { Channel = 0, Option, Key, Scan, Message };
inline constexpr int PrintSectionCount = 5;

// The report's title and the page header's labels and values.
struct ReportHeader {
    std::string Title;
    std::vector<ReportLine> Lines;  // model type, frequency, file name
};

ReportHeader ReportHeaderOf(const Document& doc, int language);

// The channels in ascending channel number, whatever their order in the record.
std::vector<ChannelBlock> ChannelBlocks(const Document& doc, int language);

// The editor sections of the printout.
ReportSection OptionSection(const Document& doc, int language);
ReportSection KeySection(const Document& doc, int language);
ReportSection ScanSection(const Document& doc, int language);
ReportSection MessageSection(const Document& doc, int language);
ReportSection SectionOf(PrintSection section, const Document& doc, int language);

// Sections that only `show` lists.
ReportSection DtmfSection(const Document& doc, int language);
// The autodial memories, in memory number order: "1" .. "8" and the code.
ReportSection AutodialSection(const Document& doc, int language);
ReportSection KestrelSection(const Document& doc, int language);
// The fleet list, in row order: "No. n" and "fleet / ID" as the grid shows them.
ReportSection FleetListSection(const Document& doc, int language);
// The test frequencies, in test channel order: "RX[MHz]" and "TX[MHz]" per channel.
ReportSection TestFreqSection(const Document& doc, int language);
// Model type, frequency band, file name and the radio information fields.
ReportSection ModelSection(const Document& doc, int language);

}  // namespace vrt
