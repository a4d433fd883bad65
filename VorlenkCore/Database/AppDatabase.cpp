#include "VorlenkCore/Database/AppDatabase.h"

#include "Platform/Database/UnwritableDatabaseError.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/CleanShutdownMark.h"
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Schema/WorkspaceMigrations.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <sqlite3.h>

namespace vorlenk {

namespace {

// Opening switches the file to write-ahead logging and migrates it, both of which write. A file that
// may not be written, or is damaged, must not be touched, so an existing file is checked first on a
// read-only connection. That connection makes the log's side files beside a file in write-ahead mode;
// when the file is refused, the ones it made go again, so the folder is left as it was found. The check
// reads every page, a tenth of a large workspace's start: a file its last user closed cleanly and that
// nothing changed since is not read again.
void refuseUnusableFile(const QString& path) {
    UnwritableDatabaseError::refuseUnwritable(path);
    const bool closedCleanly = CleanShutdownMark::matches(path);
    CleanShutdownMark::forget(path);
    const QFileInfo info(path);
    if (closedCleanly || !info.exists() || info.size() == 0)
        return;
    const QStringList sideFiles{path + QStringLiteral("-wal"), path + QStringLiteral("-shm"),
                                path + QStringLiteral("-journal")};
    QStringList absent;
    for (const QString& side : sideFiles) {
        if (!QFileInfo::exists(side))
            absent.append(side);
    }
    try {
        std::optional<DatabaseError> refusal;
        {
            Connection check(path, Connection::Mode::ReadOnly, AppDatabase::configuration().busyTimeoutMs);
            // Every page is read once: mapped, none is copied into the connection's cache on the way.
            check.fetchValue(QStringLiteral("PRAGMA mmap_size = 1073741824"));
            const DatabaseValue result = check.fetchValue(QStringLiteral("PRAGMA quick_check(1)"));
            if (result != DatabaseValue(QStringLiteral("ok")))
                refusal = DatabaseError(
                    SQLITE_CORRUPT, SQLITE_CORRUPT,
                    QStringLiteral("the workspace database is damaged: %1").arg(result.debugDescription()),
                    {}, path);
        }
        if (refusal)
            throw *refusal;
    } catch (const DatabaseError& error) {
        for (const QString& side : absent)
            QFile::remove(side);
        throw error.withPath(path);
    }
}

} // namespace

DatabaseConfiguration AppDatabase::configuration() {
    DatabaseConfiguration configuration;
    configuration.prepareConnection = [](Connection& db) {
        db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    };
    // The writer's cache keeps every page it once read for the whole run: at SQLite's default of 2 MB it
    // fills over a session with pages the next commits rarely touch again.
    configuration.writerCacheKiB = 512;
    return configuration;
}

AppDatabase::AppDatabase(std::shared_ptr<DatabasePool> pool, APIEnvironment environment, QString path)
    : pool_(std::move(pool)), environment_(environment), path_(std::move(path)) {}

AppDatabase::~AppDatabase() {
    if (path_.isEmpty())
        return;
    // Only once the last connection has closed (and checkpointed its log) is the file as the next open
    // finds it; a pool someone still holds leaves no note, and the next open checks the file.
    const std::weak_ptr<DatabasePool> pool = pool_;
    pool_.reset();
    if (pool.expired())
        CleanShutdownMark::record(path_);
}

DatabaseMigrator AppDatabase::migrator() {
    return makeWorkspaceMigrator();
}

std::shared_ptr<AppDatabase> AppDatabase::make(std::shared_ptr<DatabasePool> pool, APIEnvironment environment,
                                               const QString& path) {
    std::shared_ptr<AppDatabase> database(new AppDatabase(std::move(pool), environment, path));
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
        refuseUnusableFile(path);
        auto pool = DatabasePool::open(path, configuration());
        qCDebug(lcPersistence).noquote()
            << QStringLiteral("Opened %1 database at %2").arg(toRaw(environment), path);
        return make(std::move(pool), environment, path);
    });
}

std::shared_ptr<AppDatabase> AppDatabase::inMemory(APIEnvironment environment) {
    return make(DatabasePool::inMemory(configuration()), environment);
}

std::shared_ptr<AppDatabase> AppDatabase::atPath(const QString& path, APIEnvironment environment) {
    refuseUnusableFile(path);
    return make(DatabasePool::open(path, configuration()), environment, path);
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
