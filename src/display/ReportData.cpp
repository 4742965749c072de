/*
 * Builds the content of the printed report from the document's working record: a header, one block
 * per channel, and one section per settings page. Each section is a list of labelled lines, and
 * each line has a kind: list value, check word or free text. Nearly every value goes through
 * FieldWordOf or the channel grid's cell texts, so the report shows what the editors show. Labels
 * come from the text tables in the requested language. Sections of numbered entries (autodial,
 * fleet list, test frequencies) walk entry numbers from 1 upward and print the entries with each
 * number, so lines come out in number order whatever the record order.
 */
#include "display/ReportData.h"

#include <fmt/format.h>

#include <algorithm>

#include "codec/FreqCodec.h"
#include "display/ChannelCellText.h"
#include "display/EditorValues.h"
#include "display/FieldWords.h"
#include "texts/ChannelInfoTexts.h"
#include "texts/DtmfTexts.h"
#include "texts/FleetTexts.h"
#include "texts/MainTexts.h"
#include "texts/OptTexts.h"
#include "texts/PrintTexts.h"
#include "texts/RadioInfoTexts.h"
#include "texts/ScanTexts.h"
#include "texts/TestFreTexts.h"

namespace vrt {

namespace {

namespace chinfo = texts::chinfo;
namespace opt = texts::opt;
namespace scan = texts::scan;
namespace dtmf = texts::dtmf;
namespace fleet = texts::fleet;

// The hidden flag is only stored on the line here; nothing in these builders acts on it.
ReportLine List(std::string label, std::string value, bool hidden = false) {
    return {std::move(label), std::move(value), ReportLineKind::List, hidden};
}

// Check lines carry the ON/OFF word of the language, index 1 for on and 0 for off.
ReportLine Check(std::string label, bool on, int language, bool hidden = false) {
    return {std::move(label), texts::print::OnOffWords.In(language, on ? 1 : 0), ReportLineKind::Check,
            hidden};
}

// A line showing a field of the working record as its editor does: a
// check box gets its ON/OFF word, anything else its shown text.
ReportLine FieldLine(const Document& doc, int language, std::string label, std::string_view field,
                     bool hidden = false) {
    // An unknown field is not treated as a check box. It gives a List line, and its value is empty
    // because FieldWordOf returns empty for it.
    const FieldDef* f = FindField(field);
    const bool check = f && (f->Words == ShownAs::Check || f->Words == ShownAs::CheckNonZero);
    return {std::move(label), FieldWordOf(doc, language, field),
            check ? ReportLineKind::Check : ReportLineKind::List, hidden};
}

std::string Frequency(const Document& doc, std::string_view stored) {
    return FreqStoredToText(stored, doc.BandLow).Text;
}

}  // namespace

// Three lines: model number, band text and file path, each taken as stored in the document rather
// than from the text tables.
ReportHeader ReportHeaderOf(const Document& doc, int language) {
    return {texts::print::ReportTitle.In(language),
            {List(texts::main::ModelTypeLabel.In(language), doc.ModelNo),
             List(texts::main::FrequencyLabel.In(language), doc.BandText),
             List(texts::print::FileNameWord.In(language), doc.CurFilePath)}};
}

std::vector<ChannelBlock> ChannelBlocks(const Document& doc, int language) {
    const ConfigRecord& rec = doc.WorkRecord;
    // ChNum is clamped so a count above MaxChannels or below zero cannot index past the channel
    // array; a negative count gives no blocks.
    const int count = std::clamp<int>(rec.ChNum, 0, MaxChannels);
    std::vector<const ChannelEntry*> entries;
    for (int i = 0; i < count; ++i) entries.push_back(&rec.Channels[static_cast<std::size_t>(i)]);
    // Blocks come out in channel-number order. Stable sorting keeps record order among entries
    // that share a number, and each such entry still gets its own block.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ChannelEntry* a, const ChannelEntry* b) { return a->ChNo < b->ChNo; });

    // The rows use edit labels 0..3 and 5..8, two per row, and skip label 4.
    auto label = [&](int n) {
        return std::string(chinfo::EditLabels.In(language, static_cast<std::size_t>(n)));
    };
    std::vector<ChannelBlock> blocks;
    for (const ChannelEntry* e : entries) {
        // Cell texts come from the channel grid's own text function for this entry, so each row
        // shows what the grid shows.
        auto cell = [&](ChannelColumn column) { return ChannelCellTextOf(doc, language, *e, column).Text; };
        // No transmit frequency: nothing, not a unit alone.
        auto mhz = [&](ChannelColumn column) {
            const std::string text = cell(column);
            return text.empty() ? text : text + texts::print::MHzUnit;
        };
        ChannelBlock block;
        block.ChNo = e->ChNo;
        block.Heading = fmt::format("{} {}", chinfo::ChannelNumberLabel.In(language), e->ChNo);
        block.Rows = {
            {List(label(0), mhz(ColRxFreq)), List(label(1), mhz(ColTxFreq))},
            {List(label(2), cell(ColDecTone)), List(label(3), cell(ColEncTone))},
            {List(label(5), cell(ColSpUnmute)), List(label(6), cell(ColTxPower))},
            {List(label(7), cell(ColBandwidth)), List(label(8), cell(ColBusyLockout))},
        };
        // Scan add is a check line, ON for any non-zero value, labelled with check label 1.
        block.ScanAdd = Check(chinfo::EditChecks.In(language, 1), e->ScanAdd != 0, language);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

ReportSection OptionSection(const Document& doc, int language) {
    auto general = [&](int i) {
        return std::string(opt::GeneralLabels.In(language, static_cast<std::size_t>(i)));
    };
    auto generalCheck = [&](int i) {
        return std::string(opt::GeneralChecks.In(language, static_cast<std::size_t>(i)));
    };
    auto ptt = [&](int i) { return std::string(opt::PttIdLabels.In(language, static_cast<std::size_t>(i))); };
    auto vox = [&](int i) { return std::string(opt::VoxChecks.In(language, static_cast<std::size_t>(i))); };
    auto voxLabel = [&](int i) {
        return std::string(opt::VoxLabels.In(language, static_cast<std::size_t>(i)));
    };
    auto line = [&](std::string label, std::string_view field, bool hidden = false) {
        return FieldLine(doc, language, std::move(label), field, hidden);
    };
    // Lines flagged hidden are mic sensitivity, both scrambler lines and the four PTT ID lines;
    // they still get their values.
    const bool hidden = true;
    // Line order here is the report order. Labels are picked by index from the page's label
    // tables, so each index must match the field beside it.
    return {opt::OptCaption.In(language),
            {
                line(general(0), "option.tot"),
                line(general(1), "option.tot_pre_alert"),
                line(general(2), "option.squelch"),
                line(general(3), "option.mic_sensitivity", hidden),
                line(general(4), "option.voice_annunciation"),
                line(generalCheck(0), "option.battery_save"),
                line(generalCheck(1), "option.beep"),
                line(generalCheck(2), "option.scrambler", hidden),
                line(generalCheck(3), "option.scrambler_backup", hidden),
                line(ptt(0), "option.ptt_id_type", hidden),
                line(ptt(1), "option.ptt_id_timing", hidden),
                line(ptt(2), "option.bot_code", hidden),
                line(ptt(3), "option.eot_code", hidden),
                line(vox(0), "option.vox"),
                line(voxLabel(0), "option.vox_gain"),
                line(voxLabel(1), "option.vox_delay"),
                line(vox(1), "option.cancel_operation"),
                line(vox(2), "option.vox_proceed_tone"),
                line(vox(3), "option.vox_inhibit_on_rx"),
                line(opt::CloneMode.In(language), "option.clone_mode"),
            }};
}

// Key words come from the ten-entry key list, so a stored code outside that list shows an empty
// value.
ReportSection KeySection(const Document& doc, int language) {
    return {opt::KeyCaption.In(language),
            {FieldLine(doc, language, opt::KeyLabels.In(language, 0), "key.pf1"),
             FieldLine(doc, language, opt::KeyLabels.In(language, 1), "key.pf2")}};
}

// The revert-channel word is looked up with scan.priority from the same working record, so the
// priority and revert lines always agree.
ReportSection ScanSection(const Document& doc, int language) {
    auto line = [&](int i, std::string_view field) {
        return FieldLine(doc, language, scan::Labels.In(language, static_cast<std::size_t>(i)), field);
    };
    return {scan::Caption.In(language),
            {
                line(0, "scan.priority"),
                line(1, "scan.priority_channel"),
                line(2, "scan.look_back_a"),
                line(3, "scan.look_back_b"),
                line(4, "scan.revert_channel"),
                line(5, "scan.dropout_delay"),
                line(6, "scan.tx_dwell_time"),
            }};
}

// Two unlabelled Text lines, one per message line, with the words FieldWordOf gives for them.
ReportSection MessageSection(const Document& doc, int language) {
    return {fleet::EmbMsgCaption.In(language),
            {{"", FieldWordOf(doc, language, "message.line1"), ReportLineKind::Text},
             {"", FieldWordOf(doc, language, "message.line2"), ReportLineKind::Text}}};
}

// Channel data is built by ChannelBlocks instead. So Channel, and any value outside the enum, gets
// a section titled with SectionChecks entry 0 and no lines.
ReportSection SectionOf(PrintSection section, const Document& doc, int language) {
    switch (section) {
        case PrintSection::Option:
            return OptionSection(doc, language);
        case PrintSection::Key:
            return KeySection(doc, language);
        case PrintSection::Scan:
            return ScanSection(doc, language);
        case PrintSection::Message:
            return MessageSection(doc, language);
        case PrintSection::Channel:
            break;
    }
    return {texts::print::SectionChecks.In(language, 0), {}};
}

ReportSection DtmfSection(const Document& doc, int language) {
    auto line = [&](const auto& labels, int i, std::string_view field) {
        return FieldLine(doc, language, labels.In(language, static_cast<std::size_t>(i)), field);
    };
    auto check = [&](const LabelText& label, std::string_view field) {
        return FieldLine(doc, language, label.In(language), field);
    };
    // Trailing spaces are cut from the stun code before it is shown. For "12  ", find_last_not_of
    // gives 1 and substr keeps "12". For an empty or all-space code it gives npos, and npos + 1
    // wraps to 0, so the value is empty.
    const std::string stunCode = FieldWordOf(doc, language, "dtmf.stun_code");
    return {
        dtmf::Caption.In(language),
        {
            line(dtmf::EncodeLabels, 0, "dtmf.speed"),
            line(dtmf::EncodeLabels, 1, "dtmf.first_digit_time"),
            line(dtmf::EncodeLabels, 2, "dtmf.first_digit_delay"),
            line(dtmf::EncodeLabels, 3, "dtmf.star_hash_tone"),
            line(dtmf::EncodeLabels, 4, "dtmf.d_code_assignment"),
            check(dtmf::SideTone, "dtmf.side_tone"),
            line(dtmf::DecodeLabels, 0, "dtmf.id_code"),
            line(dtmf::DecodeLabels, 1, "dtmf.group_code"),
            line(dtmf::DecodeLabels, 2, "dtmf.auto_reset_timer"),
            line(dtmf::DecodeLabels, 3, "dtmf.call_alert"),
            line(dtmf::DecodeLabels, 4, "dtmf.transpond"),
            check(dtmf::ClearToTranspond, "dtmf.clear_to_transpond"),
            List(dtmf::StunLabels.In(language, 0), stunCode.substr(0, stunCode.find_last_not_of(' ') + 1)),
            line(dtmf::StunLabels, 1, "dtmf.stun_type"),
        }};
}

ReportSection AutodialSection(const Document& doc, int language) {
    const ConfigRecord& rec = doc.WorkRecord;
    ReportSection section{dtmf::AutodialPage.In(language), {}};
    // Entries past the clamped count are ignored. The nested loops put lines in number order, show
    // every entry that shares a number, and never show an entry numbered outside 1..MaxAutodial.
    const int count = std::clamp<int>(rec.AutodialCount, 0, MaxAutodial);
    for (int no = 1; no <= MaxAutodial; ++no) {
        for (int i = 0; i < count; ++i) {
            const AutodialEntry& e = rec.Autodial[static_cast<std::size_t>(i)];
            // Autodial codes are stored as Latin-1 bytes and shown as UTF-8, with the entry number
            // as the label.
            if (e.No == no) section.Lines.push_back(List(std::to_string(no), Latin1ToUtf8(e.Code.Value())));
        }
    }
    return section;
}

ReportSection KestrelSection(const Document& doc, int language) {
    auto line = [&](int i, std::string_view field) {
        return FieldLine(doc, language, fleet::KestrelLabels.In(language, static_cast<std::size_t>(i)),
                         field);
    };
    return {fleet::KestrelCaption.In(language),
            {
                line(0, "kestrel.fleet"),
                line(1, "kestrel.id"),
                line(2, "kestrel.baud_rate"),
                line(3, "kestrel.data_tx_delay"),
                line(4, "kestrel.message_mode_timer"),
                FieldLine(doc, language, fleet::PttIdSideTone.In(language), "kestrel.ptt_id_side_tone"),
            }};
}

ReportSection FleetListSection(const Document& doc, int language) {
    const ConfigRecord& rec = doc.WorkRecord;
    ReportSection section{fleet::FleetListPage.In(language), {}};
    // Same walk as the autodial section: by entry number, ignoring entries past the clamped count
    // or numbered outside 1..MaxFleetEntries.
    const int count = std::clamp<int>(rec.FleetCount, 0, MaxFleetEntries);
    for (int no = 1; no <= MaxFleetEntries; ++no) {
        for (int i = 0; i < count; ++i) {
            const FleetEntry& e = rec.Fleets[static_cast<std::size_t>(i)];
            if (e.No != no) continue;
            // The label is fleet heading 0 followed by the entry number. The value is "fleet /
            // id", where 0 on either side shows the All word.
            section.Lines.push_back(List(fmt::format("{} {}", fleet::FleetGridHeadings.In(language, 0), no),
                                         fmt::format("{} / {}", FleetListFleetText(e.Fleet, language),
                                                     FleetListIdText(e.Id, language))));
        }
    }
    return section;
}

ReportSection TestFreqSection(const Document& doc, int language) {
    namespace tf = texts::testfre;
    const ConfigRecord& rec = doc.WorkRecord;
    ReportSection section{tf::Caption.In(language), {}};
    // Entries are walked in number order as above. Each value holds heading 1 with the receive
    // frequency, two spaces, then heading 2 with the transmit frequency, both converted against
    // the document's band.
    const int count = std::clamp<int>(rec.TestFreqCount, 0, MaxTestFreqs);
    for (int no = 1; no <= MaxTestFreqs; ++no) {
        for (int i = 0; i < count; ++i) {
            const TestFreqEntry& e = rec.TestFreqs[static_cast<std::size_t>(i)];
            if (e.No != no) continue;
            section.Lines.push_back(List(
                fmt::format("{} {}", tf::GridHeadings.In(language, 0), no),
                fmt::format("{} {}  {} {}", tf::GridHeadings.In(language, 1), Frequency(doc, e.RxFreq.Raw()),
                            tf::GridHeadings.In(language, 2), Frequency(doc, e.TxFreq.Raw()))));
        }
    }
    return section;
}

ReportSection ModelSection(const Document& doc, int language) {
    namespace ri = texts::radioinfo;
    // Starts from a copy of the header's three lines, then adds date and version from the working
    // record under radio-info labels 2 and 3.
    ReportSection section{texts::main::ModelInfoCaption.In(language), ReportHeaderOf(doc, language).Lines};
    section.Lines.push_back(List(ri::Labels.In(language, 2), FieldWordOf(doc, language, "radio.date")));
    section.Lines.push_back(List(ri::Labels.In(language, 3), FieldWordOf(doc, language, "radio.version")));
    return section;
}

}  // namespace vrt
