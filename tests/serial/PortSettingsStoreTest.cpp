// The port settings file: what it falls back to, and what a write leaves.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "serial/PortList.h"
#include "serial/PortSettingsStore.h"

namespace vrt {
namespace {

// Ini null writes no file; ComPort null expects the first name ListPortNames gives on this
// machine, or an empty string if none.
struct StoredCase {
    const char* Ini;
    const char* ComPort;  // nullptr: the first listed port
    int Handshaking;
    int StopBit;
};

class PortSettingsStoreTest : public ::testing::TestWithParam<StoredCase> {
protected:
    // Each test gets its own temporary directory, so the file exists only after WriteIni.
    QString Path() const { return dir_.filePath(QStringLiteral("mysetup.ini")); }
    void WriteIni(const char* text) const {
        QFile file(Path());
        // ASSERT in a void helper ends only the helper, not the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir_;
};

TEST_P(PortSettingsStoreTest, ReadsKeysOrFallsBack) {
    const StoredCase& c = GetParam();
    // Without a file, reading must give the fallbacks.
    if (c.Ini) WriteIni(c.Ini);
    const link::PortSettings port = ReadPortSettings(Path());
    const QStringList listed = ListPortNames();
    const std::string firstListed = listed.isEmpty() ? std::string() : listed.front().toStdString();
    EXPECT_EQ(port.ComPort, c.ComPort ? std::string(c.ComPort) : firstListed);
    EXPECT_EQ(port.Handshaking, c.Handshaking);
    EXPECT_EQ(port.StopBit, c.StopBit);
}

// The cases accept handshaking 2 and 3 and stop bits 1 and 2, trim spaces, read only the
// [language] section, and fall back to 0 and 1 for words, 4, -1, 3 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortSettingsStoreTest,
    ::testing::Values(StoredCase{nullptr, nullptr, 0, 1},
                      StoredCase{"[language]\ncomPort=ttyUSB3\nHandshaking=2\nStopBit=2\n", "ttyUSB3", 2, 2},
                      StoredCase{"[language]\ncomPort= /dev/pts/7 \nHandshaking= 3 \nStopBit=1\n", "/dev/pts/7", 3, 1},
                      // Not numbers, or numbers the line cannot take.
                      StoredCase{"[language]\ncomPort=ttyS1\nHandshaking=RTS\nStopBit=two\n", "ttyS1", 0, 1},
                      StoredCase{"[language]\ncomPort=ttyS1\nHandshaking=4\nStopBit=3\n", "ttyS1", 0, 1},
                      StoredCase{"[language]\ncomPort=ttyS1\nHandshaking=-1\nStopBit=0\n", "ttyS1", 0, 1},
                      // Another section does not count.
                      StoredCase{"[other]\ncomPort=ttyS9\nHandshaking=2\n", nullptr, 0, 1}));

TEST(PortSettingsWriteTest, SettingsComeBackAndThePortChoiceKeepsTheStopBits) {
    QTemporaryDir dir;
    // The sub directory does not exist yet, so the write must create it.
    const QString path = dir.filePath(QStringLiteral("sub/mysetup.ini"));
    ASSERT_TRUE(WritePortSettings({"ttyACM0", 3, 2}, path));
    EXPECT_EQ(ReadPortSettings(path), (link::PortSettings{"ttyACM0", 3, 2}));

    // The port choice replaces port and handshaking but leaves the stored stop bits at 2.
    ASSERT_TRUE(WritePortChoice(QStringLiteral("ttyUSB1"), 1, path));
    EXPECT_EQ(ReadPortSettings(path), (link::PortSettings{"ttyUSB1", 1, 2}));
}

}  // namespace
}  // namespace vrt
