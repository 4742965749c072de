/*
 * Builds and runs the main window: a menu bar, toolbar and tree pane generated from static tables,
 * a splitter holding the tree pane and the MDI area of editor windows, and a five-panel status
 * bar. Menu entries, toolbar buttons and tree nodes lead by object name, through the Actions and
 * ToolButtons maps, to ShowChildWindow, a registered command, or a document or radio handler. The
 * shared AppContext holds the document and the texts. Each handler that replaces the document
 * closes the child windows first, then refreshes the caption, texts and tree. A language change is
 * picked up on activation and rewrites every caption, and the window position is kept in twips in
 * a per-user INI store.
 */
#include "app/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/AboutWindow.h"
#include "app/FrmModelInfo.h"
#include "app/FrmPrintList.h"
#include "app/FrmRadioInfoSet.h"
#include "app/FrmSetComm.h"
#include "app/FrmSetLanguage.h"
#include "app/FileTitle.h"
#include "app/ProgramFolder.h"
#include "app/RadioTransfer.h"
#include "app/ToolkitLanguage.h"
#include "app/WindowRegistry.h"
#include "editors/EditorConventions.h"
#include "codec/ConfigFile.h"
#include "codec/ImageCodec.h"
#include "codec/NewConfig.h"
#include "serial/PortSettingsStore.h"
#include "texts/MainTexts.h"
#include "texts/MsgTexts.h"
#include "texts/PrintTexts.h"

