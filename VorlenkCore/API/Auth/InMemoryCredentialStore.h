#pragma once

#include "VorlenkCore/API/Auth/CredentialStoring.h"

#include <QHash>
#include <mutex>

namespace vorlenk {

// Sessions and pending revocations in process memory, for an ephemeral run: gone when the process ends.
// Never fails; safe from any thread.
class InMemoryCredentialStore final : public CredentialStoring {
public:
    explicit InMemoryCredentialStore(QHash<APIEnvironment, AuthSession> initial = {});

    QCoro::Task<std::optional<AuthSession>> load(APIEnvironment environment) override;
    QCoro::Task<> save(AuthSession session, APIEnvironment environment) override;
    QCoro::Task<> remove(APIEnvironment environment) override;
    QCoro::Task<QStringList> loadPendingRevokes(APIEnvironment environment) override;
    QCoro::Task<> savePendingRevokes(QStringList tokens, APIEnvironment environment) override;

private:
    std::mutex sessionsMutex_;
    QHash<APIEnvironment, AuthSession> sessions_;
    std::mutex pendingMutex_;
    QHash<APIEnvironment, QStringList> pendingRevokes_;
};

} // namespace vorlenk
