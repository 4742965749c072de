#pragma once
// The serial ports of this machine, as the port dialog, the search and
// `vrt5810-cli ports` show them.
#include <QString>
#include <QStringList>
#include <vector>

namespace vrt {

struct PortEntry {
    QString SystemName;   // ttyUSB0, ttyACM0, COM3: what the settings file keeps
    QString Location;     // /dev/ttyUSB0
    QString ById;         // /dev/serial/by-id/... pointing at it, or empty
    QString Description;  // what the adapter says it is, or empty
    QString Manufacturer;
};

// The ports the system names, in its order.
std::vector<PortEntry> ListSerialPorts();

// System names only, in the same order (what the search tries).
QStringList ListPortNames();

// The device path to open for a port given by the user or the settings: a
// path is taken as it is (pseudo-terminals and by-id links are not listed
// but always accepted), a bare name is looked for under /dev.
QString PortLocation(const QString& port);

}  // namespace vrt
