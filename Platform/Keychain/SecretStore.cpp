/*
 * Supplies the default silence() answer, a locked keyring, without asking anything.
 */
#include "Platform/Keychain/SecretStore.h"

namespace vorlenk {

QCoro::Task<SecretStoreError> SecretStore::silence() {
    co_return SecretStoreError(SecretStoreError::locked, QStringLiteral("The keyring did not answer"));
}

} // namespace vorlenk
