#pragma once
// What the radio commands of vrt5810-cli share: the common options, the
// event loop that runs one link session, and the answers to the link's
// questions (from the terminal, or from the options when there is none).
#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>

#include "cli/CliSupport.h"
#include "link/LinkEngine.h"
#include "link/PortSettings.h"
#include "link/RadioInfo.h"
#include "codec/Document.h"

namespace vrt::cli {

struct LinkOptions {
    std::string Port;
    std::optional<int> Handshaking;  // default: the settings file
    std::optional<int> StopBits;
    std::string TracePath;
    std::optional<int> Retries;  // answers to "Check Connection. Retry or Cancel?"
    bool ForceModel = false;     // answer to "Model type is wrong. Overwrite?" without a terminal
};

// Makes the QCoreApplication the serial layer needs, named "vrt5810" so
// the settings file is the desktop program's, when there is none yet.
void EnsureApplication();

// --port (required or not), --trace, --retries; with line, also
// --handshaking and --stop-bits.
void AddLinkOptions(CLI::App& command, LinkOptions& options, bool portRequired, bool line);

// The port settings to use: --port with --handshaking/--stop-bits, the rest
// from the settings file.
link::PortSettings ChosenPort(const LinkOptions& options);

// The --trace file as an output of the command ("-": the standard output).
OutputFile TraceOutput(const LinkOptions& options);

// The ports a search tries: the chosen one first, then the listed ones.
std::vector<std::string> SearchPortsFor(const std::string& first);

struct LinkResult {
    bool Ok = false;
    bool Interrupted = false;  // ended by Ctrl+C (LinkWatch::CancelOnInterrupt)
    std::string Error;  // one line when not Ok
    RadioImageBytes Image{};
    link::RadioInfo Info;
    link::PortSettings Port;
};

// What a caller follows of a session besides its end.
struct LinkWatch {
    // A group write moved on to radio current of count.
    std::function<void(int current, int count)> BatchRadio;
    // Ctrl+C (SIGINT) ends the session as cancelled instead of the program.
    bool CancelOnInterrupt = false;
};

// Runs one session to its end in a Qt event loop (a QCoreApplication is
// made when there is none). Progress goes to stderr when it is a terminal.
LinkResult RunLink(const link::LinkRequest& request, const LinkOptions& options, const LinkWatch& watch = {});

}  // namespace vrt::cli
