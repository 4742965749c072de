// Every kept input of every fuzz target, run as a plain test: the seeds and
// each input that ever found a fault (crashes/), so a fault stays mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "FuzzTarget.h"

namespace vrt::fuzz {
namespace {

namespace fs = std::filesystem;

// Gathers the regular files under both the corpus and the crashes directory for one target. A
// directory that does not exist is skipped, not an error. The paths are sorted, so the inputs
// replay in the same order on every run.
std::vector<fs::path> KeptInputs(const std::string& target) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "crashes"}) {
        const fs::path dir = fs::path(VRT_FUZZ_DIR) / kind / target;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    // Each registered target becomes one test parameter.
    for (const Target& t : Targets()) names.push_back(t.Name);
    return names;
}

class Replay : public ::testing::TestWithParam<std::string> {};

TEST_P(Replay, KeptInputsRunClean) {
    const auto target = std::find_if(Targets().begin(), Targets().end(),
                                     [&](const Target& t) { return t.Name == GetParam(); });
    // A parameter that names no registered target fails here, before any file is read.
    ASSERT_NE(target, Targets().end());
    const auto files = KeptInputs(GetParam());
    // A target with no kept inputs at all fails, so every target needs at least one seed.
    ASSERT_FALSE(files.empty()) << "no seed corpus for " << GetParam();
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // In this build a broken FUZZ_CHECK throws, through Violated. Catching it for each file
        // records that file's path and lets the remaining inputs still run.
        try {
            target->Run(bytes.data(), bytes.size());
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.string() << ": " << e.what();
        }
    }
}

// The parameter itself is the test suffix, e.g. Targets/Replay.KeptInputsRunClean/dat_file.
INSTANTIATE_TEST_SUITE_P(Targets, Replay, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace vrt::fuzz
