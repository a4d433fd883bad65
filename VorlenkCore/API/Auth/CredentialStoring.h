#pragma once

#include "VorlenkCore/API/Auth/AuthSession.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"

#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorlenk {

// Keeps, per server environment, at most one signed-in session and the refresh tokens whose revocation
// has not reached the server yet. Every operation may throw (KeychainError, or the store's own).
class CredentialStoring {
public:
    virtual ~CredentialStoring() = default;

    virtual QCoro::Task<std::optional<AuthSession>> load(APIEnvironment environment) = 0;
    // Replaces the stored session; a failed save leaves the earlier one in place.
    virtual QCoro::Task<> save(AuthSession session, APIEnvironment environment) = 0;
    // Removing a missing session succeeds.
    virtual QCoro::Task<> remove(APIEnvironment environment) = 0;
    // In stored order; empty when nothing is stored.
    virtual QCoro::Task<QStringList> loadPendingRevokes(APIEnvironment environment) = 0;
    // An empty list removes the stored one.
    virtual QCoro::Task<> savePendingRevokes(QStringList tokens, APIEnvironment environment) = 0;
};

} // namespace vorlenk
