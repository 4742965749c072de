// Renders the channel grid and the channel edit dialog with a few channels,
// in English and Chinese, to PNG files for a look by eye:
//   channel_screenshots [OUTPUT_DIR]      (default: screenshots)
// Run it with QT_QPA_PLATFORM=offscreen or under xvfb-run.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdio>

#include "app/AppContext.h"
#include "editors/FrmCHInfoEdit.h"
#include "editors/frmCommChInfo.h"
#include "display/ChannelList.h"

namespace {

using namespace vrt;

// A dialog service that answers every message with Ok and every file prompt with an empty name, so
// no modal box can halt the unattended run.
class SilentDialogs final : public Dialogs {
public:
    DlgAnswer Message(QWidget*, const QString&, DlgIcon, DlgButtons, const QString&) override {
        return DlgAnswer::Ok;
    }
    QString OpenFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

// Writes sample values into channels 1, 2, 5 and 16 through SetChannelField, the same write path
// the editors use; columns 1 to 4 are cast straight to ChannelColumn. Each call's result is
// discarded, so a refused value does not stop the run.
void FillChannels(Document& doc, int lang) {
    const struct {
        int No, Col;
        const char* Value;
    } fields[] = {
        {1, 1, "430.125"}, {1, 2, "430.125"}, {1, 3, "67.0"},    {1, 4, "67.0"},
        {2, 1, "435.5"},   {2, 2, "440.5"},   {2, 3, "D023N"},   {2, 4, "D754I"},
        {5, 1, "450"},     {16, 1, "469.99"}, {16, 2, "469.99"}, {16, 3, "254.1"},
    };
    for (const auto& f : fields) (void)SetChannelField(doc, lang, ChannelNo(f.No), static_cast<ChannelColumn>(f.Col), f.Value);
    // The slot at index 1 gets its option fields set directly, past the write path, so the grid
    // shows list values other than the defaults.
    auto& ch2 = doc.WorkRecord.Channels[1];
    ch2.TxPower = 0;
    ch2.Bandwidth = 0;
    ch2.ScanAdd = 0;
    ch2.OptSignal = 1;
    ch2.SpUnmute = 2;
    ch2.BusyLockout = 3;
}

// Renders the widget as it stands, lets QPixmap::save pick the format from the suffix, and prints
// one line per file; a false return is folded into main's exit code.
bool Save(QWidget* w, const QString& path) {
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The first argument names the output directory; mkpath creates missing parents and also
    // succeeds when the directory already exists.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    bool ok = true;
    // Each language gets its own fresh document, texts and context, so the Chinese pass starts
    // from the same state as the English one.
    for (const auto& [lang, tag] : {std::pair{English, "en"}, std::pair{Chinese, "zh"}}) {
        Document doc;
        Texts txt;
        txt.CurLanguage = lang;
        SilentDialogs dlg;
        AppContext ctx{doc, txt, dlg};
        FillChannels(doc, lang);

        frmCommChInfo grid(ctx);
        grid.show();
        // Keyboard focus lives only in the active window, so without this focusWidget() below
        // would not return the editor the click opened.
        QApplication::setActiveWindow(&grid);
        (void)QTest::qWaitForWindowExposed(&grid);
        auto* table = grid.Grid();
        // visualItemRect is in viewport coordinates, which is why the click is sent to the
        // viewport rather than the table.
        auto click = [&](int row, int col) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualItemRect(table->item(row, col)).center());
        };
        // The frequency box over a transmit frequency, then a tone list.
        click(5, 1);
        // Return goes to whatever editor took focus after the click, wherever it is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ok &= Save(&grid, QStringLiteral("%1/grid-%2-text.png").arg(dir, QString::fromLatin1(tag)));
        click(2, 4);
        ok &= Save(&grid, QStringLiteral("%1/grid-%2-list.png").arg(dir, QString::fromLatin1(tag)));

        grid.findChild<QPushButton*>(QStringLiteral("CommandCHInfoEdit"))->click();
        FrmCHInfoEdit* dialog = grid.ChannelEditDialog();
        (void)QTest::qWaitForWindowExposed(dialog);
        ok &= Save(dialog, QStringLiteral("%1/chedit-%2.png").arg(dir, QString::fromLatin1(tag)));
        // The click lands on the grid, not the dialog; the dialog is captured again after the grid
        // moved to that row.
        click(7, 1);  // an empty slot
        ok &= Save(dialog, QStringLiteral("%1/chedit-%2-empty.png").arg(dir, QString::fromLatin1(tag)));
    }
    // Exit status is 1 if any picture failed to save.
    return ok ? 0 : 1;
}
