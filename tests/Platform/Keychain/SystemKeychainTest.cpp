#include "Platform/Keychain/SystemKeychain.h"

#include <gtest/gtest.h>
#include <qt6keychain/keychain.h>

namespace vorlenk::test {
namespace {

// However the keyring library says that no keyring answers, that its prompt was cancelled (to unlock
// it or to make a new one), or that it stayed locked (access refused), the error says that; anything else
// keeps the library's code. The library's message stays for the log, except where there is no keyring to
// speak of.
TEST(SystemKeychainTest, NoKeyringAndALockedOneAreToldApartFromOtherFailures) {
    const struct {
        int code;
        const char* message;
        int expected;
    } cases[] = {
        {QKeychain::NoBackendAvailable, "No keychain service available", SecretStoreError::unavailable},
        {QKeychain::OtherError, "Unknown error", SecretStoreError::unavailable},
        {QKeychain::OtherError, "", SecretStoreError::unavailable},
        {QKeychain::OtherError, "The name org.freedesktop.secrets was not provided by any .service files",
         SecretStoreError::unavailable},
        // The new-keyring prompt cancelled: the keyring to keep the item in was never made.
        {QKeychain::OtherError,
         "Object does not exist at path \u201c/org/freedesktop/secrets/collection/login\u201d",
         SecretStoreError::cancelled},
        {QKeychain::EntryNotFound,
         "Object does not exist at path \u201c/org/freedesktop/secrets/collection/login\u201d",
         SecretStoreError::cancelled},
        {QKeychain::OtherError, "Prompt dismissed", SecretStoreError::cancelled},
        {QKeychain::OtherError, "Operation was cancelled", SecretStoreError::cancelled},
        {QKeychain::AccessDeniedByUser, "Cancelled", SecretStoreError::cancelled},
        {QKeychain::OtherError, "The keyring is locked", SecretStoreError::locked},
        {QKeychain::AccessDenied, "Unknown error", SecretStoreError::locked},
        {QKeychain::AccessDenied, "Cannot create an item in a locked collection", SecretStoreError::locked},
        {QKeychain::OtherError, "Could not encrypt the secret", QKeychain::OtherError},
        {QKeychain::CouldNotDeleteEntry, "Could not delete", QKeychain::CouldNotDeleteEntry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const SecretStoreError error = SystemKeychain::failure(c.code, QString::fromUtf8(c.message));
        EXPECT_EQ(error.code(), c.expected);
        if (c.expected != SecretStoreError::unavailable) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
    }
}

} // namespace
} // namespace vorlenk::test
