#include "app/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/AppContext.h"
#include "app/Dialogs.h"
#include "app/StartOptions.h"
#include "app/ToolkitLanguage.h"
#include "app/InProcessRadio.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/ProgramFolder.h"
#include "codec/CodeTable.h"
#include "codec/NewConfig.h"
#include "texts/MsgTexts.h"

namespace vrt {

namespace {

// --help and --version are answered without a display.
bool AsksOnlyForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--help" || a == "-h" || a == "--help-all" || a == "--version" || a == "-v") return true;
    }
    return false;
}

}  // namespace

int RunApplication(int argc, char** argv, const std::function<void(QWidget*)>& onMainShown) {
    if (AsksOnlyForText(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("vrt5810"));
        const StartOptions options = ParseStartOptions(QCoreApplication::arguments().mid(1));
        if (options.Error.isEmpty()) {
            std::fputs(qPrintable(options.ShowHelp ? StartOptionsUsage() : StartVersionText()), stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vrt5810"));
    QApplication::setApplicationDisplayName(QStringLiteral("VRT5810"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vrt5810.png")));
    QApplication::setDesktopFileName(QStringLiteral("vrt5810"));

    const StartOptions options = ParseStartOptions(QApplication::arguments().mid(1));
    if (!options.Error.isEmpty()) {
        std::fprintf(stderr, "vrt5810: %s\n%s", qPrintable(options.Error), qPrintable(StartOptionsUsage()));
        return 2;
    }
    if (options.ShowHelp || options.ShowVersion) {
        std::fputs(qPrintable(options.ShowHelp ? StartOptionsUsage() : StartVersionText()), stdout);
        return 0;
    }

    Texts texts;
    texts.CurLanguage = texts.StartLanguage = texts.PrevLanguage =
        StartLanguageOf(options, QLocale::system());
    ApplyToolkitLanguage(texts.CurLanguage);
    Document doc;
    QtDialogs dialogs;
    AppContext context{doc, texts, dialogs};

    // The virtual radio lives as long as the program and serves its
    // pseudo-terminal from this thread's event loop.
    std::unique_ptr<InProcessRadio> radio;
    if (options.VirtualRadio) {
        radio = std::make_unique<InProcessRadio>();
        QString error;
        if (!radio->Start(options.VirtualRadioImage, error)) {
            std::fprintf(stderr, "vrt5810: virtual radio: %s\n", qPrintable(error));
            return 1;
        }
        // A row of radios, so a group write can be tried too: the next one
        // answers once the program waits for it.
        radio->PlayRadios(999);
        std::fprintf(stderr, "vrt5810: virtual radio on %s\n", qPrintable(radio->PortPath()));
    }

    // The DQT code table beside the program. A missing or short file is
    // reported once and the program starts all the same.
    CodeTable codeTable;
    const QString codeTableFolder = QFileInfo(ProgramFile(QString::fromLatin1(CodeTableFileName))).absolutePath();
    if (!LoadCodeTable(codeTableFolder.toStdString(), codeTable))
        dialogs.Message(nullptr, QString::fromLatin1(texts::msg::ReadDecTblError), DlgIcon::None, DlgButtons::Ok,
                        QString());

    InitNewConfig(doc);

    std::unique_ptr<frmMain> mainWindow;
    auto openMain = [&] {
        MainWindowOptions mainOptions;
        mainOptions.Service = options.Service;
        mainOptions.ShowFirst = true;
        mainWindow = std::make_unique<frmMain>(context, mainOptions);
        // The virtual radio's port is used for this run only; the settings
        // file keeps the user's own port.
        if (radio) {
            mainWindow->UsePortForThisRun(radio->PortPath());
        }
        mainWindow->show();
        if (onMainShown) onMainShown(mainWindow.get());
    };

    if (options.NoSplash) {
        openMain();
    } else {
        auto* splash = new frmSplash(texts);
        QObject::connect(splash, &frmSplash::Finished, &app, openMain);
        splash->show();
    }
    const int result = QApplication::exec();
    mainWindow.reset();
    return result;
}

}  // namespace vrt
