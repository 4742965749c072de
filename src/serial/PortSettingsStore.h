#pragma once
// The port settings file: mysetup.ini in the per-user configuration folder,
// section "language", keys "comPort" (the port's system name), "Handshaking"
// and "StopBit". Both programs name themselves "vrt5810"
// (QCoreApplication::setApplicationName), so they share the file.
#include <QString>

#include "link/PortSettings.h"

namespace vrt {

// <AppConfigLocation>/mysetup.ini
QString PortSettingsFilePath();

// Reads the three keys. A key that is missing or does not hold a usable value
// falls back: comPort to the first listed port (empty when there is none, or
// when listPorts is false: a caller that names the port itself need not
// pay for a scan of the system's ports), Handshaking to 0 (0..3 accepted),
// StopBit to 1 (1 or 2 accepted).
link::PortSettings ReadPortSettings(const QString& path = PortSettingsFilePath(), bool listPorts = true);

// Writes comPort, Handshaking and StopBit, in this order (after a
// successful search). Returns false when the file could not be written.
bool WritePortSettings(const link::PortSettings& settings, const QString& path = PortSettingsFilePath());

// The port dialog's OK: comPort and Handshaking only, the stop bits stay.
bool WritePortChoice(const QString& comPort, int handshaking, const QString& path = PortSettingsFilePath());

}  // namespace vrt
