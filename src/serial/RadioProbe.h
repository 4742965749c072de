#pragma once
// Whether a radio answers the entry command on one port at any of the line
// settings: the port search of the programming link, limited to that port,
// run to its end in a local event loop. The settings file is left alone.
#include <optional>
#include <string>

#include "serial/ConnectionDoctor.h"

namespace vrt {

// Needs a QCoreApplication.
doctor::Probe ProbeForRadio(const std::string& port);

// The whole check: the system as InspectSystem finds it and, with a port on
// which nothing blocks, whether a radio answers there.
doctor::SystemState CheckConnection(const std::optional<std::string>& port);

}  // namespace vrt
