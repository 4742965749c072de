// vrt5810-cli set-info: changes fields of the radio's information record.
// The record is read first, so what is not given stays as the radio has it.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/RadioLink.h"
#include "codec/ModelBand.h"
#include "texts/RadioInfoTexts.h"
#include "texts/SerialTexts.h"

namespace vrt::cli {

namespace {

// Each optional field left empty keeps the value read from the radio; TimeSync replaces the serial
// field with today's date.
struct SetInfoOptions {
    LinkOptions Link;
    std::optional<std::string> Serial;
    std::optional<std::string> Version;
    std::optional<std::string> ModelCode;
    std::optional<std::string> Band;
    bool TimeSync = false;
};

// Characters that cannot be typed into the boxes (codes 0 and 128 up).
bool Typable(const std::string& text) {
    // Works byte by byte, so any multi-byte UTF-8 character fails, because its bytes are 128 or
    // above.
    for (const unsigned char c : text)
        if (c == 0 || c >= 128) return false;
    return true;
}

void RunSetInfo(const SetInfoOptions& options) {
    CheckFiles({}, {TraceOutput(options.Link)});
    // All given texts are checked before the radio is contacted, so a bad one fails without any
    // radio contact.
    for (const auto* text : {&options.Serial, &options.Version, &options.ModelCode, &options.Band})
        if (*text && !Typable(**text)) Fail("only ASCII characters can be written: '" + **text + "'");

    link::LinkRequest request;
    request.Operation = link::LinkOperation::ReadInfo;
    request.Port = ChosenPort(options.Link);
    // Reads the current record, so that only the fields given on the command line change.
    const LinkResult read = RunLink(request, options.Link);
    if (!read.Ok) Fail(read.Error);

    link::RadioInfo info = read.Info;
    // The model code is applied before the band, so --band is checked against the new model code
    // when both are given.
    if (options.ModelCode) info.RadioModel.SetWithNul(*options.ModelCode);
    if (options.Band) {
        // An entry of the model code's list, or a band text; anything else
        // would be written as band code 0.
        const std::string model = info.RadioModel.Value();
        const auto entries = texts::radioinfo::FrequencyListOf(model, English);
        // A band is accepted when it is in the model code's frequency list or in the general
        // BandTexts list.
        const bool known =
            std::find(entries.begin(), entries.end(), *options.Band) != entries.end() ||
            std::find(std::begin(BandTexts), std::end(BandTexts), *options.Band) != std::end(BandTexts);
        if (!known) {
            std::string offered;
            for (const std::string& entry : entries)
                offered += (offered.empty() ? "" : ", ") + ("\"" + entry + "\"");
            // The error lists every entry the model code offers, or suggests a band text when the
            // model has no list.
            Fail("--band '" + *options.Band + "' is not a frequency of model code " + model +
                 (offered.empty() ? std::string(" (it has no list; give a band such as \"400 - 470 MHz\")")
                                  : " (" + offered + ")") +
                 "; nothing written");
        }
        info.RadioBandCode = link::BandCodeOfFrequency(*options.Band, model);
    }
    // At most the first 10 characters of --serial are passed on.
    if (options.Serial) info.RadioDate.SetWithNul(options.Serial->substr(0, 10));
    // Applied after --serial, so --time-sync wins when both are given.
    if (options.TimeSync) info.RadioDate.SetWithNul(link::TodaySerial());
    if (options.Version) info.RadioVersion.SetWithNul(link::NormalizeVersionText(*options.Version));

    request.Operation = link::LinkOperation::WriteInfo;
    // The write reuses the port settings the read succeeded with.
    request.Port = read.Port;
    request.Info = info;
    const LinkResult written = RunLink(request, options.Link);
    if (!written.Ok) Fail(written.Error);
    std::printf("%s\n", texts::serial::InfoWritten.En);
}

}  // namespace

void AddSetInfoCommand(CLI::App& app) {
    auto options = std::make_shared<SetInfoOptions>();
    auto* command =
        app.add_subcommand("set-info", "Change the radio's information record (read, change, write)");
    AddLinkOptions(*command, options->Link, true, false);
    command->add_option("--serial", options->Serial, "serial number (8 characters are kept)");
    command->add_option("--version", options->Version, "version, e.g. V1.10 (a missing leading V is added)");
    command->add_option("--model-code", options->ModelCode, "model code: 802, 806, 807, 902, 906, 907");
    command->add_option("--band", options->Band,
                        "frequency entry of the model code, e.g. \"450 - 490 MHz(R)\"");
    command->add_flag("--time-sync", options->TimeSync, "serial number := today's date (YYYYMMDD)");
    command->callback([options] { RunSetInfo(*options); });
}

}  // namespace vrt::cli
