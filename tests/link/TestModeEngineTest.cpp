// Test mode against the virtual radio on a virtual clock: the start, the
// test-channel check, the queue's limit, lost and short replies, the
// transmitter, the tuning values and leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/VirtualRadio.h"
#include "support/TestModeBench.h"
#include "testmode/TestModeEngine.h"

namespace vrt::testmode::test {
namespace {

using sim::VirtualRadio;

// Memory address of test channel 1. Each channel takes 8 bytes, 4 for receive and 4 for transmit,
// so channel 3 starts 16 bytes further on.
constexpr std::size_t TestFreqBase = 0x280;

// Test channels 1 and 3 programmed, the others empty (digit pairs lowest
// first, as the memory keeps them).
void ProgramTestChannels(VirtualRadio& radio) {
    // Read highest pair first, 0x00 0x25 0x01 0x43 gives "43012500" for both receive and transmit.
    const std::uint8_t ch1[8] = {0x00, 0x25, 0x01, 0x43, 0x00, 0x25, 0x01, 0x43};
    // Channel 3 receives on "45000000" and transmits on "46125000".
    const std::uint8_t ch3[8] = {0x00, 0x00, 0x00, 0x45, 0x00, 0x50, 0x12, 0x46};
    std::copy(std::begin(ch1), std::end(ch1), radio.MemoryBytes().begin() + TestFreqBase);
    std::copy(std::begin(ch3), std::end(ch3), radio.MemoryBytes().begin() + TestFreqBase + 16);
}

// The rows the engine must report for the programmed channels. The empty channels do not appear.
const std::vector<TestChannelRow> RadioChannels{{1, "43012500", "43012500"}, {3, "45000000", "46125000"}};

TestModeRequest Request(std::optional<std::vector<TestChannelRow>> expected = RadioChannels) {
    return TestModeRequest{{"ttyUSB0", 0, 1}, std::move(expected)};
}

// The commands the radio understood since the given position of its log.
std::vector<std::pair<int, int>> CommandsSince(const VirtualRadio& radio, std::size_t from) {
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = from; i < radio.Log().size(); ++i) out.emplace_back(radio.Log()[i].Kind, radio.Log()[i].Address);
    return out;
}

// SetUp programs the test channels on the member radio before each test, and the bench is bound to
// that same radio.
class TestModeTest : public ::testing::Test {
protected:
    void SetUp() override { ProgramTestChannels(Radio); }

    // Starts test mode and runs until the window is open.
    void StartToWindow() {
        Bench.Start(Request());
        ASSERT_EQ(Bench.Count<OpenTestModeWindow>(), 1);
        ASSERT_TRUE(Bench.Engine.PortOpen());
        // The log position once the window is open, so NewCommands lists only the commands a test
        // causes after that point.
        LogMark = Radio.Log().size();
    }
    std::vector<std::pair<int, int>> NewCommands() const { return CommandsSince(Radio, LogMark); }

