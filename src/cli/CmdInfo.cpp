// vrt5810-cli info: the radio's information record.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/RadioLink.h"
#include "model/ModelBand.h"
#include "texts/RadioInfoTexts.h"

namespace vrt::cli {

namespace {

void RunInfo(const LinkOptions& options) {
    CheckFiles({}, {TraceOutput(options)});
    link::LinkRequest request;
    request.Operation = link::LinkOperation::ReadInfo;
    request.Port = ChosenPort(options);
    const LinkResult result = RunLink(request, options);
    if (!result.Ok) Fail(result.Error);
    const link::RadioInfo& info = result.Info;
    const std::string model = info.RadioModel.Value();
    const auto& labels = texts::radioinfo::Labels;
    std::printf("%s: %s\n", labels.In(English, 0), model.c_str());
    std::printf("%s: %s (band code %d)\n", labels.In(English, 1), BandTextOf(info.RadioBandCode, model).c_str(),
                info.RadioBandCode);
    std::printf("%s: %s\n", labels.In(English, 2), std::string(info.RadioDate.BeforeNul()).c_str());
    std::printf("Version: %s\n", info.RadioVersion.Value().c_str());
    std::printf("Variant: %d\n", info.RadioMark);
}

}  // namespace

void AddInfoCommand(CLI::App& app) {
    auto options = std::make_shared<LinkOptions>();
    auto* command = app.add_subcommand("info", "Read and show the radio's information record");
    AddLinkOptions(*command, *options, true, false);
    command->callback([options] { RunInfo(*options); });
}

}  // namespace vrt::cli
