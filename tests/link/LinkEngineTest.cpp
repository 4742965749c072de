// The link engine against the virtual radio: whole exchanges on a virtual
// clock, with lost, spoilt and late replies.
#include <gtest/gtest.h>

#include <algorithm>

#include "link/LinkEngine.h"
#include "link/LinkFrames.h"
#include "sim/VirtualRadio.h"
#include "support/LinkBench.h"

namespace vrt::link::test {
namespace {

using sim::VirtualRadio;

// Fills the memory with (i * 7 + seed) & 0xFF. Each seed gives a different image, so a test can
// tell which radio or request a byte came from. For example, with seed 3, byte 0 is 3 and byte 40
// is 283 & 0xFF = 27.
sim::Memory Pattern(int seed) {
    sim::Memory m;
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<std::uint8_t>((i * 7 + seed) & 0xFF);
    return m;
}

// Copies the memory byte for byte into an image. The image must hold at least as many bytes as
// sim::Memory, because std::copy does not check the size of its destination.
RadioImageBytes ImageOf(const sim::Memory& m) {
    RadioImageBytes image;
    std::copy(m.begin(), m.end(), image.begin());
    return image;
}

// The write visits 0..368, 440..488, 504 (8 bytes), 512..816.
std::vector<std::pair<int, int>> WriteBlocks() {
    // The three loops give 24 + 4 + 20 blocks of 16 bytes, plus the one 8-byte block at 504, which
    // makes 49 in all. The last block ends at 832, and bytes 384..439 are never in any block.
    std::vector<std::pair<int, int>> blocks;
    for (int a = 0; a <= 368; a += 16) blocks.push_back({a, 16});
    for (int a = 440; a <= 488; a += 16) blocks.push_back({a, 16});
    blocks.push_back({504, 8});
    for (int a = 512; a <= 816; a += 16) blocks.push_back({a, 16});
    return blocks;
}

// Keeps the radio's log order and any repeats. Comparing the result with a list therefore checks
// the order of the commands and that no block was sent twice.
std::vector<std::pair<int, int>> LoggedBlocks(const VirtualRadio& radio, std::uint8_t kind) {
    std::vector<std::pair<int, int>> blocks;
    for (const auto& c : radio.Log())
        if (c.Kind == kind) blocks.push_back({c.Address, c.Length});
    return blocks;
}

// Checks only the bytes inside the write blocks. Bytes in the gap or past 831 are not looked at
// here, so tests that care about them check them separately.
bool WrittenPartEquals(const sim::Memory& memory, const RadioImageBytes& image) {
    for (auto [address, length] : WriteBlocks())
        if (!std::equal(image.begin() + address, image.begin() + address + length, memory.begin() + address))
            return false;
    return true;
}

// Each test starts with one virtual radio plugged into "ttyUSB0". The radio holds Pattern(3), and
// the request image is Pattern(11), so a read and a write leave different, recognisable bytes.
class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Bench.Ports maps a port name to the radio on it. A name mapped to nullptr is a port that
        // opens but never answers, and a name that is not in the map is a port that cannot be
        // opened.
        Radio.MemoryBytes() = Pattern(3);
        Bench.Ports["ttyUSB0"] = &Radio;
    }
    // The request's own port is the one the fixture's radio sits on, and that port is also the
    // only one to search. A healthy radio is therefore found without a search.
    static LinkRequest Request(LinkOperation op) {
        LinkRequest r;
        r.Operation = op;
        r.Port = {"ttyUSB0", 0, 1};
        r.SearchPorts = {"ttyUSB0"};
        r.Image = ImageOf(Pattern(11));
        return r;
    }

    VirtualRadio Radio;
    LinkBench Bench;
};

TEST_F(LinkTest, ReadFetchesTheWholeImageAndShowsProgress) {
    // The single queued answer confirms the read. Any further question would be answered from an
    // empty queue.
    Bench.Answers = {true};
    Bench.Run(Request(LinkOperation::ReadConfig));

    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(*Bench.Result, (Finished{LinkOperation::ReadConfig, true, FailReason::None}));
    EXPECT_EQ(Bench.Engine.Image(), ImageOf(Radio.MemoryBytes()));
    EXPECT_EQ(Bench.AskKinds(), std::vector<AskKind>{AskKind::ConfirmRead});
    // Each value is k/16 of 100 for k = 1..15, rounded to a whole number; for example, 3/16 is
    // 18.75 and shows as 19. No value appears for the sixteenth block.
    EXPECT_EQ(Bench.Percents(),
              (std::vector<int>{6, 12, 19, 25, 31, 38, 44, 50, 56, 62, 69, 75, 81, 88, 94}));
    std::vector<std::pair<int, int>> expected;
    // Sixteen reads of 64 bytes each cover all 1024 bytes of the image, in order.
    for (int a = 0; a < 1024; a += 64) expected.push_back({a, 64});
    EXPECT_EQ(LoggedBlocks(Radio, 'R'), expected);
    EXPECT_EQ(Radio.CompletedSessions(), 1);
    EXPECT_EQ(Bench.Timeouts, 0);
}

