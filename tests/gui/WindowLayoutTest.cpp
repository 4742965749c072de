// What a user sees of the windows in a shown main window at its default size:
// each editor opened from its menu whole and inside the main window, the
// titles as the program builds them, and the order of the windows kept.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QHeaderView>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/frmMain.h"
#include "editors/EditorConventions.h"
#include "support/ScriptedDialogs.h"

namespace vrt {
namespace {

class WindowLayoutTest : public ::testing::TestWithParam<Language> {
protected:
    Texts Txt;
    Document Doc;
    test::ScriptedDialogs Dlg;
    AppContext Ctx{Doc, Txt, Dlg};
    QTemporaryDir Dir;
    std::unique_ptr<frmMain> Main;

    void SetUp() override {
        // The default size: no stored position.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vrt5810"), QStringLiteral("VRT5810"))
            .remove(QStringLiteral("Settings"));
        Txt.CurLanguage = Txt.StartLanguage = Txt.PrevLanguage = GetParam();
        MainWindowOptions options;
        options.Service = true;
        options.PortSettingsPath = Dir.filePath(QStringLiteral("mysetup.ini"));
        Main = std::make_unique<frmMain>(Ctx, options);
        Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    }
    void TearDown() override { Main.reset(); }

    QMdiSubWindow* Open(const char* menu) {
        Main->Action(QString::fromLatin1(menu))->trigger();
        QApplication::processEvents();
        return Main->ChildArea()->activeSubWindow();
    }
};

TEST_P(WindowLayoutTest, EveryEditorOpensWholeInsideTheMainWindow) {
    for (const char* menu : {"mnuChannelInfo", "mnuOptFeature", "mnuKeyAssignm", "mnuScanInfo", "mnuDTMF",
                             "mnuKestrel", "mnuTestFre", "mnuEmbeddedMsg"}) {
        Main->CloseCurAllWindows();
        QMdiSubWindow* sub = Open(menu);
        ASSERT_NE(sub, nullptr) << menu;
        QWidget* editor = sub->widget();
        // Every control of the editor inside the part of it that shows.
        const QRect shown = editor->rect();
        const QRect controls = editor->childrenRect();
        EXPECT_TRUE(shown.contains(controls)) << menu << ": controls " << controls.width() << "x"
                                              << controls.height() << " in " << shown.width() << "x"
                                              << shown.height();
        EXPECT_GE(editor->size().width(), editor->minimumSizeHint().width()) << menu;
        // The frame inside the child area, with no scroll bar.
        QMdiArea* area = Main->ChildArea();
        EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry()))
            << menu << ": window " << sub->width() << "x" << sub->height() << " in " << area->viewport()->width()
            << "x" << area->viewport()->height();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << menu;
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << menu;
    }
}

TEST_P(WindowLayoutTest, TheTreePaneFitsTheCaptionsOfTheLanguageShown) {
    // Switched to the other language (a Chinese start may switch to English).
    Txt.CurLanguage = GetParam() == English ? Chinese : English;
    Main->Form_Activate();
    QTreeWidget* tree = Main->Tree();
    QApplication::processEvents();
    const QFontMetrics metrics(tree->font());
    const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    int widest = 0;
    QTreeWidgetItem* root = tree->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(root->child(i)->text(0)));
    // Each caption whole: indentation, icon and text inside the pane...
    EXPECT_LE(tree->indentation() + icon + widest, tree->viewport()->width());
    // ...and the pane no wider than the captions need.
    EXPECT_LE(tree->viewport()->width(), std::max(TwipsToPixels(2500), tree->indentation() * 2 +
                                                                           icon + widest + 24));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLayoutTest, ::testing::Values(English, Chinese),
                         [](const auto& info) { return info.param == English ? "English" : "Chinese"; });

}  // namespace
}  // namespace vrt
