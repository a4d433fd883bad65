#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/API/Auth/AuthService.h"
#include "VorlenkCore/API/Auth/InMemoryCredentialStore.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/Engine/SyncEngine.h"
#include "VorlenkCore/Sync/Remote/ClientSyncAPI.h"
#include "VorlenkCore/Sync/Tables/SyncWriter.h"
#include "support/EventLoop.h"
#include "support/PendingTask.h"
#include "support/RunTask.h"
#include "support/TempDir.h"
#include "support/TestServer.h"

#include <QTimeZone>
#include <QUuid>
#include <gtest/gtest.h>

namespace vorlenk::test {

// Two account workspaces of one signed-in account, each with its own sync engine, against the test
// server on 127.0.0.1: what one pushes the other pulls. The clock stands still unless a test moves it.
class AccountSyncFixture : public ::testing::Test {
protected:
    struct Device {
        std::shared_ptr<AppDatabase> database;
        std::shared_ptr<SyncEngine> engine;
    };

    // A request waits this long for its answer: long enough for a sign-in on a busy machine, unless a test
    // times requests out on purpose.
    explicit AccountSyncFixture(std::chrono::milliseconds timeout = std::chrono::seconds(30))
        : requestTimeout(timeout) {
        server.addAccount(email, QStringLiteral("correct horse"));
        auth = runTask(AuthService::make(client, std::make_shared<InMemoryCredentialStore>(),
                                         APIEnvironment::dev, clock));
        client->setTokenProvider(auth.get());
        runTask(auth->signIn(email, QStringLiteral("correct horse")));
        a = device(QStringLiteral("a.sqlite"));
        b = device(QStringLiteral("b.sqlite"));
    }
    ~AccountSyncFixture() override {
        // Nothing of a sync may outlive the server and the client it talks to.
        for (int round = 0; round < 3; ++round) {
            for (const auto& engine : engines)
                runTask(engine->stopAndWait());
            settle(50);
        }
        client->setTokenProvider(nullptr);
    }

    Device device(const QString& file, SyncEngine::Configuration configuration = {}) {
        auto database = AppDatabase::atPath(dir.file(file), APIEnvironment::dev);
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = email;
            record.accountUserId = auth->session()->userId;
        });
        auto engine =
            SyncEngine::make(database, std::make_shared<ClientSyncAPI>(client), auth, configuration, clock);
        engines.push_back(engine);
        return {database, engine};
    }

    static QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); }

    // A task written locally, waiting for its first push.
    QString addTask(const Device& on, const QString& title) {
        return writePendingTask(*on.database, title, clock->now());
    }
    // A local edit of the title, as the mutation handler leaves it.
    void renameTask(const Device& on, const QString& id, const QString& title) {
        on.database->writer().write([&](Connection& db) {
            auto row = SyncWriter::fetch<TaskItem>(db, id);
            ASSERT_TRUE(row);
            row->model.title = title;
            row->model.updatedAt = clock->now();
            row->sync.locallyModifiedAt = clock->now();
            if (row->sync.syncState != SyncState::created && row->sync.syncState != SyncState::inflight)
                row->sync.syncState = SyncState::updated;
            SyncedKind<TaskItem>::save(db, *row);
        });
    }
    std::optional<Synced<TaskItem>> task(const Device& on, const QString& id) {
        return on.database->reader().read(
            [&](Connection& db) { return SyncWriter::fetch<TaskItem>(db, id); });
    }
    SyncCursorRecord cursor(const Device& on) {
        return on.database->reader().read(
            [](Connection& db) { return SyncCursorRecord::fetchOrDefault(db); });
    }
    std::optional<PushComplete> syncNow(const Device& on, bool full = false) {
        return runTask(on.engine->syncNow(full));
    }

    const QString email = QStringLiteral("alice@example.test");
    std::chrono::milliseconds requestTimeout;
    TestServer server;
    TempDir dir;
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc()));
    std::shared_ptr<APIClient> client = std::make_shared<APIClient>(
        server.baseUrl(), clock, ClientIdentity::make("linux", "1.0.0", "debian", "12", "x86_64"),
        requestTimeout);
    std::shared_ptr<AuthService> auth;
    std::vector<std::shared_ptr<SyncEngine>> engines;
    Device a;
    Device b;
};

} // namespace vorlenk::test
