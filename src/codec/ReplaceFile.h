#pragma once
// Writing a file all or nothing: the bytes go to a temporary file beside
// the target, which is then renamed over it. A failure leaves the target as
// it was and no temporary file behind.
#include <cstdint>
#include <span>
#include <string>

#include "codec/Status.h"

namespace vrt {

// A failure reads "file '<path>': cannot be written: <reason>".
Status ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace vrt
