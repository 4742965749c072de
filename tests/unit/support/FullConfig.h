#pragma once
// One configuration with every section populated and most fields away from
// their defaults, written field by field. The fixtures full-config.img.hex
// and full-config.dat.hex hold its image and its data file.
#include "codec/Document.h"

namespace vrt::test {

ConfigRecord FullConfigRecord();
// A document of model 5810, band 400 - 470 MHz, holding FullConfigRecord
// as its working record.
Document FullConfigDocument();

}  // namespace vrt::test
