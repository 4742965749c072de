#include "cli/CliSupport.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>

namespace vrt::cli {

namespace fs = std::filesystem;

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
    if (!in) return Status::Failure(fmt::format("file '{}': cannot be opened: {}", path, std::strerror(errno)));
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return Status::Failure(fmt::format("file '{}': cannot be read", path));
    return Status::Success();
}

Status WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path target(path);
    const fs::path temp =
        target.parent_path() / fmt::format(".{}.{}.tmp", target.filename().string(), static_cast<long>(::getpid()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return Status::Failure(fmt::format("file '{}': cannot be written: {}", path, std::strerror(errno)));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return Status::Failure(fmt::format("file '{}': cannot be written", path));
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return Status::Failure(fmt::format("file '{}': cannot be written: {}", path, ec.message()));
    }
    return Status::Success();
}

}  // namespace vrt::cli
