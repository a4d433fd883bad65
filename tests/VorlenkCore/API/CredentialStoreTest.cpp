#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemorySecretStore.h"
#include "Platform/Keychain/SecretStoreError.h"
#include "VorlenkCore/API/Auth/InMemoryCredentialStore.h"
#include "VorlenkCore/API/Auth/KeychainCredentialStore.h"
#include "VorlenkCore/API/Auth/KeychainError.h"
#include "support/RunTask.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::runTask;

const AuthSession alice{"alice@example.test", "u1", "id-a", "refresh-a",
                        QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 250), QTimeZone::utc())};
const AuthSession bob{"bob@example.test", std::nullopt, "id-b", std::nullopt,
                      QDateTime(QDate(2024, 5, 2), QTime(10, 0), QTimeZone::utc())};

// A keyring whose writes can be made to fail, to see that a failed save keeps what was stored.
class FailingSaveSecrets : public SecretStore {
public:
    bool failWrites = false;
    int failure = 9;
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) override {
        co_return co_await inner.read(service, key);
    }
    QCoro::Task<> write(QString service, QString key, QByteArray data) override {
        if (failWrites) {
            throw SecretStoreError(failure, failure == SecretStoreError::unavailable
                                                ? "No keyring is running"
                                                : "The keyring is locked");
        }
        co_await inner.write(service, key, data);
    }
    QCoro::Task<> remove(QString service, QString key) override { co_await inner.remove(service, key); }

private:
    InMemorySecretStore inner;
};

// The contract both stores keep.
void checkContract(CredentialStoring& store) {
    EXPECT_EQ(runTask(store.load(APIEnvironment::prod)), std::nullopt);
    runTask(store.save(alice, APIEnvironment::prod));
    EXPECT_EQ(runTask(store.load(APIEnvironment::prod)), alice);
    EXPECT_EQ(runTask(store.load(APIEnvironment::qa)), std::nullopt);
    runTask(store.save(bob, APIEnvironment::prod));
    EXPECT_EQ(runTask(store.load(APIEnvironment::prod)), bob);
    runTask(store.remove(APIEnvironment::prod));
    runTask(store.remove(APIEnvironment::prod));
    EXPECT_EQ(runTask(store.load(APIEnvironment::prod)), std::nullopt);

    EXPECT_EQ(runTask(store.loadPendingRevokes(APIEnvironment::dev)), QStringList());
    runTask(store.savePendingRevokes({"t1", "t2"}, APIEnvironment::dev));
    EXPECT_EQ(runTask(store.loadPendingRevokes(APIEnvironment::dev)), QStringList({"t1", "t2"}));
    EXPECT_EQ(runTask(store.loadPendingRevokes(APIEnvironment::qa)), QStringList());
    runTask(store.savePendingRevokes({}, APIEnvironment::dev));
    EXPECT_EQ(runTask(store.loadPendingRevokes(APIEnvironment::dev)), QStringList());
}

TEST(CredentialStoreTest, BothStoresKeepOneSessionAndOnePendingListPerEnvironment) {
    InMemoryCredentialStore memory;
    checkContract(memory);
    auto secrets = std::make_shared<InMemorySecretStore>();
    KeychainCredentialStore keychain(secrets, "org.vorlenk.test");
    checkContract(keychain);
    EXPECT_EQ(secrets->size(), 0);
    test::TempDir dir;
    KeychainCredentialStore noting(secrets, "org.vorlenk.test", UserDefaults::atPath(dir.file("prefs.ini")));
    checkContract(noting);
    EXPECT_EQ(secrets->size(), 0);
}

// A person who never signs in never has the keyring asked after the first look: every start reads the
// session and the pending revokes, and a keyring noted as holding neither is not asked (here it would
// fail every call). A write notes its item first, so a later start reads what it may have left.
TEST(CredentialStoreTest, AKeyringNotedAsHoldingNothingIsNotAsked) {
    test::TempDir dir;
    const auto hints = [&] { return UserDefaults::atPath(dir.file("prefs.ini")); };
    auto secrets = std::make_shared<InMemorySecretStore>();
    const auto start = [&] { return KeychainCredentialStore(secrets, "p", hints()); };
    const auto unreachable = [&] {
        secrets->setFailure(SecretStoreError(SecretStoreError::unavailable, "off"));
    };
    {
        auto first = start();
        EXPECT_EQ(runTask(first.load(APIEnvironment::prod)), std::nullopt);
        EXPECT_EQ(runTask(first.loadPendingRevokes(APIEnvironment::prod)), QStringList());
    }
    unreachable();
    for (int later = 0; later < 2; ++later) {
        auto store = start();
        EXPECT_EQ(runTask(store.load(APIEnvironment::prod)), std::nullopt);
        EXPECT_EQ(runTask(store.loadPendingRevokes(APIEnvironment::prod)), QStringList());
        runTask(store.remove(APIEnvironment::prod));
        runTask(store.savePendingRevokes({}, APIEnvironment::prod));
    }
    // Another environment was never looked at: it is asked.
    EXPECT_THROW(runTask(start().load(APIEnvironment::qa)), KeychainError);

    // A save the keyring refused may still have left its item: the next start looks.
    EXPECT_THROW(runTask(start().save(alice, APIEnvironment::prod)), KeychainError);
    EXPECT_THROW(runTask(start().load(APIEnvironment::prod)), KeychainError);
    secrets->setFailure(std::nullopt);
    runTask(start().save(alice, APIEnvironment::prod));
    runTask(start().savePendingRevokes({"t"}, APIEnvironment::prod));
    EXPECT_EQ(runTask(start().load(APIEnvironment::prod)), alice);
    EXPECT_EQ(runTask(start().loadPendingRevokes(APIEnvironment::prod)), QStringList{"t"});

    // Signed out and the revoke sent: nothing left, and nothing asked again.
    runTask(start().remove(APIEnvironment::prod));
    runTask(start().savePendingRevokes({}, APIEnvironment::prod));
    unreachable();
    EXPECT_EQ(runTask(start().load(APIEnvironment::prod)), std::nullopt);
    EXPECT_EQ(runTask(start().loadPendingRevokes(APIEnvironment::prod)), QStringList());
}

