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

namespace vrt::texts::serial {

// --- Lines of vrt5810-cli about a link session. %1 is the port.

inline constexpr LabelText NoAnswerFrom{"No answer from the radio on %1.", "%1上的对讲机没有应答。"};
inline constexpr LabelText UnexpectedReply{"Unexpected reply from the radio on %1.", "%1上的对讲机应答异常。"};
inline constexpr LabelText SessionCancelled{"Cancelled.", "已取消。"};
inline constexpr LabelText NoPortToSearch{"No serial port to search.", "没有可搜索的串口。"};
// %1 radio model, %2 its band code, %3 the file's model, %4 its band code.
inline constexpr LabelText ModelMismatch{
    "Model type is wrong: the radio is %1 (band code %2), the file is %3 (band code %4).",
    "机型类型错误：对讲机为%1（频段代码%2），文件为%3（频段代码%4）。"};
inline constexpr LabelText ForceModelHint{"Use --force-model to write anyway.", "使用 --force-model 可强制写入。"};
// %1 port, %2 handshaking word, %3 stop bits.
inline constexpr LabelText SettingFound{"Radio found on %1, handshaking %2, stop bits %3.",
                                        "在%1上找到对讲机，握手协议%2，停止位%3。"};
inline constexpr LabelText NoRadioFound{"No radio answered on any port.", "所有端口上都没有对讲机应答。"};
inline constexpr LabelText CannotWriteFile{"Cannot write %1: %2", "无法写入%1：%2"};
// %1 count, %2 the addresses.
inline constexpr LabelText VerifyMismatch{"Verify failed: %1 bytes differ at %2.",
                                          "校验失败：%1个字节不一致，地址 %2。"};
inline constexpr LabelText VerifyPassed{"Verify passed.", "校验通过。"};
inline constexpr LabelText BackupSaved{"Radio image saved to %1.", "对讲机数据已保存到%1。"};
inline constexpr LabelText RetryPrompt{"[r]etry / [c]ancel: ", "[r]重试 / [c]取消："};
inline constexpr LabelText OverwritePrompt{"[y]es / [n]o: ", "[y]是 / [n]否："};
inline constexpr LabelText InfoWritten{"Radio information written.", "对讲机信息已写入。"};
// %1 the information file written.
inline constexpr LabelText InfoSaved{"Radio information saved to %1.", "对讲机信息已保存到%1。"};
// A group write: %1 the radio, %2 how many.
inline constexpr LabelText RadioWritten{"Radio %1 of %2 written", "第%1台（共%2台）对讲机已写入"};
inline constexpr LabelText WaitingForRadio{
    "Waiting for radio %1 of %2: connect it to the cable (Ctrl+C ends the group write).",
    "等待第%1台（共%2台）对讲机：请将其接到编程线上（按Ctrl+C结束批量写入）。"};
// %1 radios written, %2 how many were to be.
inline constexpr LabelText GroupStopped{"Group write ended: %1 of %2 radios written.",
                                        "批量写入已结束：已写入%1台（共%2台）对讲机。"};
inline constexpr LabelText NoSerialPorts{"No serial ports found.", "未找到串口。"};

}  // namespace vrt::texts::serial

namespace vrt::texts::serial {

// --- The connection check (port dialog, and after a read or write that
// found no radio). The report lines themselves are the check's own.

inline constexpr LabelText CheckConnectionButton{"Check connection", "检查连接"};
inline constexpr LabelText ConnectionCheckCaption{"Connection check", "连接检查"};
// %1 the port.
inline constexpr LabelText CheckingPort{"Checking %1: trying every setting for a radio...",
                                        "正在检查%1：逐一尝试各种设置寻找对讲机……"};
inline constexpr LabelText OfferConnectionCheck{"No radio answered. Check the connection now?",
                                                "对讲机没有应答。现在检查连接吗？"};
inline constexpr LabelText CloseButton{"Close", "关闭"};

}  // namespace vrt::texts::serial
