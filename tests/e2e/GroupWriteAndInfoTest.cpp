// vrt5810-cli against vrt5810-sim over real pseudo-terminals: a group write
// of several radios over one cable, and the information record kept as the
// radio gave it.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "link/RadioInfo.h"
#include "codec/ConfigFile.h"
#include "codec/Document.h"
#include "codec/ImageCodec.h"
#include "codec/NewConfig.h"
#include "support/Programs.h"

namespace vrt::e2e {
namespace {

// Each test gets a temporary folder that QTemporaryDir removes on destruction; every CLI run keeps
// its settings in its "config" subfolder there.
class GroupWriteAndInfoTest : public ::testing::Test {
protected:
    QString File(const QString& name) const { return dir_.filePath(name); }
    CliRun Cli(const QStringList& args) const { return RunCli(args, File(QStringLiteral("config"))); }

    // A new configuration with one channel, saved as sample.dat; its image in packed.
    QString SampleFile(RadioImageBytes& packed) {
        Document doc;
        InitNewConfig(doc);
        // A message that a new configuration lacks, so a write that lost it would show.
        doc.WorkRecord.EmbMessage1.SetWithNul("GROUP");
        EXPECT_TRUE(SaveConfigFile(doc, File("sample.dat").toStdString()).Ok());
        ClearImage(doc.RadioImage);
        EXPECT_TRUE(PackImage(doc).Ok());
        packed = doc.RadioImage;
        return File("sample.dat");
    }

    QTemporaryDir dir_;
};

// On failure these macros print the simulator's start error, or the CLI's stdout and stderr.
#define ASSERT_STARTED(sim) ASSERT_TRUE((sim).Started()) << (sim).ErrorOutput().toStdString()
#define EXPECT_RUN_OK(run)                                                \
    EXPECT_EQ((run).ExitCode, 0) << "stdout: " << (run).Out.toStdString() \
                                 << "\nstderr: " << (run).Err.toStdString()

// Memory must be exactly 1024 bytes. Addresses 0–831 are compared except 384–439 (56 bytes), the
// gap that a write never sends. For example, address 400 is skipped and address 440 is compared;
// bytes from 832 on are never looked at.
bool WrittenPartEquals(const QByteArray& memory, const RadioImageBytes& image) {
    if (memory.size() != 1024) return false;
    for (int a = 0; a < 832; ++a) {
        if (a >= 384 && a < 440) continue;
        // The cast is needed because QByteArray holds char, which may be signed: a stored 0xFF
        // would read as -1 and never equal 255.
        if (static_cast<std::uint8_t>(memory[a]) != image[static_cast<std::size_t>(a)]) return false;
    }
    return true;
}

TEST_F(GroupWriteAndInfoTest, WriteOfThreeRadiosWritesEachRadioOnce) {
    RadioImageBytes packed;
    const QString sample = SampleFile(packed);
    ASSERT_TRUE(QDir().mkpath(File("radios")));
    // The simulator acts as three radios in turn and saves each memory as radios/radio-<k>.img.
    SimProcess sim({"--no-pace", "--radios", "3", "--save-each", File("radios")});
    ASSERT_STARTED(sim);

    const CliRun run = Cli({"write", "--port", sim.Path(), sample, "--radios", "3"});
    EXPECT_RUN_OK(run);
    // Only progress goes to stdout; the prompts that wait for the next radio go to stderr.
    EXPECT_EQ(run.Out,
              "Radio 1 of 3 written\nRadio 2 of 3 written\nRadio 3 of 3 written\nWrite Data Completed.\n");
    EXPECT_TRUE(run.Err.contains("Waiting for radio 2 of 3")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("Waiting for radio 3 of 3")) << run.Err.toStdString();
    // The images are saved when the simulator stops, so it must stop before they are read.
    ASSERT_EQ(sim.Stop(), 0);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(WrittenPartEquals(ReadAll(File(QStringLiteral("radios/radio-%1.img").arg(k))), packed));
    }
    // No fourth image means that no radio session beyond the three took place.
    EXPECT_FALSE(QFile::exists(File("radios/radio-4.img")));
}

// Ctrl+C while the next radio is awaited ends the group and says how many
// radios were written.
TEST_F(GroupWriteAndInfoTest, InterruptWhileWaitingSaysHowManyWereWritten) {
    RadioImageBytes packed;
    const QString sample = SampleFile(packed);
    // The simulator offers one radio while the CLI asks for three, so after radio 1 the CLI waits
    // indefinitely for radio 2.
    SimProcess sim({"--no-pace", "--radios", "1"});
    ASSERT_STARTED(sim);

    // QProcess is used directly because RunCli returns only once the CLI has ended, and this test
    // must signal it while it runs.
    QProcess cli;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), File("config"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(VRT_CLI_PATH), {"write", "--port", sim.Path(), sample, "--radios", "3"});
    ASSERT_TRUE(cli.waitForStarted(5000));
    // Closing stdin gives the CLI end-of-file at once instead of a terminal.
    cli.closeWriteChannel();
    QByteArray err;
    QElapsedTimer waited;
    waited.start();
    // Stderr arrives in pieces, so it is collected in 100 ms polls, for up to 20 s, until the
    // prompt for radio 2 appears.
    while (!err.contains("Waiting for radio 2 of 3") && waited.elapsed() < 20000) {
        cli.waitForReadyRead(100);
        err += cli.readAllStandardError();
    }
    ASSERT_TRUE(err.contains("Waiting for radio 2 of 3")) << err.toStdString();
    ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(10000));
    err += cli.readAllStandardError();
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    // 130 is the shell's convention of 128 plus SIGINT's 2. NormalExit shows that the CLI caught
    // Ctrl+C and exited on its own rather than dying of the signal.
    EXPECT_EQ(cli.exitCode(), 130);
    EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()), "Radio 1 of 3 written\n");
    EXPECT_TRUE(err.contains("Group write ended: 1 of 3 radios written.")) << err.toStdString();
}

