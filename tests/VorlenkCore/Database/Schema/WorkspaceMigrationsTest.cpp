/*
 * Runs the workspace migrations against real database files and compares the outcome with tables
 * of expected names, columns and indexes written out here. Most tests migrate up to a named point,
 * put rows or columns in place as an older file might hold them, and then migrate further to see
 * what the next steps do with them. Others start from the complete schema and check its defaults,
 * its constraints and its cascades. The expected lists are shared by the tests, so a new migration
 * has to be entered in them as well as in the migrator.
 */
#include "VorlenkCore/Database/Schema/WorkspaceMigrations.h"

#include "Platform/Database/DatabasePool.h"
#include "SchemaDump.h"
#include "VorlenkCore/Database/SyncState/SyncState.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>

namespace vorlenk {
namespace {

// Order matters as much as spelling: tests slice this list to find what should have run by a given
// point, and step back one entry to find a migration's predecessor. The numbers have gaps, such as
// v14 followed by v16, so a position must come from indexOf and never from the number in the name.
// A new name goes at the end, and the stopped-migration suite then covers it without further
// change.
const QStringList allNames{"v1",
                           "v2",
                           "v3",
                           "v4",
                           "v5",
                           "v6",
                           "v7",
                           "v8",
                           "v9",
                           "v10",
                           "v11",
                           "v12",
                           "v13",
                           "v14",
                           "v16",
                           "v17",
                           "v18",
                           "v19",
                           "v20",
                           "v21",
                           "v22-recurrence-outbox",
                           "v23-one-shot",
                           "v24-data-generation",
                           "v25-tag-shortcut-key",
                           "v27-task-options",
                           "v28-attachment-expiry",
                           "v29-task-rank-index",
                           "v30-project-area-rank-index",
                           "v31-task-container-rank-index",
                           "v32-task-sync-failure-index",
                           "v33-sync-base"};

// The run of columns that the synced tables have in common, in the notation of describeColumns. It
// has to be defined above expectedColumns, whose initialiser joins it into the text while the
// program starts. Columns added to a table later stand behind this run, as cueColor does in area.
const QString syncColumns =
    "syncState TEXT notNull default=new, lastSyncedAt DATETIME, locallyModifiedAt DATETIME, "
    "inflightSince DATETIME, failureCount INTEGER notNull default=0, lastError TEXT";

// The current schema as the workspace's tables are meant to look, column by column in table order.
const std::map<QString, QString> expectedColumns{
    {"area", "id TEXT pk, name TEXT notNull, notes TEXT, order TEXT, areaType TEXT notNull default=normal, "
             "createdAt DATETIME notNull, updatedAt DATETIME notNull, " +
                 syncColumns + ", cueColor TEXT"},
    {"project", "id TEXT pk, name TEXT notNull, description TEXT, notes TEXT, areaId TEXT, order TEXT, "
                "reviewInterval INTEGER, lastReviewedAt DATETIME, isFlagged BOOLEAN notNull default=0, "
                "dueDate TEXT, startDate TEXT, isCompleted BOOLEAN notNull default=0, completedAt DATETIME, "
                "isLogged BOOLEAN notNull default=0, isTrashed BOOLEAN notNull default=0, "
                "isSomedayMaybe BOOLEAN notNull default=0, createdAt DATETIME notNull, "
                "updatedAt DATETIME notNull, " +
                    syncColumns + ", trashedAt DATETIME, trashedBatchId TEXT, copyAttachmentsFrom TEXT"},
    {"tag", "id TEXT pk, name TEXT notNull, colorStyleClass TEXT, customColor TEXT, textColor TEXT, "
            "parentId TEXT, createdAt DATETIME notNull, updatedAt DATETIME notNull, " +
                syncColumns + ", shortcutKey TEXT"},
    {"task", "id TEXT pk, title TEXT notNull, notes TEXT, isCompleted BOOLEAN notNull default=0, "
             "completion INTEGER notNull default=0, completedAt DATETIME, startDate TEXT, dueDate TEXT, "
             "isFlagged BOOLEAN notNull default=0, isInInbox BOOLEAN notNull default=0, "
             "isInToday BOOLEAN notNull default=0, isAnytime BOOLEAN notNull default=0, "
             "isInSomedayMaybe BOOLEAN notNull default=0, isWaitingFor BOOLEAN notNull default=0, "
             "isDelegated BOOLEAN notNull default=0, isLogged BOOLEAN notNull default=0, "
             "isTrashed BOOLEAN notNull default=0, isTemplate BOOLEAN notNull default=0, areaId TEXT, "
             "projectId TEXT, parentId TEXT, tagIds TEXT notNull default=[], order TEXT, "
             "type TEXT notNull default=task, createdAt DATETIME notNull, updatedAt DATETIME notNull, " +
                 syncColumns +
                 ", templateId TEXT, instanceNumber INTEGER, loggedAreaName TEXT, loggedProjectName TEXT, "
                 "loggedParentTitle TEXT, trashedAt DATETIME, trashedBatchId TEXT, recurrence TEXT, "
                 "copyAttachmentsFrom TEXT, occurrenceDate TEXT, ruleRev INTEGER notNull default=0, "
                 "ruleAckedRev INTEGER notNull default=0, ruleCreatePending BOOLEAN notNull default=0, "
                 "optionsJSON TEXT"},
    {"task_tags", "taskId TEXT notNull pk, tagId TEXT notNull pk"},
    {"collection",
     "id TEXT pk, name TEXT notNull, icon TEXT, filterRulesJSON TEXT notNull default={\"rules\":[]}, "
     "matchLogic TEXT notNull default=all, sortOrder INTEGER, createdAt DATETIME notNull, "
     "updatedAt DATETIME notNull, " +
         syncColumns},
    {"sync_cursor", "id INTEGER pk, lastSyncTime DATETIME, changeToken TEXT, lastFullFetch DATETIME, "
                    "rankEpoch TEXT, dataGeneration INTEGER"},
    {"workspace",
     "id INTEGER pk, mode TEXT notNull default=local, accountEmail TEXT, environment TEXT notNull, "
     "accountUserId TEXT, trashRetentionDays INTEGER, captureGrammar INTEGER"},
    {"reminder",
     "id TEXT pk, taskId TEXT notNull, scheduledAt DATETIME notNull, message TEXT, "
     "isSent BOOLEAN notNull default=0, createdAt DATETIME notNull, updatedAt DATETIME notNull, " +
         syncColumns},
    {"recurrence_request", "id TEXT pk, operation TEXT notNull, body TEXT, title TEXT notNull default=, "
                           "createdAt DATETIME notNull, updatedAt DATETIME notNull, " +
                               syncColumns},
    {"plan",
     "id TEXT pk, name TEXT notNull, glyph TEXT, optionsJSON TEXT notNull default={}, "
     "sortOrder INTEGER notNull default=0, isActive BOOLEAN notNull default=0, "
     "taskIds TEXT notNull default=[], projectIds TEXT notNull default=[], createdAt DATETIME notNull, "
     "updatedAt DATETIME notNull, " +
         syncColumns},
    {"attachment",
     "id TEXT pk, remoteID TEXT, taskID TEXT, projectID TEXT, filename TEXT notNull, mimeType TEXT, "
     "size INTEGER notNull default=0, uploadedAt DATETIME, filePath TEXT, thumbnailPath TEXT, "
     "createdAt DATETIME notNull, updatedAt DATETIME notNull, " +
         syncColumns +
         ", lastAccessedAt DATETIME, isPinned BOOLEAN notNull default=0, expiresAt DATETIME, "
         "expiredAt DATETIME"},
    {"tag_mirror", "id TEXT pk, tagId TEXT notNull, parentId TEXT notNull, createdAt DATETIME notNull, "
                   "updatedAt DATETIME notNull"},
    {"one_shot", "name TEXT pk, doneAt DATETIME notNull"},
    {"sync_base", "recordTable TEXT notNull pk, recordId TEXT notNull pk, columns TEXT notNull"},
};

// Names are in the order the query returns them, so a new index must be put in its sorted place.
// An empty list is a check too: it says that the table has no index of its own making. The test
// walks this map, so a table left out here would have its indexes go unchecked.
const std::map<QString, QStringList> expectedIndexes{
    {"area", {"area_on_order", "index_area_on_syncState"}},
    {"project",
     {"index_project_on_syncState", "project_on_areaId", "project_on_order", "project_on_trashedAt"}},
    {"tag", {"index_tag_on_syncState", "tag_on_parentId"}},
    {"task",
     {"task_on_areaId", "task_on_areaId_order", "task_on_dueDate", "task_on_order", "task_on_parentId",
      "task_on_projectId", "task_on_projectId_order", "task_on_startDate", "task_on_syncState_failureCount",
      "task_on_templateId", "task_on_trashedAt", "task_ruleDirty"}},
    {"task_tags", {"index_task_tags_on_tagId"}},
    {"collection", {"index_collection_on_syncState"}},
    {"sync_cursor", {}},
    {"workspace", {}},
    {"reminder", {"index_reminder_on_syncState", "reminder_on_scheduledAt", "reminder_on_taskId"}},
    {"recurrence_request", {"index_recurrence_request_on_syncState"}},
    {"plan", {"index_plan_on_syncState"}},
    {"attachment",
     {"index_attachment_on_projectID", "index_attachment_on_syncState", "index_attachment_on_taskID"}},
    {"tag_mirror", {"index_tag_mirror_on_parentId", "index_tag_mirror_on_tagId"}},
    {"one_shot", {}},
    {"sync_base", {}},
};

// Joins the columns in table order into the notation of expectedColumns. A required text column
// with a default comes out as "tagIds TEXT notNull default=[]". The order of the marks is fixed as
// notNull, pk, default, and the expected text must follow it exactly.
QString describeColumns(Connection& db, const QString& table) {
    QStringList parts;
    for (const ColumnInfo& column : db.columns(table)) {
        QString part = column.name + u' ' + column.type;
        if (column.notNull)
            part += QStringLiteral(" notNull");
        // The index is 0 outside the primary key and otherwise the column's place within it. Both
        // columns of task_tags therefore get "pk", and their order inside the key does not show in
        // the text.
        if (column.primaryKeyIndex > 0)
            part += QStringLiteral(" pk");
        if (column.defaultValue)
            part += QStringLiteral(" default=") + *column.defaultValue;
        parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

// SQLite leaves foreign keys unenforced unless a connection asks for them, and the setting is not
// stored in the file. Without this hook the cascades and the refusals of orphan rows tested below
// would not happen.
DatabaseConfiguration withForeignKeys() {
    DatabaseConfiguration configuration;
    configuration.prepareConnection = [](Connection& db) {
        db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    };
    return configuration;
}

// Opens the file without migrating it, so each test decides how far to go. The same directory and
// name lead back to the same file, while another name gives a separate database. Tests that reopen
// let the earlier pointer leave its scope first.
std::shared_ptr<DatabasePool> openAt(const test::TempDir& dir,
                                     const QString& name = QStringLiteral("w.sqlite")) {
    return DatabasePool::open(dir.file(name), withForeignKeys());
}

// Reads what the database itself has on record, which is independent of the list the migrator
// carries.
QStringList applied(DatabasePool& pool) {
    return pool.read([](Connection& db) { return DatabaseMigrator::appliedMigrations(db); });
}

TEST(WorkspaceMigrationsTest, CarryExactlyTheRecordedNamesInOrder) {
    // The names are what a database keeps on record as applied, so a renamed migration would no
    // longer match the record in an existing file.
    EXPECT_EQ(makeWorkspaceMigrator().migrationNames(), allNames);
}

TEST(WorkspaceMigrationsTest, ANewDatabaseHasEveryTableWithItsColumnsAndIndexes) {
    test::TempDir dir;
    auto pool = openAt(dir);
    makeWorkspaceMigrator().migrate(*pool);
    EXPECT_EQ(applied(*pool), allNames);
    pool->read([](Connection& db) {
        QStringList tables;
        // The migrator's own record table is left out because it is not part of the workspace's
        // schema.
        db.forEach(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                           "AND name <> ? ORDER BY name"),
            {DatabaseMigrator::recordTable}, [&](const Row& row) { tables.append(row.get<QString>(0)); });
        QStringList expectedTables;
        for (const auto& [table, columns] : expectedColumns)
            expectedTables.append(table);
        expectedTables.sort();
        // Comparing whole lists catches a table too many as well as one missing; the loop below
        // would notice only the missing one.
        EXPECT_EQ(tables, expectedTables);
        for (const auto& [table, columns] : expectedColumns)
            EXPECT_EQ(describeColumns(db, table), columns) << table.toStdString();
        for (const auto& [table, indexes] : expectedIndexes) {
            QStringList names;
            // The filter on names drops the indexes SQLite builds by itself for primary keys, such
            // as the one behind a text id.
            db.forEach(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                      "AND name NOT LIKE 'sqlite_%' ORDER BY name"),
                       {table}, [&](const Row& row) { names.append(row.get<QString>(0)); });
            EXPECT_EQ(names, indexes) << table.toStdString();
        }
    });
}

TEST(WorkspaceMigrationsTest, ReopeningRunsNothing) {
    test::TempDir dir;
    QStringList before;
    {
        // The inner scope closes this pool before the file is opened again, so the second run
        // depends on what was stored on disk.
        auto pool = openAt(dir);
        makeWorkspaceMigrator().migrate(*pool);
        before = test::schemaDump(*pool);
    }
    auto pool = openAt(dir);
    // "v1" creates its tables plainly, so running it a second time would fail.
    EXPECT_NO_THROW(makeWorkspaceMigrator().migrate(*pool));
    EXPECT_EQ(applied(*pool), allNames);
    EXPECT_EQ(test::schemaDump(*pool), before);
}

// The parameter is the name of the last migration that ran before the database was closed.
class StoppedMigrationTest : public ::testing::TestWithParam<QString> {};

// Stands for a user who skipped releases: whichever migration a file stopped at, carrying on must
// give the same schema as starting afresh. The tables hold no rows here, so this covers structure
// and not the conversion of data.
TEST_P(StoppedMigrationTest, OpensToTheSchemaOfANewDatabase) {
    test::TempDir dir;
    QStringList fresh;
    {
        // The reference database has its own file name, since both live in the same directory.
        auto pool = openAt(dir, QStringLiteral("fresh.sqlite"));
        makeWorkspaceMigrator().migrate(*pool);
        fresh = test::schemaDump(*pool);
    }
    const QString last = GetParam();
    {
        auto pool = openAt(dir);
        makeWorkspaceMigrator().migrate(*pool, last);
        // The position is zero-based, hence the 1 added. For "v3" indexOf gives 2, so the first
        // three names are expected.
        EXPECT_EQ(applied(*pool), allNames.mid(0, allNames.indexOf(last) + 1));
    }
    auto pool = openAt(dir);
    makeWorkspaceMigrator().migrate(*pool);
    EXPECT_EQ(applied(*pool), allNames);
    EXPECT_EQ(test::schemaDump(*pool), fresh);
}

INSTANTIATE_TEST_SUITE_P(EveryPrefix, StoppedMigrationTest, ::testing::ValuesIn(allNames),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // GoogleTest allows no hyphen in a test name, so "v23-one-shot"
                             // becomes "v23_one_shot". The copy is needed because replace changes
                             // the string in place and the parameter is const.
                             return QString(info.param).replace(u'-', u'_').toStdString();
                         });

TEST(WorkspaceMigrationsTest, RankNormalisationKeepsValidRanksAndDropsInvalidOnes) {
    struct Case {
        const char* stored;
        std::optional<QString> expected;
    };
    // Trailing zeros are cut, so "1|a00" becomes "1|a", while the leading zero of "2|0a0" stays.
    // Where nothing is left after the bar, as with "1|000", the rank is dropped. An expected
    // nullopt means that the column ends up NULL.
    const std::vector<Case> cases{
        {"0|abc", "0|abc"},      {"1|a00", "1|a"},      {"2|0a0", "2|0a"},
        {"3|a", std::nullopt},   {"1:a", std::nullopt}, {"1|A", std::nullopt},
        {"1|000", std::nullopt}, {"1|", std::nullopt},  {"", std::nullopt},
    };
    // These two lie on either side of the length limit. The first is 2 + 254 = 256 characters with
    // nothing to cut, and it is dropped. The second is stored with 2 + 253 + 10 = 265 characters
    // but shrinks to 255 and is kept, which shows that the length is judged after the zeros are
    // gone.
    const QString tooLong = QStringLiteral("1|") + QString(254, u'a');
    const QString longWithZeros = QStringLiteral("1|") + QString(253, u'a') + QString(10, u'0');
    test::TempDir dir;
    auto pool = openAt(dir);
    const auto migrator = makeWorkspaceMigrator();
    // Stopping just before "v8" lets the rows go in with their ranks still untouched.
    migrator.migrate(*pool, QStringLiteral("v7"));
    const QString now = QStringLiteral("2024-03-05 10:00:00.000");
    pool->write([&](Connection& db) {
        int n = 0;
        for (const Case& c : cases) {
            // The id is the case's position in the list, which is how the check further down finds
            // the row again. The three tables can share ids because each has its own key.
            const QString id = QString::number(n++);
            db.execute(
                QStringLiteral(
                    R"(INSERT INTO task (id, title, "order", createdAt, updatedAt) VALUES (?, 't', ?, ?, ?))"),
                {id, QString::fromUtf8(c.stored), now, now});
            db.execute(
                QStringLiteral(
                    R"(INSERT INTO project (id, name, "order", createdAt, updatedAt) VALUES (?, 'p', ?, ?, ?))"),
                {id, QString::fromUtf8(c.stored), now, now});
            db.execute(
                QStringLiteral(
                    R"(INSERT INTO area (id, name, "order", createdAt, updatedAt) VALUES (?, 'a', ?, ?, ?))"),
                {id, QString::fromUtf8(c.stored), now, now});
        }
        // This row never had a rank, so the migration has to cope with NULL and leave it as it is.
        db.execute(
            QStringLiteral("INSERT INTO task (id, title, createdAt, updatedAt) VALUES ('none', 't', ?, ?)"),
            {now, now});
        db.execute(
            QStringLiteral(
                R"(INSERT INTO task (id, title, "order", createdAt, updatedAt) VALUES ('long', 't', ?, ?, ?))"),
            {tooLong, now, now});
        db.execute(
            QStringLiteral(
                R"(INSERT INTO task (id, title, "order", createdAt, updatedAt) VALUES ('zeros', 't', ?, ?, ?))"),
            {longWithZeros, now, now});
    });
    // Going only one step further ties the result to "v8" and keeps later migrations out of it.
    migrator.migrate(*pool, QStringLiteral("v8"));
    pool->read([&](Connection& db) {
        for (const char* table : {"task", "project", "area"}) {
            for (std::size_t n = 0; n < cases.size(); ++n) {
                // The table name is put into the text because SQL parameters can stand for values
                // but not for identifiers.
                const auto order =
                    db.fetchValue(QStringLiteral(R"(SELECT "order" FROM "%1" WHERE id = ?)").arg(table),
                                  {QString::number(n)});
                EXPECT_EQ(order, DatabaseValue(cases[n].expected)) << table << " " << cases[n].stored;
            }
        }
        EXPECT_TRUE(db.fetchValue(QStringLiteral(R"(SELECT "order" FROM task WHERE id = 'none')")).isNull());
        EXPECT_TRUE(db.fetchValue(QStringLiteral(R"(SELECT "order" FROM task WHERE id = 'long')")).isNull());
        EXPECT_EQ(db.fetchValue(QStringLiteral(R"(SELECT "order" FROM task WHERE id = 'zeros')")),
                  DatabaseValue(QStringLiteral("1|") + QString(253, u'a')));
    });
}

TEST(WorkspaceMigrationsTest, MigrationsThatAskForAFullFetchClearOnlyTheLastFullFetch) {
    struct Case {
        const char* migration;
        bool clears;
    };
    // Cases with false matter as much as the others: clearing without need would cost the account
    // a full fetch. Each case has its own database, so their order has no effect.
    const std::vector<Case> cases{{"v14", true},
                                  {"v17", true},
                                  {"v19", true},
                                  {"v24-data-generation", true},
                                  {"v25-tag-shortcut-key", true},
                                  {"v27-task-options", true},
                                  {"v28-attachment-expiry", false},
                                  {"v29-task-rank-index", false},
                                  {"v30-project-area-rank-index", false},
                                  {"v31-task-container-rank-index", false},
                                  {"v21", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.migration);
        test::TempDir dir;
        auto pool = openAt(dir);
        const auto migrator = makeWorkspaceMigrator();
        const QString name = QString::fromLatin1(c.migration);
        // Stops at the entry before the one under test, which for "v17" is "v16" and for
        // "v27-task-options" is "v25-tag-shortcut-key". This works for every name except the first
        // in the list, which has no predecessor.
        migrator.migrate(*pool, allNames.at(allNames.indexOf(name) - 1));
        pool->write([](Connection& db) {
            // Names only columns that are present at the earliest stop, the one before "v14". A
            // column from a later migration would make the insert fail there.
            db.execute(
                QStringLiteral("INSERT INTO sync_cursor (id, lastSyncTime, changeToken, lastFullFetch) "
                               "VALUES (1, '2024-01-01 00:00:00.000', 'token', '2024-01-02 00:00:00.000')"));
        });
        migrator.migrate(*pool, name);
        pool->read([&](Connection& db) {
            EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT lastFullFetch FROM sync_cursor")).isNull(),
                      c.clears);
            // The sync time and the change token must survive in both kinds of case, or the
            // migration would lose the place that syncing had reached.
            EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT lastSyncTime FROM sync_cursor")),
                      DatabaseValue("2024-01-01 00:00:00.000"));
            EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT changeToken FROM sync_cursor")),
                      DatabaseValue("token"));
        });
    }
}

