// vrt5810-cli new / pack / unpack, run as a program.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/HexFixture.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct CliFileCommands : ::testing::Test {
    fs::path Folder;
    std::string Errors;

    void SetUp() override {
        // The process id and test name keep runs of different tests, and parallel runs of the
        // suite, in separate folders.
        Folder = fs::temp_directory_path() /
                 fmt::format("vrt-cli-{}-{}", ::getpid(),
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Any folder left by an earlier run with the same name is cleared, so Files() starts from
        // an empty folder.
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string PathOf(const std::string& name) const { return (Folder / name).string(); }

    // Runs the CLI in the test folder; returns its exit code, keeps stderr.
    int Run(const std::string& arguments) {
        const std::string errors = PathOf("stderr.txt");
        // Arguments are pasted into the shell command unquoted, so callers quote values with
        // spaces themselves (see the band in the second case of NewWritesADefaultConfiguration);
        // standard output is discarded.
        const std::string command = fmt::format("cd '{}' && '{}' {} > /dev/null 2> '{}'", Folder.string(),
                                                VRT_CLI_PATH, arguments, errors);
        const int status = std::system(command.c_str());
        std::ifstream in(errors);
        Errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The stderr file is deleted before returning, so Files() compares only what the CLI
        // itself created.
        fs::remove(errors);
        // A run ended by a signal returns -1, which never equals an expected exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    Bytes Read(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        // A missing file reads as an empty vector rather than failing.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(PathOf(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Fixture(const char* name) const {
        auto fixture = vrt::test::LoadHexFixture(name);
        // A fixture that fails to load is reported without stopping the test, which then compares
        // against empty bytes.
        EXPECT_EQ(fixture.Error, "");
        return fixture.Bytes;
    }
    // The folder holds exactly these files.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
        // Sorting makes the before and after listings comparable whatever order the directory
        // yields.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(CliFileCommands, NewWritesADefaultConfiguration) {
    ASSERT_EQ(Run("new a.dat --date 20240102"), 0) << Errors;
    const Bytes a = Read("a.dat");
    ASSERT_EQ(a.size(), 1641u);
    // The default model is written as the four characters 5810 at bytes 834 to 837, and the --date
    // digits follow at 842 to 849.
    EXPECT_EQ(std::string(a.begin() + 834, a.begin() + 838), "5810");
    EXPECT_EQ(a[838], 252);
    EXPECT_EQ(a[840], 65);
    EXPECT_EQ(std::string(a.begin() + 842, a.begin() + 850), "20240102");
    EXPECT_EQ(a[1157], 6);

    ASSERT_EQ(Run("new b.dat --model 618 --band \"136 - 174 MHz\" --date 20240102"), 0) << Errors;
    const Bytes b = Read("b.dat");
    // The three-character model 618 is padded with a zero byte to fill the four-byte field.
    EXPECT_EQ(std::string(b.begin() + 834, b.begin() + 838), std::string("618\0", 4));
    EXPECT_EQ(b[838], 248);
    EXPECT_EQ(b[840], 99);
    EXPECT_EQ(std::string(b.begin() + 1161, b.begin() + 1166), "15505");  // default test frequency 1
}

TEST_F(CliFileCommands, PackAndUnpackTheFullConfiguration) {
    Write("full.dat", Fixture("full-config.dat.hex"));
    ASSERT_EQ(Run("pack full.dat full.img"), 0) << Errors;
    EXPECT_EQ(Read("full.img"), Fixture("full-config.img.hex"));

    // Unpacking and packing again gives the same image; the base file
    // supplies the radio's information record.
    ASSERT_EQ(Run("unpack full.img back.dat --base full.dat"), 0) << Errors;
    const Bytes back = Read("back.dat");
    ASSERT_EQ(back.size(), 1641u);
    // The date comes from the base file, not from the image.
    EXPECT_EQ(std::string(back.begin() + 842, back.begin() + 850), "20240315");
    ASSERT_EQ(Run("pack back.dat again.img"), 0) << Errors;
    EXPECT_EQ(Read("again.img"), Read("full.img"));

    ASSERT_EQ(Run("unpack full.img plain.dat --date 20201231"), 0) << Errors;
    const Bytes plain = Read("plain.dat");
    EXPECT_EQ(std::string(plain.begin() + 842, plain.begin() + 850), "20201231");
    // Both files share every byte before the information record at 834, so only the record depends
    // on --base or --date.
    EXPECT_EQ(std::vector(plain.begin(), plain.begin() + 834), std::vector(back.begin(), back.begin() + 834));
}

TEST_F(CliFileCommands, BadInputEndsWithOneLineAndNoOutput) {
    const Bytes dat = Fixture("full-config.dat.hex");
    const Bytes img = Fixture("full-config.img.hex");
    Write("full.dat", dat);
    Write("full.img", img);
    // One byte short of the 1641 a configuration must have.
    Write("short.dat", Bytes(dat.begin(), dat.begin() + 1640));
    Bytes badCount = dat;
    // 17 is one past the highest channel count of 16.
    badCount[0] = 17;
    Write("count.dat", badCount);
    Bytes badPower = dat;
    badPower[54 + 36] = 7;  // TX power of the second entry, channel 1
    Write("power.dat", badPower);
    // Images must be exactly 1024 bytes, so 1023 and 1025 are checked from both sides.
    Write("short.img", Bytes(img.begin(), img.begin() + 1023));
    Bytes longImg = img;
    longImg.push_back(0);
    Write("long.img", longImg);
    // An output that already exists must keep its bytes when the command fails, which is checked
    // after the loop.
    Write("kept.img", Bytes(10, 0x55));

    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"pack missing.dat out.img", "file 'missing.dat': cannot be opened"},
        {"pack short.dat out.img", "file 'short.dat': 1640 bytes, a configuration has 1641"},
        {"pack count.dat out.img", "file 'count.dat': channel count 17 is not 0..16"},
        {"pack power.dat out.img", "file 'power.dat': channel 1: TX power 7 does not fit"},
        {"pack power.dat kept.img", "file 'power.dat': channel 1: TX power 7 does not fit"},
        {"unpack short.img out.dat", "file 'short.img': 1023 bytes, an image has 1024"},
        {"unpack long.img out.dat", "file 'long.img': 1025 bytes, an image has 1024"},
        {"unpack full.img out.dat --base count.dat", "file 'count.dat': channel count 17 is not 0..16"},
        {"unpack missing.img out.dat", "file 'missing.img': cannot be opened"},
        {"new out.dat --date 20241301", "--date '20241301' is not a date YYYYMMDD"},
        {"new no/such/folder/out.dat", "file 'no/such/folder/out.dat': cannot be written"},
        {"new out.dat --model 5811", "--model"},
        {"pack full.dat", "OUT is required"},
    };
    const auto before = Files();
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), 1) << c.arguments;
        EXPECT_NE(Errors.find(c.message), std::string::npos) << c.arguments << "\n" << Errors;
        // No case may leave a new or partly written file in the folder.
        EXPECT_EQ(Files(), before) << c.arguments;
    }
    EXPECT_EQ(Read("kept.img"), Bytes(10, 0x55));
    // Command failures are one line.
    EXPECT_EQ(Run("pack power.dat out.img"), 1);
    // Even a failure deep in a channel entry produces a single line.
    EXPECT_EQ(std::count(Errors.begin(), Errors.end(), '\n'), 1) << Errors;
}

