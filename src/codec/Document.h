#pragma once
// The configuration being worked on and what describes it: the working and
// file copies of the record, the model and band, the file it belongs to and
// the radio's memory image. One Document lives for the whole run of a
// program and is passed by reference to whoever needs it.
#include <array>
#include <cstdint>
#include <string>

#include "codec/ConfigRecord.h"

namespace vrt {

inline constexpr std::size_t ImageSize = 1024;
using RadioImageBytes = std::array<std::uint8_t, ImageSize>;

struct Document {
    ConfigRecord WorkRecord;      // every editor changes this one in place
    ConfigRecord FileRecord;      // the copy last saved or loaded
    std::string ModelNo = "5810";
    std::string BandText = "400 - 470 MHz";
    double BandLow = 400;
    double BandHigh = 470;
    std::string CurFilePath = "new.dat";
    bool IsNewFile = true;
    RadioImageBytes RadioImage = FilledImage();

    static RadioImageBytes FilledImage() {
        RadioImageBytes image;
        image.fill(0xFF);
        return image;
    }
};

}  // namespace vrt