namespace vrt {

namespace {

// Turns the UTF-8 text constants and toolbar keys into QString.
QString U(const char* text) { return QString::fromUtf8(text); }

// Tells BuildMenus whether a row opens a new menu, adds an entry to the current menu, or adds a
// separator.
enum class Kind { Menu, Entry, Separator };
// Hidden: hidden unless the service menus are asked for. Batch: shown only
// with the batch write. Never: hidden always.
enum class Shown { Always, Service, Never };

// One menu bar row. A null Caption means ApplyMainTexts leaves the text alone, an empty Shortcut
// adds none, and When sets visibility once, at build time.
struct MenuDef {
    const char* Name;
    Kind What;
    const LabelText* Caption = nullptr;
    QKeySequence Shortcut = {};
    Shown When = Shown::Always;
};

// The menu bar, in order: a Menu starts a menu, the entries below belong to
// it; entries under mnuTools form its submenu.
const std::vector<MenuDef>& MenuTable() {
    using namespace texts::main;
    // Built on the first call and shared by BuildMenus and ApplyMainTexts, which both walk it in
    // this order; the first row must be a Menu row.
    static const std::vector<MenuDef> table{
        {"mnuFile", Kind::Menu, &mnuFile},
        {"mnuFileNew", Kind::Entry, &mnuFileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuFileOpen", Kind::Entry, &mnuFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuFileSave", Kind::Entry, &mnuFileSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuFileSaveAs", Kind::Entry, &mnuFileSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"mnuFileBar0", Kind::Separator},
        {"mnuFilePrint", Kind::Entry, &mnuFilePrint, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuFileBar1", Kind::Separator},
        {"mnuFileExit", Kind::Entry, &mnuFileExit},
        {"mnuModel", Kind::Menu, &mnuModel},
        {"mnuModelInfo", Kind::Entry, &mnuModelInfo},
        {"mnuEdit", Kind::Menu, &mnuEdit},
        {"mnuChannelInfo", Kind::Entry, &mnuChannelInfo},
        {"mnuEditBar0", Kind::Separator},
        {"mnuOptFeature", Kind::Entry, &mnuOptFeature},
        {"mnuKeyAssignm", Kind::Entry, &mnuKeyAssignm},
        {"mnuScanInfo", Kind::Entry, &mnuScanInfo},
        {"mnuEditBar1", Kind::Separator},
        {"mnuDTMF", Kind::Entry, &mnuDTMF, {}, Shown::Service},
        {"mnuKestrel", Kind::Entry, &mnuKestrel, {}, Shown::Service},
        {"mnuEditBar2", Kind::Separator},
        {"mnuTestFre", Kind::Entry, &mnuTestFre, {}, Shown::Service},
        {"mnuEmbeddedMsg", Kind::Entry, &mnuEmbeddedMsg},
        {"mnuProgram", Kind::Menu, &mnuProgram},
        {"mnuReadFromRadio", Kind::Entry, &mnuReadFromRadio, QKeySequence(Qt::Key_F5)},
        {"mnuWriteToRadio", Kind::Entry, &mnuWriteToRadio, QKeySequence(Qt::Key_F6)},
        {"mnuTest", Kind::Entry, &mnuTest, {}, Shown::Service},
        {"mnuMWriteToRadio", Kind::Entry, nullptr, {}, Shown::Service},
        {"mnuTools", Kind::Menu, &mnuTools, {}, Shown::Service},
        {"mnuRadioInfo", Kind::Entry, &mnuRadioInfo},
        {"mnuSetRadioInfo", Kind::Entry, &mnuSetRadioInfo},
        {"mnuSet", Kind::Menu, &mnuSet},
        {"mnuComm", Kind::Entry, &mnuComm},
        {"mnuLanguage", Kind::Entry, &mnuLanguage},
        {"mnuView", Kind::Menu, &mnuView},
        {"mnuTreeView", Kind::Entry, &mnuTreeView},
        {"mnuViewBar0", Kind::Separator},
        {"mnuViewToolbar", Kind::Entry, &mnuViewToolbar},
        {"mnuViewStatusBar", Kind::Entry, &mnuViewStatusBar},
        {"mnuWindow", Kind::Menu, &mnuWindow},
        {"mnuWindowCascade", Kind::Entry, &mnuWindowCascade},
        {"mnuWindowTileHorizontal", Kind::Entry, &mnuWindowTileHorizontal, {}, Shown::Never},
        {"mnuWindowTileVertical", Kind::Entry, &mnuWindowTileVertical, {}, Shown::Never},
        {"mnuWindowArrangeIcons", Kind::Entry, &mnuWindowArrangeIcons, {}, Shown::Never},
        {"mnuWindowBar0", Kind::Separator},
        {"mnuCloseAll", Kind::Entry, &mnuCloseAll},
        {"mnuWindowBar1", Kind::Separator},
        {"mnuHelp", Kind::Menu, &mnuHelp},
        {"mnuHelpTopic", Kind::Entry, &mnuHelpTopic},
        {"mnuHelpBar0", Kind::Separator},
        {"mnuHelpAbout", Kind::Entry, &mnuHelpAbout},
    };
    return table;
}

// One toolbar button. Key is both the object name and the ToolButtons key that OnToolButton
// dispatches on.
struct ToolDef {
    const char* Key;  // empty: a separator
    const char* Icon;
    const char* Menu;  // the entry it stands for; its caption is the tooltip
    // The tooltip when it is not the entry's caption.
    const LabelText* Tooltip = nullptr;
};

const std::vector<ToolDef>& ToolTable() {
    // The toolbar's left-to-right order; separator rows have null Icon and Menu because only Key
    // is read for them.
    static const std::vector<ToolDef> table{
        {"新建", "new", "mnuFileNew"},
        {"打开", "open", "mnuFileOpen"},
        {"保存", "save", "mnuFileSave"},
        {"", nullptr, nullptr},
        {"打印", "print", "mnuFilePrint"},
        {"", nullptr, nullptr},
        {"ReadRadio", "read", "mnuReadFromRadio"},
        {"CommSet", "comm", "mnuComm"},
        {"WriteRadio", "write", "mnuWriteToRadio"},
        {"", nullptr, nullptr},
        // The entry's caption stays in Chinese; the tooltip follows the language.
        {"MWriteRadio", "batch", "mnuMWriteToRadio", &texts::main::mnuMWriteToRadio},
        {"", nullptr, nullptr},
        {"About", "about", "mnuHelpAbout"},
        {"", nullptr, nullptr},
    };
    return table;
}

// Tree nodes below the root: key, menu entry whose caption is the text, window.
struct NodeDef {
    const char* Key;
    const char* Menu;
    const char* Window;
};
// Nodes shown under the root, in order. Each node's text is the named menu entry's current
// caption, so it follows the language.
constexpr NodeDef TreeNodes[] = {
    {"N1", "mnuChannelInfo", "frmCommChInfo"}, {"N2", "mnuOptFeature", "FrmOptFeatures"},
    {"N3", "mnuKeyAssignm", "FrmKeyAssignm"},  {"N4", "mnuScanInfo", "FrmScanInfo"},
    {"N8", "mnuEmbeddedMsg", "FrmEmbMsg"},
};
// What a click on any node opens (N5..N7 exist for completeness; the tree
// never shows them).
constexpr NodeDef NodeWindows[] = {
    {"N1", nullptr, "frmCommChInfo"}, {"N2", nullptr, "FrmOptFeatures"}, {"N3", nullptr, "FrmKeyAssignm"},
    {"N4", nullptr, "FrmScanInfo"},   {"N5", nullptr, "FrmDTMF"},        {"N6", nullptr, "FrmKestrel"},
    {"N7", nullptr, "FrmTestFre"},    {"N8", nullptr, "FrmEmbMsg"},
};
// Edit menu entries and the window each opens.
constexpr std::pair<const char*, const char*> EditorEntries[] = {
    {"mnuChannelInfo", "frmCommChInfo"}, {"mnuOptFeature", "FrmOptFeatures"}, {"mnuKeyAssignm", "FrmKeyAssignm"},
    {"mnuScanInfo", "FrmScanInfo"},      {"mnuDTMF", "FrmDTMF"},              {"mnuKestrel", "FrmKestrel"},
    {"mnuTestFre", "FrmTestFre"},        {"mnuEmbeddedMsg", "FrmEmbMsg"},
};

// Default main window rectangle in twips, used when a stored value is missing or not a number. At
// 96 pixels per inch a pixel is 15 twips, so 14500 is about 967 pixels.
constexpr int DefaultLeft = 100, DefaultTop = 100, DefaultWidth = 14500, DefaultHeight = 10500;

// Inverse of TwipsToPixels. TwipsToPixels(1440) gives the pixels in one inch, say 96, so 800
// pixels become 800 * 1440 / 96 = 12000 twips, rounded to nearest. If that yields 0, 15 twips per
// pixel is used instead.
int PixelsToTwips(int pixels) {
    const int onePixel = TwipsToPixels(1440);  // pixels per inch
    return onePixel > 0 ? static_cast<int>(pixels * 1440.0 / onePixel + 0.5) : pixels * 15;
}

// Per-user INI store for the window position; each caller opens its own instance.
QSettings PositionStore() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vrt5810"), QStringLiteral("VRT5810"));
}

}  // namespace

// Order matters here. The transfer and its signals exist before any command can reach them, and
// windows are registered before menus are wired to them. The panels and tree also exist before
// ApplyMainTexts writes into them.
frmMain::frmMain(AppContext& context, MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      Ctx(context),
      Options(std::move(options)),
      MdiArea(new QMdiArea(this)),
      Children(*MdiArea, context) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/vrt5810.png")));
    Transfer = std::make_unique<RadioTransfer>(*this, Ctx);
    connect(Transfer.get(), &RadioTransfer::ReadCompleted, this, &frmMain::OnReadCompleted);
    connect(Transfer.get(), &RadioTransfer::PortChanged, this, &frmMain::UpdatePortPanel);

    // The position is applied before the panes are built, so FitTreePane later divides the
    // restored width.
    RestorePosition();
    RegisterWindows(*this);
    // Commands kept here are run by RunMenuCommand. mnuTest gets none in this constructor, so its
    // entry does nothing until one is registered under that name.
    SetMenuCommand(QStringLiteral("mnuFilePrint"), [this] { ShowPrintList(Ctx, this); });
    SetMenuCommand(QStringLiteral("mnuMWriteToRadio"), [this] { Transfer->WriteGroup(); });
    SetMenuCommand(QStringLiteral("mnuRadioInfo"), [this] { Transfer->ReadInfo(); });
    SetMenuCommand(QStringLiteral("mnuSetRadioInfo"), [this] {
        FrmRadioInfoSet dialog(Ctx, *Transfer, this);
        dialog.exec();
    });
    MdiArea->setObjectName(QStringLiteral("MDIClient"));
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    BuildMenus();
    BuildToolbar();
    BuildTreePane();
    BuildStatusBar();
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("CommandMove"));
    // Picture1 comes from BuildTreePane and must exist by now. Neither side can be collapsed, and
    // only the MDI area grows when the window is resized.
    Splitter->addWidget(Picture1);
    Splitter->addWidget(MdiArea);
    Splitter->setCollapsible(0, false);
    Splitter->setCollapsible(1, false);
    Splitter->setStretchFactor(1, 1);
    setCentralWidget(Splitter);

