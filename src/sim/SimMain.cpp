// vrt5810-sim: a virtual VRT5810 on a pseudo-terminal. Prints "PTY <path>"
// as its first line and answers the programming and test-mode protocols on
// that path until SIGTERM (or SIGINT), paced as a 9600 baud 8N1 cable unless
// told not to.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "codec/Document.h"
#include "codec/ImageCodec.h"
#include "codec/ModelBand.h"
#include "codec/NewConfig.h"
#include "sim/PtyServer.h"
#include "sim/RadioLineup.h"
#include "sim/VirtualRadio.h"
#include "sim/WireLine.h"

namespace {

using namespace vrt;
using Clock = sim::WireLine::Clock;

// Self-pipe: the signal handler writes a byte into stopPipe[1], and the main loop polls
// stopPipe[0] and leaves when it turns readable.
int stopPipe[2] = {-1, -1};

extern "C" void OnStopSignal(int) {
    // errno is saved and restored, so the interrupted code never sees the write's errno.
    const int saved = errno;
    const char byte = 1;
    // The pipe is non-blocking, so if repeated signals fill it the write fails instead of blocking
    // in the handler; one byte is enough to stop.
    [[maybe_unused]] const auto n = ::write(stopPipe[1], &byte, 1);
    errno = saved;
}

bool InstallStopHandlers() {
    // O_NONBLOCK keeps the handler's write from blocking; O_CLOEXEC keeps the pipe out of executed
    // programs.
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action{};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // SIGHUP stops the simulator the same way as SIGTERM and SIGINT.
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        if (::sigaction(sig, &action, nullptr) != 0) return false;
    ::signal(SIGPIPE, SIG_IGN);
    return true;
}

// A file of exactly N bytes (what: "image", "tuning block").
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> LoadExact(const std::string& path, const char* what, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string("cannot open ") + what + " '" + path + "': " + std::strerror(errno);
        return std::nullopt;
    }
    // Reads the whole file to check its size exactly; a file one byte short or long is rejected,
    // and the message gives both counts.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != N) {
        error = std::string(what) + " '" + path + "' has " + std::to_string(bytes.size()) + " bytes, not " +
                std::to_string(N);
        return std::nullopt;
    }
    std::array<std::uint8_t, N> data;
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(data.data()));
    return data;
}

