#pragma once
// How the values of the optional features, key and scan sections are shown:
// the entries of each list and which record value each entry stands for.
// The editors fill their lists from here and the printed report and the
// command line show values through the same functions, so they always agree.
//
// Lists are index-based: `...Index(value)` gives the entry that shows a record
// value, or -1 when the list has no entry for it (the editor then shows no
// selection and the record keeps the value); `...At(index)` gives the value an
// entry stands for. `ItemAt` turns an index into the shown text ("" for -1).
#include <string>
#include <string_view>
#include <vector>

#include "codec/ConfigRecord.h"

namespace vrt {

std::string ItemAt(const std::vector<std::string>& items, int index);

// --- optional features ---

// Time-out timer: units of 15 s, 1..40, listed as seconds "15" .. "600".
inline constexpr int TimeOutUnitSeconds = 15;
inline constexpr int TimeOutMaxUnits = 40;
std::vector<std::string> TimeOutItems();
int TimeOutIndex(int units);
// Seconds as shown in the list back to units (nearest unit).
Integer TimeOutUnitsOfSeconds(int seconds);

// Lists whose entry 0 is the "Off" word and entries 1..last their number:
// TOT pre-alert and VOX gain (last = 10). Index = value.
inline constexpr int PreAlertMax = 10;
inline constexpr int VoxGainMax = 10;
std::vector<std::string> OffNumberItems(int last, int language);
int OffNumberIndex(int value, int last);
// The value of a shown text: 0 for the "Off" word of the language, else the
// number; -1 when the text is neither.
int OffNumberValueOf(std::string_view shown, int language);

// Plain numbers first..last, index = value - first: squelch 0..9, the scan
// delays 0..300.
inline constexpr int SquelchMax = 9;
std::vector<std::string> NumberItems(int first, int last);
// The number a list entry shows, or -1 when it is not a whole number >= 0.
int NumberValueOf(std::string_view shown);
int NumberIndex(int value, int first, int last);

// VOX delay: index 0..5 = 0.3, 0.5, 1, 1.5, 2, 3 s.
std::vector<std::string> VoxDelayItems();
int VoxDelayIndex(int value);

// Voice annunciation: Off, Chinese, English, and Russian for the models
// that speak it. Index = value.
int VoiceAnnunciationCount(std::string_view modelNo);
std::vector<std::string> VoiceAnnunciationItems(std::string_view modelNo, int language);
int VoiceAnnunciationIndex(int value, std::string_view modelNo);

// Word lists whose index is the value: mic sensitivity, PTT ID type, PTT ID timing.
std::vector<std::string> MicSensitivityItems(int language);
std::vector<std::string> PttIdTypeItems(int language);
std::vector<std::string> PttIdTimingItems(int language);
// Index of a value in a word list of `count` entries, or -1.
int WordIndex(int value, int count);

// --- programmable keys ---

// Function codes: 255 None, 0..11 (0 and 8 reserved). The key lists offer
// ten of them, in this order.
inline constexpr int KeyNone = 255;
inline constexpr int KeyListCount = 10;
std::vector<std::string> KeyListNames(int language);
int KeyListIndex(int code);
// The code of a list entry, or -1 for an index outside the list.
int KeyCodeAt(int index);
// The name of any code of the twelve-name table (also the reserved ones, and
// code 1, which shows "Reserved1"); "" for a code without a name.
std::string KeyFunctionName(int code, int language);

// --- scan ---

// Priority mode: 0 None, 1 Fixd, 2 Selected. Index = value.
inline constexpr int PriorityNone = 0;
inline constexpr int PriorityFixed = 1;
inline constexpr int PrioritySelected = 2;
std::vector<std::string> PriorityModeItems(int language);

// Priority channel: "None" (255), then "1" .. n; n is 8 for the 8-channel models.
inline constexpr int NoPriorityChannel = 255;
int PriorityChannelCount(std::string_view modelNo);
std::vector<std::string> PriorityChannelItems(std::string_view modelNo, int language);
int PriorityChannelIndex(int value, std::string_view modelNo);
Integer PriorityChannelAt(int index);

// Look-back times: v = 1..91 shown as 0.50 + 0.05 (v - 1) seconds.
inline constexpr int LookBackMax = 91;
std::vector<std::string> LookBackItems();
int LookBackIndex(int value);

// Dropout delay and TX dwell: 0..300 s.
inline constexpr int ScanDelayMax = 300;

// Revert channel: codes 0 Selected, 1 Selected+Talk Back, 2 Priority,
// 3 Priority+Talk Back. Which of them a priority mode offers:
// Fixd all four, Selected the two priority ones, None (and any other) the two
// selected ones.
std::vector<int> RevertCodes(int priorityMode);
std::vector<std::string> RevertItems(int priorityMode, int language);
int RevertIndex(int priorityMode, int code);
// The code of a shown revert word in the language, or -1.
int RevertCodeOf(std::string_view shown, int language);

// --- DTMF ---

// DTMF speed 0..3 = 6, 8, 10, 15 digits/s; first digit time and "*" and "#"
// tone 0..3 = 0, 100, 500, 1000 ms. Index = value.
std::vector<std::string> DtmfSpeedItems();
std::vector<std::string> DtmfToneTimeItems();
// First digit delay: stored in units of 10 ms, listed as 100 .. 1000 ms in
// steps of 50.
std::vector<std::string> FirstDigitDelayItems();
int FirstDigitDelayIndex(int value);
// D code assignment: the "D Code" word (0), then "1s" .. "16s". Index = value.
std::vector<std::string> DCodeAssignmentItems(int language);
// Group code: the "Off" word (0), then A, B, C, D, #, * (stored as their
// character codes).
std::vector<std::string> GroupCodeItems(int language);
int GroupCodeIndex(int value);
// Auto reset timer: the "Off" word (0), then "1" .. "15". Index = value.
std::vector<std::string> AutoResetTimerItems(int language);
// Word lists whose index is the value: call alert, transpond, stun type.
std::vector<std::string> CallAlertItems(int language);
std::vector<std::string> TranspondItems(int language);
std::vector<std::string> StunTypeItems(int language);

// --- Kestrel ---

// Own fleet 1..250 shown as 100..349, own ID 1..4000 as 1000..4999; with no
// fleet (255) both show a blank entry.
inline constexpr int NoFleet = 255;
inline constexpr int FleetShownOffset = 99;
inline constexpr int IdShownOffset = 999;
std::string OwnFleetText(int fleet);
std::string OwnIdText(int fleet, int id);
// Baud rate 0 = 1200, 1 = 2400; data TX modulation delay 0..6000 ms; message
// mode timer: the "Off" word (0), then 1..300 s. Index = value.
std::vector<std::string> KestrelBaudItems();
inline constexpr int DataTxModDelayMax = 6000;
inline constexpr int MessageModeTimerMax = 300;
std::vector<std::string> MessageModeTimerItems(int language);
// A fleet list cell: 0 is the "All" word, else the shown number (fleet
// + 99, ID + 999).
std::string FleetListFleetText(int fleet, int language);
std::string FleetListIdText(long id, int language);

}  // namespace vrt
