#pragma once
// The radio's 1024-byte memory image and the working configuration: what
// is written to a radio is packed from the record, what is read is unpacked
// into it, field by field as the field tables place them; ImageLayout.h maps
// the image.
#include <optional>
#include <string>
#include <string_view>

#include "codec/Document.h"
#include "codec/Status.h"

namespace vrt {

// Every byte 0xFF, but the channel bitmaps (0x17C..0x17F) and the constants
// at 0x13F, 0x179 (0) and 0x347 (0x43).
void ClearImage(RadioImageBytes& image);

// Writes the record into an image prepared by ClearImage. A value that does
// not fit its byte or bits, a frequency or code that is no valid text, or a
// list number outside its range refuses the whole record: the image is left
// untouched and the error names the field (and the channel or entry).
Status PackImage(const ConfigRecord& record, RadioImageBytes& image);
inline Status PackImage(Document& doc) {
    return PackImage(doc.WorkRecord, doc.RadioImage);
}

// Rebuilds the working record from the document's image: channels (in
// ascending channel number, a channel exists when its RX frequency is valid
// BCD), model section (and with it ModelNo, BandText, BandLow, BandHigh),
// autodial and fleet lists, embedded message, DTMF, Kestrel, keys, optional
// features, scan and test frequencies, each value through the range checks
// of the field tables (FieldTable.h). The information record fields are left alone.
// Never fails: any image gives a record.
void UnpackImage(Document& doc);

// Eight hexadecimal digits, two per image byte in address order, of a
// stored frequency (the BCD digits, least significant pair first): "43505"
// gives "00505043". No frequency gives "FFFFFFFF"; a text that does not fit
// four bytes of hexadecimal digits gives nothing.
std::optional<std::string> FreqToImageHex(std::string_view stored);

}  // namespace vrt
