/*
 * Holds the message box texts, button captions and the warning title as LabelText pairs of an
 * English and a Chinese text, plus a few plain strings. Other text headers build on these: the
 * main window's tree root and product name take AppTitle, and its about window takes OkButton.
 */
#pragma once
// Message boxes, the data-file word, dialog button captions, the warning title.
#include "texts/Texts.h"

namespace vrt::texts::msg {

// This is a plain string, not a LabelText, so main::TreeRoot puts it in both language slots and
// the caption shows the same name in either language.
inline constexpr const char* AppTitle = "VRT5810";

inline constexpr LabelText NewDocument{"All data will be cleared.", "所有数据将被清空。"};
// The file dialog filter is this word followed by main::DataFileFilterSuffix, giving "Data File
// (*.dat)|*.dat" in English.
inline constexpr LabelText DataFile{"Data File", "数据文件"};
inline constexpr LabelText FileError{"file error.", "文件错误。"};
inline constexpr LabelText PortFailure{"Cannot Open Communication Port.", "无法打开通信端口。"};
inline constexpr LabelText ConfirmRead{"Read data from radio.\r\nDo you wish continue?",
                                       "从对讲机读取数据。\r\n是否继续？"};
inline constexpr LabelText ConfirmWrite{"Write data to radio.\r\nDo you wish continue?",
                                        "向对讲机写入数据。\r\n是否继续？"};
inline constexpr LabelText SaveBeforeOpen{"File has been modify,save it now?",
                                          "当前文件已被修改，是否现在保存？"};
inline constexpr LabelText NoAnswer{"Check Connection. Retry or Cancel?", "检测连接。重试或取消？"};
// value 1 read, value 2 write: position value - 1
inline constexpr WordList<2> Done{{"Read Data Completed.", "Write Data Completed."},
                                  {"读取数据完成。", "写入数据完成。"}};
inline constexpr LabelText NothingToPrint{"Please select printing items.", "请选择打印项目。"};
inline constexpr LabelText WrongModel{"Model type is wrong. Overwrite?", "机型类型错误。是否覆盖？"};
inline constexpr LabelText OverwriteFile{"file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
inline constexpr LabelText TestFreqMismatch{
    "Test Frequency nismatch.\r\nExecute read data from radio\r\nor write to radio.",
    "测试频率不匹配\r\n执行“从对讲机读取数据”\r\n或“向对讲机写入数据”。"};
inline constexpr LabelText FrequenciesCleared{"Frequency data will be cleared.", "频率数据将被清除。"};
inline constexpr LabelText OkButton{"&OK", "确定(&O)"};
inline constexpr LabelText CancelButton{"&Cancel", "取消(&C)"};
inline constexpr LabelText WarningTitle{"Warning", "警告"};
inline constexpr LabelText FreqOutOfRange{"Frequency is out of range.", "频率超出范围。"};
// The same pair of words as dtmf::InvalidData, kept separately in each namespace.
inline constexpr LabelText InvalidData{"Invalid Data", "无效数据"};

// Fixed English-only messages of the model layer.
inline constexpr const char* NotIsNumeric = "Not IsNumeric";
inline constexpr const char* ReadDecTblError = "Read dec.TBL File Error!";

}  // namespace vrt::texts::msg
