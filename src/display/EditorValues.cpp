/*
 * Builds the items of the editor's drop-down lists and converts between stored values, list
 * positions and shown texts. Item functions give the shown strings. Index functions map a stored
 * value to its position, or to -1 when no item shows it, and ItemAt turns that position back into
 * text. Some lists depend on the model number or the priority mode, and their index functions take
 * the same argument so that items and positions agree.
 */
#include "display/EditorValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "texts/DtmfTexts.h"
#include "texts/FleetTexts.h"
#include "texts/OptTexts.h"
#include "texts/ScanTexts.h"

namespace vrt {

namespace {

// The whole list in the language is cut to count words, never more than N.
template <std::size_t N>
std::vector<std::string> FirstWords(const WordList<N>& list, int language, std::size_t count = N) {
    auto words = list.All(language);
    words.resize(std::min(count, N));
    return words;
}

// The whole text must be a decimal int: "12" gives 12, while "12a", the empty text or a number out
// of int range fail. A leading '-' is accepted.
bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// offWord, then "1" .. last.
std::vector<std::string> OffNumberItemsOf(const char* offWord, int last) {
    std::vector<std::string> items{offWord};
    for (int n = 1; n <= last; ++n) items.push_back(std::to_string(n));
    return items;
}

}  // namespace

// An index out of range, including -1 from the Index functions, gives the empty string.
std::string ItemAt(const std::vector<std::string>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    return items[static_cast<std::size_t>(index)];
}

// Values 0..count-1 are their own positions.
int WordIndex(int value, int count) {
    return value >= 0 && value < count ? value : -1;
}

// Item n-1 shows n units in seconds. TimeOutIndex maps a stored unit count back to its position,
// so 1 unit is position 0.
std::vector<std::string> TimeOutItems() {
    std::vector<std::string> items;
    for (int n = 1; n <= TimeOutMaxUnits; ++n) items.push_back(std::to_string(n * TimeOutUnitSeconds));
    return items;
}

int TimeOutIndex(int units) {
    return units >= 1 && units <= TimeOutMaxUnits ? units - 1 : -1;
}

// Rounds to the nearest unit, with halves going up, because half a unit is added before the
// integer division.
Integer TimeOutUnitsOfSeconds(int seconds) {
    return static_cast<Integer>((seconds + TimeOutUnitSeconds / 2) / TimeOutUnitSeconds);
}

// Off is position 0 and number n is position n, so a stored value 0..last is its own index.
std::vector<std::string> OffNumberItems(int last, int language) {
    std::vector<std::string> items{texts::opt::OffWord.In(language)};
    for (int n = 1; n <= last; ++n) items.push_back(std::to_string(n));
    return items;
}

int OffNumberIndex(int value, int last) {
    return value >= 0 && value <= last ? value : -1;
}

// The language's Off word gives 0; any other text must be a non-negative number, else the result
// is -1.
int OffNumberValueOf(std::string_view shown, int language) {
    if (shown == texts::opt::OffWord.In(language)) return 0;
    return NumberValueOf(shown);
}

std::vector<std::string> NumberItems(int first, int last) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
    return items;
}

int NumberValueOf(std::string_view shown) {
    int value = 0;
    return ParseInt(shown, value) && value >= 0 ? value : -1;
}

// Example: first 2, last 9 and value 5 give position 3.
int NumberIndex(int value, int first, int last) {
    return value >= first && value <= last ? value - first : -1;
}

// Six fixed delays; the stored value is the item's position.
std::vector<std::string> VoxDelayItems() {
    return {"0.3", "0.5", "1", "1.5", "2", "3"};
}

int VoxDelayIndex(int value) {
    return WordIndex(value, 6);
}

// Two model numbers get a fourth word, and any other gets three.
int VoiceAnnunciationCount(std::string_view modelNo) {
    return modelNo == "4716" || modelNo == "5810" ? 4 : 3;
}

std::vector<std::string> VoiceAnnunciationItems(std::string_view modelNo, int language) {
    return FirstWords(texts::opt::VoiceAnnunciationWords, language,
                      static_cast<std::size_t>(VoiceAnnunciationCount(modelNo)));
}

int VoiceAnnunciationIndex(int value, std::string_view modelNo) {
    return WordIndex(value, VoiceAnnunciationCount(modelNo));
}

