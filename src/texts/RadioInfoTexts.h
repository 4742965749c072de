#pragma once
// Radio information window (FrmRadioInfo) and the set radio information
// window (FrmRadioInfoSet). Close and Help: main::CloseButton, main::HelpButton.
#include <string_view>

#include "texts/MainTexts.h"
#include "texts/Texts.h"

namespace vrt::texts::radioinfo {

inline constexpr LabelText InfoCaption{"Radio Information", "对讲机信息"};
inline constexpr LabelText SetInfoCaption{"Set Radio Information", "设置对讲机信息"};

// Label1(0..3). Both windows show 0..2; only the set window has 3, the
// version, which reads 版本 in both languages.
inline constexpr WordList<4> Labels{
    {main::ModelTypeLabel.En, main::FrequencyLabel.En, "Serial Number", "版本"},
    {main::ModelTypeLabel.Zh, main::FrequencyLabel.Zh, "序号", "版本"}};

inline constexpr LabelText ReadButton{"&Read", "读出(&R)"};
inline constexpr LabelText WriteButton{"&Write", "写入(&W)"};
inline constexpr LabelText TimeSyncButton{"&Time Sync", "时间同步(&T)"};

// --- The model codes and frequency entries the lists offer (the same in
// --- both languages).

// Combo1(0) of the set window, in list order.
inline constexpr WordList<6> ModelCodes{{"802", "806", "807", "902", "906", "907"},
                                        {"802", "806", "807", "902", "906", "907"}};

// Combo1(1): the frequency entries of a model code, in list order.
inline constexpr WordList<2> Frequencies802{{"136 - 174 MHz(R)", "136 - 174 MHz(P)"},
                                            {"136 - 174 MHz(R)", "136 - 174 MHz(P)"}};
// Also the list of "807".
inline constexpr WordList<1> Frequencies806{{"136 - 174 MHz(R)"}, {"136 - 174 MHz(R)"}};
inline constexpr WordList<4> Frequencies902{
    {"450 - 490 MHz(P)", "470 - 512 MHz(P2)", "450 - 490 MHz(R)", "470 - 512 MHz(R2)"},
    {"450 - 490 MHz(P)", "470 - 512 MHz(P2)", "450 - 490 MHz(R)", "470 - 512 MHz(R2)"}};
inline constexpr WordList<2> Frequencies906{{"450 - 490 MHz(R)", "400 - 430 MHz(R3)"},
                                            {"450 - 490 MHz(R)", "400 - 430 MHz(R3)"}};
inline constexpr WordList<5> Frequencies907{
    {"450 - 490 MHz(R)", "440 - 480 MHz(S)", "400 - 430 MHz(S2)", "370 - 390 MHz(S5)", "350 - 370 MHz(S6)"},
    {"450 - 490 MHz(R)", "440 - 480 MHz(S)", "400 - 430 MHz(S2)", "370 - 390 MHz(S5)", "350 - 370 MHz(S6)"}};

// The frequency entries offered for a model code (blanks already trimmed);
// empty for a code without a list.
inline std::vector<std::string> FrequencyListOf(std::string_view modelCode, int language) {
    if (modelCode == "802") return Frequencies802.All(language);
    if (modelCode == "806" || modelCode == "807") return Frequencies806.All(language);
    if (modelCode == "902") return Frequencies902.All(language);
    if (modelCode == "906") return Frequencies906.All(language);
    if (modelCode == "907") return Frequencies907.All(language);
    return {};
}

}  // namespace vrt::texts::radioinfo
