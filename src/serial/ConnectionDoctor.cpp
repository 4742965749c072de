/*
 * Turns a snapshot of the system into findings ranked by severity, each with advice. Diagnose runs
 * CheckPort on each adapter (existence, portless chip, chip identity, by-id name, access, holders,
 * ModemManager), then the general brltty warning, then the radio probe, all appended to one list
 * in that order. Chips are identified through FindChip over the static Chips table. Blocks and
 * ReportText only read the finished list.
 */
#include "serial/ConnectionDoctor.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vrt::doctor {

namespace {

constexpr const char* Pl2303Old =
    "a PL2303 model made until 2012 and widely imitated since; if the radio does not answer, "
    "a cable with a CH340, CP210x or FTDI chip is the safer choice";

// Entries match on vendor and product, with Release as an optional exact bcdDevice: 067b:2303 at
// release 0x0300 hits the HXA/XA entry and its warning, and any other release hits the plain
// PL2303 entry. An entry with an empty Driver and a Problem gets its Problem text as the only
// advice.
constexpr std::array<Chip, 19> Chips{{
    {0x1a86, 0x7523, 0, "WCH CH340", "ch341", true, nullptr},
    {0x1a86, 0x5523, 0, "WCH CH341", "ch341", false, nullptr},
    {0x10c4, 0xea60, 0, "Silicon Labs CP210x", "cp210x", true, nullptr},
    {0x10c4, 0xea70, 0, "Silicon Labs CP2105", "cp210x", false, nullptr},
    {0x10c4, 0xea71, 0, "Silicon Labs CP2108", "cp210x", false, nullptr},
    {0x067b, 0x2303, 0x0300, "Prolific PL2303HXA/XA", "pl2303", false, Pl2303Old},
    {0x067b, 0x2303, 0, "Prolific PL2303", "pl2303", false, nullptr},
    {0x067b, 0x23a3, 0, "Prolific PL2303GC", "pl2303", false, nullptr},
    {0x067b, 0x23b3, 0, "Prolific PL2303GB", "pl2303", false, nullptr},
    {0x067b, 0x23c3, 0, "Prolific PL2303GT", "pl2303", false, nullptr},
    {0x067b, 0x23d3, 0, "Prolific PL2303GL", "pl2303", false, nullptr},
    {0x067b, 0x23e3, 0, "Prolific PL2303GE", "pl2303", false, nullptr},
    {0x067b, 0x23f3, 0, "Prolific PL2303GS", "pl2303", false, nullptr},
    {0x0403, 0x6001, 0, "FTDI FT232R", "ftdi_sio", false, nullptr},
    {0x0403, 0x6010, 0, "FTDI FT2232", "ftdi_sio", false, nullptr},
    {0x0403, 0x6011, 0, "FTDI FT4232", "ftdi_sio", false, nullptr},
    {0x0403, 0x6014, 0, "FTDI FT232H", "ftdi_sio", false, nullptr},
    {0x0403, 0x6015, 0, "FTDI FT-X", "ftdi_sio", false, nullptr},
    // An imitation FTDI chip whose product id a driver update wiped: no
    // driver takes it until told to.
    {0x0403, 0x0000, 0, "FTDI imitation with its product id erased (0000)", "", false,
     "no driver takes it as it is: echo 0403 0000 | sudo tee /sys/bus/usb-serial/drivers/ftdi_sio/new_id "
     "(after sudo modprobe ftdi_sio), or use another cable"},
}};

// Zero-padded lower-case hex, so vendor 0x67b with product 0x2303 gives "067b:2303".
std::string Ids(const Adapter& a) { return fmt::format("{:04x}:{:04x}", a.Vendor, a.Product); }

// A portless chip has no device name, so it is named by its ids.
std::string Name(const Adapter& a) { return a.Device.empty() ? "USB adapter " + Ids(a) : a.Device; }

std::string ChipName(const Adapter& a) {
    const Chip* chip = FindChip(a.Vendor, a.Product, a.Release);
    // For example "WCH CH340 (1a86:7523)"; an unknown chip shows only its ids.
    return chip ? fmt::format("{} ({})", chip->Name, Ids(a)) : Ids(a);
}

std::string Holders(const std::vector<std::string>& held) {
    std::string text;
    for (const auto& h : held) text += (text.empty() ? "" : ", ") + h;
    return text;
}

void Add(std::vector<Finding>& out, Level level, std::string text) { out.push_back({level, std::move(text)}); }

// A chip that no driver made a port of.
void CheckPortless(const SystemState& s, const Adapter& a, std::vector<Finding>& out) {
    const Chip* chip = FindChip(a.Vendor, a.Product, a.Release);
    // This is checked first so that a chip without a driver gets its own advice rather than a
    // modprobe with an empty module name; `!*chip->Driver` tests for an empty string. An unknown
    // chip falls through every branch and adds nothing.
    if (chip && chip->Problem && !*chip->Driver) {
        Add(out, Level::Blocking, fmt::format("{}: {}: {}", Name(a), chip->Name, chip->Problem));
    } else if (chip && chip->ClaimedByBrltty && s.BrlttyInstalled) {
        Add(out, Level::Blocking,
            fmt::format("{}: {} has no serial port: brltty took it for a braille display. "
                        "Run: sudo apt remove brltty (or, to keep it: sudo systemctl mask brltty-udev.service), "
                        "then plug the cable in again",
                        Name(a), chip->Name));
    } else if (chip) {
        Add(out, Level::Blocking,
            fmt::format("{}: {} has no serial port: its driver is not loaded. Run: sudo modprobe {}, then plug "
                        "the cable in again",
                        Name(a), chip->Name, chip->Driver));
    }
}

void CheckAccess(const SystemState& s, const Adapter& a, std::vector<Finding>& out) {
    if (a.CanOpen) {
        Add(out, Level::Ok, a.Device + ": you may read and write it");
        return;
    }
    const std::string group = a.Group.empty() ? "dialout" : a.Group;
    // The package hint is added only for USB ports, and only when the cable rule is missing.
    const std::string rule =
        s.CableRuleInstalled || !a.Usb ? ""
                                       : " (installing the vrt5810 package instead gives the user at the seat "
                                         "access to the usual cable chips)";
    // Being listed in the group database but not holding the group means the session began before
    // the user was added, so a new login or newgrp is enough.
    if (a.InGroupListed && !a.InGroupNow) {
        Add(out, Level::Blocking,
            fmt::format("{}: no access: you were added to group {} after this session began. Log out and in "
                        "again (or run: newgrp {})",
                        a.Device, group, group));
    } else {
        // With no user name, the advice carries the literal $USER for the shell to expand.
        Add(out, Level::Blocking,
            fmt::format("{}: no access (it belongs to group {}). Run: sudo usermod -aG {} {}, then log out and "
                        "in again{}",
                        a.Device, group, group, s.User.empty() ? "$USER" : s.User, rule));
    }
}

void CheckPort(const SystemState& s, const Adapter& a, std::vector<Finding>& out) {
    if (!a.Exists) {
        Add(out, Level::Blocking,
            a.Device + ": no such port. Plug the cable in; `vrt5810-cli ports` lists the ports there are");
        return;
    }
    // An adapter without a device name is a chip that no driver made a port of; it gets only the
    // portless advice, with no access, holder or ModemManager checks.
    if (a.Device.empty()) {
        CheckPortless(s, a, out);
        return;
    }
    // Chip and by-id lines are for USB ports only; other serial ports go straight to the access
    // check.
    if (a.Usb) {
        const Chip* chip = FindChip(a.Vendor, a.Product, a.Release);
        std::string about = fmt::format("{}: {}", a.Device, ChipName(a));
        if (!a.Description.empty()) about += ", \"" + a.Description + "\"";
        // Once a port exists, a known problem is a warning and not blocking, and an unknown chip
        // is only a note.
        if (chip && chip->Problem) {
            Add(out, Level::Warning, about + ": " + chip->Problem);
        } else if (!chip) {
            Add(out, Level::Note, about + ": a chip not known in programming cables; it may work all the same");
        } else {
            Add(out, Level::Ok, about);
        }
        if (!a.ById.empty()) {
            Add(out, Level::Ok, a.Device + ": stays reachable as " + a.ById);
        } else {
            Add(out, Level::Note, a.Device + ": has no /dev/serial/by-id name; its system name may change when "
                                             "the cable is plugged in again");
        }
    }
    CheckAccess(s, a, out);
    if (!a.HeldBy.empty())
        Add(out, Level::Blocking,
            fmt::format("{}: in use by {}. Close that program first", a.Device, Holders(a.HeldBy)));
    // Only USB ports that udev has not marked ID_MM_DEVICE_IGNORE get this warning. With the cable
    // rule installed, the advice is to replug so that the rule applies.
    if (a.Usb && s.ModemManagerRunning && !a.ModemManagerIgnores)
        Add(out, Level::Warning,
            fmt::format("{}: ModemManager is running and probes new serial ports, which can disturb the radio "
                        "for a while after plugging in. {}",
                        a.Device,
                        s.CableRuleInstalled ? "Plug the cable in again so the cable rule applies"
                                             : "Install the vrt5810 package (its udev rule tells ModemManager to "
                                               "leave the cable alone) or run: sudo systemctl stop ModemManager"));
}

void CheckBrltty(const SystemState& s, std::vector<Finding>& out) {
    if (!s.BrlttyInstalled) return;
    // Checks whether some adapter is a portless chip that brltty claims; if so, the general
    // warning is left out.
    const bool portlessVictim = std::any_of(s.Adapters.begin(), s.Adapters.end(), [](const Adapter& a) {
        const Chip* chip = FindChip(a.Vendor, a.Product, a.Release);
        return a.Device.empty() && chip && chip->ClaimedByBrltty;
    });
    if (portlessVictim) return;  // said with the adapter
    Add(out, Level::Warning,
        "brltty is installed: it takes CH340 and CP210x cables for braille displays when they are plugged in. "
        "Unless you use a braille display, run: sudo apt remove brltty");
}

void CheckProbe(const SystemState& s, std::vector<Finding>& out) {
    // Nothing is said about a probe unless both a probe result and a --port name are present,
    // since each finding names that port.
    if (!s.RadioProbe || !s.Port) return;
    const Probe& p = *s.RadioProbe;
    // An error means the port could not be tried, and it takes precedence over Answered.
    if (!p.Error.empty()) {
        Add(out, Level::Blocking, fmt::format("{}: could not be tried for a radio: {}", *s.Port, p.Error));
    } else if (p.Answered) {
        static constexpr const char* handshaking[] = {"None", "XOnXOff", "RTS", "RTSXOnXOff"};
        // Handshaking is masked to 0..3 before indexing, so 5 shows as "XOnXOff"; 2 stop bits
        // print as "2 stop bits".
        Add(out, Level::Ok,
            fmt::format("{}: a radio answered (handshaking {}, {} stop bit{})", *s.Port,
                        handshaking[p.Handshaking & 3], p.StopBits, p.StopBits == 1 ? "" : "s"));
    } else {
        Add(out, Level::Blocking,
            fmt::format("{}: no radio answered at any setting. Check that the radio is switched on and the "
                        "cable's plug is pushed fully into its socket",
                        *s.Port));
    }
}

}  // namespace

