// vrt5810-cli: the programming jobs without a window. Every subcommand lives
// in its own Cmd*.cpp and registers itself here, one line each.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "BuildInfo.h"
#include "cli/Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"VRT5810 programming software, command line"};
    app.name("vrt5810-cli");
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("vrt5810-cli ") + vrt::ProgramVersion, "Show the version and exit");

    vrt::cli::AddNewCommand(app);
    vrt::cli::AddPackCommand(app);
    vrt::cli::AddUnpackCommand(app);
    vrt::cli::AddPortsCommand(app);
    vrt::cli::AddReadCommand(app);
    vrt::cli::AddWriteCommand(app);
    vrt::cli::AddInfoCommand(app);
    vrt::cli::AddSetInfoCommand(app);
    vrt::cli::AddSearchCommand(app);
    vrt::cli::AddShowCommand(app);
    vrt::cli::AddPrintCommand(app);
    vrt::cli::AddAlignmentCommand(app);
    vrt::cli::AddDoctorCommand(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Usage errors and failed commands both end with exit code 1.
        return app.exit(e) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        // Whatever slipped past the commands' own checks still ends in one line.
        std::cerr << "vrt5810-cli: " << e.what() << std::endl;
        return 1;
    } catch (...) {
        std::cerr << "vrt5810-cli: unexpected failure" << std::endl;
        return 1;
    }
    return 0;
}
