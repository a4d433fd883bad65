#pragma once

#include "VorlenkCore/API/Auth/AuthService.h"
#include "VorlenkCore/API/Auth/SyncSessionProviding.h"

#include <memory>

namespace vorlenk {

// The account session as the sync engine sees it from the container's construction on: none until the
// stored session has been loaded into the authentication service, then whatever that service holds. So
// the engine can be made with the rest of the services, and no cycle reaches the server before the
// server client has its token provider. Main thread only.
class StoredSessionProvider final : public SyncSessionProviding {
public:
    void setAuth(std::shared_ptr<AuthService> auth) { auth_ = std::move(auth); }
    const std::shared_ptr<AuthService>& auth() const { return auth_; }

    QCoro::Task<std::optional<AuthSession>> refreshIfNeeded(std::stop_token stop) override;

private:
    std::shared_ptr<AuthService> auth_;
};

} // namespace vorlenk