TEST(WorkspaceMigrationsTest, GuardedAdditionsPassWhenTheColumnIsAlreadyThere) {
    test::TempDir dir;
    auto pool = openAt(dir);
    const auto migrator = makeWorkspaceMigrator();
    // Stops ahead of the migrations that bring these columns themselves.
    migrator.migrate(*pool, QStringLiteral("v23-one-shot"));
    // Columns that arrived by another road, one of them spelled in other letter case.
    pool->write([](Connection& db) {
        // SQLite ignores letter case in column names, so SHORTCUTKEY already occupies the name
        // shortcutKey. A guard that compared the spelling exactly would miss it, and the plain
        // addition would fail as a duplicate.
        db.executeScript(QStringLiteral("ALTER TABLE tag ADD COLUMN SHORTCUTKEY TEXT;"
                                        "ALTER TABLE task ADD COLUMN optionsJSON TEXT;"
                                        "ALTER TABLE attachment ADD COLUMN expiredAt DATETIME;"));
    });
    EXPECT_NO_THROW(migrator.migrate(*pool));
    EXPECT_EQ(applied(*pool), allNames);
    pool->read([](Connection& db) {
        // In a new database expiredAt is the last column. Here it was present beforehand and
        // expiresAt was appended after it, so each of the two is guarded on its own: finding one
        // must not skip the other.
        EXPECT_EQ(db.columns(QStringLiteral("attachment")).back().name, QStringLiteral("expiresAt"));
        EXPECT_EQ(db.columns(QStringLiteral("sync_cursor")).back().name, QStringLiteral("dataGeneration"));
    });
}

