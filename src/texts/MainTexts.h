#pragma once
// Main window (menus, toolbar tooltips, tree, status bar, caption), the
// language dialog, the port dialog and the port search, the model
// information window, the splash and about windows, the Close and Help
// captions.
#include "texts/MsgTexts.h"
#include "texts/Texts.h"

namespace vrt::texts::main {

inline constexpr LabelText CloseButton{"&Close", "关闭(&C)"};
inline constexpr LabelText HelpButton{"&Help", "帮助(&H)"};
inline constexpr LabelText LanguageDialogCaption{"Language Setup", "语言设置"};
inline constexpr LabelText LanguageLabel{"Language Mode", "语言模式"};
inline constexpr LabelText PortDialogCaption{"Communication Port", "通信端口"};
inline constexpr LabelText PortWord{"COM", "通信口"};
// Status bar panel 1 while the document has changes not yet saved.
inline constexpr LabelText ModifiedState{"Modified", "已修改"};
inline constexpr LabelText ModelInfoCaption{"Model Information", "机型信息"};
inline constexpr LabelText ModelTypeLabel{"Model Type", "机型类型"};
inline constexpr LabelText FrequencyLabel{"Frequency", "频率"};
// Language names: value 1 English, 2 Chinese (position value - 1).
inline constexpr WordList<2> LanguageNames{{"English", "Chinese"}, {"英语", "中文"}};

// --- Main window menus, named after the menu entries (the QAction
// --- objectName). Separators have no text.

inline constexpr LabelText mnuFile{"&File", "文件&F"};
inline constexpr LabelText mnuFileNew{"&New", "新建(&N)"};
inline constexpr LabelText mnuFileOpen{"&Open", "打开(&O)"};
inline constexpr LabelText mnuFileSave{"&Save", "保存(&S)"};
inline constexpr LabelText mnuFileSaveAs{"Save &As", "另存为(&A)"};
inline constexpr LabelText mnuFilePrint{"&Print", "打印(&P)"};
inline constexpr LabelText mnuFileExit{"E&xit", "退出(&X)"};

inline constexpr LabelText mnuModel{"&Model", "机型(&M)"};
inline constexpr LabelText mnuModelInfo{"&Model Information", "机型信息(&M)"};

// The Chinese Edit menu has no access key: "(E)" without "&".
inline constexpr LabelText mnuEdit{"&Edit", "编辑(E)"};
inline constexpr LabelText mnuChannelInfo{"&Channel Information", "信道信息(&C)"};
inline constexpr LabelText mnuOptFeature{"&Option Features", "可选功能(&O)"};
inline constexpr LabelText mnuKeyAssignm{"&Key Assignment", "键设置(&K)"};
inline constexpr LabelText mnuScanInfo{"&Scan Information", "扫描信息(&S)"};
inline constexpr LabelText mnuDTMF{"&DTMF", "DTMF(双音多频)(&D)"};
inline constexpr LabelText mnuKestrel{"&Kestrel", "Kestrel(茶隼)(&F)"};
inline constexpr LabelText mnuTestFre{"&Test FreQuence", "测试频率(&T)"};
inline constexpr LabelText mnuEmbeddedMsg{"Embedded &Message", "嵌入信息(&M)"};

inline constexpr LabelText mnuProgram{"&Program", "编程(&P)"};
inline constexpr LabelText mnuReadFromRadio{"&Read from Radio", "从对讲机读取数据(&R)"};
inline constexpr LabelText mnuWriteToRadio{"&Write to Radio", "向对讲机写入数据(&W)"};
inline constexpr LabelText mnuTest{"&Test Mode", "测试模式(&T)"};
// Batch write. The menu entry is not retitled on a language change: it
// shows the Chinese caption in both languages.
inline constexpr LabelText mnuMWriteToRadio{"Write to &Group of Radios", "成批向对讲机写入数据(&G)"};

inline constexpr LabelText mnuTools{"&Tools", "工具(&T)"};
inline constexpr LabelText mnuRadioInfo{"&Radio Information", "对讲机信息(&R)"};
inline constexpr LabelText mnuSetRadioInfo{"&Set Radio Information", "设置对讲机信息(&S)"};

inline constexpr LabelText mnuSet{"&Setup", "设置(&S)"};
// Note: the menu says 通讯端口, the port dialog's caption 通信端口.
inline constexpr LabelText mnuComm{"&Communication Port", "通讯端口(&C)"};
inline constexpr LabelText mnuLanguage{"&Language Setup", "语言设置(&L)"};

inline constexpr LabelText mnuView{"&View", "视图(&V)"};
inline constexpr LabelText mnuTreeView{"Tree &View", "树视图(&V)"};
inline constexpr LabelText mnuViewToolbar{"&Toolbar", "工具栏(&T)"};
inline constexpr LabelText mnuViewStatusBar{"&Status Bar", "状态栏(&S)"};

inline constexpr LabelText mnuWindow{"&Window", "窗口(&W)"};
inline constexpr LabelText mnuWindowCascade{"&Cascade", "层叠(&C)"};
inline constexpr LabelText mnuWindowTileHorizontal{"Tile Windows &Horizontally", "横向平铺窗口(&H)"};
inline constexpr LabelText mnuWindowTileVertical{"Tile Windows &Vertically", "纵向平铺窗口(&V)"};
inline constexpr LabelText mnuWindowArrangeIcons{"&Arrange Icons", "排列图标(&A)"};
inline constexpr LabelText mnuCloseAll{"Close All &Windows", "关闭所有窗口(&W)"};

inline constexpr LabelText mnuHelp{"&Help", "帮助(&H)"};
inline constexpr LabelText mnuHelpTopic{"&Help topics", "帮助主题(&H)"};
inline constexpr LabelText mnuHelpAbout{"&About VRT5810", "关于 VRT5810(&A)"};

// --- Toolbar tooltips: the caption of the menu entry the button stands
// --- for, access-key marker included. The batch write button has none.

inline constexpr LabelText ToolTipNew = mnuFileNew;
inline constexpr LabelText ToolTipOpen = mnuFileOpen;
inline constexpr LabelText ToolTipSave = mnuFileSave;
inline constexpr LabelText ToolTipPrint = mnuFilePrint;
inline constexpr LabelText ToolTipRead = mnuReadFromRadio;
inline constexpr LabelText ToolTipCommSet = mnuComm;
inline constexpr LabelText ToolTipWrite = mnuWriteToRadio;
inline constexpr LabelText ToolTipAbout = mnuHelpAbout;

// --- Tree of the editors: the root shows the product name; the children
// --- show the captions of their menu entries, access-key marker included.

inline constexpr LabelText TreeRoot{msg::AppTitle, msg::AppTitle};
inline constexpr LabelText TreeNodeN1 = mnuChannelInfo;
inline constexpr LabelText TreeNodeN2 = mnuOptFeature;
inline constexpr LabelText TreeNodeN3 = mnuKeyAssignm;
inline constexpr LabelText TreeNodeN4 = mnuScanInfo;
inline constexpr LabelText TreeNodeN8 = mnuEmbeddedMsg;

// --- Caption, status bar and file dialog.

// Window caption: ProductName "[" model code ":" band "]" "[" file-name
// word ":" file title "]". The file-name word is print::FileNameWord.
inline constexpr const char* ProductName = msg::AppTitle;
// Status bar panel 3 is PortWord followed by the port; panel 2 is the
// model code followed by the band in brackets; panel 1 is ModifiedState or
// empty; panels 4 and 5 the date and time.
// File dialog filter: msg::DataFile followed by this.
inline constexpr const char* DataFileFilterSuffix = " (*.dat)|*.dat";

// --- Port dialog and the port search.

inline constexpr LabelText HandshakingLabel{"Handshaking", "握手协议"};
// Handshaking: position = value (0 None ... 3 RTSXOnXOff), same in both languages.
inline constexpr WordList<4> HandshakingWords{{"None", "XOnXOff", "RTS", "RTSXOnXOff"},
                                              {"None", "XOnXOff", "RTS", "RTSXOnXOff"}};
// Shown as the progress window's caption while the port search runs.
inline constexpr LabelText SearchMessage{"Search for communication setting,please wait for a few minutes...",
                                         "正在匹配串口配置，可能需要几分钟，请等待。。。"};

// --- Splash window: the picture shown in each language.

inline constexpr LabelText SplashPicture{"StartE.jpg", "StartC.jpg"};

// --- About windows. The English window is FrmAbout2, the Chinese frmAbout;
// --- their captions are fixed per window, not retitled.

inline constexpr LabelText AboutCaption{"About VRT5810", "关于 VRT5810"};
inline constexpr LabelText AboutDescription{"VRT5810 RADIO PROGRAMMING SOFTWARE", "VRT5810 对讲机编程软件 "};
inline constexpr LabelText AboutModels{"FOR 5810/4716 ", "用于 5810/4716 机型"};
// Both windows put this word before the version number, the English one too.
inline constexpr LabelText AboutVersionWord{"版本 ", "版本 "};
inline constexpr LabelText AboutDisclaimer{
    "This program is for programming VRT5810 and VRT4716 radios.\r\n"
    "Use it only within the radio regulations of your country and with the permission of the radio's "
    "owner.",
    "本程序用于对 VRT5810 及 VRT4716 "
    "对讲机编程。\r\n请在所在国家无线电管理规定的范围内并经对讲机所有者许可后使用。"};
inline constexpr LabelText AboutOk = msg::OkButton;
// Only the Chinese about window has the system information button; the
// English window shows none, so both entries carry the Chinese caption.
inline constexpr LabelText AboutSysInfoButton{"系统信息(&S)...", "系统信息(&S)..."};
inline constexpr LabelText SysInfoUnavailable{"此时系统信息不可用", "此时系统信息不可用"};

}  // namespace vrt::texts::main
