// vrt5810-cli alignment: a copy of the radio's alignment values and test
// channels, read in test mode, as text or JSON.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/AlignmentRead.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/LanguageOption.h"
#include "texts/TestModeTexts.h"

namespace vrt::cli {

namespace {

namespace tt = texts::testmode;
using testmode::TuningItemCount;

// These are held through a shared_ptr that the callback captures, so the parsed values stay alive
// until the command runs.
struct AlignmentOptions {
    LinkOptions Link;
    bool Json = false;
    std::string Language = "en";
};

// Uses ordered_json so keys keep insertion order. Each tuning item from 1 to TuningItemCount gets
// its English name and a levels object keyed by slot number as a string, then the channel rows
// follow; dump(2) indents by two spaces.
std::string Json(const AlignmentResult& result) {
    nlohmann::ordered_json tuning = nlohmann::ordered_json::array();
    for (int item = 1; item <= TuningItemCount; ++item) {
        nlohmann::ordered_json levels = nlohmann::ordered_json::object();
        for (const int slot : testmode::FilledSlots(item))
            levels[std::to_string(slot)] = result.Tuning.Value(item, slot);
        tuning.push_back({{"item", item},
                          {"name", tt::TuningItems.In(English, static_cast<std::size_t>(item - 1))},
                          {"levels", levels}});
    }
    nlohmann::ordered_json channels = nlohmann::ordered_json::array();
    for (const auto& row : result.Channels)
        channels.push_back({{"channel", row.Channel}, {"rx", row.Rx}, {"tx", row.Tx}});
    nlohmann::ordered_json doc{{"tuning", tuning}, {"channels", channels}};
    return doc.dump(2);
}

// "Low" .. "High" for the slots that are the item's levels, else the slot number.
std::string SlotName(int item, int slot, int language) {
    const auto levels = testmode::LevelsOf(item);
    // A slot outside 1..5, or one that is not among the item's levels, keeps its number. For
    // example slot 7 prints as "7", while slot 3, when it is a level, prints the third level name.
    if (slot >= 1 && slot <= 5 && std::find(levels.begin(), levels.end(), slot) != levels.end())
        return tt::LevelNames.In(language, static_cast<std::size_t>(slot - 1));
    return std::to_string(slot);
}

void PrintText(const AlignmentResult& result, int language) {
    for (int item = 1; item <= TuningItemCount; ++item) {
        // {:2} right-aligns the item number in two columns, so items 1..9 line up with 10 and
        // above.
        std::string line = fmt::format("{:2} {}:", item, tt::TuningItems.In(language, static_cast<std::size_t>(item - 1)));
        for (const int slot : testmode::FilledSlots(item))
            line += fmt::format(" {}={}", SlotName(item, slot, language), result.Tuning.Value(item, slot));
        std::printf("%s\n", line.c_str());
    }
    std::printf("%s\n", tt::TestChannelsHeading.In(language));
    // An empty channel list still prints the heading, followed by a placeholder line.
    if (result.Channels.empty()) std::printf("  %s\n", tt::NoTestChannels.In(language));
    for (const auto& row : result.Channels)
        std::printf("  %s %d  %s %s  %s %s\n", tt::Labels.In(language, 0), row.Channel, tt::Labels.In(language, 1),
                    row.Rx.c_str(), tt::Labels.In(language, 2), row.Tx.c_str());
}

void RunAlignment(const AlignmentOptions& options) {
    const AlignmentResult result = ReadAlignment(options.Link);
    // Fail throws, so nothing reaches stdout when the read failed.
    if (!result.Ok) Fail(result.Error);
    if (options.Json)
        std::printf("%s\n", Json(result).c_str());
    else
        PrintText(result, LanguageOf(options.Language));
}

}  // namespace

void AddAlignmentCommand(CLI::App& app) {
    auto options = std::make_shared<AlignmentOptions>();
    auto* command = app.add_subcommand(
        "alignment", "Read the radio's alignment values and test channels in test mode (the radio is left as it was)");
    AddLinkOptions(*command, options->Link, true, false);
    command->add_flag("--json", options->Json, "print one JSON object: {\"tuning\": [...], \"channels\": [...]}");
    AddLanguageOption(command, options->Language);
    // Parsing only fills the options; the radio is read when CLI11 runs this callback for the
    // chosen subcommand.
    command->callback([options] { RunAlignment(*options); });
}

}  // namespace vrt::cli
