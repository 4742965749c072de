// Reading and writing from the menus against the virtual radio in this
// process, over a real pseudo-terminal and QSerialPort.
#include <gtest/gtest.h>

#include <QAction>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/FrmProgress.h"
#include "app/InProcessRadio.h"
#include "app/RadioTransfer.h"
#include "app/frmMain.h"
#include "editors/frmCommChInfo.h"
#include "display/ChannelList.h"
#include "codec/ConfigFile.h"
#include "codec/ImageCodec.h"
#include "serial/LinkRunner.h"
#include "support/ScriptedDialogs.h"

namespace vrt {
namespace {

using test::ScriptedDialogs;

// Each test gets a fresh virtual radio on a pseudo-terminal and a main window aimed at it. It also
// gets a record of every progress text and of the end signal. Dlg answers dialogs in order from
// Answers and logs each one in Shown.
class RadioTransferTest : public ::testing::Test {
protected:
    Texts Txt;
    Document Doc;
    ScriptedDialogs Dlg;
    // Ctx is declared after Doc, Txt and Dlg because members are built in declaration order and it
    // takes references to all three.
    AppContext Ctx{Doc, Txt, Dlg};
    QTemporaryDir Dir;
    InProcessRadio Radio{false};  // unpaced: the replies leave at once
    // Held by pointer so the window is built in SetUp only after the radio has started, and
    // destroyed in TearDown ahead of the other members.
    std::unique_ptr<frmMain> Main;
    QStringList Percents;
    bool Ended = false;
    bool EndedOk = false;

    void SetUp() override {
        QString error;
        // An ASSERT in SetUp ends the test before any window exists when the radio cannot start;
        // error carries the reason.
        ASSERT_TRUE(Radio.Start(QString(), error)) << error.toStdString();
        MainWindowOptions options;
        // Keeps the port settings file inside the temporary directory, which is deleted with the
        // fixture.
        options.PortSettingsPath = Dir.filePath(QStringLiteral("mysetup.ini"));
        Main = std::make_unique<frmMain>(Ctx, options);
        Main->Port().ComPort = Radio.PortPath().toStdString();
        Main->Radio().SetSearchPorts({});
        // What the progress window shows after each step.
        QObject::connect(&Main->Radio().Runner(), &LinkRunner::ProgressChanged, Main.get(), [this] {
            // Progress() can be null between transfers, so a text is recorded only while a
            // progress window exists.
            if (FrmProgress* progress = Main->Radio().Progress()) Percents << progress->PercentText();
        });
        QObject::connect(&Main->Radio(), &RadioTransfer::Ended, Main.get(), [this](bool ok) {
            Ended = true;
            EndedOk = ok;
        });
    }
    void TearDown() override { Main.reset(); }

