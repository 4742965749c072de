// vrt5810-cli read: the configuration of a radio into a data file.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/RadioLink.h"
#include "codec/ConfigFile.h"
#include "codec/ImageCodec.h"
#include "codec/NewConfig.h"
#include "codec/ReplaceFile.h"
#include "texts/MsgTexts.h"

namespace vrt::cli {

namespace {

struct ReadOptions {
    LinkOptions Link;
    std::string Output;
    std::string ImagePath;
};

void RunRead(const ReadOptions& options) {
    // Every output is checked before the first byte goes to the radio.
    CheckFiles({}, {{options.Output}, {options.ImagePath}, TraceOutput(options.Link)});
    link::LinkRequest request;
    request.Operation = link::LinkOperation::ReadConfig;
    request.Port = ChosenPort(options.Link);
    request.ListSearchPorts = [first = request.Port.ComPort] { return SearchPortsFor(first); };
    const LinkResult result = RunLink(request, options.Link);
    if (!result.Ok) Fail(result.Error);

    // Nothing is written before the whole image has arrived, and then every
    // output or none: all are staged before the first takes its place.
    Document doc;
    InitNewConfig(doc);
    doc.RadioImage = result.Image;
    UnpackImage(doc);
    std::vector<std::uint8_t> contents;
    Check(ConfigFileBytes(doc, options.Output, contents));
    StagedFile data, image;
    Check(data.Stage(options.Output, contents));
    if (!options.ImagePath.empty()) Check(image.Stage(options.ImagePath, result.Image));
    Check(data.Commit());
    if (!options.ImagePath.empty()) Check(image.Commit());
    std::printf("%s\n", texts::msg::Done.In(English, 0));
}

}  // namespace

void AddReadCommand(CLI::App& app) {
    auto options = std::make_shared<ReadOptions>();
    auto* command = app.add_subcommand("read", "Read the configuration from a radio into a data file");
    AddLinkOptions(*command, options->Link, true, true);
    command->add_option("-o,--output", options->Output, "data file to write (left alone when the read fails)")
        ->required();
    command->add_option("--image", options->ImagePath, "also save the radio's 1024-byte memory image");
    command->callback([options] { RunRead(*options); });
}

}  // namespace vrt::cli