// Outputs that would destroy an input or are not files, and directories
// where files are expected: refused in one line before anything is written.
TEST_F(CliFileCommands, OutputsThatAreInputsOrNotFilesAreRefused) {
    const Bytes dat = Fixture("full-config.dat.hex");
    const Bytes img = Fixture("full-config.img.hex");
    Write("a.dat", dat);
    Write("a.img", img);
    fs::create_symlink("a.dat", PathOf("link.dat"));
    // A hard link is the same file under another name, so only comparing the files themselves, not
    // their names, can refuse it; the message names the input.
    fs::create_hard_link(PathOf("a.img"), PathOf("hard.img"));
    fs::create_directory(PathOf("sub"));
    ASSERT_EQ(::mkfifo(PathOf("fifo").c_str(), 0600), 0);

    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"pack a.dat a.dat", "file 'a.dat': cannot be written: it is the input file 'a.dat'"},
        {"pack a.dat link.dat", "file 'link.dat': cannot be written: it is the input file 'a.dat'"},
        {"unpack a.img a.img", "file 'a.img': cannot be written: it is the input file 'a.img'"},
        {"unpack a.img hard.img", "file 'hard.img': cannot be written: it is the input file 'a.img'"},
        {"unpack a.img link.dat --base a.dat", "file 'link.dat': cannot be written: it is the input file 'a.dat'"},
        {"print a.dat --pdf a.dat", "file 'a.dat': cannot be written: it is the input file 'a.dat'"},
        {"write a.dat --port none --backup link.dat",
         "file 'link.dat': cannot be written: it is the input file 'a.dat'"},
        {"pack a.dat fifo", "file 'fifo': cannot be written: it is a FIFO"},
        {"pack a.dat /dev/null", "file '/dev/null': cannot be written: it is a device"},
        {"pack a.dat -", "file '-': cannot be written: only text and PDF go to the standard output"},
        {"unpack sub out.dat", "file 'sub': cannot be read: it is a directory"},
        {"unpack a.img sub", "file 'sub': cannot be written: it is a directory"},
        {"new sub", "file 'sub': cannot be written: it is a directory"},
        {"show sub", "file 'sub': it is a directory"},
        {"write sub --port none", "file error. file 'sub': it is a directory"},
        {"write a.dat --port none --trace sub", "file 'sub': cannot be written: it is a directory"},
    };
    const auto before = Files();
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), 1) << c.arguments;
        // The whole of stderr is checked: the program's name, the message and a single newline.
        EXPECT_EQ(Errors, "vrt5810-cli: " + c.message + "\n") << c.arguments;
        EXPECT_EQ(Files(), before) << c.arguments;
    }
    EXPECT_EQ(Read("a.dat"), dat);
    EXPECT_EQ(Read("a.img"), img);
    // Refusing the FIFO as an output must leave it in place and still a FIFO.
    EXPECT_TRUE(fs::is_fifo(PathOf("fifo")));
}

TEST_F(CliFileCommands, TheLongestLegalFileNameIsWritten) {
    // The name is 254 characters: 250 letters and the four-character extension.
    const std::string name = std::string(250, 'n') + ".dat";
    ASSERT_EQ(Run("new " + name), 0) << Errors;
    EXPECT_EQ(Read(name).size(), 1641u);
    // Only the named output is left, with no other file beside it.
    EXPECT_EQ(Files(), std::vector<std::string>{name});
}
