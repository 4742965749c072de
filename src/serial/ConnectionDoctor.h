#pragma once
// The connection check: what stands between this machine and a radio on the
// programming cable. Diagnose() is a pure function of what was found on the
// system (SystemInspect.h gathers it), so every finding can be tried with a
// made-up state; `vrt5810-cli doctor` and the port dialog print its lines.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vrt::doctor {

// A USB serial chip found in programming cables.
struct Chip {
    std::uint16_t Vendor = 0;
    std::uint16_t Product = 0;
    std::uint16_t Release = 0;  // bcdDevice when only that release is meant, 0 for any
    const char* Name = "";
    const char* Driver = "";     // the kernel module that serves it
    bool ClaimedByBrltty = false;  // brltty's own udev rules take it for a braille display
    const char* Problem = nullptr;  // what is known to go wrong with it, or nullptr
};

// Every chip the cable rule (60-vrt5810-cable.rules) covers, and the known
// problem chips (a chip no driver takes has an empty Driver).
std::span<const Chip> KnownChips();
// The entry of that release, else the one for any release; nullptr when unknown.
const Chip* FindChip(std::uint16_t vendor, std::uint16_t product, std::uint16_t release = 0);

// A serial port, or a USB serial chip that did not become one.
struct Adapter {
    std::string Device;  // /dev/ttyUSB0; empty when no driver made a port of the chip
    std::string ById;    // /dev/serial/by-id/... pointing at Device, or empty
    bool Usb = false;
    std::uint16_t Vendor = 0, Product = 0, Release = 0;  // USB ids and bcdDevice
    std::string Description;                             // manufacturer and product strings
    bool Exists = true;                                  // false: --port names nothing
    bool CanOpen = false;                                // read and write access for this process
    std::string Group;                                   // the device node's group
    bool InGroupNow = false;                             // this process has that group
    bool InGroupListed = false;                          // the group database lists the user in it
    bool ModemManagerIgnores = false;                    // udev set ID_MM_DEVICE_IGNORE on it
    std::vector<std::string> HeldBy;                     // "minicom (pid 4242)"
};

// Whether a radio answered the entry command at one of the line settings.
struct Probe {
    bool Answered = false;
    int Handshaking = 0;
    int StopBits = 1;
    std::string Error;  // the port could not be tried: why
};

struct SystemState {
    std::string User;
    std::optional<std::string> Port;  // --port as given: only that port is checked
    std::vector<Adapter> Adapters;
    bool BrlttyInstalled = false;
    bool BrlttyRunning = false;
    bool ModemManagerRunning = false;
    bool CableRuleInstalled = false;  // the udev rule of this program is in place
    std::optional<Probe> RadioProbe;
};

enum class Level { Ok, Note, Warning, Blocking };

struct Finding {
    Level Severity = Level::Ok;
    std::string Text;  // one line: what was found and what to do
    bool operator==(const Finding&) const = default;
};

std::vector<Finding> Diagnose(const SystemState& state);

// True when one of the findings stops programming (the doctor's exit 1).
bool Blocks(const std::vector<Finding>& findings);

// One line per finding, marked ok/note/warn/FAIL, and a closing verdict.
std::string ReportText(const std::vector<Finding>& findings);

}  // namespace vrt::doctor
