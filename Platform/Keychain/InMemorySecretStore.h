#pragma once

#include "Platform/Keychain/SecretStore.h"
#include "Platform/Keychain/SecretStoreError.h"

#include <QHash>
#include <QPair>
#include <mutex>
#include <optional>

namespace vorlenk {

// Secrets held in process memory only, gone when the process ends: the store of an ephemeral run and of
// tests. Safe to use from any thread; never fails unless told to.
class InMemorySecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) override;
    QCoro::Task<> write(QString service, QString key, QByteArray data) override;
    QCoro::Task<> remove(QString service, QString key) override;

    // How many items are held, for tests.
    qsizetype size() const;
    // From now on every operation fails with this error, touching nothing, as a keyring does whose
    // unlock prompt was cancelled (SystemKeychain::failure of what the library reports); none fails no
    // more. For tests.
    void setFailure(std::optional<SecretStoreError> failure);

private:
    void throwIfFailing() const;

    mutable std::mutex mutex_;
    QHash<QPair<QString, QString>, QByteArray> items_;
    std::optional<SecretStoreError> failure_;
};

} // namespace vorlenk
