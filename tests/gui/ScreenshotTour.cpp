// vrt5810-screenshots: opens the main window and each of its dialogs in one
// language and saves a picture of each, to look at what a user sees.
//   vrt5810-screenshots en|zh OUTDIR
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "app/AboutWindow.h"
#include "app/FrmModelInfo.h"
#include "app/FrmProgress.h"
#include "app/FrmSetComm.h"
#include "app/FrmSetLanguage.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/ToolkitLanguage.h"
#include "display/ChannelList.h"
#include "support/ScriptedDialogs.h"
#include "texts/MsgTexts.h"

namespace {

// Directory from argv[2] that every picture goes into; main sets it before the first Shoot.
QString OutDir;
// Language tag from argv[1], added to every file name: "main" with "zh" becomes main_zh.png in
// OutDir.
QString Suffix;

// Shows, raises and activates the window, lets events run, grabs it, puts the caption on a strip
// above, saves name_Suffix.png in OutDir and prints the path on stdout.
void Shoot(QWidget* window, const QString& name) {
    window->show();
    window->raise();
    window->activateWindow();
    // Five rounds of event processing with 30 ms waits (about 150 ms) give the window time to lay
    // out and paint before the grab.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
    // The whole window with its frame when the platform has one.
    QPixmap picture;
    if (QScreen* screen = window->screen()) picture = screen->grabWindow(window->winId());
    // Falls back to the widget's own painting when the screen grab fails or is narrower than half
    // the widget. For example, a 400 px grab of a 1000 px window is replaced.
    if (picture.isNull() || picture.width() < window->width() / 2) picture = window->grab();
    // No window manager draws a title bar here: the caption goes on a strip
    // above the picture, so it can be checked too.
    QFontMetrics metrics(window->font());
    // One text line of the window's font plus 10 px of padding.
    const int strip = metrics.height() + 10;
    // The wider of the picture and the caption plus 20 px, so a long title is not clipped; any
    // extra width stays in the background colour.
    QPixmap framed(qMax(picture.width(), metrics.horizontalAdvance(window->windowTitle()) + 20),
                   picture.height() + strip);
    framed.fill(QColor(0x2c, 0x4a, 0x6e));
    QPainter painter(&framed);
    painter.setPen(Qt::white);
    painter.setFont(window->font());
    // Caption 8 px from the left, centred vertically in the strip.
    painter.drawText(QRect(8, 0, framed.width() - 8, strip), Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
    painter.drawPixmap(0, strip, picture);
    painter.end();
    picture = framed;
    const QString file = QDir(OutDir).filePath(name + QLatin1Char('_') + Suffix + QStringLiteral(".png"));
    // The result of save is not checked; the path is printed either way.
    picture.save(file);
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vrt5810"));
    // Both the language and the output directory are needed; without them the program exits with 2
    // before building any window.
    if (argc < 3) {
        std::fprintf(stderr, "usage: vrt5810-screenshots en|zh OUTDIR\n");
        return 2;
    }
    // Settings written by the windows go to the test locations of QStandardPaths, not the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    Suffix = QString::fromLatin1(argv[1]);
    OutDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(OutDir);
    // Any tag but "zh" gives English, while Suffix keeps the tag as typed, so file names follow
    // the argument.
    const vrt::Language language = Suffix == QLatin1String("zh") ? vrt::Chinese : vrt::English;

    // Set before any widget is built, so every window below is created in the chosen language.
    vrt::ApplyToolkitLanguage(language);
    vrt::Texts texts;
    texts.CurLanguage = texts.StartLanguage = texts.PrevLanguage = language;
    vrt::Document doc;
    vrt::test::ScriptedDialogs dialogs;
    vrt::AppContext context{doc, texts, dialogs};
    // Lives until main returns, so the port settings path stays valid for every window that uses
    // options; the directory is removed at exit.
    QTemporaryDir settings;
    vrt::MainWindowOptions options;
    options.PortSettingsPath = settings.filePath(QStringLiteral("mysetup.ini"));

    {
        // Built in its own scope, so the splash is destroyed before the main window exists.
        vrt::frmSplash splash(texts);
        Shoot(&splash, QStringLiteral("splash"));
    }

    vrt::frmMain main(context, options);
    main.resize(1000, 700);
    // Three channels go into the document after the main window is built; the results of
    // AddChannel are discarded.
    for (const auto& [no, rx] : {std::pair{1, "435.02500"}, {2, "435.05000"}, {3, "446.00625"}})
        (void)vrt::AddChannel(doc, vrt::ChannelNo(no), rx);
    // Closes whatever child windows are open, opens two by name, then calls Change_Language before
    // the shot.
    main.CloseCurAllWindows();
    main.ShowChildWindow(QStringLiteral("FrmOptFeatures"));
    main.ShowChildWindow(QStringLiteral("frmCommChInfo"));
    main.Change_Language();
    Shoot(&main, QStringLiteral("main"));

    // Same settings path as the first main window, with the service menus on; this window lives
    // only for its own shot.
    vrt::MainWindowOptions service = options;
    service.Service = true;
    {
        vrt::frmMain serviceMain(context, service);
        serviceMain.resize(1000, 700);
        Shoot(&serviceMain, QStringLiteral("main_service"));
    }

    {
        vrt::FrmSetLanguage dialog(context, &main);
        Shoot(&dialog, QStringLiteral("language"));
    }
    {
        vrt::FrmModelInfo dialog(context, &main);
        Shoot(&dialog, QStringLiteral("model_information"));
    }
    {
        // The dialog gets three port names to list, plus the first main window's port and the
        // settings path.
        vrt::FrmSetComm dialog(context, main.Port(), options.PortSettingsPath, &main,
                               {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0"), QStringLiteral("ttyACM0")});
        Shoot(&dialog, QStringLiteral("port"));
    }
    {
        vrt::FrmAbout2 about(dialogs, &main);
        // Both About windows are shot in every run; the file name still gets Suffix, so
        // about_en_zh.png is possible.
        Shoot(&about, QStringLiteral("about_en"));
        vrt::frmAbout aboutZh(dialogs, &main);
        Shoot(&aboutZh, QStringLiteral("about_zh"));
        // The system information box takes the Chinese About window's title; unique_ptr deletes it
        // when the scope ends.
        std::unique_ptr<QMessageBox> info(vrt::MakeMessageBox(&main, vrt::AboutWindow::SystemInformation(),
                                                              vrt::DlgIcon::Information, vrt::DlgButtons::Ok,
                                                              aboutZh.windowTitle()));
        Shoot(info.get(), QStringLiteral("system_information"));
    }
    {
        vrt::FrmProgress progress(texts, 1, &main);
        // The bar is set to 44 before the first shot; the second shot is taken after
        // ShowSearching(true) on the same window.
        progress.SetProgressValue(44);
        Shoot(&progress, QStringLiteral("progress_read"));
        progress.ShowSearching(true);
        Shoot(&progress, QStringLiteral("progress_search"));
        progress.Finish();
    }
    // One row per message box: file name, text, icon and buttons.
    const struct {
        const char* Name;
        const vrt::LabelText* Text;
        vrt::DlgIcon Icon;
        vrt::DlgButtons Buttons;
    } boxes[] = {
        {"message_confirm_read", &vrt::texts::msg::ConfirmRead, vrt::DlgIcon::Question, vrt::DlgButtons::OkCancel},
        {"message_no_answer", &vrt::texts::msg::NoAnswer, vrt::DlgIcon::None, vrt::DlgButtons::RetryCancel},
        {"message_save_before_open", &vrt::texts::msg::SaveBeforeOpen, vrt::DlgIcon::Exclamation,
         vrt::DlgButtons::YesNoCancel},
        {"message_file_error", &vrt::texts::msg::FileError, vrt::DlgIcon::Critical, vrt::DlgButtons::Ok},
    };
    for (const auto& box : boxes) {
        // texts() gives the message in the current language as UTF-8 bytes; the box gets an empty
        // title.
        std::unique_ptr<QMessageBox> shown(vrt::MakeMessageBox(&main, QString::fromUtf8(texts(*box.Text)), box.Icon,
                                                               box.Buttons, QString()));
        Shoot(shown.get(), QString::fromLatin1(box.Name));
    }
    // Returns 0 whenever both arguments are given; a failed save does not change the exit code.
    return 0;
}
