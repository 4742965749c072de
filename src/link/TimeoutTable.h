#pragma once
// What the link does when the reply timer runs out, by operation and step.
// A time-out at a step the table does not list ends the exchange with failure.
#include "link/LinkState.h"

namespace vrt::link {

enum class TimeoutAction {
    RetryEntryOrSearch,  // entry again once, then the port search (group write: waiting for the next radio)
    SkipIdentityOrAskRetry,  // read: request the first block once, then ask to retry
    RetryIdentityOrSearch,   // write: identity request again once, then the port search
    AdvanceStep,             // carry on as if the reply had come
    AskRestart,              // a data block went unanswered
    AskRetry,                // an identity or information step went unanswered
    EndSuccess,              // the end command needs no answer
    RetrySearchEntry,        // port search: three entry commands per setting
    NextSearchSetting,
    EndFailure,
};

struct TimeoutRule {
    LinkOperation Operation;
    int FirstStep;
    int LastStep;
    TimeoutAction Action;
};

TimeoutAction TimeoutActionFor(LinkOperation operation, int step);

}  // namespace vrt::link
