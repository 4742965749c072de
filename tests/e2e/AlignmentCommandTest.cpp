// vrt5810-cli alignment against vrt5810-sim over a real pseudo-terminal: the
// copy of a radio's alignment a technician keeps before servicing it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "support/Programs.h"
#include "testmode/TuningTable.h"

namespace vrt::e2e {
namespace {

// Every byte of the block different, so a value taken from the wrong byte shows.
QByteArray TuningBlock() {
    QByteArray block(62, '\0');
    for (int i = 0; i < block.size(); ++i) block[i] = static_cast<char>(200 - 3 * i);
    return block;
}

// A radio memory with test channels 2 and 5 programmed (digit pairs lowest
// first, as the memory keeps them).
QByteArray MemoryWithTestChannels() {
    QByteArray memory(1024, '\xFF');
    const QByteArray ch2 = QByteArray::fromHex("0025014300250143");
    const QByteArray ch5 = QByteArray::fromHex("0000004500501246");
    memory.replace(0x280 + 8, 8, ch2);
    memory.replace(0x280 + 32, 8, ch5);
    return memory;
}

class AlignmentCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test before its body runs, so no test talks to the simulator
        // without both input files in place.
        ASSERT_TRUE(WriteAll(File("tuning.bin"), TuningBlock()));
        ASSERT_TRUE(WriteAll(File("memory.img"), MemoryWithTestChannels()));
    }
    QString File(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // The CLI gets a config folder inside the temporary directory, so no run reads or changes
    // settings kept outside the test.
    CliRun Cli(const QStringList& args) const { return RunCli(args, dir_.filePath(QStringLiteral("config"))); }
    // The simulator answers with the tuning block and memory image written in SetUp, and logs
    // every exchange to sim.trace, which the first test reads after the simulator stops.
    QStringList SimOptions() const {
        return {"--tuning", File("tuning.bin"), "--image", File("memory.img"), "--trace", File("sim.trace")};
    }

    // The directory and every file in it are removed when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(AlignmentCommandTest, JsonHoldsEveryTuningValueAndTheTestChannelsAndTheRadioIsLeft) {
    SimProcess sim(SimOptions());
    ASSERT_TRUE(sim.Started()) << sim.ErrorOutput().toStdString();
    const CliRun run = Cli({"alignment", "--port", sim.Path(), "--json", "--trace", File("cli.trace")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();

    const auto doc = nlohmann::json::parse(run.Out.toStdString());
    const QByteArray block = TuningBlock();
    // One JSON entry per tuning item, matching the fifteen entries of TuningItems in list order.
    ASSERT_EQ(doc["tuning"].size(), 15u);
    EXPECT_EQ(doc["tuning"][0]["name"], "RF High Power");
    EXPECT_EQ(doc["tuning"][14]["name"], "RSSI");
    for (int item = 1; item <= 15; ++item) {
        const auto& entry = doc["tuning"][static_cast<std::size_t>(item - 1)];
        EXPECT_EQ(entry["item"], item);
        nlohmann::json want = nlohmann::json::object();
        // The expected levels are built from the same slot table and byte mapping the CLI uses,
        // keyed by the slot number as a string, so any slot read from the wrong byte shows as a
        // mismatch.
        for (const int slot : testmode::FilledSlots(item))
            want[std::to_string(slot)] = static_cast<std::uint8_t>(block[testmode::TuningBlockByte(item, slot)]);
        EXPECT_EQ(entry["levels"], want) << "item " << item;
    }
    // Spot check independent of TuningBlockByte: item 7 (position 6) slot 6 must be block byte 44,
    // which holds 200 - 3 * 44 = 68.
    EXPECT_EQ(doc["tuning"][6]["levels"]["6"], static_cast<std::uint8_t>(block[44]));  // DTMF, slot 6
    EXPECT_EQ(doc["channels"], nlohmann::json::parse(R"([{"channel": 2, "rx": "43012500", "tx": "43012500"},
                                                          {"channel": 5, "rx": "45000000", "tx": "46125000"}])"));

    // Test mode was left: signalling and end command acknowledged, port closed.
    ASSERT_EQ(sim.Stop(), 0);
    const QString trace = QString::fromLatin1(ReadAll(File("sim.trace")));
    // Only lines the PC sent are kept, so the last two are the final commands of the session.
    const QStringList sent = trace.split('\n').filter(QStringLiteral("PC>RADIO"));
    ASSERT_GE(sent.size(), 2);
    // The second-to-last command and the last one must come in this order, and the radio's reply
    // must be the trace's final line.
    EXPECT_TRUE(sent[sent.size() - 2].endsWith(QStringLiteral("11 01"))) << sent[sent.size() - 2].toStdString();
    EXPECT_TRUE(sent.last().endsWith(QStringLiteral(" 45"))) << sent.last().toStdString();
    EXPECT_TRUE(trace.trimmed().endsWith(QStringLiteral("RADIO>PC 06")));
    EXPECT_TRUE(QString::fromLatin1(ReadAll(File("cli.trace"))).contains(QStringLiteral("close")));
}

TEST_F(AlignmentCommandTest, TextNamesItemsAndLevelsInTheChosenLanguage) {
    SimProcess sim(SimOptions());
    ASSERT_TRUE(sim.Started()) << sim.ErrorOutput().toStdString();
    const CliRun run = Cli({"alignment", "--port", sim.Path(), "--language", "zh"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QByteArray block = TuningBlock();
    // Item 1 prints slot 0 and then the five level names, with values from bytes 10 to 15: 170,
    // 167, 164, 161, 158, 155. "Low" stays English because LevelNames has no Chinese word for it.
    EXPECT_TRUE(run.Out.contains(QStringLiteral(" 1 RF高功率: 0=%1 Low=%2 较低=%3 中心=%4 较高=%5 高=%6")
                                     .arg(quint8(block[10]))
                                     .arg(quint8(block[11]))
                                     .arg(quint8(block[12]))
                                     .arg(quint8(block[13]))
                                     .arg(quint8(block[14]))
                                     .arg(quint8(block[15]))))
        << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("信道编号 5  接收 45000000  发射 46125000"))) << run.Out.toStdString();
}

TEST_F(AlignmentCommandTest, ARadioThatCannotBeReachedFailsWithOneLine) {
    // This simulator is started with --ignore-entries, so the CLI's attempts get no answer, which
    // the second case checks.
    SimProcess silent({"--ignore-entries", "9"});
    ASSERT_TRUE(silent.Started()) << silent.ErrorOutput().toStdString();
    struct Case {
        QString Port;
        QString Says;
    };
    // Each case has a port that cannot be opened or one that stays silent, and each must give its
    // own message.
    for (const Case& c : {Case{File("no-such-port"), QStringLiteral("Cannot Open Communication Port.")},
                          Case{silent.Path(), QStringLiteral("No answer from the radio")}}) {
        const CliRun run = Cli({"alignment", "--port", c.Port, "--json"});
        EXPECT_EQ(run.ExitCode, 1);
        // A failure prints nothing on standard output, even with --json, and exactly one line on
        // stderr.
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        EXPECT_EQ(run.Err.trimmed().count('\n'), 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(c.Says)) << run.Err.toStdString();
    }
}

}  // namespace
}  // namespace vrt::e2e
