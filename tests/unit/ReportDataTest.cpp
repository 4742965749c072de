// The captions and shown values the report and `show` write.
#include <gtest/gtest.h>

#include "codec/NewConfig.h"
#include "display/ReportData.h"
#include "support/FullConfig.h"
#include "texts/Texts.h"

namespace vrt {
namespace {

// label -> value of the lines of a section.
std::vector<std::pair<std::string, std::string>> Pairs(const ReportSection& section, bool withHidden = true) {
    // When `withHidden` is false, lines marked Hidden are left out.
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& line : section.Lines)
        if (withHidden || !line.Hidden) out.emplace_back(line.Label, line.Value);
    return out;
}

using P = std::vector<std::pair<std::string, std::string>>;

TEST(ReportData, ChannelBlocksAscendInTheEditorsWords) {
    const Document doc = test::FullConfigDocument();  // channels stored as 9, 1, 16
    // Each block has four rows of two label/value cells plus a separate Scan Add cell.
    const auto blocks = ChannelBlocks(doc, English);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].Heading, "Channel Edit 1");
    EXPECT_EQ(blocks[1].Heading, "Channel Edit 9");
    EXPECT_EQ(blocks[2].Heading, "Channel Edit 16");

    const ChannelBlock& c9 = blocks[1];
    ASSERT_EQ(c9.Rows.size(), 4u);
    auto row = [&](int r) {
        return P{{c9.Rows[r].first.Label, c9.Rows[r].first.Value},
                 {c9.Rows[r].second.Label, c9.Rows[r].second.Value}};
    };
    // Channel 9 has no TX frequency, so its value is empty. The receive frequency is shown with
    // five decimals and "MHz".
    EXPECT_EQ(row(0), (P{{"Receive Frequency", "430.12500 MHz"}, {"Transmit Frequency", ""}}));
    EXPECT_EQ(row(1), (P{{"QT/DQT Decode", "D023N"}, {"QT/DQT Encode", "67.0"}}));
    EXPECT_EQ(row(2), (P{{"SP Unmute", "QT/DQT or Opt.Sig"}, {"TX Power", "High"}}));
    EXPECT_EQ(row(3), (P{{"Wide/Narrow", "Narrow"}, {"Busy Channel Lockout", "Option Signalling"}}));
    EXPECT_EQ(c9.ScanAdd.Label, "Scan Add");
    EXPECT_EQ(c9.ScanAdd.Value, "ON");
    EXPECT_EQ(blocks[0].ScanAdd.Value, "OFF");

    const auto zh = ChannelBlocks(doc, Chinese);
    // Headings, list values and the scan cell all follow the chosen language.
    EXPECT_EQ(zh[0].Heading, "信道 1");
    EXPECT_EQ(zh[0].Rows[3].second.Value, "QT/DQT");  // busy lockout 2 reads QT/DQT in Chinese
    EXPECT_EQ(zh[0].ScanAdd.Value, "关");
}

TEST(ReportData, OptionSectionFollowsTheWindowAndMarksItsHiddenControls) {
    const Document doc = test::FullConfigDocument();
    const ReportSection s = OptionSection(doc, English);
    EXPECT_EQ(s.Caption, "Optional Features");
    // Only the 13 visible lines, in window order.
    EXPECT_EQ(Pairs(s, false), (P{{"Time Out Timer(TOT)[s]", "600"},
                                  {"TOT Pre-Alert[s]", "7"},
                                  {"Squelch Level", "9"},
                                  {"Voice Annunciation", "Russian"},
                                  {"Battery Save", "OFF"},
                                  {"Beep", "OFF"},
                                  {"VOX Function", "ON"},
                                  {"VOX Gain Level", "10"},
                                  {"VOX Delay Time[s]", "3"},
                                  {"Cancel Operation", "ON"},
                                  {"VOX Proceed Tone", "ON"},
                                  {"VOX Inhibit on Receive", "ON"},
                                  {"Clone Mode", "ON"}}));
    const P hidden = {{"Mic Sensitivity", "High"},
                      {"Scrambler Activation", "ON"},
                      {"Scrambler Backup", "ON"},
                      {"PTT ID Type", "Kestrel"},
                      {"PTT ID", "Both"},
                      {"Begin of TX", "60682"},
                      {"End of TX", "123456789ABCD*#0"}};
    P all = Pairs(s);
    // The hidden lines only need to be present in the full list; their order is not checked. 13
    // visible plus 7 hidden make the 20 lines.
    for (const auto& h : hidden) EXPECT_NE(std::find(all.begin(), all.end(), h), all.end()) << h.first;
    EXPECT_EQ(all.size(), 20u);
}

