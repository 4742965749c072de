// Renders the DTMF, Kestrel and test frequency windows, every page, in
// English and Chinese, to PNG files for a look by eye:
//   service_editor_screenshots [OUTPUT_DIR]      (default: screenshots)
// Run it with QT_QPA_PLATFORM=offscreen or under xvfb-run.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cstdio>

#include "app/AppContext.h"
#include "editors/FrmDTMF.h"
#include "editors/FrmKestrel.h"
#include "editors/FrmTestFre.h"
#include "codec/NewConfig.h"
#include "support/ScriptedDialogs.h"

namespace {

using namespace vrt;

// Fills the DTMF and Kestrel parts of the record so the pages show data. AutodialCount 2 and
// FleetCount 3 match the number of entries set.
void FillRecord(ConfigRecord& rec) {
    rec.Dtmf.GroupCode = '#';
    rec.Dtmf.IdCode = FixedText<10>::Of("60682");
    rec.Dtmf.StunCode = FixedText<10>::WithNul("12AB*");
    rec.AutodialCount = 2;
    rec.Autodial[0] = {5, FixedText<16>::WithNul("0123456789")};
    rec.Autodial[1] = {2, FixedText<16>::Of("ABCD*#ABCD*#1234")};
    rec.Kestrel.Fleet = 6;
    rec.Kestrel.Id = 1;
    rec.FleetCount = 3;
    rec.Fleets[0] = {1, 0, 0};
    rec.Fleets[1] = {3, 21, 4000};
    rec.Fleets[2] = {4, 250, 0};
}

// Grabs only the widget, without a frame, and prints "wrote" or "FAILED" with the path. Returns
// the result so main can fold it into the exit code.
bool Save(QWidget* w, const QString& path) {
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The result of waiting for exposure is ignored; the shot is taken either way.
void Activate(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    (void)QTest::qWaitForWindowExposed(w);
}

// Clicks the centre of the cell's rectangle in viewport coordinates; an item must exist at row and
// col.
void ClickCell(QTableWidget* grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(row, col)).center());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Without an argument the pictures go to "screenshots" in the working directory.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    bool ok = true;
    // Each language gets a new document, texts and dialogs, so nothing clicked in the English pass
    // carries into the Chinese one.
    for (const auto& [lang, tag] : {std::pair{English, "en"}, std::pair{Chinese, "zh"}}) {
        Document doc;
        InitNewConfig(doc, "20260101");
        FillRecord(doc.WorkRecord);
        Texts txt;
        txt.CurLanguage = lang;
        test::ScriptedDialogs dlg;  // answers every message with OK
        AppContext ctx{doc, txt, dlg};
        const QString suffix = QStringLiteral("_%1.png").arg(QLatin1String(tag));

        {
            FrmDTMF w(ctx);
            Activate(&w);
            auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
            // Files are numbered from 1: page index 0 becomes FrmDTMF_page1_en.png.
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                // Only the third page gets a click, on row 5, column 1, before its shot.
                if (page == 2) ClickCell(w.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1")), 5, 1);
                ok &= Save(&w, dir + QStringLiteral("/FrmDTMF_page%1").arg(page + 1) + suffix);
            }
        }
        {
            FrmKestrel w(ctx);
            Activate(&w);
            auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
            ok &= Save(&w, dir + QStringLiteral("/FrmKestrel_page1") + suffix);
            tabs->setCurrentIndex(1);
            // The second Kestrel page is shot after a click on row 3, column 2.
            ClickCell(w.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1")), 3, 2);
            ok &= Save(&w, dir + QStringLiteral("/FrmKestrel_page2") + suffix);
        }
        {
            FrmTestFre w(ctx);
            Activate(&w);
            ClickCell(w.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1")), 2, 1);
            ok &= Save(&w, dir + QStringLiteral("/FrmTestFre") + suffix);
        }
    }
    // Exit code 1 if any picture failed to save.
    return ok ? 0 : 1;
}
