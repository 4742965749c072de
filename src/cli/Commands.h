#pragma once
// The subcommands of vrt5810-cli. Each Add...Command registers itself and
// its options on the application; main.cpp calls them one per line.
#include <CLI/CLI.hpp>

namespace vrt::cli {

void AddNewCommand(CLI::App& app);
void AddPackCommand(CLI::App& app);
void AddUnpackCommand(CLI::App& app);
void AddPortsCommand(CLI::App& app);
void AddReadCommand(CLI::App& app);
void AddWriteCommand(CLI::App& app);
void AddInfoCommand(CLI::App& app);
void AddSetInfoCommand(CLI::App& app);
void AddSearchCommand(CLI::App& app);
void AddShowCommand(CLI::App& app);
void AddPrintCommand(CLI::App& app);
void AddAlignmentCommand(CLI::App& app);
void AddDoctorCommand(CLI::App& app);

}  // namespace vrt::cli
