#pragma once
// The radio side of the programming link: a radio with its 1024-byte memory,
// information record, version and identity, answering the programming-mode
// commands. Bytes go in as they arrive (in any pieces) and the reply bytes
// come out; there is no clock and no I/O here, so the same radio serves the
// in-process tests and the pseudo-terminal program.
//
// Faults can be injected (FaultPlan) and the radio can be made to hear only
// one line setting (handshaking and stop bits), as a real radio behind a
// cable set up otherwise would hear only noise.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrt::sim {

inline constexpr std::size_t MemorySize = 1024;
using Memory = std::array<std::uint8_t, MemorySize>;

struct FaultPlan {
    int SilentEntries = 0;  // the first K entry commands get no answer
    int DropReply = 0;      // the Nth reply (1-based, counted over the radio's life) is not sent; 0 none
    int CorruptReply = 0;   // the Nth reply is sent with its first byte inverted; 0 none
    int ReplyDelayMs = 0;  // how long the radio takes before answering (applied by whoever carries the bytes)
    int SilentAfter = 0;   // after N replies the radio says nothing more; 0 never
};

struct RadioIdentity {
    std::uint8_t ModelByte = 252;                  // 252 5810, 249 517, 248 618/4716
    std::uint8_t BandCode = 65;                    // 65 = 400 - 470 MHz
    std::array<char, 4> Type{'5', '8', '1', '0'};  // the four characters after 'P' in the identity reply
};

// The identity of a radio of this model text ("5810", "4716", "618", "517")
// and band text ("400 - 470 MHz").
RadioIdentity IdentityOf(std::string_view model, std::string_view band);

enum class RadioMode { Idle, Programming, TestMode };

class VirtualRadio {
public:
    VirtualRadio();
    explicit VirtualRadio(RadioIdentity identity);

    // Bytes from the PC (any piece of the stream); returns what the radio
    // answers to them (possibly nothing, possibly several replies).
    std::vector<std::uint8_t> Receive(std::span<const std::uint8_t> bytes);

    // The line setting the PC side uses now. Until one is required
    // (RequireLine) every setting is heard; otherwise bytes sent with another
    // setting are not understood (no answer) and break off a command in
    // progress.
    void SetLine(int handshaking, int stopBits);
    void RequireLine(int handshaking, int stopBits);
    bool HearsLine() const;

    Memory& MemoryBytes() { return Mem; }
    const Memory& MemoryBytes() const { return Mem; }

    // Information record: bytes 4..32 of the information frame (29 bytes:
    // type number, variant, FF, band code, FF, serial number, FF).
    std::array<std::uint8_t, 29>& InfoBytes() { return Info; }
    const std::array<std::uint8_t, 29>& InfoBytes() const { return Info; }
    // Version: bytes 1..9 of the version frame.
    std::array<std::uint8_t, 9>& VersionBytes() { return Version; }
    const std::array<std::uint8_t, 9>& VersionBytes() const { return Version; }
    RadioIdentity& Identity() { return Ident; }

    FaultPlan Faults;

    RadioMode Mode() const { return ModeNow; }
    int EntryCommandsSeen() const { return EntriesSeen; }
    // Entry commands since the last other command (answered or not).
    int EntryRun() const { return EntryRunLength; }
    int RepliesMade() const { return RepliesCount; }
    // Number of programming sessions ended with the end command.
    int CompletedSessions() const { return Completed; }
    // Called at the end command of a programming session (e.g. to save the
    // memory to a file).
    std::function<void()> OnSessionCompleted;
    // Every command the radio understood, in order, by its first byte
    // ('V' entry and version, 0x02, 0x06, 'R', 'W', 'E', 'N', 'P'), with the
    // address of read and write blocks: for tests that check the sequence.
    struct Command {
        std::uint8_t Kind = 0;
        int Address = -1;
        int Length = 0;
    };
    const std::vector<Command>& Log() const { return CommandLog; }

private:
    void Parse(std::vector<std::uint8_t>& out);
    bool TryProgrammingCommand(std::vector<std::uint8_t>& out, std::size_t& consumed);
    void Reply(std::vector<std::uint8_t>& out, std::vector<std::uint8_t> reply);

    RadioIdentity Ident;
    Memory Mem{};
    std::array<std::uint8_t, 29> Info{};
    std::array<std::uint8_t, 9> Version{};
    RadioMode ModeNow = RadioMode::Idle;
    std::vector<std::uint8_t> Pending;
    bool LineRequired = false;
    int RequiredHandshaking = 0;
    int RequiredStopBits = 1;
    int LineHandshaking = 0;
    int LineStopBits = 1;
    int EntriesSeen = 0;
    int EntryRunLength = 0;
    int RepliesCount = 0;
    int Completed = 0;
    std::vector<Command> CommandLog;
};

}  // namespace vrt::sim
