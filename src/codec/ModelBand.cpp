/*
 * Translates between the model and band texts a user picks and the codes the radio stores, in both
 * directions, and keeps the document's ModelNo, BandText and band edges in step with the record's
 * model section. RefreshModelSection copies from the document into the record. LoadModelSection
 * copies the other way and recomputes BandLow and BandHigh through ApplyBandLimits.
 * MarkTestFreqStates reads BandText and BandLow as they stand, so both must already describe the
 * band being marked.
 */
#include "codec/ModelBand.h"

#include <algorithm>
#include <utility>

#include "codec/BandTables.h"
#include "codec/Document.h"
#include "codec/FreqCodec.h"
#include "codec/NumberText.h"

namespace vrt {

std::string GetModelStr(std::string_view model) {
    if (model == "618") return "5810";
    if (model == "517") return "4716";
    return std::string(model);
}

// Spaces around the model are ignored here, as in BandCodeOf and BandTextOf, while GetModelStr
// compares the text exactly.
Integer ModelCodeOf(std::string_view model) {
    const auto m = TrimSpaces(model);
    if (m == "517") return 249;
    if (m == "5810") return 252;
    return 248;  // "618", "4716" and anything unknown
}

// The band text is matched exactly and the model after trimming. For example, "400 - 470 MHz"
// gives 67 on a 618 and 65 on any other model. Code 1 stands for different bands depending on the
// model, so BandTextOf needs the model to read it back.
Integer BandCodeOf(std::string_view band, std::string_view model) {
    const auto m = TrimSpaces(model);
    const bool is618 = m == "618";
    const bool is517 = m == "517";
    if (band == "136 - 174 MHz") return is517 ? 1 : 99;
    if (band == "245 - 246 MHz") return is517 ? 0 : 1;
    if (band == "350 - 390 MHz") return is618 ? 83 : 1;
    if (band == "400 - 470 MHz") return is618 ? 67 : 65;
    if (band == "470 - 512 MHz") return is618 ? 51 : 33;
    if (band == "450 - 520 MHz") return is618 ? 48 : 49;
    return 0;
}

// Code 1 is resolved by the trimmed model: 136 - 174 MHz for a 517, 350 - 390 MHz for a 5810 and
// 245 - 246 MHz for any other model. Every other code maps to one band whatever the model.
std::string BandTextOf(int bandCode, std::string_view model) {
    const auto m = TrimSpaces(model);
    switch (bandCode) {
        case 0:
            return "245 - 246 MHz";
        case 1:
            if (m == "517") return "136 - 174 MHz";
            if (m == "5810") return "350 - 390 MHz";
            return "245 - 246 MHz";
        case 33:
        case 51:
            return "470 - 512 MHz";
        case 48:
        case 49:
            return "450 - 520 MHz";
        case 65:
        case 67:
            return "400 - 470 MHz";
        case 83:
            return "350 - 390 MHz";
        case 99:
            return "136 - 174 MHz";
        default:
            return {};
    }
}

// Model code 248 covers two models, told apart by the band code: with band code 1 or 99 it is
// "4716", otherwise "618". An unknown model code also gives "618".
std::string ModelTextOf(int bandCode, int modelCode) {
    switch (modelCode) {
        case 248:
            return (bandCode == 1 || bandCode == 99) ? "4716" : "618";
        case 249:
            return "517";
        case 252:
            return "5810";
        default:
            return "618";
    }
}

// Only the first 13 characters, the length of each band text, are compared, so a text with
// anything after the band still finds its row. A text that matches no row gets row 0.
int BandRowOf(std::string_view band) {
    const auto head = band.substr(0, std::min<std::size_t>(13, band.size()));
    for (int row = 0; row < BandRows; ++row)
        if (head == BandTexts[row]) return row;
    return 0;
}

namespace {

// Type numbers a radio reports about itself and the model codes they stand for.
constexpr std::pair<std::string_view, std::string_view> RadioTypes[] = {
    {"4702", "802"}, {"4706", "806"}, {"4707", "807"}, {"5702", "902"}, {"5706", "906"}, {"5707", "907"},
};

}  // namespace

// The search is an exact match on the four-digit number, and an unknown type gives an empty text.
std::string RadioTypeToModel(std::string_view type) {
    for (const auto& [number, model] : RadioTypes)
        if (type == number) return std::string(model);
    return {};
}

// Searches the same pairs by their second member.
std::string ModelToRadioType(std::string_view model) {
    for (const auto& [number, code] : RadioTypes)
        if (model == code) return std::string(number);
    return {};
}

// ModelText takes ModelNo exactly as written, while both codes are computed from the trimmed
// ModelNo.
void RefreshModelSection(ConfigRecord& record, const Document& doc) {
    record.ModelText.SetWithNul(doc.ModelNo);
    record.BandCode = BandCodeOf(doc.BandText, doc.ModelNo);
    record.ModelCode = ModelCodeOf(doc.ModelNo);
}

void ApplyBandLimits(Document& doc) {
    const auto edges = ParseBandLimits(doc.BandText);
    doc.BandLow = edges.Low;
    doc.BandHigh = edges.High;
}

void LoadModelSection(Document& doc, const ConfigRecord& record) {
    doc.ModelNo = record.ModelText.Value();
    doc.BandText = BandTextOf(record.BandCode, doc.ModelNo);
    ApplyBandLimits(doc);
}

// Returns the index of the text in its own seven-entry list, which splits the bands differently
// from BandTexts. A text not in the list gives 0.
int TestFreqMarkRowOf(std::string_view band) {
    static constexpr const char* rows[] = {"136 - 174 MHz", "350 - 370 MHz", "370 - 390 MHz", "400 - 430 MHz",
                                           "440 - 480 MHz", "450 - 490 MHz", "470 - 512 MHz"};
    for (int row = 0; row < 7; ++row)
        if (band == rows[row]) return row;
    return 0;
}

void MarkTestFreqStates(Document& doc) {
    const int row = TestFreqMarkRowOf(doc.BandText);
    // A row at or past BandRows has no defaults to compare with, so the states are kept as they
    // are.
    if (row >= BandRows) return;
    auto& record = doc.WorkRecord;
    // The count is held to 0..MaxTestFreqs whatever the record holds.
    const int count = std::clamp<int>(record.TestFreqCount, 0, MaxTestFreqs);
    for (int i = 0; i < count; ++i) {
        auto& entry = record.TestFreqs[i];
        const int k = entry.No;
        if (k < 1 || k > TestChannels) {
            // No default exists for such a channel: it cannot be unchanged.
            entry.RxState = entry.TxState = 2;
            continue;
        }
        // Defaults are looked up by the entry's channel number, not by its position, so an entry
        // numbered 3 is compared with default 3 wherever it sits in the list.
        const auto& def = DefaultTestFreqTable()[row][k - 1];
        // The entries hold the stored form; compare with the default in the
        // form a new configuration stores it.
        entry.RxState = entry.RxFreq == DefaultTestFreqStored(def.Rx, doc.BandLow) ? 15 : 2;
        entry.TxState = entry.TxFreq == DefaultTestFreqStored(def.Tx, doc.BandLow) ? 15 : 2;
    }
}

}  // namespace vrt
