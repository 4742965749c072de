// vrt5810-cli doctor: what stands between this machine and a radio, one line
// each with what to do; exit status 1 when something blocks programming.
#include <CLI/CLI.hpp>
#include <QString>
#include <cstdio>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/RadioLink.h"
#include "serial/ConnectionDoctor.h"
#include "serial/RadioProbe.h"
#include "texts/SerialTexts.h"

namespace vrt::cli {

namespace {

struct DoctorOptions {
    std::string Port;
};

void RunDoctor(const DoctorOptions& options) {
    std::optional<std::string> port;
    // Only with --port does the check include a radio probe. The "checking" line goes to stderr,
    // so stdout carries just the report.
    if (!options.Port.empty()) {
        port = options.Port;
        EnsureApplication();
        const QString checking = QString::fromUtf8(texts::serial::CheckingPort.In(English));
        std::fprintf(stderr, "%s\n", checking.arg(QString::fromStdString(*port)).toUtf8().constData());
    }
    // The report is printed and flushed before the exit decision, so it is complete even when the
    // command fails.
    const auto findings = doctor::Diagnose(CheckConnection(port));
    std::fputs(doctor::ReportText(findings).c_str(), stdout);
    std::fflush(stdout);
    // Exit status 1 comes without a further stderr line, because the report already says what
    // blocks programming.
    if (doctor::Blocks(findings)) throw CLI::RuntimeError(1);
}

}  // namespace

void AddDoctorCommand(CLI::App& app) {
    auto options = std::make_shared<DoctorOptions>();
    auto* command = app.add_subcommand(
        "doctor",
        "Check the cable, its driver and access, and what else may hold the port; with --port, whether a radio "
        "answers there. Exit status 1 when something blocks programming");
    command->add_option("--port", options->Port, "also try this port for a radio (system name or device path)");
    command->callback([options] { RunDoctor(*options); });
}

}  // namespace vrt::cli
