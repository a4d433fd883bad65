#pragma once

#include "VorlenkCore/API/Profile/RemoteProfileAPI.h"

#include <memory>

namespace vorlenk {

class APIClient;

// The profile routes over the HTTP client: the leader read from "users/me", and set with a patch whose
// only key is "tagShortcutLeader" (null to clear it).
class ClientProfileAPI final : public RemoteProfileAPI {
public:
    explicit ClientProfileAPI(std::shared_ptr<APIClient> client) : client_(std::move(client)) {}

    QCoro::Task<std::optional<QString>> tagShortcutLeader(std::stop_token stop) override;
    QCoro::Task<std::optional<QString>> setTagShortcutLeader(std::optional<QString> leader,
                                                             std::stop_token stop) override;

private:
    std::shared_ptr<APIClient> client_;
};

} // namespace vorlenk
