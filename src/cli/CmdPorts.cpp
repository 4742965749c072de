// vrt5810-cli ports: the serial ports of this machine.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/RadioLink.h"
#include "serial/PortList.h"
#include "texts/SerialTexts.h"

namespace vrt::cli {

namespace {

// EnsureApplication runs before the ports are listed.
void RunPorts() {
    EnsureApplication();
    const auto ports = ListSerialPorts();
    // An empty list is reported as a message on stdout and the command still ends normally.
    if (ports.empty()) {
        std::printf("%s\n", texts::serial::NoSerialPorts.In(English));
        return;
    }
    for (const PortEntry& port : ports) {
        // One tab-separated line per port: system name, location, then the by-id link and the
        // description only when they are not empty.
        QString line = port.SystemName + QLatin1Char('\t') + port.Location;
        if (!port.ById.isEmpty()) line += QLatin1Char('\t') + port.ById;
        QString about = port.Description;
        // The manufacturer is added only when the description does not already contain it, after a
        // comma when a description precedes it.
        if (!port.Manufacturer.isEmpty() && !about.contains(port.Manufacturer))
            about += (about.isEmpty() ? QString() : QStringLiteral(", ")) + port.Manufacturer;
        if (!about.isEmpty()) line += QLatin1Char('\t') + about;
        std::printf("%s\n", line.toUtf8().constData());
    }
}

}  // namespace

void AddPortsCommand(CLI::App& app) {
    auto* command = app.add_subcommand(
        "ports", "List the serial ports (system name, device, /dev/serial/by-id link, description); "
                 "a port not listed, such as a pseudo-terminal, can still be given by its path");
    command->callback([] { RunPorts(); });
}

}  // namespace vrt::cli
