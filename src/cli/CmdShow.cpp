// vrt5810-cli show IN.dat [--language en|zh]
#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/LanguageOption.h"
#include "display/ChannelCellText.h"
#include "codec/ConfigFile.h"
#include "display/ReportData.h"
#include "texts/ChannelInfoTexts.h"
#include "texts/PrintTexts.h"

namespace vrt::cli {

namespace {

// Language is "en" unless --language sets it.
struct ShowOptions {
    std::string In;
    std::string Language = "en";
};

// Columns a text takes on a terminal: the wide (East Asian) characters two.
std::size_t DisplayWidth(std::string_view text) {
    // Decodes UTF-8 from the lead byte's length bits and adds the low six bits of each
    // continuation byte. For example, E4 B8 AD gives 0x4E2D, which is in the 0x2E80..0xA4CF range
    // and counts 2. A sequence cut off at the end stops at the text's end, and a stray
    // continuation byte counts as one column.
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0) {
            len = 4, cp = c & 0x07;
        } else if (c >= 0xE0) {
            len = 3, cp = c & 0x0F;
        } else if (c >= 0xC0) {
            len = 2, cp = c & 0x1F;
        }
        for (std::size_t k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                          (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                          (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                          (cp >= 0xFFE0 && cp <= 0xFFE6);
        width += wide ? 2 : 1;
        i += len;
    }
    return width;
}

std::string Pad(const std::string& text, std::size_t width) {
    const std::size_t w = DisplayWidth(text);
    // Pads with spaces to the given width but never cuts a longer text.
    return text + std::string(width > w ? width - w : 0, ' ');
}

// Each column is as wide as its widest cell over all rows, and rows of different lengths are
// allowed. Cells are padded to width + 1 after a space, which puts at least two spaces between
// columns. Trailing spaces are removed, so a row of empty cells prints as an empty line.
void PrintTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
    for (const auto& row : rows) {
        std::string line = " ";
        for (std::size_t c = 0; c < row.size(); ++c) line += " " + Pad(row[c], widths[c] + 1);
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

void PrintSection(std::ostream& out, const ReportSection& section) {
    out << '\n' << section.Caption << '\n';
    std::vector<std::vector<std::string>> rows;
    for (const ReportLine& line : section.Lines) {
        // Text lines take one cell, so they also widen the first column of the label rows.
        if (line.Kind == ReportLineKind::Text)
            rows.push_back({line.Value});
        else
            rows.push_back({line.Label, line.Value});
    }
    PrintTable(out, rows);
}

// The channel table: the grid's columns, then the settings only the channel
// dialog shows, channels in ascending number.
void PrintChannels(std::ostream& out, const Document& doc, int language) {
    namespace chinfo = texts::chinfo;
    out << '\n' << texts::print::SectionChecks.In(language, 0) << '\n';
    const ConfigRecord& rec = doc.WorkRecord;
    std::vector<const ChannelEntry*> entries;
    // ChNum is clamped to 0..MaxChannels, so an out-of-range count in the file cannot index past
    // Channels.
    for (int i = 0; i < std::clamp<int>(rec.ChNum, 0, MaxChannels); ++i) entries.push_back(&rec.Channels[i]);
    // A stable sort keeps storage order among channels with the same number.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ChannelEntry* a, const ChannelEntry* b) { return a->ChNo < b->ChNo; });

    std::vector<std::string> heading;
    // The heading has 15 columns: 10 grid headings, edit labels 5, 8 and 10, and checks 0 and 2.
    // Each row matches it: the channel number, 12 cell columns and the 2 on/off flags.
    for (std::size_t c = 0; c <= 9; ++c) heading.emplace_back(chinfo::GridHeadings.In(language, c));
    for (std::size_t label : {5, 8, 10}) heading.emplace_back(chinfo::EditLabels.In(language, label));
    for (std::size_t check : {0, 2}) heading.emplace_back(chinfo::EditChecks.In(language, check));
    std::vector<std::vector<std::string>> rows{heading};
    for (const ChannelEntry* e : entries) {
        std::vector<std::string> row{std::to_string(e->ChNo)};
        for (ChannelColumn column : {ColRxFreq, ColTxFreq, ColDecTone, ColEncTone, ColTxPower, ColScanAdd, ColOptSignal,
                           ColPttId, ColBandwidth, ColSpUnmute, ColBusyLockout, ColAutodialMemory})
            row.push_back(ChannelCellTextOf(doc, language, *e, column).Text);
        for (int flag : {e->BeatShift, e->Compander})
            row.emplace_back(texts::print::OnOffWords.In(language, flag != 0));
        rows.push_back(std::move(row));
    }
    PrintTable(out, rows);
}

void RunShow(const ShowOptions& options) {
    const int language = LanguageOf(options.Language);
    Document doc;
    Check(LoadConfigFile(doc, options.In));
    std::ostream& out = std::cout;
    // Output order: the title, the model section, the channel table, then the nine remaining
    // sections in the order listed.
    out << texts::print::ReportTitle.In(language) << '\n';
    PrintSection(out, ModelSection(doc, language));
    PrintChannels(out, doc, language);
    for (const auto& section :
         {OptionSection(doc, language), KeySection(doc, language), ScanSection(doc, language),
          DtmfSection(doc, language), AutodialSection(doc, language), KestrelSection(doc, language),
          FleetListSection(doc, language), TestFreqSection(doc, language), MessageSection(doc, language)})
        PrintSection(out, section);
    out.flush();
}

}  // namespace

void AddShowCommand(CLI::App& app) {
    auto options = std::make_shared<ShowOptions>();
    auto* cmd = app.add_subcommand("show", "Show a data file as text: channels and every section");
    cmd->add_option("IN", options->In, "Data file to read (.dat)")->required();
    AddLanguageOption(cmd, options->Language);
    cmd->callback([options] { RunShow(*options); });
}

}  // namespace vrt::cli
