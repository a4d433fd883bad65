#pragma once

#include "Platform/Keychain/SecretStoreError.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorlenk {

// Where secrets (sessions, tokens) are kept: items named by a service and a key inside it. Operations
// are asynchronous because the system keyring answers over D-Bus; failures throw SecretStoreError.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The item's bytes, or none when no such item is stored.
    virtual QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) = 0;
    // Stores the bytes, replacing an earlier item of the same name in one step: a failed write leaves
    // the earlier item as it was.
    virtual QCoro::Task<> write(QString service, QString key, QByteArray data) = 0;
    // Removes the item; removing a missing item succeeds.
    virtual QCoro::Task<> remove(QString service, QString key) = 0;
    // What to call a keyring that has not answered a step in time: a locked one, waiting on a prompt
    // nobody answers, unless the store knows better.
    virtual QCoro::Task<SecretStoreError> silence();
};

} // namespace vorlenk
