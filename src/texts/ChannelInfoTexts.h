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

// --- Window texts of the channel grid and the channel edit dialog.

}  // namespace vrt::texts::chinfo
