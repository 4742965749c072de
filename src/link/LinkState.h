#pragma once
// The progress of one link session. Each session (one radio, or one group of
// radios written in turn) has its own LinkState inside its LinkEngine, so
// several ports can be worked at once.
#include <cstdint>
#include <string>
#include <vector>

#include "link/PortSettings.h"

namespace vrt::link {

enum class LinkOperation : std::int16_t {
    Idle = 0,
    ReadConfig = 1,   // the 1024-byte image from the radio
    WriteConfig = 2,  // 832 bytes of the image to the radio (one radio or a group)
    ReadInfo = 3,     // information record and version from the radio
    WriteInfo = 4,    // information record and version to the radio
    TestMode = 5,     // not driven by LinkEngine
    PortSearch = 9,   // looking for the port and line settings a radio answers on
};

// Step value meaning "the end command has been sent" (the code of 'E').
inline constexpr int EndStep = 69;

struct LinkState {
    LinkOperation Operation = LinkOperation::Idle;
    int ReadStep = 0;   // position in the read-side sequence
    int WriteStep = 0;  // position in the write-side sequence
    int ImageSize = 1024;
    int BlockSize = 64;
    int Address = -64;  // start of the current block; minus the block size before the first
    int LastPercent = 0;
    int EntryRetries = 0;        // unanswered entry commands
    int IdentityRetries = 0;     // unanswered identity requests
    std::string RadioModelType;  // from the identity reply: "5810", "4716", "618", "517"
    int RadioBandCode = -1;      // byte 5 of the identity reply; -1 before one arrived

    // Group write.
    bool Batch = false;
    int RadioCount = 0;
    int CurrentRadio = 0;
    bool FirstRadio = false;
    bool NextRadioPending = false;
    std::int32_t SilentCount = 0;
    std::int32_t AnswerCount = 0;

    // Port search.
    LinkOperation SavedOperation = LinkOperation::Idle;
    std::vector<std::string> SearchPorts;
    int SearchIndex = 0;
    PortSettings SearchSetting;
    bool SearchedAndFound = false;  // a search found the radio since the exchange (re)started
};

}  // namespace vrt::link
