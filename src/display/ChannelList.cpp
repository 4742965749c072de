/*
 * Edits the channel list of a document's working record. AddChannel appends an entry and
 * DeleteChannel closes the gap one leaves. SetChannelField turns a shown value into stored fields.
 * It normalizes frequencies, creates a channel when a receive frequency is set for a number with
 * no entry, and deletes it when that frequency is cleared. Otherwise it changes the fields of the
 * entry that FindChannel finds, then reports a change by comparing the entry with a copy taken
 * before the edit.
 */
#include "display/ChannelList.h"

#include <fmt/format.h>

#include <algorithm>

#include "codec/FreqCodec.h"
#include "codec/ToneCodec.h"
#include "display/ToneText.h"
#include "texts/ChannelInfoTexts.h"

namespace vrt {

namespace chinfo = texts::chinfo;

Status AddChannel(Document& doc, ChannelNo channel, std::string_view rxText) {
    const int no = channel.Value;
    auto& record = doc.WorkRecord;
    // The count must leave room for one more entry, and a negative ChNum is refused rather than
    // used as an index. SetChannelField calls this only after FindChannel found no entry with this
    // number.
    if (no < 1 || no > MaxChannels)
        return Status::Failure(fmt::format("channel {}: no such channel slot", no));
    if (record.ChNum < 0 || record.ChNum >= MaxChannels)
        return Status::Failure(fmt::format("channel {}: the channel list is full", no));
    // The count grows before the write, so the new entry lands at index ChNum-1, right after the
    // last one.
    ++record.ChNum;
    ChannelEntry entry;  // the values of a new channel
    entry.ChNo = static_cast<Integer>(no);
    entry.InUse = 1;
    entry.RxFreq.Set(FreqTextToStored(rxText, doc.BandLow));
    entry.TxFreq.Set(NoFreq);
    entry.DecTone.Set(NoTone);
    entry.EncTone.Set(NoTone);
    record.Channels[record.ChNum - 1] = entry;
    return Status::Success();
}

void DeleteChannel(ConfigRecord& record, int position) {
    // The count is clamped so that a bad ChNum moves no entry outside the array. Example: count 4
    // and position 2 move entries 3..4 down to 2..3, and the count becomes 3.
    const int count = std::clamp<int>(record.ChNum, 0, MaxChannels);
    if (position < 1 || position > count) return;
    std::move(record.Channels.begin() + position, record.Channels.begin() + count,
              record.Channels.begin() + position - 1);
    --record.ChNum;
}

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Clears a QT/DQT busy lockout when the channel has no decode code left.
void KeepBusyLockoutConsistent(ChannelEntry& ch) {
    if (ch.DecTone.Raw() == NoTone && ch.BusyLockout == 2) ch.BusyLockout = 1;
}

// Callers treat 0 as the list's first word and a negative result as a word the list does not hold.
template <std::size_t N>
int PositionOf(const WordList<N>& list, int language, std::string_view word) {
    return list.IndexOf(language, word);
}

}  // namespace

