// vrt5810-cli show and print, run as a program.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "support/HexFixture.h"

namespace fs = std::filesystem;

namespace {

// Each test works in its own folder under the system temp directory, named by process id and test
// name, so that parallel test processes and tests in one run never share output files; SetUp
// writes the hex fixture there as full.dat.
struct CliReport : ::testing::Test {
    fs::path Folder;
    std::string Out;
    std::string Errors;

    void SetUp() override {
        // For example, pid 4242 and this fixture's first test give
        // "vrt-report-4242-ShowListsEverySectionWithTheEditorsTexts". Removing the folder first
        // clears files left by an earlier run that had the same pid.
        Folder = fs::temp_directory_path() /
                 fmt::format("vrt-report-{}-{}", ::getpid(),
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        auto fixture = vrt::test::LoadHexFixture("full-config.dat.hex");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs the CLI against
        // a missing or empty full.dat.
        ASSERT_EQ(fixture.Error, "");
        // The stream closes at the end of SetUp, so the bytes are on disk before any test starts
        // the CLI.
        std::ofstream out(PathOf("full.dat"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(fixture.Bytes.data()),
                  static_cast<std::streamsize>(fixture.Bytes.size()));
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string PathOf(const std::string& name) const { return (Folder / name).string(); }

    // Reads in binary so stdout bytes such as a PDF arrive unchanged; a file that cannot be opened
    // yields an empty string.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs a command line in the test folder; keeps stdout and stderr.
    int Shell(const std::string& command) {
        // The shell splits the arguments. Output goes to files inside the folder, which are
        // removed after reading so the directory listings in the tests see only the fixture and
        // what the CLI wrote.
        const std::string full = fmt::format("cd '{}' && {} > out.txt 2> err.txt", Folder.string(), command);
        const int status = std::system(full.c_str());
        Out = Slurp(PathOf("out.txt"));
        Errors = Slurp(PathOf("err.txt"));
        fs::remove(PathOf("out.txt"));
        fs::remove(PathOf("err.txt"));
        // std::system returns a wait status; a CLI killed by a signal gives -1, which never
        // matches an expected 0 or 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Run(const std::string& arguments) { return Shell(fmt::format("'{}' {}", VRT_CLI_PATH, arguments)); }
};

TEST_F(CliReport, ShowListsEverySectionWithTheEditorsTexts) {
    // On failure the CLI's stderr is printed beside the assertion.
    ASSERT_EQ(Run("show full.dat"), 0) << Errors;
    // Channels ascending, with the grid's and the dialog's texts.
    const std::regex channelRows(
        R"(\n +1 +440\.12345 +441\.12346 +D754I +None +Low +No +Kestrel +Off +Wide +QT/DQT +QT/DQ +8 +OFF +OFF\n)"
        R"( +9 +430\.12500 +D023N +67\.0 +High +Yes +DTMF +On +Narrow +QT/DQT or Opt\.Sig +Option Signalling +6 +ON +ON\n)"
        R"( +16 +469\.95000)");
    // Runs of spaces between the columns let the widths change; the regex still fixes the order of
    // channels 1, 9 and 16 and every text in their rows.
    EXPECT_TRUE(std::regex_search(Out, channelRows)) << Out;
    // Each fragment may appear anywhere in the output. A leading newline makes a heading match
    // only at the start of a line.
    for (const char* expected :
         {"\nOptional Features\n", "  Voice Annunciation      Russian\n", "  Mic Sensitivity         High\n",
          "\nKey Assignment\n", "  PF1  Key Lock with Backup\n",
          "  Revert Channel         Priority+Talk Back\n", "  Group Code             #\n",
          "  Fleet(Own)                         349\n",
          "  Chennal 16  RX[MHz] 470.00000  TX[MHz] 470.00000\n",
          "\nEmbedded Message\n  HELLO RADIO\n  Line two\n"})
        EXPECT_NE(Out.find(expected), std::string::npos) << expected << "\n" << Out;
    EXPECT_EQ(Errors, "");

    // Out and Errors are overwritten by this second run.
    ASSERT_EQ(Run("show full.dat --language zh"), 0) << Errors;
    EXPECT_NE(Out.find("VRT5810 对讲机编程信息\n"), std::string::npos);
    EXPECT_NE(Out.find("  PF2  暂时删除\n"), std::string::npos) << Out;
}

TEST_F(CliReport, PrintWritesTheChosenSectionsAsPdf) {
    // Sections are named key first, but the output is expected in print order, with channel first.
    ASSERT_EQ(Run("print full.dat --pdf r.pdf --sections key,channel --language zh"), 0) << Errors;
    // pdftotext with "-" writes to stdout, so the text lands in Out, and each page ends with a
    // form feed.
    ASSERT_EQ(Shell("pdftotext -layout r.pdf -"), 0);
    // Channel page first (the print order), then the key page.
    const auto pageBreak = Out.find('\f');
    ASSERT_NE(pageBreak, std::string::npos);
    EXPECT_NE(Out.find("VRT5810 对讲机编程信息"), std::string::npos);
    EXPECT_LT(Out.find("信道 16"), pageBreak);
    EXPECT_GT(Out.find("PF1"), pageBreak);
    EXPECT_EQ(Out.find("扫描信息"), std::string::npos);

    // Without --sections every section is printed, and pdfinfo must report 5 pages.
    ASSERT_EQ(Run("print full.dat --pdf all.pdf"), 0) << Errors;
    ASSERT_EQ(Shell("pdfinfo all.pdf"), 0);
    EXPECT_TRUE(std::regex_search(Out, std::regex(R"(Pages: +5\n)"))) << Out;
}

TEST_F(CliReport, BadInputFailsWithOneLineAndNoPdf) {
    // The temporary stream is flushed when the full expression ends: a 9-byte file.
    std::ofstream(PathOf("short.dat")) << "too short";
    const char* cases[] = {
        "print missing.dat --pdf x.pdf",
        "print short.dat --pdf x.pdf",
        "print full.dat --pdf x.pdf --sections key,colour",
        "print full.dat --pdf no/such/folder/x.pdf",
        "show short.dat",
    };
    for (const char* arguments : cases) {
        EXPECT_EQ(Run(arguments), 1) << arguments;
        // Each failure must write exactly one line to stderr, and rfind with position 0 matches
        // only when that line starts with the "vrt5810-cli: " prefix.
        EXPECT_EQ(std::count(Errors.begin(), Errors.end(), '\n'), 1) << arguments << ": " << Errors;
        EXPECT_EQ(Errors.rfind("vrt5810-cli: ", 0), 0u) << arguments << ": " << Errors;
        // A failed print must leave no x.pdf behind, not even one partly written.
        EXPECT_FALSE(fs::exists(PathOf("x.pdf"))) << arguments;
    }
    // No temporary file from the failed prints may remain in the folder.
    for (const auto& entry : fs::directory_iterator(Folder)) EXPECT_NE(entry.path().extension(), ".tmp");
}

}  // namespace

TEST_F(CliReport, PrintToTheStandardOutput) {
    // "--pdf -" sends the PDF to stdout, so the text captured in Out must begin with the PDF
    // header and contain the end marker.
    ASSERT_EQ(Run("print full.dat --pdf - --sections channel"), 0) << Errors;
    EXPECT_EQ(Out.substr(0, 5), "%PDF-");
    EXPECT_NE(Out.find("%%EOF"), std::string::npos);
    // Shell has removed out.txt and err.txt, so only the fixture may remain, proving that the PDF
    // went nowhere but stdout.
    for (const auto& entry : fs::directory_iterator(Folder)) EXPECT_EQ(entry.path().filename(), "full.dat");
}
