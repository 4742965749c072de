// The radio information windows and the group write, opened from the menus
// of a shown main window with the service menus, against the virtual radio
// in this process over a real pseudo-terminal and QSerialPort.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/InProcessRadio.h"
#include "app/RadioTransfer.h"
#include "app/frmMProgress.h"
#include "app/frmMain.h"
#include "link/RadioInfo.h"
#include "codec/ImageCodec.h"
#include "serial/LinkRunner.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModal.h"

namespace vrt {
namespace {

using test::ScriptedDialogs;
using test::WhenModal;

template <class T>
T* Child(QWidget* w, const char* name) {
    // Records a failure when the child is missing but still returns null, so the caller decides
    // whether to go on.
    T* found = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void SetInfoBytes(sim::VirtualRadio& radio, const char* type, std::uint8_t variant, std::uint8_t band,
                  std::array<std::uint8_t, 8> serial, const char* version) {
    // The info block is filled with 0xFF first, so every byte not written below stays 0xFF; the
    // four-character type goes at 0, the variant at 4, the band at 9 and the eight serial bytes
    // from 13.
    auto& info = radio.InfoBytes();
    info.fill(0xFF);
    // type must have at least four characters, since exactly four are copied.
    std::copy_n(type, 4, info.begin());
    info[4] = variant;
    info[9] = band;
    std::copy(serial.begin(), serial.end(), info.begin() + 13);
    // The version block is also filled with 0xFF before the text is copied without a terminator,
    // so the bytes after the text stay 0xFF.
    radio.VersionBytes().fill(0xFF);
    std::copy(version, version + std::strlen(version), radio.VersionBytes().begin());
}

class RadioInfoAndGroupWriteTest : public ::testing::Test {
protected:
    Texts Txt;
    Document Doc;
    ScriptedDialogs Dlg;
    AppContext Ctx{Doc, Txt, Dlg};
    QTemporaryDir Dir;
    InProcessRadio Radio{false};
    std::unique_ptr<frmMain> Main;
    // Ends counts the transfer's Ended signals and EndedOk keeps the result of the last one; the
    // waits below poll Ends.
    int Ends = 0;
    bool EndedOk = false;

    void SetUp() override {
        QString error;
        // Starts the in-process radio; on failure the error text is printed and the test stops.
        ASSERT_TRUE(Radio.Start(QString(), error)) << error.toStdString();
        MainWindowOptions options;
        options.PortSettingsPath = Dir.filePath(QStringLiteral("mysetup.ini"));
        // Service turns on the service menus that these tests open.
        options.Service = true;
        Main = std::make_unique<frmMain>(Ctx, options);
        Main->show();
        // Points the main window's port at the radio's pseudo-terminal.
        Main->Port().ComPort = Radio.PortPath().toStdString();
        Main->Radio().SetSearchPorts({});
        // The main window is the context object, so this connection ends when Main is reset.
        QObject::connect(&Main->Radio(), &RadioTransfer::Ended, Main.get(), [this](bool ok) {
            ++Ends;
            EndedOk = ok;
        });
    }
    // Destroys the window in TearDown, while the radio and dialogs it uses still exist.
    void TearDown() override { Main.reset(); }

    QStringList Shown() const {
        QStringList texts;
        for (const auto& m : Dlg.Shown) texts << m.Text;
        return texts;
    }
    bool WaitEnds(int count, int ms = 20000) {
        // Processes events until count Ended signals have arrived or ms milliseconds pass.
        return QTest::qWaitFor([&] { return Ends >= count; }, ms);
    }
    void Menu(const char* name) { Main->Action(QString::fromLatin1(name))->trigger(); }
};

TEST_F(RadioInfoAndGroupWriteTest, InformationReadFromTheMenuIsShownAndKeptInTheRecord) {
    // Type "5707" with variant 70 and band 2 is shown as model 907 and "440 - 480 MHz(S)", so the
    // displayed text is mapped from the bytes rather than copied.
    SetInfoBytes(Radio.Radio(), "5707", 70, 2, {'S', 'N', '0', '0', '0', '0', '4', '2'}, "2.10");
    QStringList shown;
    // WhenModal runs the lambda once a modal window with this object name opens; here it reads the
    // widgets and closes the window.
    WhenModal window(QStringLiteral("FrmRadioInfo"), [&](QWidget* w) {
        shown << Child<QComboBox>(w, "Combo1_0")->currentText()
              << Child<QComboBox>(w, "Combo1_1")->currentText() << Child<QLineEdit>(w, "Text1_0")->text()
              << w->windowTitle();
        Child<QPushButton>(w, "CommandClose")->click();
    });
    Menu("mnuRadioInfo");
    ASSERT_TRUE(WaitEnds(1));
    EXPECT_TRUE(EndedOk);
    // A successful read shows no message box.
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(shown, (QStringList{"907", "440 - 480 MHz(S)", "SN000042", "Radio Information"}));
    const link::RadioInfo kept = link::RadioInfoOf(Doc.WorkRecord);
    EXPECT_EQ(kept.RadioModel, FixedText<4>::WithNul("907"));
    EXPECT_EQ(kept.RadioMark, 70);
    EXPECT_EQ(kept.RadioBandCode, 2);
    EXPECT_EQ(std::string(kept.RadioDate.Raw()), "SN000042");
    // The version is stored with a V added in front of the text read.
    EXPECT_EQ(kept.RadioVersion, FixedText<5>::WithNul("V2.10"));
}

TEST_F(RadioInfoAndGroupWriteTest, SetWindowRules) {
    bool checked = false;
    WhenModal window(QStringLiteral("FrmRadioInfoSet"), [&](QWidget* w) {
        // The window has to be active so that focus changes, and the focus-out handling they
        // trigger, actually happen.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        auto* model = Child<QComboBox>(w, "Combo1_0");
        auto* frequency = Child<QComboBox>(w, "Combo1_1");
        auto* serial = Child<QLineEdit>(w, "Text1_0");
        auto* version = Child<QLineEdit>(w, "Text1_1");
        EXPECT_EQ(w->windowTitle(), "Set Radio Information");
        // A new configuration's version.
        EXPECT_EQ(version->text(), "V1.00");

        // The version box gets its V when it loses the focus.
        const std::pair<const char*, const char*> versions[] = {
            {"1.10", "V1.10"}, {"60682", "V6068"}, {"", "V"}};
        // Each case leaves the box by focusing the serial box; a V is added in front and only five
        // characters stay, so "60682" becomes "V6068" and an empty box becomes "V".
        for (auto [typed, kept] : versions) {
            version->setFocus();
            version->clear();
            QTest::keyClicks(version, QString::fromLatin1(typed));
            serial->setFocus();
            EXPECT_EQ(version->text(), kept) << typed;
        }
        // Characters above 127 cannot be typed.
        serial->clear();
        QTest::keyClick(serial, 'A');
        // A key event carrying é is sent straight to the box; it is refused, so only A and B
        // remain.
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
        QApplication::sendEvent(serial, &accented);
        QTest::keyClick(serial, 'B');
        EXPECT_EQ(serial->text(), "AB");

        Child<QPushButton>(w, "CommandTimeSync")->click();
        // Time sync fills the serial box with today's date as yyyyMMdd.
        EXPECT_EQ(serial->text(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));

        // Choosing 907 lists its five entries and shows the first.
        const int at = model->findText(QStringLiteral("907"));
        ASSERT_GE(at, 0);
        model->setCurrentIndex(at);
        // setCurrentIndex alone does not emit activated, which the window reacts to, so it is
        // emitted by hand to refill the frequency list.
        emit model->activated(at);
        EXPECT_EQ(frequency->count(), 5);
        EXPECT_EQ(frequency->currentText(), "450 - 490 MHz(R)");
        // Index 3 is stored as band code 4, as checked below.
        frequency->setCurrentIndex(3);

        // Ten characters typed, eight kept.
        serial->clear();
        // Ten digits are typed and the first eight are kept, as the record check shows.
        QTest::keyClicks(serial, QStringLiteral("0123456789"));
        version->setFocus();
        version->clear();
        QTest::keyClicks(version, QStringLiteral("2.5"));
        checked = true;
        w->close();
    });
    Menu("mnuSetRadioInfo");
    ASSERT_TRUE(window.Seen);
    ASSERT_TRUE(checked);
    // Closing stores the boxes into the record.
    const link::RadioInfo kept = link::RadioInfoOf(Doc.WorkRecord);
    EXPECT_EQ(std::string(kept.RadioDate.Raw()), "01234567");
    EXPECT_EQ(kept.RadioModel, FixedText<4>::WithNul("907"));
    EXPECT_EQ(kept.RadioBandCode, 4);  // "370 - 390 MHz(S5)"
    EXPECT_EQ(kept.RadioVersion, FixedText<5>::WithNul("V2.5"));
    EXPECT_EQ(kept.RadioMark, 67);
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(RadioInfoAndGroupWriteTest, WriteSendsTheDefaultVersionFrame) {
    const link::RadioInfo before = link::RadioInfoOf(Doc.WorkRecord);
    // Write is clicked on an unchanged window, so it sends the record of a new configuration.
    WhenModal window(QStringLiteral("FrmRadioInfoSet"), [&](QWidget* w) {
        Child<QPushButton>(w, "CommandWrite")->click();
        // Waits inside the modal callback, which keeps the window open until the transfer ends.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ends == 1; }, 15000));
        w->close();
    });
    Menu("mnuSetRadioInfo");
    ASSERT_EQ(Ends, 1);
    EXPECT_TRUE(EndedOk);
    EXPECT_TRUE(Shown().isEmpty());  // a successful write shows nothing
    // The whole nine-byte version block is compared, including the 0xFF bytes after the text.
    const std::array<std::uint8_t, 9> sent{0x31, 0x2E, 0x30, 0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Radio.Radio().VersionBytes(), sent);
    // Nothing was changed in the window: the record is as it was.
    EXPECT_EQ(link::RadioInfoOf(Doc.WorkRecord), before);
}

TEST_F(RadioInfoAndGroupWriteTest, ReadThenWriteWithoutChangeWritesBackWhatWasRead) {
    SetInfoBytes(Radio.Radio(), "5707", 70, 2, {'2', '0', '2', '4', '0', '3', '0', '5'}, "1.10");
    const auto infoBefore = Radio.Radio().InfoBytes();
    const auto versionBefore = Radio.Radio().VersionBytes();
    QStringList afterRead;
    // Reading from the set window also opens the information window; it is closed at once here,
    // and info.Seen later proves it opened.
    WhenModal info(QStringLiteral("FrmRadioInfo"), [](QWidget* w) { w->close(); });
    WhenModal window(QStringLiteral("FrmRadioInfoSet"), [&](QWidget* w) {
        Child<QPushButton>(w, "CommandRead")->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ends == 1; }, 15000));
        afterRead << Child<QComboBox>(w, "Combo1_0")->currentText()
                  << Child<QComboBox>(w, "Combo1_1")->currentText() << Child<QLineEdit>(w, "Text1_0")->text()
                  << Child<QLineEdit>(w, "Text1_1")->text();
        // Writing back unchanged values must reproduce both byte blocks exactly, including the
        // 0xFF fill.
        Child<QPushButton>(w, "CommandWrite")->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ends == 2; }, 15000));
        w->close();
    });
    Menu("mnuSetRadioInfo");
    ASSERT_EQ(Ends, 2);
    EXPECT_TRUE(info.Seen);
    EXPECT_TRUE(EndedOk);
    EXPECT_EQ(afterRead, (QStringList{"907", "440 - 480 MHz(S)", "20240305", "V1.10"}));
    EXPECT_EQ(Radio.Radio().InfoBytes(), infoBefore);
    EXPECT_EQ(Radio.Radio().VersionBytes(), versionBefore);
    EXPECT_TRUE(Shown().isEmpty());
}