TEST_F(LinkTest, WriteSendsTheFortyNineBlocksInOrder) {
    // Zeroes the radio first, so any byte the write does not touch can be recognised afterwards.
    Radio.MemoryBytes().fill(0);
    Bench.Answers = {true};
    const LinkRequest request = Request(LinkOperation::WriteConfig);
    Bench.Run(request);

    ASSERT_TRUE(Bench.Result);
    EXPECT_TRUE(Bench.Result->Ok);
    EXPECT_EQ(LoggedBlocks(Radio, 'W'), WriteBlocks());
    EXPECT_EQ(WriteBlocks().size(), 49u);
    EXPECT_TRUE(WrittenPartEquals(Radio.MemoryBytes(), request.Image));
    // The gap and everything past 831 are left alone.
    EXPECT_TRUE(std::all_of(Radio.MemoryBytes().begin() + 384, Radio.MemoryBytes().begin() + 440,
                            [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(Radio.MemoryBytes().begin() + 832, Radio.MemoryBytes().end(),
                            [](auto b) { return b == 0; }));
    EXPECT_EQ(Bench.AskKinds(), std::vector<AskKind>{AskKind::ConfirmWrite});
    const auto percents = Bench.Percents();
    ASSERT_FALSE(percents.empty());
    // The value matches 48 of 49 blocks (97.96, rounded). As with the read, the last block adds no
    // value of its own.
    EXPECT_EQ(percents.back(), 98);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(Radio.CompletedSessions(), 1);
}

// One row of the model check: what the radio reports about itself, the answers queued for any
// wrong-model question, and what should follow.
struct ModelCase {
    const char* Name;
    std::uint8_t ModelByte;
    std::uint8_t BandCode;
    std::deque<bool> Answers;  // after the confirmation
    bool Asked;
    bool Written;
    // The defaults describe a "5810" configuration on band 65. Only the 4716 rows override them.
    const char* ConfigModel = "5810";  // of the configuration
    int ConfigBand = 65;
};

// Reuses the LinkTest radio and bench, and takes a ModelCase as the parameter.
class WriteModelCheck : public LinkTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(WriteModelCheck, AsksBeforeOverwritingAnotherModel) {
    const ModelCase& c = GetParam();
    Radio.Identity().ModelByte = c.ModelByte;
    Radio.Identity().BandCode = c.BandCode;
    Bench.Answers = c.Answers;
    // The write's own confirmation must be answered first, so it goes in front of the row's
    // answers.
    Bench.Answers.push_front(true);
    LinkRequest request = Request(LinkOperation::WriteConfig);
    request.ModelType = c.ConfigModel;
    request.BandCode = c.ConfigBand;
    Bench.Run(request);

    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(Bench.Result->Ok, c.Written);
    const auto asks = Bench.AskKinds();
    EXPECT_EQ(std::count(asks.begin(), asks.end(), AskKind::WrongModel), c.Asked ? 1 : 0);
    // When the user keeps the other model, no block at all reaches the radio.
    EXPECT_EQ(LoggedBlocks(Radio, 'W').size(), c.Written ? 49u : 0u);
}

// Only 252 with band 65 for "5810", and 248 with band 99 for "4716", pass without a question.
// Every other pairing asks WrongModel, including 248 with band 65 for "4716".
INSTANTIATE_TEST_SUITE_P(
    Models, WriteModelCheck,
    ::testing::Values(ModelCase{"SameModel", 252, 65, {}, false, true},
                      ModelCase{"OtherModelOverwritten", 248, 99, {true}, true, true},
                      ModelCase{"OtherModelKept", 248, 99, {false}, true, false},
                      ModelCase{"OtherBandKept", 252, 67, {false}, true, false},
                      ModelCase{"Same4716", 248, 99, {}, false, true, "4716", 99},
                      ModelCase{"618Is4716Elsewhere", 248, 65, {false}, true, false, "4716", 65}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LinkTest, NothingIsSentWhenThePortFailsOrTheUserDeclines) {
    {
        // With no ports at all, the open fails. Nothing was opened, so no ClosePort is issued, and
        // the engine is left idle.
        LinkBench bench;  // no port at all
        bench.Run(Request(LinkOperation::ReadConfig));
        ASSERT_TRUE(bench.Result);
        EXPECT_EQ(bench.Result->Reason, FailReason::PortNotOpened);
        EXPECT_TRUE(bench.All<ClosePort>().empty());
        EXPECT_FALSE(bench.Engine.Busy());
    }
    for (auto op : {LinkOperation::ReadConfig, LinkOperation::WriteConfig}) {
        LinkBench bench;
        bench.Ports["ttyUSB0"] = &Radio;
        // Declines the confirmation. The port was already opened, so it is closed exactly once,
        // but no frame goes out.
        bench.Answers = {false};
        bench.Run(Request(op));
        ASSERT_TRUE(bench.Result);
        EXPECT_EQ(*bench.Result, (Finished{op, false, FailReason::Declined}));
        EXPECT_TRUE(bench.All<SendFrame>().empty());
        EXPECT_EQ(bench.All<ClosePort>().size(), 1u);
    }
    // The shared radio saw no command in any of the three runs.
    EXPECT_TRUE(Radio.Log().empty());
}

TEST_F(LinkTest, RadioInformationWrittenIsReadBack) {
    RadioInfo info;
    // An information write asks no confirmation, so Bench.Answers is left empty. AskKinds being
    // empty then shows that no question was asked.
    info.RadioModel.SetWithNul("906");
    info.RadioMark = 67;
    info.RadioBandCode = 49;
    info.RadioDate.SetWithNul("20240305");
    info.RadioVersion.SetWithNul("V1.10");
    LinkRequest write = Request(LinkOperation::WriteInfo);
    write.Info = info;
    Bench.Run(write);
    ASSERT_TRUE(Bench.Result);
    EXPECT_TRUE(Bench.Result->Ok);
    EXPECT_TRUE(Bench.AskKinds().empty());
    // The version "V1.10" reaches the radio starting at '1'.
    EXPECT_EQ(Radio.VersionBytes()[0], '1');  // the V is not sent

    // A fresh bench on the same radio reads the information back. The two benches together make
    // two completed sessions on that radio.
    LinkBench reader;
    reader.Ports["ttyUSB0"] = &Radio;
    reader.Run(Request(LinkOperation::ReadInfo));
    ASSERT_TRUE(reader.Result);
    EXPECT_EQ(*reader.Result, (Finished{LinkOperation::ReadInfo, true, FailReason::None}));
    EXPECT_EQ(reader.Engine.Info(), info);
    EXPECT_EQ(Radio.CompletedSessions(), 2);
}

TEST_F(LinkTest, GroupWriteWaitsForEachNextRadio) {
    // All three radios start zeroed, so each one's written part can be compared with the request
    // image.
    VirtualRadio second, third;
    std::vector<VirtualRadio*> radios{&Radio, &second, &third};
    for (auto* r : radios) r->MemoryBytes().fill(0);
    // Take each written radio off the cable; plug in the next one after
    // two entry commands have gone unanswered.
    std::size_t nextRadio = 1;
    int silent = 0;
    Bench.OnAction = [&](const LinkAction& a) {
        // When the engine announces radio 2 or 3, the radio just written is taken off the cable.
        // The silence counter restarts at the same moment.
        if (auto* b = std::get_if<BatchRadio>(&a); b && b->Current > 1) {
            Bench.Ports["ttyUSB0"] = nullptr;
            silent = 0;
        }
    };
    Bench.OnTimeoutHook = [&] {
        // After the second timeout on the empty cable, the next radio is plugged in. nextRadio
        // then moves on, so each spare radio is used once.
        if (Bench.Ports["ttyUSB0"] == nullptr && ++silent == 2) Bench.Ports["ttyUSB0"] = radios[nextRadio++];
    };
    Bench.Answers = {true};
    LinkRequest request = Request(LinkOperation::WriteConfig);
    // RadioCount 3 turns the write into a group write, with one BatchRadio action per radio.
    request.RadioCount = 3;
    // Group writes skip the model check.
    Radio.Identity().ModelByte = 248;
    Bench.Run(request);

    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(*Bench.Result, (Finished{LinkOperation::WriteConfig, true, FailReason::None}));
    EXPECT_EQ(Bench.All<Finished>().size(), 1u);
    EXPECT_EQ(Bench.AskKinds(), std::vector<AskKind>{AskKind::ConfirmWrite});
    std::vector<int> shown;
    for (const auto& b : Bench.All<BatchRadio>()) {
        EXPECT_EQ(b.Count, 3);
        shown.push_back(b.Current);
    }
    // Every BatchRadio action carries the count 3, and the current radios come in the order 1, 2,
    // 3.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    for (auto* r : radios) {
        EXPECT_EQ(LoggedBlocks(*r, 'W'), WriteBlocks());
        EXPECT_TRUE(WrittenPartEquals(r->MemoryBytes(), request.Image));
        EXPECT_EQ(r->CompletedSessions(), 1);
    }
    // No radio is written twice: the one just written keeps answering until taken off.
    EXPECT_EQ(nextRadio, 3u);
}

TEST_F(LinkTest, GroupWriteDoesNotTakeTheRadioJustWrittenForTheNextOne) {
    // The written radio stays on the cable, or drops off for a single entry
    // command only: it must not be written again.
    for (int silentEntries : {0, 1}) {
        SCOPED_TRACE(silentEntries);
        VirtualRadio radio;
        LinkBench bench;
        bench.Ports["ttyUSB0"] = &radio;
        bench.Answers = {true};
        LinkRequest request = Request(LinkOperation::WriteConfig);
        request.RadioCount = 2;
        int entriesAfterFirst = 0;
        int silent = 0;
        bench.OnAction = [&](const LinkAction& a) {
            // Pulls the radio off when radio 2 is announced, but only in the case where it is
            // meant to drop off.
            if (auto* b = std::get_if<BatchRadio>(&a); b && b->Current == 2 && silentEntries > 0)
                bench.Ports["ttyUSB0"] = nullptr;
            // Counts the 7-byte frames sent after the first session has completed, which the tests
            // treat as entry commands. At the fiftieth, the engine is cancelled, so the loop of
            // waiting for a new radio has an end.
            if (auto* s = std::get_if<SendFrame>(&a);
                s && s->Bytes.size() == 7 && radio.CompletedSessions() == 1)
                if (++entriesAfterFirst == 50) bench.Carry(bench.Engine.Cancel());
        };
        bench.OnTimeoutHook = [&] {
            // With silentEntries 0 this condition never holds, but the port is never emptied in
            // that case anyway.
            if (bench.Ports["ttyUSB0"] == nullptr && ++silent == silentEntries)
                bench.Ports["ttyUSB0"] = &radio;
        };
        bench.Run(request);
        ASSERT_TRUE(bench.Result);
        EXPECT_EQ(*bench.Result, (Finished{LinkOperation::WriteConfig, false, FailReason::Cancelled}));
        EXPECT_EQ(entriesAfterFirst, 50);
        // Exactly one set of 49 blocks: the radio that came back was not written a second time.
        EXPECT_EQ(LoggedBlocks(radio, 'W').size(), 49u);
        // Each timeout is one entry command sent while the radio was off the cable. With the radio
        // always present there are none.
        EXPECT_EQ(bench.Timeouts, silentEntries);
    }
}

TEST_F(LinkTest, CancelEndsTheExchangeAndClosesThePort) {
    Bench.Answers = {true};
    int blocks = 0;
    Bench.OnAction = [&](const LinkAction& a) {
        // Cancels as the tenth block write leaves, partway through the exchange.
        if (auto* s = std::get_if<SendFrame>(&a); s && s->Bytes[0] == 'W' && ++blocks == 10)
            Bench.Carry(Bench.Engine.Cancel());
    };
    Bench.Run(Request(LinkOperation::WriteConfig));
    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(*Bench.Result, (Finished{LinkOperation::WriteConfig, false, FailReason::Cancelled}));
    EXPECT_EQ(Bench.All<ClosePort>().size(), 1u);
    EXPECT_FALSE(Bench.Engine.Busy());
    // Once cancelled, the engine produces nothing more for a late timeout or for a stray one-byte
    // reply.
    EXPECT_TRUE(Bench.Engine.OnTimeout().empty());
    EXPECT_TRUE(Bench.Engine.OnReply(std::vector<std::uint8_t>{6}).empty());
}

// ---- silent radios and the port search ----------------------------------

TEST_F(LinkTest, SearchFindsTheSecondPortAtHandshakingTwoAndStopBitsTwo) {
    // The radio answers only at setting (2, 2) and sits on the second search port. It holds
    // Pattern(5), so the read image shows that it came from this radio.
    VirtualRadio elsewhere;
    elsewhere.MemoryBytes() = Pattern(5);
    elsewhere.RequireLine(2, 2);
    // The request's own port, ttyS0, opens but stays silent, which forces the search.
    Bench.Ports = {{"ttyS0", nullptr}, {"ttyUSB1", &elsewhere}};
    Bench.Answers = {true};
    LinkRequest request = Request(LinkOperation::ReadConfig);
    request.Port = {"ttyS0", 0, 1};
    request.SearchPorts = {"ttyS0", "ttyUSB1"};
    Bench.Run(request);

    ASSERT_TRUE(Bench.Result);
    EXPECT_TRUE(Bench.Result->Ok);
    EXPECT_EQ(Bench.Engine.Image(), ImageOf(elsewhere.MemoryBytes()));
    const PortSettings found{"ttyUSB1", 2, 2};
    EXPECT_EQ(Bench.All<SavePortSettings>(), std::vector<SavePortSettings>{{found}});
    EXPECT_EQ(Bench.Engine.Port(), found);
    // The exchange's own port, then 8 settings on the first port and 7 on the second.
    const auto opened = Bench.All<OpenPort>();
    // ttyS0 is tried at (0,1) to (3,1) and then at (0,2) to (3,2), which are indices 1..8. ttyUSB1
    // follows in the same order, so its seventh opening, index 15, is (2,2).
    ASSERT_EQ(opened.size(), 1u + 8u + 7u);
    EXPECT_EQ(opened[1].Port, (PortSettings{"ttyS0", 0, 1}));
    EXPECT_EQ(opened[5].Port, (PortSettings{"ttyS0", 0, 2}));
    EXPECT_EQ(opened[8].Port, (PortSettings{"ttyS0", 3, 2}));
    EXPECT_EQ(opened[9].Port, (PortSettings{"ttyUSB1", 0, 1}));
    EXPECT_EQ(opened.back().Port, found);
    // Two entry commands on the exchange's port, three for each setting that stays silent.
    EXPECT_EQ(Bench.Timeouts, 2 + 3 * 14);
    // The search status is raised once and lowered once.
    EXPECT_EQ(Bench.All<SearchStatus>(), (std::vector<SearchStatus>{{true}, {false}}));
}

TEST_F(LinkTest, SearchAloneReportsTheSettingFound) {
    // The radio answers only at setting (1,1). "ttyMissing" has no entry in Ports, so it cannot be
    // opened, and ttyACM0 is not in the search list.
    Radio.RequireLine(1, 1);
    Bench.Ports["ttyACM0"] = nullptr;  // exists, nothing on it
    LinkRequest request = Request(LinkOperation::PortSearch);
    request.SearchPorts = {"ttyMissing", "ttyUSB0"};
    Bench.Run(request);
    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(*Bench.Result, (Finished{LinkOperation::PortSearch, true, FailReason::None}));
    EXPECT_EQ(Bench.All<SavePortSettings>(), (std::vector<SavePortSettings>{{{"ttyUSB0", 1, 1}}}));
    // The radio found is let out of programming mode, whether it
    // acknowledges the end command or not.
    EXPECT_EQ(Radio.Log().back().Kind, 'E');
    EXPECT_EQ(Radio.Mode(), sim::RadioMode::Idle);

    VirtualRadio mute;
    // This second run reuses the same search request against a radio that stops answering after
    // the entry command. The search still counts as a success and still sends the end command.
    mute.Faults.SilentAfter = 1;  // answers the entry command only
    LinkBench bench;
    bench.Ports["ttyUSB0"] = &mute;
    bench.Run(request);
    ASSERT_TRUE(bench.Result);
    EXPECT_TRUE(bench.Result->Ok);
    EXPECT_EQ(mute.Log().back().Kind, 'E');
}

TEST_F(LinkTest, SearchWithoutAnswerOrWithoutPortsEndsInsteadOfWaiting) {
    {
        // The search has a single silent port: 8 settings, each with 3 unanswered entry commands,
        // give 24 timeouts before NoAnswer.
        LinkBench bench;
        bench.Ports["ttyS0"] = nullptr;
        LinkRequest request = Request(LinkOperation::PortSearch);
        request.SearchPorts = {"ttyS0"};
        bench.Run(request);
        ASSERT_TRUE(bench.Result);
        EXPECT_EQ(*bench.Result, (Finished{LinkOperation::PortSearch, false, FailReason::NoAnswer}));
        EXPECT_EQ(bench.Timeouts, 8 * 3);
    }
    {
        // A read whose radio stays silent and there is no port to search.
        LinkBench bench;
        bench.Ports["ttyS0"] = nullptr;
        bench.Answers = {true};
        LinkRequest request = Request(LinkOperation::ReadConfig);
        request.Port = {"ttyS0", 0, 1};
        // With no search ports, a silent port ends the read with NoPortToSearch rather than an
        // empty search.
        request.SearchPorts = {};
        bench.Run(request);
        ASSERT_TRUE(bench.Result);
        EXPECT_EQ(*bench.Result, (Finished{LinkOperation::ReadConfig, false, FailReason::NoPortToSearch}));
    }
    {
        // A write whose search finds nothing: the user is asked; Retry goes back
        // to the exchange's own port, Cancel ends it.
        LinkBench bench;
        bench.Ports["ttyS0"] = nullptr;
        // The answers are: confirm, then Retry at the first AskRestart, then Cancel at the second.
        bench.Answers = {true, true, false};
        LinkRequest request = Request(LinkOperation::WriteConfig);
        request.Port = {"ttyS0", 1, 2};
        request.SearchPorts = {"ttyS0"};
        bench.Run(request);
        ASSERT_TRUE(bench.Result);
        EXPECT_EQ(*bench.Result, (Finished{LinkOperation::WriteConfig, false, FailReason::Declined}));
        EXPECT_EQ(bench.AskKinds(),
                  (std::vector<AskKind>{AskKind::ConfirmWrite, AskKind::AskRestart, AskKind::AskRestart}));
        const auto opened = bench.All<OpenPort>();
        // Index 0 is the exchange's first opening and indices 1..8 are the search. Index 9 is
        // therefore the Retry, which reopens the request's own port with its own settings.
        EXPECT_EQ(opened[1 + 8].Port, request.Port);  // after the first search
    }
}

TEST_F(LinkTest, SilentEntryCommandsAreRetriedThenSearched) {
    // One silent entry command is retried on the same port with no search. A second silent one
    // starts a search, which finds the radio on ttyUSB0.
    for (int silent : {1, 2}) {
        VirtualRadio radio;
        radio.Faults.SilentEntries = silent;
        LinkBench bench;
        bench.Ports["ttyUSB0"] = &radio;
        bench.Answers = {true};
        bench.Run(Request(LinkOperation::ReadConfig));
        ASSERT_TRUE(bench.Result);
        EXPECT_TRUE(bench.Result->Ok) << silent;
        EXPECT_EQ(bench.All<SearchStatus>().empty(), silent == 1) << silent;
        EXPECT_EQ(bench.Timeouts, silent);
    }
}

TEST_F(LinkTest, RetryAfterAMissingIdentityReadsFromTheFirstBlockAgain) {
    // The radio drops off after acknowledging the entry command and is back
    // by the time the user answers Retry.
    bool droppedOff = false;
    Bench.OnAction = [&](const LinkAction& a) {
        // The radio is unplugged right after the first entry command is sent. The entry command is
        // still acknowledged, but the identity request after it gets no reply.
        if (auto* s = std::get_if<SendFrame>(&a); s && s->Bytes.size() == 7 && !droppedOff) {
            Bench.Ports["ttyUSB0"] = nullptr;  // the acknowledge is already on its way
            droppedOff = true;
        }
        // The radio comes back as the retry question is asked, so the answer Retry finds it.
        if (auto* ask = std::get_if<Ask>(&a); ask && ask->Kind == AskKind::AskRetry)
            Bench.Ports["ttyUSB0"] = &Radio;
    };
    Bench.Answers = {true, true};
    Bench.Run(Request(LinkOperation::ReadConfig));
    ASSERT_TRUE(Bench.Result);
    EXPECT_TRUE(Bench.Result->Ok);
    EXPECT_EQ(Bench.AskKinds(), (std::vector<AskKind>{AskKind::ConfirmRead, AskKind::AskRetry}));
    EXPECT_EQ(Bench.Engine.Image(), ImageOf(Radio.MemoryBytes()));
    // The retried read starts again from block 0 rather than from where it stopped.
    EXPECT_EQ(LoggedBlocks(Radio, 'R').front(), (std::pair<int, int>{0, 64}));
    // The retry reports 0 first, while an undisturbed read starts at 6.
    EXPECT_EQ(Bench.Percents().front(), 0);
}

TEST_F(LinkTest, WriteAsksForTheIdentityTwiceThenSearches) {
    // The Answers are: confirm, then decline the AskRestart that follows the failed search.
    Radio.Faults.SilentAfter = 1;  // the entry command is answered, nothing after it
    Bench.Answers = {true, false};
    Bench.Run(Request(LinkOperation::WriteConfig));
    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(*Bench.Result, (Finished{LinkOperation::WriteConfig, false, FailReason::Declined}));
    int identityRequests = 0;
    // Counts the log entries of kind 0x02, which the test takes as identity requests. There should
    // be exactly two before the search.
    for (const auto& c : Radio.Log()) identityRequests += c.Kind == 0x02;
    EXPECT_EQ(identityRequests, 2);
    EXPECT_EQ(Bench.All<SearchStatus>(), (std::vector<SearchStatus>{{true}, {false}}));
    EXPECT_EQ(Bench.AskKinds(), (std::vector<AskKind>{AskKind::ConfirmWrite, AskKind::AskRestart}));
    EXPECT_TRUE(LoggedBlocks(Radio, 'W').empty());
}

TEST_F(LinkTest, AWellFormedReplyOfAnotherKindIsAWrongReply) {
    // In place of the first block: a 68-byte information frame whose checksum is right.
    bool tampered = false;
    // Only the reply to the first 'R' command is replaced. Later reads get real blocks, so the
    // Retry can succeed.
    Bench.Tamper = [&](const SendFrame& sent, std::vector<std::uint8_t>& reply) {
        if (tampered || sent.Bytes.front() != 'R') return;
        tampered = true;
        reply.assign({'N', 'T', 'K', '-'});
        // Pads the frame to 68 bytes and puts a checksum in its last byte, so only its kind, not
        // its checksum, marks it as wrong.
        reply.resize(68, 0x31);
        reply.back() = FrameChecksum(reply);
    };
    Bench.Answers = {true, true};  // confirm; Retry at the prompt
    Bench.Run(Request(LinkOperation::ReadConfig));
    ASSERT_TRUE(Bench.Result);
    EXPECT_TRUE(Bench.Result->Ok);
    EXPECT_EQ(Bench.AskKinds(), (std::vector<AskKind>{AskKind::ConfirmRead, AskKind::AskRestart}));
    EXPECT_EQ(Bench.Engine.Image(), ImageOf(Radio.MemoryBytes()));
}

TEST_F(LinkTest, ARadioFoundBySearchThatStillFailsEndsInAQuestion) {
    // The radio acknowledges every entry command but never sends its identity.
    for (int retries : {0, 1}) {
        SCOPED_TRACE(retries);
        VirtualRadio radio;
        LinkBench bench;
        bench.Ports["ttyUSB0"] = &radio;
        bench.Tamper = [](const SendFrame& sent, std::vector<std::uint8_t>& reply) {
            // Empties the reply to the one-byte identity request. Entry commands are still
            // acknowledged, so the search keeps finding this radio.
            if (sent.Bytes == Bytes{IdentityRequestByte}) reply.clear();
        };
        bench.Answers = {true};
        for (int i = 0; i < retries; ++i) bench.Answers.push_back(true);
        bench.Answers.push_back(false);
        bench.Run(Request(LinkOperation::WriteConfig));
        ASSERT_TRUE(bench.Result);
        EXPECT_EQ(*bench.Result, (Finished{LinkOperation::WriteConfig, false, FailReason::Declined}));
        std::vector<AskKind> asks{AskKind::ConfirmWrite};
        asks.insert(asks.end(), static_cast<std::size_t>(retries) + 1, AskKind::AskRetry);
        EXPECT_EQ(bench.AskKinds(), asks);
        // One search per attempt, each finding the radio.
        EXPECT_EQ(bench.All<SavePortSettings>().size(), static_cast<std::size_t>(retries) + 1);
        EXPECT_TRUE(LoggedBlocks(radio, 'W').empty());
    }
}

TEST_F(LinkTest, LateRepliesCountAsMissing) {
    // One delay on each side of ReplyTimeoutMs is expected. The test compares against the constant
    // and does not fix its value.
    for (int delay : {250, 300}) {
        VirtualRadio radio;
        radio.Faults.ReplyDelayMs = delay;
        LinkBench bench;
        bench.Ports["ttyUSB0"] = &radio;
        // Confirms the read and then declines any question, so a late reply can only succeed
        // without a prompt.
        bench.Answers = {true, false};
        bench.Run(Request(LinkOperation::ReadConfig));
        ASSERT_TRUE(bench.Result);
        EXPECT_EQ(bench.Result->Ok, delay < ReplyTimeoutMs) << delay;
    }
}

// ---- every single lost or spoilt reply ------------------------------------

enum class Fault { Drop, Corrupt };

// One exchange kind for the loss table. Replies gives how many replies the exchange gets in all,
// so every single one can be dropped or spoilt in turn.
struct LossCase {
    LinkOperation Operation;
    int Replies;  // replies of the whole exchange
    // Outcome for the reply n (1-based) that goes missing: the prompt it
    // brings, if any, and whether the exchange can still succeed.
    std::function<std::optional<AskKind>(int)> PromptFor;
    std::function<bool(int)> Recovers;
};

// Runs the exchange once for each reply n, on a fresh radio where that one reply is lost. The
// fault's prompt is answered with `answer`. Success is expected only when Recovers(n) holds and
// any prompt was answered Retry; for example, a read with reply 4 lost and the answer false must
// fail.
void RunLossCase(const LossCase& c, Fault fault, bool answer) {
    for (int n = 1; n <= c.Replies; ++n) {
        SCOPED_TRACE(::testing::Message() << "reply " << n << (fault == Fault::Drop ? " dropped" : " spoilt")
                                          << ", answer " << answer);
        VirtualRadio radio;
        radio.MemoryBytes() = Pattern(9);
        (fault == Fault::Drop ? radio.Faults.DropReply : radio.Faults.CorruptReply) = n;
        LinkBench bench;
        bench.Ports["ttyUSB0"] = &radio;
        const bool confirms =
            c.Operation == LinkOperation::ReadConfig || c.Operation == LinkOperation::WriteConfig;
        // Read and write ask a confirmation first. The other exchanges do not, so they get no
        // leading answer.
        if (confirms) bench.Answers.push_back(true);
        const auto prompt = c.PromptFor(n);
        if (prompt) bench.Answers.push_back(answer);
        LinkRequest request;
        request.Operation = c.Operation;
        request.Port = {"ttyUSB0", 0, 1};
        request.SearchPorts = {"ttyUSB0"};
        request.Image = ImageOf(Pattern(4));
        bench.Run(request);

        ASSERT_TRUE(bench.Result) << "ended without Finished";

        auto asks = bench.AskKinds();
        // Drops the confirmation, so only the questions caused by the fault are compared.
        if (confirms) asks.erase(asks.begin());
        EXPECT_EQ(asks, prompt ? std::vector<AskKind>{*prompt} : std::vector<AskKind>{});
        const bool ok = c.Recovers(n) && (!prompt || answer);
        EXPECT_EQ(bench.Result->Ok, ok);
        EXPECT_FALSE(bench.Engine.Busy());
        if (c.Operation == LinkOperation::ReadConfig && ok) {
            EXPECT_EQ(bench.Engine.Image(), ImageOf(radio.MemoryBytes()));
        }
        if (c.Operation == LinkOperation::WriteConfig && ok) {
            EXPECT_TRUE(WrittenPartEquals(radio.MemoryBytes(), request.Image));
        }
    }
}

// Read: entry ack, identity, ack, then per block: block, ack; end ack.
const LossCase ReadLoss{LinkOperation::ReadConfig, 3 + 16 * 2 + 1,
                        [](int n) -> std::optional<AskKind> {
                            // Blocks are the even replies 4..34: block 1 is reply 4 and block 16
                            // is reply 34. A lost entry or identity reply, a block ack (odd
                            // replies 5..35) or the end ack at 36 brings no prompt.
                            const bool block = n >= 4 && n <= 34 && n % 2 == 0;
                            if (block) return AskKind::AskRestart;
                            return std::nullopt;
                        },
                        [](int) { return true; }};
// Write: entry ack, identity, ack, 49 block acks, end ack.
const LossCase WriteLoss{LinkOperation::WriteConfig, 3 + 49 + 1,
                         [](int n) -> std::optional<AskKind> {
                             // Replies 4..52 are the 49 block acknowledgements.
                             if (n >= 4 && n <= 52) return AskKind::AskRestart;
                             return std::nullopt;
                         },
                         [](int) { return true; }};
// Information read: entry ack, identity, ack, information, ack, version, ack, end ack.
// Lost at steps 2..5: retry prompt; the version or its ack: failed; the end's
// ack: everything has arrived, so it succeeds.
const LossCase InfoReadLoss{LinkOperation::ReadInfo, 8,
                            [](int n) -> std::optional<AskKind> {
                                // Reply 1 lost brings no prompt and still succeeds; replies 6 and
                                // 7 lost bring no prompt but fail.
                                if (n >= 2 && n <= 5) return AskKind::AskRetry;
                                return std::nullopt;
                            },
                            [](int n) { return n <= 5 || n == 8; }};
// Information write: entry ack, identity, ack, information ack, version ack, end ack.
const LossCase InfoWriteLoss{LinkOperation::WriteInfo, 6,
                             [](int n) -> std::optional<AskKind> {
                                 // Losing any reply still allows success, and replies 1 and 6
                                 // bring no question at all.
                                 if (n >= 2 && n <= 5) return AskKind::AskRetry;
                                 return std::nullopt;
                             },
                             [](int n) { return n <= 6; }};

// The parameter is an index into the four loss tables, the fault, and the answer to the prompt: 4
// × 2 × 2 = 16 runs, each covering every reply.
class LostReply : public ::testing::TestWithParam<std::tuple<int, Fault, bool>> {};

TEST_P(LostReply, EndsInRetryPromptOrEndNeverAHang) {
    const LossCase* cases[] = {&ReadLoss, &WriteLoss, &InfoReadLoss, &InfoWriteLoss};
    const auto [which, fault, answer] = GetParam();
    RunLossCase(*cases[which], fault, answer);
}

// Builds names such as "ReadDroppedRetry". The first name table must follow the order of `cases`
// in the test.
std::string LostReplyName(const ::testing::TestParamInfo<std::tuple<int, Fault, bool>>& info) {
    static const char* names[] = {"Read", "Write", "InfoRead", "InfoWrite"};
    return std::string(names[std::get<0>(info.param)]) +
           (std::get<1>(info.param) == Fault::Drop ? "Dropped" : "Spoilt") +
           (std::get<2>(info.param) ? "Retry" : "Cancel");
}

// The values 0..3 must stay within the four entries of both `cases` and `names`.
INSTANTIATE_TEST_SUITE_P(Exchanges, LostReply,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3),
                                            ::testing::Values(Fault::Drop, Fault::Corrupt),
                                            ::testing::Bool()),
                         LostReplyName);

TEST_F(LinkTest, RadioFallingSilentMidReadEndsAtThePrompt) {
    // The radio stops answering after ten replies, partway through the read.
    Radio.Faults.SilentAfter = 10;
    Bench.Answers = {true, true};  // confirm, then restart once; the radio stays silent
    Bench.Run(Request(LinkOperation::ReadConfig));
    // The run stops either with a result or at a question that no queued answer is left for.
    ASSERT_TRUE(Bench.Unanswered || Bench.Result);
    // Restarted: two silent entry commands, the search, then the prompt again.
    ASSERT_TRUE(Bench.Unanswered);
    EXPECT_EQ(Bench.Unanswered->Kind, AskKind::AskRestart);
    // Answers the waiting question, and Continue resumes the run from that prompt.
    Bench.Answers = {false};
    Bench.Continue();
    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(*Bench.Result, (Finished{LinkOperation::ReadConfig, false, FailReason::Declined}));
}

}  // namespace
}  // namespace vrt::link::test
