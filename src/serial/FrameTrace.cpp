/*
 * Writes the trace lines the header describes to a QFile that Open sets up, and Open also starts
 * the clock both writers stamp with. Before a successful Open, Note and Line write nothing. Every
 * line is flushed as soon as it is written, so the trace is complete up to the last frame even if
 * the program stops mid-session.
 */
#include "serial/FrameTrace.h"

#include <unistd.h>

namespace vrt {

bool FrameTrace::Open(const QString& path, bool append) {
    bool opened = false;
    // Standard output is wrapped with DontCloseHandle, so closing the trace leaves descriptor 1
    // open.
    if (path == QLatin1String("-")) {
        opened = file_.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::DontCloseHandle);
    } else {
        file_.setFileName(path);
        opened = file_.open(QIODevice::WriteOnly | QIODevice::Text |
                            (append ? QIODevice::Append : QIODevice::Truncate));
    }
    if (!opened) return false;
    clock_.start();
    return true;
}

void FrameTrace::Note(const QString& text) {
    if (!file_.isOpen()) return;
    // Nanoseconds become seconds with six decimals, e.g. 12345000 ns gives 0.012345.
    const QByteArray line =
        QByteArray::number(clock_.nsecsElapsed() / 1e9, 'f', 6) + ' ' + text.toUtf8() + '\n';
    file_.write(line);
    file_.flush();
}

void FrameTrace::Line(const char* direction, std::span<const std::uint8_t> bytes) {
    if (!file_.isOpen()) return;
    QByteArray line = QByteArray::number(clock_.nsecsElapsed() / 1e9, 'f', 6) + ' ' + direction;
    line += ' ';
    line += QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))
                .toHex(' ')
                .toUpper();
    line += '\n';
    file_.write(line);
    file_.flush();
}

}  // namespace vrt
