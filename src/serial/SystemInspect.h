#pragma once
// Gathers what the connection check looks at from the running Linux system:
// USB serial adapters from /sys, their /dev/serial/by-id names, access for
// this process, the udev database, and the processes in /proc.
#include <optional>
#include <string>

#include "serial/ConnectionDoctor.h"

namespace vrt::doctor {

// Every USB serial port and every known cable chip without a port; with
// port (a system name or a path), that port only. The radio probe is left
// to the caller.
SystemState InspectSystem(const std::optional<std::string>& port = std::nullopt);

// The system name (ttyUSB0) or path given by the user as a device path.
std::string DevicePathOf(const std::string& port);

}  // namespace vrt::doctor
