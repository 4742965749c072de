/*
 * Reads and writes the port settings INI file through QSettings, keeping every value as text in
 * one group. Reads go key by key through StoredText, which tolerates stray blanks and a trailing
 * NUL, and through StoredNumber, which replaces anything unparsable or out of range with a
 * fallback. Both writers create the folder first and report success only when sync shows no error.
 */
#include "serial/PortSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "serial/PortList.h"

namespace vrt {

namespace {

// The group every key lives in: the read path prefixes it by hand and the writers use beginGroup,
// so both must use this same name.
constexpr auto Section = "language";

// The stored text, blanks trimmed and a trailing NUL (as older writers left
// one) stripped.
QString StoredText(QSettings& settings, const char* key) {
    const QVariant value = settings.value(QString::fromLatin1(Section) + QLatin1Char('/') + QLatin1String(key));
    QString text = value.toString().trimmed();
    if (text.endsWith(QChar(0))) text.chop(1);
    return text.trimmed();
}

int StoredNumber(QSettings& settings, const char* key, int fallback, int low, int high) {
    bool ok = false;
    const int n = StoredText(settings, key).toInt(&ok, 10);
    // Only base-10 integers in range count: for Handshaking (0..3), "5" and "abc" both give the
    // fallback 0.
    return ok && n >= low && n <= high ? n : fallback;
}

bool Finish(QSettings& settings) {
    // sync writes now, so status can report a failure to the caller instead of the failure showing
    // up only when settings is destroyed.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

QString PortSettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/mysetup.ini");
}

link::PortSettings ReadPortSettings(const QString& path, bool listPorts) {
    QSettings settings(path, QSettings::IniFormat);
    link::PortSettings port;
    QString name = StoredText(settings, "comPort");
    if (name.isEmpty() && listPorts) {
        const QStringList listed = ListPortNames();
        if (!listed.isEmpty()) name = listed.front();
    }
    port.ComPort = name.toStdString();
    port.Handshaking = StoredNumber(settings, "Handshaking", 0, 0, 3);
    port.StopBit = StoredNumber(settings, "StopBit", 1, 1, 2);
    return port;
}

bool WritePortSettings(const link::PortSettings& port, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(Section));
    settings.setValue(QStringLiteral("comPort"), QString::fromStdString(port.ComPort));
    settings.setValue(QStringLiteral("Handshaking"), QString::number(port.Handshaking));
    settings.setValue(QStringLiteral("StopBit"), QString::number(port.StopBit));
    settings.endGroup();
    return Finish(settings);
}

bool WritePortChoice(const QString& comPort, int handshaking, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(Section));
    settings.setValue(QStringLiteral("comPort"), comPort);
    settings.setValue(QStringLiteral("Handshaking"), QString::number(handshaking));
    settings.endGroup();
    return Finish(settings);
}

}  // namespace vrt
