/*
 * Reads the fixed-size code table from a folder and widens each byte to an Integer. Entries are
 * written only after all 83 bytes have arrived, so a missing or short file leaves the table
 * untouched.
 */
#include "codec/CodeTable.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace vrt {

Status LoadCodeTable(const std::string& folder, CodeTable& table) {
    const auto path = std::filesystem::path(folder) / CodeTableFileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::Failure(fmt::format("file '{}': cannot be opened", path.string()));
    std::array<char, CodeTableSize> bytes{};
    in.read(bytes.data(), bytes.size());
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return Status::Failure(
            fmt::format("file '{}': {} bytes, {} expected", path.string(), in.gcount(), CodeTableSize));
    // Byte 16 becomes 16 at index 10, but becomes 272 at index 60.
    for (std::size_t i = 0; i < CodeTableSize; ++i) {
        const int value = static_cast<unsigned char>(bytes[i]);
        table.Codes[i] = static_cast<Integer>(i < 50 ? value : value + 256);
    }
    return Status::Success();
}

}  // namespace vrt