TEST(WorkspaceMigrationsTest, AFailingMigrationRollsBackAndTheNextOpenRetriesFromIt) {
    test::TempDir dir;
    {
        auto pool = openAt(dir);
        makeWorkspaceMigrator().migrate(*pool, QStringLiteral("v2"));
        pool->write([](Connection& db) {
            // Takes the name of a column that "v3" adds without a guard, so that migration fails
            // partway through.
            db.execute(QStringLiteral("ALTER TABLE task ADD COLUMN instanceNumber INTEGER"));
        });
        EXPECT_THROW(makeWorkspaceMigrator().migrate(*pool), DatabaseError);
        // Only "v1" and "v2" are on record. A failed migration must not be recorded, or the next
        // open would pass over it.
        EXPECT_EQ(applied(*pool), allNames.mid(0, 2));
        // "v3" added templateId before it failed; the rollback took it away again.
        pool->read([](Connection& db) {
            for (const ColumnInfo& column : db.columns(QStringLiteral("task")))
                EXPECT_NE(column.name, QStringLiteral("templateId"));
        });
        // Removes the obstacle, so that the retry below can get through.
        pool->write([](Connection& db) {
            db.execute(QStringLiteral("ALTER TABLE task DROP COLUMN instanceNumber"));
        });
    }
    auto pool = openAt(dir);
    makeWorkspaceMigrator().migrate(*pool);
    EXPECT_EQ(applied(*pool), allNames);
}

