#include "Platform/Keychain/SystemKeychain.h"

#include <gtest/gtest.h>
#include <qt6keychain/keychain.h>

namespace vorlenk::test {
namespace {

// However the keyring library says that no keyring answers, the error says that, and nothing else is
// taken for it.
TEST(SystemKeychainTest, NoKeyringIsToldApartFromOtherFailures) {
    const struct {
        int code;
        const char* message;
        bool unavailable;
    } cases[] = {
        {QKeychain::NoBackendAvailable, "No keychain service available", true},
        {QKeychain::OtherError, "Unknown error", true},
        {QKeychain::OtherError, "", true},
        {QKeychain::OtherError, "The name org.freedesktop.secrets was not provided by any .service files",
         true},
        {QKeychain::OtherError, "The keyring is locked", false},
        {QKeychain::AccessDenied, "Unknown error", false},
        {QKeychain::AccessDeniedByUser, "Cancelled", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const SecretStoreError error = SystemKeychain::failure(c.code, QString::fromUtf8(c.message));
        if (c.unavailable) {
            EXPECT_EQ(error.code(), SecretStoreError::unavailable);
        } else {
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
    }
}

} // namespace
} // namespace vorlenk::test
