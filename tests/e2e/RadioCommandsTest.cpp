// vrt5810-cli against vrt5810-sim over a real pseudo-terminal: what a user
// does with a radio (read, write, information, backup, verify) and what the
// radio can do wrong (not answer, answer for another model, keep bad data).
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "display/ChannelList.h"
#include "codec/ConfigFile.h"
#include "codec/Document.h"
#include "codec/ImageCodec.h"
#include "codec/NewConfig.h"
#include "support/Programs.h"

namespace vrt::e2e {
namespace {

// A configuration that differs from a new one in the channels, the
// features and the message, so a lost section shows.
Document SampleConfig() {
    Document doc;
    InitNewConfig(doc);
    EXPECT_TRUE(AddChannel(doc, ChannelNo(1), "435.12500").Ok());
    EXPECT_TRUE(AddChannel(doc, ChannelNo(9), "462.55000").Ok());
    doc.WorkRecord.Opt.SquelchLevel = 3;
    doc.WorkRecord.Opt.TimeOutTimer = 20;
    doc.WorkRecord.EmbMessage1.SetWithNul("HELLO");
    // A read gives every frequency in its full eight digits; a new
    // configuration keeps the default test frequencies short ("43505").
    for (auto& entry : doc.WorkRecord.TestFreqs) {
        for (auto* freq : {&entry.RxFreq, &entry.TxFreq}) {
            std::string digits(freq->BeforeNul());
            if (!digits.empty() && digits.size() < 8 && digits.find_first_not_of("0123456789") == std::string::npos)
                freq->Set(digits + std::string(8 - digits.size(), '0'));
        }
    }
    return doc;
}

RadioImageBytes PackedImageOf(const Document& source) {
    Document doc = source;
    ClearImage(doc.RadioImage);
    EXPECT_TRUE(PackImage(doc).Ok());
    return doc.RadioImage;
}

QByteArray Bytes(const RadioImageBytes& image) {
    return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
}

// An image with a different byte at every address (not a configuration: the
// radio's memory is only carried, never interpreted, by a read).
QByteArray PatternImage() {
    QByteArray image(1024, '\0');
    for (int i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return image;
}

class RadioCommandsTest : public ::testing::Test {
protected:
    QString File(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    CliRun Cli(const QStringList& args) const { return RunCli(args, dir_.filePath(QStringLiteral("config"))); }

    // Saves the sample configuration as sample.dat.
    QString SampleFile() {
        Document doc = SampleConfig();
        EXPECT_TRUE(SaveConfigFile(doc, File("sample.dat").toStdString()).Ok());
        return File("sample.dat");
    }

    QTemporaryDir dir_;
};

#define ASSERT_STARTED(sim) ASSERT_TRUE((sim).Started()) << (sim).ErrorOutput().toStdString()
#define EXPECT_RUN_OK(run)                                                                  \
    EXPECT_EQ((run).ExitCode, 0) << "stdout: " << (run).Out.toStdString() << "\nstderr: " \
                                 << (run).Err.toStdString()

TEST_F(RadioCommandsTest, ReadStoresTheRadiosMemoryAsImageAndDataFile) {
    ASSERT_TRUE(WriteAll(File("radio.img"), PatternImage()));
    SimProcess sim({"--no-pace", "--image", File("radio.img")});
    ASSERT_STARTED(sim);

    const CliRun run = Cli({"read", "--port", sim.Path(), "-o", File("out.dat"), "--image", File("out.img")});
    EXPECT_RUN_OK(run);
    EXPECT_EQ(run.Out.trimmed(), "Read Data Completed.");
    EXPECT_EQ(ReadAll(File("out.img")), PatternImage());
    EXPECT_EQ(ReadAll(File("out.dat")).size(), 1641);
}

// The paced radio answers at the speed of a 9600 baud cable; the transfer
// must still complete within the reply time-out of every frame.
TEST_F(RadioCommandsTest, WriteThenReadGivesBackTheFileOnAPacedLine) {
    const QString sample = SampleFile();
    SimProcess sim({"--save", File("memory.img")});
    ASSERT_STARTED(sim);

    const CliRun write = Cli({"write", "--port", sim.Path(), sample});
    EXPECT_RUN_OK(write);
    EXPECT_EQ(write.Out.trimmed(), "Write Data Completed.");
    const CliRun read = Cli({"read", "--port", sim.Path(), "-o", File("back.dat")});
    EXPECT_RUN_OK(read);
    ASSERT_EQ(sim.Stop(), 0);

    // The information record is not part of the image: a read keeps that of
    // a new configuration, as the sample has.
    ConfigRecord written, readBack;
    ASSERT_TRUE(ReadConfigRecord(sample.toStdString(), written).Ok());
    ASSERT_TRUE(ReadConfigRecord(File("back.dat").toStdString(), readBack).Ok());
    EXPECT_TRUE(written == readBack);
    EXPECT_EQ(ReadAll(File("back.dat")), ReadAll(sample));

    // And the radio holds what the file packs to, in the ranges a write sends.
    const QByteArray memory = ReadAll(File("memory.img"));
    const QByteArray packed = Bytes(PackedImageOf(SampleConfig()));
    ASSERT_EQ(memory.size(), 1024);
    EXPECT_EQ(memory.left(384), packed.left(384));
    EXPECT_EQ(memory.mid(440, 392), packed.mid(440, 392));
}

TEST_F(RadioCommandsTest, BackupSavesTheRadiosOldMemoryBeforeWriting) {
    ASSERT_TRUE(WriteAll(File("radio.img"), PatternImage()));
    const QString sample = SampleFile();
    SimProcess sim({"--no-pace", "--image", File("radio.img"), "--save", File("memory.img")});
    ASSERT_STARTED(sim);

    const CliRun run = Cli({"write", "--port", sim.Path(), sample, "--backup", File("backup.img")});
    EXPECT_RUN_OK(run);
    ASSERT_EQ(sim.Stop(), 0);
    EXPECT_EQ(ReadAll(File("backup.img")), PatternImage());
    const QByteArray memory = ReadAll(File("memory.img"));
    EXPECT_EQ(memory.left(384), Bytes(PackedImageOf(SampleConfig())).left(384));
    // The gap a write never sends keeps the old bytes.
    EXPECT_EQ(memory.mid(384, 56), PatternImage().mid(384, 56));
}

TEST_F(RadioCommandsTest, VerifyPassesOnAGoodRadioAndNamesTheAddressAFaultyOneLost) {
    const QString sample = SampleFile();
    {
        SimProcess good({"--no-pace"});
        ASSERT_STARTED(good);
        const CliRun run = Cli({"write", "--port", good.Path(), sample, "--verify"});
        EXPECT_RUN_OK(run);
        EXPECT_TRUE(run.Out.contains("Verify passed.")) << run.Out.toStdString();
    }
    // The third write block (address 0x0020) is acknowledged but stored wrong.
    SimProcess faulty({"--no-pace", "--corrupt-write", "3"});
    ASSERT_STARTED(faulty);
    const CliRun run = Cli({"write", "--port", faulty.Path(), sample, "--verify"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("Verify failed: 1 bytes differ at 0x0020.")) << run.Err.toStdString();
    EXPECT_EQ(run.Err.trimmed().count('\n'), 0) << run.Err.toStdString();
}

TEST_F(RadioCommandsTest, InformationRecordIsShownAndChanged) {
    SimProcess sim({"--no-pace"});
    ASSERT_STARTED(sim);

    const CliRun before = Cli({"info", "--port", sim.Path()});
    EXPECT_RUN_OK(before);
    EXPECT_TRUE(before.Out.contains("Model Type: 906\n")) << before.Out.toStdString();
    EXPECT_TRUE(before.Out.contains("Version: V1.00\n")) << before.Out.toStdString();

    const CliRun set = Cli({"set-info", "--port", sim.Path(), "--serial", "1234567890", "--version", "2.10",
                            "--model-code", "907"});
    EXPECT_RUN_OK(set);
    const CliRun after = Cli({"info", "--port", sim.Path()});
    EXPECT_RUN_OK(after);
    EXPECT_TRUE(after.Out.contains("Model Type: 907\n")) << after.Out.toStdString();
    EXPECT_TRUE(after.Out.contains("Serial Number: 12345678\n")) << after.Out.toStdString();
    EXPECT_TRUE(after.Out.contains("Version: V2.10\n")) << after.Out.toStdString();
}

// A block reply that never comes: without a terminal the question is
// answered Cancel, and the data file is not created; with --retries the read
// starts over and completes.
TEST_F(RadioCommandsTest, LostReplyFailsCleanlyOrIsRetried) {
    SimProcess sim({"--no-pace", "--drop-reply", "6"});
    ASSERT_STARTED(sim);

    const CliRun failed = Cli({"read", "--port", sim.Path(), "-o", File("out.dat")});
    EXPECT_EQ(failed.ExitCode, 1);
    EXPECT_EQ(failed.Err.trimmed().count('\n'), 0) << failed.Err.toStdString();
    EXPECT_TRUE(failed.Err.contains("No answer from the radio")) << failed.Err.toStdString();
    EXPECT_FALSE(QFile::exists(File("out.dat")));

    SimProcess sim2({"--no-pace", "--drop-reply", "6"});
    ASSERT_STARTED(sim2);
    const CliRun retried = Cli({"read", "--port", sim2.Path(), "-o", File("out.dat"), "--retries", "1"});
    EXPECT_RUN_OK(retried);
    EXPECT_TRUE(QFile::exists(File("out.dat")));
}

// Two unanswered entry commands start the port search; the radio answers
// on the first setting of the given port and the read goes on there.
TEST_F(RadioCommandsTest, SilentRadioIsFoundByThePortSearchAndTheReadGoesOn) {
    ASSERT_TRUE(WriteAll(File("radio.img"), PatternImage()));
    SimProcess sim({"--no-pace", "--ignore-entries", "2", "--image", File("radio.img")});
    ASSERT_STARTED(sim);

    const CliRun run = Cli({"read", "--port", sim.Path(), "-o", File("out.dat"), "--image", File("out.img")});
    EXPECT_RUN_OK(run);
    EXPECT_TRUE(run.Err.contains("Search for communication setting")) << run.Err.toStdString();
    EXPECT_EQ(ReadAll(File("out.img")), PatternImage());
    EXPECT_TRUE(ReadAll(File("config") + "/vrt5810/mysetup.ini").contains("comPort=" + sim.Path().toUtf8()));
}

TEST_F(RadioCommandsTest, ModelMismatchRefusedWithoutTerminalUnlessForced) {
    const QString sample = SampleFile();
    ASSERT_TRUE(WriteAll(File("radio.img"), PatternImage()));
    SimProcess sim({"--no-pace", "--model", "4716", "--band", "136 - 174 MHz", "--image", File("radio.img"),
                    "--save", File("memory.img")});
    ASSERT_STARTED(sim);

    const CliRun refused = Cli({"write", "--port", sim.Path(), sample});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(refused.Err.contains("Model type is wrong")) << refused.Err.toStdString();
    EXPECT_TRUE(refused.Err.contains("--force-model")) << refused.Err.toStdString();

    const CliRun forced = Cli({"write", "--port", sim.Path(), sample, "--force-model"});
    EXPECT_RUN_OK(forced);
    ASSERT_EQ(sim.Stop(), 0);
    EXPECT_EQ(ReadAll(File("memory.img")).left(384), Bytes(PackedImageOf(SampleConfig())).left(384));
}

TEST_F(RadioCommandsTest, PortThatCannotBeOpenedIsNamedAndNothingIsWritten) {
    const CliRun run = Cli({"read", "--port", File("no-such-port"), "-o", File("out.dat")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("Cannot Open Communication Port.")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("no such port")) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(File("out.dat")));
}

// The outputs of a read are checked before the radio is asked for anything
// (the port here does not exist: its message would come first otherwise).
TEST_F(RadioCommandsTest, ReadChecksEveryOutputBeforeTheTransfer) {
    QDir(dir_.path()).mkdir(QStringLiteral("sub"));
    struct Case {
        QStringList outputs;
        const char* message;
    };
    const Case cases[] = {
        {{"-o", File("ok.dat"), "--image", File("none/x.img")}, "does not exist"},
        {{"-o", File("sub")}, "it is a directory"},
        {{"-o", File("ok.dat"), "--image", File("ok.dat")}, "it is given as two outputs"},
        {{"-o", File("ok.dat"), "--trace", File("sub")}, "it is a directory"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(QStringList{"read", "--port", File("no-such-port")} + c.outputs);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.Err.contains(QLatin1String(c.message))) << run.Err.toStdString();
        EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
        EXPECT_FALSE(QFile::exists(File("ok.dat")));
    }
}

// Replies a second late: the entry is answered only while the search runs,
// the identity never in time. The write must end, naming the port given.
TEST_F(RadioCommandsTest, AWriteToARadioThatAnswersLateEnds) {
    const QString sample = SampleFile();
    SimProcess sim({"--no-pace", "--reply-delay-ms", "1000"});
    ASSERT_STARTED(sim);
    const CliRun run = Cli({"write", "--port", sim.Path(), sample});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.endsWith(QStringLiteral("\nvrt5810-cli: No answer from the radio on %1.\n").arg(sim.Path())))
        << run.Err.toStdString();
}

// A radio that never answers: after the search over every port, the failure
// names the port the user gave, not the last one the search tried.
TEST_F(RadioCommandsTest, AfterAFruitlessSearchTheGivenPortIsNamed) {
    SimProcess sim({"--no-pace", "--ignore-entries", "100000"});
    ASSERT_STARTED(sim);
    const CliRun run = Cli({"read", "--port", sim.Path(), "-o", File("out.dat")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("Search for communication setting")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.endsWith(QStringLiteral("\nvrt5810-cli: No answer from the radio on %1.\n").arg(sim.Path())))
        << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(File("out.dat")));
}

TEST_F(RadioCommandsTest, SearchStoresTheSettingFound) {
    SimProcess sim({"--no-pace"});
    ASSERT_STARTED(sim);
    const CliRun run = Cli({"search", "--port", File("no-such-port"), "--port", sim.Path()});
    EXPECT_RUN_OK(run);
    EXPECT_EQ(run.Out.trimmed(), QStringLiteral("port=%1 handshaking=0 stop-bits=1").arg(sim.Path()));
    const QByteArray ini = ReadAll(File("config") + "/vrt5810/mysetup.ini");
    EXPECT_TRUE(ini.contains("[language]")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("comPort=" + sim.Path().toUtf8())) << ini.toStdString();
    EXPECT_TRUE(ini.contains("StopBit=1")) << ini.toStdString();
}

}  // namespace
}  // namespace vrt::e2e
