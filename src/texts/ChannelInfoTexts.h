#pragma once
// Channel grid and channel edit dialog: the words of the channel columns.
// The value a position stands for is given with each list.
#include "texts/Texts.h"

namespace vrt::texts::chinfo {

// --- Channel column words (shared by the grid, the dialog, the report and
// --- ChannelCellText). Keep these first; window texts follow below.

// The "no code" word: first entry of the tone lists, shown for "FFFF".
inline constexpr LabelText NoneWord{"None", "无"};

// TX power, in list order: position 0 is value 1 (High), position 1 value 0.
inline constexpr WordList<2> TxPowerWords{{"High", "Low"}, {"高", "低"}};
// Scan add, in list order: position 0 is value 1 (Yes), position 1 value 0.
inline constexpr WordList<2> ScanAddWords{{"Yes", "No"}, {"有", "无"}};
// Option signalling: position = value (0 None, 1 DTMF, 2 Kestrel).
inline constexpr WordList<3> OptSignalWords{{"None", "DTMF", "Kestrel"}, {"无", "DTMF", "Kestrel"}};
// PTT ID: position = value (0 Off, 1 On).
inline constexpr WordList<2> PttIdWords{{"Off", "On"}, {"关", "开"}};
// Bandwidth: position = value (0 Narrow, 1 Wide).
inline constexpr WordList<2> BandwidthWords{{"Narrow", "Wide"}, {"窄带", "宽带"}};
// Speaker unmute of a channel without a decode code: position = value 0..2.
inline constexpr WordList<3> SpUnmuteCarrierWords{
    {"Carrier", "Carrier + Opt.Sig.", "Carrier or Opt.Sig"}, {"载波", "载波+可选信令", "载波或可选信令"}};
// Speaker unmute of a channel with a decode code: position = value 0..2.
inline constexpr WordList<3> SpUnmuteQtWords{{"QT/DQT", "QT/DQT + Opt.Sig.", "QT/DQT or Opt.Sig"},
                                             {"QT/DQT", "QT/DQT +可选信令", "QT/DQT或可选信令"}};
// Busy channel lockout: position = value (0 Off, 1 Carrier, 2 QT/DQT,
// 3 Option Signalling). The English word of value 2 really is "QT/DQ".
inline constexpr WordList<4> BusyLockoutWords{{"Off", "Carrier", "QT/DQ", "Option Signalling"},
                                              {"关", "载波", "QT/DQT", "可选信令"}};

// The tone lists offer, after the None word, the QT tones, then every DQT
// code with the suffix "N", then the same codes with "I" ("D" + code + suffix).
inline constexpr std::array<const char*, 50> QtTones{
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
inline constexpr std::array<const char*, 107> DqtCodes{
    "017", "023", "025", "026", "031", "032", "036", "043", "047", "050", "051", "053", "054", "065",
    "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243", "244",
    "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306", "311", "315",
    "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411", "412", "413", "423",
    "431", "432", "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516",
    "523", "526", "532", "546", "565", "606", "612", "624", "627", "631", "632", "645", "654", "662",
    "664", "703", "712", "723", "731", "732", "734", "743", "754"};

// --- Window texts of the channel grid and the channel edit dialog.

// Channel grid (frmCommChInfo) ------------------------------------------------

// Window caption: GridCaptionPrefix, a space, the current channel number,
// GridCaptionSuffix, e.g. "Channel Information[Channel - 3]".
inline constexpr LabelText GridCaptionPrefix{"Channel Information[Channel -", "信道信息[信道 -"};
inline constexpr const char* GridCaptionSuffix = "]";
// Header row, columns 0..10 ("TX FreQuency" is the program's own spelling).
inline constexpr WordList<11> GridHeadings{
    {"CH No.", "RX Frequency", "TX FreQuency", "QT/DQT Dec", "QT/DQT Enc", "TX Power", "Scan Add",
     "Opt Signal", "PTT ID", "W/N", "more"},
    {"信道", "接收频率", "发射频率", "解码", "编码", "发射功率", "扫描添加", "可选信令", "PTT ID", "带宽",
     "更多"}};
// Every channel cell of column 10.
inline constexpr LabelText MoreMark{">>", ">>"};
// CommandCHInfoEdit; also the caption of the channel edit dialog.
inline constexpr LabelText ChannelEditButton{"Channel", "信道编辑"};

// Shown alone in a message box when a step of the grid fails; the names
// (and the missing "f" of two of them) are kept as users have seen them.
namespace griderror {
inline constexpr const char* FormLoad = "frmCommChInfo_Form_Load";
inline constexpr const char* InitGridLayout = "frmCommChInfo_InitShowGridError";
inline constexpr const char* ApplyGridTexts = "frmCommChInfo_ChangShowByLanguage";
inline constexpr const char* ShowAllChannels = "frmCommChInfo_SetGridData";
inline constexpr const char* ReShowGrid = "frmCommChInfo_reShowGrid";
inline constexpr const char* LoadCellEditor = "frmCommChInfo_SetShowEditData";
inline constexpr const char* CommitCellEdit = "frmCommChInfo_SaveShowGridData";
inline constexpr const char* FlexConcludeRx = "frmCommChInfo_FlexConcludeRx";
inline constexpr const char* EnterGridEdit = "frmCommChInfo_EnterGridEdit";
inline constexpr const char* GridNextLine = "frmCommChInfo_GridNextLine";
inline constexpr const char* GridNextCol = "rmCommChInfo_GridNextCol";
inline constexpr const char* Text1KeyPress = "rmCommChInfo_Text1_KeyPress";
// Enter key and validation of list k (Combo1 .. Combo5): position = k - 1.
inline constexpr std::array<const char*, 5> ComboKeyPress{
    "frmCommChInfo_Combo1_KeyPress", "frmCommChInfo_Combo2_KeyPress", "frmCommChInfo_Combo3_KeyPress",
    "frmCommChInfo_Combo4_KeyPress", "frmCommChInfo_Combo5_KeyPress"};
inline constexpr std::array<const char*, 5> ComboValidate{
    "frmCommChInfo_Combo1_Validate", "frmCommChInfo_Combo2_Validate", "frmCommChInfo_Combo3_Validate",
    "frmCommChInfo_Combo4_Validate", "frmCommChInfo_Combo5_Validate"};
inline constexpr const char* CommandCHInfoEdit = "frmCommChInfo_CommandCHInfoEdit_Click";
inline constexpr const char* FormUnload = "frmCommChInfo_Form_Unload";
}  // namespace griderror

// Channel edit dialog (FrmCHInfoEdit) ----------------------------------------

inline constexpr LabelText EditDialogCaption = ChannelEditButton;
// Label1, beside the channel number list.
inline constexpr LabelText ChannelNumberLabel{"Channel Edit", "信道"};
// Label2(0..10): Label2(0) labels Text1, Label2(1) Text2, Label2(n) Combo2(n - 2).
inline constexpr WordList<11> EditLabels{
    {"Receive Frequency", "Transmit Frequency", "QT/DQT Decode", "QT/DQT Encode", "Option Signalling",
     "SP Unmute", "TX Power", "Wide/Narrow", "Busy Channel Lockout", "PTT ID", "Autodial Memory"},
    {"接收频率", "发射频率", "QT/DQT 解码", "QT/DQT 编码", "可选信令", "SP不静音", "发射功率", "宽带/窄带",
     "繁忙信道锁定", "PTT ID", "自动拨号存储器"}};
// Check1(0..2): Beat Shift, Scan Add, Compander (the last one is hidden).
inline constexpr WordList<3> EditChecks{{"Beat Shift", "Scan Add", "Compander"},
                                        {"拍频偏移", "扫描添加", "压扩器"}};
// The single entry of a disabled list (an empty slot, or no TX frequency).
inline constexpr LabelText BlankEntry{" ", " "};
// Autodial memory: position = value (0..7 shown as "1".."8").
inline constexpr WordList<8> AutodialWords{{"1", "2", "3", "4", "5", "6", "7", "8"},
                                           {"1", "2", "3", "4", "5", "6", "7", "8"}};

}  // namespace vrt::texts::chinfo
