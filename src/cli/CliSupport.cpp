#include "cli/CliSupport.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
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
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Status::Failure(fmt::format("file '{}': cannot be opened: {}", path, std::strerror(errno)));
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return Status::Failure(fmt::format("file '{}': cannot be read", path));
    return Status::Success();
}

Status WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return ReplaceFile(path, bytes);
}

}  // namespace vrt::cli
