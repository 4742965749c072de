// The radio information record through the windows' fields and the link:
// what is read writes back unchanged, and what is chosen reads back as chosen.
#include <gtest/gtest.h>

#include <cstring>

#include "link/LinkEngine.h"
#include "link/RadioInfo.h"
#include "sim/VirtualRadio.h"
#include "support/LinkBench.h"
#include "texts/RadioInfoTexts.h"

namespace vrt::link::test {
namespace {

// Runs one link operation on a fresh LinkBench with ttyUSB0 mapped to the given radio. It fails
// the test unless the result is Ok and returns the engine's Info() after the run. Each call starts
// a new bench, so only the radio's own state carries over from one exchange to the next.
RadioInfo Exchange(sim::VirtualRadio& radio, LinkOperation op, const RadioInfo& info = {}) {
    LinkBench bench;
    bench.Ports["ttyUSB0"] = &radio;
    LinkRequest request;
    request.Operation = op;
    request.Port = {"ttyUSB0", 0, 1};
    request.SearchPorts = {"ttyUSB0"};
    request.Info = info;
    bench.Run(request);
    // EXPECT rather than ASSERT, so the engine's info is still returned after a failure.
    EXPECT_TRUE(bench.Result && bench.Result->Ok);
    return bench.Engine.Info();
}

// Read, then write back what the set window stores when nothing was
// changed: the radio keeps its type number, variant and band code byte for
// byte, and reads back as before. (Unused serial bytes the radio gave as FF
// are read as NUL and go back as 00, as a read takes them.)
void ReadAndWriteBack(sim::VirtualRadio& radio) {
    const RadioInfo read = Exchange(radio, LinkOperation::ReadInfo);
    // Plain auto deduces a value type, so this copy keeps the bytes from before the write.
    const auto infoBefore = radio.InfoBytes();
    // Showing the fields and storing them unchanged must rebuild exactly what was read, before
    // anything is sent to the radio.
    EXPECT_EQ(StoreFields(ShowFields(read), read), read);
    Exchange(radio, LinkOperation::WriteInfo, StoreFields(ShowFields(read), read));
    const auto& info = radio.InfoBytes();
    // Bytes 0 to 3 hold the type number and byte 4 the variant.
    EXPECT_TRUE(std::equal(info.begin(), info.begin() + 5, infoBefore.begin())) << "type number and variant";
    EXPECT_EQ(info[9], infoBefore[9]) << "band code";
    // A third exchange reads the record again, and it must match the first read.
    EXPECT_EQ(Exchange(radio, LinkOperation::ReadInfo), read);
}

// Runs every English model code with every frequency in that model's list, each on a fresh virtual
// radio.
TEST(RadioInfoRecord, EveryModelCodeAndFrequencyReadsBackAsChosenAndWritesBackUnchanged) {
    const auto codes = texts::radioinfo::ModelCodes.All(English);
    for (const std::string& model : codes) {
        for (const std::string& frequency : texts::radioinfo::FrequencyListOf(model, English)) {
            SCOPED_TRACE(model + " " + frequency);
            sim::VirtualRadio radio;
            // The set window: model code and frequency chosen, the rest typed.
            const RadioInfo before;
            RadioInfoView view = ShowFields(before);
            view.ModelCode = model;
            view.Frequency = frequency;
            view.Serial = "SN2024";
            view.Version = "V2.10";
            // StoreFields turns the edited view back into a record, starting from a default
            // RadioInfo.
            Exchange(radio, LinkOperation::WriteInfo, StoreFields(view, before));

            const RadioInfo read = Exchange(radio, LinkOperation::ReadInfo);
            const RadioInfoView shown = ShowFields(read);
            EXPECT_EQ(shown.ModelCode, model);
            EXPECT_EQ(shown.Frequency, frequency);
            // The frequency list shown after the read is the chosen model's list.
            EXPECT_EQ(shown.Frequencies, texts::radioinfo::FrequencyListOf(model, English));
            EXPECT_EQ(shown.Serial, "SN2024");
            EXPECT_EQ(shown.Version, "V2.10");
            // The record that was just written must also survive a read and write back unchanged.
            ReadAndWriteBack(radio);
        }
    }
}

TEST(RadioInfoRecord, WhatTheRadioGaveIsWrittenBackAsItCame) {
    struct Case {
        const char* Name;
        std::array<std::uint8_t, 4> Type;
        std::uint8_t Variant;
        std::uint8_t Band;
        std::array<std::uint8_t, 8> Serial;
        const char* Version;
    };
    // Raw record values a radio might give: a known type with an odd variant, an unknown type, and
    // a band code of 0. The version text has no V, as a radio reports it.
    const Case cases[] = {
        {"known type, odd variant, short serial",
         {'5', '7', '0', '7'},
         68,
         2,
         {'2', '0', '2', '4', 0xFF, 0xFF, 0xFF, 0xFF},
         "1.10"},
        {"unknown type, band code of a band text",
         {'1', '2', '3', '4'},
         67,
         65,
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'},
         "2.0"},
        {"band code 0, serial of blanks",
         {'4', '7', '0', '2'},
         0,
         0,
         {'1', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
         "3.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        sim::VirtualRadio radio;
        // A reference, so the writes below go straight into the radio's record: type at 0, variant
        // at 4, band at 9, serial from 13.
        auto& info = radio.InfoBytes();
        std::copy(c.Type.begin(), c.Type.end(), info.begin());
        info[4] = c.Variant;
        info[9] = c.Band;
        std::copy(c.Serial.begin(), c.Serial.end(), info.begin() + 13);
        // The version bytes are filled with 0xFF first, so unused bytes after the text look as
        // they do on a radio.
        radio.VersionBytes().fill(0xFF);
        std::copy(c.Version, c.Version + std::strlen(c.Version), radio.VersionBytes().begin());
        ReadAndWriteBack(radio);
    }
}

TEST(RadioInfoRecord, StoreFieldsChangesOnlyWhatWasEdited) {
    RadioInfo read;
    read.RadioModel.SetWithNul("907");
    read.RadioMark = 70;
    read.RadioBandCode = 2;  // "440 - 480 MHz(S)"
    read.RadioDate.Set(std::string("2024\0\0\0\0", 8));
    read.RadioVersion.SetWithNul("V1.10");
    // Confirms that band code 2 shows as this entry, so the frequency checks below start from a
    // known entry.
    ASSERT_EQ(ShowFields(read).Frequency, "440 - 480 MHz(S)");

    RadioInfoView view = ShowFields(read);
    view.Serial = "0123456789";  // ten typed, eight kept
    RadioInfo stored = StoreFields(view, read);
    // Of the ten characters typed, the first eight are kept.
    EXPECT_EQ(std::string(stored.RadioDate.Raw()), "01234567");
    EXPECT_EQ(stored.RadioBandCode, 2);
    EXPECT_EQ(stored.RadioMark, 70);  // the variant is never the window's to change

    // A fresh view from the read record, so only the model code and frequency differ from what was
    // read.
    view = ShowFields(read);
    view.ModelCode = "906";
    view.Frequency = "400 - 430 MHz(R3)";
    stored = StoreFields(view, read);
    EXPECT_EQ(stored.RadioModel, FixedText<4>::WithNul("906"));
    // With model 906 and the R3 entry chosen, the band code stays 2 and the serial is unchanged.
    EXPECT_EQ(stored.RadioBandCode, 2);
    EXPECT_EQ(std::string(stored.RadioDate.Raw()), std::string(read.RadioDate.Raw()));

    // A band text typed over an entry takes that band's code.
    view.Frequency = "400 - 470 MHz";
    // "400 - 470 MHz" gives code 65, the same code IdentityOf gives for that band.
    EXPECT_EQ(StoreFields(view, read).RadioBandCode, 65);
}

// ---- a group of radios on one cable -------------------------------------

sim::Memory Filled(std::uint8_t value) {
    // Memory in which every byte holds one value; used here as the starting memory of every radio
    // in a lineup.
    sim::Memory m;
    m.fill(value);
    return m;
}

TEST(RadioLineup, GroupWriteOfThreeRadiosWritesEachOnceWithFreshMemory) {
    // Three radios with the default identity and all-zero memory.
    sim::RadioLineup lineup(3, sim::RadioIdentity{}, Filled(0));
    LinkBench bench;
    bench.Lineups["ttyUSB0"] = &lineup;
    // The one answer the bench gives when the engine asks.
    bench.Answers = {true};
    LinkRequest request;
    request.Operation = LinkOperation::WriteConfig;
    request.Port = {"ttyUSB0", 0, 1};
    request.RadioCount = 3;
    // Each image byte is its address times 5, cut to a byte; for example, address 100 holds 500
    // mod 256 = 244.
    for (std::size_t i = 0; i < request.Image.size(); ++i)
        request.Image[i] = static_cast<std::uint8_t>(i * 5);
    bench.Run(request);

    ASSERT_TRUE(bench.Result);
    EXPECT_EQ(*bench.Result, (Finished{LinkOperation::WriteConfig, true, FailReason::None}));
    std::vector<int> shown;
    // The BatchRadio actions must name radios 1, 2 and 3 in that order.
    for (const auto& b : bench.All<BatchRadio>()) shown.push_back(b.Current);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const auto& radio = lineup.Radio(k);
        EXPECT_EQ(radio.CompletedSessions(), 1);
        for (std::size_t a = 0; a < 1024; ++a) {
            // Only addresses 0 to 383 and 440 to 831 are written; all others keep the 0 from
            // Filled(0).
            const bool written = a < 384 || (a >= 440 && a < 832);
            ASSERT_EQ(radio.MemoryBytes()[a], written ? request.Image[a] : 0) << a;
        }
    }
    EXPECT_EQ(lineup.CurrentNumber(), 3);
}

// Four single-radio operations on a two-radio lineup, with no RadioCount set. The lineup must stay
// on radio 1, and radio 1 must count four completed sessions.
TEST(RadioLineup, ReadWriteAndReadOfOneRadioDoNotTakeItOff) {
    sim::RadioLineup lineup(2, sim::RadioIdentity{}, Filled(0));
    for (LinkOperation op : {LinkOperation::ReadConfig, LinkOperation::WriteConfig, LinkOperation::ReadConfig,
                             LinkOperation::ReadInfo}) {
        LinkBench bench;
        bench.Lineups["ttyUSB0"] = &lineup;
        bench.Answers = {true};
        LinkRequest request;
        request.Operation = op;
        request.Port = {"ttyUSB0", 0, 1};
        request.SearchPorts = {"ttyUSB0"};
        bench.Run(request);
        ASSERT_TRUE(bench.Result && bench.Result->Ok);
    }
    EXPECT_EQ(lineup.CurrentNumber(), 1);
    EXPECT_EQ(lineup.Radio(1).CompletedSessions(), 4);
}

}  // namespace
}  // namespace vrt::link::test