FieldChange SetChannelField(Document& doc, int language, ChannelNo channel, ChannelColumn column,
                            std::string_view value) {
    const int no = channel.Value;
    FieldChange change;
    // Columns outside 1..15 return an unchanged, successful FieldChange.
    if (column < ColRxFreq || column > ColScanAddCheck) return change;

    std::string text(value);
    // Frequencies are normalized against the document's band. An empty frequency stays empty
    // because it means clear: for RX it deletes the channel, for TX it turns transmit off. Other
    // columns ignore a value made only of spaces.
    if (column == ColRxFreq || column == ColTxFreq) {
        if (!value.empty()) {
            auto normal = NormalizeFreqInput(value, doc.BandLow, doc.BandHigh);
            change.OutOfRange = normal.OutOfRange;
            text = std::move(normal.Text);
        }
    } else if (IsBlank(value)) {
        return change;
    }

    auto& record = doc.WorkRecord;
    const int position = FindChannel(record, no);
    // With no entry for this number, only a non-empty receive frequency does anything, and it
    // creates the channel. Changed follows AddChannel's result, and a failure is returned in
    // Result.
    if (position == 0) {
        if (column == ColRxFreq && !text.empty()) {
            change.Result = AddChannel(doc, channel, text);
            change.Changed = change.Result.Ok();
        }
        return change;
    }
    if (column == ColRxFreq && text.empty()) {
        DeleteChannel(record, position);
        change.Changed = true;
        return change;
    }

    ChannelEntry& ch = record.Channels[position - 1];
    // Because the copy is compared after the edit, storing the value already there reports no
    // change.
    const ChannelEntry before = ch;
    switch (column) {
        case ColRxFreq:
            ch.RxFreq.Set(FreqTextToStored(text, doc.BandLow));
            break;
        case ColTxFreq:
            if (text.empty()) {
                ch.TxFreq.Set(NoFreq);
                // TxOff follows whether a transmit frequency is stored.
                ch.TxOff = 1;
                // No encode code without a transmit frequency.
                if (ch.EncTone.Raw() != NoTone) ch.EncTone.Set(NoTone);
            } else {
                ch.TxFreq.Set(FreqTextToStored(text, doc.BandLow));
                ch.TxOff = 0;
            }
            break;
        case ColDecTone:
        case ColEncTone: {
            const auto code = ToneTextToCode(text, language);
            if (code.empty()) return change;  // not a code of the lists
            (column == ColDecTone ? ch.DecTone : ch.EncTone).Set(code);
            KeepBusyLockoutConsistent(ch);
            break;
        }
        case ColTxPower:
            // Only the first word of the language stores 1; any other text, including a word of
            // another language, stores 0.
            ch.TxPower = text == chinfo::TxPowerWords.In(language, 0) ? 1 : 0;
            break;
        case ColScanAdd:
            ch.ScanAdd = text == chinfo::ScanAddWords.In(language, 0) ? 1 : 0;
            break;
        case ColOptSignal: {
            const int signal = PositionOf(chinfo::OptSignalWords, language, text);
            // Position 0 is the list's first word and turns option signalling off along with the
            // settings that depend on it. A word the list does not hold gives a negative position
            // and leaves OptSignal as it was.
            if (signal == 0) {
                ch.OptSignal = 0;
                // Settings that need an option signalling fall back.
                if (ch.BusyLockout == 3) ch.BusyLockout = 0;
                if (ch.SpUnmute == 1 || ch.SpUnmute == 2) ch.SpUnmute = 0;
            } else if (signal > 0) {
                ch.OptSignal = static_cast<Integer>(signal);
            }
            KeepBusyLockoutConsistent(ch);
            break;
        }
        case ColPttId:
            ch.PttId = text == chinfo::PttIdWords.In(language, 0) ? 0 : 1;
            break;
        case ColBandwidth:
            ch.Bandwidth = text == chinfo::BandwidthWords.In(language, 0) ? 0 : 1;
            break;
        case ColSpUnmute: {
            // The list depends on the current decode code, as in ChannelCellTextOf for this
            // column, so the word is looked up in the list it was chosen from.
            const auto& words =
                ch.DecTone.Raw() == NoTone ? chinfo::SpUnmuteCarrierWords : chinfo::SpUnmuteQtWords;
            const int unmute = PositionOf(words, language, text);
            if (unmute >= 0) ch.SpUnmute = static_cast<Integer>(unmute);
            break;
        }
        case ColBusyLockout: {
            const int lockout = PositionOf(chinfo::BusyLockoutWords, language, text);
            if (lockout >= 0) ch.BusyLockout = static_cast<Integer>(lockout);
            break;
        }
        case ColAutodialMemory: {
            // Blank text returned early above, so first is a real position. Surrounding spaces are
            // trimmed, and only a single digit 1..8 is taken, stored one lower: "3" stores 2.
            const auto first = text.find_first_not_of(' ');
            const auto number = std::string_view(text).substr(first, text.find_last_not_of(' ') - first + 1);
            if (number.size() == 1 && number[0] >= '1' && number[0] <= '8')
                ch.AutodialMemory = static_cast<Integer>(number[0] - '1');
            break;
        }
        case ColBeatShift:
        case ColCompander:
        case ColScanAddCheck: {
            // The check-box columns accept only an exact "0" or "1"; anything else returns before
            // a change.
            if (text != "0" && text != "1") return change;
            const Integer state = text == "1" ? 1 : 0;
            if (column == ColBeatShift)
                ch.BeatShift = state;
            else if (column == ColCompander)
                ch.Compander = state;
            else
                ch.ScanAdd = state;
            break;
        }
        default:
            break;
    }
    change.Changed = !(ch == before);
    return change;
}

}  // namespace vrt
