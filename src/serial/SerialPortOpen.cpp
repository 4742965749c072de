/*
 * Configures and opens a QSerialPort for the programming link and turns failures into a
 * PortFailure with a one-line text in the chosen language. OpenSerialPort applies the fixed line
 * settings and maps handshaking to Qt flow control. For handshaking 3 it adds XON/XOFF through
 * termios on the open descriptor. Qt error codes go through Classify, which on Unix checks the
 * file's access to split a permission error into denied or busy.
 */
#include "serial/SerialPortOpen.h"

#include <QSerialPort>

#include "serial/PortList.h"
#include "texts/SerialTexts.h"

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vrt {

namespace {

QSerialPort::FlowControl QtFlowControl(int handshaking) {
    // Values outside 0..3 fall back to no flow control. Value 3 starts as RTS/CTS and gets
    // XON/XOFF added after the port is open.
    switch (handshaking) {
        case 1: return QSerialPort::SoftwareControl;
        case 2:
        case 3: return QSerialPort::HardwareControl;
        default: return QSerialPort::NoFlowControl;
    }
}

// Qt offers RTS/CTS or XON/XOFF, not both; handshaking 3 adds XON/XOFF to
// the RTS/CTS line Qt has set up.
bool AddSoftwareFlowControl(QSerialPort& port) {
#ifdef Q_OS_UNIX
    termios tio{};
    const int fd = static_cast<int>(port.handle());
    // The port must be open: a closed one gives a negative handle and the call reports failure.
    // Only the input flags change; every other attribute Qt set is read back and kept.
    if (fd < 0 || ::tcgetattr(fd, &tio) != 0) return false;
    tio.c_iflag |= IXON | IXOFF;
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
#else
    Q_UNUSED(port);
    return true;
#endif
}

// Qt reports both "no permission" and "locked by someone else" as a
// permission error; the file's access bits tell them apart.
PortFailure PermissionOrBusy(const QString& location) {
#ifdef Q_OS_UNIX
    const QByteArray path = location.toLocal8Bit();
    // Only EACCES from access means the file's bits deny this user. A file this user may read and
    // write, or another errno, is taken as held by someone else.
    if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) return PortFailure::PermissionDenied;
    return PortFailure::Busy;
#else
    Q_UNUSED(location);
    return PortFailure::Busy;
#endif
}

PortOpenResult Classify(QSerialPort::SerialPortError error, const QString& message, const QString& location) {
    PortOpenResult result;
    result.SystemMessage = message;
    switch (error) {
        // An open that failed without an error code still counts as a failure.
        case QSerialPort::NoError: result.Failure = PortFailure::Other; break;
        case QSerialPort::DeviceNotFoundError: result.Failure = PortFailure::NotFound; break;
        case QSerialPort::PermissionError: result.Failure = PermissionOrBusy(location); break;
        case QSerialPort::UnsupportedOperationError: result.Failure = PortFailure::SettingRejected; break;
        default: result.Failure = PortFailure::Other; break;
    }
    return result;
}

}  // namespace

PortOpenResult OpenSerialPort(QSerialPort& port, const link::PortSettings& settings) {
    if (port.isOpen()) port.close();
    const QString location = PortLocation(QString::fromStdString(settings.ComPort));
    // An empty name gives NotFound with no system message, and the port is left closed.
    if (settings.ComPort.empty()) return {PortFailure::NotFound, {}};
    port.setPortName(location);
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(settings.StopBit == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port.setFlowControl(QtFlowControl(settings.Handshaking));
    // Clearing first keeps an error left from an earlier use of the port from being read as this
    // open's failure.
    port.clearError();
    if (!port.open(QIODevice::ReadWrite)) {
        const auto result = Classify(port.error(), port.errorString(), location);
        port.clearError();
        return result;
    }
    if (settings.Handshaking == 3 && !AddSoftwareFlowControl(port)) {
        port.close();
        return {PortFailure::SettingRejected, {}};
    }
    // An open can succeed while Qt still records an error from applying a setting; such a port is
    // closed and classified like a failed open.
    if (port.error() != QSerialPort::NoError) {
        const auto result = Classify(port.error(), port.errorString(), location);
        port.close();
        port.clearError();
        return result;
    }
    return {};
}

QString PortFailureText(const PortOpenResult& result, const QString& portName, const link::PortSettings& settings,
                        int language) {
    namespace t = texts::serial;
    switch (result.Failure) {
        case PortFailure::None: return {};
        case PortFailure::NotFound: return QString::fromUtf8(t::PortNotFound.In(language)).arg(portName);
        case PortFailure::PermissionDenied:
            return QString::fromUtf8(t::PortPermissionDenied.In(language)).arg(portName);
        case PortFailure::Busy: return QString::fromUtf8(t::PortBusy.In(language)).arg(portName);
        case PortFailure::SettingRejected: {
            static const char* const handshakes[] = {"None", "XOnXOff", "RTS", "RTSXOnXOff"};
            const QString line = QString::fromStdString(link::LineSettingsText(settings)) + QLatin1Char(' ') +
                                 QLatin1String(handshakes[settings.Handshaking & 3]);
            return QString::fromUtf8(t::PortSettingRejected.In(language)).arg(portName, line);
        }
        case PortFailure::Other: break;
    }
    return QString::fromUtf8(texts::serial::PortOtherError.In(language)).arg(portName, result.SystemMessage);
}

}  // namespace vrt
