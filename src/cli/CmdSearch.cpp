// vrt5810-cli search: finds the port and line setting a radio answers on
// and stores it in the settings file.
#include <CLI/CLI.hpp>
#include <QString>
#include <cstdio>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/RadioLink.h"
#include "serial/PortList.h"
#include "serial/PortSettingsStore.h"
#include "texts/MainTexts.h"
#include "texts/SerialTexts.h"

namespace vrt::cli {

namespace {

struct SearchOptions {
    LinkOptions Link;
    std::vector<std::string> Ports;
};

void RunSearch(const SearchOptions& options) {
    CheckFiles({}, {TraceOutput(options.Link)});
    EnsureApplication();
    link::LinkRequest request;
    request.Operation = link::LinkOperation::PortSearch;
    request.SearchPorts = options.Ports;
    if (request.SearchPorts.empty())
        for (const QString& name : ListPortNames()) request.SearchPorts.push_back(name.toStdString());
    request.Port = ReadPortSettings();
    if (!request.SearchPorts.empty()) request.Port.ComPort = request.SearchPorts.front();
    const LinkResult result = RunLink(request, options.Link);
    if (!result.Ok) Fail(result.Error);
    // RunLink has stored the setting and said so on stderr; stdout gets it
    // in a form a script can take apart.
    std::printf("port=%s handshaking=%d stop-bits=%d\n", result.Port.ComPort.c_str(), result.Port.Handshaking,
                result.Port.StopBit);
}

}  // namespace

void AddSearchCommand(CLI::App& app) {
    auto options = std::make_shared<SearchOptions>();
    auto* command = app.add_subcommand(
        "search", "Try every port, handshaking and stop bits until a radio answers; store the setting found");
    command->add_option("--port", options->Ports, "a port to try (repeatable); default: every listed port");
    command->add_option("--trace", options->Link.TracePath, "write every frame to FILE");
    command->callback([options] { RunSearch(*options); });
}

}  // namespace vrt::cli