    ApplyMainTexts();
    BuildTree();
    FitTreePane();
    // Without ShowFirst the first document loads now; otherwise event() schedules FinishLoading
    // after the first paint.
    if (!Options.ShowFirst) FinishLoading();

    // The editors change the record in place: a quick look tells the status
    // bar whether it now differs from the file.
    connect(&ModifiedWatch, &QTimer::timeout, this, &frmMain::UpdateModifiedPanel);
    ModifiedWatch.start(200);
    connect(&Clock, &QTimer::timeout, this, &frmMain::UpdateClock);
    // The date and time panels refresh each second; the immediate call fills them before the first
    // tick.
    Clock.start(1000);
    UpdateClock();
}

// Runs its body once, guarded by Loaded, whether called from the constructor or from one or more
// first-paint timers. It shows the port and loads a fresh document.
void frmMain::FinishLoading() {
    if (Loaded) return;
    Loaded = true;
    UpdatePortPanel();
    LoadNewDoc();
}

bool frmMain::event(QEvent* event) {
    // Tested before the base handler runs. Several update requests may arrive before the deferred
    // FinishLoading runs, and its Loaded guard makes the extra timers harmless.
    const bool firstPaint = event->type() == QEvent::UpdateRequest && !Loaded;
    const bool handled = QMainWindow::event(event);
    // Started with ShowFirst: the rest of the loading follows the first paint.
    if (firstPaint) QTimer::singleShot(0, this, &frmMain::FinishLoading);
    return handled;
}

// Replaces the port for this run only: PortLoaded stops Port() from reading the settings file, and
// every other setting stays at its default. This function writes nothing to the file.
void frmMain::UsePortForThisRun(const QString& port) {
    PortLoaded = true;
    CurPort = link::PortSettings{};
    CurPort.ComPort = port.toStdString();
    UpdatePortPanel();
}

// Reads the settings file on first use only. It returns a reference to the cached settings, which
// the comm dialog receives directly.
link::PortSettings& frmMain::Port() {
    if (!PortLoaded) {
        PortLoaded = true;
        CurPort = ReadPortSettings(PortSettingsPath());
    }
    return CurPort;
}

frmMain::~frmMain() {
    // The editors refer to the context; they go before the window does.
    Children.CloseCurAllWindows();
}

// Looks up the text in the current language through the context's text table.
QString frmMain::Tr(const LabelText& text) const { return U(Ctx.Txt(text)); }

// An empty path in the options means the default settings file location.
QString frmMain::PortSettingsPath() const {
    return Options.PortSettingsPath.isEmpty() ? vrt::PortSettingsFilePath() : Options.PortSettingsPath;
}

// Entries are kept by object name in Actions, which every later lookup by name uses. A second
// action with the same name would replace the first in the map.
QAction* frmMain::AddAction(QMenu* menu, const char* name) {
    auto* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    Actions.insert(action->objectName(), action);
    return action;
}

// Walks the menu table once. Each Menu row opens a menu-bar menu, and the Entry and Separator rows
// after it go into that menu. Every row, menus included, is stored in Actions by name, and its
// visibility is decided here from When and Options.Service. Captions come later, from
// ApplyMainTexts.
void frmMain::BuildMenus() {
    QMenu* current = nullptr;
    QMenu* program = nullptr;
    QMenu* tools = nullptr;
    for (const MenuDef& def : MenuTable()) {
        const QString name = QString::fromLatin1(def.Name);
        if (def.What == Kind::Menu) {
            if (name == QLatin1String("mnuTools")) {
                // Tools stands on the menu bar after the Program menu.
                tools = menuBar()->addMenu(QString());
                current = tools;
            } else {
                current = menuBar()->addMenu(QString());
                if (name == QLatin1String("mnuProgram")) program = current;
            }
            current->setObjectName(name);
            // The menu and its menu-bar action share the name, so Action(name) returns the action
            // that captions and hides the menu itself.
            current->menuAction()->setObjectName(name);
            Actions.insert(name, current->menuAction());
            if (name == QLatin1String("mnuWindow")) mnuWindow = current;
        } else if (def.What == Kind::Separator) {
            QAction* bar = current->addSeparator();
            bar->setObjectName(name);
            Actions.insert(name, bar);
        } else {
            QAction* action = AddAction(current, def.Name);
            if (!def.Shortcut.isEmpty()) action->setShortcut(def.Shortcut);
        }
        // Works for all three kinds because each branch above stored the row's action under its
        // name.
        QAction* added = Actions.value(name);
        // For example, mnuDTMF (Service) is hidden when Options.Service is false, and the tile
        // entries (Never) are always hidden.
        if (def.When == Shown::Never || (def.When == Shown::Service && !Options.Service)) added->setVisible(false);
    }
    Q_UNUSED(program);
    Q_UNUSED(tools);

    // The designed caption of the batch write; the language never changes it.
    Action(QStringLiteral("mnuMWriteToRadio"))->setText(U(texts::main::mnuMWriteToRadio.Zh));

    // The tree, toolbar and status bar start shown, so their toggles start checked.
    for (const char* toggle : {"mnuTreeView", "mnuViewToolbar", "mnuViewStatusBar"}) {
        QAction* a = Action(QString::fromLatin1(toggle));
        a->setCheckable(true);
        a->setChecked(true);
    }

    // Connects by table name; a name absent from the table would give a null action from Action.
    auto on = [this](const char* name, auto handler) {
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    on("mnuFileNew", [this] { mnuFileNew_Click(); });
    on("mnuFileOpen", [this] { mnuFileOpen_Click(); });
    on("mnuFileSave", [this] { mnuFileSave_Click(); });
    on("mnuFileSaveAs", [this] { mnuFileSaveAs_Click(); });
    on("mnuFilePrint", [this] { RunMenuCommand(QStringLiteral("mnuFilePrint")); });
    on("mnuFileExit", [this] { close(); });
    on("mnuModelInfo", [this] { mnuModelInfo_Click(); });
    // Each Edit entry opens its window by its registered name; hidden entries stay connected but
    // cannot be clicked.
    for (const auto& [entry, window] : EditorEntries) {
        const QString windowName = QString::fromLatin1(window);
        on(entry, [this, windowName] { ShowChildWindow(windowName); });
    }
    on("mnuReadFromRadio", [this] { mnuReadFromRadio_Click(); });
    on("mnuWriteToRadio", [this] { mnuWriteToRadio_Click(); });
    // Routed through RunMenuCommand, so these entries do nothing until a command is stored under
    // the same name.
    on("mnuTest", [this] { RunMenuCommand(QStringLiteral("mnuTest")); });
    on("mnuMWriteToRadio", [this] { RunMenuCommand(QStringLiteral("mnuMWriteToRadio")); });
    on("mnuRadioInfo", [this] { RunMenuCommand(QStringLiteral("mnuRadioInfo")); });
    on("mnuSetRadioInfo", [this] { RunMenuCommand(QStringLiteral("mnuSetRadioInfo")); });
    on("mnuComm", [this] { mnuComm_Click(); });
    on("mnuLanguage", [this] { mnuLanguage_Click(); });
    // The View toggles pass their new checked state straight to the widget's visibility.
    connect(Action(QStringLiteral("mnuTreeView")), &QAction::triggered, this,
            [this](bool checked) { Picture1->setVisible(checked); });
    connect(Action(QStringLiteral("mnuViewToolbar")), &QAction::triggered, this,
            [this](bool checked) { tbToolBar->setVisible(checked); });
    connect(Action(QStringLiteral("mnuViewStatusBar")), &QAction::triggered, this,
            [this](bool checked) { statusBar()->setVisible(checked); });
    on("mnuWindowCascade", [this] { ArrangeCascade(); });
    on("mnuWindowTileHorizontal", [this] { MdiArea->tileSubWindows(); });
    on("mnuWindowTileVertical", [this] { MdiArea->tileSubWindows(); });
    on("mnuWindowArrangeIcons", [this] { MdiArea->cascadeSubWindows(); });
    on("mnuCloseAll", [this] { CloseCurAllWindows(); });
    on("mnuHelpTopic", [this] { mnuHelpTopic_Click(); });
    on("mnuHelpAbout", [this] { mnuHelpAbout_Click(); });
    // The window list is rebuilt each time the Window menu opens.
    connect(mnuWindow, &QMenu::aboutToShow, this, &frmMain::FillWindowList);
}

// Adds one action per table row. Rows with an empty Key become separators; the others get
// ":/icons/<Icon>.png", the Key as object name and data, and a click handler that passes the key
// to OnToolButton. Tooltips are set later by ApplyMainTexts.
void frmMain::BuildToolbar() {
    tbToolBar = addToolBar(QString());
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    for (const ToolDef& def : ToolTable()) {
        if (!*def.Key) {
            tbToolBar->addSeparator();
            continue;
        }
        const QString key = U(def.Key);
        QAction* button = tbToolBar->addAction(QIcon(QStringLiteral(":/icons/%1.png").arg(U(def.Icon))), QString());
        button->setObjectName(key);
        button->setData(key);
        ToolButtons.insert(key, button);
        connect(button, &QAction::triggered, this, [this, key] { OnToolButton(key); });
    }
    // Shown with the batch-write menu entry only.
    ToolButtons.value(QStringLiteral("MWriteRadio"))->setVisible(Options.Service);
}

// Dispatches on the button key, and an unknown key does nothing. The new-file button calls
// ToolbarNew_Click, which skips the menu entry's confirmation. Print and batch write trigger their
// menu actions, so they run the same registered command as the menu.
void frmMain::OnToolButton(const QString& key) {
    if (key == U("新建")) {
        ToolbarNew_Click();
    } else if (key == U("打开")) {
        mnuFileOpen_Click();
    } else if (key == U("保存")) {
        mnuFileSave_Click();
    } else if (key == U("打印")) {
        Action(QStringLiteral("mnuFilePrint"))->trigger();
    } else if (key == QLatin1String("ReadRadio")) {
        mnuReadFromRadio_Click();
    } else if (key == QLatin1String("CommSet")) {
        mnuComm_Click();
    } else if (key == QLatin1String("WriteRadio")) {
        mnuWriteToRadio_Click();
    } else if (key == QLatin1String("MWriteRadio")) {
        Action(QStringLiteral("mnuMWriteToRadio"))->trigger();
    } else if (key == QLatin1String("About")) {
        mnuHelpAbout_Click();
    }
}

// Builds the tree pane: a header with the root caption and a close button, above the tree. Its
// minimum width keeps the splitter from squeezing it to nothing.
void frmMain::BuildTreePane() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumWidth(TwipsToPixels(300));
    auto* frame = new QVBoxLayout(Picture1);
    frame->setContentsMargins(2, 2, 2, 2);
    frame->setSpacing(2);
    auto* head = new QHBoxLayout;
    Label1 = new QLabel(Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(Tr(texts::main::TreeRoot));
    Toolbar1 = new QToolBar(Picture1);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(12, 12));
    QAction* closePane = Toolbar1->addAction(QIcon(QStringLiteral(":/icons/close_pane.png")), QString());
    closePane->setObjectName(U("删除"));
    // Hiding the pane also unchecks the View entry, so the toggle and the pane stay in step.
    connect(closePane, &QAction::triggered, this, [this] {
        Picture1->hide();
        Action(QStringLiteral("mnuTreeView"))->setChecked(false);
    });
    head->addWidget(Label1, 1);
    head->addWidget(Toolbar1);
    frame->addLayout(head);
    TreeView1 = new QTreeWidget(Picture1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    // Both a click and item activation (such as Enter) open the node's window.
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { TreeView1_Click(item); });
    connect(TreeView1, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { TreeView1_Click(item); });
    frame->addWidget(TreeView1, 1);
}

// Five panels. The first stretches and shows the modified state. Panels 2 to 5 (model and band,
// port, date, time) sit permanently on the right, with minimum widths given in twips.
void frmMain::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(true);
    const int minimum[5] = {0, 2540, 2540, 1400, 1100};
    for (int i = 0; i < 5; ++i) {
        Panels[i] = new QLabel(bar);
        Panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        Panels[i]->setFrameShape(QFrame::StyledPanel);
        Panels[i]->setFrameShadow(QFrame::Sunken);
        Panels[i]->setMinimumWidth(TwipsToPixels(minimum[i]));
        Panels[i]->setContentsMargins(4, 0, 4, 0);
        if (i == 0) {
            bar->addWidget(Panels[i], 1);
        } else {
            bar->addPermanentWidget(Panels[i]);
        }
    }
}

