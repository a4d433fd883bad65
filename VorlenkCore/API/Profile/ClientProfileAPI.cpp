#include "VorlenkCore/API/Profile/ClientProfileAPI.h"

#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Wire/Profile/MeLeaderPatch.h"
#include "VorlenkCore/Wire/Profile/MeWire.h"

namespace vorlenk {

QCoro::Task<std::optional<QString>> ClientProfileAPI::tagShortcutLeader(std::stop_token stop) {
    const MeWire me = co_await client_->send<MeWire>(Endpoint::me(), stop);
    co_return me.tagShortcutLeader;
}

QCoro::Task<std::optional<QString>> ClientProfileAPI::setTagShortcutLeader(std::optional<QString> leader,
                                                                           std::stop_token stop) {
    const MeLeaderPatch patch{leader};
    const MeWire me = co_await client_->send<MeWire>(Endpoint::updateMe(), patch, stop);
    co_return me.tagShortcutLeader;
}

} // namespace vorlenk
