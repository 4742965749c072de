// The printed report, read back from the PDF with pdftotext, and the print
// list dialog.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "app/FrmPrintList.h"
#include "app/PrintReport.h"
#include "app/frmMain.h"
#include "codec/NewConfig.h"
#include "support/FullConfig.h"
#include "support/ScriptedDialogs.h"

namespace vrt::test {
namespace {

// The text of each page of a PDF.
QStringList PdfPages(const QString& path) {
    // Runs pdftotext with -layout so that columns keep their spacing, which the regexes with " +"
    // depend on; "-" sends the text to standard output.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Failures are recorded with EXPECT, but the function still returns whatever was read, so a
    // missing tool shows up as an empty or short page list.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    // pdftotext ends each page with a form feed, so splitting on it gives one string per page plus
    // a trailing piece.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
    // Drops that trailing piece when it is blank, so a one-page PDF yields exactly one entry.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The last line of the page is the footer "- n -" (the text reader may drop
// the narrow blanks).
bool IsFooter(const QString& page, int n) {
    // Trims the page first so that trailing blank lines cannot hide the footer.
    const QString last = page.trimmed().split('\n').last().trimmed();
    // The optional blank on each side of the number lets both "- 1 -" and "-1-" match.
    return QRegularExpression(QStringLiteral("^- ?%1 ?-$").arg(n)).match(last).hasMatch();
}

// Builds channel no with equal receive and transmit text, e.g. NineChannels passes "44003000" for
// channel 3, which the report prints as 440.03000 MHz.
ChannelEntry ChannelAt(int no, const char* rx) {
    ChannelEntry ch;
    ch.ChNo = static_cast<Integer>(no);
    ch.RxFreq = FixedText<8>::Of(rx);
    ch.TxFreq = FixedText<8>::Of(rx);
    ch.DecTone = FixedText<4>::Of("FFFF");
    ch.EncTone = FixedText<4>::Of("FFFF");
    return ch;
}

// Sets only the listed sections' flags; every other flag keeps its default-constructed value.
PrintFlags Only(std::initializer_list<PrintSection> sections) {
    PrintFlags flags;
    for (auto s : sections) flags.Sections[static_cast<std::size_t>(s)] = true;
    return flags;
}

class PrintReportTest : public ::testing::Test {
protected:
    // Each test gets its own directory under /tmp, made unique by the XXXXXX pattern.
    QTemporaryDir Dir{QStringLiteral("/tmp/rpt-XXXXXX")};
    // Setting KEEP_PDF to any non-empty value keeps the directory and its PDF after the test so
    // they can be inspected.
    void TearDown() override { Dir.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_PDF")); }
    Document Doc;

    // Each test starts from a freshly initialised configuration.
    void SetUp() override { InitNewConfig(Doc, "20260101"); }

    QString Pdf() const { return Dir.filePath(QStringLiteral("report.pdf")); }

    // Always renders to the same file name, so each call overwrites the previous PDF, and then
    // returns the text of its pages.
    QStringList Render(const PrintFlags& flags, int language = English) {
        EXPECT_TRUE(PrintReportToPdf(Pdf(), Doc, language, flags));
        return PdfPages(Pdf());
    }

    // Nine channels, stored in the order 9, 1, 5, 2, 8, 3, 7, 4, 6.
    void NineChannels() {
        // Stored out of order so the tests can show the report sorts by channel number and not by
        // storage slot.
        const int order[] = {9, 1, 5, 2, 8, 3, 7, 4, 6};
        Doc.WorkRecord.ChNum = 9;
        for (int i = 0; i < 9; ++i)
            Doc.WorkRecord.Channels[i] = ChannelAt(order[i], fmt::format("4400{}000", order[i]).c_str());
    }
};

TEST_F(PrintReportTest, KeySettingAloneIsOnePageWithHeaderKeysAndFooter) {
    // A path with a blank in it checks that the file name is printed whole.
    Doc.CurFilePath = "/tmp/radio one.dat";
    const QStringList pages = Render(Only({PrintSection::Key}));
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    EXPECT_TRUE(page.contains("VRT5810 Radio Programming Information"));
    EXPECT_TRUE(page.contains(QRegularExpression("Model Type +5810")));
    EXPECT_TRUE(page.contains(QRegularExpression("Frequency +400 - 470 MHz")));
    EXPECT_TRUE(page.contains(QRegularExpression("File Name +/tmp/radio one.dat")));
    EXPECT_TRUE(page.contains("Key Assignment"));
    // The \n anchors check that PF1's value is exactly None, with nothing after it on the line.
    EXPECT_TRUE(page.contains(QRegularExpression("PF1 +None\\n")));
    EXPECT_TRUE(page.contains(QRegularExpression("PF2 +Squelch Off Momentary\\n")));
    EXPECT_TRUE(IsFooter(page, 1));
}

TEST_F(PrintReportTest, NineChannelsTakeTwoPagesInAscendingOrder) {
    NineChannels();
    const QStringList pages = Render(Only({PrintSection::Channel}));
    ASSERT_EQ(pages.size(), 2);
    // Each caption must appear after the previous one, which proves ascending order despite the
    // shuffled storage.
    qsizetype last = -1;
    for (int no = 1; no <= 8; ++no) {
        const qsizetype at = pages[0].indexOf(QStringLiteral("Channel Edit %1\n").arg(no));
        ASSERT_GT(at, last) << "channel " << no;
        last = at;
        EXPECT_TRUE(pages[0].contains(QStringLiteral("440.0%1").arg(no) + "000 MHz"));
    }
    EXPECT_FALSE(pages[0].contains("Channel Edit 9"));
    EXPECT_TRUE(pages[1].contains("Channel Edit 9"));
    // Eight channels fill the first page; the ninth starts the second.
    EXPECT_EQ(pages[0].count("Receive Frequency"), 8);
    EXPECT_TRUE(pages[1].contains(
        QRegularExpression("Receive Frequency +440\\.09000 MHz +Transmit Frequency +440\\.09000 MHz")));
    EXPECT_TRUE(pages[1].contains(QRegularExpression("SP Unmute +Carrier +TX Power +High")));
    EXPECT_TRUE(pages[1].contains(QRegularExpression("Scan Add +ON")));
    EXPECT_TRUE(IsFooter(pages[0], 1));
    EXPECT_TRUE(IsFooter(pages[1], 2));
}

TEST_F(PrintReportTest, AllSectionsArePagedThroughInOrder) {
    NineChannels();
    // A message is set so that the embedded-message section has text to print.
    Doc.WorkRecord.EmbMessage1 = FixedText<32>::WithNul("HELLO RADIO");
    PrintFlags all;
    all.Sections.fill(true);
    const QStringList pages = Render(all);
    // Two channel pages, then one page each for optional features, keys, scan and embedded
    // message, in the order of the captions below.
    ASSERT_EQ(pages.size(), 6);
    const char* captions[] = {"Channel Edit 1", "Channel Edit 9",   "Optional Features",
                              "Key Assignment", "Scan Information", "Embedded Message"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(pages[i].contains("VRT5810 Radio Programming Information")) << i;
        EXPECT_TRUE(pages[i].contains(captions[i])) << i;
        EXPECT_TRUE(IsFooter(pages[i], i + 1)) << i;
    }
    // The default time-out of 180 is the same value the editor test finds selected by default.
    EXPECT_TRUE(pages[2].contains(QRegularExpression("Time Out Timer\\(TOT\\)\\[s\\] +180")));
    EXPECT_TRUE(pages[2].contains(QRegularExpression("Battery Save +ON")));
    EXPECT_TRUE(pages[2].contains(QRegularExpression("VOX Function +OFF")));
    // Hidden in the optional features window, so not printed.
    EXPECT_FALSE(pages[2].contains("Mic Sensitivity"));
    EXPECT_TRUE(pages[4].contains(QRegularExpression("Look Back Time A\\[s\\] +2\\.00")));
    EXPECT_TRUE(pages[5].contains("HELLO RADIO"));
}

TEST_F(PrintReportTest, ChineseReport) {
    // Uses the shared full configuration instead of nine channels, so its page count differs from
    // the English test.
    Doc.WorkRecord = FullConfigRecord();
    PrintFlags all;
    all.Sections.fill(true);
    const QStringList pages = Render(all, Chinese);
    ASSERT_EQ(pages.size(), 5);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("VRT5810 对讲机编程信息")));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("机型类型 +5810"))));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("信道 1\n")));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("扫描添加 +关"))));
    EXPECT_TRUE(pages[2].contains(QRegularExpression(QStringLiteral("PF2 +暂时删除"))));
}

