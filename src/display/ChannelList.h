#pragma once
// The channel part of the working record and its single write path. Entries
// stay in the order they were added; a channel exists from the moment its
// receive frequency is stored and disappears when that is cleared.
#include <string>
#include <string_view>

#include "display/ChannelCellText.h"
#include "codec/Document.h"
#include "codec/RecordLookup.h"
#include "codec/Status.h"

namespace vrt {

// Appends channel no with the receive frequency rxText (shown form) and the
// values of a new channel. Fails when the list is full or no is not 1..16.
Status AddChannel(Document& doc, ChannelNo no, std::string_view rxText);
// Removes the entry at 1-based position; later entries move down.
void DeleteChannel(ConfigRecord& record, int position);

struct FieldChange {
    bool Changed = false;     // the record changed (redraw the grid row and the dialog)
    bool OutOfRange = false;  // the caller shows msg::FreqOutOfRange
    Status Result;            // a failure stored nothing
};

// Stores one value of channel no, given as the grid or the dialog shows it:
// a frequency as typed, a code as shown ("67.0", "D023N"), a list word in
// the given language, the autodial memory as its number 1..8, the check box
// columns 13..15 as "0" or "1". Keeps the dependent fields consistent (no
// encode code without a transmit frequency, no QT/DQT busy lockout without
// a decode code, no option-signalling settings without option signalling).
// Two-entry lists store 1 for their first word ("High", "Yes") and 0 for
// any other text (PTT ID and bandwidth: 0 for "Off"/"Narrow", else 1); the
// longer lists leave the field for a word they do not hold. Columns outside
// 1..15 and blank values of columns 3..15 store nothing.
FieldChange SetChannelField(Document& doc, int language, ChannelNo no, ChannelColumn column,
                            std::string_view value);

}  // namespace vrt
