#pragma once

#include "VorlenkCore/API/Auth/CredentialStoring.h"

#include <memory>

namespace vorlenk {

class SecretStore;

// Sessions and pending revocations in the user's keyring: per environment e, the session under the
// service "<prefix>.<e>" and the pending list under "<prefix>.<e>.pending-revoke". A save replaces the
// stored session in one step, so a failed save never loses the earlier sign-in.
class KeychainCredentialStore final : public CredentialStoring {
public:
    KeychainCredentialStore(std::shared_ptr<SecretStore> secrets, QString servicePrefix);

    QCoro::Task<std::optional<AuthSession>> load(APIEnvironment environment) override;
    QCoro::Task<> save(AuthSession session, APIEnvironment environment) override;
    QCoro::Task<> remove(APIEnvironment environment) override;
    QCoro::Task<QStringList> loadPendingRevokes(APIEnvironment environment) override;
    QCoro::Task<> savePendingRevokes(QStringList tokens, APIEnvironment environment) override;

    static constexpr auto sessionKey = "session";
    static constexpr auto pendingRevokeKey = "pending-revoke";

private:
    QString sessionService(APIEnvironment environment) const;
    QString pendingService(APIEnvironment environment) const;

    std::shared_ptr<SecretStore> secrets_;
    QString servicePrefix_;
};

} // namespace vorlenk
