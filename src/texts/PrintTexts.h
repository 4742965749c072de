#pragma once
// Print list dialog, the printout, the file-name word.
#include "texts/Texts.h"

namespace vrt::texts::print {

// --- Print list dialog (FrmPrintList). OK and Cancel: msg::OkButton,
// --- msg::CancelButton.

inline constexpr LabelText Caption{"Print List", "打印列表"};
inline constexpr LabelText SelectAllButton{"Select &All", "选择所有(&A)"};
inline constexpr LabelText ClearAllButton{"&Clear All", "清除所有(&C)"};
inline constexpr LabelText SetButton{"&Set", "设置(&S)"};
// Check1(0..4), one per section, in print order: Channel Information,
// Option, Key Setting, Scan Information, Embedded Message.
inline constexpr WordList<5> SectionChecks{
    {"Channel Information", "Option", "Key Setting", "Scan Information", "Embedded Message"},
    {"信道信息", "整机设置", "键设置", "扫描信息", "嵌入信息"}};

// --- Printout.

inline constexpr LabelText ReportTitle{"VRT5810 Radio Programming Information", "VRT5810 对讲机编程信息"};
// Page header labels: main::ModelTypeLabel, main::FrequencyLabel and this.
// Also the word before the file title in the main window's caption.
inline constexpr LabelText FileNameWord{"File Name", "文件名"};
// A check box's state: position = state (0 off, 1 on).
inline constexpr WordList<2> OnOffWords{{"OFF", "ON"}, {"关", "开"}};
// Unit after a printed frequency, in both languages.
inline constexpr const char* MHzUnit = " MHz";
// Page footer: PageNumberBefore + page number + PageNumberAfter.
inline constexpr const char* PageNumberBefore = "- ";
inline constexpr const char* PageNumberAfter = " -";

}  // namespace vrt::texts::print
