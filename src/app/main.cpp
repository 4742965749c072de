// vrt5810: the desktop application.
#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/AppContext.h"
#include "app/Dialogs.h"
#include "app/StartOptions.h"
#include "app/InProcessRadio.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "model/NewConfig.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vrt5810"));
    QApplication::setApplicationDisplayName(QStringLiteral("VRT5810"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vrt5810.png")));
    QApplication::setDesktopFileName(QStringLiteral("vrt5810"));

    const vrt::StartOptions options = vrt::ParseStartOptions(QApplication::arguments().mid(1));
    if (!options.Error.isEmpty()) {
        std::fprintf(stderr, "vrt5810: %s\n%s", qPrintable(options.Error), qPrintable(vrt::StartOptionsUsage()));
        return 2;
    }
    if (options.ShowHelp) {
        std::fputs(qPrintable(vrt::StartOptionsUsage()), stdout);
        return 0;
    }

    vrt::Texts texts;
    texts.CurLanguage = texts.StartLanguage = texts.PrevLanguage =
        vrt::StartLanguageOf(options, QLocale::system());
    vrt::Document doc;
    vrt::QtDialogs dialogs;
    vrt::AppContext context{doc, texts, dialogs};

    // The virtual radio lives as long as the program and serves its
    // pseudo-terminal from this thread's event loop.
    std::unique_ptr<vrt::InProcessRadio> radio;
    if (options.VirtualRadio) {
        radio = std::make_unique<vrt::InProcessRadio>();
        QString error;
        if (!radio->Start(options.VirtualRadioImage, error)) {
            std::fprintf(stderr, "vrt5810: virtual radio: %s\n", qPrintable(error));
            return 1;
        }
        std::fprintf(stderr, "vrt5810: virtual radio on %s\n", qPrintable(radio->PortPath()));
    }

    vrt::InitNewConfig(doc);

    std::unique_ptr<vrt::frmMain> mainWindow;
    auto openMain = [&] {
        vrt::MainWindowOptions mainOptions;
        mainOptions.Service = options.Service;
        mainWindow = std::make_unique<vrt::frmMain>(context, mainOptions);
        // The virtual radio's port is used for this run only; the settings
        // file keeps the user's own port.
        if (radio) {
            mainWindow->Port().ComPort = radio->PortPath().toStdString();
            mainWindow->UpdatePortPanel();
        }
        mainWindow->show();
    };

    if (options.NoSplash) {
        openMain();
    } else {
        auto* splash = new vrt::frmSplash(texts);
        QObject::connect(splash, &vrt::frmSplash::Finished, &app, openMain);
        splash->show();
    }
    const int result = QApplication::exec();
    mainWindow.reset();
    return result;
}