    VirtualRadio Radio;
    TestModeBench Bench{&Radio};
    std::size_t LogMark = 0;
};

TEST_F(TestModeTest, StartReadsIdentityTuningBlockAndTestChannelsThenOpensTheWindow) {
    long windowAt = -1, lastReplyAt = -1;
    // Records the virtual time at which the window opens and the time of the last channel report.
    Bench.OnAction = [&](const TestModeAction& a) {
        if (std::holds_alternative<OpenTestModeWindow>(a)) windowAt = Bench.NowUs;
        if (std::holds_alternative<ChannelReported>(a)) lastReplyAt = Bench.NowUs;
    };
    Bench.Start(Request());

    // 'H', then 0x02, 0x06, 0x05, 0x06, then 0x10 for each of the 16 test channels, each followed
    // by 0x06.
    std::vector<std::pair<int, int>> expected{{'H', -1}, {0x02, -1}, {0x06, -1}, {0x05, -1}, {0x06, -1}};
    for (int ch = 1; ch <= 16; ++ch) {
        expected.push_back({0x10, ch});
        expected.push_back({0x06, -1});
    }
    EXPECT_EQ(CommandsSince(Radio, 0), expected);
    EXPECT_EQ(Bench.Engine.Channels().All(), RadioChannels);
    EXPECT_EQ(Bench.Engine.IdentityReply().at(0), 'P');
    // The table is laid out from the block: item 1 level 0 is byte 10, item
    // 10 slot 6 byte 4, item 7 slot 6 byte 44.
    const auto& block = Radio.TestSide().Block();
    // Item 1 level 0 comes from byte 10, so item 1 level 3 is byte 13, which the slider test
    // checks later.
    EXPECT_EQ(Bench.Engine.Tuning().Value(1, 0), block[10]);
    EXPECT_EQ(Bench.Engine.Tuning().Value(10, 6), block[4]);
    EXPECT_EQ(Bench.Engine.Tuning().Value(7, 6), block[44]);
    ASSERT_EQ(Bench.Count<OpenTestModeWindow>(), 1);
    EXPECT_GE(windowAt - lastReplyAt, 300'000) << "the window opens 300 ms after the start";
    EXPECT_TRUE(Bench.Engine.Running());
    EXPECT_EQ(Radio.Mode(), sim::RadioMode::TestMode);
    EXPECT_EQ(Bench.Prompts, 0);
}

TEST_F(TestModeTest, MismatchingTestChannelsShowTheMessageAndLeave300msLater) {
    long messageAt = -1, endAt = -1;
    Bench.OnAction = [&](const TestModeAction& a) {
        if (std::holds_alternative<ShowMessage>(a)) messageAt = Bench.NowUs;
        // The end is the moment the single byte 'E' is sent.
        if (auto* send = std::get_if<SendFrame>(&a); send && send->Bytes == std::vector<std::uint8_t>{'E'})
            endAt = Bench.NowUs;
    };
    auto expected = RadioChannels;
    // Moves channel 3's expected transmit frequency 500 away from the 46125000 programmed in the
    // radio.
    expected[1].Tx = "46125500";
    Bench.Start(Request(expected));

    EXPECT_EQ(Bench.All<ShowMessage>(), std::vector<ShowMessage>{{MessageKind::TestFreqMismatch}});
    EXPECT_EQ(Bench.Count<OpenTestModeWindow>(), 0);
    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(*Bench.Result, (Finished{false, EndReason::Mismatch}));
    EXPECT_GE(endAt - messageAt, 300'000);
    const auto all = CommandsSince(Radio, 0);
    ASSERT_GE(all.size(), 2u);
    // Before leaving, 0x11 is sent with 1.
    EXPECT_EQ(all[all.size() - 2], (std::pair<int, int>{0x11, 1}));
    EXPECT_EQ(all.back(), (std::pair<int, int>{'E', -1}));
    EXPECT_EQ(Radio.Mode(), sim::RadioMode::Idle);
}

TEST_F(TestModeTest, LeavingAlwaysSendsSignallingAndEndThenClosesThePort) {
    StartToWindow();
    Bench.Raise(TestAction::ChooseSignalling, 4);
    Bench.Raise(TestAction::Leave);
    Bench.Run();

    // Signalling 4 goes out twice, once when chosen and once again on leaving, and then 'E'
    // follows.
    EXPECT_EQ(NewCommands(), (std::vector<std::pair<int, int>>{{0x11, 4}, {0x11, 4}, {'E', -1}}));
    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(*Bench.Result, (Finished{true, EndReason::Left}));
    EXPECT_EQ(Bench.Count<ClosePort>(), 1);
    EXPECT_FALSE(Bench.Engine.Running());
    EXPECT_EQ(Radio.Mode(), sim::RadioMode::Idle);
}

TEST_F(TestModeTest, AHundredEntriesWaitAndTheNextIsRefused) {
    TestModeEngine engine;
    engine.Start(Request());
    // Driven without a bench, so nothing answers, and the start's entries stay in the queue.
    engine.OnPortOpened(true);  // the start: its first entry goes out, 71 wait
    const std::size_t waiting = engine.Queue().Size();
    int refused = 0;
    // The loop runs from waiting up to Capacity inclusive. That is Capacity − waiting + 1 entries,
    // one more than the room left, so exactly one must be refused.
    for (std::size_t i = waiting; i <= CommandQueue::Capacity; ++i) {
        // Alternating codes: one entry each, none replacing the one before.
        const auto out = engine.QueueAction(TestAction::MoveSlider, i % 2 ? 18 : 48, 7);
        // Counts the QueueFull messages among the actions returned for each entry.
        refused += static_cast<int>(std::count(out.begin(), out.end(), TestModeAction{ShowMessage{MessageKind::QueueFull}}));
    }
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(engine.Queue().Size(), CommandQueue::Capacity);
}

TEST_F(TestModeTest, AShortChannelReportIsIgnoredAndRetryAfterThePromptGoesOn) {
    bool shorten = true;
    Bench.ReplyFilter = [&](std::vector<std::uint8_t>& reply) {
        // Cuts one byte from every 8-byte reply that does not start with 'P', so the identity
        // reply passes and the channel reports arrive as 7 bytes.
        if (shorten && reply.size() == 8 && reply[0] != 'P') reply.pop_back();
    };
    Bench.Start(Request());

    // The short report is ignored, so the bench is left waiting and the engine prompts once.
    ASSERT_TRUE(Bench.Unanswered);
    EXPECT_EQ(Bench.Prompts, 1);
    EXPECT_EQ(Bench.Count<ChannelReported>(), 0);
    // Fed directly, a 7-byte frame is no report either.
    EXPECT_TRUE(Bench.Engine.OnReply(std::vector<std::uint8_t>(7, 0x43)).empty());

    shorten = false;
    // Clears the waiting flag, answers the prompt with yes, and carries the resulting actions into
    // the bench.
    Bench.Unanswered = false;
    Bench.Carry(Bench.Engine.OnAnswer(true));
    Bench.Run();
    EXPECT_EQ(Bench.Count<OpenTestModeWindow>(), 1);
    EXPECT_EQ(Bench.Engine.Channels().All(), RadioChannels);
    // Channel 1 was asked for again, not the entry command.
    EXPECT_EQ(std::count_if(Radio.Log().begin(), Radio.Log().end(), [](const auto& c) { return c.Kind == 'H'; }), 1);
}

TEST_F(TestModeTest, CancelAtThePromptStopsAndClosesThePort) {
    StartToWindow();
    // From now on the radio is silent: the limit is the number of replies it has already made.
    Radio.Faults.SilentAfter = Radio.RepliesMade();
    // The prompt that follows the silence is answered with no.
    Bench.Answers = {false};
    Bench.Raise(TestAction::Wide);
    Bench.Run();
    ASSERT_TRUE(Bench.Result);
    EXPECT_EQ(*Bench.Result, (Finished{false, EndReason::Cancelled}));
    EXPECT_EQ(Bench.Count<ClosePort>(), 1);
    // Closing the window afterwards queues nothing on the closed port.
    EXPECT_TRUE(Bench.Engine.QueueAction(TestAction::Leave).empty());
}

TEST_F(TestModeTest, TestKeysAndReleasesTheTransmitter) {
    StartToWindow();
    bool keyedBetween = false;
    Bench.Raise(TestAction::KeyPtt);
    Bench.Run();
    // Sampled between the two runs, while the transmitter should be keyed.
    keyedBetween = Radio.TestSide().Transmitting();
    EXPECT_FALSE(Bench.Engine.GetSelections().PttReleased);
    Bench.Raise(TestAction::ReleasePtt);
    Bench.Run();
    EXPECT_TRUE(keyedBetween);
    EXPECT_FALSE(Radio.TestSide().Transmitting());
    // Keying sends 0x0E with PttCode and releasing sends 0x0D with PttCode.
    EXPECT_EQ(NewCommands(), (std::vector<std::pair<int, int>>{{0x0E, PttCode}, {0x0D, PttCode}}));
    EXPECT_EQ(Bench.Prompts, 0);
}

TEST_F(TestModeTest, TuningFetchesTheBlockSelectsTheItemAndOpensTheTuningWindow) {
    StartToWindow();
    // Byte 10 is item 1 level 0. Changing it before the fetch shows that the table is read fresh
    // from the block.
    Radio.TestSide().Block()[10] = 77;
    Bench.Raise(TestAction::Tuning, CommandCode(1, 0));
    Bench.Run();
    EXPECT_EQ(NewCommands(), (std::vector<std::pair<int, int>>{{0x05, -1}, {0x06, -1}, {0x0D, 18}}));
    EXPECT_EQ(Bench.Count<OpenTuningWindow>(), 1);
    EXPECT_EQ(Bench.Engine.Tuning().Value(1, 0), 77);
}

TEST_F(TestModeTest, ReadingsHaveTheLengthOfTheirItem) {
    StartToWindow();
    struct Case {
        TestAction Action;
        int Code;
        int Length;
    };
    const auto& block = Radio.TestSide().Block();
    // Reading lengths per item: item 1 level 3 gives 6 bytes, item 8 level 1 gives 4, item 12
    // level 0 gives 1, and item 2 level 0 gives 1.
    for (const Case c : {Case{TestAction::ChangeLevel, CommandCode(1, 3), 6},
                         Case{TestAction::ChangeLevel, CommandCode(8, 1), 4},
                         Case{TestAction::ChangeLevel, CommandCode(12, 0), 1},
                         Case{TestAction::ReadValue, CommandCode(2, 0), 1}}) {
        // Clearing the actions lets All<Reading> see only the reading for the current case.
        Bench.Actions.clear();
        Bench.Raise(c.Action, c.Code, c.Length);
        Bench.Run();
        const auto readings = Bench.All<Reading>();
        ASSERT_EQ(readings.size(), 1u) << c.Code;
        EXPECT_EQ(readings[0].Code, c.Code);
        EXPECT_EQ(readings[0].Bytes.size(), static_cast<std::size_t>(c.Length)) << c.Code;
    }
    // Only the last case's reading remains: item 2 level 0, taken from block byte 16.
    EXPECT_EQ(Bench.All<Reading>()[0].Bytes[0], block[16]);  // item 2 level 0
    EXPECT_EQ(Bench.Prompts, 0);
}

TEST_F(TestModeTest, ADragOfSliderMovesEndsWithTheRadioHoldingTheLastValue) {
    // Runs twice: all 300 moves raised at once, then with 16 ms of virtual time between moves.
    for (const long everyMs : {0L, 16L}) {
        SCOPED_TRACE(everyMs);
        VirtualRadio radio;
        ProgramTestChannels(radio);
        TestModeBench bench(&radio);
        bench.Start(Request());
        const int code = CommandCode(1, 3);
        for (int i = 0; i < 300; ++i) {
            bench.Raise(TestAction::MoveSlider, code, (i * 37) % 256);
            if (everyMs) bench.Advance(everyMs);
        }
        // 299 × 37 = 11063, and 11063 mod 256 = 55.
        const int last = (299 * 37) % 256;
        bench.Run();
        // 300 moves with one code fill no queue, so no message is shown.
        EXPECT_EQ(bench.Count<ShowMessage>(), 0);
        // Byte 13 holds item 1 level 3.
        EXPECT_EQ(radio.TestSide().Block()[13], last);
        ASSERT_FALSE(radio.TestSide().Writes().empty());
        EXPECT_EQ(radio.TestSide().Writes().back(), (std::pair<int, int>{code, last}));
        EXPECT_EQ(bench.Engine.Tuning().Value(1, 3), last);
        EXPECT_TRUE(bench.Engine.Queue().Empty());
    }
}

TEST_F(TestModeTest, AStoreWithoutCodeWaitsForTheTimeOutAndRetryGoesOn) {
    StartToWindow();
    Bench.Answers = {true};
    // A store with code 0 sends 0x0E with 0 and gets no reply. After one time-out prompt, the
    // answer yes goes on and the engine keeps running without a result.
    Bench.Raise(TestAction::StoreValue, 0);
    Bench.Run();
    EXPECT_EQ(Bench.Prompts, 1);
    EXPECT_EQ(NewCommands(), (std::vector<std::pair<int, int>>{{0x0E, 0}}));
    EXPECT_TRUE(Bench.Engine.Queue().Empty());
    EXPECT_FALSE(Bench.Result);
}

TEST_F(TestModeTest, ClosingTheTuningWindowWritesTheStoredValuesBack) {
    StartToWindow();
    auto& sel = Bench.Engine.EditSelections();
    sel.CurrentItem = 4;  // Max Deviation: levels 1, 3, 5
    // Item 4 uses levels 1, 3 and 5, so only 11, 33 and 55 are written back, to block bytes 24 to
    // 26.
    sel.StoredValues = {0, 11, 0, 33, 0, 55};
    // The slider move to 200 comes before closing, yet the stored values are what end up in the
    // block.
    Bench.Raise(TestAction::MoveSlider, CommandCode(4, 3), 200);
    Bench.Raise(TestAction::CloseTuning);
    Bench.Run();
    const auto& block = Radio.TestSide().Block();
    EXPECT_EQ(block[24], 11);
    EXPECT_EQ(block[25], 33);
    EXPECT_EQ(block[26], 55);
    // The last command is 0x0E with item 4 level 0.
    EXPECT_EQ(NewCommands().back(), (std::pair<int, int>{0x0E, CommandCode(4, 0)}));
    EXPECT_EQ(Bench.Prompts, 0);
}

}  // namespace
}  // namespace vrt::testmode::test
