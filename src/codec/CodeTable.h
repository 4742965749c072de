#pragma once
// The DQT code table dec.tbl: 83 bytes in the program folder, read once at
// start. Entries 1..50 are the byte, entries 51..83 the byte + 256.
#include <array>
#include <string>

#include "codec/ConfigRecord.h"
#include "codec/Status.h"

namespace vrt {

inline constexpr std::size_t CodeTableSize = 83;
inline constexpr const char* CodeTableFileName = "dec.tbl";

struct CodeTable {
    std::array<Integer, CodeTableSize> Codes{};  // position 0 is entry 1
};

// Reads folder/dec.tbl. A failure leaves table as it was; the caller shows
// msg::ReadDecTblError and carries on.
Status LoadCodeTable(const std::string& folder, CodeTable& table);

}  // namespace vrt