TEST_F(PrintReportTest, EmptyChannelListPrintsNoPage) {
    // ReportPageCount answers without rendering; a new configuration has no channels, so the
    // channel section adds no page, while scan alone gives one.
    EXPECT_EQ(ReportPageCount(Doc, Only({PrintSection::Channel})), 0);
    EXPECT_EQ(ReportPageCount(Doc, Only({PrintSection::Channel, PrintSection::Scan})), 1);
}

// --- The print list dialog.

class FrmPrintListTest : public PrintReportTest {
protected:
    Texts Txt;
    ScriptedDialogs Dlg;
    // The context refers to Doc, Txt and Dlg, so they must be declared before it, because members
    // are initialised in declaration order.
    AppContext Ctx{Doc, Txt, Dlg};
    int DialogsShown = 0;

    void SetUp() override {
        PrintReportTest::SetUp();
        // Flags() holds the selection beyond one window's life, so it is reset for each test; the
        // last test shows that a new window picks up the previous choice.
        FrmPrintList::Flags() = {};
    }

    // A print dialog step that prints to the PDF file, or cancels.
    FrmPrintList::PrintDialogStep ToPdf(bool accept = true) {
        // Used as the print dialog step: it counts each call, points the printer at the test's PDF
        // file and returns accept as the user's answer.
        return [this, accept](QPrinter& printer, QWidget*) {
            ++DialogsShown;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(Pdf());
            return accept;
        };
    }

