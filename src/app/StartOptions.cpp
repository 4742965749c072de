#include "app/StartOptions.h"

#include <QLocale>

namespace vrt {

StartOptions ParseStartOptions(const QStringList& arguments) {
    StartOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--no-splash")) {
            options.NoSplash = true;
        } else if (a == QLatin1String("--service")) {
            options.Service = true;
        } else if (a == QLatin1String("--virtual-radio")) {
            options.VirtualRadio = true;
        } else if (a.startsWith(QLatin1String("--virtual-radio="))) {
            options.VirtualRadio = true;
            options.VirtualRadioImage = a.mid(a.indexOf(QLatin1Char('=')) + 1);
            if (options.VirtualRadioImage.isEmpty()) options.Error = QStringLiteral("--virtual-radio=: no file given");
        } else if (a == QLatin1String("--language") || a.startsWith(QLatin1String("--language="))) {
            QString value;
            if (a.contains(QLatin1Char('='))) {
                value = a.mid(a.indexOf(QLatin1Char('=')) + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            }
            if (value == QLatin1String("en")) {
                options.ForcedLanguage = English;
            } else if (value == QLatin1String("zh")) {
                options.ForcedLanguage = Chinese;
            } else {
                options.Error = QStringLiteral("--language takes en or zh");
            }
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            options.ShowHelp = true;
        } else if (a.startsWith(QLatin1Char('-'))) {
            // Qt's own options (-platform, -style ...) were taken by QApplication already.
            options.Error = QStringLiteral("unknown option ") + a;
        }
    }
    return options;
}

QString StartOptionsUsage() {
    return QStringLiteral(
        "Usage: vrt5810 [options]\n"
        "  --no-splash              open the main window at once\n"
        "  --language en|zh         interface language (default: from the system locale)\n"
        "  --service                show the service menus (DTMF, Kestrel, test frequencies,\n"
        "                           test mode, tools, batch write)\n"
        "  --virtual-radio[=IMAGE]  start a virtual radio on a pseudo-terminal and use its port;\n"
        "                           IMAGE is a 1024-byte memory image it starts with\n"
        "  --help                   this text\n");
}

Language StartLanguageOf(const StartOptions& options, const QLocale& systemLocale) {
    if (options.ForcedLanguage) return *options.ForcedLanguage;
    if (systemLocale.language() == QLocale::Chinese && systemLocale.territory() == QLocale::China) return Chinese;
    return English;
}

}  // namespace vrt
