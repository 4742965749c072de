/*
 * Exercises saving and loading a configuration Document to and from its 1641-byte stored record,
 * each test in its own temporary folder. Saves are compared byte for byte with a hex fixture.
 * Random valid records go through save, load and save again, and random byte files are loaded and
 * re-saved unchanged. Malformed files must be refused with an exact message and leave the Document
 * untouched, and saving over a longer file keeps that file's tail. The IsSameAsFile tests check
 * that the work record is compared with the file record by entry number, ignoring entry order and
 * leftovers beyond the counts.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "display/ChannelList.h"
#include "codec/ConfigFile.h"
#include "codec/ModelBand.h"
#include "codec/NewConfig.h"
#include "codec/RecordFormat.h"
#include "support/FullConfig.h"
#include "support/HexFixture.h"
#include "support/RandomConfig.h"

using namespace vrt;
using namespace vrt::test;

namespace fs = std::filesystem;

namespace {

struct ConfigFileTest : ::testing::Test {
    fs::path Folder;
    void SetUp() override {
        // The folder name carries the process id and the test name, so separate tests and parallel
        // runs never share files.
        Folder = fs::temp_directory_path() /
                 fmt::format("vrt-configfile-{}-{}", ::getpid(),
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing the folder first clears whatever an earlier interrupted run left in it.
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }
    std::string PathOf(const char* name) const { return (Folder / name).string(); }

    // Reads the whole file as raw bytes. A file that cannot be opened yields an empty vector,
    // because the stream reads nothing.
    static std::vector<std::uint8_t> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

}  // namespace

TEST_F(ConfigFileTest, FullConfigurationSavesToTheFixtureAndLoadsBack) {
    const auto fixture = LoadHexFixture("full-config.dat.hex");
    ASSERT_EQ(fixture.Error, "");
    // The fixture must be exactly one stored record, otherwise the byte loop below could index
    // past its end.
    ASSERT_EQ(fixture.Bytes.size(), StoredRecordSize);

    Document doc = FullConfigDocument();
    const std::string path = PathOf("full.dat");
    ASSERT_TRUE(SaveConfigFile(doc, path).Ok());
    const auto bytes = Read(path);
    ASSERT_EQ(bytes.size(), StoredRecordSize);
    // Comparing byte by byte reports the first differing offset in decimal and hex, which one
    // vector comparison would not.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ASSERT_EQ(bytes[i], fixture.Bytes[i]) << fmt::format("file byte {} (0x{:03X})", i, i);
    // A successful save makes the document titled with the saved path and marks it as matching its
    // file.
    EXPECT_FALSE(doc.IsNewFile);
    EXPECT_EQ(doc.CurFilePath, path);
    EXPECT_TRUE(IsSameAsFile(doc));

    Document loaded;
    ASSERT_TRUE(LoadConfigFile(loaded, path).Ok());
    EXPECT_EQ(loaded.WorkRecord, FullConfigRecord());
    EXPECT_EQ(loaded.FileRecord, loaded.WorkRecord);
    EXPECT_EQ(loaded.ModelNo, "5810");
    EXPECT_EQ(loaded.BandText, "400 - 470 MHz");
    EXPECT_FALSE(loaded.IsNewFile);
}

TEST_F(ConfigFileTest, NewConfigurationFile) {
    Document doc;
    InitNewConfig(doc, "20240101");
    const std::string path = PathOf("new.dat");
    ASSERT_TRUE(SaveConfigFile(doc, path).Ok());
    const auto bytes = Read(path);
    // In a fresh configuration, bytes 0..1 hold the channel count (here zero), and bytes
    // 1157..1158 hold the test frequency count (here 6). The sixteen bytes from 885 hold a code
    // ended by a NUL and padded with spaces.
    ASSERT_EQ(bytes.size(), 1641u);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);
    const std::string bot(bytes.begin() + 885, bytes.begin() + 901);
    EXPECT_EQ(bot, std::string("60682\0          ", 16));
    EXPECT_EQ(bytes[1157], 6);
    EXPECT_EQ(bytes[1158], 0);
}

TEST_F(ConfigFileTest, RandomConfigurationsSaveAndLoadByteIdentically) {
    // A fixed seed makes every run produce the same 100 configurations.
    std::mt19937 rng(618);
    const std::string path = PathOf("random.dat");
    for (int i = 0; i < 100; ++i) {
        Document doc;
        doc.WorkRecord = RandomValidConfig(rng);
        // The document's model fields are filled from the record before saving, because the save
        // refreshes the model section from the document.
        LoadModelSection(doc, doc.WorkRecord);
        ASSERT_TRUE(SaveConfigFile(doc, path).Ok());
        const auto first = Read(path);
        Document loaded;
        ASSERT_TRUE(LoadConfigFile(loaded, path).Ok());
        EXPECT_EQ(loaded.WorkRecord, doc.WorkRecord) << "configuration " << i;
        // Saving the loaded document again must reproduce the first file exactly, so loading loses
        // nothing that saving writes.
        ASSERT_TRUE(SaveConfigFile(loaded, path).Ok());
        ASSERT_EQ(Read(path), first) << "configuration " << i;
    }
}

TEST_F(ConfigFileTest, AnyWellFormedFileLoadsAndSavesUnchanged) {
    std::mt19937 rng(517);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string path = PathOf("garbage.dat");
    int accepted = 0;
    for (int i = 0; i < 200; ++i) {
        // Each file is one record of random bytes. Odd iterations stay pure noise, and most of
        // them are expected to be refused.
        std::vector<std::uint8_t> bytes(StoredRecordSize);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(rng));
        if (i % 2 == 0) {
            // Keep the structure valid (counts and channel numbers), the
            // values random: such a file is taken as it is.
            bytes[0] = static_cast<std::uint8_t>(byte(rng) % 17), bytes[1] = 0;
            // Counts are little-endian 16-bit words. Each of the 16 channel entries is 52 bytes
            // long, starts at offset 2 and begins with its channel number word. For example, the
            // third entry's number sits at 2 + 52 * 2 = 106.
            for (int c = 0; c < 16; ++c)
                bytes[2 + 52 * c] = static_cast<std::uint8_t>(1 + c), bytes[3 + 52 * c] = 0;
            // The autodial count at 1011 is set to its maximum 8, the test frequency count at 1157
            // to its maximum 16, and the fleet list count at 1575 to 0, so the counts always pass.
            bytes[1011] = 8, bytes[1012] = 0, bytes[1157] = 16, bytes[1158] = 0, bytes[1575] = 0,
            bytes[1576] = 0;
        }
        Write(path, bytes);
        Document doc;
        // Files the loader refuses are skipped; only accepted ones must round-trip.
        if (!LoadConfigFile(doc, path).Ok()) continue;
        ++accepted;
        // The model section is refreshed on save; compare the rest.
        const std::string copy = PathOf("copy.dat");
        // The model number is taken from the loaded record, so the save writes the file's own
        // model rather than an empty one.
        doc.ModelNo = doc.WorkRecord.ModelText.Value();
        ASSERT_TRUE(SaveConfigFile(doc, copy).Ok());
        auto saved = Read(copy);
        // Bytes 834..841 are rewritten by the save from the model section, so they are copied back
        // from the input before the files are compared.
        std::copy(bytes.begin() + 834, bytes.begin() + 842, saved.begin() + 834);
        EXPECT_EQ(saved, bytes) << "file " << i;
    }
    // The 100 structurally valid files must all load. The purely random ones add to the count only
    // if they happen to pass.
    EXPECT_GE(accepted, 100);
}

TEST_F(ConfigFileTest, BadFilesAreRefusedAndChangeNothing) {
    Document good = FullConfigDocument();
    const std::string goodPath = PathOf("good.dat");
    ASSERT_TRUE(SaveConfigFile(good, goodPath).Ok());
    const auto bytes = Read(goodPath);

    struct Case {
        const char* name;
        std::size_t offset;
        std::vector<std::uint8_t> patch;
        std::size_t length;
        const char* message;
    };
    // Each case overwrites a little-endian word at an offset in a good saved file and cuts the
    // file to a length. {0xFF, 0xFF} at offset 0 reads as -1, which shows the count is a signed
    // word.
    const Case cases[] = {
        {"short.dat", 0, {}, 1640, "1640 bytes, a configuration has 1641"},
        {"empty.dat", 0, {}, 0, "0 bytes, a configuration has 1641"},
        {"chnum.dat", 0, {17, 0}, 1641, "channel count 17 is not 0..16"},
        {"negative.dat", 0, {0xFF, 0xFF}, 1641, "channel count -1 is not 0..16"},
        {"chno.dat", 2 + 52, {0, 0}, 1641, "channel entry 2: channel number 0 is not 1..16"},
        {"chno17.dat", 2 + 104, {17, 0}, 1641, "channel entry 3: channel number 17 is not 1..16"},
        {"autodial.dat", 1011, {9, 0}, 1641, "autodial count 9 is not 0..8"},
        {"tests.dat", 1157, {17, 0}, 1641, "test frequency count 17 is not 0..16"},
        {"fleet.dat", 1575, {9, 0}, 1641, "fleet list count 9 is not 0..8"},
    };
    for (const auto& c : cases) {
        auto patched = bytes;
        // The patch is applied before the resize, so cases with an empty patch only shorten the
        // file.
        std::copy(c.patch.begin(), c.patch.end(), patched.begin() + static_cast<long>(c.offset));
        patched.resize(c.length);
        const std::string path = PathOf(c.name);
        Write(path, patched);

        Document doc;
        // The target document holds an unsaved edit. A refused load must then be seen to keep both
        // records, the untitled path and the new-file flag.
        InitNewConfig(doc, "20240101");
        SetChannelField(doc, 1, ChannelNo(4), ColRxFreq, "430");  // an unsaved change
        const Document before = doc;
        const Status loaded = LoadConfigFile(doc, path);
        // The loader prefixes its reason with the quoted file path.
        EXPECT_EQ(loaded.Message(), fmt::format("file '{}': {}", path, c.message));
        EXPECT_EQ(doc.WorkRecord, before.WorkRecord) << c.name;
        EXPECT_EQ(doc.FileRecord, before.FileRecord) << c.name;
        EXPECT_EQ(doc.CurFilePath, "new.dat") << c.name;
        EXPECT_TRUE(doc.IsNewFile) << c.name;
    }
    Document doc;
    // A file that does not exist is refused as well.
    EXPECT_FALSE(LoadConfigFile(doc, PathOf("missing.dat")).Ok());
}

TEST_F(ConfigFileTest, SaveKeepsTheTailOfALongerFileAndFailsCleanly) {
    const std::string path = PathOf("long.dat");
    // 2000 bytes is longer than one record, so the last 2000 - 1641 = 359 bytes must survive the
    // save.
    std::vector<std::uint8_t> old(2000, 0xAB);
    Write(path, old);
    Document doc = FullConfigDocument();
    ASSERT_TRUE(SaveConfigFile(doc, path).Ok());
    const auto bytes = Read(path);
    ASSERT_EQ(bytes.size(), 2000u);
    // Byte 0 is the low byte of the channel count, which is 3 for the full configuration.
    EXPECT_EQ(bytes[0], 3);
    EXPECT_TRUE(std::all_of(bytes.begin() + 1641, bytes.end(), [](std::uint8_t b) { return b == 0xAB; }));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);

    // A failed save leaves the document modified and untitled.
    Document fresh;
    InitNewConfig(fresh, "20240101");
    SetChannelField(fresh, 1, ChannelNo(2), ColRxFreq, "431");
    // The folders in this path do not exist, so the file cannot be created.
    const Status saved = SaveConfigFile(fresh, PathOf("no/such/folder/x.dat"));
    EXPECT_FALSE(saved.Ok());
    EXPECT_NE(saved.Message().find("no/such/folder/x.dat"), std::string::npos) << saved.Message();
    EXPECT_TRUE(IsModified(fresh));
    EXPECT_TRUE(fresh.IsNewFile);
    EXPECT_EQ(fresh.CurFilePath, "new.dat");
}

// Entries are matched by their number rather than their position, so swapping counted entries is
// no change, while any single field change must be seen.
TEST(IsSameAsFile, MatchesEntriesByNumberAndSeesEveryChange) {
    Document doc = FullConfigDocument();
    EXPECT_TRUE(IsSameAsFile(doc));

    // Reordering channels, test frequencies, fleet and autodial entries is no change.
    auto& w = doc.WorkRecord;
    std::swap(w.Channels[0], w.Channels[2]);
    std::swap(w.TestFreqs[0], w.TestFreqs[3]);
    std::swap(w.Fleets[0], w.Fleets[1]);
    std::swap(w.Autodial[0], w.Autodial[1]);
    EXPECT_TRUE(IsSameAsFile(doc));

    // Leftovers beyond the counts do not count.
    w.Channels[10].TxPower = 0;
    w.TestFreqs[12].No = 4;
    EXPECT_TRUE(IsSameAsFile(doc));

    // Each lambda changes one kind of value in a fresh full document, and IsModified must report
    // it. The names label the failures.
    const std::vector<std::pair<const char*, void (*)(ConfigRecord&)>> changes = {
        {"channel field", [](ConfigRecord& r) { r.Channels[1].Compander = 1; }},
        {"channel number", [](ConfigRecord& r) { r.Channels[1].ChNo = 2; }},
        {"channel count", [](ConfigRecord& r) { r.ChNum = 2; }},
        {"text as stored", [](ConfigRecord& r) { r.EmbMessage2 = FixedText<32>::Of("Line two"); }},
        {"test state", [](ConfigRecord& r) { r.TestFreqs[1].TxState = 2; }},
        {"fleet id", [](ConfigRecord& r) { r.Fleets[2].Id = 1; }},
        {"autodial code", [](ConfigRecord& r) { r.Autodial[1].Code = FixedText<16>::WithNul("556"); }},
        {"radio mark", [](ConfigRecord& r) { r.RadioMark = 68; }},
        {"key", [](ConfigRecord& r) { r.Keys.Pf2 = 10; }},
        {"kestrel", [](ConfigRecord& r) { r.Kestrel.MessageModeTimer = 11; }},
        {"scan", [](ConfigRecord& r) { r.Scan.TxDwellTime = 3; }},
    };
    for (const auto& [name, change] : changes) {
        Document changed = FullConfigDocument();
        change(changed.WorkRecord);
        EXPECT_TRUE(IsModified(changed)) << name;
    }
}

TEST(IsSameAsFile, ChangeAndUndo) {
    Document doc;
    InitNewConfig(doc, "20240101");
    EXPECT_TRUE(IsSameAsFile(doc));
    // Setting a field and then clearing it again brings the document back to matching its file.
    // The comparison therefore looks at values, not at whether an edit was made.
    SetChannelField(doc, 1, ChannelNo(3), ColRxFreq, "430");
    EXPECT_TRUE(IsModified(doc));
    SetChannelField(doc, 1, ChannelNo(3), ColRxFreq, "");
    EXPECT_TRUE(IsSameAsFile(doc));
}
