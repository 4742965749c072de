#pragma once
// The three persisted line settings of the programming port. The line itself
// is always 9600 baud, no parity, 8 data bits.
#include <string>

namespace vrt::link {

struct PortSettings {
    std::string ComPort;  // the port's system name: "ttyUSB0", "/dev/pts/3", "COM3"
    int Handshaking = 0;  // 0 None, 1 XOnXOff, 2 RTS, 3 RTSXOnXOff
    int StopBit = 1;      // 1 or 2

    bool operator==(const PortSettings&) const = default;
};

// "9600,N,8," followed by the stop bits, as the settings are written down.
inline std::string LineSettingsText(const PortSettings& port) {
    return "9600,N,8," + std::to_string(port.StopBit);
}

}  // namespace vrt::link