TEST(ReportData, KeyScanAndMessageSections) {
    const Document doc = test::FullConfigDocument();
    EXPECT_EQ(Pairs(KeySection(doc, English)),
              (P{{"PF1", "Key Lock with Backup"}, {"PF2", "Temporary Delete"}}));
    EXPECT_EQ(Pairs(KeySection(doc, Chinese)), (P{{"PF1", "按键锁定及备份"}, {"PF2", "暂时删除"}}));
    // Look-back times are shown with two decimals.
    EXPECT_EQ(Pairs(ScanSection(doc, English)), (P{{"Priority", "Selected"},
                                                   {"Priority Channel", "16"},
                                                   {"Look Back Time A[s]", "5.00"},
                                                   {"Look Back Time B[s]", "0.50"},
                                                   {"Revert Channel", "Priority+Talk Back"},
                                                   {"Dropout Delay Time[s]", "300"},
                                                   {"TX Dwell Time[s]", "256"}}));
    const ReportSection m = MessageSection(doc, English);
    EXPECT_EQ(m.Caption, "Embedded Message");
    // One Text line for each line of the embedded message.
    ASSERT_EQ(m.Lines.size(), 2u);
    EXPECT_EQ(m.Lines[0].Value, "HELLO RADIO");
    EXPECT_EQ(m.Lines[1].Value, "Line two");
    EXPECT_EQ(m.Lines[0].Kind, ReportLineKind::Text);
}

TEST(ReportData, ValuesWithoutAListEntryShowNothingAsInTheEditors) {
    Document doc;
    InitNewConfig(doc, "20260101");
    doc.WorkRecord.Opt.TimeOutTimer = 0;
    doc.WorkRecord.Keys.Pf1 = 8;  // reserved, not offered
    doc.WorkRecord.Scan.LookBackA = 92;
    doc.WorkRecord.Opt.PttIdTiming = 5;  // the PTT ID lists fall back to their first entry
    // Index 0 is the time-out timer line. Its value 0 has no list entry, so it shows empty.
    EXPECT_EQ(OptionSection(doc, English).Lines[0].Value, "");
    EXPECT_EQ(KeySection(doc, English).Lines[0].Value, "");
    EXPECT_EQ(ScanSection(doc, English).Lines[2].Value, "");
    // Index 10 counts hidden lines too, because Lines is used directly here.
    EXPECT_EQ(OptionSection(doc, English).Lines[10].Value, "BOT");
}

TEST(ReportData, ShowOnlySections) {
    const Document doc = test::FullConfigDocument();
    EXPECT_EQ(Pairs(DtmfSection(doc, English)), (P{{"DTMF Speed[digit/s]", "10"},
                                                   {"First Digit Time[ms]", "100"},
                                                   {"First Digit Delay[ms]", "350"},
                                                   {"* and # Tone[ms]", "1000"},
                                                   {"D Code Assignment", "12s"},
                                                   {"DTMF Side Tone", "OFF"},
                                                   {"ID Code", "12345"},
                                                   {"Group Code", "#"},
                                                   {"Auto Reset Timer[s]", "13"},
                                                   {"Call Alert", "Continuous"},
                                                   {"Transpond", "Alert"},
                                                   {"Clear to Transpond", "ON"},
                                                   {"Stun Code", "9876"},
                                                   {"Stun Type", "TX/RX Inhibit"}}));
    // Labels are memory numbers, and only the memories in use appear.
    EXPECT_EQ(Pairs(AutodialSection(doc, English)), (P{{"2", "0123456789ABCD*#"}, {"8", "555"}}));
    EXPECT_EQ(Pairs(KestrelSection(doc, English)), (P{{"Fleet(Own)", "349"},
                                                      {"ID(Own)", "4999"},
                                                      {"Kestrel Baud Rate[bps]", "2400"},
                                                      {"Data TX Modulation Delay Time[ms]", "6000"},
                                                      {"Message Mode Timer[s]", "300"},
                                                      {"PTT ID Side Tone", "OFF"}}));
    const auto tests = Pairs(TestFreqSection(doc, English));
    // One line for each test channel in the record.
    ASSERT_EQ(tests.size(), 4u);
    EXPECT_EQ(tests[0],
              (std::pair<std::string, std::string>{"Chennal 1", "RX[MHz] 435.05000  TX[MHz] 435.10000"}));
    // A test channel without a TX frequency shows the TX label with nothing after it.
    EXPECT_EQ(tests[2].second, "RX[MHz] 400.00000  TX[MHz] ");
    const auto model = Pairs(ModelSection(doc, Chinese));
    // The model section starts with the model type and ends with the version.
    EXPECT_EQ(model.front(), (std::pair<std::string, std::string>{"机型类型", "5810"}));
    EXPECT_EQ(model.back(), (std::pair<std::string, std::string>{"版本", "V1.02"}));
}

}  // namespace
}  // namespace vrt
