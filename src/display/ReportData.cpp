#include "display/ReportData.h"

#include <fmt/format.h>

#include <algorithm>

#include "display/ChannelCellText.h"
#include "display/EditorValues.h"
#include "codec/FreqCodec.h"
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

ReportLine List(std::string label, std::string value, bool hidden = false) {
    return {std::move(label), std::move(value), ReportLineKind::List, hidden};
}

ReportLine Check(std::string label, bool on, int language, bool hidden = false) {
    return {std::move(label), texts::print::OnOffWords.In(language, on ? 1 : 0), ReportLineKind::Check,
            hidden};
}

// The list's shown entry for a value: index -1 shows nothing.
std::string Shown(const std::vector<std::string>& items, int index) {
    return ItemAt(items, index);
}

// The two PTT ID lists put a value past their end back to their first entry.
std::string ShownOrFirst(const std::vector<std::string>& items, int index) {
    return Shown(items, index >= static_cast<int>(items.size()) ? 0 : index);
}

std::string Frequency(const Document& doc, std::string_view stored) {
    return FreqStoredToText(stored, doc.BandLow).Text;
}

}  // namespace

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

ReportHeader ReportHeaderOf(const Document& doc, int language) {
    return {texts::print::ReportTitle.In(language),
            {List(texts::main::ModelTypeLabel.In(language), doc.ModelNo),
             List(texts::main::FrequencyLabel.In(language), doc.BandText),
             List(texts::print::FileNameWord.In(language), doc.CurFilePath)}};
}