// ---- group write ----------------------------------------------------------

TEST_F(RadioInfoAndGroupWriteTest, CountBoxRules) {
    // Each is refused with "Invalid Data" on OK (the count must be 1..999).
    struct Case {
        const char* Typed;
        const char* Shows;
    };
    // Typing shows how the box filters: "b" is turned to upper case, "x" is dropped, and digits
    // and "#" pass; every case is then refused on OK.
    const Case cases[] = {{"b", "B"}, {"x", ""}, {"0", "0"}, {"1000", "1000"}, {"12#", "12#"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Cleared for each case, so Shown() holds only that case's message.
        Dlg.Shown.clear();
        QString shows;
        WhenModal count(QStringLiteral("FrmMulSet"), [&](QWidget* w) {
            auto* box = Child<QLineEdit>(w, "Text1");
            QTest::keyClicks(box, QString::fromLatin1(c.Typed));
            shows = box->text();
            // Command1 is OK, which shows Invalid Data; Command2 then cancels, so no transfer
            // starts.
            Child<QPushButton>(w, "Command1")->click();
            Child<QPushButton>(w, "Command2")->click();
        });
        // The group tool button opens the count window as the menu does.
        Main->ToolButton(QStringLiteral("MWriteRadio"))->trigger();
        EXPECT_TRUE(count.Seen);
        EXPECT_EQ(shows, c.Shows);
        EXPECT_EQ(Shown(), QStringList{"Invalid Data"});
        EXPECT_FALSE(Main->Radio().Busy());  // Cancel starts nothing
    }
    EXPECT_EQ(Ends, 0);
    // The radio never saw an entry command, so no case reached the link.
    EXPECT_EQ(Radio.Radio().EntryCommandsSeen(), 0);
}

TEST_F(RadioInfoAndGroupWriteTest, GroupWriteOfThreeRadios) {
    // Zeroing memory first means every written byte shows up in the comparison.
    Radio.Radio().MemoryBytes().fill(0);
    // Sets up three radios, fetched below by number 1 to 3.
    sim::RadioLineup& radios = Radio.PlayRadios(3);
    Main->Radio().Runner().SetReplyTimeout(60);
    QStringList labels;
    // The label is read on a zero timer, after the progress window has handled the change, so each
    // new radio should give n/n.
    QObject::connect(&Main->Radio().Runner(), &LinkRunner::BatchRadioChanged, Main.get(), [&] {
        QTimer::singleShot(0, Main.get(), [&] {
            if (auto* batch = qobject_cast<frmMProgress*>(Main->Radio().Progress()))
                labels << batch->RadioText() + "/" + QString::number(batch->RadioValue());
        });
    });
    WhenModal count(QStringLiteral("FrmMulSet"), [](QWidget* w) {
        QTest::keyClicks(Child<QLineEdit>(w, "Text1"), QStringLiteral("3"));
        Child<QPushButton>(w, "Command1")->click();
    });
    Menu("mnuMWriteToRadio");
    ASSERT_TRUE(WaitEnds(1));
    EXPECT_TRUE(EndedOk);
    EXPECT_EQ(labels, (QStringList{"1/1", "2/2", "3/3"}));
    EXPECT_EQ(Shown(),
              (QStringList{"Write data to radio.\r\nDo you wish continue?", "Write Data Completed."}));
    EXPECT_FALSE(Main->Radio().Runner().Running());
    RadioImageBytes image;
    ClearImage(image);
    ASSERT_TRUE(PackImage(Doc.WorkRecord, image).Ok());
    // Each radio must hold the packed record byte for byte, except that bytes 384 through 439 are
    // not compared.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const auto& memory = radios.Radio(k).MemoryBytes();
        EXPECT_EQ(radios.Radio(k).CompletedSessions(), 1);
        for (int a = 0; a < 832; ++a)
            if (a < 384 || a >= 440) {
                ASSERT_EQ(memory[a], image[a]) << a;
            }
    }
}

