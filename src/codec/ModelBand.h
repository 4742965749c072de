#pragma once
// The radio variants the program knows: model and band texts, the codes the
// radio stores for them, the band row of the default tables, and the model
// section of the record that carries them.
#include <string>
#include <string_view>

#include "codec/ConfigRecord.h"

namespace vrt {

struct Document;

// The six band texts, in the order of the band rows.
inline constexpr const char* BandTexts[] = {"136 - 174 MHz", "245 - 246 MHz", "350 - 390 MHz",
                                            "400 - 470 MHz", "470 - 512 MHz", "450 - 520 MHz"};

// "618" is shown as "5810" and "517" as "4716"; anything else unchanged.
std::string GetModelStr(std::string_view model);
// 248, 249 or 252 (248 for an unknown model).
Integer ModelCodeOf(std::string_view model);
// The band code byte the radio stores next to the model code; 0 when unknown.
Integer BandCodeOf(std::string_view band, std::string_view model);
// The band text of a band code read from a radio; empty when unknown.
std::string BandTextOf(int bandCode, std::string_view model);
// The model text of the two codes read from a radio.
std::string ModelTextOf(int bandCode, int modelCode);
// Row 0..5 of the band-edge and default test-frequency tables.
int BandRowOf(std::string_view band);
// Four-digit type number a radio reports -> three-digit model text, or "".
std::string RadioTypeToModel(std::string_view type);
// The other way: "907" -> "5707", or "" for a model code without a number.
std::string ModelToRadioType(std::string_view model);

// Model section refresh: ModelText, BandCode and ModelCode of the record
// from the document's ModelNo and BandText.
void RefreshModelSection(ConfigRecord& record, const Document& doc);
// Model section load: ModelNo, BandText, BandLow and BandHigh of the
// document from the record's model section.
void LoadModelSection(Document& doc, const ConfigRecord& record);
// BandLow and BandHigh from BandText.
void ApplyBandLimits(Document& doc);

// Row of the band for the default/changed marks of the test frequencies.
// This lookup has its own list of band texts; 6 means there is no row.
int TestFreqMarkRowOf(std::string_view band);
// Recomputes RxState and TxState of every test frequency in use of the
// working record: 15 while the frequency is still the band's default test
// frequency, 2 once changed. A band without a row leaves them as they are.
void MarkTestFreqStates(Document& doc);

}  // namespace vrt
