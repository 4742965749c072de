#pragma once
// A line per frame on the programming link, for finding out what went over
// the cable: seconds since the trace began, direction, bytes in hex.
//   0.012345 PC>RADIO 56 4B 57 54 52 4E 41
//   0.021002 RADIO>PC 06
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <cstdint>
#include <span>

namespace vrt {

class FrameTrace {
public:
    // Starts a trace file (truncated, or added to; "-" the standard output);
    // false when it cannot be written.
    bool Open(const QString& path, bool append = false);
    bool IsOpen() const { return file_.isOpen(); }
    void Outgoing(std::span<const std::uint8_t> bytes) { Line("PC>RADIO", bytes); }
    void Incoming(std::span<const std::uint8_t> bytes) { Line("RADIO>PC", bytes); }
    // A line of its own (port opened, closed, time-out).
    void Note(const QString& text);

private:
    void Line(const char* direction, std::span<const std::uint8_t> bytes);
    QFile file_;
    QElapsedTimer clock_;
};

}  // namespace vrt
