#pragma once
// Opening the programming port: 9600 baud, no parity, 8 data bits, the stop
// bits and handshaking of the settings.
#include <QString>

#include "link/PortSettings.h"

class QSerialPort;

namespace vrt {

enum class PortFailure { None, NotFound, PermissionDenied, Busy, SettingRejected, Other };

struct PortOpenResult {
    PortFailure Failure = PortFailure::None;
    QString SystemMessage;  // what the serial layer said, for Other
    bool Ok() const { return Failure == PortFailure::None; }
};

// Closes port if it is open, then opens it with the settings. A port that
// reports an error while opening is closed again and counts as not opened.
// Handshaking: 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS together with
// XON/XOFF.
PortOpenResult OpenSerialPort(QSerialPort& port, const link::PortSettings& settings);

// One line saying why, in the language (1 English, 2 Chinese).
QString PortFailureText(const PortOpenResult& result, const QString& portName, const link::PortSettings& settings,
                        int language);

}  // namespace vrt
