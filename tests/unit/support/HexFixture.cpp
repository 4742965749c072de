/*
 * Parses the fixture byte notation into a byte vector with a small recursive parser.
 * LoadHexFixture reads the whole file under VRT_FIXTURES_DIR and runs Parser::Sequence once at top
 * level. Sequence calls itself for each bracketed block and uses SkipSpace, Number and Repeat for
 * the pieces. Any problem is recorded in Parser::Error, which is checked after each step, and
 * parsing stops at the first one.
 */
#include "support/HexFixture.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace vrt::test {

namespace {

struct Parser {
    std::string Text;
    std::size_t At = 0;
    std::string Error;

    // Skips whitespace and # comments, which run to the newline, in any mix.
    void SkipSpace() {
        while (At < Text.size()) {
            if (std::isspace(static_cast<unsigned char>(Text[At]))) {
                ++At;
            } else if (Text[At] == '#') {
                while (At < Text.size() && Text[At] != '\n') ++At;
            } else {
                break;
            }
        }
    }
    // Consumes the whole run of hexadecimal digits and converts it in the given base. On an empty
    // run it records an error with the position and returns 0.
    std::size_t Number(int base) {
        std::size_t end = At;
        while (end < Text.size() && std::isxdigit(static_cast<unsigned char>(Text[end]))) ++end;
        const std::string digits = Text.substr(At, end - At);
        At = end;
        if (digits.empty()) {
            Error = fmt::format("number expected at character {}", At);
            return 0;
        }
        return std::stoul(digits, nullptr, base);
    }
    // A count is read only right after a '*'. So "00*3" gives three bytes, while in "00 *3" the *
    // is later read as a byte and fails with "number expected".
    std::size_t Repeat() {
        if (At < Text.size() && Text[At] == '*') {
            ++At;
            return Number(10);
        }
        return 1;
    }
    // Parses up to the closing bracket (or the end) into out.
    void Sequence(std::vector<std::uint8_t>& out, bool nested) {
        for (;;) {
            SkipSpace();
            if (!Error.empty()) return;
            if (At >= Text.size()) {
                if (nested) Error = "unclosed [";
                return;
            }
            const char c = Text[At];
            if (c == ']') {
                if (!nested) Error = "unexpected ]";
                ++At;
                return;
            }
            // A block is parsed into its own buffer and then copied n times: "[01 02]*2" appends
            // 01 02 01 02, and "[01]*0" appends nothing.
            if (c == '[') {
                ++At;
                std::vector<std::uint8_t> block;
                Sequence(block, true);
                const std::size_t n = Repeat();
                for (std::size_t i = 0; i < n; ++i) out.insert(out.end(), block.begin(), block.end());
            } else if (c == '@') {
                ++At;
                const std::size_t address = Number(16);
                if (nested)
                    Error = "@ inside a block";
                else if (address != out.size())
                    Error = fmt::format("@{:X} but the next byte is at {:X}", address, out.size());
            } else if (c == '"') {
                // Text bytes are copied as they stand, with no escapes, so a quote cannot appear
                // inside a text.
                const std::size_t end = Text.find('"', At + 1);
                if (end == std::string::npos) {
                    Error = "unclosed text";
                    return;
                }
                for (std::size_t i = At + 1; i < end; ++i) out.push_back(static_cast<std::uint8_t>(Text[i]));
                At = end + 1;
            } else {
                const std::size_t start = At;
                const std::size_t value = Number(16);
                // A byte needs exactly two digits. "0" or "123" records an error, though the value
                // is still inserted before Sequence returns.
                if (At - start != 2)
                    Error = fmt::format("two hexadecimal digits expected at character {}", start);
                const std::size_t n = Repeat();
                out.insert(out.end(), n, static_cast<std::uint8_t>(value));
            }
            if (!Error.empty()) return;
        }
    }
};

}  // namespace

HexFixture LoadHexFixture(const std::string& fileName) {
    HexFixture fixture;
    std::ifstream in(std::string(VRT_FIXTURES_DIR) + "/" + fileName);
    if (!in) {
        fixture.Error = "cannot open " + fileName;
        return fixture;
    }
    std::stringstream text;
    text << in.rdbuf();
    Parser parser{text.str()};
    // Bytes are appended directly to fixture.Bytes, so after an error it holds whatever was parsed
    // up to that point; callers go by Error.
    parser.Sequence(fixture.Bytes, false);
    if (!parser.Error.empty()) fixture.Error = fileName + ": " + parser.Error;
    return fixture;
}

}  // namespace vrt::test