TEST_F(RadioInfoAndGroupWriteTest, ClosingTheGroupWindowMidWriteEndsTheGroup) {
    sim::RadioLineup& radios = Radio.PlayRadios(3);
    // From 30 percent on, the progress window is closed on a zero timer, outside the signal, as a
    // user closing it mid-write would.
    QObject::connect(&Main->Radio().Runner(), &LinkRunner::ProgressChanged, Main.get(), [&](int percent) {
        if (percent >= 30)
            QTimer::singleShot(0, Main.get(), [&] {
                if (FrmProgress* window = Main->Radio().Progress()) window->close();
            });
    });
    WhenModal count(QStringLiteral("FrmMulSet"), [](QWidget* w) {
        QTest::keyClicks(Child<QLineEdit>(w, "Text1"), QStringLiteral("3"));
        Child<QPushButton>(w, "Command1")->click();
    });
    Menu("mnuMWriteToRadio");
    ASSERT_TRUE(WaitEnds(1));
    // Closing ends the group as failed, and only the confirmation message was shown.
    EXPECT_FALSE(EndedOk);
    EXPECT_EQ(Shown(), QStringList{"Write data to radio.\r\nDo you wish continue?"});
    EXPECT_FALSE(Main->Radio().Runner().Running());
    EXPECT_EQ(Main->Radio().Progress(), nullptr);
    // The first radio never completed, and the group never moved on to radio 2.
    EXPECT_EQ(radios.Radio(1).CompletedSessions(), 0);
    EXPECT_EQ(radios.CurrentNumber(), 1);
    // The port is closed: the radio hears nothing more.
    const auto heard = radios.Radio(1).Log().size();
    QTest::qWait(200);
    EXPECT_EQ(radios.Radio(1).Log().size(), heard);
}

TEST_F(RadioInfoAndGroupWriteTest, GroupButtonTooltipFollowsTheLanguage) {
    QAction* button = Main->ToolButton(QStringLiteral("MWriteRadio"));
    EXPECT_EQ(button->toolTip(), "Write to &Group of Radios");
    Txt.CurLanguage = Chinese;
    // Change_Language has to be called after the language switch for the tooltip to update.
    Main->Change_Language();
    EXPECT_EQ(button->toolTip(), QString::fromUtf8("成批向对讲机写入数据(&G)"));
}

}  // namespace
}  // namespace vrt
