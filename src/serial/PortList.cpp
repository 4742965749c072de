/*
 * Builds the port list from what QSerialPortInfo reports, and adds to each entry the
 * /dev/serial/by-id link that resolves to the same device. It also turns a port given by the user
 * into a path to open. Each call scans the system again; nothing is cached.
 */
#include "serial/PortList.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

namespace vrt {

namespace {

// by-id links keyed by the canonical device path they point at.
QString ByIdLinkFor(const QString& location) {
    const QDir dir(QStringLiteral("/dev/serial/by-id"));
    if (!dir.exists()) return {};
    // Both sides are compared after every symlink is resolved, so a location that is itself a link
    // still matches; a location that does not resolve gives no link.
    const QString target = QFileInfo(location).canonicalFilePath();
    if (target.isEmpty()) return {};
    for (const QFileInfo& link : dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (link.canonicalFilePath() == target) return link.absoluteFilePath();
    return {};
}

}  // namespace

std::vector<PortEntry> ListSerialPorts() {
    std::vector<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortEntry entry;
        entry.SystemName = info.portName();
        entry.Location = info.systemLocation();
        entry.ById = ByIdLinkFor(entry.Location);
        entry.Description = info.description();
        entry.Manufacturer = info.manufacturer();
        ports.push_back(entry);
    }
    return ports;
}

QStringList ListPortNames() {
    QStringList names;
    for (const PortEntry& entry : ListSerialPorts()) names << entry.SystemName;
    return names;
}

QString PortLocation(const QString& port) {
    // On Windows a bare name such as COM3 is already what the port is opened by; elsewhere ttyUSB0
    // becomes /dev/ttyUSB0.
    if (port.contains(QLatin1Char('/')) || port.contains(QLatin1Char('\\'))) return port;
#ifdef Q_OS_WIN
    return port;
#else
    return QStringLiteral("/dev/") + port;
#endif
}

}  // namespace vrt
