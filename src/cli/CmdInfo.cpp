// vrt5810-cli info: the radio's information record.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/RadioLink.h"
#include <QString>

#include "codec/ConfigFile.h"
#include "codec/ModelBand.h"
#include "codec/NewConfig.h"
#include "texts/MsgTexts.h"
#include "texts/RadioInfoTexts.h"
#include "texts/SerialTexts.h"

namespace vrt::cli {

namespace {

struct InfoOptions {
    LinkOptions Link;
    std::string Out;   // keep what was read in this data file
    std::string Base;  // ... on top of this configuration (default: a new one)
};

void RunInfo(const InfoOptions& options) {
    // Before any reading, this checks that the output and trace file can be written and that
    // neither is the base or the other. Empty output paths are skipped.
    CheckFiles({options.Base}, {{options.Out}, TraceOutput(options.Link)});
    // The base is read before the radio is: a bad file costs no exchange.
    Document doc;
    // A base that cannot be loaded fails before any radio exchange. Without a base, a fresh
    // configuration gets band limits and then new-configuration defaults stamped with today's date
    // text.
    if (!options.Base.empty()) {
        if (const Status loaded = LoadConfigFile(doc, options.Base); !loaded)
            Fail(std::string(texts::msg::FileError.En) + " " + loaded.Message());
    } else {
        ApplyBandLimits(doc);
        InitNewConfig(doc, TodayText());
    }

    link::LinkRequest request;
    request.Operation = link::LinkOperation::ReadInfo;
    request.Port = ChosenPort(options.Link);
    const LinkResult result = RunLink(request, options.Link);
    if (!result.Ok) Fail(result.Error);
    const link::RadioInfo& info = result.Info;
    const link::RadioInfoView view = link::ShowFields(info);
    const auto& labels = texts::radioinfo::Labels;
    std::printf("%s: %s\n", labels.In(English, 0), view.ModelCode.c_str());
    // The frequency text is printed together with the raw band code it came from.
    std::printf("%s: %s (band code %d)\n", labels.In(English, 1), view.Frequency.c_str(), info.RadioBandCode);
    std::printf("%s: %s\n", labels.In(English, 2), view.Serial.c_str());
    std::printf("Version: %s\n", view.Version.c_str());
    std::printf("Variant: %d\n", info.RadioMark);

    // Without -o the command ends after the printout.
    if (options.Out.empty()) return;
    // The information read goes into the document's work record, and then the whole configuration
    // is written to -o. The confirmation goes to stderr, so stdout keeps only the record lines.
    link::StoreRadioInfo(doc.WorkRecord, info);
    Check(SaveConfigFile(doc, options.Out));
    std::fprintf(stderr, "%s\n",
                 QString::fromUtf8(texts::serial::InfoSaved.En).arg(QString::fromStdString(options.Out))
                     .toUtf8()
                     .constData());
}

}  // namespace

void AddInfoCommand(CLI::App& app) {
    auto options = std::make_shared<InfoOptions>();
    auto* command = app.add_subcommand("info", "Read and show the radio's information record");
    AddLinkOptions(*command, options->Link, true, false);
    command->add_option("-o,--output", options->Out,
                        "also keep the information read in this data file (.dat), in the radio-information "
                        "fields of the configuration");
    // CLI::ExistingFile rejects a missing base during parsing, before the callback runs.
    command->add_option("--base", options->Base, "with -o: the configuration to keep it in (default: a new one)")
        ->check(CLI::ExistingFile);
    command->callback([options] {
        // --base only has a meaning with -o, so on its own it fails before any file or port is
        // touched.
        if (!options->Base.empty() && options->Out.empty()) Fail("--base needs -o FILE.dat");
        RunInfo(*options);
    });
}

}  // namespace vrt::cli
