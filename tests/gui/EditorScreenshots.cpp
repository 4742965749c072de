// Renders the optional features, key assignment, scan information and
// embedded message windows in English and Chinese to PNG files for a look by
// eye:
//   editor_screenshots [OUTPUT_DIR]      (default: screenshots)
// Run it with QT_QPA_PLATFORM=offscreen or under xvfb-run.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "app/AppContext.h"
#include "editors/FrmEmbMsg.h"
#include "editors/FrmKeyAssignm.h"
#include "editors/FrmOptFeatures.h"
#include "editors/FrmScanInfo.h"
#include "codec/NewConfig.h"
#include "support/ScriptedDialogs.h"

namespace {

using namespace vrt;

// Shows the widget and waits until it is exposed before grabbing it, since every caller passes a
// window that has never been shown.
bool Save(QWidget* w, const QString& path) {
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    bool ok = true;
    for (const auto& [lang, tag] : {std::pair{English, "en"}, std::pair{Chinese, "zh"}}) {
        Document doc;
        // Starts from a new configuration, so the first pictures show the defaults.
        InitNewConfig(doc, "20260101");
        Texts txt;
        txt.CurLanguage = lang;
        test::ScriptedDialogs dlg;
        AppContext ctx{doc, txt, dlg};
        auto path = [&](const char* name) {
            return QStringLiteral("%1/%2-%3.png")
                .arg(dir, QString::fromLatin1(name), QString::fromLatin1(tag));
        };
        // The temporary window lives until the end of the full expression, so it exists through
        // Save and is destroyed right after; each window is built after the record changes placed
        // before it.
        ok &= Save(std::make_unique<FrmOptFeatures>(ctx).get(), path("optfeatures"));
        // A second options window is captured with Vox on.
        doc.WorkRecord.Opt.Vox = 1;
        ok &= Save(std::make_unique<FrmOptFeatures>(ctx).get(), path("optfeatures-vox"));
        ok &= Save(std::make_unique<FrmKeyAssignm>(ctx).get(), path("keyassignm"));
        ok &= Save(std::make_unique<FrmScanInfo>(ctx).get(), path("scaninfo"));
        // The scan window is captured again with the priority fields set.
        doc.WorkRecord.Scan.Priority = 1;
        doc.WorkRecord.Scan.PriorityChannel = 3;
        doc.WorkRecord.Scan.RevertChannel = 3;
        ok &= Save(std::make_unique<FrmScanInfo>(ctx).get(), path("scaninfo-fixd"));
        // Both message lines are filled before the message window is built.
        doc.WorkRecord.EmbMessage1.SetWithNul("WELCOME");
        doc.WorkRecord.EmbMessage2.SetWithNul("VRT5810 UHF RADIO");
        ok &= Save(std::make_unique<FrmEmbMsg>(ctx).get(), path("embmsg"));
    }
    // Exit status is 1 if any picture failed to save.
    return ok ? 0 : 1;
}
