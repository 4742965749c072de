/*
 * Turns a channel field's stored value into the text that a cell shows. The string overload
 * formats frequencies and squelch codes. The int overload maps list fields to words in the given
 * language. ChannelCellTextOf reads the field for a column from an entry and passes it to one of
 * the two overloads, except for SP unmute and the plain number columns, which it formats itself.
 */
#include "display/ChannelCellText.h"

#include <fmt/format.h>

#include "display/ChannelList.h"
#include "codec/FreqCodec.h"
#include "codec/ToneCodec.h"
#include "display/ToneText.h"
#include "texts/ChannelInfoTexts.h"

namespace vrt {

namespace chinfo = texts::chinfo;

// Frequencies keep FreqStoredToText's NotNumeric flag so that the caller can warn; codes go
// through ToneCodeToText. Any other column gives the empty text.
CellText ChannelCellText(const Document& doc, int language, ChannelColumn column, ChannelNo, std::string_view value) {
    switch (column) {
        case ColRxFreq:
        case ColTxFreq: {
            auto shown = FreqStoredToText(value, doc.BandLow);
            return {std::move(shown.Text), shown.NotNumeric};
        }
        case ColDecTone:
        case ColEncTone:
            return {ToneCodeToText(value, language)};
        default:
            return {};
    }
}

CellText ChannelCellText(const Document& doc, int language, ChannelColumn column, ChannelNo chNo, int value) {
    // Two-entry lists hold value 1 first.
    auto firstIsOne = [&](const auto& list) -> CellText {
        if (value == 1) return {list.In(language, 0)};
        if (value == 0) return {list.In(language, 1)};
        return {};
    };
    auto byPosition = [&](const auto& list) -> CellText {
        if (value < 0) return {};
        return {list.In(language, static_cast<std::size_t>(value))};
    };
    switch (column) {
        case ColTxPower:
            return firstIsOne(chinfo::TxPowerWords);
        case ColScanAdd:
            return firstIsOne(chinfo::ScanAddWords);
        case ColOptSignal:
            return byPosition(chinfo::OptSignalWords);
        case ColPttId:
            return byPosition(chinfo::PttIdWords);
        case ColBandwidth:
            return byPosition(chinfo::BandwidthWords);
        case ColSpUnmute: {
            // The channel is looked up by chNo in the working record. A channel that is not found,
            // or one whose decode code is NoTone, gets the Carrier words.
            const int position = FindChannel(doc.WorkRecord, chNo.Value);
            const bool noDecode =
                position == 0 || doc.WorkRecord.Channels[position - 1].DecTone.Raw() == NoTone;
            return noDecode ? byPosition(chinfo::SpUnmuteCarrierWords) : byPosition(chinfo::SpUnmuteQtWords);
        }
        case ColBusyLockout:
            return byPosition(chinfo::BusyLockoutWords);
        case ColAutodialMemory:
            // Stored 0..7 is shown as 1..8, so a value of 3 shows "4".
            return {fmt::format("{}", value + 1)};
        default:
            return {};
    }
}

// Each column's field is passed to the overload that expects its type, so this function's texts
// match those the grid and dialog get from a stored value.
CellText ChannelCellTextOf(const Document& doc, int language, const ChannelEntry& entry, ChannelColumn column) {
    const ChannelNo no(entry.ChNo);
    switch (column) {
        case ColRxFreq:
            return ChannelCellText(doc, language, column, no, entry.RxFreq.Raw());
        case ColTxFreq:
            return ChannelCellText(doc, language, column, no, entry.TxFreq.Raw());
        case ColDecTone:
            return ChannelCellText(doc, language, column, no, entry.DecTone.Raw());
        case ColEncTone:
            return ChannelCellText(doc, language, column, no, entry.EncTone.Raw());
        case ColTxPower:
            return ChannelCellText(doc, language, column, no, entry.TxPower);
        case ColScanAdd:
            return ChannelCellText(doc, language, column, no, entry.ScanAdd);
        case ColOptSignal:
            return ChannelCellText(doc, language, column, no, entry.OptSignal);
        case ColPttId:
            return ChannelCellText(doc, language, column, no, entry.PttId);
        case ColBandwidth:
            return ChannelCellText(doc, language, column, no, entry.Bandwidth);
        case ColSpUnmute: {
            // The entry itself decides between the Carrier and QT/DQT forms.
            const auto& words =
                entry.DecTone.Raw() == NoTone ? chinfo::SpUnmuteCarrierWords : chinfo::SpUnmuteQtWords;
            // Unlike column 10 of the int overload, this reads DecTone from the given entry rather
            // than looking the channel up, so an entry that is not in the working record still
            // gets the right list. A negative value shows nothing.
            if (entry.SpUnmute < 0) return {};
            return {words.In(language, static_cast<std::size_t>(entry.SpUnmute))};
        }
        case ColBusyLockout:
            return ChannelCellText(doc, language, column, no, entry.BusyLockout);
        case ColAutodialMemory:
            return ChannelCellText(doc, language, column, no, entry.AutodialMemory);
        // Columns 13..15 show the raw number. ScanAddCheck reads the same ScanAdd field as column
        // 6.
        case ColBeatShift:
            return {fmt::format("{}", entry.BeatShift)};
        case ColCompander:
            return {fmt::format("{}", entry.Compander)};
        case ColScanAddCheck:
            return {fmt::format("{}", entry.ScanAdd)};
        default:
            return {};
    }
}

}  // namespace vrt
