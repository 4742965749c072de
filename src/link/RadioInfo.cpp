/*
 * Moves the radio-information fields between a configuration record, a RadioInfo and the boxes of
 * the information windows. StoreFields compares the edited view with a fresh ShowFields of the
 * record read, so only boxes that changed are rewritten. Band codes and frequency texts map
 * through the model code's frequency list, falling back to the band-text lookup.
 */
#include "link/RadioInfo.h"

#include <fmt/format.h>

#include <ctime>

#include "codec/ModelBand.h"
#include "texts/RadioInfoTexts.h"

namespace vrt::link {

RadioInfo RadioInfoOf(const ConfigRecord& record) {
    RadioInfo info;
    info.RadioModel = record.RadioModel;
    info.RadioMark = record.RadioMark;
    info.RadioBandCode = record.RadioBandCode;
    info.RadioDate = record.RadioDate;
    info.RadioVersion = record.RadioVersion;
    return info;
}

void StoreRadioInfo(ConfigRecord& record, const RadioInfo& info) {
    record.RadioModel = info.RadioModel;
    record.RadioMark = info.RadioMark;
    record.RadioBandCode = info.RadioBandCode;
    record.RadioDate = info.RadioDate;
    record.RadioVersion = info.RadioVersion;
}

namespace {

// The entries are the same in both languages.
std::vector<std::string> FrequencyList(std::string_view modelCode) {
    return texts::radioinfo::FrequencyListOf(modelCode, English);
}

}  // namespace

std::string FrequencyTextOf(int bandCode, std::string_view modelCode) {
    const auto list = FrequencyList(modelCode);
    // Band codes are 1-based: with a three-entry list, code 2 gives list[1], while code 0, a
    // negative code or 4 goes to BandTextOf.
    if (bandCode >= 1 && bandCode <= static_cast<int>(list.size())) return list[static_cast<std::size_t>(bandCode - 1)];
    return BandTextOf(bandCode, modelCode);
}

int BandCodeOfFrequency(std::string_view text, std::string_view modelCode) {
    const auto list = FrequencyList(modelCode);
    // The first equal entry wins, so a text listed twice always maps to the lower number.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == text) return static_cast<int>(i + 1);
    return BandCodeOf(text, modelCode);
}

RadioInfoView ShowFields(const RadioInfo& info) {
    RadioInfoView view;
    view.ModelCode = info.RadioModel.Value();
    view.Frequencies = FrequencyList(view.ModelCode);
    view.Frequency = FrequencyTextOf(info.RadioBandCode, view.ModelCode);
    view.Serial = std::string(info.RadioDate.BeforeNul());
    view.Version = std::string(info.RadioVersion.BeforeNul());
    return view;
}

RadioInfo StoreFields(const RadioInfoView& shown, const RadioInfo& read) {
    const RadioInfoView before = ShowFields(read);
    RadioInfo info = read;
    // The band code is also recomputed when only the model code changed, because the same
    // frequency text can have another number, or none, in the new model's list; RadioMark is never
    // assigned, so it keeps the value read.
    if (shown.ModelCode != before.ModelCode) info.RadioModel.SetWithNul(shown.ModelCode);
    if (shown.ModelCode != before.ModelCode || shown.Frequency != before.Frequency)
        info.RadioBandCode = BandCodeOfFrequency(shown.Frequency, shown.ModelCode);
    if (shown.Serial != before.Serial) info.RadioDate.SetWithNul(shown.Serial);
    if (shown.Version != before.Version) info.RadioVersion.SetWithNul(shown.Version);
    return info;
}

std::string TimeSyncSerial(int year, unsigned month, unsigned day) {
    // Widths are minimums: (7, 3, 5) gives "00070305", while a five-digit year gives nine
    // characters.
    return fmt::format("{:04}{:02}{:02}", year, month, day);
}

std::string TodaySerial() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1 below.
    localtime_r(&now, &local);
    return TimeSyncSerial(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                          static_cast<unsigned>(local.tm_mday));
}

std::string NormalizeVersionText(std::string_view text, std::size_t maxLength) {
    if (text.empty()) return "V";
    std::string version(text);
    // The prefix goes in before the cut, so it counts against maxLength: "1.000" becomes "V1.000"
    // and then "V1.00".
    if (version.front() != 'V') version.insert(version.begin(), 'V');
    if (version.size() > maxLength) version.resize(maxLength);
    return version;
}

}  // namespace vrt::link
