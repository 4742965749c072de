#pragma once
// Writing a file all or nothing, and so that it survives a crash or a power
// cut: the bytes go to a temporary file beside the target, which is synced,
// given the mode and owner of the file it replaces, renamed over it, and
// the folder synced. A failure leaves the target as it was and no temporary
// file behind; temporaries that a killed save of the same target left are
// removed by the next save.
//
// A symbolic link is written through: the file it names is replaced and the
// link stays. Directories, FIFOs, sockets and devices are refused, so an
// output never blocks or replaces something that is not a file.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "codec/Status.h"

namespace vrt {

// Whether path can take an output: an existing regular file (through any
// symbolic links) or a new file in an existing folder. A failure reads
// "file '<path>': cannot be written: <reason>".
Status CheckOutputPath(const std::string& path);

// True when both paths name the same existing file, also through symbolic
// or hard links.
bool SameFile(const std::string& a, const std::string& b);

// One replacement in two steps, so that several outputs are written all or
// none: Stage writes every file's temporary, Commit then renames them.
class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    // Removes a temporary that was staged and not committed.
    ~StagedFile();

    // Writes the temporary for path: write is given the temporary's path and
    // fills it. The temporary is then synced to the disk.
    Status Stage(const std::string& path, const std::function<Status(const std::string& tempPath)>& write);
    Status Stage(const std::string& path, std::span<const std::uint8_t> bytes);
    // Renames the staged temporary over the target and syncs the folder.
    Status Commit();

private:
    std::string Target;  // the file replaced (symbolic links resolved)
    std::string Shown;   // the path as given, for messages
    std::string Temp;
};

// Stage and Commit of one file. A failure reads
// "file '<path>': cannot be written: <reason>".
Status ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// The temporary file name a save of target uses in target's folder (shorter
// than the longest file name the system allows, whatever target's length).
std::string TemporaryNameFor(const std::string& fileName, long pid);

}  // namespace vrt