// A file from before the failure index keeps its rows, and afterwards the account's read of the rows
// that failed to push seeks them through the index instead of visiting every unsynced row.
TEST(WorkspaceMigrationsTest, TheSyncFailureIndexKeepsTheRowsAndServesTheFailedRowsRead) {
    test::TempDir dir;
    const QString now = QStringLiteral("2024-03-05 10:00:00.000");
    {
        auto pool = openAt(dir);
        // The rows have to be in place before the index exists, so that building it over existing
        // data is part of the test.
        makeWorkspaceMigrator().migrate(*pool, QStringLiteral("v31-task-container-rank-index"));
        pool->write([&](Connection& db) {
            // Odd numbers are unsynced and multiples of 5 have five failures, so only 5, 15, 25
            // and 35 are both. Rows 0, 10, 20 and 30 failed as often but are synced, and the query
            // has to leave them out.
            for (int i = 0; i < 40; ++i)
                db.execute(QStringLiteral("INSERT INTO task (id, title, createdAt, updatedAt, syncState, "
                                          "failureCount) VALUES (?, ?, ?, ?, ?, ?)"),
                           {QStringLiteral("t%1").arg(i), QStringLiteral("Task"), now, now,
                            toRaw(i % 2 == 1 ? SyncState::created : SyncState::synced), i % 5 == 0 ? 5 : 0});
        });
    }
    auto pool = openAt(dir);
    makeWorkspaceMigrator().migrate(*pool);
    EXPECT_EQ(applied(*pool), allNames);
    pool->read([](Connection& db) {
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM task")), DatabaseValue(40));
        // Ordering by rowid gives the order of insertion. By id the text "t15" would come before
        // "t5", and the expected list would not match.
        const QString failed = QStringLiteral(R"(SELECT "id" FROM "task" WHERE "syncState" IN (?, ?, ?, ?) )"
                                              R"(AND "failureCount" >= ? ORDER BY "rowid")");
        const StatementArguments arguments{toRaw(SyncState::created), toRaw(SyncState::updated),
                                           toRaw(SyncState::deleted), toRaw(SyncState::inflight), 5};
        QStringList ids;
        db.forEach(failed, arguments, [&](const Row& row) { ids.append(row.get<QString>(0)); });
        EXPECT_EQ(ids, QStringList({"t5", "t15", "t25", "t35"}));
        QStringList plan;
        // The query is the same text with the same arguments as above, so the plan describes the
        // very read that was checked. The fourth column of a plan row holds the readable detail,
        // which names the index in use.
        db.forEach(QStringLiteral("EXPLAIN QUERY PLAN ") + failed, arguments,
                   [&](const Row& row) { plan.append(row.get<QString>(3)); });
        EXPECT_TRUE(plan.join(u'\n').contains(QStringLiteral("task_on_syncState_failureCount")))
            << plan.join(u'\n').toStdString();
    });
}

