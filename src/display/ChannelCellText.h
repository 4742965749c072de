#pragma once
// The text shown for a channel field in the channel grid, the channel edit
// dialog and the report. Columns: 1 RX frequency, 2 TX frequency, 3 decode
// code, 4 encode code, 5 TX power, 6 scan add, 7 option signalling, 8 PTT
// ID, 9 bandwidth, 10 SP unmute, 11 busy lockout, 12 autodial memory,
// 13 beat shift, 14 compander, 15 scan add (check box).
#include <string>
#include <string_view>

#include "codec/ChannelNo.h"
#include "codec/Document.h"

namespace vrt {

enum ChannelColumn : int {
    ColRxFreq = 1,
    ColTxFreq = 2,
    ColDecTone = 3,
    ColEncTone = 4,
    ColTxPower = 5,
    ColScanAdd = 6,
    ColOptSignal = 7,
    ColPttId = 8,
    ColBandwidth = 9,
    ColSpUnmute = 10,
    ColBusyLockout = 11,
    ColAutodialMemory = 12,
    ColBeatShift = 13,
    ColCompander = 14,
    ColScanAddCheck = 15,
};

struct CellText {
    std::string Text;
    // Columns 1 and 2: the stored frequency was not a number (Text is the
    // band's lower edge); the caller shows msg::NotIsNumeric.
    bool NotNumeric = false;
};

// Columns 1..4: value is the stored text of the field.
CellText ChannelCellText(const Document& doc, int language, ChannelColumn column, ChannelNo chNo,
                         std::string_view value);
// Columns 5..12: value is the field's number. Column 10 looks the channel up
// by chNo for its decode code. Other columns give the empty text.
CellText ChannelCellText(const Document& doc, int language, ChannelColumn column, ChannelNo chNo, int value);
// The text of one column of an entry (columns 13..15 give "0"/"1").
CellText ChannelCellTextOf(const Document& doc, int language, const ChannelEntry& entry, ChannelColumn column);

}  // namespace vrt
