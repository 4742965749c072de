// vrt5810-cli doctor --port against vrt5810-sim: the radio probe through the
// real port search, and the exit status a script can test.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/Programs.h"

namespace vrt::e2e {
namespace {

TEST(Doctor, SaysWhetherARadioAnswersOnThePort) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    const struct {
        const char* Name;
        QStringList SimOptions;  // empty: no radio, the port does not exist
        int ExitCode;
        QString Expected;
    } cases[] = {
        {"radio answers at the first setting", {"--no-pace"}, 0, "a radio answered (handshaking None, 1 stop bit)"},
        {"radio answers only after entries went unanswered", {"--no-pace", "--ignore-entries", "3"}, 0,
         "a radio answered (handshaking"},
        {"radio switched off", {"--no-pace", "--ignore-entries", "1000"}, 1, "no radio answered at any setting"},
        {"no such port", {}, 1, "no such port"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<SimProcess> sim;
        QString port = dir.filePath(QStringLiteral("no-such-port"));
        if (!c.SimOptions.isEmpty()) {
            sim = std::make_unique<SimProcess>(c.SimOptions);
            ASSERT_TRUE(sim->Started()) << sim->ErrorOutput().toStdString();
            port = sim->Path();
        }
        const CliRun run = RunCli({"doctor", "--port", port}, config);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Name << "\n" << run.Out.toStdString() << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains(c.Expected)) << c.Name << "\n" << run.Out.toStdString();
    }
    // A check changes no settings.
    EXPECT_FALSE(QFile::exists(config + QStringLiteral("/vrt5810/mysetup.ini")));
}

}  // namespace
}  // namespace vrt::e2e
