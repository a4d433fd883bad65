#include "VorlenkSystem/StoredSessionProvider.h"

namespace vorlenk {

QCoro::Task<std::optional<AuthSession>> StoredSessionProvider::refreshIfNeeded(std::stop_token stop) {
    // A copy: the service must outlive the refresh even if another one is set meanwhile.
    const std::shared_ptr<AuthService> auth = auth_;
    if (!auth)
        co_return std::nullopt;
    co_return co_await auth->refreshIfNeeded(stop);
}

} // namespace vorlenk
