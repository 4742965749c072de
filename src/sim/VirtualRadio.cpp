/*
 * Simulates a radio on the programming link. Receive appends each incoming piece to Pending, and
 * Parse consumes whole commands from it, collecting the replies into one output buffer. While the
 * radio is not in programming mode, Parse only looks for the entry command. Once that is
 * acknowledged, TryProgrammingCommand handles reads, writes, identity, information and version
 * frames against the memory and records, until the end command returns the radio to Idle. Every
 * reply passes through Reply, which counts it and applies the FaultPlan, and every understood
 * command is appended to CommandLog.
 */
#include "sim/VirtualRadio.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "codec/FixedText.h"
#include "codec/ModelBand.h"

namespace vrt::sim {

namespace {

constexpr std::string_view EntryCommand = "VKWTRNA";
constexpr std::uint8_t Ack = 0x06;
constexpr std::size_t InfoFrameSize = 34;
constexpr std::size_t VersionFrameSize = 10;

// Sums every byte except the first and the last and keeps the low eight bits; in a 34-byte
// information frame that is bytes 1 to 32, checked against byte 33.
std::uint8_t Checksum(std::span<const std::uint8_t> frame) {
    unsigned sum = 0;
    for (std::size_t i = 1; i + 1 < frame.size(); ++i) sum += frame[i];
    return static_cast<std::uint8_t>(sum & 0xFF);
}

// Compares only as many bytes as have arrived, so a short buffer that is a prefix of text counts
// as a match and the caller then waits for the rest.
bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view text) {
    const std::size_t n = std::min(bytes.size(), text.size());
    return std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), text.begin());
}

}  // namespace

RadioIdentity IdentityOf(std::string_view model, std::string_view band) {
    RadioIdentity identity;
    identity.ModelByte = static_cast<std::uint8_t>(ModelCodeOf(model));
    identity.BandCode = static_cast<std::uint8_t>(BandCodeOf(band, model));
    const std::string text = TrimCode(model);
    identity.Type.fill(' ');
    // Type is blank-filled first, so a code shorter than four characters ends in blanks and a
    // longer one is cut to four.
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 4), identity.Type.begin());
    return identity;
}

VirtualRadio::VirtualRadio() : VirtualRadio(RadioIdentity{}) {}

VirtualRadio::VirtualRadio(RadioIdentity identity) : Ident(identity) {
    // Unwritten memory, information and version bytes all read as 0xFF.
    Mem.fill(0xFF);
    Info.fill(0xFF);
    const std::string_view type = "5706";
    // Info starts at frame byte 4, so the type text fills frame bytes 4 to 7 of the information
    // reply.
    std::copy(type.begin(), type.end(), Info.begin());
    Info[4] = 67;              // frame byte 8: variant
    Info[9] = Ident.BandCode;  // frame byte 13: band code
    const std::string_view serial = "20240101";
    std::copy(serial.begin(), serial.end(), Info.begin() + 13);  // frame bytes 17..24
    Version.fill(0xFF);
    const std::string_view version = "1.00";
    std::copy(version.begin(), version.end(), Version.begin());
}

void VirtualRadio::SetLine(int handshaking, int stopBits) {
    LineHandshaking = handshaking;
    LineStopBits = stopBits;
}

void VirtualRadio::RequireLine(int handshaking, int stopBits) {
    LineRequired = true;
    RequiredHandshaking = handshaking;
    RequiredStopBits = stopBits;
}

bool VirtualRadio::HearsLine() const {
    // With no required setting every line is heard; otherwise both handshaking and stop bits must
    // match.
    return !LineRequired || (LineHandshaking == RequiredHandshaking && LineStopBits == RequiredStopBits);
}

std::vector<std::uint8_t> VirtualRadio::Receive(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    if (!HearsLine()) {
        // Noise: nothing is understood and a command in progress is lost.
        Pending.clear();
        // The new bytes are dropped too, so a command has to be sent again in full once the line
        // matches.
        return out;
    }
    Pending.insert(Pending.end(), bytes.begin(), bytes.end());
    // One piece can yield several replies, or none while a command is still incomplete.
    Parse(out);
    return out;
}

