#pragma once

#include "Platform/Database/DatabaseMigrator.h"
#include "Platform/Database/DatabasePool.h"
#include "VorlenkCore/Database/RankFreeze.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"

#include <functional>
#include <memory>

namespace vorlenk {

// The workspace database of one server environment, migrated to the current schema, with its one-row
// tables filled. One handle is shared by everything that reads or writes the workspace; the connections
// close when the last user lets go of it.
class AppDatabase {
public:
    // Opens or creates the environment's database file under `folders`, inside the "db.open" interval.
    // Throws WorkspaceFolderError or DatabaseError (naming the file). A file that is not a database, or is
    // damaged, is refused before anything is written to it and left exactly as it was; the whole file is
    // read for damage unless its last user closed it cleanly and nothing changed it since.
    static std::shared_ptr<AppDatabase> open(APIEnvironment environment, const WorkspaceFolders& folders);
    // A private in-memory database with the same schema and rows; gone with the handle.
    static std::shared_ptr<AppDatabase> inMemory(APIEnvironment environment);
    // Opens or creates a database file at an explicit path whose folder exists; no interval, no log line.
    static std::shared_ptr<AppDatabase> atPath(const QString& path, APIEnvironment environment);

    // How every connection to a workspace file is set up.
    static DatabaseConfiguration configuration();

    // Every workspace migration, in order.
    static DatabaseMigrator migrator();

    // The last handle of a file closes its connections and notes that the file was closed cleanly.
    ~AppDatabase();
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    // Concurrent snapshot reads and serialised writes go through the same pool.
    DatabasePool& reader() const { return *pool_; }
    DatabasePool& writer() const { return *pool_; }
    const std::shared_ptr<DatabasePool>& pool() const { return pool_; }
    APIEnvironment environment() const { return environment_; }

    // The workspace row, or the default one (not written) when the table is empty.
    WorkspaceRecord workspace() const;
    // Applies `change` to the workspace row (or to the default one) and saves it, in one write transaction;
    // when the change throws, nothing is written and its error is passed on.
    void updateWorkspace(const std::function<void(WorkspaceRecord&)>& change);

    bool ranksFrozen() const { return rankFreeze_.isFrozen(); }
    RankFreeze& rankFreeze() { return rankFreeze_; }

private:
    // `path` is the file's, empty for a database in memory.
    AppDatabase(std::shared_ptr<DatabasePool> pool, APIEnvironment environment, QString path);
    static std::shared_ptr<AppDatabase> make(std::shared_ptr<DatabasePool> pool, APIEnvironment environment,
                                             const QString& path = {});

    std::shared_ptr<DatabasePool> pool_;
    APIEnvironment environment_;
    QString path_;
    RankFreeze rankFreeze_;
};

} // namespace vorlenk
