#pragma once
// The pseudo-terminal the virtual radio listens on. The client (the program
// under test) opens the slave side by its path, as it would open a serial
// device; the radio reads and writes the master side.
//
// A program opens and closes the port for every exchange. When the last
// slave descriptor closes, reads on the master fail with EIO until someone
// opens the slave again; to ride through that we keep a slave descriptor of
// our own open for the whole life of the server.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vrt::sim {

class PtyServer {
public:
    PtyServer() = default;
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Creates the pseudo-terminal: master non-blocking, slave in raw mode
    // (no echo, no line editing, no translation, 9600 8N1). On failure
    // returns false and says why in error.
    bool Open(std::string& error);

    const std::string& SlavePath() const { return slavePath_; }
    int MasterFd() const { return master_; }
    // Our own slave descriptor: the line settings the client puts on the port
    // can be read back through it (they belong to the device).
    int SlaveFd() const { return slave_; }

    // Everything the client has written so far (empty when nothing is there).
    std::vector<std::uint8_t> ReadAvailable();

    // Writes what the pty takes without blocking and returns that count. When
    // no client holds the port the slave's input queue fills up; the rest is
    // then dropped, as bytes sent down a cable nobody listens to are.
    std::size_t Write(const std::uint8_t* data, std::size_t count);

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

}  // namespace vrt::sim
