/*
 * Turns the stored codes of field-table fields into the words that the editors, the printed report
 * and the command line show. FieldItems picks the list for a field from its ShownAs kind,
 * FieldItemIndex finds the entry for a code, and FieldWord joins the two. FieldWord sends channel
 * fields to the channel grid's cell texts and handles check boxes, texts, frequencies, tones and
 * Kestrel numbers itself. FieldWordOf is the entry point by name: it looks the field up, reads it
 * from the document's working record and hands the code to FieldWord. The revert-channel list and
 * the own-ID text also read other fields of the working record, so their words follow the record's
 * current scan priority and fleet.
 */
#include "display/FieldWords.h"

#include <array>
#include <utility>

#include "codec/FreqCodec.h"
#include "display/EditorValues.h"
#include "display/ToneText.h"
#include "texts/PrintTexts.h"

namespace vrt {

namespace {

using W = ShownAs;

// Gives -1 when the code holds text instead of a number.
long Number(const FieldCode& code) {
    const long* n = std::get_if<long>(&code);
    return n ? *n : -1;
}

// Gives an empty string when the code holds a number instead of text.
std::string Text(const FieldCode& code) {
    const std::string* t = std::get_if<std::string>(&code);
    return t ? *t : std::string();
}

// The number of a field of the working record.
long RecordNumber(const Document& doc, std::string_view name) {
    // Gives -1 when GetField returns something other than a field code. RevertItems and OwnIdText
    // then get -1 as the priority mode or the fleet.
    const auto got = GetField(doc.WorkRecord, name);
    const FieldCode* code = std::get_if<FieldCode>(&got);
    return code ? Number(*code) : -1;
}

// Narrows a stored number to an int list value. Anything below -1 or above 0x7FFF becomes -1, so
// 40000 or -5 both reach the lookups as -1 (no entry). Values -1 and 0..32767 pass through
// unchanged.
int Index(long value) {
    return static_cast<int>(value < -1 ? -1 : value > 0x7FFF ? -1 : value);
}

// The channel fields and the grid columns that show them.
constexpr std::pair<std::string_view, ChannelColumn> ChannelColumns[] = {
    {"channel.rx_freq", ColRxFreq},
    {"channel.tx_freq", ColTxFreq},
    {"channel.decode", ColDecTone},
    {"channel.encode", ColEncTone},
    {"channel.tx_power", ColTxPower},
    {"channel.scan_add", ColScanAdd},
    {"channel.option_signalling", ColOptSignal},
    {"channel.ptt_id", ColPttId},
    {"channel.bandwidth", ColBandwidth},
    {"channel.sp_unmute", ColSpUnmute},
    {"channel.busy_lockout", ColBusyLockout},
    {"channel.autodial_memory", ColAutodialMemory},
    {"channel.beat_shift", ColBeatShift},
    {"channel.compander", ColCompander},
};

}  // namespace

// Each byte below 0x80 is copied as it is. Each higher byte becomes two bytes: 0xC0 plus its top
// two bits, then 0x80 plus its low six bits. For example, 0xE9 gives 0xC3 0xA9, so the output can
// be up to twice the input length.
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

// Linear search of the channel table by exact field name. Any field not in the table, including
// every non-channel field, gives nothing.
std::optional<ChannelColumn> ColumnOf(const FieldDef& field) {
    for (const auto& [name, column] : ChannelColumns)
        if (name == field.Name) return column;
    return std::nullopt;
}

// The revert-channel entries depend on the working record's scan.priority, so they must be fetched
// again after that field changes. Kinds without a list, such as check boxes, texts, frequencies
// and tones, fall to the empty default.
std::vector<std::string> FieldItems(const FieldDef& f, const Document& doc, int language) {
    switch (f.Words) {
        case W::TimeOut:
            return TimeOutItems();
        case W::OffNumber:
            return OffNumberItems(static_cast<int>(f.WordMax), language);
        case W::Number:
            return NumberItems(static_cast<int>(f.WordMin), static_cast<int>(f.WordMax));
        case W::MicSensitivity:
            return MicSensitivityItems(language);
        case W::VoiceAnnunciation:
            return VoiceAnnunciationItems(doc.ModelNo, language);
        case W::PttIdType:
            return PttIdTypeItems(language);
        case W::PttIdTiming:
            return PttIdTimingItems(language);
        case W::VoxDelay:
            return VoxDelayItems();
        case W::KeyFunction:
            return KeyListNames(language);
        case W::PriorityMode:
            return PriorityModeItems(language);
        case W::PriorityChannel:
            return PriorityChannelItems(doc.ModelNo, language);
        case W::LookBack:
            return LookBackItems();
        case W::RevertChannel:
            return RevertItems(static_cast<int>(RecordNumber(doc, "scan.priority")), language);
        case W::DtmfSpeed:
            return DtmfSpeedItems();
        case W::DtmfToneTime:
            return DtmfToneTimeItems();
        case W::FirstDigitDelay:
            return FirstDigitDelayItems();
        case W::DCodeAssignment:
            return DCodeAssignmentItems(language);
        case W::GroupCode:
            return GroupCodeItems(language);
        case W::AutoResetTimer:
            return AutoResetTimerItems(language);
        case W::CallAlert:
            return CallAlertItems(language);
        case W::Transpond:
            return TranspondItems(language);
        case W::StunType:
            return StunTypeItems(language);
        case W::KestrelBaud:
            return KestrelBaudItems();
        case W::MessageModeTimer:
            return MessageModeTimerItems(language);
        default:
            return {};
    }
}

// Word lists whose index is the value only need their length to bound the value, and that length
// is taken from the English list. Priority mode is bounded by its three entries here. Kinds not
// named in the switch give -1.
int FieldItemIndex(const FieldDef& f, const Document& doc, long code) {
    const int value = Index(code);
    switch (f.Words) {
        case W::TimeOut:
            return TimeOutIndex(value);
        case W::OffNumber:
            return OffNumberIndex(value, static_cast<int>(f.WordMax));
        case W::Number:
            return NumberIndex(value, static_cast<int>(f.WordMin), static_cast<int>(f.WordMax));
        case W::VoiceAnnunciation:
            return VoiceAnnunciationIndex(value, doc.ModelNo);
        case W::VoxDelay:
            return VoxDelayIndex(value);
        case W::KeyFunction:
            return KeyListIndex(value);
        case W::PriorityMode:
            return WordIndex(value, 3);
        case W::PriorityChannel:
            return PriorityChannelIndex(value, doc.ModelNo);
        case W::LookBack:
            return LookBackIndex(value);
        case W::RevertChannel:
            return RevertIndex(static_cast<int>(RecordNumber(doc, "scan.priority")), value);
        case W::FirstDigitDelay:
            return FirstDigitDelayIndex(value);
        case W::GroupCode:
            return GroupCodeIndex(value);
        case W::MicSensitivity:
        case W::PttIdType:
        case W::PttIdTiming:
        case W::DtmfSpeed:
        case W::DtmfToneTime:
        case W::DCodeAssignment:
        case W::AutoResetTimer:
        case W::CallAlert:
        case W::Transpond:
        case W::StunType:
        case W::KestrelBaud:
        case W::MessageModeTimer:
            return WordIndex(value, static_cast<int>(FieldItems(f, doc, English).size()));
        default:
            return -1;
    }
}

// A channel field in the grid table gets the grid's own cell text, so the report matches the grid.
// Text-coded columns pass their text, beat shift and compander show the plain stored number, and
// the other columns pass the number as an int. Every other field dispatches on its ShownAs kind.
std::string FieldWord(const Document& doc, int language, const FieldDef& f, int no, const FieldCode& code) {
    if (f.Section == FieldSection::Channel) {
        if (const auto column = ColumnOf(f)) {
            if (f.Place.GetText) return ChannelCellText(doc, language, *column, ChannelNo(no), Text(code)).Text;
            if (*column == ColBeatShift || *column == ColCompander) return std::to_string(Number(code));
            return ChannelCellText(doc, language, *column, ChannelNo(no), static_cast<int>(Number(code))).Text;
        }
    }
    // Text-coded fields read as -1 here; the cases that need text take it from the code directly.
    const long value = Number(code);
    auto onOff = [&](bool on) { return std::string(texts::print::OnOffWords.In(language, on ? 1 : 0)); };
    switch (f.Words) {
        case W::None:
            // A field without a word kind shows its Latin-1 text as UTF-8, or its number in
            // decimal.
            return f.Place.GetText ? Latin1ToUtf8(Text(code)) : std::to_string(value);
        // Check is ON only for exactly 1, while CheckNonZero is ON for any non-zero value. So a
        // stored 2 reads OFF under Check and ON under CheckNonZero.
        case W::Check:
            return onOff(value == 1);
        case W::CheckNonZero:
            return onOff(value != 0);
        case W::Frequency:
            return FreqStoredToText(Text(code), doc.BandLow).Text;
        case W::Tone:
            return ToneCodeToText(Text(code), language);
        // A value outside WordMin..WordMax shows nothing. For example, with 0..300 a stored 301
        // gives an empty word, and so does a text code, which reads as -1.
        case W::Number: {
            // Without building a list of thousands of entries.
            return NumberIndex(Index(value), static_cast<int>(f.WordMin), static_cast<int>(f.WordMax)) < 0
                       ? std::string()
                       : std::to_string(value);
        }
        case W::PttIdType:
        case W::PttIdTiming: {
            // The two PTT ID lists put a value past their end back to their first entry.
            const auto items = FieldItems(f, doc, language);
            // A -1 from Index is not past the end, so it still reaches ItemAt and shows an empty
            // word. Only values at or beyond the list size fall back to entry 0.
            const int index = Index(value);
            return ItemAt(items, index >= static_cast<int>(items.size()) ? 0 : index);
        }
        case W::OwnFleet: {
            const std::string text = OwnFleetText(static_cast<int>(value));
            // OwnFleetText shows "no fleet" as a single space for the editor's blank entry; here
            // that space becomes an empty string.
            return text == " " ? std::string() : text;
        }
        case W::OwnId: {
            // The shown ID depends on the record's own fleet. A record with no fleet therefore
            // shows no ID, even when an ID is stored.
            const std::string text =
                OwnIdText(static_cast<int>(RecordNumber(doc, "kestrel.fleet")), static_cast<int>(value));
            return text == " " ? std::string() : text;
        }
        case W::FleetListFleet:
            return FleetListFleetText(static_cast<int>(value), language);
        case W::FleetListId:
            return FleetListIdText(value, language);
        case W::TestState:
            return std::to_string(value);
        default:
            // Remaining list kinds show the entry at the code's index. A code without an entry
            // gives -1 and so an empty word.
            return ItemAt(FieldItems(f, doc, language), FieldItemIndex(f, doc, value));
    }
}

std::string FieldWordOf(const Document& doc, int language, std::string_view name, int no) {
    const FieldDef* f = FindField(name);
    if (!f) return {};
    // Both the field definition and a field code must be found; if either is missing the result is
    // an empty string, never a default word.
    const auto got = GetField(doc.WorkRecord, name, no);
    const FieldCode* code = std::get_if<FieldCode>(&got);
    return code ? FieldWord(doc, language, *f, no, *code) : std::string();
}

}  // namespace vrt
