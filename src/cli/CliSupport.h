#pragma once
// What the subcommands share: reporting a failure and reading input files.
#include <cstdint>
#include <string>
#include <vector>

#include "codec/Status.h"

namespace vrt::cli {

// Prints "vrt5810-cli: <message>" as one line on stderr and ends the
// command with exit code 1.
[[noreturn]] void Fail(const std::string& message);
// Fail when the status is a failure.
void Check(const Status& status);

// Writes beside path and renames over it: all or nothing.
Status WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Reads a whole file.
Status ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace vrt::cli
