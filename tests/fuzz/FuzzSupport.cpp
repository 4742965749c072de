// What every target shares, for both builds.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "FuzzTarget.h"

namespace vrt::fuzz {

// A function-local static, so a Registration running in another file's static initialiser finds
// the list built, whatever order the files are initialised in.
std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

void Violated(const char* what, const char* file, int line) {
    // The text reads file:line: condition, so a failure points at the broken check.
    const std::string message = std::string(file) + ":" + std::to_string(line) + ": " + what;
#ifdef VRT_LIBFUZZER
    std::fprintf(stderr, "FUZZ_CHECK failed: %s\n", message.c_str());
    std::abort();
#else
    throw std::runtime_error(message);
#endif
}

}  // namespace vrt::fuzz