// Set-info without an option writes back exactly what was read: a model
// code with its type number and a lettered frequency entry included.
TEST_F(GroupWriteAndInfoTest, SetInfoWithoutChangeKeepsTheRecordAndInfoKeepsItInAFile) {
    SimProcess sim({"--no-pace"});
    ASSERT_STARTED(sim);
    // Sets a known record first: model code 907, the lettered band and a serial.
    EXPECT_RUN_OK(Cli({"set-info", "--port", sim.Path(), "--model-code", "907", "--band", "440 - 480 MHz(S)",
                       "--serial", "SN000042"}));
    const CliRun first = Cli({"info", "--port", sim.Path()});
    EXPECT_RUN_OK(first);
    EXPECT_TRUE(first.Out.contains("Model Type: 907\n")) << first.Out.toStdString();
    EXPECT_TRUE(first.Out.contains("Frequency: 440 - 480 MHz(S) (band code 2)\n")) << first.Out.toStdString();

    // A frequency the model code does not have is refused before anything is written.
    const CliRun refused = Cli({"set-info", "--port", sim.Path(), "--band", "400 - 430 MHz(R3)"});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(refused.Err.contains("not a frequency of model code 907")) << refused.Err.toStdString();

    // No options: the record read from the radio must be written back unchanged.
    EXPECT_RUN_OK(Cli({"set-info", "--port", sim.Path()}));
    const CliRun again = Cli({"info", "--port", sim.Path(), "-o", File("info.dat")});
    EXPECT_RUN_OK(again);
    // Identical info output before and after shows that nothing in the record changed.
    EXPECT_EQ(again.Out, first.Out);

    Document doc;
    ASSERT_TRUE(LoadConfigFile(doc, File("info.dat").toStdString()).Ok());
    // The record is checked field by field in the saved file; the serial lands in RadioDate.
    const link::RadioInfo kept = link::RadioInfoOf(doc.WorkRecord);
    EXPECT_EQ(kept.RadioModel, FixedText<4>::WithNul("907"));
    EXPECT_EQ(kept.RadioBandCode, 2);
    EXPECT_EQ(std::string(kept.RadioDate.Raw()), "SN000042");

    // On top of a configuration of one's own: the rest of it stays.
    Document base;
    // A base configuration whose message differs from a new one's, so its survival can be seen in
    // the output file.
    InitNewConfig(base);
    base.WorkRecord.EmbMessage1.SetWithNul("BASE");
    ASSERT_TRUE(SaveConfigFile(base, File("base.dat").toStdString()).Ok());
    EXPECT_RUN_OK(Cli({"info", "--port", sim.Path(), "-o", File("kept.dat"), "--base", File("base.dat")}));
    Document merged;
    ASSERT_TRUE(LoadConfigFile(merged, File("kept.dat").toStdString()).Ok());
    EXPECT_EQ(merged.WorkRecord.EmbMessage1.Value(), "BASE");
    // The information part of the output file equals the record read from the radio, while the
    // base message stays.
    EXPECT_EQ(link::RadioInfoOf(merged.WorkRecord), kept);
}

// The search lets the radio it found out of programming mode.
TEST_F(GroupWriteAndInfoTest, SearchEndsTheSessionItOpened) {
    // The simulator traces every frame it sees; lines holding "PC>RADIO" are the frames the CLI
    // sent.
    SimProcess sim({"--no-pace", "--trace", File("trace.txt")});
    ASSERT_STARTED(sim);
    EXPECT_RUN_OK(Cli({"search", "--port", sim.Path()}));
    // Stopping ends the simulator before its trace is read.
    ASSERT_EQ(sim.Stop(), 0);
    QStringList sent;
    for (const QString& line : QString::fromUtf8(ReadAll(File("trace.txt"))).split('\n', Qt::SkipEmptyParts))
        if (line.contains("PC>RADIO")) sent << line.section(' ', 2);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last(), "45");
}

}  // namespace
}  // namespace vrt::e2e
