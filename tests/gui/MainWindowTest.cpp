// The main window: its layout, the document commands, the language switch
// and the small dialogs, driven through the scripted Dialogs service.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

#include "app/FrmModelInfo.h"
#include "app/FrmSetComm.h"
#include "app/FrmSetLanguage.h"
#include "app/frmMain.h"
#include "editors/EditorConventions.h"
#include "display/ChannelList.h"
#include "codec/ConfigFile.h"
#include "serial/PortSettingsStore.h"
#include "support/ScriptedDialogs.h"

namespace vrt {
namespace {

using test::ScriptedDialogs;

// A stand-in editor, so that closing "every editor" has more than the
// channel window to close.
class ProbeEditor : public QWidget {
public:
    // The context is ignored; the window is an empty widget under the given parent.
    ProbeEditor(AppContext&, QWidget* parent) : QWidget(parent) {}
};

class MainWindowTest : public ::testing::Test {
protected:
    Texts Txt;
    Document Doc;
    ScriptedDialogs Dlg;
    // Declared after the document, texts and dialogs it refers to, so they are built before it and
    // destroyed after it.
    AppContext Ctx{Doc, Txt, Dlg};
    // Holds the port settings file and every file a test saves or opens; it is removed with the
    // fixture.
    QTemporaryDir Dir;
    std::unique_ptr<frmMain> Main;

