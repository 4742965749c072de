/*
 * Gathers the facts the connection doctor diagnoses from /sys, /dev, /proc, the udev database and
 * the user and group databases. InspectSystem checks whether two named daemons and the cable udev
 * rule are present. It then inspects either the one port asked for or, in sorted order, every tty
 * whose sysfs device sits under a USB device. Each port becomes an Adapter through InspectPort.
 * USB devices that produced no tty are added only when FindChip recognizes their ids.
 */
#include "serial/SystemInspect.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace vrt::doctor {

namespace fs = std::filesystem;

namespace {

std::string ReadLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// A missing, empty or non-hex file gives 0; text "00ff" gives 255.
std::uint16_t ReadHex(const fs::path& file) {
    try {
        return static_cast<std::uint16_t>(std::stoul(ReadLine(file), nullptr, 16));
    } catch (...) {
        return 0;
    }
}

fs::path Canonical(const fs::path& p) {
    std::error_code ec;
    const fs::path c = fs::canonical(p, ec);
    // A path that does not resolve gives an empty path instead of throwing.
    return ec ? fs::path() : c;
}

// The USB device folder in /sys above a sysfs path, or empty.
fs::path UsbDeviceAbove(fs::path p) {
    // Walks up one folder at a time, stopping at the root, and returns the nearest folder that
    // holds both USB id files.
    for (; !p.empty() && p != p.root_path(); p = p.parent_path())
        if (fs::exists(p / "idVendor") && fs::exists(p / "idProduct")) return p;
    return {};
}

void FillUsb(Adapter& a, const fs::path& usb) {
    a.Usb = true;
    a.Vendor = ReadHex(usb / "idVendor");
    a.Product = ReadHex(usb / "idProduct");
    a.Release = ReadHex(usb / "bcdDevice");
    const std::string maker = ReadLine(usb / "manufacturer"), product = ReadLine(usb / "product");
    // Joins whichever of manufacturer and product exist: both give "maker product", one gives that
    // one, and neither gives empty.
    a.Description = maker.empty() ? product : product.empty() ? maker : maker + " " + product;
}

std::string ByIdOf(const fs::path& device) {
    std::error_code ec;
    const fs::path target = Canonical(device);
    for (const auto& link : fs::directory_iterator("/dev/serial/by-id", ec))
        if (Canonical(link.path()) == target) return link.path().string();
    return {};
}

bool HasGroup(gid_t gid) {
    // Called with size 0, getgroups returns the number of supplementary groups. The effective
    // group is tested separately because that list need not contain it.
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(n, 0)));
    if (n > 0 && ::getgroups(n, groups.data()) < 0) return false;
    return ::getegid() == gid || std::find(groups.begin(), groups.end(), gid) != groups.end();
}

bool GroupListsUser(gid_t gid, const std::string& user) {
    if (user.empty()) return false;
    const passwd* pw = ::getpwnam(user.c_str());
    if (!pw) return false;
    int n = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(n));
    // getgrouplist returns -1 when 64 slots are too few and sets n to the number needed; the list
    // is grown once and fetched again. On success n holds the count actually filled, so the vector
    // is cut to it.
    if (::getgrouplist(user.c_str(), pw->pw_gid, groups.data(), &n) < 0) {
        groups.resize(static_cast<std::size_t>(n));
        if (::getgrouplist(user.c_str(), pw->pw_gid, groups.data(), &n) < 0) return false;
    }
    groups.resize(static_cast<std::size_t>(n));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

// What the udev database says of a character device.
bool UdevSays(const struct stat& st, const std::string& entry) {
    // udev keeps one file per character device, named after its numbers, e.g. 188:0 reads
    // /run/udev/data/c188:0; the entry must equal a whole line.
    std::ifstream in("/run/udev/data/c" + std::to_string(major(st.st_rdev)) + ":" + std::to_string(minor(st.st_rdev)));
    std::string line;
    while (std::getline(in, line))
        if (line == entry) return true;
    return false;
}

// Processes with the device open (those of other users only when we may
// look), and the owner named in a UUCP lock file.
std::vector<std::string> HoldersOf(const fs::path& device) {
    std::vector<std::string> held;
    const fs::path target = Canonical(device);
    const std::string self = std::to_string(::getpid());
    std::error_code ec;
    for (const auto& proc : fs::directory_iterator("/proc", ec)) {
        const std::string pid = proc.path().filename().string();
        // Only numeric /proc entries are processes; this program's own pid is skipped.
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), ::isdigit) || pid == self) continue;
        std::error_code fdError;
        for (const auto& fd : fs::directory_iterator(proc.path() / "fd", fdError)) {
            std::error_code linkError;
            // Each fd entry is a link to the open file, compared with the canonical device path.
            // Folders of other users' processes that cannot be read are skipped through the error
            // codes. The break lists each process once.
            if (fs::read_symlink(fd.path(), linkError) == target) {
                held.push_back(ReadLine(proc.path() / "comm") + " (pid " + pid + ")");
                break;
            }
        }
    }
    for (const char* dir : {"/run/lock", "/var/lock"}) {
        // A lock file named LCK..<device name> holds the owner's pid as text; only its digits are
        // kept.
        const std::string pid = ReadLine(fs::path(dir) / ("LCK.." + device.filename().string()));
        std::string digits;
        for (const char c : pid)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        // A pid with no /proc entry is a lock left behind by a process that has ended, and it is
        // ignored.
        if (digits.empty() || ::access(("/proc/" + digits).c_str(), F_OK) != 0) continue;
        const std::string entry = ReadLine("/proc/" + digits + "/comm") + " (pid " + digits + ")";
        if (std::find(held.begin(), held.end(), entry) == held.end()) held.push_back(entry + ", by its lock file");
    }
    return held;
}

