// vrt5810-cli pack IN.dat OUT.img
#include <fmt/format.h>

#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "codec/ConfigFile.h"
#include "codec/ImageCodec.h"
#include "codec/ReplaceFile.h"

namespace vrt::cli {

namespace {

struct PackOptions {
    std::string In;
    std::string Out;
};

// Loads the data file, clears the image, packs the working record into it and writes the image as
// the output file.
void RunPack(const PackOptions& options) {
    CheckFiles({options.In}, {{options.Out}});
    Document doc;
    Check(LoadConfigFile(doc, options.In));
    // The image is cleared first, so no byte loaded with the data file survives into the packed
    // output.
    ClearImage(doc.RadioImage);
    // A packing error gets the input file's name added to its message.
    Check(PackImage(doc.WorkRecord, doc.RadioImage).WithContext(fmt::format("file '{}'", options.In)));
    Check(ReplaceFile(options.Out, doc.RadioImage));
}

}  // namespace

void AddPackCommand(CLI::App& app) {
    auto options = std::make_shared<PackOptions>();
    auto* cmd = app.add_subcommand("pack", "Convert a data file into the radio's 1024-byte memory image");
    cmd->add_option("IN", options->In, "Data file to read (.dat)")->required();
    cmd->add_option("OUT", options->Out, "Image file to write")->required();
    cmd->callback([options] { RunPack(*options); });
}

}  // namespace vrt::cli
