/*
 * Creates and serves the pseudo-terminal. Open builds the master, opens and configures the slave,
 * then makes the master non-blocking. ReadAvailable and Write loop on the master until it would
 * block, retrying on EINTR.
 */
#include "sim/PtyServer.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vrt::sim {

namespace {

// Appends strerror(errno); called right after the failing call, so errno still belongs to it.
std::string Why(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

PtyServer::~PtyServer() {
    // Descriptors stay at -1 until opened, so after a half-finished Open only what was obtained is
    // closed.
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

bool PtyServer::Open(std::string& error) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) {
        error = Why("posix_openpt");
        return false;
    }
    // An early return here leaves master_ open; the destructor closes it.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error = Why("grantpt/unlockpt");
        return false;
    }
    char name[256] = {};
    // The reentrant form writes into this buffer rather than a shared static one.
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        error = Why("ptsname");
        return false;
    }
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) {
        error = Why("open slave");
        return false;
    }
    termios tio{};
    if (::tcgetattr(slave_, &tio) != 0) {
        error = Why("tcgetattr");
        return false;
    }
    ::cfmakeraw(&tio);
    // cfmakeraw already sets CS8 and clears PARENB; the explicit masks also clear CSTOPB, giving
    // 8N1.
    tio.c_cflag &= ~(CSTOPB | PARENB | CSIZE);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // VMIN 1 with VTIME 0: a read on the slave returns as soon as one byte is there.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    if (::tcsetattr(slave_, TCSANOW, &tio) != 0) {
        error = Why("tcsetattr");
        return false;
    }
    const int flags = ::fcntl(master_, F_GETFL);
    // A non-blocking master lets ReadAvailable and Write stop on EAGAIN instead of stalling the
    // caller's poll loop.
    if (flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0) {
        error = Why("fcntl");
        return false;
    }
    return true;
}

std::vector<std::uint8_t> PtyServer::ReadAvailable() {
    std::vector<std::uint8_t> out;
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            out.insert(out.end(), buffer, buffer + n);
            continue;
        }
        // Any other result, n == 0 or an error such as EAGAIN, ends the drain with what has been
        // collected.
        if (n < 0 && errno == EINTR) continue;
        break;  // EAGAIN: drained; EIO cannot happen while our slave is open
    }
    return out;
}

std::size_t PtyServer::Write(const std::uint8_t* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(master_, data + done, count - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        // On EAGAIN the loop stops and done counts only the bytes already accepted.
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    return done;
}

}  // namespace vrt::sim
