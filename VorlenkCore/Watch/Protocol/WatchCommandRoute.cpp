#include "VorlenkCore/Watch/Protocol/WatchCommandRoute.h"

#include "Platform/Util/Overloaded.h"

namespace vorlenk {

WatchCommandRoute decideCommandRoute(const WatchCommand& command, const WatchCommandFacts& facts,
                                     bool isPhoneReachable, const std::optional<WatchCredential>& credential,
                                     const QDateTime& now) {
    if (isPhoneReachable || !credential || !credential->isValid(now) || !credential->apiBaseURL)
        return WatchCommandRoute::relayOnly;
    const bool direct = std::visit(Overloaded{
                                       [&](const WatchCommand::SetCompleted& a) {
                                           return !facts.isRecurring && !facts.isLogged &&
                                                  !(a.completed && facts.openSubtasks > 0);
                                       },
                                       [](const WatchCommand::MarkReviewed&) { return true; },
                                       [](const WatchCommand::SetFlagged&) { return true; },
                                       [](const WatchCommand::Rename&) { return true; },
                                       [](const WatchCommand::SetNotes&) { return true; },
                                       [](const auto&) { return false; },
                                   },
                                   command.action);
    return direct ? WatchCommandRoute::relayAndDirect : WatchCommandRoute::relayOnly;
}

} // namespace vorlenk
