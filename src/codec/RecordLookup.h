#pragma once
// Lookups by number in the lists of a record: the 1-based position of the
// first entry in use whose number equals no, or 0 when there is none.
#include "codec/ConfigRecord.h"

namespace vrt {

int FindChannel(const ConfigRecord& record, int no);        // by ChNo
int FindTestFreq(const ConfigRecord& record, int no);       // by test channel No
int FindFleetEntry(const ConfigRecord& record, int no);     // by list position No
int FindAutodialEntry(const ConfigRecord& record, int no);  // by memory No

}  // namespace vrt