// Panel numbers are 1-based, as in the status bar; an out-of-range number gives an empty string.
QString frmMain::PanelText(int panel) const {
    if (panel < 1 || panel > 5) return {};
    return Panels[panel - 1]->text();
}

QAction* frmMain::Action(const QString& name) const { return Actions.value(name); }
QAction* frmMain::ToolButton(const QString& key) const { return ToolButtons.value(key); }

// Polled by the 200 ms timer; the panel is empty while the document matches its file.
void frmMain::UpdateModifiedPanel() {
    Panels[0]->setText(IsModified(Ctx.Doc) ? Tr(texts::main::ModifiedState) : QString());
}

void frmMain::UpdateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    // Date and time use the system locale's short formats, not the interface language.
    Panels[3]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    Panels[4]->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

void frmMain::UpdatePortPanel() {
    // The port word, then the port's system name ("COM ttyUSB0").
    Panels[2]->setText(Tr(texts::main::PortWord) + QLatin1Char(' ') + QString::fromStdString(Port().ComPort));
}

// Built as product name, then [model:band], then [file word:title], where the title is what
// FileTitleOf gives for the current path.
QString frmMain::MainCaption() const {
    const Document& doc = Ctx.Doc;
    return U(texts::main::ProductName) + QLatin1Char('[') + QString::fromStdString(doc.ModelNo) + QLatin1Char(':') +
           QString::fromStdString(doc.BandText) + QStringLiteral("][") + Tr(texts::print::FileNameWord) +
           QLatin1Char(':') + FileTitleOf(QString::fromStdString(doc.CurFilePath)) + QLatin1Char(']');
}