    // Builds a fresh main window in the given language, with the hidden service entries when
    // service is true.
    void Open(Language language = English, bool service = false) {
        // Start, previous and current languages agree, so no language switch is pending when the
        // window is built.
        Txt.CurLanguage = Txt.StartLanguage = Txt.PrevLanguage = language;
        MainWindowOptions options;
        options.Service = service;
        // Port settings are read from and written to mysetup.ini in the temporary directory.
        options.PortSettingsPath = Path("mysetup.ini");
        Main = std::make_unique<frmMain>(Ctx, options);
        // Registered after construction, so it counts among the windows that commands close, but
        // nothing opens it by itself.
        Main->Windows().Add<ProbeEditor>(QStringLiteral("ProbeEditor"));
    }
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
    // Adds channel 5 at 440 MHz, which marks the document modified; a failed add ends only this
    // helper, not the test.
    void Modify() { ASSERT_TRUE(AddChannel(Doc, ChannelNo(5), "440.00000")); }
    // Texts of every message shown through the scripted dialogs so far, in the order shown.
    QStringList Shown() const {
        QStringList texts;
        for (const auto& m : Dlg.Shown) texts << m.Text;
        return texts;
    }
    // The tree's root caption followed by the captions of its direct children.
    QStringList TreeTexts() const {
        QStringList texts;
        QTreeWidgetItem* root = Main->Tree()->topLevelItem(0);
        texts << root->text(0);
        for (int i = 0; i < root->childCount(); ++i) texts << root->child(i)->text(0);
        return texts;
    }
    // Destroys the main window before the fixture's members go away.
    void TearDown() override { Main.reset(); }
};

TEST_F(MainWindowTest, LayoutMenusToolbarTreeAndStatusBar) {
    Open();
    // The title joins the model, band and file name of the new document.
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("VRT5810[5810:400 - 470 MHz][File Name:new.dat]"));
    // Hidden entries stay hidden; the rest is shown with its caption.
    for (const char* hidden : {"mnuDTMF", "mnuKestrel", "mnuTestFre", "mnuTest", "mnuMWriteToRadio", "mnuTools",
                               "mnuWindowTileHorizontal", "mnuWindowTileVertical", "mnuWindowArrangeIcons"})
        EXPECT_FALSE(Main->Action(QString::fromLatin1(hidden))->isVisible()) << hidden;
    EXPECT_TRUE(Main->Action(QStringLiteral("mnuEmbeddedMsg"))->isVisible());
    EXPECT_EQ(Main->Action(QStringLiteral("mnuFileSaveAs"))->text(), QStringLiteral("Save &As"));
    EXPECT_EQ(Main->Action(QStringLiteral("mnuFileNew"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(Main->Action(QStringLiteral("mnuFileOpen"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    // The shortcuts users expect.
    for (const auto& [entry, keys] : {std::pair{"mnuFileSave", "Ctrl+S"}, {"mnuFileSaveAs", "Ctrl+Shift+S"},
                                      {"mnuFilePrint", "Ctrl+P"}, {"mnuReadFromRadio", "F5"},
                                      {"mnuWriteToRadio", "F6"}})
        EXPECT_EQ(Main->Action(QString::fromLatin1(entry))->shortcut(), QKeySequence(QString::fromLatin1(keys)))
            << entry;

    auto* toolbar = Main->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    ASSERT_NE(toolbar, nullptr);
    // QToolBar::actions() counts separators too.
    EXPECT_EQ(toolbar->actions().size(), 14);
    EXPECT_EQ(Main->ToolButton(QStringLiteral("ReadRadio"))->toolTip(), QStringLiteral("&Read from Radio"));
    EXPECT_EQ(Main->ToolButton(QStringLiteral("About"))->toolTip(), QStringLiteral("&About VRT5810"));
    // The batch write button is hidden outside service mode.
    EXPECT_FALSE(Main->ToolButton(QStringLiteral("MWriteRadio"))->isVisible());

    EXPECT_EQ(TreeTexts(), (QStringList{"VRT5810", "&Channel Information", "&Option Features", "&Key Assignment",
                                        "&Scan Information", "Embedded &Message"}));
    // Panel 2 shows the model and band; panel 3 names the port; panels 4 and 5 must only be
    // non-empty.
    EXPECT_EQ(Main->PanelText(2), QStringLiteral("5810[400 - 470 MHz]"));
    EXPECT_TRUE(Main->PanelText(3).startsWith(QStringLiteral("COM ")));
    EXPECT_FALSE(Main->PanelText(4).isEmpty());
    EXPECT_FALSE(Main->PanelText(5).isEmpty());
    EXPECT_EQ(Main->FileFilter(), QStringLiteral("Data File (*.dat)"));
    // A new document opens with the channel window.
    EXPECT_EQ(Main->Windows().LoadedNames(), QStringList{"frmCommChInfo"});
}

TEST_F(MainWindowTest, WindowPositionIsKeptPerUserInTwips) {
    // The per-user settings store; its Settings group is removed before and after the test so each
    // run starts from the defaults.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vrt5810"), QStringLiteral("VRT5810"));
    store.remove(QStringLiteral("Settings"));
    // A non-numeric top coordinate, to check that it falls back to the default.
    store.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("not a number"));
    store.sync();
    Open();
    // Defaults (a malformed value included): 100, 100, 14500 x 10500 twips.
    EXPECT_EQ(Main->pos(), QPoint(TwipsToPixels(100), TwipsToPixels(100)));
    EXPECT_EQ(Main->size(), QSize(TwipsToPixels(14500), TwipsToPixels(10500)));
    Main->show();
    Main->resize(TwipsToPixels(12000), TwipsToPixels(9000));
    // Closing writes the size back in twips.
    ASSERT_TRUE(Main->close());
    store.sync();
    // Within 30 twips, since the size passes through a pixel conversion both ways.
    EXPECT_NEAR(store.value(QStringLiteral("Settings/MainWidth")).toString().toDouble(), 12000, 30);
    EXPECT_NEAR(store.value(QStringLiteral("Settings/MainHeight")).toString().toDouble(), 9000, 30);
    Main.reset();
    Open();
    // A new window reads the stored size back.
    EXPECT_EQ(Main->size(), QSize(TwipsToPixels(12000), TwipsToPixels(9000)));
    store.remove(QStringLiteral("Settings"));
}

TEST_F(MainWindowTest, ServiceShowsTheHiddenMenusAndTheBatchWrite) {
    Open(English, true);
    for (const char* entry : {"mnuDTMF", "mnuKestrel", "mnuTestFre", "mnuTest", "mnuMWriteToRadio", "mnuTools"})
        EXPECT_TRUE(Main->Action(QString::fromLatin1(entry))->isVisible()) << entry;
    EXPECT_TRUE(Main->ToolButton(QStringLiteral("MWriteRadio"))->isVisible());
    // The batch entry keeps its Chinese caption in English.
    EXPECT_EQ(Main->Action(QStringLiteral("mnuMWriteToRadio"))->text(), QStringLiteral("成批向对讲机写入数据(&G)"));
    // The tree still has no nodes for them.
    EXPECT_EQ(TreeTexts().size(), 6);
}

TEST_F(MainWindowTest, OpeningAnOpenEditorBringsItToTheFront) {
    Open();
    // ShowChildWindow opens a registered window if needed and returns its widget.
    QWidget* probe = Main->ShowChildWindow(QStringLiteral("ProbeEditor"));
    QWidget* channels = Main->ShowChildWindow(QStringLiteral("frmCommChInfo"));
    EXPECT_EQ(Main->ChildArea()->subWindowList().size(), 2);
    // A second request returns the same widget, opens no second subwindow and makes it the active
    // one.
    EXPECT_EQ(Main->ShowChildWindow(QStringLiteral("ProbeEditor")), probe);
    EXPECT_EQ(Main->ChildArea()->subWindowList().size(), 2);
    EXPECT_EQ(Main->ChildArea()->activeSubWindow()->widget(), probe);
    EXPECT_NE(channels, nullptr);
    // A window nobody registered opens nothing.
    EXPECT_EQ(Main->ShowChildWindow(QStringLiteral("FrmNotThere")), nullptr);
    // Closes every child window, the channel window included.
    Main->CloseCurAllWindows();
    EXPECT_TRUE(Main->ChildArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, EveryEditorOpensFromItsMenuEntryAndTreeNode) {
    // Service mode, so the DTMF, Kestrel and test frequency entries are visible and can be
    // triggered.
    Open(English, true);
    const struct {
        const char* Menu;
        const char* Window;
    } editors[] = {{"mnuChannelInfo", "frmCommChInfo"}, {"mnuOptFeature", "FrmOptFeatures"},
                   {"mnuKeyAssignm", "FrmKeyAssignm"},  {"mnuScanInfo", "FrmScanInfo"},
                   {"mnuDTMF", "FrmDTMF"},              {"mnuKestrel", "FrmKestrel"},
                   {"mnuTestFre", "FrmTestFre"},        {"mnuEmbeddedMsg", "FrmEmbMsg"}};
    for (const auto& editor : editors) {
        // With every window closed first, each entry must load exactly its own window.
        Main->CloseCurAllWindows();
        Main->Action(QString::fromLatin1(editor.Menu))->trigger();
        EXPECT_EQ(Main->Windows().LoadedNames(), QStringList{QString::fromLatin1(editor.Window)}) << editor.Menu;
    }
    // The tree: the root opens nothing, each node its editor.
    Main->CloseCurAllWindows();
    QTreeWidgetItem* root = Main->Tree()->topLevelItem(0);
    // Clicks are sent by emitting the tree's signal directly.
    emit Main->Tree()->itemClicked(root, 0);
    EXPECT_TRUE(Main->Windows().LoadedNames().isEmpty());
    for (int i = 0; i < root->childCount(); ++i) emit Main->Tree()->itemClicked(root->child(i), 0);
    // Five nodes, in tree order; the DTMF, Kestrel and test frequency editors have none.
    EXPECT_EQ(Main->Windows().LoadedNames(),
              (QStringList{"frmCommChInfo", "FrmOptFeatures", "FrmKeyAssignm", "FrmScanInfo", "FrmEmbMsg"}));
}

TEST_F(MainWindowTest, NewFromTheMenuAsksFirstTheToolbarDoesNot) {
    Open();
    // Cancel answers the warning, so nothing is cleared.
    Dlg.Answers = {DlgAnswer::Cancel};
    Main->Action(QStringLiteral("mnuFileNew"))->trigger();
    ASSERT_EQ(Shown(), QStringList{"All data will be cleared."});
    EXPECT_EQ(Dlg.Shown[0].Icon, DlgIcon::Exclamation);
    EXPECT_EQ(Dlg.Shown[0].Buttons, DlgButtons::OkCancel);

    // The toolbar's New: no question for an unmodified document.
    Dlg.Shown.clear();
    // The same command from the toolbar shows no message at all while the document is unmodified.
    Main->ToolButton(QStringLiteral("新建"))->trigger();
    EXPECT_TRUE(Dlg.Shown.empty());
}

// Whatever replaces a modified document offers to save it first: Yes saves
// (Save As for a document never saved) and goes on, No goes on, Cancel
// keeps the document. Panel 1 shows whether it is modified.
TEST_F(MainWindowTest, ReplacingAModifiedDocumentAsksToSaveFirst) {
    // The save offer, compared as the window shows it.
    const QString save = QStringLiteral("File has been modify,save it now?");
    const struct {
        const char* Command;
        // What follows the offer when the user goes on (Ok to each), and
        // whether the document is replaced then.
        QStringList Then;
        bool Replaced;
    } commands[] = {
        {"mnuFileNew", {"All data will be cleared."}, true},
        {"新建", {}, true},
        // No radio on the port: the read starts, and stops there.
        {"mnuReadFromRadio", {"PORT"}, false},
        {"model", {"Frequency data will be cleared."}, true},
    };
    // Each command meets each of the three answers, on a freshly built window.
    for (const auto& command : commands) {
        for (const DlgAnswer answer : {DlgAnswer::Cancel, DlgAnswer::No, DlgAnswer::Yes}) {
            SCOPED_TRACE(std::string(command.Command) + " answer " + std::to_string(int(answer)));
            Open();
            // A path that is no port, so the radio read fails once it tries to open the port.
            Main->UsePortForThisRun(Path("no-such-port"));
            Modify();
            // QTRY_COMPARE keeps processing events until panel 1 reads Modified or its timeout
            // passes.
            QTRY_COMPARE(Main->PanelText(1), QStringLiteral("Modified"));
            const QString file = Path("saved.dat");
            QFile::remove(file);
            Dlg.Shown.clear();
            // The first answer goes to the save offer, then Ok to each message that follows it.
            Dlg.Answers = {answer};
            for (int i = 0; i < command.Then.size(); ++i) Dlg.Answers.push_back(DlgAnswer::Ok);
            // The name that Save As returns when Yes needs it.
            Dlg.FileNames = {file};
            const QString name = QString::fromUtf8(command.Command);
            if (name == QLatin1String("model")) {
                // The main window's own dialog, as its menu opens it.
                QTimer poll;
                // Another band than the one the document has.
                const QString band = Doc.BandText == "350 - 390 MHz" ? QStringLiteral("400 - 470 MHz")
                                                                      : QStringLiteral("350 - 390 MHz");
                QObject::connect(&poll, &QTimer::timeout, [&poll, band] {
                    auto* shown = qobject_cast<FrmModelInfo*>(QApplication::activeModalWidget());
                    if (!shown) return;
                    poll.stop();
                    shown->findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentText(band);
                    shown->Command1_Click();
                });
                poll.start(10);
                Main->Action(QStringLiteral("mnuModelInfo"))->trigger();
            } else if (Main->ToolButton(name)) {
                Main->ToolButton(name)->trigger();
            } else {
                Main->Action(name)->trigger();
            }
            QStringList expected{save};
            if (answer != DlgAnswer::Cancel) expected << command.Then;
            QStringList shown = Shown();
            // The port message ends with the port path, so only its start is compared.
            if (shown.size() > 1 && shown[1].startsWith(QStringLiteral("Cannot Open Communication Port.")))
                shown[1] = QStringLiteral("PORT");
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(Dlg.Shown[0].Buttons, DlgButtons::YesNoCancel);
            // A file is written only on Yes.
            EXPECT_EQ(QFile::exists(file), answer == DlgAnswer::Yes);
            const bool replaced = answer != DlgAnswer::Cancel && command.Replaced;
            // Modify left one channel; a replaced document has none.
            EXPECT_EQ(Doc.WorkRecord.ChNum, replaced ? 0 : 1);
            // Panel 1 must agree with the document's modified state after each answer.
            EXPECT_EQ(Main->PanelText(1), IsModified(Doc) ? QStringLiteral("Modified") : QString());
            // Destroys this window before the next round builds another.
            Main.reset();
        }
    }
}

TEST_F(MainWindowTest, SaveOfANewDocumentGoesThroughSaveAsThenAsksToOverwrite) {
    Open();
    Modify();
    const QString file = Path("radio.dat");
    Dlg.FileNames = {file};
    Main->Action(QStringLiteral("mnuFileSave"))->trigger();
    // Save on a never-saved document opens Save As once, preset with the document's name.
    ASSERT_EQ(Dlg.FilePresets.size(), 1u);
    EXPECT_EQ(Dlg.FilePresets[0], QStringLiteral("new.dat"));
    EXPECT_TRUE(Dlg.Shown.empty());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(Doc.IsNewFile);
    EXPECT_FALSE(IsModified(Doc));
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("VRT5810[5810:400 - 470 MHz][File Name:radio.dat]"));

    Modify();
    (void)AddChannel(Doc, ChannelNo(6), "441.00000");
    Dlg.Answers = {DlgAnswer::Cancel};
    Main->Action(QStringLiteral("mnuFileSave"))->trigger();
    // Now that the file has a name, Save asks before overwriting it, naming only the file.
    ASSERT_EQ(Shown(), QStringList{"\"radio.dat\"file will be Overwrite,Continue?"});
    EXPECT_EQ(Dlg.Shown[0].Icon, DlgIcon::Question);
    // Cancel leaves the document modified.
    EXPECT_TRUE(IsModified(Doc));
    Dlg.Answers = {DlgAnswer::Ok};
    Main->Action(QStringLiteral("mnuFileSave"))->trigger();
    EXPECT_FALSE(IsModified(Doc));
}

TEST_F(MainWindowTest, ModifiedDocumentOnOpenAndOnClose) {
    Open();
    Modify();
    // Open, Yes on a never-saved document: Save As first, then the open dialog.
    const QString saved = Path("kept.dat");
    Dlg.Answers = {DlgAnswer::Yes};
    Dlg.FileNames = {saved};  // the save; the open dialog is then cancelled
    Main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    // Only the save offer is shown; Save As for the never-saved document was preset with new.dat.
    EXPECT_EQ(Shown(), QStringList{"File has been modify,save it now?"});
    EXPECT_EQ(Dlg.Shown[0].Buttons, DlgButtons::YesNoCancel);
    ASSERT_EQ(Dlg.FilePresets.size(), 1u);
    EXPECT_EQ(Dlg.FilePresets[0], QStringLiteral("new.dat"));
    EXPECT_TRUE(QFile::exists(saved));
    // Nothing was written under the preset name in the working directory.
    EXPECT_FALSE(QFile::exists(QStringLiteral("new.dat")));

    // Open another file: the document and caption follow it.
    Modify();
    (void)AddChannel(Doc, ChannelNo(7), "442.00000");
    Dlg.Shown.clear();
    // No discards the second channel, and kept.dat, saved with channel 5 alone, is opened.
    Dlg.Answers = {DlgAnswer::No};
    Dlg.FileNames = {saved};
    Main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    EXPECT_EQ(Doc.WorkRecord.ChNum, 1);
    EXPECT_FALSE(IsModified(Doc));
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("VRT5810[5810:400 - 470 MHz][File Name:kept.dat]"));

    // Closing a modified document asks; Cancel keeps the window.
    Modify();
    Main->show();
    Dlg.Shown.clear();
    Dlg.Answers = {DlgAnswer::Cancel};
    // close() returns false while Cancel keeps the window open.
    EXPECT_FALSE(Main->close());
    EXPECT_EQ(Shown(), QStringList{"File has been modify,save it now?"});
    Dlg.Answers = {DlgAnswer::No};
    EXPECT_TRUE(Main->close());
}

TEST_F(MainWindowTest, AFileThatIsNoConfigurationIsRefusedAndChangesNothing) {
    Open();
    Modify();
    const QString bad = Path("short.dat");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Plain text, which the loader refuses.
    file.write("not a configuration");
    file.close();
    const ConfigRecord before = Doc.WorkRecord;
    QWidget* channels = Main->Windows().Find(QStringLiteral("frmCommChInfo"));
    // No skips saving, and the bad file is then chosen to open.
    Dlg.Answers = {DlgAnswer::No};
    Dlg.FileNames = {bad};
    Main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    EXPECT_EQ(Shown(), (QStringList{"File has been modify,save it now?", "file error."}));
    // The refusal uses the critical icon, and the record, the path and the channel window stay as
    // they were.
    EXPECT_EQ(Dlg.Shown[1].Icon, DlgIcon::Critical);
    EXPECT_TRUE(Doc.WorkRecord == before);
    EXPECT_EQ(Doc.CurFilePath, "new.dat");
    EXPECT_EQ(Main->Windows().Find(QStringLiteral("frmCommChInfo")), channels);

    // A save that cannot write keeps the document modified and its name.
    Dlg.Shown.clear();
    // A folder that does not exist, so the write fails.
    Dlg.FileNames = {Path("no/such/folder/x.dat")};
    Main->Action(QStringLiteral("mnuFileSaveAs"))->trigger();
    EXPECT_EQ(Shown(), QStringList{"file error."});
    EXPECT_TRUE(IsModified(Doc));
    EXPECT_EQ(Doc.CurFilePath, "new.dat");
}

TEST_F(MainWindowTest, LanguageSwitchRebuildsEveryText) {
    Open(Chinese);
    EXPECT_EQ(Main->Action(QStringLiteral("mnuFile"))->text(), QStringLiteral("文件&F"));
    Modify();
    // QPointer turns null when its widget is deleted, which shows whether the language switch
    // closed a window.
    QPointer<QWidget> features = Main->ShowChildWindow(QStringLiteral("FrmOptFeatures"));
    QPointer<QWidget> oldChannels = Main->Windows().Find(QStringLiteral("frmCommChInfo"));
    const ConfigRecord before = Doc.WorkRecord;

    {
        FrmSetLanguage dialog(Ctx, Main.get());
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("Combo1"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("语言设置"));
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentText(), QStringLiteral("中文"));
        list->setCurrentText(QStringLiteral("英语"));
        // OK in the dialog only sets the language; the windows change at the main window's
        // activation below.
        dialog.Command1_Click();
    }
    EXPECT_EQ(Txt.CurLanguage, English);
    // Activation applies the pending switch: it closes every editor, opens a new channel window
    // and rebuilds the captions.
    Main->Form_Activate();

    EXPECT_EQ(Main->Windows().LoadedNames(), QStringList{"frmCommChInfo"});
    EXPECT_TRUE(oldChannels.isNull());
    EXPECT_TRUE(features.isNull());
    EXPECT_TRUE(Main->Windows().Find(QStringLiteral("frmCommChInfo"))->windowTitle().startsWith(
        QStringLiteral("Channel Information")));
    EXPECT_EQ(Main->Action(QStringLiteral("mnuFile"))->text(), QStringLiteral("&File"));
    EXPECT_EQ(Main->Action(QStringLiteral("mnuComm"))->text(), QStringLiteral("&Communication Port"));
    EXPECT_EQ(Main->ToolButton(QStringLiteral("WriteRadio"))->toolTip(), QStringLiteral("&Write to Radio"));
    EXPECT_EQ(TreeTexts()[1], QStringLiteral("&Channel Information"));
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("VRT5810[5810:400 - 470 MHz][File Name:new.dat]"));
    EXPECT_TRUE(Main->PanelText(3).startsWith(QStringLiteral("COM ")));
    EXPECT_EQ(Main->FileFilter(), QStringLiteral("Data File (*.dat)"));
    // The switch left the record untouched.
    EXPECT_TRUE(Doc.WorkRecord == before);
    // The help page follows the language.
    EXPECT_TRUE(frmMain::HelpFile(English).endsWith(QStringLiteral("help/en/index.html")));

    // Reopened, the dialog reads English; a second activation changes nothing.
    FrmSetLanguage again(Ctx, Main.get());
    // A dialog opened after the switch reads English.
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Language Setup"));
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("English"));
    QWidget* channels = Main->Windows().Find(QStringLiteral("frmCommChInfo"));
    // With no switch pending, a second activation keeps the same channel window.
    Main->Form_Activate();
    EXPECT_EQ(Main->Windows().Find(QStringLiteral("frmCommChInfo")), channels);
}

TEST_F(MainWindowTest, AnEnglishStartOffersEnglishAlone) {
    Open(English);
    FrmSetLanguage dialog(Ctx, Main.get());
    auto* list = dialog.findChild<QComboBox*>(QStringLiteral("Combo1"));
    // Started in English, the list offers English alone, against two entries for a Chinese start.
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), QStringLiteral("English"));
}