// Gives every test its own fully migrated, empty database with foreign keys enforced.
class MigratedSchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = openAt(dir);
        makeWorkspaceMigrator().migrate(*pool);
    }
    // Declared before the pool so that it is destroyed after it: members go in reverse order, and
    // the database should be closed before its directory goes away.
    test::TempDir dir;
    std::shared_ptr<DatabasePool> pool;
    const QString now = QStringLiteral("2024-03-05 10:00:00.000");
};

TEST_F(MigratedSchemaTest, AMinimalTaskTakesTheColumnDefaults) {
    pool->write([&](Connection& db) {
        // Gives only the columns that are required and have no default. If a migration adds
        // another such column, this insert fails, as would older code that does not know the
        // column.
        db.execute(
            QStringLiteral("INSERT INTO task (id, title, createdAt, updatedAt) VALUES ('t', 'T', ?, ?)"),
            {now, now});
    });
    pool->read([](Connection& db) {
        db.forEach(QStringLiteral("SELECT * FROM task"), {}, [](const Row& row) {
            // SQLite has no boolean storage type, so an unset flag reads back as the integer 0. A
            // NULL here would not equal it and would fail the check.
            for (const char* flag :
                 {"isCompleted", "isFlagged", "isInInbox", "isInToday", "isAnytime", "isInSomedayMaybe",
                  "isWaitingFor", "isDelegated", "isLogged", "isTrashed", "isTemplate", "ruleCreatePending"})
                EXPECT_EQ(row.value(row.index(QString::fromLatin1(flag))), DatabaseValue(0)) << flag;
            EXPECT_EQ(row.value(row.index(u"completion")), DatabaseValue(0));
            EXPECT_EQ(row.value(row.index(u"tagIds")), DatabaseValue("[]"));
            EXPECT_EQ(row.value(row.index(u"type")), DatabaseValue("task"));
            EXPECT_EQ(row.value(row.index(u"syncState")), DatabaseValue("new"));
            EXPECT_EQ(row.value(row.index(u"failureCount")), DatabaseValue(0));
        });
    });
}

