#pragma once
// Random configurations whose every value lies inside the range the radio
// accepts, so that an image round trip gives them back unchanged.
#include <random>

#include "codec/ConfigRecord.h"

namespace vrt::test {

ConfigRecord RandomValidConfig(std::mt19937& rng);

// The record with its lists sorted by number and the entries beyond each
// count reset, so records that differ only in list order or leftovers
// compare equal.
ConfigRecord Canonical(ConfigRecord record);

}  // namespace vrt::test