void VirtualRadio::Reply(std::vector<std::uint8_t>& out, std::vector<std::uint8_t> reply) {
    // The count rises even for replies that are then suppressed, so fault positions count every
    // reply the radio tried to make.
    ++RepliesCount;
    // With SilentAfter 3, replies 1 to 3 go out and every later one is swallowed.
    if (Faults.SilentAfter > 0 && RepliesCount > Faults.SilentAfter) return;
    // A reply whose number matches both DropReply and CorruptReply is only dropped.
    if (RepliesCount == Faults.DropReply) return;
    if (RepliesCount == Faults.CorruptReply) reply[0] = static_cast<std::uint8_t>(~reply[0]);
    out.insert(out.end(), reply.begin(), reply.end());
}

void VirtualRadio::Parse(std::vector<std::uint8_t>& out) {
    for (;;) {
        if (ModeNow != RadioMode::Programming) {
            // Waiting for the entry command anywhere in the stream.
            const auto it =
                std::search(Pending.begin(), Pending.end(), EntryCommand.begin(), EntryCommand.end());
            // The last six bytes are kept (one less than the entry command), so an entry command
            // split across two Receive calls is still found.
            if (it == Pending.end()) {
                // Keep a tail that may be the start of the entry command.
                if (Pending.size() > EntryCommand.size() - 1)
                    Pending.erase(Pending.begin(),
                                  Pending.end() - static_cast<std::ptrdiff_t>(EntryCommand.size() - 1));
                return;
            }
            // Everything before the entry command is discarded along with it.
            Pending.erase(Pending.begin(), it + static_cast<std::ptrdiff_t>(EntryCommand.size()));
            ++EntriesSeen;
            ++EntryRunLength;
            CommandLog.push_back({'V', -1, 0});
            // A silent entry is counted and logged but leaves the radio Idle, so the search starts
            // again for the next entry command.
            if (EntriesSeen <= Faults.SilentEntries) continue;
            ModeNow = RadioMode::Programming;
            Reply(out, {Ack});
            continue;
        }
        std::size_t consumed = 0;
        // Stops when the buffer is empty or the command at its front is incomplete; the partial
        // bytes stay for the next Receive.
        if (Pending.empty() || !TryProgrammingCommand(out, consumed)) return;
        Pending.erase(Pending.begin(), Pending.begin() + static_cast<std::ptrdiff_t>(consumed));
    }
}