TEST_F(MigratedSchemaTest, AMinimalPlanAndCollectionTakeTheColumnDefaults) {
    pool->write([&](Connection& db) {
        db.execute(
            QStringLiteral("INSERT INTO plan (id, name, createdAt, updatedAt) VALUES ('p', 'P', ?, ?)"),
            {now, now});
        db.execute(
            QStringLiteral("INSERT INTO collection (id, name, createdAt, updatedAt) VALUES ('c', 'C', ?, ?)"),
            {now, now});
    });
    pool->read([](Connection& db) {
        db.forEach(QStringLiteral("SELECT * FROM plan"), {}, [](const Row& row) {
            EXPECT_EQ(row.value(row.index(u"optionsJSON")), DatabaseValue("{}"));
            EXPECT_EQ(row.value(row.index(u"sortOrder")), DatabaseValue(0));
            EXPECT_EQ(row.value(row.index(u"isActive")), DatabaseValue(0));
            EXPECT_EQ(row.value(row.index(u"taskIds")), DatabaseValue("[]"));
            EXPECT_EQ(row.value(row.index(u"projectIds")), DatabaseValue("[]"));
            EXPECT_EQ(row.value(row.index(u"syncState")), DatabaseValue("new"));
        });
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT filterRulesJSON FROM collection")),
                  DatabaseValue(R"({"rules":[]})"));
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT matchLogic FROM collection")), DatabaseValue("all"));
    });
}