void frmMain::RefreshCaption() {
    setWindowTitle(MainCaption());
    UpdateModifiedPanel();
}

// Rewrites every language-dependent text: the file filter, the port and model panels, the caption,
// each menu caption that has a text, and the toolbar tooltips. The tooltips come last because they
// copy the menu captions; the tree is rebuilt separately by BuildTree.
void frmMain::ApplyMainTexts() {
    // "Data File (*.dat)|*.dat": what the file dialogs take is the part
    // before the bar.
    Filter = (Tr(texts::msg::DataFile) + U(texts::main::DataFileFilterSuffix)).section(QLatin1Char('|'), 0, 0);
    // Refreshed only once the port is known, so the constructor's call does not read the settings
    // file before FinishLoading.
    if (PortLoaded) UpdatePortPanel();
    Panels[1]->setText(QString::fromStdString(Ctx.Doc.ModelNo) + QLatin1Char('[') +
                       QString::fromStdString(Ctx.Doc.BandText) + QLatin1Char(']'));
    RefreshCaption();
    for (const MenuDef& def : MenuTable()) {
        // Rows without a caption, such as the batch write, are skipped, so the caption BuildMenus
        // set for it stays.
        if (def.What == Kind::Separator || !def.Caption) continue;
        Action(QString::fromLatin1(def.Name))->setText(Tr(*def.Caption));
    }
    // Tooltips are the menu captions just set, access-key marker included.
    for (const ToolDef& def : ToolTable()) {
        if (!*def.Key) continue;
        ToolButtons.value(U(def.Key))
            ->setToolTip(def.Tooltip ? Tr(*def.Tooltip) : Action(QString::fromLatin1(def.Menu))->text());
    }
}

