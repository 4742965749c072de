#pragma once
// The radio's own information record (model code, variant, band, serial
// number, version) as the link reads and writes it. Same field forms as the
// radio-information fields of the configuration record.
#include <string>
#include <string_view>

#include "codec/ConfigRecord.h"

namespace vrt::link {

struct RadioInfo {
    FixedText<4> RadioModel;  // model code text ("906" + NUL)
    Integer RadioMark = 67;   // variant code
    Integer RadioBandCode = 65;
    FixedText<8> RadioDate;     // serial number
    FixedText<5> RadioVersion;  // "V1.00"

    bool operator==(const RadioInfo&) const = default;
};

RadioInfo RadioInfoOf(const ConfigRecord& record);
void StoreRadioInfo(ConfigRecord& record, const RadioInfo& info);

// Serial number stamped by Time Sync: the date as yyyymmdd ("20240305").
std::string TimeSyncSerial(int year, unsigned month, unsigned day);
// Time Sync with today's local date.
std::string TodaySerial();
// A version as typed, made into the form the radio field keeps: "V" when
// empty, otherwise "V" put in front when missing, cut to maxLength.
std::string NormalizeVersionText(std::string_view text, std::size_t maxLength = 5);

}  // namespace vrt::link
