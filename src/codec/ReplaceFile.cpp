#include "codec/ReplaceFile.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace vrt {

namespace fs = std::filesystem;

Status ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const auto failure = [&](std::string_view reason) {
        return Status::Failure(fmt::format("file '{}': cannot be written: {}", path, reason));
    };
    const fs::path target(path);
    const fs::path temp = target.parent_path() / fmt::format(".{}.{}.tmp", target.filename().string(),
                                                             static_cast<long>(::getpid()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return failure(std::strerror(errno));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            const std::string reason = std::strerror(errno);
            out.close();
            std::error_code ignored;
            fs::remove(temp, ignored);
            return failure(reason);
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return failure(ec.message());
    }
    return Status::Success();
}

}  // namespace vrt
