// vrt5810-cli print IN.dat --pdf OUT.pdf [--sections channel,option,key,scan,message] [--language en|zh]
#include <fmt/format.h>
#include <unistd.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/PrintReport.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/LanguageOption.h"
#include "codec/ConfigFile.h"
#include "codec/ReplaceFile.h"

namespace vrt::cli {

namespace {

namespace fs = std::filesystem;

// An empty Sections means every section is printed.
struct PrintOptions {
    std::string In;
    std::string Pdf;
    std::vector<std::string> Sections;
    std::string Language = "en";
};

// The section names of --sections, in print order.
constexpr const char* SectionNames[PrintSectionCount] = {"channel", "option", "key", "scan", "message"};

// Each name's position in SectionNames selects its flag. For example, "key,scan" sets Sections[2]
// and Sections[3]. A repeated name just sets the same flag again, and an unknown name fails the
// command.
PrintFlags FlagsOf(const std::vector<std::string>& names) {
    PrintFlags flags;
    if (names.empty()) {
        flags.Sections.fill(true);
        return flags;
    }
    for (const std::string& name : names) {
        const auto* end = std::end(SectionNames);
        const auto* it = std::find(std::begin(SectionNames), end, name);
        if (it == end)
            Fail(fmt::format("unknown section '{}' (sections: channel, option, key, scan, message)", name));
        flags.Sections[static_cast<std::size_t>(it - std::begin(SectionNames))] = true;
    }
    return flags;
}

// A PDF for the standard output is drawn into a private file first: the
// printer writes only to files.
Status CopyToStdout(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::cout << in.rdbuf();
    std::cout.flush();
    // Fails when either stream is left in a failed state by the copy.
    if (!in || !std::cout) return Status::Failure("file '-': cannot be written");
    return Status::Success();
}

void PrintToStdout(const Document& doc, int language, const PrintFlags& flags) {
    // mkstemp replaces the trailing XXXXXX in place, so the template must be a writable buffer;
    // temp.data() gives one.
    std::string temp = (fs::temp_directory_path() / "vrt5810-print-XXXXXX").string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) Fail("file '-': cannot be written: no temporary file");
    ::close(fd);
    const bool drawn = PrintReportToPdf(QString::fromStdString(temp), doc, language, flags);
    const Status copied = drawn ? CopyToStdout(temp) : Status::Failure("file '-': cannot be written");
    ::unlink(temp.c_str());
    Check(copied);
}

void RunPrint(const PrintOptions& options) {
    CheckFiles({options.In}, {{options.Pdf, true}});
    const PrintFlags flags = FlagsOf(options.Sections);
    const int language = LanguageOf(options.Language);
    Document doc;
    Check(LoadConfigFile(doc, options.In));
    // An empty report fails here, before any Qt setup is done.
    if (ReportPageCount(doc, flags) == 0)
        Fail(fmt::format("file '{}': nothing to print (the file holds no channels)", options.In));

    // Fonts and painting need a GUI application, but never a screen. Qt's
    // own warnings stay off the terminal: a failure is reported in one line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // An existing QT_QPA_PLATFORM is left as it is; offscreen is only the default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept static because QGuiApplication holds on to argc and argv for as long as it exists.
    static int argc = 1;
    static char name[] = "vrt5810-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    if (IsStdout(options.Pdf)) {
        PrintToStdout(doc, language, flags);
        return;
    }
    // Drawn beside the target and renamed over it: no half-written PDF.
    StagedFile pdf;
    // Stage calls the lambda with a temporary path beside the target; the PDF takes the target's
    // place only at Commit.
    Check(pdf.Stage(options.Pdf, [&](const std::string& temp) {
        return PrintReportToPdf(QString::fromStdString(temp), doc, language, flags)
                   ? Status::Success()
                   : Status::Failure("the report could not be drawn");
    }));
    Check(pdf.Commit());
}

}  // namespace

void AddPrintCommand(CLI::App& app) {
    auto options = std::make_shared<PrintOptions>();
    auto* cmd = app.add_subcommand("print", "Write the printed report of a data file as a PDF");
    cmd->add_option("IN", options->In, "Data file to read (.dat)")->required();
    cmd->add_option("--pdf", options->Pdf, "PDF file to write (\"-\": the standard output)")->required();
    // The delimiter splits "channel,key" into two entries, and the option can also be repeated.
    cmd->add_option("--sections", options->Sections, "Sections to print (all when absent)")
        ->delimiter(',')
        ->type_name("channel,option,key,scan,message");
    AddLanguageOption(cmd, options->Language);
    cmd->callback([options] { RunPrint(*options); });
}

}  // namespace vrt::cli
