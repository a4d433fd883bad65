#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "support/DatabaseDump.h"
#include "support/RunTask.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vorlenk::test {

// Counts what the handler tells the sync engine.
class CountingSyncSignal final : public SyncSignal {
public:
    void noteChange() override { ++changes; }
    QCoro::Task<> emptyTrashRemotely(std::stop_token) override {
        ++remoteEmpties;
        co_return;
    }
    int changes = 0;
    int remoteEmpties = 0;
};

// The tasks a change names.
using Ids = std::vector<ID<TaskItem>>;

inline QDateTime at(int day, int hour = 9) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0), QTimeZone::utc());
}

// A workspace database file in a temp folder, a stopped clock and a handler with an undo manager.
class MutationFixture : public ::testing::Test {
protected:
    MutationFixture()
        : database(AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::dev)),
          clock(std::make_shared<ManualClock>(at(10))), sync(std::make_shared<CountingSyncSignal>()),
          handler(database, sync, clock, &undo) {}

    // A row stored as of day 1 in `state`; one the server has seen was last synced that morning.
    template <class Entity> void seed(const Entity& model, SyncState state = SyncState::synced) {
        database->writer().write([&](Connection& db) { seed(db, model, state); });
    }
    // The same inside a write under way, for a workspace of many rows seeded in one transaction.
    template <class Entity>
    static void seed(Connection& db, const Entity& model, SyncState state = SyncState::synced) {
        SyncMeta meta = SyncMeta::fresh(at(1));
        meta.syncState = state;
        if (state != SyncState::created)
            meta.lastSyncedAt = at(1, 8);
        SyncedRows::save(db, Synced<Entity>{model, meta});
    }

    template <class Entity> std::optional<Synced<Entity>> stored(const ID<Entity>& id) {
        return database->writer().write([&](Connection& db) { return SyncedTable::fetchSynced(db, id); });
    }

    DatabaseDump dump() {
        return database->writer().write([&](Connection& db) { return dumpDatabase(db); });
    }

    // Every table without the sync bookkeeping: its columns, and the rows kept as last seen on the server.
    DatabaseDump dumpWithoutSync() {
        return database->writer().write([&](Connection& db) {
            DatabaseDump result;
            for (const auto& [table, rows] : dumpDatabase(db))
                if (table != QStringLiteral("sync_base"))
                    result[table] = dumpTable(db, table, syncColumns);
            return result;
        });
    }

    static TaskItem task(const char* id, const char* title = "Task") {
        TaskItem item;
        item.id = ID<TaskItem>(id);
        item.title = QString::fromUtf8(title);
        item.isInInbox = true;
        item.createdAt = at(1);
        item.updatedAt = at(1);
        return item;
    }

    static Project project(const char* id) {
        Project item;
        item.id = ID<Project>(id);
        item.name = QStringLiteral("Project");
        item.createdAt = at(1);
        item.updatedAt = at(1);
        return item;
    }

    static Tag tag(const char* id, const char* name) {
        Tag item;
        item.id = ID<Tag>(id);
        item.name = QString::fromUtf8(name);
        item.createdAt = at(1);
        item.updatedAt = at(1);
        return item;
    }

    inline static const QStringList syncColumns{
        QStringLiteral("syncState"),     QStringLiteral("lastSyncedAt"), QStringLiteral("locallyModifiedAt"),
        QStringLiteral("inflightSince"), QStringLiteral("failureCount"), QStringLiteral("lastError")};

    TempDir dir;
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<CountingSyncSignal> sync;
    UndoManager undo;
    MutationHandler handler;
};

} // namespace vorlenk::test
