#include "testmode/Sequences.h"

#include "testmode/TuningTable.h"

namespace vrt::testmode {

namespace {

using K = CommandKind;
using R = ReplyRule;

class Builder {
public:
    Builder(TestAction action, int param) : Action(static_cast<std::int16_t>(action)), Param(param) {}

    void Add(K kind, R rule, int count, int value = 0, int value2 = 0) {
        Entries.push_back(QueueEntry{Action, static_cast<std::int16_t>(Param), kind, rule,
                                     static_cast<std::int16_t>(count), static_cast<std::int16_t>(value),
                                     static_cast<std::int16_t>(value2), false});
    }
    void SetParam(int param) { Param = param; }

    // Entry command, acknowledged.
    void Seq1() {
        Add(K::Entry, R::None, 1);
        Add(K::EndMarker, R::Acknowledge, 0);
    }
    // Identity request; the 8-byte identity is acknowledged.
    void Seq2() {
        Add(K::Identity, R::None, 8);
        Add(K::Ack, R::Identity, 1);
        Add(K::EndMarker, R::Acknowledge, 0);
    }
    // Tuning block request; the 62-byte block is acknowledged.
    void Seq3() {
        Add(K::TuningBlock, R::None, 62);
        Add(K::Ack, R::Block, 1);
        Add(K::EndMarker, R::Acknowledge, 0);
    }
    // Report of a test channel (10 + channel in one frame), acknowledged.
    void Seq4(int channel) {
        Add(K::ChannelReport, R::None, 0);
        Add(K::Param, R::Joined, 8, channel);
        Add(K::Ack, R::Report, 1);
        Add(K::EndMarker, R::Acknowledge, 0);
    }
    // Test signalling (11 + number in one frame).
    void Seq6(int signalling) {
        Add(K::Signalling, R::None, 0);
        Add(K::Param, R::Joined, 1, signalling);
        Add(K::EndMarker, R::Acknowledge, 0);
    }
    // End command; once acknowledged, test mode stops.
    void Seq7() {
        Add(K::End, R::None, 1);
        Add(K::Stop, R::Acknowledge, 0);
    }
    // value + 0D in one frame. With a value of 0 the second form (count 0).
    void Seq8(int value) {
        const int count = value != 0 ? 1 : 0;
        Add(K::Param, R::None, count, value);
        Add(K::Select, R::Joined, count);
        Add(K::EndMarker, R::Acknowledge, 0);
    }
    // 07, and the reading of length bytes is acknowledged with 06 (nothing
    // awaited after it).
    void Seq9(int length) {
        Add(K::Reading, R::None, length);
        Add(K::Ack, R::Counted, length);
    }
    // code, 20, value: a value written live (nothing awaited).
    void Seq10(int code, int value) { Add(K::ParamWrite, R::None, 0, code, value); }
    // value + 0E. For a value the radio knows (not 0) in one frame,
    // acknowledged; for 0 the value goes alone and the 0E waits for a reply
    // that cannot come (the reply time-out ends that wait).
    void Seq11(int value) {
        if (value != 0) {
            Add(K::Param, R::None, 0, value);
            Add(K::Store, R::Joined, 0);
        } else {
            Add(K::Param, R::None, 1, value);
            Add(K::Store, R::Never, 1);
        }
        Add(K::EndMarker, R::Acknowledge, 0);
    }
    void Seq12() {
        Add(K::Wide, R::None, 1);
        Add(K::EndMarker, R::Acknowledge, 0);
    }
    void Seq13() {
        Add(K::Narrow, R::None, 1);
        Add(K::EndMarker, R::Acknowledge, 0);
    }
    // code + 0A, the one-byte reading acknowledged with 06 (nothing awaited after it).
    void Seq16(int code) {
        Add(K::ParamRead, R::None, 1, code);
        Add(K::Ack, R::OneByte, 0);
    }

    std::vector<QueueEntry> Take() {
        if (!Entries.empty()) Entries.back().LastOfAction = true;
        return std::move(Entries);
    }

private:
    std::int16_t Action;
    int Param;
    std::vector<QueueEntry> Entries;
};

}  // namespace

std::vector<QueueEntry> ActionEntries(TestAction action, int param, int value, const Selections& selections) {
    Builder b(action, param);
    switch (action) {
        case TestAction::Start:
            b.Seq1();
            b.Seq2();
            b.Seq3();
            for (int channel = 1; channel <= TestChannelCount; ++channel) {
                b.SetParam(channel);
                b.Seq4(channel);
            }
            break;
        case TestAction::ChooseChannel:
            b.Seq4(param);
            break;
        case TestAction::ChooseSignalling:
            b.Seq6(param);
            break;
        case TestAction::Wide:
            b.Seq12();
            break;
        case TestAction::Narrow:
            b.Seq13();
            break;
        case TestAction::ReleasePtt:
            b.Seq8(PttCode);
            break;
        case TestAction::KeyPtt:
            b.Seq11(PttCode);
            break;
        case TestAction::Tuning:
            b.Seq3();
            b.Seq8(param);
            break;
        case TestAction::Leave:
            b.Seq6(selections.Signalling);
            b.Seq7();
            break;
        case TestAction::ChangeLevel:
            b.Seq8(param);
            b.Seq9(value);
            break;
        case TestAction::MoveSlider:
            b.Seq10(param, value);
            break;
        case TestAction::StoreValue:
            b.Seq11(param);
            break;
        case TestAction::CloseTuning: {
            const int item = selections.CurrentItem;
            for (const int level : LevelsOf(item)) {
                const int code = CommandCode(item, level);
                if (code == 0) continue;
                b.Seq8(code);
                b.Seq10(code, selections.StoredValues[static_cast<std::size_t>(level)]);
            }
            b.Seq11(CommandCode(item, 0));
            break;
        }
        case TestAction::ReadValue:
            b.Seq16(param);
            break;
    }
    return b.Take();
}

}  // namespace vrt::testmode
