// The connection check over made-up system states: what it reports for each
// thing that goes wrong with a cable on Linux, and whether that blocks.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "serial/ConnectionDoctor.h"

namespace vrt::doctor {
namespace {

// An adapter that passes every check: named device and by-id link, USB ids, openable, the user in
// its group both now and in the group list, and ModemManager ignoring it; each case breaks only
// what its check looks at.
Adapter Ch340() {
    Adapter a;
    a.Device = "/dev/ttyUSB0";
    a.ById = "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0";
    a.Usb = true;
    a.Vendor = 0x1a86;
    a.Product = 0x7523;
    a.Release = 0x0264;
    a.Description = "QinHeng USB Serial";
    a.CanOpen = true;
    a.Group = "dialout";
    a.InGroupNow = a.InGroupListed = true;
    a.ModemManagerIgnores = true;
    return a;
}

// The baseline every case starts from; the user name reappears in the expected usermod line, and
// fields not set here keep SystemState's defaults.
SystemState Healthy() {
    SystemState s;
    s.User = "ham";
    s.CableRuleInstalled = true;
    s.Adapters = {Ch340()};
    return s;
}

// Blocks is what Blocks() must give for the whole list; Severity and Expected must match together
// in one single finding.
struct Case {
    const char* Name;
    SystemState State;
    bool Blocks;
    Level Severity;        // of the finding that says it
    const char* Expected;  // part of that finding's line
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // Each case starts from a fresh Healthy copy, so changes do not carry over between rows.
    auto add = [&](const char* name, auto change, bool blocks, Level level, const char* expected) {
        SystemState s = Healthy();
        change(s);
        cases.push_back({name, s, blocks, level, expected});
    };
    // Even a healthy state must name the chip from the ids set in Ch340.
    add("healthy", [](SystemState&) {}, false, Level::Ok, "WCH CH340 (1a86:7523)");
    add("by-id name shown", [](SystemState&) {}, false, Level::Ok, "usb-1a86_USB_Serial-if00-port0");
    add("no cable", [](SystemState& s) { s.Adapters.clear(); }, true, Level::Blocking, "plug the programming cable in");
    add("not in the group", [](SystemState& s) {
            // All three group fields false expect the usermod line; the later case keeps
            // InGroupListed true and expects the log-out advice instead.
            s.Adapters[0].CanOpen = s.Adapters[0].InGroupNow = s.Adapters[0].InGroupListed = false;
        }, true, Level::Blocking, "sudo usermod -aG dialout ham");
    // Same access failure as above, but without the cable rule the package is offered instead.
    add("no rule: the package is offered", [](SystemState& s) {
            s.CableRuleInstalled = false;
            s.Adapters[0].CanOpen = s.Adapters[0].InGroupNow = s.Adapters[0].InGroupListed = false;
        }, true, Level::Blocking, "vrt5810 package");
    add("added to the group but not logged in again", [](SystemState& s) {
            s.Adapters[0].CanOpen = s.Adapters[0].InGroupNow = false;
        }, true, Level::Blocking, "Log out and in again");
    // Clearing Device and ById leaves a USB adapter with no port; which finding follows depends on
    // brltty running here, or on the ids in the next cases.
    add("brltty took the cable", [](SystemState& s) {
            s.BrlttyInstalled = s.BrlttyRunning = true;
            s.Adapters[0].Device.clear();
            s.Adapters[0].ById.clear();
        }, true, Level::Blocking, "sudo apt remove brltty");
    add("brltty installed, cable still a port", [](SystemState& s) { s.BrlttyInstalled = true; },
        false, Level::Warning, "brltty is installed");
    add("driver not loaded", [](SystemState& s) {
            s.Adapters[0].Device.clear();
            s.Adapters[0].ById.clear();
            s.Adapters[0].Vendor = 0x10c4;
            s.Adapters[0].Product = 0xea60;
        }, true, Level::Blocking, "sudo modprobe cp210x");
    // Unlike the driver case, ById is kept and only the product id is zeroed.
    add("FTDI imitation with its id erased", [](SystemState& s) {
            s.Adapters[0].Device.clear();
            s.Adapters[0].Vendor = 0x0403;
            s.Adapters[0].Product = 0x0000;
        }, true, Level::Blocking, "ftdi_sio/new_id");
    // A running ModemManager warns only when the adapter is not ignored; the next case keeps the
    // ignore and stays Ok.
    add("ModemManager without the rule", [](SystemState& s) {
            s.ModemManagerRunning = true;
            s.CableRuleInstalled = false;
            s.Adapters[0].ModemManagerIgnores = false;
        }, false, Level::Warning, "sudo systemctl stop ModemManager");
    add("ModemManager told to leave it alone", [](SystemState& s) { s.ModemManagerRunning = true; },
        false, Level::Ok, "you may read and write it");
    // This case and the next share ids and differ only in Release, so the warning depends on the
    // release alone.
    add("old PL2303", [](SystemState& s) {
            s.Adapters[0].Vendor = 0x067b;
            s.Adapters[0].Product = 0x2303;
            s.Adapters[0].Release = 0x0300;
        }, false, Level::Warning, "PL2303HXA/XA (067b:2303)");
    add("newer PL2303 is fine", [](SystemState& s) {
            s.Adapters[0].Vendor = 0x067b;
            s.Adapters[0].Product = 0x2303;
            s.Adapters[0].Release = 0x0400;
        }, false, Level::Ok, "Prolific PL2303 (067b:2303)");
    add("unknown chip", [](SystemState& s) { s.Adapters[0].Vendor = 0x1234; }, false, Level::Note,
        "not known in programming cables");
    add("no by-id name", [](SystemState& s) { s.Adapters[0].ById.clear(); }, false, Level::Note,
        "no /dev/serial/by-id name");
    add("port in use", [](SystemState& s) { s.Adapters[0].HeldBy = {"minicom (pid 4242)"}; }, true,
        Level::Blocking, "in use by minicom (pid 4242)");
    // A named port whose adapter does not exist blocks on its own.
    add("--port names nothing", [](SystemState& s) {
            s.Port = "/dev/ttyUSB7";
            s.Adapters = {Adapter{.Device = "/dev/ttyUSB7", .Exists = false}};
        }, true, Level::Blocking, "/dev/ttyUSB7: no such port");
    // Port given without /dev; the probe reports the setting that answered.
    add("a radio answers", [](SystemState& s) {
            s.Port = "ttyUSB0";
            s.RadioProbe = Probe{.Answered = true, .Handshaking = 2, .StopBits = 2};
        }, false, Level::Ok, "a radio answered (handshaking RTS, 2 stop bits)");
    // A default Probe counts as no answer.
    add("no radio answers", [](SystemState& s) {
            s.Port = "ttyUSB0";
            s.RadioProbe = Probe{};
        }, true, Level::Blocking, "no radio answered at any setting");
    // A pseudo-terminal with ModemManager running must still come out Ok.
    add("a pseudo-terminal is not a USB adapter", [](SystemState& s) {
            s.Port = "/dev/pts/3";
            s.Adapters = {Adapter{.Device = "/dev/pts/3", .CanOpen = true}};
            s.ModemManagerRunning = true;
        }, false, Level::Ok, "/dev/pts/3: you may read and write it");
    return cases;
}

TEST(ConnectionDoctor, FindingsForEachSystemState) {
    for (const Case& c : Cases()) {
        const auto findings = Diagnose(c.State);
        const std::string report = ReportText(findings);
        EXPECT_EQ(Blocks(findings), c.Blocks) << c.Name << "\n" << report;
        // Passes when any finding has the case's severity and contains the expected text.
        const bool said = std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.Severity == c.Severity && f.Text.find(c.Expected) != std::string::npos;
        });
        EXPECT_TRUE(said) << c.Name << ": expected \"" << c.Expected << "\"\n" << report;
        // Each finding must fit on one report line.
        for (const Finding& f : findings) EXPECT_EQ(f.Text.find('\n'), std::string::npos) << f.Text;
    }
}

