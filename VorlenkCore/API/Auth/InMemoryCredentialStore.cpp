#include "VorlenkCore/API/Auth/InMemoryCredentialStore.h"

namespace vorlenk {

InMemoryCredentialStore::InMemoryCredentialStore(QHash<APIEnvironment, AuthSession> initial)
    : sessions_(std::move(initial)) {}

QCoro::Task<std::optional<AuthSession>> InMemoryCredentialStore::load(APIEnvironment environment) {
    std::lock_guard lock(sessionsMutex_);
    const auto it = sessions_.constFind(environment);
    co_return it == sessions_.cend() ? std::nullopt : std::optional<AuthSession>(*it);
}

QCoro::Task<> InMemoryCredentialStore::save(AuthSession session, APIEnvironment environment) {
    std::lock_guard lock(sessionsMutex_);
    sessions_.insert(environment, std::move(session));
    co_return;
}

QCoro::Task<> InMemoryCredentialStore::remove(APIEnvironment environment) {
    std::lock_guard lock(sessionsMutex_);
    sessions_.remove(environment);
    co_return;
}

QCoro::Task<QStringList> InMemoryCredentialStore::loadPendingRevokes(APIEnvironment environment) {
    std::lock_guard lock(pendingMutex_);
    co_return pendingRevokes_.value(environment);
}

QCoro::Task<> InMemoryCredentialStore::savePendingRevokes(QStringList tokens, APIEnvironment environment) {
    std::lock_guard lock(pendingMutex_);
    if (tokens.isEmpty()) {
        pendingRevokes_.remove(environment);
    } else {
        pendingRevokes_.insert(environment, std::move(tokens));
    }
    co_return;
}

} // namespace vorlenk
