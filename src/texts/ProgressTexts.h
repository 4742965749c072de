#pragma once
// Progress windows of a read or write, and the batch write windows (the
// radio count dialog and the batch progress window).
#include "texts/Texts.h"

namespace vrt::texts::progress {

// --- Progress window (FrmProgress).

// Caption by operation: position = operation - 1 (1 read, 2 write).
inline constexpr WordList<2> Captions{{"Read data from radio", "Write data to radio"},
                                      {"从对讲机读取数据", "向对讲机写入数据"}};
inline constexpr LabelText CompletionLabel{"Completion percentage:", "完成进度:"};
// The percentage label shows a number followed by PercentSign; at start ZeroPercent.
inline constexpr const char* PercentSign = "%";
inline constexpr LabelText ZeroPercent{"0%", "0%"};

// Names shown when one of the progress window's own routines fails.
inline constexpr const char* SetProgressValueError = "SetProgressValueError";
inline constexpr const char* ChangeShowByLanguageError = "ProgressChangShowByLanguageError";
inline constexpr const char* AdjustSizeError = "ProgressjustSizeError";
inline constexpr const char* FormLoadError = "ProgressForm_LoadError";

// --- Radio count dialog (FrmMulSet). OK and Cancel: msg::OkButton, msg::CancelButton.

inline constexpr LabelText BatchSetCaption{"Batch Set", "批处理设置"};
inline constexpr LabelText RadioCountLabel{"Radio Count", "对讲机数量"};

// --- Batch progress window (frmMProgress). Label1 is CompletionLabel.

// The batch window's caption is the write caption.
inline constexpr LabelText BatchCaption{Captions.En[1], Captions.Zh[1]};
inline constexpr LabelText WritingRadioLabel{"WritingRadio's ID is:", "当前在写的台数："};

}  // namespace vrt::texts::progress