TEST_F(MainWindowTest, ModelInformationCancelKeepsOkStartsANewConfiguration) {
    Open();
    Modify();
    {
        FrmModelInfo dialog(Ctx, Main.get());
        auto* models = dialog.findChild<QComboBox*>(QStringLiteral("Combo1"));
        auto* bands = dialog.findChild<QComboBox*>(QStringLiteral("Combo2"));
        EXPECT_EQ(models->currentText(), QStringLiteral("5810"));
        EXPECT_EQ(bands->currentText(), QStringLiteral("400 - 470 MHz"));
        // No change: closes without a word.
        dialog.Command1_Click();
        EXPECT_TRUE(Dlg.Shown.empty());
    }
    // BandsOf gives the bands of a model named by its text.
    EXPECT_EQ(FrmModelInfo::BandsOf(QStringLiteral("4716")),
              (QStringList{"136 - 174 MHz", "245 - 246 MHz"}));
    for (const DlgAnswer answer : {DlgAnswer::Cancel, DlgAnswer::Ok}) {
        FrmModelInfo dialog(Ctx, Main.get());
        // Built directly here, the dialog is wired to LoadNewDoc by hand so that its OK can start
        // a new configuration.
        QObject::connect(&dialog, &FrmModelInfo::NewConfigurationNeeded, Main.get(), &frmMain::LoadNewDoc);
        dialog.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentText(QStringLiteral("350 - 390 MHz"));
        // Cancel first, which keeps the document; then Ok, which replaces it.
        Dlg.Answers = {answer};
        dialog.Command1_Click();
    }
    ASSERT_EQ(Shown(), (QStringList{"Frequency data will be cleared.", "Frequency data will be cleared."}));
    EXPECT_EQ(Dlg.Shown[0].Title, QStringLiteral("Warning"));
    EXPECT_EQ(Dlg.Shown[0].Icon, DlgIcon::Exclamation);
    // After Ok the band and its lower edge follow the choice, the channels are cleared and the
    // fresh document is unmodified.
    EXPECT_EQ(Doc.BandText, "350 - 390 MHz");
    EXPECT_EQ(Doc.BandLow, 350);
    EXPECT_EQ(Doc.WorkRecord.ChNum, 0);
    EXPECT_FALSE(IsModified(Doc));
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("VRT5810[5810:350 - 390 MHz][File Name:new.dat]"));
}

