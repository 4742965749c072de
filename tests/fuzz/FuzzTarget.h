#pragma once
// A fuzz target is a function of arbitrary bytes that must neither crash nor
// break one of its FUZZ_CHECKs, whatever the bytes. Each target file is
// built two ways: with libFuzzer (scripts/fuzz; VRT_LIBFUZZER defined, the
// target becomes LLVMFuzzerTestOneInput) and into the replay test, which
// runs every kept input of every target with the normal compiler.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vrt::fuzz {

using TargetFn = void (*)(const std::uint8_t* data, std::size_t size);

// A broken FUZZ_CHECK: aborts under libFuzzer (the input is kept as a
// crash), throws in the replay test (the input is named in the failure).
[[noreturn]] void Violated(const char* what, const char* file, int line);

struct Target {
    std::string Name;
    TargetFn Run;
};
std::vector<Target>& Targets();
struct Registration {
    Registration(const char* name, TargetFn run) { Targets().push_back({name, run}); }
};

// The input read front to back; past its end every byte reads 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : Data(data, size) {}
    bool Empty() const { return At >= Data.size(); }
    std::uint8_t Byte() { return Empty() ? 0 : Data[At++]; }
    std::vector<std::uint8_t> Take(std::size_t n) {
        n = std::min(n, Data.size() - std::min(At, Data.size()));
        std::vector<std::uint8_t> bytes(Data.begin() + static_cast<std::ptrdiff_t>(At),
                                        Data.begin() + static_cast<std::ptrdiff_t>(At + n));
        At += n;
        return bytes;
    }

private:
    std::span<const std::uint8_t> Data;
    std::size_t At = 0;
};

}  // namespace vrt::fuzz

#define FUZZ_CHECK(condition)                                                     \
    do {                                                                          \
        if (!(condition)) ::vrt::fuzz::Violated(#condition, __FILE__, __LINE__); \
    } while (0)

#ifdef VRT_LIBFUZZER
#define VRT_FUZZ_TARGET(name)                                                         \
    static void FuzzBody_##name(const std::uint8_t* data, std::size_t size);         \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        FuzzBody_##name(data, size);                                                  \
        return 0;                                                                     \
    }                                                                                 \
    static void FuzzBody_##name(const std::uint8_t* data, std::size_t size)
#else
#define VRT_FUZZ_TARGET(name)                                                                 \
    static void FuzzBody_##name(const std::uint8_t* data, std::size_t size);                 \
    static const ::vrt::fuzz::Registration FuzzRegistration_##name(#name, FuzzBody_##name); \
    static void FuzzBody_##name(const std::uint8_t* data, std::size_t size)
#endif
