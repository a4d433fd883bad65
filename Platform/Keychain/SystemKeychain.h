#pragma once

#include "Platform/Keychain/SecretStore.h"
#include "Platform/Keychain/SecretStoreError.h"

namespace vorlenk {

// The user's keyring through the Secret Service. Items never fall back to a plain-text file: when no
// keyring is reachable, every operation fails with SecretStoreError.
class SystemKeychain final : public SecretStore {
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) override;
    QCoro::Task<> write(QString service, QString key, QByteArray data) override;
    QCoro::Task<> remove(QString service, QString key) override;

    // The error of a failed keyring job: "no keyring" as SecretStoreError::unavailable, whichever way
    // the library reports it (no backend, or an unknown error from a Secret Service nobody provides);
    // a prompt the person cancelled as SecretStoreError::cancelled, whichever prompt it was (an unlock
    // dismissed, or a new keyring not made, which the Secret Service answers as a collection that is not
    // there); a keyring left locked as SecretStoreError::locked (access refused, or still locked).
    static SecretStoreError failure(int code, const QString& message);
};

} // namespace vorlenk