// Rebuilds the tree from scratch so the node texts follow the current menu captions; it must run
// after ApplyMainTexts. Each item carries its node key in UserRole for TreeView1_Click to match.
void frmMain::BuildTree() {
    TreeView1->clear();
    Label1->setText(Tr(texts::main::TreeRoot));
    auto* root = new QTreeWidgetItem(TreeView1, {Label1->text()});
    // N0 appears in no window table, so clicking the root opens nothing.
    root->setData(0, Qt::UserRole, QStringLiteral("N0"));
    root->setIcon(0, QIcon(QStringLiteral(":/icons/tree_root.png")));
    for (const NodeDef& node : TreeNodes) {
        auto* item = new QTreeWidgetItem(root, {Action(QString::fromLatin1(node.Menu))->text()});
        item->setData(0, Qt::UserRole, QString::fromLatin1(node.Key));
        item->setIcon(0, QIcon(QStringLiteral(":/icons/tree_editor.png")));
    }
    root->setExpanded(true);
}

void frmMain::FitTreePane() {
    // Wide enough for the longest caption of the language shown, and no
    // wider: the rest goes to the child windows.
    // The column's own width, not the stretched one.
    QHeaderView* header = TreeView1->header();
    header->setStretchLastSection(false);
    TreeView1->resizeColumnToContents(0);
    const int column = header->sectionSize(0);
    header->setStretchLastSection(true);
    const QMargins margins = Picture1->layout()->contentsMargins();
    const int needed = column + TreeView1->frameWidth() * 2 + margins.left() + margins.right();
    // The pane is at least 2500 twips wide. Before the splitter is laid out its width may not
    // exceed the pane, so the window width is used instead. For example, a 1000 px total, a 200 px
    // pane and a 5 px handle leave 795 px for the MDI area, and never less than 100.
    const int paneWidth = qMax(TwipsToPixels(2500), needed);
    const int total = Splitter->width() > paneWidth ? Splitter->width() : width();
    Splitter->setSizes({paneWidth, qMax(total - paneWidth - Splitter->handleWidth(), 100)});
}

// Looks up the item's key in NodeWindows; a null item or a key with no row does nothing.
void frmMain::TreeView1_Click(QTreeWidgetItem* item) {
    if (!item) return;
    const QString key = item->data(0, Qt::UserRole).toString();
    for (const NodeDef& node : NodeWindows) {
        if (key == QLatin1String(node.Key)) {
            ShowChildWindow(QString::fromLatin1(node.Window));
            return;
        }
    }
}

// Captions go first because the tree copies them, and then the pane is re-fitted to the new
// longest caption.
void frmMain::Change_Language() {
    ApplyMainTexts();
    BuildTree();
    FitTreePane();
}

void frmMain::CloseCurAllWindows() { Children.CloseCurAllWindows(); }

// A second command under the same name replaces the first.
void frmMain::SetMenuCommand(const QString& menu, std::function<void()> command) {
    Commands.insert(menu, std::move(command));
}

void frmMain::RunMenuCommand(const QString& menu) {
    // An entry whose window is not part of the program yet does nothing.
    if (const auto command = Commands.constFind(menu); command != Commands.constEnd()) (*command)();
}

QWidget* frmMain::ShowChildWindow(const QString& name) { return Children.ShowChildWindow(name); }

QWidget* frmMain::EnsureFormLoaded(const QString& name) { return Children.EnsureFormLoaded(name); }

void frmMain::ArrangeCascade() { MdiArea->cascadeSubWindows(); }

// Removes and deletes the entries added last time. It then adds one checkable entry per visible
// subwindow, in creation order, numbered with access keys &1, &2 and so on. The active window is
// checked, a click activates that window, and hidden subwindows get no entry or number.
void frmMain::FillWindowList() {
    for (QAction* a : WindowListActions) {
        mnuWindow->removeAction(a);
        delete a;
    }
    WindowListActions.clear();
    const auto subs = MdiArea->subWindowList(QMdiArea::CreationOrder);
    int n = 0;
    for (QMdiSubWindow* sub : subs) {
        if (!sub->isVisible()) continue;
        auto* a = mnuWindow->addAction(QStringLiteral("&%1 %2").arg(++n).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == MdiArea->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] { MdiArea->setActiveSubWindow(sub); });
        WindowListActions << a;
    }
}

