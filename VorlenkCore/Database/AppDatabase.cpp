#include "VorlenkCore/Database/AppDatabase.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Schema/WorkspaceMigrations.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace vorlenk {

namespace {

DatabaseConfiguration workspaceConfiguration() {
    DatabaseConfiguration configuration;
    configuration.prepareConnection = [](Connection& db) {
        db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    };
    return configuration;
}

// Opening switches the file to write-ahead logging and migrates it, both of which write. A damaged file
// must not be touched, so an existing file is checked first on a read-only connection.
void refuseDamagedFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        return;
    try {
        Connection check(path, Connection::Mode::ReadOnly, workspaceConfiguration().busyTimeoutMs);
        const DatabaseValue result = check.fetchValue(QStringLiteral("PRAGMA quick_check(1)"));
        if (result != DatabaseValue(QStringLiteral("ok")))
            throw DatabaseError(
                SQLITE_CORRUPT, SQLITE_CORRUPT,
                QStringLiteral("the workspace database is damaged: %1").arg(result.debugDescription()), {},
                path);
    } catch (const DatabaseError& error) {
        throw error.withPath(path);
    }
}

} // namespace

AppDatabase::AppDatabase(std::shared_ptr<DatabasePool> pool, APIEnvironment environment)
    : pool_(std::move(pool)), environment_(environment) {}

DatabaseMigrator AppDatabase::migrator() {
    return makeWorkspaceMigrator();
}

std::shared_ptr<AppDatabase> AppDatabase::make(std::shared_ptr<DatabasePool> pool,
                                               APIEnvironment environment) {
    std::shared_ptr<AppDatabase> database(new AppDatabase(std::move(pool), environment));
    migrator().migrate(*database->pool_);
    database->pool_->write([&](Connection& db) {
        // An existing row stays as it is, even when it names another environment.
        if (!TableRows::fetchOne<WorkspaceRecord>(db))
            TableRows::insert(db, WorkspaceRecord::defaultFor(environment));
        if (!TableRows::fetchOne<SyncCursorRecord>(db))
            TableRows::insert(db, SyncCursorRecord{});
    });
    return database;
}

std::shared_ptr<AppDatabase> AppDatabase::open(APIEnvironment environment, const WorkspaceFolders& folders) {
    return Perf::interval(QLatin1StringView("db.open"), [&] {
        const QString path = folders.databasePath(environment);
        refuseDamagedFile(path);
        auto pool = DatabasePool::open(path, workspaceConfiguration());
        qCInfo(lcPersistence).noquote()
            << QStringLiteral("Opened %1 database at %2").arg(toRaw(environment), path);
        return make(std::move(pool), environment);
    });
}

std::shared_ptr<AppDatabase> AppDatabase::inMemory(APIEnvironment environment) {
    return make(DatabasePool::inMemory(workspaceConfiguration()), environment);
}

std::shared_ptr<AppDatabase> AppDatabase::atPath(const QString& path, APIEnvironment environment) {
    refuseDamagedFile(path);
    return make(DatabasePool::open(path, workspaceConfiguration()), environment);
}

WorkspaceRecord AppDatabase::workspace() const {
    return pool_->read([&](Connection& db) {
        return TableRows::fetchOne<WorkspaceRecord>(db).value_or(WorkspaceRecord::defaultFor(environment_));
    });
}

void AppDatabase::updateWorkspace(const std::function<void(WorkspaceRecord&)>& change) {
    pool_->write([&](Connection& db) {
        WorkspaceRecord record =
            TableRows::fetchOne<WorkspaceRecord>(db).value_or(WorkspaceRecord::defaultFor(environment_));
        change(record);
        TableRows::save(db, record);
    });
}

} // namespace vorlenk
