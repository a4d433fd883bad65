#include "Platform/Keychain/InMemorySecretStore.h"
#include "VorlenkCore/API/Auth/KeychainError.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkSystem/AppServices.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"
#include "support/RunTask.h"
#include "support/TempDir.h"

#include <atomic>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// A keyring that counts every question put to it.
class CountedKeyring final : public SecretStore {
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) override {
        ++asked;
        co_return co_await inner.read(service, key);
    }
    QCoro::Task<> write(QString service, QString key, QByteArray data) override {
        ++asked;
        co_await inner.write(service, key, data);
    }
    QCoro::Task<> remove(QString service, QString key) override {
        ++asked;
        co_await inner.remove(service, key);
    }
    std::atomic<int> asked = 0;
    InMemorySecretStore inner;
};

// The container of an ordinary run, started as the application starts it: the stored session loaded,
// then the pending sign-outs retried, as the account store does next.
class AppServicesKeyringTest : public ::testing::Test {
public:
    std::unique_ptr<AppServices> make() {
        AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                         dir.file(QStringLiteral("config/defaults.json")),
                                         dir.file(QStringLiteral("config/ephemeral.json")), keyring};
        return AppServices::make({QStringLiteral("vorlenk")}, locations);
    }
    void start(AppServices& services) {
        services.start();
        bool connected = false;
        services.connectTokenProvider([&] { connected = true; });
        ASSERT_TRUE(waitUntil([&] { return connected; }));
        runTask(services.auth()->retryPendingRevoke());
    }
    void stop(AppServices& services) {
        bool stopped = false;
        const auto stopping = [&]() -> QCoro::Task<> {
            co_await services.stopAndWait();
            stopped = true;
        };
        auto task = stopping();
        EXPECT_TRUE(waitUntil([&] { return stopped; }));
        settle(50);
    }

    TempDir dir;
    std::shared_ptr<CountedKeyring> keyring = std::make_shared<CountedKeyring>();
};

// A workspace without an account never asks the keyring, at its first start or any later one.
TEST_F(AppServicesKeyringTest, ALocalWorkspaceStartsWithoutAskingTheKeyring) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto services = make();
        ASSERT_EQ(services->database()->workspace().mode, WorkspaceMode::local);
        start(*services);
        EXPECT_EQ(keyring->asked, 0);
        EXPECT_FALSE(services->auth()->session().has_value());
        stop(*services);
    }
}

// An account workspace whose keyring does not answer says so once: not again for the pending sign-outs.
TEST_F(AppServicesKeyringTest, AnAccountWhoseKeyringCannotBeReadIsToldInOneLine) {
    {
        const auto services = make();
        services->database()->updateWorkspace([](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = QStringLiteral("alice@example.test");
        });
        stop(*services);
    }
    keyring->inner.setFailure(SecretStoreError(SecretStoreError::unavailable, QStringLiteral("No keyring")));
    LogCapture log;
    const auto services = make();
    start(*services);
    EXPECT_GE(keyring->asked, 1) << "an account's session is looked for";
    EXPECT_EQ(log.containing(QStringLiteral("sign in again")).size(), 1)
        << log.captured().join(u'\n').toStdString();
    EXPECT_FALSE(services->auth()->session().has_value());
    stop(*services);
}

} // namespace
} // namespace vorlenk::test