TEST_F(MigratedSchemaTest, DeletingATaskTakesItsTagLinksAndRemindersButDeletingATagDoesNot) {
    pool->write([&](Connection& db) {
        db.execute(
            QStringLiteral("INSERT INTO task (id, title, createdAt, updatedAt) VALUES ('t', 'T', ?, ?)"),
            {now, now});
        db.execute(QStringLiteral("INSERT INTO tag (id, name, createdAt, updatedAt) VALUES ('g', 'G', ?, ?)"),
                   {now, now});
        db.execute(QStringLiteral("INSERT INTO task_tags (taskId, tagId) VALUES ('t', 'g')"));
        db.execute(QStringLiteral("INSERT INTO reminder (id, taskId, scheduledAt, createdAt, updatedAt) "
                                  "VALUES ('r', 't', ?, ?, ?)"),
                   {now, now, now});
        // The tag goes first, while the link still has its task; the other way round the cascade
        // would already have removed the link. The link outlives its tag, so code that deletes a
        // tag has to deal with the links itself.
        db.execute(QStringLiteral("DELETE FROM tag WHERE id = 'g'"));
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT count(*) FROM task_tags")), DatabaseValue(1));
        // Both the link and the reminder hang on this one row, and the database removes them
        // without any further statement.
        db.execute(QStringLiteral("DELETE FROM task WHERE id = 't'"));
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT count(*) FROM task_tags")), DatabaseValue(0));
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT count(*) FROM reminder")), DatabaseValue(0));
    });
}

