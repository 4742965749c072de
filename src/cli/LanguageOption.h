#pragma once
// The --language en|zh option of the commands that write texts.
#include <CLI/CLI.hpp>
#include <string>

#include "texts/Texts.h"

namespace vrt::cli {

inline void AddLanguageOption(CLI::App* cmd, std::string& language) {
    cmd->add_option("--language", language, "Language of the texts: en or zh")
        ->check(CLI::IsMember({"en", "zh"}))
        ->capture_default_str();
}

inline int LanguageOf(const std::string& option) {
    return option == "zh" ? Chinese : English;
}

}  // namespace vrt::cli