Adapter InspectPort(const fs::path& device, const std::string& user) {
    Adapter a;
    a.Device = device.string();
    struct stat st{};
    // A device that cannot be stat'ed is reported only as missing, with every other field left at
    // its default.
    if (::stat(a.Device.c_str(), &st) != 0) {
        a.Exists = false;
        return a;
    }
    const fs::path usb = UsbDeviceAbove(Canonical(fs::path("/sys/class/tty") / device.filename() / "device"));
    if (!usb.empty()) FillUsb(a, usb);
    a.ById = ByIdOf(device);
    // access checks the rights of the real user, so CanOpen reflects the user running the check.
    a.CanOpen = ::access(a.Device.c_str(), R_OK | W_OK) == 0;
    if (const group* gr = ::getgrgid(st.st_gid)) a.Group = gr->gr_name;
    // InGroupNow is this process's membership and InGroupListed is the group database's, e.g. a
    // user just added to the group shows listed but not yet now.
    a.InGroupNow = HasGroup(st.st_gid);
    a.InGroupListed = GroupListsUser(st.st_gid, user);
    a.ModemManagerIgnores = UdevSays(st, "E:ID_MM_DEVICE_IGNORE=1");
    // A pseudo-terminal is always held open by whatever serves it.
    if (a.Device.rfind("/dev/pts/", 0) != 0) a.HeldBy = HoldersOf(device);
    return a;
}

bool Running(const std::string& name) {
    std::error_code ec;
    for (const auto& proc : fs::directory_iterator("/proc", ec))
        if (ReadLine(proc.path() / "comm") == name) return true;
    return false;
}

bool AnyExists(std::initializer_list<const char*> paths) {
    return std::any_of(paths.begin(), paths.end(), [](const char* p) { return ::access(p, F_OK) == 0; });
}

std::string UserName() {
    if (const passwd* pw = ::getpwuid(::getuid())) return pw->pw_name;
    return {};
}

}  // namespace

std::string DevicePathOf(const std::string& port) {
    // ttyUSB0 becomes /dev/ttyUSB0; anything containing a slash is kept as given.
    return port.find('/') == std::string::npos ? "/dev/" + port : port;
}

SystemState InspectSystem(const std::optional<std::string>& port) {
    SystemState s;
    s.User = UserName();
    s.Port = port;
    s.BrlttyInstalled = AnyExists({"/usr/bin/brltty", "/bin/brltty", "/usr/sbin/brltty", "/sbin/brltty"});
    s.BrlttyRunning = Running("brltty");
    s.ModemManagerRunning = Running("ModemManager");
    s.CableRuleInstalled = AnyExists({"/usr/lib/udev/rules.d/60-vrt5810-cable.rules",
                                      "/lib/udev/rules.d/60-vrt5810-cable.rules",
                                      "/etc/udev/rules.d/60-vrt5810-cable.rules"});
    // With a port named, only that device is inspected, whether or not it is USB or present.
    if (port) {
        s.Adapters.push_back(InspectPort(DevicePathOf(*port), s.User));
        return s;
    }

    // USB serial ports, in name order.
    std::set<fs::path> withPort;
    std::vector<fs::path> devices;
    std::error_code ec;
    for (const auto& tty : fs::directory_iterator("/sys/class/tty", ec)) {
        const fs::path usb = UsbDeviceAbove(Canonical(tty.path() / "device"));
        if (usb.empty()) continue;
        // The USB folders that produced a tty are remembered so that the scan below skips them.
        withPort.insert(usb);
        devices.push_back(fs::path("/dev") / tty.path().filename());
    }
    std::sort(devices.begin(), devices.end());
    for (const auto& device : devices) s.Adapters.push_back(InspectPort(device, s.User));

    // Known cable chips that did not become a port.
    for (const auto& dev : fs::directory_iterator("/sys/bus/usb/devices", ec)) {
        // Entries there are links; resolving them lets the withPort lookup match. The idVendor
        // test drops folders without ids, such as interfaces.
        const fs::path usb = Canonical(dev.path());
        if (!fs::exists(usb / "idVendor") || withPort.count(usb)) continue;
        Adapter a;
        FillUsb(a, usb);
        if (FindChip(a.Vendor, a.Product, a.Release)) s.Adapters.push_back(a);
    }
    return s;
}

}  // namespace vrt::doctor
