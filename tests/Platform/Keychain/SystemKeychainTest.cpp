#include "Platform/Keychain/SystemKeychain.h"

#include "support/PrivateSessionBus.h"
#include "support/RunTask.h"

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

// A keyring that has not answered is told by whether a Secret Service is there at all, on a session bus
// of the test's own: with nobody holding the service's name there is no keyring; while a stand-in holds
// it, the keyring is there and taken as locked, waiting on a prompt; once it lets go, none again.
TEST(SystemKeychainTest, AKeyringThatDoesNotAnswerIsToldAsNoneOrLocked) {
    PrivateSessionBus bus;
    if (!bus.isAvailable())
        GTEST_SKIP() << "no dbus-daemon";
    SystemKeychain keychain(bus.address());
    EXPECT_EQ(runTask(keychain.silence(), 60000).code(), SecretStoreError::unavailable);

    QDBusConnection standIn = bus.connect(QStringLiteral("secret-service"));
    ASSERT_TRUE(standIn.isConnected());
    ASSERT_TRUE(standIn.registerService(QStringLiteral("org.freedesktop.secrets")));
    const SecretStoreError silent = runTask(keychain.silence(), 60000);
    EXPECT_EQ(silent.code(), SecretStoreError::locked);
    EXPECT_FALSE(silent.message().isEmpty());

    ASSERT_TRUE(standIn.unregisterService(QStringLiteral("org.freedesktop.secrets")));
    EXPECT_EQ(runTask(keychain.silence(), 60000).code(), SecretStoreError::unavailable);
}

} // namespace
} // namespace vorlenk::test
