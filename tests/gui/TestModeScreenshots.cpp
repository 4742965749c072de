// test_mode_screenshots: the test mode window and the tuning window, opened
// through Program -> Test Mode of the shown main window (service menus on)
// against the virtual radio in this process; a picture of the whole main
// window with the window over it. Run under an X server with a window
// manager (scripts/screenshots).
//   test_mode_screenshots en|zh OUTDIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/FrmTestMode.h"
#include "app/FrmTestModePara.h"
#include "app/InProcessRadio.h"
#include "app/TestModeSession.h"
#include "app/ToolkitLanguage.h"
#include "app/frmMain.h"
#include "support/ScriptedDialogs.h"

namespace {

// Output directory from argv[2]; set in main before the first Shoot.
QString OutDir;
// Language tag from argv[1] for file names, e.g. test_mode_zh.png.
QString Suffix;
// Every failed step adds one; any failure gives exit code 1.
int Failures = 0;

// The screen area of the main window's frame, with what lies over it.
void Shoot(QWidget* main, const QString& name) {
    // Ten rounds of events with 30 ms waits (about 300 ms), so windows opened just before are
    // painted.
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
    const QRect frame = main->frameGeometry();
    // Window 0 with the frame's rectangle grabs that screen area, so the test mode or tuning
    // window lying over the main window is in the picture.
    QPixmap picture = main->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString file = QDir(OutDir).filePath(name + QLatin1Char('_') + Suffix + QStringLiteral(".png"));
    // A null grab or a failed save counts a failure and prints to stderr only.
    if (picture.isNull() || !picture.save(file)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
        ++Failures;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

void Fail(const char* what) {
    std::fprintf(stderr, "test_mode_screenshots: %s\n", what);
    ++Failures;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vrt5810"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: test_mode_screenshots en|zh OUTDIR\n");
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    Suffix = QString::fromLatin1(argv[1]);
    OutDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(OutDir);
    // Any tag but "zh" gives English.
    const vrt::Language language = Suffix == QLatin1String("zh") ? vrt::Chinese : vrt::English;
    vrt::ApplyToolkitLanguage(language);

    vrt::Texts texts;
    texts.CurLanguage = texts.StartLanguage = texts.PrevLanguage = language;
    vrt::Document doc;
    vrt::test::ScriptedDialogs dialogs;
    vrt::AppContext context{doc, texts, dialogs};
    QTemporaryDir settings;

    vrt::InProcessRadio radio;
    QString error;
    // The radio is started with an empty argument; if it cannot start, the program ends with 1
    // before any window.
    if (!radio.Start(QString(), error)) {
        std::fprintf(stderr, "virtual radio: %s\n", qPrintable(error));
        return 1;
    }
    vrt::MainWindowOptions options;
    options.PortSettingsPath = settings.filePath(QStringLiteral("mysetup.ini"));
    options.Service = true;
    vrt::frmMain main(context, options);
    // The main window talks to the radio through its port path for this run.
    main.UsePortForThisRun(radio.PortPath());
    main.show();
    // A window that is never exposed counts as a failure, but the run goes on.
    if (!QTest::qWaitForWindowExposed(&main)) ++Failures;

    // The menu action opens test mode; the window may take up to 10 s to appear through the
    // session.
    main.Action(QStringLiteral("mnuTest"))->trigger();
    if (!QTest::qWaitFor([&] { return main.TestMode().Window() != nullptr; }, 10000)) {
        Fail("the test mode window did not open");
        return 1;
    }
    vrt::FrmTestMode* testMode = main.TestMode().Window();
    // Keyed, so the transmit lamp shows.
    testMode->findChild<QPushButton*>(QStringLiteral("CommandPTT"))->click();
    (void)QTest::qWaitFor([&] { return radio.Radio().TestSide().Transmitting(); }, 5000);
    // Shot only after the radio reports transmitting, or after 5 s if it never does.
    Shoot(&main, QStringLiteral("test_mode"));

    // The first item is selected so Tune opens the tuning window for it.
    testMode->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(0);
    testMode->findChild<QPushButton*>(QStringLiteral("CommandTune"))->click();
    if (!QTest::qWaitFor([&] { return testMode->TuningWindow() != nullptr; }, 10000)) {
        Fail("the tuning window did not open");
        return 1;
    }
    vrt::FrmTestModePara* tuning = testMode->TuningWindow();
    // The third tab is shown before the reading starts.
    tuning->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    tuning->findChild<QPushButton*>(QStringLiteral("Command1"))->click();  // the reading, with its lamp
    // A fixed 1.2 s wait lets the periodic reading update before the shot.
    QTest::qWait(1200);
    Shoot(&main, QStringLiteral("tuning"));

    // Closes the tuning window; the wait for it to go is not checked.
    tuning->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    (void)QTest::qWaitFor([&] { return testMode->TuningWindow() == nullptr; }, 5000);
    testMode->findChild<QPushButton*>(QStringLiteral("CommandClose"))->click();
    // Leaving test mode is waited for up to 10 s; a timeout counts a failure.
    if (!QTest::qWaitFor([&] { return !main.TestMode().Running(); }, 10000)) Fail("test mode was not left");
    // The scripted dialogs record every message; any message shown counts as a failure, and the
    // first one is printed.
    if (!dialogs.Shown.empty()) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(dialogs.Shown.front().Text));
        ++Failures;
    }
    return Failures == 0 ? 0 : 1;
}