// --- document ----------------------------------------------------------

void frmMain::LoadNewDoc() {
    // Close the editors first: a window that still has the focus stores its
    // box on closing, and that must land in the old record, not the new one.
    CloseCurAllWindows();
    // InitNewConfig resets the document. Texts are applied again so the model panel and caption
    // show the reset values before the channel window opens.
    InitNewConfig(Ctx.Doc);
    ApplyMainTexts();
    ShowChildWindow(QStringLiteral("frmCommChInfo"));
    RefreshCaption();
    ArrangeCascade();
}

// First offers to save a modified document, then confirms that the data will be cleared. Cancel at
// either step leaves the document as it is.
void frmMain::mnuFileNew_Click() {
    if (!AskSaveModified()) return;
    if (Ctx.Dlg.Message(this, Tr(texts::msg::NewDocument), DlgIcon::Exclamation, DlgButtons::OkCancel,
                        QString()) == DlgAnswer::Ok)
        LoadNewDoc();
}

void frmMain::ToolbarNew_Click() {
    // No "All data will be cleared." here, but a modified document is not
    // thrown away without the chance to save it.
    if (!AskSaveModified()) return;
    LoadNewDoc();
}

// Returns true when the caller may replace the document: it is unmodified, the answer was No, or
// the save succeeded. Cancel, closing the box, or a failed save returns false.
bool frmMain::AskSaveModified() {
    if (!IsModified(Ctx.Doc)) return true;
    switch (Ctx.Dlg.Message(this, Tr(texts::msg::SaveBeforeOpen), DlgIcon::Exclamation, DlgButtons::YesNoCancel,
                            QString())) {
        case DlgAnswer::Yes:
            // A document never saved has no file of its own yet: Save As.
            return Ctx.Doc.IsNewFile ? mnuFileSaveAs_Click() : SaveDataFileNow();
        case DlgAnswer::No: return true;
        default: return false;
    }
}

// Opening goes ahead only if AskSaveModified allows it.
void frmMain::mnuFileOpen_Click() {
    if (!AskSaveModified()) return;
    OpenDataFileDialog();
}

// Returns false on a cancelled dialog or on a file LoadConfigFile refuses; in both cases the
// document is untouched.
bool frmMain::OpenDataFileDialog() {
    const QString chosen = Ctx.Dlg.OpenFileName(this, QString(), Filter);
    if (chosen.isEmpty()) return false;
    // Loaded into a copy first: a refused file leaves the document and its
    // windows as they were.
    Document loaded = Ctx.Doc;
    if (!LoadConfigFile(loaded, chosen.toStdString())) {
        ShowFileError();
        return false;
    }
    // The editors close before the record is replaced, as in LoadNewDoc.
    CloseCurAllWindows();
    Ctx.Doc = std::move(loaded);
    Ctx.Doc.CurFilePath = chosen.toStdString();
    ShowChildWindow(QStringLiteral("frmCommChInfo"));
    RefreshCaption();
    // Change_Language rebuilds the texts, tree and pane for the loaded model and band. IsNewFile
    // is cleared last, so a later Save overwrites the opened file.
    Change_Language();
    ArrangeCascade();
    Ctx.Doc.IsNewFile = false;
    return true;
}

// An untitled document goes to Save As; otherwise the overwrite is confirmed, with the file title
// in quotes. Returns whether the file was written.
bool frmMain::mnuFileSave_Click() {
    if (Ctx.Doc.IsNewFile) return mnuFileSaveAs_Click();
    const QString text = QLatin1Char('"') + FileTitleOf(QString::fromStdString(Ctx.Doc.CurFilePath)) +
                         QLatin1Char('"') + Tr(texts::msg::OverwriteFile);
    if (Ctx.Dlg.Message(this, text, DlgIcon::Question, DlgButtons::OkCancel, QString()) != DlgAnswer::Ok)
        return false;
    return SaveDataFileNow();
}

// The current path is offered as the proposed name, and an empty answer means the dialog was
// cancelled.
bool frmMain::mnuFileSaveAs_Click() {
    const QString chosen =
        Ctx.Dlg.SaveFileName(this, QString(), QString::fromStdString(Ctx.Doc.CurFilePath), Filter);
    if (chosen.isEmpty()) return false;
    // The document takes the new name only once the file is written.
    return SaveDataFileNow(chosen);
}

// An empty path means the document's current file. On failure the error box shows and false goes
// back, so AskSaveModified then stops the caller.
bool frmMain::SaveDataFileNow(const QString& path) {
    if (!SaveConfigFile(Ctx.Doc, path.isEmpty() ? Ctx.Doc.CurFilePath : path.toStdString())) {
        ShowFileError();
        return false;
    }
    RefreshCaption();
    return true;
}

void frmMain::ShowFileError() {
    Ctx.Dlg.Message(this, Tr(texts::msg::FileError), DlgIcon::Critical, DlgButtons::Ok, QString());
}

// --- dialogs -----------------------------------------------------------

void frmMain::mnuModelInfo_Click() {
    // The dialog can ask about saving before it replaces the document, and it requests LoadNewDoc
    // through its signal.
    FrmModelInfo dialog(Ctx, this);
    dialog.MayReplaceDocument = [this] { return AskSaveModified(); };
    connect(&dialog, &FrmModelInfo::NewConfigurationNeeded, this, &frmMain::LoadNewDoc);
    dialog.exec();
    // The model and band may have changed.
    ApplyMainTexts();
}

