// vrt5810-cli new OUT.dat [--model M] [--band B] [--date YYYYMMDD]
#include <fmt/format.h>

#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "codec/ConfigFile.h"
#include "codec/ModelBand.h"
#include "codec/NewConfig.h"

namespace vrt::cli {

namespace {

// Filled in by CLI11 while the command line is parsed; the Model and Band defaults are what a new
// file gets when the options are left out, and capture_default_str shows them in the help.
struct NewOptions {
    std::string Out;
    std::string Model = "5810";
    std::string Band = "400 - 470 MHz";
    std::string Date;
};

// Checks only the shape of the date: eight digits, month 1..12 and day 1..31. The year is never
// checked and days are not matched to months, so "20230231" passes while "20231301" fails.
bool IsDate(const std::string& text) {
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int month = std::stoi(text.substr(4, 2));
    const int day = std::stoi(text.substr(6, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

void RunNew(const NewOptions& options) {
    if (!options.Date.empty() && !IsDate(options.Date))
        Fail(fmt::format("--date '{}' is not a date YYYYMMDD", options.Date));
    // The output path is checked before any of the document is built.
    CheckFiles({}, {{options.Out}});
    Document doc;
    doc.ModelNo = options.Model;
    doc.BandText = options.Band;
    // Runs after ModelNo and BandText are set, so it works on the model and band chosen on the
    // command line.
    ApplyBandLimits(doc);
    InitNewConfig(doc, options.Date.empty() ? TodayText() : options.Date);
    Check(SaveConfigFile(doc, options.Out));
}

}  // namespace

void AddNewCommand(CLI::App& app) {
    // The options sit behind a shared_ptr because the callback runs after this function has
    // returned.
    auto options = std::make_shared<NewOptions>();
    auto* cmd = app.add_subcommand("new", "Write a new configuration with the default settings");
    cmd->add_option("OUT", options->Out, "Data file to write (.dat)")->required();
    cmd->add_option("--model", options->Model, "Model number")
        ->check(CLI::IsMember(std::vector<std::string>{"5810", "4716", "618", "517"}))
        ->capture_default_str();
    cmd->add_option("--band", options->Band, "Frequency band")
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(BandTexts), std::end(BandTexts))))
        ->capture_default_str();
    cmd->add_option("--date", options->Date, "Date of the information record, YYYYMMDD (default: today)");
    cmd->callback([options] { RunNew(*options); });
}

}  // namespace vrt::cli
