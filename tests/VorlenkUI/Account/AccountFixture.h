#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Keychain/InMemorySecretStore.h"
#include "VorlenkCore/API/Auth/AuthService.h"
#include "VorlenkCore/API/Auth/KeychainCredentialStore.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/Engine/SyncEngine.h"
#include "VorlenkCore/Sync/Remote/ClientSyncAPI.h"
#include "VorlenkCore/Sync/Tables/SyncWriter.h"
#include "VorlenkUI/Account/AccountStore.h"
#include "VorlenkUI/Account/ServiceAuthenticator.h"
#include "support/EventLoop.h"
#include "support/PendingTask.h"
#include "support/RunTask.h"
#include "support/TempDir.h"
#include "support/TestServer.h"

#include <QTimeZone>
#include <QUuid>
#include <gtest/gtest.h>

namespace vorlenk::test {

// The account store over a real workspace file of the "dev" environment, the real sync engine and the
// real authentication service against the test server on 127.0.0.1, with sessions kept in a keyring
// held in memory. The server knows alice (and bob); nobody is signed in until a test says so.
class AccountFixture : public ::testing::Test {
protected:
    AccountFixture() {
        server.addAccount(email, password);
        server.addAccount(otherEmail, password);
        auth = runTask(AuthService::make(client, credentials, APIEnvironment::dev, clock));
        client->setTokenProvider(auth.get());
        engine = SyncEngine::make(database, std::make_shared<ClientSyncAPI>(client), auth, {}, clock);
    }
    ~AccountFixture() override {
        if (store)
            store->stop();
        // Nothing of a sync may outlive the server and the client it talks to.
        for (int round = 0; round < 3; ++round) {
            runTask(engine->stopAndWait());
            settle(50);
        }
        store.reset();
        settle(50);
        client->setTokenProvider(nullptr);
    }

    AccountStore& makeStore() {
        store = std::make_unique<AccountStore>(database, engine, std::make_shared<ServiceAuthenticator>(auth),
                                               [clock = clock] { return clock->now(); });
        return *store;
    }

    // A sign-in of an earlier run: the session stored in the keyring.
    void storeSession(const QString& who) {
        runTask(auth->signIn(who, password));
        server.clearRequests();
    }
    // The workspace as an earlier attach left it.
    void bindWorkspace(const std::optional<QString>& who) {
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = who;
        });
    }

    QString addTask(const QString& title, SyncState state = SyncState::created) {
        return writePendingTask(*database, title, clock->now(), state);
    }
    std::optional<Synced<TaskItem>> task(const QString& id) {
        return database->reader().read([&](Connection& db) { return SyncWriter::fetch<TaskItem>(db, id); });
    }
    qint64 taskCount() {
        return database->reader().read([](Connection& db) {
            return *db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM task")).integer();
        });
    }
    // Lets a started engine finish whatever it was asked to do.
    void idle() {
        settle(100);
        runTask(engine->awaitIdle(false));
        settle(50);
    }

    const QString email = QStringLiteral("alice@example.test");
    const QString otherEmail = QStringLiteral("bob@example.test");
    const QString password = QStringLiteral("correct horse");
    TestServer server;
    TempDir dir;
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc()));
    std::shared_ptr<APIClient> client = std::make_shared<APIClient>(
        server.baseUrl(), clock, ClientIdentity::make("linux", "1.0.0", "debian", "12", "x86_64"),
        std::chrono::milliseconds(3000));
    std::shared_ptr<InMemorySecretStore> keyring = std::make_shared<InMemorySecretStore>();
    std::shared_ptr<KeychainCredentialStore> credentials =
        std::make_shared<KeychainCredentialStore>(keyring, QStringLiteral("app.vorlenk"));
    std::shared_ptr<AppDatabase> database =
        AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::dev);
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<SyncEngine> engine;
    std::unique_ptr<AccountStore> store;
};

} // namespace vorlenk::test
