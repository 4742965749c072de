#pragma once
// A new configuration, and the copies between the working record and the
// file record.
#include <string>
#include <string_view>

#include "codec/Document.h"

namespace vrt {

// Today's local date as YYYYMMDD.
std::string TodayText();

// Makes a new configuration of the document's model and band: an untitled
// document ("new.dat"), no channels (the entries keep their old contents),
// the default features, keys, scan, DTMF and Kestrel settings, empty
// autodial and fleet lists, the six default test frequencies of the band,
// empty embedded message lines and a fresh information record dated today
// (YYYYMMDD, given so tests and the command line can fix it); then
// WorkToFile. The link and test-mode states and the grid cursor belong to
// their owners, who reset them alongside.
void InitNewConfig(Document& doc, std::string_view today);
inline void InitNewConfig(Document& doc) {
    InitNewConfig(doc, TodayText());
}

// Refreshes the model section of the working record from ModelNo and
// BandText, then copies the working record into the file record.
void WorkToFile(Document& doc);
// Copies the file record into the working record, then takes ModelNo,
// BandText, BandLow and BandHigh from its model section.
void FileToWork(Document& doc);

}  // namespace vrt
