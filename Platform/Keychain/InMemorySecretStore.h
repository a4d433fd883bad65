#pragma once

#include "Platform/Keychain/SecretStore.h"

#include <QHash>
#include <QPair>
#include <mutex>

namespace vorlenk {

// Secrets held in process memory only, gone when the process ends: the store of an ephemeral run and of
// tests. Safe to use from any thread; never fails.
class InMemorySecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) override;
    QCoro::Task<> write(QString service, QString key, QByteArray data) override;
    QCoro::Task<> remove(QString service, QString key) override;

    // How many items are held, for tests.
    qsizetype size() const;

private:
    mutable std::mutex mutex_;
    QHash<QPair<QString, QString>, QByteArray> items_;
};

} // namespace vorlenk
