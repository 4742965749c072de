/*
 * Converts frequencies between the stored digits and the shown "000.00000" text, and moves typed
 * input into the band and onto its raster. The digit work is done on text or in whole units of 10
 * Hz, so no digit is lost to floating-point rounding.
 */
#include "codec/FreqCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "codec/BandTables.h"

namespace vrt {

namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Zero-padded to nine characters with five decimals: 5.5 gives "005.50000".
std::string FormatFreq(double mhz) {
    return fmt::format("{:09.5f}", mhz);
}

ShownFreq FreqStoredToText(std::string_view stored, double bandLow) {
    auto digits = stored.substr(0, std::min(stored.find('\0'), stored.size()));
    digits = TrimSpaces(digits);
    if (digits.empty() || digits == NoFreq) return {};
    if (!AllDigits(digits)) return {ShortDecimalText(bandLow), true};
    // Three MHz digits, then the fraction; built as text so no digit is lost
    // to rounding.
    const auto whole = digits.substr(0, std::min<std::size_t>(3, digits.size()));
    // Digits past the third are the fraction, padded or cut to five: "43505" gives "435.05000",
    // and a ninth digit is dropped.
    auto fraction = std::string(digits.size() > 3 ? digits.substr(3) : std::string_view{});
    fraction.resize(5, '0');
    return {fmt::format("{:03d}.{}", std::stoi(std::string(whole)), fraction), false};
}

std::string FreqTextToStored(std::string_view shown, double bandLow) {
    std::string text(shown);
    if (!IsNumericText(text)) text = ShortDecimalText(bandLow);
    const auto point = text.find('.');
    if (point == std::string::npos) return text;
    // The first three characters are taken as the MHz digits: "146.52" gives "14652".
    return text.substr(0, std::min<std::size_t>(3, text.size())) + text.substr(point + 1);
}

NormalizedFreq NormalizeFreqInput(std::string_view text, double bandLow, double bandHigh) {
    NormalizedFreq out;
    double f = 0;
    bool raster = true;
    if (!IsNumericText(text)) {
        out.OutOfRange = true;
        f = bandLow;
        raster = false;
    } else {
        f = LeadingNumber(TrimSpaces(text));
        if (f < bandLow) {
            out.OutOfRange = true;
            if (f < 100) {
                f = bandLow;
                raster = false;
            }
        } else if (f > bandHigh) {
            out.OutOfRange = true;
            if (f > 550) {
                f = bandHigh;
                raster = false;
            }
        }
    }
    if (raster) {
        // Units of 10 Hz; keep 5 kHz and 6.25 kHz steps from the lower edge,
        // anything else goes onto the 5 kHz raster (towards the edge).
        const long long n = std::llround(f * 100000);
        const long long b = std::llround(bandLow * 100000);
        const long long d = n - b;
        // With bandLow 430 and f 430.0132, d = 1320 is a multiple of neither 500 nor 625, so 320
        // comes off and f becomes 430.01000. Below the edge d is negative, so the remainder moves
        // f up towards the edge.
        if (d % 500 != 0 && d % 625 != 0) f = static_cast<double>(n - d % 500) / 100000;
    }
    out.Text = FormatFreq(f);
    return out;
}

FixedText<8> DefaultTestFreqStored(std::string_view shown, double bandLow) {
    // Empty shown text stores a lone NUL followed by seven spaces.
    if (shown.empty()) return FixedText<8>::WithNul("");
    return FixedText<8>::WithNul(FreqTextToStored(shown, bandLow));
}

}  // namespace vrt