TEST_F(MigratedSchemaTest, RefusesRowsThatBreakTheSchemasRules) {
    struct Case {
        const char* name;
        const char* sql;
    };
    // Two inserts use an id other than 1 in tables meant for a single row, two point to a task
    // that does not exist, and two leave out a required column. The tag 'g' does not exist either,
    // but as the previous test shows, that alone would not stop a link.
    const std::vector<Case> cases{
        {"second workspace row", "INSERT INTO workspace (id, mode, environment) VALUES (2, 'local', 'prod')"},
        {"second cursor row", "INSERT INTO sync_cursor (id) VALUES (2)"},
        {"tag link without task", "INSERT INTO task_tags (taskId, tagId) VALUES ('missing', 'g')"},
        {"reminder without task", "INSERT INTO reminder (id, taskId, scheduledAt, createdAt, updatedAt) "
                                  "VALUES ('r', 'missing', 'x', 'x', 'x')"},
        {"mirror without tag",
         "INSERT INTO tag_mirror (id, parentId, createdAt, updatedAt) VALUES ('m', 'p', 'x', 'x')"},
        {"mirror without parent",
         "INSERT INTO tag_mirror (id, tagId, createdAt, updatedAt) VALUES ('m', 't', 'x', 'x')"},
    };
    for (const Case& c : cases) {
        // Each statement has a write of its own, so the exception from one refusal does not keep
        // the remaining cases from running.
        EXPECT_THROW(pool->write([&](Connection& db) { db.execute(QString::fromLatin1(c.sql)); }),
                     DatabaseError)
            << c.name;
    }
    pool->read([](Connection& db) {
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT count(*) FROM workspace")), DatabaseValue(0));
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT count(*) FROM tag_mirror")), DatabaseValue(0));
    });
}

TEST_F(MigratedSchemaTest, AttachmentColumnsAnswerToEitherLetterCase) {
    // The insert spells the columns remoteId, taskId and projectId, while the schema has remoteID,
    // taskID and projectID. SQLite matches them regardless of case, so both spellings reach the
    // same column. No task 't' exists and the row is still accepted, so an attachment may be
    // stored without its task.
    pool->write([&](Connection& db) {
        db.execute(
            QStringLiteral("INSERT INTO attachment (id, remoteId, taskId, projectId, filename, createdAt, "
                           "updatedAt) VALUES ('a', 'r', 't', NULL, 'f.png', ?, ?)"),
            {now, now});
    });
    pool->read([](Connection& db) {
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT remoteID FROM attachment WHERE taskID = 't'")),
                  DatabaseValue("r"));
    });
}

} // namespace
} // namespace vorlenk
