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


// An output file of a command. Where it is text or a PDF, "-" means the
// standard output.
struct OutputFile {
    std::string Path;  // empty: not asked for
    bool StdoutAllowed = false;
};
inline bool IsStdout(const std::string& path) { return path == "-"; }

// Checks a command's files before it does anything: every output can be
// written (no directory, FIFO or device; its folder exists), and no output
// is an input or another output (also through links). Fails with one line.
void CheckFiles(const std::vector<std::string>& inputs, const std::vector<OutputFile>& outputs);
// Reads a whole file.
Status ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace vrt::cli
