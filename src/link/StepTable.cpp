#include "link/StepTable.h"

namespace vrt::link {

namespace {

using Op = LinkOperation;
using A = StepAction;

constexpr StepRule Rules[] = {
    // Read configuration (read step).
    {Op::ReadConfig, 1, 2, A::SendIdentityRequest},  // entry acknowledged
    {Op::ReadConfig, 2, 3, A::SendAck},              // identity received
    {Op::ReadConfig, 3, 4, A::RequestNextBlock},     // our acknowledge answered
    {Op::ReadConfig, 5, 4, A::RequestNextBlock},     // our acknowledge answered
    {Op::ReadConfig, 4, 5, A::SendAck},              // block received and stored
    {Op::ReadConfig, EndStep, KeepStep, A::EndSuccess},

    // Write configuration (write step).
    {Op::WriteConfig, 1, KeepStep, A::EntryAcknowledged},
    {Op::WriteConfig, 2, 3, A::SendAck},
    {Op::WriteConfig, 3, KeepStep, A::CheckModelThenWrite},
    {Op::WriteConfig, 4, 4, A::SendNextWriteBlock},  // block acknowledged
    {Op::WriteConfig, EndStep, KeepStep, A::EndSuccess},

    // Read radio information (read step).
    {Op::ReadInfo, 1, 2, A::SendIdentityRequest},
    {Op::ReadInfo, 2, 3, A::SendAck},
    {Op::ReadInfo, 3, 4, A::SendReadInfo},
    {Op::ReadInfo, 4, 5, A::SendAck},  // information received
    {Op::ReadInfo, 5, 6, A::SendReadVersion},
    {Op::ReadInfo, 6, 7, A::SendAck},  // version received
    {Op::ReadInfo, 7, EndStep, A::SendEnd},
    {Op::ReadInfo, EndStep, KeepStep, A::EndSuccess},

    // Write radio information (write step).
    {Op::WriteInfo, 1, 2, A::SendIdentityRequest},
    {Op::WriteInfo, 2, 3, A::SendAck},
    {Op::WriteInfo, 3, 4, A::SendWriteInfo},
    {Op::WriteInfo, 4, 5, A::SendWriteVersion},
    {Op::WriteInfo, 5, EndStep, A::SendEnd},
    {Op::WriteInfo, EndStep, KeepStep, A::EndSuccess},

    // A search on its own ends the session it opened.
    {Op::PortSearch, EndStep, KeepStep, A::EndSuccess},
};

}  // namespace

StepRule StepRuleFor(LinkOperation operation, int step) {
    for (const StepRule& rule : Rules)
        if (rule.Operation == operation && rule.Step == step) return rule;
    return {operation, step, KeepStep, A::EndFailure};
}

}  // namespace vrt::link