TEST(ConnectionDoctor, ReportEndsWithTheVerdict) {
    const auto healthy = Diagnose(Healthy());
    // Healthy must give Ok findings only, not merely no blocking ones.
    EXPECT_TRUE(std::all_of(healthy.begin(), healthy.end(), [](const Finding& f) { return f.Severity == Level::Ok; }));
    const auto good = ReportText(healthy);
    // The report opens with a four-character mark, "ok  " or "FAIL".
    EXPECT_EQ(good.substr(0, 4), "ok  ");
    EXPECT_NE(good.find("Nothing found that blocks programming."), std::string::npos) << good;
    SystemState none = Healthy();
    none.Adapters.clear();
    const auto bad = ReportText(Diagnose(none));
    EXPECT_EQ(bad.substr(0, 4), "FAIL");
    EXPECT_NE(bad.find("Programming is blocked"), std::string::npos) << bad;
}

// The cable rule gives access to every chip a driver serves.
TEST(ConnectionDoctor, CableRuleCoversEveryKnownChip) {
    // The path comes from the VRT_CABLE_RULE macro; ASSERT ends the test if the file cannot be
    // opened.
    std::ifstream in(VRT_CABLE_RULE);
    ASSERT_TRUE(in) << VRT_CABLE_RULE;
    std::stringstream text;
    text << in.rdbuf();
    for (const Chip& chip : KnownChips()) {
        // Chips with an empty driver name are skipped.
        if (!*chip.Driver) continue;
        // Doubled braces give literal braces, and {:04x} gives four lowercase hex digits, e.g.
        // vendor 0x067b becomes "067b".
        const std::string match =
            fmt::format("ATTRS{{idVendor}}==\"{:04x}\", ATTRS{{idProduct}}==\"{:04x}\"", chip.Vendor, chip.Product);
        EXPECT_NE(text.str().find(match), std::string::npos) << chip.Name;
    }
    // The rule must also contain these three pieces literally.
    for (const char* needed : {"TAG+=\"uaccess\"", "ENV{ID_MM_DEVICE_IGNORE}=\"1\"", "SUBSYSTEM!=\"tty\""})
        EXPECT_NE(text.str().find(needed), std::string::npos) << needed;
}

}  // namespace
}  // namespace vrt::doctor