std::vector<std::string> MicSensitivityItems(int language) {
    return FirstWords(texts::opt::MicSensitivityWords, language);
}
std::vector<std::string> PttIdTypeItems(int language) {
    return FirstWords(texts::opt::PttIdTypeWords, language);
}
std::vector<std::string> PttIdTimingItems(int language) {
    return FirstWords(texts::opt::PttIdTimingWords, language);
}

// The key lists leave out the two reserved codes (table positions 1 and 8).
namespace {
// The codes the key list offers, in the order shown. KeyListIndex and KeyCodeAt search and index
// this array, so positions and codes agree.
constexpr int KeyListCodes[KeyListCount] = {KeyNone, 2, 3, 4, 5, 6, 7, 9, 10, 11};
// Position (from 0) of a code's name in the twelve-name table: None first,
// Reserved1 for code 0, then code c (1..11) at position c, so that code 1
// also shows Reserved1.
int KeyTablePosition(int code) {
    if (code == KeyNone) return 0;
    if (code == 0) return 1;
    if (code >= 1 && code <= 11) return code;
    return -1;
}
}  // namespace

std::vector<std::string> KeyListNames(int language) {
    std::vector<std::string> names;
    for (int code : KeyListCodes)
        names.emplace_back(
            texts::opt::KeyFunctionNames.In(language, static_cast<std::size_t>(KeyTablePosition(code))));
    return names;
}

// Gives -1 for codes 1 and 8 and for any other code the array does not hold.
int KeyListIndex(int code) {
    for (int i = 0; i < KeyListCount; ++i)
        if (KeyListCodes[i] == code) return i;
    return -1;
}

int KeyCodeAt(int index) {
    return index >= 0 && index < KeyListCount ? KeyListCodes[index] : -1;
}

// Any code the name table holds gets a name, reserved ones included, so a stored reserved code
// still shows a name although the list cannot offer it.
std::string KeyFunctionName(int code, int language) {
    const int position = KeyTablePosition(code);
    if (position < 0) return {};
    return texts::opt::KeyFunctionNames.In(language, static_cast<std::size_t>(position));
}

std::vector<std::string> PriorityModeItems(int language) {
    return FirstWords(texts::scan::PriorityWords, language);
}

// Two model numbers allow 8 priority channels, and any other allows 16.
int PriorityChannelCount(std::string_view modelNo) {
    return modelNo == "802" || modelNo == "902" ? 8 : 16;
}

std::vector<std::string> PriorityChannelItems(std::string_view modelNo, int language) {
    // Position 0 shows the PriorityNone word and stands for NoPriorityChannel; channel n sits at
    // position n.
    std::vector<std::string> items{texts::scan::PriorityWords.In(language, PriorityNone)};
    for (int n = 1; n <= PriorityChannelCount(modelNo); ++n) items.push_back(std::to_string(n));
    return items;
}

int PriorityChannelIndex(int value, std::string_view modelNo) {
    if (value == NoPriorityChannel) return 0;
    return value >= 1 && value <= PriorityChannelCount(modelNo) ? value : -1;
}

// The reverse of PriorityChannelIndex: index 0 or a negative index stores NoPriorityChannel.
Integer PriorityChannelAt(int index) {
    return static_cast<Integer>(index <= 0 ? NoPriorityChannel : index);
}

std::vector<std::string> LookBackItems() {
    // 0.50 + 0.05 k, counted in hundredths so the texts are exact.
    std::vector<std::string> items;
    for (int k = 0; k < LookBackMax; ++k) {
        // Example: k = 3 gives 65 hundredths, shown as "0.65". LookBackIndex maps stored value k+1
        // to this position k.
        const int hundredths = 50 + 5 * k;
        items.push_back(fmt::format("{}.{:02}", hundredths / 100, hundredths % 100));
    }
    return items;
}

int LookBackIndex(int value) {
    return value >= 1 && value <= LookBackMax ? value - 1 : -1;
}

// Fixed offers codes 0..3, Selected only 2 and 3, and any other mode 0 and 1. RevertItems and
// RevertIndex both use this, so with Selected, code 3 is position 1.
std::vector<int> RevertCodes(int priorityMode) {
    if (priorityMode == PriorityFixed) return {0, 1, 2, 3};
    if (priorityMode == PrioritySelected) return {2, 3};
    return {0, 1};
}