std::vector<ChannelBlock> ChannelBlocks(const Document& doc, int language) {
    const ConfigRecord& rec = doc.WorkRecord;
    const int count = std::clamp<int>(rec.ChNum, 0, MaxChannels);
    std::vector<const ChannelEntry*> entries;
    for (int i = 0; i < count; ++i) entries.push_back(&rec.Channels[static_cast<std::size_t>(i)]);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ChannelEntry* a, const ChannelEntry* b) { return a->ChNo < b->ChNo; });

    auto label = [&](int n) {
        return std::string(chinfo::EditLabels.In(language, static_cast<std::size_t>(n)));
    };
    std::vector<ChannelBlock> blocks;
    for (const ChannelEntry* e : entries) {
        auto cell = [&](int column) { return ChannelCellTextOf(doc, language, *e, column).Text; };
        // No transmit frequency: nothing, not a unit alone.
        auto mhz = [&](int column) {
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
        block.ScanAdd = Check(chinfo::EditChecks.In(language, 1), e->ScanAdd != 0, language);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

ReportSection OptionSection(const Document& doc, int language) {
    const OptFeatures& o = doc.WorkRecord.Opt;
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
    const auto mic = MicSensitivityItems(language);
    const bool hidden = true;
    return {
        opt::OptCaption.In(language),
        {
            List(general(0), Shown(TimeOutItems(), TimeOutIndex(o.TimeOutTimer))),
            List(general(1),
                 Shown(OffNumberItems(PreAlertMax, language), OffNumberIndex(o.TotPreAlert, PreAlertMax))),
            List(general(2), Shown(NumberItems(0, SquelchMax), NumberIndex(o.SquelchLevel, 0, SquelchMax))),
            List(general(3), Shown(mic, WordIndex(o.MicSensitivity, static_cast<int>(mic.size()))), hidden),
            List(general(4), Shown(VoiceAnnunciationItems(doc.ModelNo, language),
                                   VoiceAnnunciationIndex(o.VoiceAnnunciation, doc.ModelNo))),
            Check(generalCheck(0), o.BatterySave == 1, language),
            Check(generalCheck(1), o.Beep == 1, language),
            Check(generalCheck(2), o.ScramblerActivation == 1, language, hidden),
            Check(generalCheck(3), o.ScramblerBackup == 1, language, hidden),
            List(ptt(0), ShownOrFirst(PttIdTypeItems(language), o.PttIdType), hidden),
            List(ptt(1), ShownOrFirst(PttIdTimingItems(language), o.PttIdTiming), hidden),
            List(ptt(2), Latin1ToUtf8(o.BotCode.BeforeNul()), hidden),
            List(ptt(3), Latin1ToUtf8(o.EotCode.BeforeNul()), hidden),
            Check(vox(0), o.Vox == 1, language),
            List(voxLabel(0),
                 Shown(OffNumberItems(VoxGainMax, language), OffNumberIndex(o.VoxGain, VoxGainMax))),
            List(voxLabel(1), Shown(VoxDelayItems(), VoxDelayIndex(o.VoxDelay))),
            Check(vox(1), o.CancelOperation == 1, language),
            Check(vox(2), o.VoxProceedTone == 1, language),
            Check(vox(3), o.VoxInhibitOnRx == 1, language),
            Check(opt::CloneMode.In(language), o.CloneMode == 1, language),
        }};
}

ReportSection KeySection(const Document& doc, int language) {
    const KeyAssign& k = doc.WorkRecord.Keys;
    const auto names = KeyListNames(language);
    return {opt::KeyCaption.In(language),
            {List(opt::KeyLabels.In(language, 0), Shown(names, KeyListIndex(k.Pf1))),
             List(opt::KeyLabels.In(language, 1), Shown(names, KeyListIndex(k.Pf2)))}};
}

ReportSection ScanSection(const Document& doc, int language) {
    const ScanInfo& s = doc.WorkRecord.Scan;
    auto label = [&](int i) { return std::string(scan::Labels.In(language, static_cast<std::size_t>(i))); };
    const auto delays = NumberItems(0, ScanDelayMax);
    return {scan::Caption.In(language),
            {
                List(label(0), Shown(PriorityModeItems(language), WordIndex(s.Priority, 3))),
                List(label(1), Shown(PriorityChannelItems(doc.ModelNo, language),
                                     PriorityChannelIndex(s.PriorityChannel, doc.ModelNo))),
                List(label(2), Shown(LookBackItems(), LookBackIndex(s.LookBackA))),
                List(label(3), Shown(LookBackItems(), LookBackIndex(s.LookBackB))),
                List(label(4),
                     Shown(RevertItems(s.Priority, language), RevertIndex(s.Priority, s.RevertChannel))),
                List(label(5), Shown(delays, NumberIndex(s.DropoutDelay, 0, ScanDelayMax))),
                List(label(6), Shown(delays, NumberIndex(s.TxDwellTime, 0, ScanDelayMax))),
            }};
}

ReportSection MessageSection(const Document& doc, int language) {
    const ConfigRecord& rec = doc.WorkRecord;
    return {fleet::EmbMsgCaption.In(language),
            {{"", Latin1ToUtf8(rec.EmbMessage1.BeforeNul()), ReportLineKind::Text},
             {"", Latin1ToUtf8(rec.EmbMessage2.BeforeNul()), ReportLineKind::Text}}};
}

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
    const DtmfInfo& d = doc.WorkRecord.Dtmf;
    auto enc = [&](int i) {
        return std::string(dtmf::EncodeLabels.In(language, static_cast<std::size_t>(i)));
    };
    auto dec = [&](int i) {
        return std::string(dtmf::DecodeLabels.In(language, static_cast<std::size_t>(i)));
    };
    auto stun = [&](int i) {
        return std::string(dtmf::StunLabels.In(language, static_cast<std::size_t>(i)));
    };
    const auto callAlert = CallAlertItems(language);
    const auto transpond = TranspondItems(language);
    const auto stunType = StunTypeItems(language);
    const auto dCode = DCodeAssignmentItems(language);
    const std::string stunCode = Latin1ToUtf8(d.StunCode.BeforeNul());
    return {dtmf::Caption.In(language),
            {
                List(enc(0), Shown(DtmfSpeedItems(), WordIndex(d.Speed, 4))),
                List(enc(1), Shown(DtmfToneTimeItems(), WordIndex(d.FirstDigitTime, 4))),
                List(enc(2), Shown(FirstDigitDelayItems(), FirstDigitDelayIndex(d.FirstDigitDelay))),
                List(enc(3), Shown(DtmfToneTimeItems(), WordIndex(d.StarHashTone, 4))),
                List(enc(4), Shown(dCode, WordIndex(d.DCodeAssignment, static_cast<int>(dCode.size())))),
                Check(dtmf::SideTone.In(language), d.SideTone != 0, language),
                List(dec(0), Latin1ToUtf8(d.IdCode.Value())),
                List(dec(1), Shown(GroupCodeItems(language), GroupCodeIndex(d.GroupCode))),
                List(dec(2), Shown(AutoResetTimerItems(language), WordIndex(d.AutoResetTimer, 16))),
                List(dec(3), Shown(callAlert, WordIndex(d.CallAlert, static_cast<int>(callAlert.size())))),
                List(dec(4), Shown(transpond, WordIndex(d.Transpond, static_cast<int>(transpond.size())))),
                Check(dtmf::ClearToTranspond.In(language), d.ClearToTranspond != 0, language),
                List(stun(0), stunCode.substr(0, stunCode.find_last_not_of(' ') + 1)),
                List(stun(1), Shown(stunType, WordIndex(d.StunType, static_cast<int>(stunType.size())))),
            }};
}

ReportSection AutodialSection(const Document& doc, int language) {
    const ConfigRecord& rec = doc.WorkRecord;
    ReportSection section{dtmf::AutodialPage.In(language), {}};
    const int count = std::clamp<int>(rec.AutodialCount, 0, MaxAutodial);
    for (int no = 1; no <= MaxAutodial; ++no) {
        for (int i = 0; i < count; ++i) {
            const AutodialEntry& e = rec.Autodial[static_cast<std::size_t>(i)];
            if (e.No == no) section.Lines.push_back(List(std::to_string(no), Latin1ToUtf8(e.Code.Value())));
        }
    }
    return section;
}

ReportSection KestrelSection(const Document& doc, int language) {
    const KestrelInfo& k = doc.WorkRecord.Kestrel;
    auto label = [&](int i) {
        return std::string(fleet::KestrelLabels.In(language, static_cast<std::size_t>(i)));
    };
    const auto timer = MessageModeTimerItems(language);
    auto trimmed = [](std::string s) { return s == " " ? std::string() : s; };
    return {fleet::KestrelCaption.In(language),
            {
                List(label(0), trimmed(OwnFleetText(k.Fleet))),
                List(label(1), trimmed(OwnIdText(k.Fleet, k.Id))),
                List(label(2), Shown(KestrelBaudItems(), WordIndex(k.BaudRate, 2))),
                List(label(3), Shown(NumberItems(0, DataTxModDelayMax),
                                     NumberIndex(static_cast<int>(k.DataTxModDelay), 0, DataTxModDelayMax))),
                List(label(4), Shown(timer, WordIndex(static_cast<int>(k.MessageModeTimer),
                                                      static_cast<int>(timer.size())))),
                Check(fleet::PttIdSideTone.In(language), k.PttIdSideTone != 0, language),
            }};
}

ReportSection FleetListSection(const Document& doc, int language) {
    const ConfigRecord& rec = doc.WorkRecord;
    ReportSection section{fleet::FleetListPage.In(language), {}};
    const int count = std::clamp<int>(rec.FleetCount, 0, MaxFleetEntries);
    for (int no = 1; no <= MaxFleetEntries; ++no) {
        for (int i = 0; i < count; ++i) {
            const FleetEntry& e = rec.Fleets[static_cast<std::size_t>(i)];
            if (e.No != no) continue;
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
    const ConfigRecord& rec = doc.WorkRecord;
    ReportSection section{texts::main::ModelInfoCaption.In(language), ReportHeaderOf(doc, language).Lines};
    section.Lines.push_back(List(ri::Labels.In(language, 2), Latin1ToUtf8(rec.RadioDate.Value())));
    section.Lines.push_back(List(ri::Labels.In(language, 3), Latin1ToUtf8(rec.RadioVersion.Value())));
    return section;
}

}  // namespace vrt
