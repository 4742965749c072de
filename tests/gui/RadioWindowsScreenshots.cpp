// radio_windows_screenshots: the radio information windows and the group
// write windows, each opened through the menus of the shown main window
// (service menus on) against the virtual radio in this process; a picture of
// the whole main window with the window over it. Run under an X server with
// a window manager (scripts/screenshots).
//   radio_windows_screenshots en|zh OUTDIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/FrmProgress.h"
#include "app/InProcessRadio.h"
#include "app/RadioTransfer.h"
#include "app/ToolkitLanguage.h"
#include "app/frmMain.h"
#include "serial/LinkRunner.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModal.h"

namespace {

using vrt::test::WhenModal;

QString OutDir;
QString Suffix;
int Failures = 0;

// The screen area of the main window's frame, with what lies over it.
void Shoot(QWidget* main, const QString& name) {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
    const QRect frame = main->frameGeometry();
    QPixmap picture = main->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString file = QDir(OutDir).filePath(name + QLatin1Char('_') + Suffix + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(file)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
        ++Failures;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

void Trigger(vrt::frmMain& main, const char* menu) {
    main.Action(QString::fromLatin1(menu))->trigger();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vrt5810"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: radio_windows_screenshots en|zh OUTDIR\n");
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    Suffix = QString::fromLatin1(argv[1]);
    OutDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(OutDir);
    const vrt::Language language = Suffix == QLatin1String("zh") ? vrt::Chinese : vrt::English;
    vrt::ApplyToolkitLanguage(language);

    vrt::Texts texts;
    texts.CurLanguage = texts.StartLanguage = texts.PrevLanguage = language;
    vrt::Document doc;
    vrt::test::ScriptedDialogs dialogs;  // confirms the group write
    vrt::AppContext context{doc, texts, dialogs};
    QTemporaryDir settings;

    vrt::InProcessRadio radio;  // paced as a real cable, so the group write can be caught mid-way
    QString error;
    if (!radio.Start(QString(), error)) {
        std::fprintf(stderr, "virtual radio: %s\n", qPrintable(error));
        return 1;
    }
    auto& info = radio.Radio().InfoBytes();
    info.fill(0xFF);
    std::copy_n("5707", 4, info.begin());
    info[4] = 67;
    info[9] = 2;  // "440 - 480 MHz(S)"
    std::copy_n("20240305", 8, info.begin() + 13);

    vrt::MainWindowOptions options;
    options.PortSettingsPath = settings.filePath(QStringLiteral("mysetup.ini"));
    options.Service = true;
    vrt::frmMain main(context, options);
    main.UsePortForThisRun(radio.PortPath());
    main.Radio().SetSearchPorts({});
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) ++Failures;

    {
        WhenModal shown(QStringLiteral("FrmRadioInfo"), [&](QWidget* w) {
            Shoot(&main, QStringLiteral("radio_information"));
            w->close();
        });
        Trigger(main, "mnuRadioInfo");
        (void)QTest::qWaitFor([&] { return shown.Seen && !main.Radio().Busy(); }, 10000);
    }
    {
        WhenModal shown(QStringLiteral("FrmRadioInfoSet"), [&](QWidget* w) {
            Shoot(&main, QStringLiteral("set_radio_information"));
            w->close();
        });
        Trigger(main, "mnuSetRadioInfo");
    }
    {
        // Three radios, caught writing the second one.
        radio.PlayRadios(3);
        main.Radio().Runner().SetReplyTimeout(100);
        bool taken = false;
        QObject::connect(&main.Radio().Runner(), &vrt::LinkRunner::ProgressChanged, &main, [&](int percent) {
            const auto state = main.Radio().Runner().Engine().GetState();
            if (taken || state.CurrentRadio < 2 || percent < 40) return;
            taken = true;
            QTimer::singleShot(0, &main, [&] {
                Shoot(&main, QStringLiteral("group_write_progress"));
                if (vrt::FrmProgress* window = main.Radio().Progress()) window->close();
            });
        });
        WhenModal count(QStringLiteral("FrmMulSet"), [&](QWidget* w) {
            QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("3"));
            Shoot(&main, QStringLiteral("group_write_count"));
            w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        Trigger(main, "mnuMWriteToRadio");
        if (!QTest::qWaitFor([&] { return taken && !main.Radio().Busy(); }, 60000)) ++Failures;
    }
    return Failures == 0 ? 0 : 1;
}
