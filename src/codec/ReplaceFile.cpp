#include "codec/ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace vrt {

namespace {

constexpr int MaxLinkHops = 40;
constexpr std::size_t MaxFileName = NAME_MAX;

Status Unwritable(const std::string& path, std::string_view reason) {
    return Status::Failure(fmt::format("file '{}': cannot be written: {}", path, reason));
}

std::string SystemError(int error) {
    return std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISFIFO(mode)) return "it is a FIFO";
    if (S_ISSOCK(mode)) return "it is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    return "it is not a regular file";
}

// The file an output replaces: path with its symbolic links followed (a
// dangling link names the file to create), and that file's status when it
// exists.
struct Resolved {
    std::string Path;
    std::optional<struct stat> Existing;
};

Status Resolve(const std::string& path, Resolved& resolved) {
    if (path.empty()) return Unwritable(path, "no file name");
    // What the path leads to in the end decides first: /dev/stdout, say, is a
    // chain of links ending in a terminal or a pipe that has no path.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return Unwritable(path, KindOf(st.st_mode));
    std::string at = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat ls {};
        if (::lstat(at.c_str(), &ls) != 0) {
            if (errno != ENOENT) return Unwritable(path, SystemError(errno));
            struct stat folder {};
            const std::string dir = FolderOf(at);
            if (::stat(dir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
                return Unwritable(path, fmt::format("the folder '{}' does not exist", dir));
            if (NameOf(at).size() > MaxFileName) return Unwritable(path, SystemError(ENAMETOOLONG));
            resolved = {at, std::nullopt};
            return Status::Success();
        }
        if (S_ISLNK(ls.st_mode)) {
            std::string link(PATH_MAX, '\0');
            const ssize_t n = ::readlink(at.c_str(), link.data(), link.size());
            if (n < 0) return Unwritable(path, SystemError(errno));
            link.resize(static_cast<std::size_t>(n));
            at = link.front() == '/' ? link : FolderOf(at) + "/" + link;
            continue;
        }
        if (!S_ISREG(ls.st_mode)) return Unwritable(path, KindOf(ls.st_mode));
        resolved = {at, ls};
        return Status::Success();
    }
    return Unwritable(path, SystemError(ELOOP));
}

// FNV-1a, to tell apart long names cut to the same start.
std::uint32_t NameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// The part of a temporary's name before its process number: ".NAME." or,
// for a name too long to fit, ".START~HASH.".
std::string TemporaryStem(const std::string& fileName) {
    constexpr std::size_t Reserve = 1 + 1 + 20 + 4;  // ".", ".", a process number, ".tmp"
    if (fileName.size() + Reserve <= MaxFileName) return "." + fileName + ".";
    std::size_t keep = MaxFileName - Reserve - 9;  // room for "~" and eight hex digits
    // Cut between characters, not inside one.
    while (keep > 0 && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80) --keep;
    return fmt::format(".{}~{:08x}.", fileName.substr(0, keep), NameHash(fileName));
}

bool ProcessGone(long pid) {
    return pid == static_cast<long>(::getpid()) || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// Temporaries of this target whose save was killed before it ended.
void RemoveStaleTemporaries(const std::string& target) {
    const std::string dir = FolderOf(target);
    const std::string stem = TemporaryStem(NameOf(target));
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (name.size() <= stem.size() + 4 || name.compare(0, stem.size(), stem) != 0 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        const std::string digits = name.substr(stem.size(), name.size() - stem.size() - 4);
        if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (ProcessGone(std::stol(digits))) ::unlink((dir + "/" + name).c_str());
    }
    ::closedir(d);
}

Status SyncFolder(const std::string& shown, const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Unwritable(shown, SystemError(errno));
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename is done all the same.
    if (rc != 0 && error != EINVAL && error != EROFS) return Unwritable(shown, SystemError(error));
    return Status::Success();
}

Status WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Status::Failure(SystemError(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    return Status::Success();
}

}  // namespace

std::string TemporaryNameFor(const std::string& fileName, long pid) {
    return fmt::format("{}{}.tmp", TemporaryStem(fileName), pid);
}

Status CheckOutputPath(const std::string& path) {
    Resolved resolved;
    return Resolve(path, resolved);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

StagedFile::~StagedFile() {
    if (!Temp.empty()) ::unlink(Temp.c_str());
}

Status StagedFile::Stage(const std::string& path, const std::function<Status(const std::string&)>& write) {
    if (!Temp.empty()) ::unlink(Temp.c_str());
    Temp.clear();
    Shown = path;
    Resolved resolved;
    if (Status s = Resolve(path, resolved); !s) return s;
    Target = resolved.Path;
    RemoveStaleTemporaries(Target);

    const std::string temp = FolderOf(Target) + "/" + TemporaryNameFor(NameOf(Target), ::getpid());
    // Private until it takes the mode of the file it replaces; a new file gets the usual one.
    const int created =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, resolved.Existing ? 0600 : 0666);
    if (created < 0) return Unwritable(Shown, SystemError(errno));
    ::close(created);
    Temp = temp;
    if (Status written = write(Temp); !written) {
        ::unlink(Temp.c_str());
        Temp.clear();
        return Unwritable(Shown, written.Message());
    }

    // The replaced file's mode and owner carry over; then the bytes reach the disk.
    const int fd = ::open(Temp.c_str(), O_RDWR | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (resolved.Existing) {
            const struct stat& old = *resolved.Existing;
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
                // Someone else's file in a folder we may write: keep at least its group if we can.
                [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
            }
            if (::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
        }
        if (!error && ::fsync(fd) != 0) error = errno;
        ::close(fd);
    }
    if (error) {
        ::unlink(Temp.c_str());
        Temp.clear();
        return Unwritable(Shown, SystemError(error));
    }
    return Status::Success();
}

Status StagedFile::Stage(const std::string& path, std::span<const std::uint8_t> bytes) {
    return Stage(path, [bytes](const std::string& temp) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) return Status::Failure(SystemError(errno));
        Status written = WriteAll(fd, bytes);
        if (::close(fd) != 0 && written) written = Status::Failure(SystemError(errno));
        return written;
    });
}

Status StagedFile::Commit() {
    if (Temp.empty()) return Unwritable(Shown, "nothing staged");
    if (::rename(Temp.c_str(), Target.c_str()) != 0) {
        const int error = errno;
        ::unlink(Temp.c_str());
        Temp.clear();
        return Unwritable(Shown, SystemError(error));
    }
    Temp.clear();
    return SyncFolder(Shown, FolderOf(Target));
}

Status ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    StagedFile file;
    if (Status s = file.Stage(path, bytes); !s) return s;
    return file.Commit();
}

}  // namespace vrt
