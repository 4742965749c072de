#include "link/RadioInfo.h"

#include <fmt/format.h>

#include <ctime>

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

std::string TimeSyncSerial(int year, unsigned month, unsigned day) {
    return fmt::format("{:04}{:02}{:02}", year, month, day);
}

std::string TodaySerial() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSyncSerial(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                          static_cast<unsigned>(local.tm_mday));
}

std::string NormalizeVersionText(std::string_view text, std::size_t maxLength) {
    if (text.empty()) return "V";
    std::string version(text);
    if (version.front() != 'V') version.insert(version.begin(), 'V');
    if (version.size() > maxLength) version.resize(maxLength);
    return version;
}

}  // namespace vrt::link