// Handles the command at the front of Pending. Returns false when more bytes
// are needed; otherwise sets consumed (an unknown byte is skipped).
bool VirtualRadio::TryProgrammingCommand(std::vector<std::uint8_t>& out, std::size_t& consumed) {
    const std::span<const std::uint8_t> p(Pending);
    const std::uint8_t kind = p[0];
    // Any command but the entry command breaks a run of entry commands.
    auto log = [&](int address = -1, int length = 0) {
        CommandLog.push_back({kind, address, length});
        EntryRunLength = 0;
    };
    auto logEntry = [&] {
        CommandLog.push_back({kind, -1, 0});
        ++EntryRunLength;
    };
    switch (kind) {
        case 'V': {
            // The entry command again (a new session), or the write-version frame.
            if (StartsWith(p, EntryCommand)) {
                // Only a partial prefix has fewer bytes here. A complete entry is consumed,
                // counted and answered unless still within SilentEntries, and the mode stays
                // Programming.
                if (p.size() < EntryCommand.size()) return false;
                consumed = EntryCommand.size();
                ++EntriesSeen;
                logEntry();
                if (EntriesSeen > Faults.SilentEntries) Reply(out, {Ack});
                return true;
            }
            // Any other 'V' is a ten-byte version frame, and its nine bytes after the 'V' replace
            // all the version bytes.
            if (p.size() < VersionFrameSize) return false;
            std::copy(p.begin() + 1, p.begin() + VersionFrameSize, Version.begin());
            consumed = VersionFrameSize;
            log();
            Reply(out, {Ack});
            return true;
        }
        case 0x02: {
            consumed = 1;
            log();
            // The identity reply is 8 bytes: 'P', the four type characters, the band code, the
            // model byte and a zero.
            Reply(out, {'P', static_cast<std::uint8_t>(Ident.Type[0]),
                        static_cast<std::uint8_t>(Ident.Type[1]), static_cast<std::uint8_t>(Ident.Type[2]),
                        static_cast<std::uint8_t>(Ident.Type[3]), Ident.BandCode, Ident.ModelByte, 0x00});
            return true;
        }
        case Ack: {
            consumed = 1;
            log();
            Reply(out, {Ack});
            return true;
        }
        case 'R': {
            if (p.size() < 4) return false;
            consumed = 4;
            // The address is big-endian: bytes 02 80 give 0x280 = 640.
            const int address = p[1] << 8 | p[2];
            const int length = p[3];
            log(address, length);
            // A zero length or a block past the 1024 bytes is consumed and logged but gets no
            // reply.
            if (length == 0 || address + length > static_cast<int>(MemorySize)) return true;
            std::vector<std::uint8_t> reply{'W', p[1], p[2], p[3]};
            reply.insert(reply.end(), Mem.begin() + address, Mem.begin() + address + length);
            Reply(out, std::move(reply));
            return true;
        }
        case 'W': {
            if (p.size() < 4) return false;
            const int address = p[1] << 8 | p[2];
            const int length = p[3];
            // Waits until the header and all length data bytes have arrived, at most 4 + 255.
            if (p.size() < static_cast<std::size_t>(4 + length)) return false;
            consumed = 4 + length;
            log(address, length);
            // An empty or out-of-range write is consumed without changing memory or replying.
            if (length == 0 || address + length > static_cast<int>(MemorySize)) return true;
            std::copy(p.begin() + 4, p.begin() + 4 + length, Mem.begin() + address);
            Reply(out, {Ack});
            return true;
        }
        case 'E': {
            consumed = 1;
            log();
            // The acknowledgement goes out before the mode returns to Idle, and the callback runs
            // after Completed is raised.
            Reply(out, {Ack});
            ModeNow = RadioMode::Idle;
            ++Completed;
            if (OnSessionCompleted) OnSessionCompleted();
            return true;
        }
        case 'N': {
            if (p.size() < 3) return false;
            if (StartsWith(p, "NRK")) {
                consumed = 3;
                log();
                // The reply is 'NTK-', the 29 Info bytes and a checksum byte: 34 bytes, the same
                // size as the frame the PC writes back.
                std::vector<std::uint8_t> reply{'N', 'T', 'K', '-'};
                reply.insert(reply.end(), Info.begin(), Info.end());
                reply.push_back(0);
                // The placeholder 0 is replaced by the sum of bytes 1 to 32.
                reply.back() = Checksum(reply);
                Reply(out, std::move(reply));
                return true;
            }
            if (StartsWith(p, "NTKK")) {
                if (p.size() < InfoFrameSize) return false;
                consumed = InfoFrameSize;
                log();
                const auto frame = p.first(InfoFrameSize);
                // A frame with a wrong checksum is consumed and logged but neither stored nor
                // acknowledged.
                if (Checksum(frame) != frame.back()) return true;
                // Kept as sent: the PC sends the type number ("5707") it read.
                std::copy(frame.begin() + 4, frame.begin() + 33, Info.begin());
                Reply(out, {Ack});
                return true;
            }
            // An 'NTK' that could still become 'NTKK' waits; any other start with 'N' drops one
            // byte without logging.
            if (StartsWith(p, "NTK") && p.size() < 4) return false;
            consumed = 1;
            return true;
        }
        case 'P': {
            consumed = 1;
            log();
            // The reply has the shape of a version frame: 'V' followed by the nine version bytes.
            std::vector<std::uint8_t> reply{'V'};
            reply.insert(reply.end(), Version.begin(), Version.end());
            Reply(out, std::move(reply));
            return true;
        }
        default:
            // Unknown bytes are skipped one at a time without logging, so they neither appear in
            // the log nor break an entry run.
            consumed = 1;
            return true;
    }
}

}  // namespace vrt::sim