// Written beside the target and renamed over it, so a reader never sees half
// a memory.
bool SaveImage(const std::string& path, const sim::Memory& memory) {
    // Example: --save out.img writes out.img.tmp first, then rename replaces out.img in one step.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(memory.data()), static_cast<std::streamsize>(memory.size()));
        // A failed write returns false before the rename, so the old target stays as it was.
        if (!out) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

// The memory of a radio holding a new configuration of the model and band.
std::optional<sim::Memory> NewConfigImage(const std::string& model, const std::string& band, std::string& error) {
    Document doc;
    doc.ModelNo = model;
    doc.BandText = band;
    ApplyBandLimits(doc);
    InitNewConfig(doc);
    ClearImage(doc.RadioImage);
    if (const Status packed = PackImage(doc); !packed) {
        error = "new configuration: " + packed.Message();
        return std::nullopt;
    }
    sim::Memory memory;
    std::copy(doc.RadioImage.begin(), doc.RadioImage.end(), memory.begin());
    return memory;
}

// The line setting the client has put on the port, read back from the pty
// (the terminal settings belong to the device, not to a descriptor).
template <class Radio>
void FollowLine(int slaveFd, Radio& radio) {
    termios tio{};
    if (::tcgetattr(slaveFd, &tio) != 0) return;
    const bool rtsCts = (tio.c_cflag & CRTSCTS) != 0;
    const bool xonXoff = (tio.c_iflag & IXON) != 0;
    // Handshaking code: 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both; for example CRTSCTS set and IXON
    // clear gives 2.
    const int handshaking = rtsCts ? (xonXoff ? 3 : 2) : (xonXoff ? 1 : 0);
    // CSTOPB set means two stop bits, otherwise one.
    radio.SetLine(handshaking, (tio.c_cflag & CSTOPB) ? 2 : 1);
}

class Trace {
public:
    // Without Open, file_ stays null and Line does nothing, so tracing is off unless --trace is
    // given.
    bool Open(const std::string& path) {
        file_ = std::fopen(path.c_str(), "w");
        return file_ != nullptr;
    }
    ~Trace() {
        if (file_) std::fclose(file_);
    }
    void Line(Clock::time_point at, const char* direction, const std::vector<std::uint8_t>& bytes) {
        if (!file_) return;
        // Each line holds the seconds since the Trace was built, with six decimals, then the
        // direction, then each byte as two hex digits.
        std::fprintf(file_, "%.6f %s", std::chrono::duration<double>(at - start_).count(), direction);
        for (const auto b : bytes) std::fprintf(file_, " %02X", b);
        std::fputc('\n', file_);
        // Flushed per line, so the trace is complete up to the last frame even if the process is
        // killed.
        std::fflush(file_);
    }

private:
    std::FILE* file_ = nullptr;
    // Set at construction, so times are counted from when main creates the Trace, before the pty
    // exists.
    Clock::time_point start_ = Clock::now();
};

// A radio whose memory does not keep what it acknowledged: the Nth write
// block of the run is stored with its first byte inverted.
void CorruptWrittenBlock(sim::VirtualRadio& radio, int nth, std::size_t& logSeen, int& writesSeen) {
    // logSeen persists across calls, so each logged command is examined once; writesSeen counts
    // qualifying writes over the whole run.
    const auto& log = radio.Log();
    for (; logSeen < log.size(); ++logSeen) {
        const auto& command = log[logSeen];
        // Only 'W' commands with a non-negative address and nonzero length count toward N.
        if (command.Kind != 'W' || command.Address < 0 || command.Length == 0) continue;
        // Example: with --corrupt-write 2 the first write is passed over, the second has its byte
        // at Address inverted, and later writes are left alone.
        if (++writesSeen != nth) continue;
        auto& byte = radio.MemoryBytes()[static_cast<std::size_t>(command.Address)];
        byte = static_cast<std::uint8_t>(~byte);
    }
}

timespec ToTimespec(Clock::duration d) {
    // A wake time already past gives a zero timeout, so ppoll returns at once rather than getting
    // a negative time.
    if (d < Clock::duration::zero()) d = Clock::duration::zero();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    // Example: 1.5 s becomes {1, 500000000}.
    return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vrt5810-sim: a virtual VRT5810 radio on a pseudo-terminal"};
    std::string imagePath, savePath, tracePath, saveEachDir, tuningPath;
    app.set_version_flag("--version", std::string("vrt5810-sim ") + vrt::ProgramVersion, "Show the version and exit");
    int radios = 0;
    std::string model = "5810";
    std::string band = "400 - 470 MHz";
    bool noPace = false;
    int replyDelayMs = 0, ignoreEntries = 0, dropReply = 0, corruptReply = 0, silentAfter = 0, corruptWrite = 0;
    app.add_option("--image", imagePath, "initial memory (1024 bytes); default: a new configuration")
        ->check(CLI::ExistingFile);
    app.add_option("--tuning", tuningPath, "the alignment values (62 bytes) it reports in test mode")
        ->check(CLI::ExistingFile);
    app.add_option("--save", savePath, "memory written after every completed programming session and at exit");
    app.add_option("--radios", radios,
                   "play N radios in a row for a group write: a radio is taken off once the PC keeps sending "
                   "entry commands after a finished session; a few go unanswered while the cable is moved, then "
                   "the next radio answers with the starting memory; after the last nothing answers")
        ->check(CLI::Range(1, 999));
    app.add_option("--save-each", saveEachDir,
                   "with --radios: write radio K's memory to DIR/radio-K.img after each of its sessions")
        ->check(CLI::ExistingDirectory);
    app.add_option("--model", model, "radio model")->check(CLI::IsMember({"5810", "4716", "618", "517"}));
    app.add_option("--band", band, "frequency band");
    app.add_flag("--no-pace", noPace, "answer at once instead of at 9600 baud");
    app.add_option("--reply-delay-ms", replyDelayMs, "time the radio takes before answering")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--ignore-entries", ignoreEntries, "give no answer to the first K entry commands")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--drop-reply", dropReply, "do not send the Nth reply (counting from 1)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--corrupt-reply", corruptReply, "send the Nth reply with its first byte inverted")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--corrupt-write", corruptWrite,
                   "store the Nth write block (counting from 1) with its first byte inverted, yet acknowledge it")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--silent-after", silentAfter, "say nothing after N replies")->check(CLI::NonNegativeNumber);
    app.add_option("--trace", tracePath, "a line per frame: seconds, direction, hex");
    CLI11_PARSE(app, argc, argv);

    // --save-each reads lineup->Radio(k), which exists only with --radios, so the option is
    // refused alone.
    if (!saveEachDir.empty() && radios == 0) {
        std::fprintf(stderr, "vrt5810-sim: --save-each needs --radios\n");
        return 1;
    }
    std::string error;
    // With no --image the memory is a new configuration of --model and --band; otherwise the file
    // must be exactly MemorySize bytes.
    const auto memory = imagePath.empty() ? NewConfigImage(model, band, error) : LoadExact<sim::MemorySize>(imagePath, "image", error);
    if (!memory) {
        std::fprintf(stderr, "vrt5810-sim: %s\n", error.c_str());
        return 1;
    }
    sim::FaultPlan faults;
    faults.SilentEntries = ignoreEntries;
    faults.DropReply = dropReply;
    faults.CorruptReply = corruptReply;
    faults.ReplyDelayMs = replyDelayMs;
    faults.SilentAfter = silentAfter;

    // One radio, or a row of them (radio K on the cable until the PC waits for the next).
    sim::VirtualRadio radio(sim::IdentityOf(model, band));
    radio.MemoryBytes() = *memory;
    std::optional<sim::TuningBlock> tuning;
    if (!tuningPath.empty()) {
        tuning = LoadExact<sim::TuningBlockSize>(tuningPath, "tuning block", error);
        if (!tuning) {
            std::fprintf(stderr, "vrt5810-sim: %s\n", error.c_str());
            return 1;
        }
        radio.TestSide().Block() = *tuning;
    }
    radio.Faults = faults;
    std::optional<sim::RadioLineup> lineup;
    // The lineup gives the faults to radio 1 only, and every radio starts from the same memory.
    if (radios > 0) lineup.emplace(radios, sim::IdentityOf(model, band), *memory, faults);
    // With a row, every radio reports the same tuning block.
    if (lineup && tuning)
        for (int k = 1; k <= lineup->Count(); ++k) lineup->Radio(k).TestSide().Block() = *tuning;
    // --corrupt-write acts on this radio only: the single radio, or radio 1 of the row.
    sim::VirtualRadio& first = lineup ? lineup->Radio(1) : radio;
    // The radio whose memory --save keeps: the one on the cable, or the last one.
    auto savedRadio = [&]() -> const sim::VirtualRadio& {
        if (!lineup) return radio;
        // CurrentNumber is Count()+1 after the last radio, so min keeps the index in range; with 3
        // radios all done, radio 3 is saved.
        return lineup->Radio(std::min(lineup->CurrentNumber(), lineup->Count()));
    };

    bool saveFailed = false;
    std::string failedPath;
    // A failed save does not stop the simulator; the last failing path is reported at exit with
    // status 1.
    auto save = [&](const std::string& path, const sim::Memory& bytes) {
        if (SaveImage(path, bytes)) return;
        saveFailed = true;
        failedPath = path;
    };
    auto sessionCompleted = [&](int k) {
        if (!savePath.empty()) save(savePath, savedRadio().MemoryBytes());
        if (!saveEachDir.empty())
            save(saveEachDir + "/radio-" + std::to_string(k) + ".img", lineup->Radio(k).MemoryBytes());
    };
    if (lineup)
        lineup->OnSessionCompleted = sessionCompleted;
    else
        radio.OnSessionCompleted = [&] { sessionCompleted(1); };

    Trace trace;
    if (!tracePath.empty() && !trace.Open(tracePath)) {
        std::fprintf(stderr, "vrt5810-sim: cannot write trace '%s'\n", tracePath.c_str());
        return 1;
    }
    // Installed before the PTY line is printed, so a stop signal sent right after that line is
    // caught.
    if (!InstallStopHandlers()) {
        std::fprintf(stderr, "vrt5810-sim: cannot install signal handlers\n");
        return 1;
    }
    sim::PtyServer pty;
    if (!pty.Open(error)) {
        std::fprintf(stderr, "vrt5810-sim: %s\n", error.c_str());
        return 1;
    }
    // This first stdout line, flushed at once, is how a caller learns the slave path.
    std::printf("PTY %s\n", pty.SlavePath().c_str());
    std::fflush(stdout);

    // Wake for the last byte of a reply when it is due, not up to the
    // default 50 us later.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // With --no-pace the byte time is zero, so replies are due at once.
    sim::WireLine line(noPace ? sim::WireLine::Duration::zero() : sim::WireLine::ByteTime9600);
    const auto replyDelay = std::chrono::milliseconds(replyDelayMs);
    std::size_t logSeen = 0;
    int writesSeen = 0;

    for (;;) {
        pollfd fds[2] = {{pty.MasterFd(), POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
        // Empty when nothing is waiting to be sent; ppoll then waits without a timeout for input
        // or a stop byte.
        const auto wake = line.NextWake();
        timespec timeout{};
        if (wake) timeout = ToTimespec(*wake - Clock::now());
        const int ready = ::ppoll(fds, 2, wake ? &timeout : nullptr, nullptr);
        // EINTR means a signal arrived; the loop goes on and the stop pipe is checked next.
        if (ready < 0 && errno != EINTR) {
            std::fprintf(stderr, "vrt5810-sim: poll: %s\n", std::strerror(errno));
            break;
        }
        // Stop is checked before input, so bytes arriving with the stop byte get no answer.
        if (fds[1].revents & POLLIN) break;
        const auto now = Clock::now();
        if (fds[0].revents & POLLIN) {
            const auto incoming = pty.ReadAvailable();
            if (!incoming.empty()) {
                trace.Line(now, "PC>RADIO", incoming);
                // Line settings are read back on every chunk, since the client may change them
                // between opens.
                if (lineup)
                    FollowLine(pty.SlaveFd(), *lineup);
                else
                    FollowLine(pty.SlaveFd(), radio);
                // The time returned here plus replyDelay becomes the start of the reply on the
                // paced line.
                const auto heard = line.Incoming(now, incoming.size());
                const auto reply = lineup ? lineup->Receive(incoming) : radio.Receive(incoming);
                if (corruptWrite > 0) CorruptWrittenBlock(first, corruptWrite, logSeen, writesSeen);
                if (!reply.empty()) {
                    trace.Line(now, "RADIO>PC", reply);
                    line.Outgoing(heard + replyDelay, reply);
                }
            }
        }
        // Runs on every pass, whether woken by input or by the timeout, and writes whatever bytes
        // are due by now.
        const auto due = line.TakeDue(Clock::now());
        if (!due.empty()) pty.Write(due.data(), due.size());
    }

    // Saved once more at exit, even if no session completed, so the file holds the final memory.
    if (!savePath.empty()) save(savePath, savedRadio().MemoryBytes());
    if (saveFailed) {
        std::fprintf(stderr, "vrt5810-sim: cannot write '%s'\n", failedPath.c_str());
        return 1;
    }
    return 0;
}