std::span<const Chip> KnownChips() { return Chips; }

// An exact-release match is returned at once, and only for a nonzero release. Otherwise the first
// any-release entry is kept, so release 0 never picks the HXA/XA entry.
const Chip* FindChip(std::uint16_t vendor, std::uint16_t product, std::uint16_t release) {
    const Chip* any = nullptr;
    for (const Chip& chip : Chips) {
        if (chip.Vendor != vendor || chip.Product != product) continue;
        if (chip.Release == release && release != 0) return &chip;
        if (chip.Release == 0 && !any) any = &chip;
    }
    return any;
}

std::vector<Finding> Diagnose(const SystemState& state) {
    std::vector<Finding> out;
    // With no adapters, this blocking line is the only adapter finding; the brltty and probe
    // checks still run.
    if (state.Adapters.empty())
        Add(out, Level::Blocking,
            "no USB serial adapter found: plug the programming cable in (lsusb lists what is connected)");
    for (const Adapter& adapter : state.Adapters) CheckPort(state, adapter, out);
    CheckBrltty(state, out);
    CheckProbe(state, out);
    return out;
}

bool Blocks(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.Severity == Level::Blocking; });
}

std::string ReportText(const std::vector<Finding>& findings) {
    // Indexed by Level's numeric value (Ok 0 through Blocking 3); each mark is four characters
    // wide, so the texts line up.
    static constexpr const char* marks[] = {"ok  ", "note", "warn", "FAIL"};
    std::string text;
    for (const Finding& f : findings) text += fmt::format("{}  {}\n", marks[static_cast<int>(f.Severity)], f.Text);
    text += Blocks(findings) ? "Programming is blocked: see the FAIL lines above.\n"
                             : "Nothing found that blocks programming.\n";
    return text;
}

}  // namespace vrt::doctor
