/*
 * Maps a reply time-out to an action by scanning ranged rules per operation. The first rule whose
 * step range holds the current step decides, and a step that no rule covers yields EndFailure.
 */
#include "link/TimeoutTable.h"

namespace vrt::link {

namespace {

using Op = LinkOperation;
using A = TimeoutAction;

// One rule can cover several steps: a ReadInfo or WriteInfo time-out anywhere from step 2 to 5
// asks to retry, and a port search at step 2 or 3 moves to the next setting.
constexpr TimeoutRule Rules[] = {
    {Op::ReadConfig, 1, 1, A::RetryEntryOrSearch},
    {Op::ReadConfig, 2, 2, A::SkipIdentityOrAskRetry},
    {Op::ReadConfig, 3, 3, A::AdvanceStep},
    {Op::ReadConfig, 5, 5, A::AdvanceStep},
    {Op::ReadConfig, 4, 4, A::AskRestart},
    {Op::ReadConfig, EndStep, EndStep, A::EndSuccess},

    {Op::WriteConfig, 1, 1, A::RetryEntryOrSearch},
    {Op::WriteConfig, 2, 2, A::RetryIdentityOrSearch},
    {Op::WriteConfig, 3, 3, A::AdvanceStep},
    {Op::WriteConfig, 4, 4, A::AskRestart},
    {Op::WriteConfig, EndStep, EndStep, A::EndSuccess},

    {Op::ReadInfo, 1, 1, A::AdvanceStep},
    {Op::ReadInfo, 2, 5, A::AskRetry},
    // Everything has arrived; a radio that does not acknowledge the end
    // command has still given it all, as a read's end counts.
    {Op::ReadInfo, EndStep, EndStep, A::EndSuccess},

    {Op::WriteInfo, 1, 1, A::AdvanceStep},
    {Op::WriteInfo, 2, 5, A::AskRetry},
    {Op::WriteInfo, EndStep, EndStep, A::EndSuccess},

    {Op::PortSearch, 1, 1, A::RetrySearchEntry},
    {Op::PortSearch, 2, 3, A::NextSearchSetting},
    {Op::PortSearch, EndStep, EndStep, A::EndSuccess},
};

}  // namespace

TimeoutAction TimeoutActionFor(LinkOperation operation, int step) {
    for (const TimeoutRule& rule : Rules)
        if (rule.Operation == operation && step >= rule.FirstStep && step <= rule.LastStep)
            return rule.Action;
    return A::EndFailure;
}

}  // namespace vrt::link