    static QCheckBox* Box(FrmPrintList& w, int i) {
        // The check boxes are named Check1_ followed by the section index.
        return w.findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i));
    }
    static void Click(FrmPrintList& w, const char* name) {
        w.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
};

TEST_F(FrmPrintListTest, NothingSelectedShowsTheMessageAndPrintsNothing) {
    FrmPrintList w(Ctx);
    w.SetPrintDialogStep(ToPdf());
    w.show();
    Click(w, "CommandSelAll");
    // Select all followed by clear all leaves every box unchecked.
    Click(w, "CommandClrAll");
    // Command1 prints; with nothing chosen only the message shows, the dialog step is never called
    // and the window stays open.
    Click(w, "Command1");
    ASSERT_EQ(Dlg.Shown.size(), 1u);
    EXPECT_EQ(Dlg.Shown[0].Text, "Please select printing items.");
    EXPECT_EQ(Dlg.Shown[0].Icon, DlgIcon::Exclamation);
    EXPECT_EQ(Dlg.Shown[0].Buttons, DlgButtons::Ok);
    EXPECT_EQ(DialogsShown, 0);
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(FrmPrintListTest, CancelInThePrintDialogKeepsTheListOpenWithoutMessage) {
    FrmPrintList w(Ctx);
    w.SetPrintDialogStep(ToPdf(false));
    w.show();
    Click(w, "CommandSelAll");
    for (int i = 0; i < PrintSectionCount; ++i) EXPECT_TRUE(Box(w, i)->isChecked());
    Click(w, "Command1");
    // The step ran once and returned false, giving no message and no file, and the window stays
    // open.
    EXPECT_EQ(DialogsShown, 1);
    EXPECT_TRUE(Dlg.Shown.empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(FrmPrintListTest, APrinterErrorKeepsTheListOpenWithoutMessage) {
    FrmPrintList w(Ctx);
    w.SetPrintDialogStep([this](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // A folder that does not exist makes printing fail after the dialog was accepted.
        printer.setOutputFileName(Dir.filePath(QStringLiteral("no/such/folder/report.pdf")));
        return true;
    });
    w.show();
    Click(w, "CommandSelAll");
    Click(w, "Command1");
    EXPECT_TRUE(Dlg.Shown.empty());
    EXPECT_TRUE(w.isVisible());
    // The list is not accepted, so a failed print neither closes it nor counts as success.
    EXPECT_NE(w.result(), QDialog::Accepted);
}

TEST_F(FrmPrintListTest, PrintsTheCheckedSectionsClosesAndKeepsTheChoice) {
    // The language is set before the window is built, so its captions load in Chinese.
    Txt.CurLanguage = Chinese;
    {
        FrmPrintList w(Ctx);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("打印列表"));
        EXPECT_EQ(Box(w, 2)->text(), QStringLiteral("键设置"));
        w.SetPrintDialogStep(ToPdf());
        w.show();
        Box(w, 2)->setChecked(true);
        Click(w, "Command1");
        // Printing the checked section accepts and closes the list with no message.
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_TRUE(Dlg.Shown.empty());
    }
    const QStringList pages = PdfPages(Pdf());
    ASSERT_EQ(pages.size(), 1);
    // The report's caption for this section differs from the check box's text.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("键设定")));
    EXPECT_TRUE(IsFooter(pages[0], 1));

    FrmPrintList again(Ctx);
    // Only box 2 comes back checked, which is the choice kept from the window that printed.
    for (int i = 0; i < PrintSectionCount; ++i) EXPECT_EQ(Box(again, i)->isChecked(), i == 2) << i;
}

TEST_F(FrmPrintListTest, ThePrintCommandOfTheMainWindowOpensTheList) {
    MainWindowOptions options;
    // Port settings go into the temporary directory, so the main window reads and writes no shared
    // file.
    options.PortSettingsPath = Dir.filePath(QStringLiteral("mysetup.ini"));
    frmMain main(Ctx, options);
    QString opened;
    // A zero timer fires inside the modal loop that the print action starts, so it can read and
    // close the list before trigger() returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    main.Action(QStringLiteral("mnuFilePrint"))->trigger();
    EXPECT_EQ(opened, QStringLiteral("FrmPrintList"));
}

}  // namespace
}  // namespace vrt::test
