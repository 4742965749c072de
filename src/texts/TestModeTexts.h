#pragma once
// Test mode window (FrmTestMode), the tuning parameter window
// (FrmTestModePara) and the messages of the test-mode command queue.
#include "texts/MainTexts.h"
#include "texts/MsgTexts.h"
#include "texts/Texts.h"

namespace vrt::texts::testmode {

// --- Test mode window.

inline constexpr LabelText Caption{"Test Mode", "测试模式"};
inline constexpr LabelText ChannelFrame{"Test Channel", "测试信道"};
inline constexpr LabelText SignallingFrame{"Test Signalling", "测试信令"};
// Labels of the channel number, its RX and TX frequency, and the signalling.
inline constexpr WordList<4> Labels{{"Channel No.", "RX", "TX", "Signalling"},
                                    {"信道编号", "接收", "发射", "信令"}};
inline constexpr LabelText WideButton{"&Wide", "宽带(&W)"};
inline constexpr LabelText NarrowButton{"&Narrow", "窄带(&N)"};
inline constexpr LabelText TuneButton{"&Tuning", "调协模式(&T)"};
inline constexpr LabelText CloseButton = main::CloseButton;
inline constexpr LabelText PrintButton{"p&Rint", "打印(&R)"};
inline constexpr LabelText PttButton{"Test", "测试"};

// Test signallings, receive and transmit name: position = number - 1 (1..9).
inline constexpr WordList<9> SignallingRxNames{
    {"None", "None", "QT 67.0Hz", "QT 151.4Hz", "QT 250.3Hz", "DQT D023N", "DQT D754I", "DTMF DEC(159D)",
     "None"},
    {"无", "无", "QT 67.0Hz", "QT 151.4Hz", "QT 250.3Hz", "DQT D023N", "DQT D754I", "DTMF DEC(159D)", "无"}};
inline constexpr WordList<9> SignallingTxNames{{"None", "100Hz SW", "QT 67.0Hz", "QT 151.4Hz", "QT 250.3Hz",
                                                "DQT D023N", "DQT D754I", "DTMF DEC(159D)", "DTMF TONE 9"},
                                               {"无", "100Hz SW", "QT 67.0Hz", "QT 151.4Hz", "QT 250.3Hz",
                                                "DQT D023N", "DQT D754I", "DTMF DEC(159D)", "DTMF 音调 9"}};

// --- Tuning parameter window.

// Tuning items: position = item - 1 (1..15).
inline constexpr WordList<15> TuningItems{
    {"RF High Power", "RF Low Power", "DQT Balance", "Max Deviation", "QT Fine Deviation",
     "DQT Fine Deviation", "DTMF Fine Deviation", "Sensitivity", "Squelch(Tight)", "Squelch(Open)",
     "MSK Fine Deviation", "Battery Warning Level", "VOX1", "VOX10", "RSSI"},
    {"RF高功率", "RF低功率", "DQT平衡", "最大偏差", "QT细偏差", "DQT细偏差", "DTMF细偏差", "灵敏度",
     "最紧静噪", "静噪打开", "MSK频偏差", "电池告警电平", "VOX1", "VOX10", "RSSI"}};

// Level names: position = level slot - 1 (slots 1..5). A five-level item
// uses all five; a three-level item slots 1, 3, 5 (Low, Center, High).
// "Low" has no Chinese name of its own and shows the English word.
inline constexpr WordList<5> LevelNames{{"Low", "Low'", "Center", "High'", "High"},
                                        {"Low", "较低", "中心", "较高", "高"}};

inline constexpr LabelText StartButton{"&Start", "开始(&S)"};
inline constexpr LabelText OkButton = msg::OkButton;
inline constexpr LabelText CancelButton = msg::CancelButton;

// --- Messages of the test-mode command queue (English in both languages).

inline constexpr LabelText QueueFull{"Comm List is full!", "Comm List is full!"};
inline constexpr LabelText SendListError{"SendList Error!", "SendList Error!"};
inline constexpr LabelText WaitTimeOut{"Wait time out!", "Wait time out!"};

// --- vrt5810-cli alignment.

inline constexpr LabelText LeaveUnconfirmed{"The radio on %1 did not confirm leaving test mode.",
                                            "%1上的对讲机没有确认退出测试模式。"};
inline constexpr LabelText TestChannelsHeading{"Test channels:", "测试信道："};
inline constexpr LabelText NoTestChannels{"(none)", "（无）"};

}  // namespace vrt::texts::testmode