TEST(CredentialStoreTest, TheInMemoryStoreStartsWithItsInitialSessions) {
    InMemoryCredentialStore store({{APIEnvironment::qa, alice}});
    EXPECT_EQ(runTask(store.load(APIEnvironment::qa)), alice);
    EXPECT_EQ(runTask(store.load(APIEnvironment::prod)), std::nullopt);
}

TEST(CredentialStoreTest, KeychainItemsAreNamedPerEnvironment) {
    auto secrets = std::make_shared<InMemorySecretStore>();
    KeychainCredentialStore store(secrets, "org.vorlenk.app");
    runTask(store.save(alice, APIEnvironment::qa));
    runTask(store.savePendingRevokes({"t"}, APIEnvironment::qa));
    EXPECT_TRUE(runTask(secrets->read("org.vorlenk.app.qa", "session")).has_value());
    EXPECT_EQ(runTask(secrets->read("org.vorlenk.app.qa.pending-revoke", "pending-revoke")),
              QByteArray(R"(["t"])"));
}

TEST(CredentialStoreTest, UnreadableItemsAreReportedNotDropped) {
    auto secrets = std::make_shared<InMemorySecretStore>();
    KeychainCredentialStore store(secrets, "p");
    runTask(secrets->write("p.prod", "session", "{not json"));
    try {
        runTask(store.load(APIEnvironment::prod));
        ADD_FAILURE();
    } catch (const KeychainError& error) {
        EXPECT_EQ(error.kind(), KeychainError::Kind::corruptItem);
        EXPECT_TRUE(error.errorDescription().startsWith("The stored session could not be read ("));
    }
    EXPECT_TRUE(runTask(secrets->read("p.prod", "session")).has_value());

    runTask(secrets->write("p.prod.pending-revoke", "pending-revoke", "bare-token"));
    EXPECT_EQ(runTask(store.loadPendingRevokes(APIEnvironment::prod)), QStringList{"bare-token"});
    runTask(secrets->write("p.prod.pending-revoke", "pending-revoke", ""));
    try {
        runTask(store.loadPendingRevokes(APIEnvironment::prod));
        ADD_FAILURE();
    } catch (const KeychainError& error) {
        EXPECT_EQ(error.errorDescription(),
                  "The stored session could not be read (pending revoke is neither a JSON list nor UTF-8)");
    }
}

TEST(CredentialStoreTest, AFailedSaveKeepsTheEarlierSession) {
    auto secrets = std::make_shared<FailingSaveSecrets>();
    KeychainCredentialStore store(secrets, "p");
    runTask(store.save(alice, APIEnvironment::prod));
    secrets->failWrites = true;
    try {
        runTask(store.save(bob, APIEnvironment::prod));
        ADD_FAILURE();
    } catch (const KeychainError& error) {
        EXPECT_EQ(error.kind(), KeychainError::Kind::status);
        EXPECT_EQ(error.errorDescription(), "Keychain error 9: The keyring is locked");
    }
    EXPECT_EQ(runTask(store.load(APIEnvironment::prod)), alice);

    // Without any keyring the message says so in words, and that the session will not be kept.
    secrets->failure = SecretStoreError::unavailable;
    try {
        runTask(store.save(bob, APIEnvironment::prod));
        ADD_FAILURE();
    } catch (const KeychainError& error) {
        EXPECT_EQ(error.code(), SecretStoreError::unavailable);
        EXPECT_TRUE(error.errorDescription().startsWith("No keyring is running")) << error.what();
        EXPECT_TRUE(error.errorDescription().contains("the session cannot be kept")) << error.what();
        EXPECT_FALSE(error.errorDescription().contains("Keychain error")) << error.what();
    }
}

} // namespace
} // namespace vorlenk
