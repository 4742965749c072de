#pragma once
// The configuration data file (.dat): one 1641-byte stored record, no
// header. The file record is the copy last saved or loaded; the working
// record differs from it exactly when there are unsaved changes.
#include <cstdint>
#include <string>
#include <vector>

#include "codec/Document.h"
#include "codec/RecordLookup.h"
#include "codec/Status.h"

namespace vrt {

// Refreshes the model section of the working record and writes it to path
// (the document's CurFilePath when omitted). The file is written beside the
// target and renamed over it, so a failure leaves the old file whole; bytes
// of a longer existing file past the record are kept. Only once the file is
// written do FileRecord, CurFilePath and IsNewFile (false) change. A failure
// is reported as "file '<path>': ..." (the user sees msg::FileError).
Status SaveConfigFile(Document& doc, const std::string& path);
inline Status SaveConfigFile(Document& doc) {
    return SaveConfigFile(doc, doc.CurFilePath);
}

// The two halves of SaveConfigFile, for a save that must go together with
// other files (StagedFile): the bytes the file at path is to hold (checking
// first that path can take them), and the document's bookkeeping once it is
// written.
Status ConfigFileBytes(Document& doc, const std::string& path, std::vector<std::uint8_t>& contents);
void FileSaved(Document& doc, const std::string& path);

// Reads path (CurFilePath when omitted) into the file record and the
// working record, derives ModelNo, BandText, BandLow and BandHigh, sets
// CurFilePath and clears IsNewFile. A file that cannot be read, is shorter
// than a record, or whose counts or channel numbers are out of range
// changes nothing.
Status LoadConfigFile(Document& doc, const std::string& path);
inline Status LoadConfigFile(Document& doc) {
    return LoadConfigFile(doc, std::string(doc.CurFilePath));
}

// Reads a record from a file without touching any document.
Status ReadConfigRecord(const std::string& path, ConfigRecord& record);

// True when the working record holds the same configuration as the file
// record. Lists are matched entry by entry through their numbers, so a
// reordering alone is no change; texts compare as stored.
bool IsSameAsFile(const Document& doc);
inline bool IsModified(const Document& doc) {
    return !IsSameAsFile(doc);
}

}  // namespace vrt
