#pragma once

#include "Platform/Keychain/SecretStore.h"
#include "Platform/Keychain/SecretStoreError.h"

#include <QString>
#include <utility>

namespace vorlenk {

// The user's keyring through the Secret Service. Items never fall back to a plain-text file: when no
// keyring is reachable, every operation fails with SecretStoreError.
class SystemKeychain final : public SecretStore {
public:
    // `busAddress` names the bus on which silence() looks for the Secret Service; empty, the session bus.
    explicit SystemKeychain(QString busAddress = {}) : busAddress_(std::move(busAddress)) {}

    QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) override;
    QCoro::Task<> write(QString service, QString key, QByteArray data) override;
    QCoro::Task<> remove(QString service, QString key) override;
    // A keyring that has not answered: none, as SecretStoreError::unavailable, when nobody holds the
    // Secret Service's name on the bus (none runs, or one is still being started and may never be);
    // otherwise a keyring that holds it and waits, as SecretStoreError::locked (its unlock prompt
    // unanswered, or unseen).
    QCoro::Task<SecretStoreError> silence() override;

    // The error of a failed keyring job: "no keyring" as SecretStoreError::unavailable, whichever way
    // the library reports it (no backend, or an unknown error from a Secret Service nobody provides);
    // a prompt the person cancelled as SecretStoreError::cancelled, whichever prompt it was (an unlock
    // dismissed, or a new keyring not made, which the Secret Service answers as a collection that is not
    // there); a keyring left locked as SecretStoreError::locked (access refused, or still locked).
    static SecretStoreError failure(int code, const QString& message);

private:
    QString busAddress_;
};

} // namespace vorlenk
