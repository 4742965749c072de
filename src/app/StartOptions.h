#pragma once
// The command line of vrt5810.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "texts/Texts.h"

namespace vrt {

struct StartOptions {
    bool NoSplash = false;
    bool Service = false;                 // shows the hidden menus and the batch write
    std::optional<Language> ForcedLanguage;
    bool VirtualRadio = false;            // a virtual radio in process, on a pseudo-terminal
    QString VirtualRadioImage;            // its memory, loaded from this file when given
    bool ShowHelp = false;
    bool ShowVersion = false;
    QString Error;                        // not empty: the command line was refused
};

// Parses the arguments after the program name.
StartOptions ParseStartOptions(const QStringList& arguments);
// The --help text, and the --version line ("vrt5810 0.1.0").
QString StartOptionsUsage();
QString StartVersionText();

// The start language: --language when given, otherwise Chinese when the
// system locale is Chinese in China, English otherwise.
Language StartLanguageOf(const StartOptions& options, const QLocale& systemLocale);

}  // namespace vrt
