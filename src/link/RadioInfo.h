#pragma once
// The radio's own information record (model code, variant, band, serial
// number, version) as the link reads and writes it. Same field forms as the
// radio-information fields of the configuration record.
#include <string>
#include <string_view>
#include <vector>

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

// What the information windows show of a record: the model code, the
// frequency entries offered for it and the one shown, the serial number and
// the version.
struct RadioInfoView {
    std::string ModelCode;
    std::vector<std::string> Frequencies;
    std::string Frequency;
    std::string Serial;
    std::string Version;

    bool operator==(const RadioInfoView&) const = default;
};

// Show-fields: the view of a record.
RadioInfoView ShowFields(const RadioInfo& info);

// The frequency text of a band code under a model code: the frequency entry
// it stands for when the model code has a list and the code is the number
// of one of its entries (1 = the first), otherwise the band text of the code
// (possibly empty).
std::string FrequencyTextOf(int bandCode, std::string_view modelCode);
// The band code of a frequency text under a model code: the entry's number
// in the model code's list, otherwise the band code of a band text (0 when
// unknown).
int BandCodeOfFrequency(std::string_view text, std::string_view modelCode);

// Store-fields: the record after the user's edits. A field whose box still
// shows what ShowFields(read) showed keeps its stored form exactly as read
// (so a record read and written back without a change is unchanged byte for
// byte); the band code is kept unless the model code or the frequency
// changed; the variant code is never changed here. Changed boxes are stored
// as typed: text + NUL, cut to the field (ten serial characters keep eight).
RadioInfo StoreFields(const RadioInfoView& shown, const RadioInfo& read);

// Serial number stamped by Time Sync: the date as yyyymmdd ("20240305").
std::string TimeSyncSerial(int year, unsigned month, unsigned day);
// Time Sync with today's local date.
std::string TodaySerial();
// A version as typed, made into the form the radio field keeps: "V" when
// empty, otherwise "V" put in front when missing, cut to maxLength.
std::string NormalizeVersionText(std::string_view text, std::size_t maxLength = 5);

}  // namespace vrt::link
