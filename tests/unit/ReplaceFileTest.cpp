// Replacing a file: through links, keeping its mode, refusing what is not a
// file, synced to the disk, and tidy after a save that was killed.
#include "codec/ReplaceFile.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every fsync of the test program, with what the synced descriptor was.
struct SyncSeen {
    // True when the synced descriptor was a directory.
    bool Folder = false;
    ino_t Inode = 0;
    ino_t TargetInodeThen = 0;  // the inode the watched target had at that moment
};
// Filled by the fsync override below, but only while WatchedTarget is non-empty.
std::vector<SyncSeen> Syncs;
std::string WatchedTarget;

}  // namespace

// Defined with C linkage in the test program, this fsync is found in place of the C library's for
// this program's calls. It records each sync, then forwards to the next fsync found with
// dlsym(RTLD_NEXT). Reading the target's inode at each sync shows whether the rename had already
// happened, because until then the path still names the old inode.
extern "C" int fsync(int fd) {
    struct stat st {};
    if (!WatchedTarget.empty() && ::fstat(fd, &st) == 0) {
        struct stat target {};
        // Records 0 when the target path does not exist at that moment.
        const ino_t then = ::stat(WatchedTarget.c_str(), &target) == 0 ? target.st_ino : 0;
        Syncs.push_back({S_ISDIR(st.st_mode), st.st_ino, then});
    }
    using Fn = int (*)(int);
    // The real function is looked up once and kept in a static local.
    static const Fn real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace vrt {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep the folders of concurrent runs and separate tests
        // apart. Any leftover folder is removed first.
        Folder = fs::temp_directory_path() /
                 fmt::format("vrt-replace-{}-{}", ::getpid(),
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string At(const std::string& name) const { return (Folder / name).string(); }
    static Bytes Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path Folder;
    const Bytes New{1, 2, 3};
};

TEST_F(ReplaceFileTest, WritesThroughLinksAndKeepsTheMode) {
    // The first call creates real.dat, and its mode is then narrowed. Writing through the link
    // must keep both the link and that mode.
    ASSERT_TRUE(ReplaceFile(At("real.dat"), Bytes{9}));
    fs::permissions(At("real.dat"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.dat", At("link.dat"));
    fs::create_symlink("later.dat", At("dangling.dat"));

    ASSERT_TRUE(ReplaceFile(At("link.dat"), New));
    // Writing through a link whose target does not exist creates later.dat as that target and
    // keeps the link.
    ASSERT_TRUE(ReplaceFile(At("dangling.dat"), New));

    EXPECT_TRUE(fs::is_symlink(At("link.dat")));
    EXPECT_EQ(Read(At("real.dat")), New);
    EXPECT_EQ(fs::status(At("real.dat")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(At("dangling.dat")));
    EXPECT_EQ(Read(At("later.dat")), New);
    // No temporary file is left behind.
    EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.dat", "later.dat", "link.dat", "real.dat"}));
}

TEST_F(ReplaceFileTest, RefusesWhatIsNotAFileAndLeavesItAlone) {
    fs::create_directory(At("folder"));
    ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0600), 0);
    // The link to the FIFO is followed, so it must be refused with the FIFO reason too.
    fs::create_symlink(At("fifo"), At("to-fifo"));
    struct Case {
        std::string Path;
        std::string Reason;
    };
    const Case cases[] = {
        {At("folder"), "it is a directory"},
        {At("fifo"), "it is a FIFO"},
        {At("to-fifo"), "it is a FIFO"},
        {"/dev/null", "it is a device"},
        {At("none/x.dat"), "does not exist"},
    };
    for (const auto& c : cases) {
        const Status s = ReplaceFile(c.Path, New);  // a FIFO must not block here
        ASSERT_FALSE(s) << c.Path;
        // The message must carry the path exactly as given, followed by the reason.
        EXPECT_NE(s.Message().find(fmt::format("file '{}': cannot be written: ", c.Path)), std::string::npos)
            << s.Message();
        EXPECT_NE(s.Message().find(c.Reason), std::string::npos) << s.Message();
        // CheckOutputPath refuses the same paths without trying to write.
        EXPECT_FALSE(CheckOutputPath(c.Path)) << c.Path;
    }
    EXPECT_TRUE(fs::is_fifo(At("fifo")));
    EXPECT_TRUE(fs::is_directory(At("folder")));
    // Nothing is created or replaced in the folder.
    EXPECT_EQ(Names(), (std::vector<std::string>{"fifo", "folder", "to-fifo"}));
}

TEST_F(ReplaceFileTest, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    // This first call only creates a.dat, so the watched call below replaces an existing file.
    ASSERT_TRUE(ReplaceFile(At("a.dat"), Bytes{9}));
    WatchedTarget = At("a.dat");
    Syncs.clear();
    const Status s = ReplaceFile(At("a.dat"), New);
    WatchedTarget.clear();
    ASSERT_TRUE(s);

    struct stat target {}, folder {};
    ASSERT_EQ(::stat(At("a.dat").c_str(), &target), 0);
    ASSERT_EQ(::stat(Folder.c_str(), &folder), 0);
    const ino_t written = target.st_ino;
    bool fileBeforeRename = false, folderAfterRename = false;
    for (const SyncSeen& s : Syncs) {
        // A sync of the new inode while the path still named another inode means the data was
        // synced before the rename. A folder sync seen once the path already names the new inode
        // means the folder was synced after it.
        fileBeforeRename |= !s.Folder && s.Inode == written && s.TargetInodeThen != written;
        folderAfterRename |= s.Folder && s.Inode == folder.st_ino && s.TargetInodeThen == written;
    }
    EXPECT_TRUE(fileBeforeRename);
    EXPECT_TRUE(folderAfterRename);
}

TEST_F(ReplaceFileTest, TemporariesOfAKilledSaveOfTheSameTargetAreRemoved) {
    constexpr long Gone = 99999999;  // above any process number the system hands out
    const std::string stale = TemporaryNameFor("a.dat", Gone);
    const std::string otherTarget = TemporaryNameFor("b.dat", Gone);
    // The parent process is alive, so its temporary belongs to a save that may still be running
    // and must be kept.
    const std::string running = TemporaryNameFor("a.dat", static_cast<long>(::getppid()));
    for (const auto& name : {stale, otherTarget, running}) std::ofstream(At(name)) << "half";

    ASSERT_TRUE(ReplaceFile(At("a.dat"), New));
    // Only the temporary of the dead process for the same target is removed. The other target's
    // temporary is kept even though its process is gone.
    EXPECT_EQ(Names(), (std::vector<std::string>{running, otherTarget, "a.dat"}));
}

TEST_F(ReplaceFileTest, TheLongestLegalNameIsWritten) {
    // The two names differ only in their last character.
    const std::string longest(255, 'x');
    const std::string sibling = std::string(254, 'x') + "y";
    ASSERT_TRUE(ReplaceFile(At(longest), New)) << "a 255-character name";
    EXPECT_EQ(Read(At(longest)), New);
    EXPECT_EQ(Names(), std::vector<std::string>{longest});
    for (const auto& name : {longest, sibling, std::string("short")})
        EXPECT_LE(TemporaryNameFor(name, 4194304).size(), 255u) << name.size();
    // Shortened temporary names must still keep two targets apart when those targets differ only
    // at the end.
    EXPECT_NE(TemporaryNameFor(longest, 1), TemporaryNameFor(sibling, 1));
}

}  // namespace
}  // namespace vrt
