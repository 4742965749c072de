#pragma once
// Why a serial port could not be opened (shown after "Cannot Open
// Communication Port." and by vrt5810-cli). %1 is the port.
#include "texts/Texts.h"

namespace vrt::texts::serial {

inline constexpr LabelText PortPermissionDenied{
    "Cannot open %1: permission denied. Add your user to the dialout group (sudo usermod -aG dialout "
    "$USER), then log out and log in again for it to take effect.",
    "无法打开%1：没有权限。请把当前用户加入 dialout 组（sudo usermod -aG dialout $USER），"
    "然后注销并重新登录才能生效。"};
inline constexpr LabelText PortBusy{"Cannot open %1: another program is using the port.",
                                    "无法打开%1：另一个程序正在使用该端口。"};
inline constexpr LabelText PortNotFound{"Cannot open %1: no such port.", "无法打开%1：端口不存在。"};
inline constexpr LabelText PortSettingRejected{"Cannot open %1: the port does not accept the line settings (%2).",
                                               "无法打开%1：端口不支持该线路设置（%2）。"};
// %2: the system's own words.
inline constexpr LabelText PortOtherError{"Cannot open %1: %2", "无法打开%1：%2"};

}  // namespace vrt::texts::serial