    QStringList Shown() const {
        QStringList texts;
        for (const auto& m : Dlg.Shown) texts << m.Text;
        return texts;
    }
    // qWaitFor keeps processing events, which the signal-driven transfer needs; it returns false
    // after ms milliseconds without Ended.
    bool WaitEnded(int ms = 15000) { return QTest::qWaitFor([this] { return Ended; }, ms); }
};

TEST_F(RadioTransferTest, ReadFromTheMenuShowsTheRadiosChannels) {
    (void)AddChannel(Doc, ChannelNo(9), "450.00000");  // a channel the radio does not have
    // Consumed in order: AddChannel left the document modified, so the save prompt comes first and
    // gets No. The read confirmation gets Ok, then the completion message gets Ok.
    Dlg.Answers = {DlgAnswer::No, DlgAnswer::Ok, DlgAnswer::Ok};  // not saved; read; completed
    Main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();
    ASSERT_TRUE(WaitEnded());
    EXPECT_TRUE(EndedOk);
    EXPECT_EQ(Shown(), (QStringList{"File has been modify,save it now?", "Read data from radio.\r\nDo you wish continue?",
                                    "Read Data Completed."}));
    EXPECT_EQ(Dlg.Shown[1].Icon, DlgIcon::Question);
    EXPECT_EQ(Dlg.Shown[2].Icon, DlgIcon::None);
    // The last recorded text is 94%; no 100% entry is recorded while the progress window still
    // exists.
    EXPECT_EQ(Percents, (QStringList{"6%", "12%", "19%", "25%", "31%", "38%", "44%", "50%", "56%", "62%", "69%",
                                     "75%", "81%", "88%", "94%"}));
    EXPECT_EQ(Main->Radio().Progress(), nullptr);

    // The radio's configuration, untitled, in the channel window alone.
    EXPECT_EQ(Doc.WorkRecord.ChNum, 4);
    // The read replaces the document with the radio's untitled configuration, so the added channel
    // 9 is gone and ChNum is the radio's 4.
    EXPECT_EQ(Doc.CurFilePath, "new.dat");
    EXPECT_TRUE(Doc.IsNewFile);
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("VRT5810[5810:400 - 470 MHz][File Name:new.dat]"));
    EXPECT_EQ(Main->Windows().LoadedNames(), QStringList{"frmCommChInfo"});
    auto* channels = qobject_cast<frmCommChInfo*>(Main->Windows().Find(QStringLiteral("frmCommChInfo")));
    ASSERT_NE(channels, nullptr);
    EXPECT_EQ(channels->Grid()->item(1, 1)->text(), QStringLiteral("435.02500"));
    EXPECT_EQ(channels->Grid()->item(4, 1)->text(), QStringLiteral("462.56250"));
}

TEST_F(RadioTransferTest, WriteEndsInWriteDataCompleted) {
    (void)AddChannel(Doc, ChannelNo(2), "440.12500");
    // A write shows no save prompt, only its confirmation and completion messages, as the Shown
    // check proves.
    Main->ToolButton(QStringLiteral("WriteRadio"))->trigger();
    ASSERT_TRUE(WaitEnded());
    EXPECT_TRUE(EndedOk);
    EXPECT_EQ(Shown(), (QStringList{"Write data to radio.\r\nDo you wish continue?", "Write Data Completed."}));
    ASSERT_FALSE(Percents.isEmpty());
    EXPECT_EQ(Percents.back(), QStringLiteral("98%"));
    // The radio holds the written configuration: a read gives it back.
    Document back;
    back.RadioImage = RadioImageBytes{};
    // Unpacks the radio's memory as a read would. ChNum 1 shows that only the one channel added
    // here was written.
    std::copy(Radio.Radio().MemoryBytes().begin(), Radio.Radio().MemoryBytes().end(), back.RadioImage.begin());
    UnpackImage(back);
    EXPECT_EQ(back.WorkRecord.ChNum, 1);
}

TEST_F(RadioTransferTest, DeclinedOrFailedReadLeavesTheDocument) {
    (void)AddChannel(Doc, ChannelNo(9), "450.00000");
    const ConfigRecord before = Doc.WorkRecord;
    // No declines the save; Cancel at the read confirmation ends the transfer with ok false and no
    // further dialog.
    Dlg.Answers = {DlgAnswer::No, DlgAnswer::Cancel};
    Main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();
    ASSERT_TRUE(WaitEnded());
    EXPECT_FALSE(EndedOk);
    EXPECT_EQ(Shown(), (QStringList{"File has been modify,save it now?", "Read data from radio.\r\nDo you wish continue?"}));
    EXPECT_TRUE(Doc.WorkRecord == before);

    // A port that does not exist: the port message, nothing else.
    Ended = false;
    Dlg.Shown.clear();
    Main->Port().ComPort = Dir.filePath(QStringLiteral("no-such-port")).toStdString();
    Dlg.Answers = {DlgAnswer::No, DlgAnswer::Ok};
    Main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();
    ASSERT_TRUE(WaitEnded());
    // Two dialogs: the save prompt, then the port message. The read confirmation never appears, so
    // the port failure comes before it, and the second answer (Ok) goes to the port message.
    ASSERT_EQ(Dlg.Shown.size(), 2u);
    EXPECT_TRUE(Dlg.Shown[1].Text.startsWith(QStringLiteral("Cannot Open Communication Port.")));
    EXPECT_EQ(Dlg.Shown[1].Icon, DlgIcon::Critical);
    EXPECT_TRUE(Doc.WorkRecord == before);
}

TEST_F(RadioTransferTest, ASilentRadioLeadsToTheSearchThenThePrompt) {
    // The radio ignores far more requests than the test sends. The 20 ms reply timeout keeps the
    // search short.
    Radio.Radio().Faults.SilentEntries = 1000;
    Main->Radio().Runner().SetReplyTimeout(20);
    const ConfigRecord before = Doc.WorkRecord;
    QStringList captions;
    // Records the progress caption at each search status change: the search caption, then the read
    // caption again.
    QObject::connect(&Main->Radio().Runner(), &LinkRunner::SearchStatusChanged, Main.get(), [&](bool) {
        if (FrmProgress* progress = Main->Radio().Progress()) captions << progress->windowTitle();
    });
    // No save prompt, since the document is unmodified. Ok goes to the read confirmation, Cancel
    // to the retry prompt.
    Dlg.Answers = {DlgAnswer::Ok, DlgAnswer::Cancel};
    Main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();
    ASSERT_TRUE(WaitEnded());
    EXPECT_FALSE(EndedOk);
    EXPECT_EQ(captions, (QStringList{"Search for communication setting,please wait for a few minutes...",
                                     "Read data from radio"}));
    ASSERT_EQ(Shown(), (QStringList{"Read data from radio.\r\nDo you wish continue?",
                                    "Check Connection. Retry or Cancel?"}));
    EXPECT_EQ(Dlg.Shown[1].Icon, DlgIcon::Question);
    EXPECT_EQ(Dlg.Shown[1].Buttons, DlgButtons::OkCancel);
    EXPECT_TRUE(Doc.WorkRecord == before);
}

}  // namespace
}  // namespace vrt
