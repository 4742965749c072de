// vrt5810-cli unpack IN.img OUT.dat [--base BASE.dat] [--date YYYYMMDD]
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "codec/ConfigFile.h"
#include "codec/ImageCodec.h"
#include "codec/NewConfig.h"

namespace vrt::cli {

namespace {

struct UnpackOptions {
    std::string In;
    std::string Out;
    std::string Base;
    std::string Date;
};

void RunUnpack(const UnpackOptions& options) {
    // The image and the optional base file are inputs; only OUT is written.
    CheckFiles({options.In, options.Base}, {{options.Out}});
    std::vector<std::uint8_t> bytes;
    Check(ReadWholeFile(options.In, bytes));
    // The image must have exactly ImageSize bytes; a shorter or longer file fails before anything
    // is built.
    if (bytes.size() != ImageSize)
        Fail(fmt::format("file '{}': {} bytes, an image has {}", options.In, bytes.size(), ImageSize));

    // What the image does not carry (the radio's information record) comes
    // from the base file, or from a new configuration.
    Document doc;
    // With --base, the whole base file is loaded and --date is not used. Without it, a new
    // configuration dated from --date, or today, supplies the information record.
    if (!options.Base.empty())
        Check(LoadConfigFile(doc, options.Base));
    else
        InitNewConfig(doc, options.Date.empty() ? TodayText() : options.Date);
    // The size check above means exactly ImageSize bytes are copied. UnpackImage then rebuilds the
    // document's contents from them.
    std::copy(bytes.begin(), bytes.end(), doc.RadioImage.begin());
    UnpackImage(doc);
    Check(SaveConfigFile(doc, options.Out));
}

}  // namespace

void AddUnpackCommand(CLI::App& app) {
    auto options = std::make_shared<UnpackOptions>();
    auto* cmd = app.add_subcommand("unpack", "Convert a 1024-byte memory image into a data file");
    cmd->add_option("IN", options->In, "Image file to read")->required();
    cmd->add_option("OUT", options->Out, "Data file to write (.dat)")->required();
    cmd->add_option("--base", options->Base, "Data file that supplies what the image does not hold");
    cmd->add_option("--date", options->Date, "Without --base: date of the information record, YYYYMMDD");
    cmd->callback([options] { RunUnpack(*options); });
}

}  // namespace vrt::cli
