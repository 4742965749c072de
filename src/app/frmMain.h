#pragma once
// The main window: menus, toolbar, the tree of editors beside the child
// window area, the status bar, and the life of the one document.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/AppContext.h"
#include "app/ChildWindows.h"
#include "link/PortSettings.h"

class QAction;
class QLabel;
class QMdiArea;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace vrt {

class RadioTransfer;

struct MainWindowOptions {
    bool Service = false;      // the hidden menus and the batch write are shown
    QString PortSettingsPath;  // mysetup.ini; empty for the per-user one
    // The window paints before the new document's channel window opens and
    // the port settings are read (which may list the system's ports): the
    // program's start. Otherwise all is done in the constructor.
    bool ShowFirst = false;
};

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(AppContext& context, MainWindowOptions options = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    // --- what the other windows call
    void Change_Language();
    void CloseCurAllWindows();
    void LoadNewDoc();
    QWidget* ShowChildWindow(const QString& name);
    QWidget* EnsureFormLoaded(const QString& name);
    ChildWindows& Windows() { return Children; }
    // What a menu entry that opens a dialog of another part of the program
    // runs (print, test mode, radio information, batch write).
    void SetMenuCommand(const QString& menu, std::function<void()> command);
    void RunMenuCommand(const QString& menu);

    // "VRT5810[model:band][File Name:title]".
    QString MainCaption() const;
    // The file dialog's filter, "Data File (*.dat)".
    QString FileFilter() const { return Filter; }
    // Status panel 1..5.
    QString PanelText(int panel) const;
    // A menu entry or toolbar button by its name (mnuFileOpen, or the
    // button's key: "新建", "ReadRadio" ...).
    QAction* Action(const QString& name) const;
    QAction* ToolButton(const QString& key) const;
    QTreeWidget* Tree() const { return TreeView1; }
    QMdiArea* ChildArea() const { return MdiArea; }
    RadioTransfer& Radio() { return *Transfer; }
    // The port settings in use, and the file they are kept in.
    link::PortSettings& Port();
    // A port for this run only, 9600 8N1 without handshaking (the virtual radio).
    void UsePortForThisRun(const QString& port);
    QString PortSettingsPath() const;
    // Status panel 3 after the port changed (dialog or search).
    void UpdatePortPanel();

    // --- menu handlers (public so tests and the other windows drive them)
    void mnuFileNew_Click();
    void ToolbarNew_Click();
    void mnuFileOpen_Click();
    bool mnuFileSave_Click();
    bool mnuFileSaveAs_Click();
    void mnuModelInfo_Click();
    void mnuReadFromRadio_Click();
    void mnuWriteToRadio_Click();
    void mnuComm_Click();
    void mnuLanguage_Click();
    void mnuHelpTopic_Click();
    void mnuHelpAbout_Click();
    // The window became active: after a language change, rebuild.
    void Form_Activate();

    // The help page of a language.
    static QString HelpFile(int language);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FinishLoading();
    void BuildMenus();
    void BuildToolbar();
    void BuildTreePane();
    void BuildStatusBar();
    void ApplyMainTexts();
    void BuildTree();
    void FitTreePane();
    void RefreshCaption();
    void UpdateClock();
    // Panel 1 tells whether the document has changes not yet saved.
    void UpdateModifiedPanel();
    void RestorePosition();
    void SavePosition();
    void ArrangeCascade();
    void FillWindowList();
    void TreeView1_Click(QTreeWidgetItem* item);
    void OnToolButton(const QString& key);
    void OnReadCompleted(const RadioImageBytes& image);

    // File steps. Each returns false when the user cancelled or it failed.
    // Writes the document to path (its own file when empty).
    bool SaveDataFileNow(const QString& path = QString());
    bool OpenDataFileDialog();
    // Asks "save it now?" for a modified document: true to go on.
    bool AskSaveModified();
    void ShowFileError();

    QAction* AddAction(QMenu* menu, const char* name);
    QString Tr(const struct LabelText& text) const;

    AppContext& Ctx;
    MainWindowOptions Options;
    QMdiArea* MdiArea;
    ChildWindows Children;
    std::unique_ptr<RadioTransfer> Transfer;
    QHash<QString, QAction*> Actions;
    QHash<QString, std::function<void()>> Commands;
    QHash<QString, QAction*> ToolButtons;
    QList<QAction*> WindowListActions;
    QMenu* mnuWindow = nullptr;
    QToolBar* tbToolBar = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QSplitter* Splitter = nullptr;
    QLabel* Panels[5] = {};
    QTimer Clock;
    QTimer ModifiedWatch;
    QString Filter;
    link::PortSettings CurPort;
    bool PortLoaded = false;
    bool Loaded = false;
};

}  // namespace vrt
