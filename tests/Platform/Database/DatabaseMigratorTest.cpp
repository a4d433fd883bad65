/*
 * Checks that named migrations run in the order they were registered, once for a database file,
 * and that one which fails is undone whole while those before it stay. The fixture builds a new
 * migrator at every call, so what counts as applied must come from the database and not from the
 * object. Its counters record how often the bodies ran. The pools are opened with foreign keys on,
 * because several tests depend on how migrating treats references between tables.
 */
#include "Platform/Database/DatabaseMigrator.h"

#include "Platform/Database/DatabasePool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// SQLite keeps this setting per connection and not in the file, so it is set as a connection is
// prepared and not once after the open.
std::shared_ptr<DatabasePool> openWithForeignKeys(const QString& path) {
    DatabaseConfiguration configuration;
    configuration.prepareConnection = [](Connection& db) { db.execute("PRAGMA foreign_keys = ON"); };
    return DatabasePool::open(path, configuration);
}

class DatabaseMigratorTest : public ::testing::Test {
protected:
    // The bodies capture this to count their runs, so the returned migrator must not outlive the
    // fixture.
    DatabaseMigrator migrator() {
        DatabaseMigrator migrator;
        migrator.registerMigration("v1", [this](Connection& db) {
            ++runs["v1"];
            db.execute("CREATE TABLE area (id TEXT PRIMARY KEY)");
        });
        migrator.registerMigration("v2", [this](Connection& db) {
            ++runs["v2"];
            db.execute("CREATE TABLE project (id TEXT PRIMARY KEY, areaId TEXT REFERENCES area(id))");
        });
        // Needs the table made by v1. A second run would break on the primary key, just as a
        // second CREATE TABLE would.
        migrator.registerMigration("v3-seed", [this](Connection& db) {
            ++runs["v3-seed"];
            db.execute("INSERT INTO area (id) VALUES ('a')");
        });
        return migrator;
    }
    // Counts start at zero on first use, and a name that was never run has no entry at all.
    std::map<QString, int> runs;
    test::TempDir dir;
};

TEST_F(DatabaseMigratorTest, RunsEachMigrationOnceInOrder) {
    const QString path = dir.file("m.sqlite");
    {
        auto pool = openWithForeignKeys(path);
        // Migrates up to and including v2, which leaves v3-seed for the next call.
        migrator().migrate(*pool, "v2");
        EXPECT_EQ(pool->read([](Connection& db) { return DatabaseMigrator::appliedMigrations(db); }),
                  QStringList({"v1", "v2"}));
        migrator().migrate(*pool);
    }
    auto pool = openWithForeignKeys(path);
    // A new pool and a new migrator find nothing left to run in the same file.
    migrator().migrate(*pool);
    EXPECT_EQ(pool->read([](Connection& db) { return DatabaseMigrator::appliedMigrations(db); }),
              QStringList({"v1", "v2", "v3-seed"}));
    // Three calls to migrate were made, yet every body ran a single time.
    EXPECT_EQ(runs, (std::map<QString, int>{{"v1", 1}, {"v2", 1}, {"v3-seed", 1}}));
    // Foreign keys are back on after migrating.
    EXPECT_EQ(pool->read([](Connection& db) { return db.fetchValue("PRAGMA foreign_keys"); }),
              DatabaseValue(1));
}

TEST_F(DatabaseMigratorTest, FailingMigrationLeavesNoTraceAndReachesTheCaller) {
    auto pool = openWithForeignKeys(dir.file("m.sqlite"));
    auto failing = migrator();
    // Two statements succeed before the third fails. SQLite undoes CREATE TABLE with the
    // transaction, so the table half must be gone as well as its row.
    failing.registerMigration("v4-broken", [](Connection& db) {
        db.execute("CREATE TABLE half (id TEXT)");
        db.execute("INSERT INTO half VALUES ('x')");
        db.execute("INSERT INTO no_such_table VALUES (1)");
    });
    failing.registerMigration("v5-never", [this](Connection&) { ++runs["v5-never"]; });

    EXPECT_THROW(failing.migrate(*pool), DatabaseError);
    pool->read([](Connection& db) {
        EXPECT_FALSE(db.tableExists("half"));
        EXPECT_TRUE(db.tableExists("project"));
        EXPECT_EQ(DatabaseMigrator::appliedMigrations(db), QStringList({"v1", "v2", "v3-seed"}));
    });
    // The failure stops the run, so what was registered after it does not start.
    EXPECT_EQ(runs.count("v5-never"), 0u);
}

TEST_F(DatabaseMigratorTest, ForeignKeyViolationLeftByAMigrationFailsIt) {
    auto pool = openWithForeignKeys(dir.file("m.sqlite"));
    auto dangling = migrator();
    // Deferred checks let a migration rebuild tables freely; what it leaves must still be consistent.
    dangling.registerMigration("v4-dangling", [](Connection& db) {
        // The area table holds only 'a', so this row points at nothing.
        db.execute("INSERT INTO project (id, areaId) VALUES ('p', 'missing-area')");
    });
    try {
        dangling.migrate(*pool);
        FAIL() << "the dangling reference must fail the migration";
    } catch (const DatabaseError& error) {
        // The name in the message tells the caller which migration left the bad row.
        EXPECT_TRUE(error.message().contains("v4-dangling"));
    }
    pool->read([](Connection& db) {
        // The row went with the failed migration, while the project table of v2 is still there to
        // be counted.
        EXPECT_EQ(*db.fetchValue("SELECT count(*) FROM project").integer(), 0);
        EXPECT_FALSE(DatabaseMigrator::appliedMigrations(db).contains("v4-dangling"));
    });
}

TEST_F(DatabaseMigratorTest, MigrationMayRebuildAReferencedTable) {
    auto pool = openWithForeignKeys(dir.file("m.sqlite"));
    auto rebuild = migrator();
    rebuild.registerMigration("v4-rebuild", [](Connection& db) {
        // This reference is what makes the rebuild hard: with foreign keys enforced, DROP TABLE
        // first deletes the rows of area and would fail on 'p'. After the rename the reference
        // finds 'a' again, in the new table.
        db.execute("INSERT INTO project (id, areaId) VALUES ('p', 'a')");
        db.executeScript("CREATE TABLE area_new (id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '');"
                         "INSERT INTO area_new (id) SELECT id FROM area;"
                         "DROP TABLE area;"
                         "ALTER TABLE area_new RENAME TO area;");
    });
    rebuild.migrate(*pool);
    // Two columns, id and name, show that the rebuilt table now stands under the old name.
    EXPECT_EQ(pool->read([](Connection& db) { return db.columns("area").size(); }), 2u);
}

TEST_F(DatabaseMigratorTest, RegisteringANameTwiceIsRefused) {
    DatabaseMigrator migrator;
    migrator.registerMigration("v1", [](Connection&) {});
    // Refused at registration, before any database is involved.
    EXPECT_THROW(migrator.registerMigration("v1", [](Connection&) {}), std::logic_error);
}

} // namespace
} // namespace vorlenk
