#pragma once
// Reads the hand-written byte fixtures of tests/unit/fixtures. Tokens:
//   XX          one byte (hexadecimal)
//   XX*N        the byte N times (N decimal)
//   "text"      the ASCII bytes of text
//   [ ... ]*N   the bytes inside, N times
//   @XXX        asserts that the next byte is at address XXX (hexadecimal)
//   # ...       comment to the end of the line
// A fixture defines every byte; a wrong @ address or size fails the load.
#include <cstdint>
#include <string>
#include <vector>

namespace vrt::test {

struct HexFixture {
    std::vector<std::uint8_t> Bytes;
    std::string Error;  // empty when the fixture loaded
};

HexFixture LoadHexFixture(const std::string& fileName);

}  // namespace vrt::test
