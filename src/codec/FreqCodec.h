#pragma once
// Frequencies: the stored form (up to eight decimal digits, units of 10 Hz
// when all eight are there: 43012500 = 430.12500 MHz; eight "F" for none)
// and the shown form "000.00000". Numbers are read and written with "."
// whatever the locale.
#include <string>
#include <string_view>

#include "codec/FixedText.h"
#include "codec/NumberText.h"

namespace vrt {

inline constexpr std::string_view NoFreq = "FFFFFFFF";

struct ShownFreq {
    std::string Text;
    // The stored text was not a number: Text falls back to the band's lower
    // edge and the caller shows msg::NotIsNumeric.
    bool NotNumeric = false;
};

// Stored -> shown. Only the characters before the first NUL count; the
// empty text and eight "F" give the empty text.
ShownFreq FreqStoredToText(std::string_view stored, double bandLow);

// Shown -> stored: "435.05" -> "43505", "430.12500" -> "43012500"; a number
// without a point is kept; a text that is no number stands for bandLow.
std::string FreqTextToStored(std::string_view shown, double bandLow);

struct NormalizedFreq {
    std::string Text;  // always "000.00000"
    // The value was outside the band (or no number): the caller shows
    // msg::FreqOutOfRange.
    bool OutOfRange = false;
};

// Validates a typed frequency against the band and moves it onto the
// channel raster. Never rejects: outside 100..550 MHz (or no number) it
// becomes the nearer band edge (the lower one for no number).
NormalizedFreq NormalizeFreqInput(std::string_view text, double bandLow, double bandHigh);

// "000.00000" of a value in MHz.
std::string FormatFreq(double mhz);

// A default test frequency (shown form, e.g. "435.05") as a new
// configuration stores it: the stored form followed by NUL.
FixedText<8> DefaultTestFreqStored(std::string_view shown, double bandLow);

}  // namespace vrt
