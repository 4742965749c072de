#pragma once
// Main window menus, the language dialog, the port dialog, the model
// information window, the Close and Help captions.
#include "texts/Texts.h"

namespace vrt::texts::main {

inline constexpr LabelText CloseButton{"&Close", "关闭(&C)"};
inline constexpr LabelText HelpButton{"&Help", "帮助(&H)"};
inline constexpr LabelText LanguageDialogCaption{"Language Setup", "语言设置"};
inline constexpr LabelText LanguageLabel{"Language Mode", "语言模式"};
inline constexpr LabelText PortDialogCaption{"Communication Port", "通信端口"};
inline constexpr LabelText PortWord{"COM", "通信口"};
inline constexpr LabelText ModelInfoCaption{"Model Information", "机型信息"};
inline constexpr LabelText ModelTypeLabel{"Model Type", "机型类型"};
inline constexpr LabelText FrequencyLabel{"Frequency", "频率"};
// Language names: value 1 English, 2 Chinese (position value - 1).
inline constexpr WordList<2> LanguageNames{{"English", "Chinese"}, {"英语", "中文"}};

}  // namespace vrt::texts::main
