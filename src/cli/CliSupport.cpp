/*
 * Holds the failure path shared by the subcommands and the file checks they make before doing
 * anything. Fail prints one prefixed line to stderr and throws CLI11's RuntimeError(1), so the
 * command ends with exit code 1. Check sends a failed Status into Fail. ReadWholeFile loads a file
 * into bytes, and CheckFiles vets each output against the inputs and the earlier outputs.
 */
#include "cli/CliSupport.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "codec/ReplaceFile.h"

namespace vrt::cli {

void Fail(const std::string& message) {
    std::cerr << "vrt5810-cli: " << message << std::endl;
    // CLI11 ends the run quietly with this exit code.
    throw CLI::RuntimeError(1);
}

void Check(const Status& status) {
    if (!status.Ok()) Fail(status.Message());
}

Status ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // A directory gets its own message before any open is tried.
    if (std::filesystem::is_directory(path, ec))
        return Status::Failure(fmt::format("file '{}': cannot be read: it is a directory", path));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Status::Failure(fmt::format("file '{}': cannot be opened: {}", path, std::strerror(errno)));
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only bad() counts as a failure, so an empty file gives an empty vector and success.
    if (in.bad()) return Status::Failure(fmt::format("file '{}': cannot be read", path));
    return Status::Success();
}

void CheckFiles(const std::vector<std::string>& inputs, const std::vector<OutputFile>& outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const std::string& out = outputs[i].Path;
        if (out.empty()) continue;
        if (IsStdout(out)) {
            if (!outputs[i].StdoutAllowed)
                Fail(fmt::format("file '-': cannot be written: only text and PDF go to the standard output"));
            continue;
        }
        Check(CheckOutputPath(out));
        for (const std::string& in : inputs)
            if (SameFile(in, out))
                Fail(fmt::format("file '{}': cannot be written: it is the input file '{}'", out, in));
        // Each output is compared only with the ones before it, so a duplicated pair is reported
        // once, naming the later entry.
        for (std::size_t j = 0; j < i; ++j) {
            const std::string& other = outputs[j].Path;
            if (other == out || SameFile(other, out))
                Fail(fmt::format("file '{}': cannot be written: it is given as two outputs", out));
        }
    }
}

}  // namespace vrt::cli
