#include "link/RadioInfo.h"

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

}  // namespace vrt::link