std::vector<std::string> RevertItems(int priorityMode, int language) {
    std::vector<std::string> items;
    for (int code : RevertCodes(priorityMode))
        items.emplace_back(texts::scan::RevertWords.In(language, static_cast<std::size_t>(code)));
    return items;
}

int RevertIndex(int priorityMode, int code) {
    const auto codes = RevertCodes(priorityMode);
    const auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

// Gives the word's position in the full RevertWords table, which is the code itself and not its
// position in the mode's shorter list.
int RevertCodeOf(std::string_view shown, int language) {
    return texts::scan::RevertWords.IndexOf(language, shown);
}

std::vector<std::string> DtmfSpeedItems() {
    return {"6", "8", "10", "15"};
}

std::vector<std::string> DtmfToneTimeItems() {
    return {"0", "100", "500", "1000"};
}

std::vector<std::string> FirstDigitDelayItems() {
    std::vector<std::string> items;
    for (int ms = 100; ms <= 1000; ms += 50) items.push_back(std::to_string(ms));
    return items;
}

// Stored in tens of milliseconds, 10..100 in steps of 5, to match items of 100..1000 ms in steps
// of 50. Example: 25 gives (25-10)/5 = 3, the item "250".
int FirstDigitDelayIndex(int value) {
    return value >= 10 && value <= 100 && value % 5 == 0 ? (value - 10) / 5 : -1;
}

std::vector<std::string> DCodeAssignmentItems(int language) {
    std::vector<std::string> items{texts::dtmf::DCodeWord.In(language)};
    // The DCode word comes first, then 1..16 with the language's seconds unit.
    for (int s = 1; s <= 16; ++s) items.push_back(std::to_string(s) + texts::dtmf::SecondsUnit.In(language));
    return items;
}

namespace {
constexpr char GroupCodeChars[] = {'A', 'B', 'C', 'D', '#', '*'};
}

std::vector<std::string> GroupCodeItems(int language) {
    std::vector<std::string> items{texts::dtmf::OffWord.In(language)};
    for (char c : GroupCodeChars) items.emplace_back(1, c);
    return items;
}

// Value 0 is Off at position 0. Any other value is a character code compared with A, B, C, D, #
// and *, so 'C' gives 3.
int GroupCodeIndex(int value) {
    if (value == 0) return 0;
    for (int i = 0; i < static_cast<int>(sizeof GroupCodeChars); ++i)
        if (GroupCodeChars[i] == value) return i + 1;
    return -1;
}

std::vector<std::string> AutoResetTimerItems(int language) {
    return OffNumberItemsOf(texts::dtmf::OffWord.In(language), 15);
}

std::vector<std::string> CallAlertItems(int language) {
    return texts::dtmf::CallAlertWords.All(language);
}
std::vector<std::string> TranspondItems(int language) {
    return texts::dtmf::TranspondWords.All(language);
}
std::vector<std::string> StunTypeItems(int language) {
    return texts::dtmf::StunTypeWords.All(language);
}

std::string OwnFleetText(int fleet) {
    // NoFleet shows a single space. A fleet in 1..250 is shown with FleetShownOffset added, and
    // any other value shows the empty text.
    if (fleet == NoFleet) return " ";
    return fleet >= 1 && fleet <= 250 ? std::to_string(fleet + FleetShownOffset) : std::string();
}

std::string OwnIdText(int fleet, int id) {
    // The fleet decides first: NoFleet gives a space whatever id holds.
    if (fleet == NoFleet) return " ";
    return id >= 1 && id <= 4000 ? std::to_string(id + IdShownOffset) : std::string();
}

std::vector<std::string> KestrelBaudItems() {
    return {"1200", "2400"};
}

std::vector<std::string> MessageModeTimerItems(int language) {
    return OffNumberItemsOf(texts::fleet::OffWord.In(language), MessageModeTimerMax);
}

std::string FleetListFleetText(int fleet, int language) {
    // In the fleet list, 0 stands for all fleets and NoFleet shows nothing. Unlike OwnFleetText,
    // no range check is made.
    if (fleet == 0) return texts::fleet::AllWord.In(language);
    if (fleet == NoFleet) return {};
    return std::to_string(fleet + FleetShownOffset);
}

std::string FleetListIdText(long id, int language) {
    // 0 shows the All word; any other ID is shown with IdShownOffset added.
    if (id == 0) return texts::fleet::AllWord.In(language);
    return std::to_string(id + IdShownOffset);
}

}  // namespace vrt
