#pragma once
// What the link does after a recognised reply, by operation and step: the
// step machine of the programming exchange as a table.
#include "link/LinkState.h"

namespace vrt::link {

enum class StepAction {
    SendIdentityRequest,
    SendAck,
    RequestNextBlock,
    SendNextWriteBlock,
    SendReadInfo,
    SendWriteInfo,
    SendReadVersion,
    SendWriteVersion,
    SendEnd,
    EntryAcknowledged,  // configuration write: the group write's next-radio rules, else the identity request
    CheckModelThenWrite,  // configuration write: model check (one radio), then the first block
    EndSuccess,
    EndFailure,
};

inline constexpr int KeepStep = -1;

struct StepRule {
    LinkOperation Operation;
    int Step;      // the step the reply arrived at
    int NextStep;  // the step to set before the action, or KeepStep
    StepAction Action;
};

// The rule for a reply at this step; EndFailure for a step without one.
StepRule StepRuleFor(LinkOperation operation, int step);

}  // namespace vrt::link