// The dialog gets the cached port settings and the file path to keep them in. The panel is
// refreshed whatever the answer.
void frmMain::mnuComm_Click() {
    FrmSetComm dialog(Ctx, Port(), PortSettingsPath(), this);
    dialog.exec();
    UpdatePortPanel();
}

// Calling Form_Activate here applies a new language at once. If an activation change also triggers
// it, the PrevLanguage check makes that second call do nothing.
void frmMain::mnuLanguage_Click() {
    FrmSetLanguage dialog(Ctx, this);
    dialog.exec();
    // The main window is active again.
    Form_Activate();
}

// Acts only when the language differs from the one last applied, so repeated activations do
// nothing. On a change it updates the toolkit's own words, every main text, the tree and the pane.
// It then closes all editors and reopens only the channel window.
void frmMain::Form_Activate() {
    if (Ctx.Txt.CurLanguage == Ctx.Txt.PrevLanguage) return;
    Ctx.Txt.PrevLanguage = Ctx.Txt.CurLanguage;
    ApplyToolkitLanguage(Ctx.Txt.CurLanguage);
    Change_Language();
    CloseCurAllWindows();
    ShowChildWindow(QStringLiteral("frmCommChInfo"));
    ArrangeCascade();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Each activation of the main window, including the return from a modal dialog, checks for a
    // language change.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// English gets the English help; every other language gets the Chinese one.
QString frmMain::HelpFile(int language) {
    return ProgramFile(language == English ? QStringLiteral("help/en/index.html")
                                           : QStringLiteral("help/zh/index.html"));
}

void frmMain::mnuHelpTopic_Click() { QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFile(Ctx.Txt.CurLanguage))); }

void frmMain::mnuHelpAbout_Click() {
    // English uses its own About window class; any other language uses frmAbout.
    if (Ctx.Txt.CurLanguage == English) {
        FrmAbout2 about(Ctx.Dlg, this);
        about.exec();
    } else {
        frmAbout about(Ctx.Dlg, this);
        about.exec();
    }
}

// --- radio -------------------------------------------------------------

void frmMain::mnuReadFromRadio_Click() {
    // What is read replaces the document: a modified one may be saved first.
    if (Transfer->Busy() || !AskSaveModified()) return;
    // A busy transfer ignores the command. The document changes only when ReadCompleted arrives,
    // in OnReadCompleted.
    Transfer->Read();
}

void frmMain::mnuWriteToRadio_Click() { Transfer->Write(); }

void frmMain::OnReadCompleted(const RadioImageBytes& image) {
    // Every window goes before the record changes under it; the document
    // is then untitled and the channels show.
    CloseCurAllWindows();
    // The image is stored first and UnpackImage then works on the document. The first caption
    // refresh and Change_Language show the new model and band, and the second refresh shows the
    // untitled name.
    Ctx.Doc.RadioImage = image;
    UnpackImage(Ctx.Doc);
    RefreshCaption();
    Change_Language();
    // The read data has no file of its own, so Save goes to Save As, which proposes this name.
    Ctx.Doc.CurFilePath = "new.dat";
    Ctx.Doc.IsNewFile = true;
    RefreshCaption();
    ShowChildWindow(QStringLiteral("frmCommChInfo"));
    ArrangeCascade();
}

// --- position ----------------------------------------------------------

void frmMain::RestorePosition() {
    QSettings store = PositionStore();
    store.beginGroup(QStringLiteral("Settings"));
    // Values are kept as float text. A missing, empty or non-numeric value falls back to the
    // default, and a fraction is truncated, so "1500.7" gives 1500.
    auto read = [&store](const char* key, int fallback) {
        bool ok = false;
        const float value = store.value(QString::fromLatin1(key)).toString().trimmed().toFloat(&ok);
        return ok ? static_cast<int>(value) : fallback;
    };
    const int left = read("MainLeft", DefaultLeft);
    const int top = read("MainTop", DefaultTop);
    const int w = read("MainWidth", DefaultWidth);
    const int h = read("MainHeight", DefaultHeight);
    // Kept in twips, so the window keeps its size in inches on a screen of another density.
    move(TwipsToPixels(left), TwipsToPixels(top));
    resize(TwipsToPixels(w), TwipsToPixels(h));
}

void frmMain::SavePosition() {
    // Skipped while minimised, so the last normal position stays stored. x() and y() give the
    // frame's corner and geometry() the client size, matching move() and resize() in
    // RestorePosition.
    if (isMinimized()) return;
    QSettings store = PositionStore();
    store.beginGroup(QStringLiteral("Settings"));
    const QRect frame = geometry();
    store.setValue(QStringLiteral("MainLeft"), QString::number(static_cast<float>(PixelsToTwips(x()))));
    store.setValue(QStringLiteral("MainTop"), QString::number(static_cast<float>(PixelsToTwips(y()))));
    store.setValue(QStringLiteral("MainWidth"), QString::number(static_cast<float>(PixelsToTwips(frame.width()))));
    store.setValue(QStringLiteral("MainHeight"),
                   QString::number(static_cast<float>(PixelsToTwips(frame.height()))));
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing is refused while a transfer runs, when the save question is cancelled, or when the
    // save fails. Otherwise the editors close first and then the position is stored.
    if (Transfer->Busy() || !AskSaveModified()) {
        event->ignore();
        return;
    }
    CloseCurAllWindows();
    SavePosition();
    event->accept();
}

}  // namespace vrt
