#pragma once

#include "VorlenkCore/API/Auth/AuthSession.h"

#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// What a sync cycle needs of the account session: the signed-in session, refreshed first when its
// tokens are due. None when no one is signed in; the refresh's failure is thrown unchanged.
class SyncSessionProviding {
public:
    virtual ~SyncSessionProviding() = default;
    virtual QCoro::Task<std::optional<AuthSession>> refreshIfNeeded(std::stop_token stop) = 0;
};

} // namespace vorlenk