TEST_F(MainWindowTest, PortDialogWritesPortAndHandshakingButNeverTheStopBits) {
    {
        // Scoped so that QSettings writes the file when destroyed, before the main window reads
        // it.
        QSettings ini(Path("mysetup.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("language/comPort"), QStringLiteral("ttyS0"));
        ini.setValue(QStringLiteral("language/Handshaking"), 0);
        ini.setValue(QStringLiteral("language/StopBit"), 2);
    }
    Open();
    EXPECT_EQ(Main->PanelText(3), QStringLiteral("COM ttyS0"));
    {
        // The last argument lists the ports the dialog offers.
        FrmSetComm dialog(Ctx, Main->Port(), Main->PortSettingsPath(), Main.get(),
                          {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")});
        auto* path = dialog.findChild<QLineEdit*>(QStringLiteral("TextPath"));
        path->setText(QStringLiteral("/dev/serial/by-id/usb-cable"));
        // The path option makes the typed path the port, in place of a listed one.
        dialog.findChild<QAbstractButton*>(QStringLiteral("OptionPath"))->setChecked(true);
        // Handshaking list index 3 is stored as 3.
        dialog.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(3);
        dialog.Command1_Click();
    }
    // The dialog was built directly, so the port panel is refreshed by hand.
    Main->UpdatePortPanel();
    const link::PortSettings stored = ReadPortSettings(Path("mysetup.ini"));
    EXPECT_EQ(stored.ComPort, "/dev/serial/by-id/usb-cable");
    EXPECT_EQ(stored.Handshaking, 3);
    // StopBit was never written, so it keeps the 2 set up above.
    EXPECT_EQ(stored.StopBit, 2);
    EXPECT_EQ(Main->PanelText(3), QStringLiteral("COM /dev/serial/by-id/usb-cable"));

    // A listed port, and Cancel changes nothing.
    {
        FrmSetComm dialog(Ctx, Main->Port(), Main->PortSettingsPath(), Main.get(),
                          {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")});
        // Picks a listed port, then presses Command2, which must write nothing.
        dialog.findChild<QAbstractButton*>(QStringLiteral("Option1_1"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    }
    EXPECT_EQ(ReadPortSettings(Path("mysetup.ini")).ComPort, "/dev/serial/by-id/usb-cable");
}

}  // namespace
}  // namespace vrt
