// vrt5810-cli print IN.dat --pdf OUT.pdf [--sections channel,option,key,scan,message] [--language en|zh]
#include <fmt/format.h>
#include <unistd.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/PrintReport.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/LanguageOption.h"
#include "codec/ConfigFile.h"

namespace vrt::cli {

namespace {

namespace fs = std::filesystem;

struct PrintOptions {
    std::string In;
    std::string Pdf;
    std::vector<std::string> Sections;
    std::string Language = "en";
};

// The section names of --sections, in print order.
constexpr const char* SectionNames[PrintSectionCount] = {"channel", "option", "key", "scan", "message"};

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

void RunPrint(const PrintOptions& options) {
    const PrintFlags flags = FlagsOf(options.Sections);
    const int language = LanguageOf(options.Language);
    Document doc;
    Check(LoadConfigFile(doc, options.In));
    if (ReportPageCount(doc, flags) == 0)
        Fail(fmt::format("file '{}': nothing to print (the file holds no channels)", options.In));

    // Fonts and painting need a GUI application, but never a screen. Qt's
    // own warnings stay off the terminal: a failure is reported in one line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vrt5810-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    // Drawn beside the target and renamed over it: no half-written PDF.
    const fs::path target(options.Pdf);
    const fs::path temp = target.parent_path() / fmt::format(".{}.{}.tmp", target.filename().string(),
                                                             static_cast<long>(::getpid()));
    const bool drawn = PrintReportToPdf(QString::fromStdString(temp.string()), doc, language, flags);
    std::error_code ec;
    if (drawn) fs::rename(temp, target, ec);
    if (!drawn || ec) {
        fs::remove(temp, ec);
        Fail(fmt::format("file '{}': cannot be written", options.Pdf));
    }
}

}  // namespace

void AddPrintCommand(CLI::App& app) {
    auto options = std::make_shared<PrintOptions>();
    auto* cmd = app.add_subcommand("print", "Write the printed report of a data file as a PDF");
    cmd->add_option("IN", options->In, "Data file to read (.dat)")->required();
    cmd->add_option("--pdf", options->Pdf, "PDF file to write")->required();
    cmd->add_option("--sections", options->Sections, "Sections to print (all when absent)")
        ->delimiter(',')
        ->type_name("channel,option,key,scan,message");
    AddLanguageOption(cmd, options->Language);
    cmd->callback([options] { RunPrint(*options); });
}

}  // namespace vrt::cli
