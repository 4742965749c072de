/*
 * Reads vrt5810's command line. ParseStartOptions rewrites the one form QCommandLineParser cannot
 * express and hands the line to a fresh Parser. It then turns the options set into StartOptions,
 * recording a refusal in Error. StartOptionsUsage builds the same Parser only for its help text.
 * StartLanguageOf settles the interface language from the result and the system locale.
 */
#include "app/StartOptions.h"

#include <QCommandLineParser>
#include <QLocale>

#include "BuildInfo.h"

namespace vrt {

namespace {

// --virtual-radio takes its file only after '=', which the parser cannot
// say; the form with a file becomes this hidden option.
const QString VirtualRadioImageOption = QStringLiteral("virtual-radio-image");

// Line is declared first, so it exists when Help and Version are added to it during member
// initialisation; the other options are added in the constructor.
struct Parser {
    QCommandLineParser Line;
    QCommandLineOption NoSplash{QStringLiteral("no-splash"), QStringLiteral("Open the main window at once.")};
    QCommandLineOption Language{QStringLiteral("language"),
                                QStringLiteral("Interface language (default: from the system locale)."),
                                QStringLiteral("en|zh")};
    QCommandLineOption Service{QStringLiteral("service"),
                               QStringLiteral("Show the service menus (DTMF, Kestrel, test frequencies, "
                                              "test mode, tools, batch write).")};
    QCommandLineOption VirtualRadio{
        QStringLiteral("virtual-radio"),
        QStringLiteral("Start a virtual radio on a pseudo-terminal and use its port; --virtual-radio=IMAGE "
                       "starts it with a 1024-byte memory image or a .dat file.")};
    // No description: it is hidden from the help and reached only through the rewrite below.
    QCommandLineOption VirtualRadioImage{VirtualRadioImageOption, QString(), QStringLiteral("IMAGE")};
    QCommandLineOption Help = Line.addHelpOption();
    QCommandLineOption Version = Line.addVersionOption();

    Parser() {
        Line.setApplicationDescription(QStringLiteral("VRT5810 programming software"));
        VirtualRadioImage.setFlags(QCommandLineOption::HiddenFromHelp);
        Line.addOptions({NoSplash, Language, Service, VirtualRadio, VirtualRadioImage});
    }
};

}  // namespace

StartOptions ParseStartOptions(const QStringList& arguments) {
    StartOptions options;
    // parse treats the first entry as the program name, so one is put in front.
    QStringList line{QStringLiteral("vrt5810")};
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1String("--virtual-radio="))) {
            // Example: --virtual-radio=radio.dat becomes --virtual-radio-image radio.dat;
            // --virtual-radio= gives an empty value, which is refused below.
            line << QLatin1String("--") + VirtualRadioImageOption << a.mid(a.indexOf(QLatin1Char('=')) + 1);
        } else {
            line << a;
        }
    }
    Parser parser;
    if (!parser.Line.parse(line)) {
        options.Error = parser.Line.errorText();
        return options;
    }
    // Any positional argument refuses the line; only the first is named.
    if (!parser.Line.positionalArguments().isEmpty()) {
        options.Error = QStringLiteral("unexpected argument ") + parser.Line.positionalArguments().first();
        return options;
    }
    // help-all is the option Qt's help option adds besides --help.
    options.ShowHelp = parser.Line.isSet(parser.Help) || parser.Line.isSet(QStringLiteral("help-all"));
    options.ShowVersion = parser.Line.isSet(parser.Version);
    options.NoSplash = parser.Line.isSet(parser.NoSplash);
    options.Service = parser.Line.isSet(parser.Service);
    options.VirtualRadio = parser.Line.isSet(parser.VirtualRadio) || parser.Line.isSet(parser.VirtualRadioImage);
    if (parser.Line.isSet(parser.VirtualRadioImage)) {
        options.VirtualRadioImage = parser.Line.value(parser.VirtualRadioImage);
        // Parsing goes on after this error, so the flags are still filled; a bad --language below
        // replaces the message.
        if (options.VirtualRadioImage.isEmpty()) options.Error = QStringLiteral("--virtual-radio=: no file given");
    }
    if (parser.Line.isSet(parser.Language)) {
        const QString value = parser.Line.value(parser.Language);
        if (value == QLatin1String("en")) {
            options.ForcedLanguage = English;
        } else if (value == QLatin1String("zh")) {
            options.ForcedLanguage = Chinese;
        } else {
            options.Error = QStringLiteral("--language takes en or zh");
        }
    }
    return options;
}

QString StartOptionsUsage() {
    Parser parser;
    return parser.Line.helpText();
}

QString StartVersionText() { return QStringLiteral("vrt5810 ") + QString::fromLatin1(ProgramVersion) + QLatin1Char('\n'); }

Language StartLanguageOf(const StartOptions& options, const QLocale& systemLocale) {
    if (options.ForcedLanguage) return *options.ForcedLanguage;
    // Both must match: Chinese in Taiwan, for example, gets English.
    if (systemLocale.language() == QLocale::Chinese && systemLocale.territory() == QLocale::China) return Chinese;
    return English;
}

}  // namespace vrt
