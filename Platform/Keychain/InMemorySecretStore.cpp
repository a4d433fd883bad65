#include "Platform/Keychain/InMemorySecretStore.h"

namespace vorlenk {

QCoro::Task<std::optional<QByteArray>> InMemorySecretStore::read(QString service, QString key) {
    std::lock_guard lock(mutex_);
    throwIfFailing();
    const auto it = items_.constFind({service, key});
    if (it == items_.cend()) {
        co_return std::nullopt;
    }
    // A copy: the task library moves from what co_return names.
    QByteArray data = *it;
    co_return data;
}

QCoro::Task<> InMemorySecretStore::write(QString service, QString key, QByteArray data) {
    std::lock_guard lock(mutex_);
    throwIfFailing();
    items_.insert({service, key}, std::move(data));
    co_return;
}

QCoro::Task<> InMemorySecretStore::remove(QString service, QString key) {
    std::lock_guard lock(mutex_);
    throwIfFailing();
    items_.remove({service, key});
    co_return;
}

void InMemorySecretStore::setFailure(std::optional<SecretStoreError> failure) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
}

void InMemorySecretStore::throwIfFailing() const {
    if (failure_)
        throw *failure_;
}

qsizetype InMemorySecretStore::size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

} // namespace vorlenk
