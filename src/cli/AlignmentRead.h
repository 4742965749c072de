#pragma once
// Reading a radio's alignment: test mode is entered, the identity, the
// tuning block and the test-channel reports are read, and test mode is left
// again (signalling, end command, port closed).
#include <cstdint>
#include <string>
#include <vector>

#include "cli/RadioLink.h"
#include "testmode/TestChannels.h"
#include "testmode/TuningTable.h"

namespace vrt::cli {

struct AlignmentResult {
    bool Ok = false;
    std::string Error;  // one line when not Ok
    std::vector<std::uint8_t> Identity;
    std::vector<std::uint8_t> Block;  // the 62-byte tuning block
    testmode::TuningTable Tuning;
    std::vector<testmode::TestChannelRow> Channels;
};

// Runs in a Qt event loop until test mode has been left. The time-out prompt
// is answered Retry --retries times, then Cancel.
AlignmentResult ReadAlignment(const LinkOptions& options);

}  // namespace vrt::cli
