/*
 * Sends workspace, cursor and task-tag records through an in-memory database and checks that they
 * come back equal. Writes and reads go through separate calls on the fixture's database, so a test
 * sees what was stored and not the object it saved. Some tests look at the raw column values or
 * damage them with plain SQL, to pin the stored form and the error raised when a row cannot be
 * decoded.
 */
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskTagRow.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

class WorkspaceRecordsTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so each starts on its own database.
    // The pointer can also be replaced within a test, which the damaged-row cases do.
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory(APIEnvironment::qa);

    template <class F> void write(F&& body) { database->writer().write(std::forward<F>(body)); }
    template <class T> std::vector<T> all() {
        return database->reader().read([](Connection& db) { return TableRows::fetchAll<T>(db); });
    }
    // Reads every row of a table after `sql` has damaged it; the error names the offending column.
    template <class T> QString failingColumn(const char* sql) {
        write([&](Connection& db) { db.execute(QString::fromLatin1(sql)); });
        try {
            all<T>();
        } catch (const RowDecodingError& error) {
            return error.column();
        }
        // No column has this name, so a damaged row that decodes after all fails the caller's
        // comparison with a readable text.
        return QStringLiteral("<read without error>");
    }
};

TEST_F(WorkspaceRecordsTest, WorkspaceRowsRoundTrip) {
    const WorkspaceRecord full{1,
                               WorkspaceMode::account,
                               QStringLiteral("me@example.org"),
                               APIEnvironment::dev,
                               QStringLiteral("user-7"),
                               45,
                               3};
    // The table must hold exactly one row after each save, so saving the default record replaces
    // the full one instead of adding to it.
    for (const WorkspaceRecord& record : {full, WorkspaceRecord::defaultFor(APIEnvironment::prod)}) {
        write([&](Connection& db) { TableRows::save(db, record); });
        EXPECT_EQ(all<WorkspaceRecord>(), std::vector<WorkspaceRecord>{record});
    }
    // The default record was saved last, so these raw reads see its values: a local mode and an
    // email stored as null, not as an empty text.
    database->reader().read([](Connection& db) {
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT mode FROM workspace")), DatabaseValue("local"));
        EXPECT_TRUE(db.fetchValue(QStringLiteral("SELECT accountEmail FROM workspace")).isNull());
    });
}

TEST_F(WorkspaceRecordsTest, CursorRowsRoundTripWithAbsentValuesStayingAbsent) {
    const QDateTime synced(QDate(2024, 5, 1), QTime(8, 0, 0, 125), QTimeZone::utc());
    // The order matters. The second cursor, with nothing set, must clear what the first one
    // stored, and the third is the one left for the raw reads after the loop.
    const std::vector<SyncCursorRecord> cursors{
        SyncCursorRecord::make(synced, QStringLiteral("tok"), synced.addSecs(60), RankBucket::two, 9),
        SyncCursorRecord::make(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt),
        SyncCursorRecord::make(synced, std::nullopt, std::nullopt, RankBucket::zero, 0),
    };
    for (const SyncCursorRecord& cursor : cursors) {
        write([&](Connection& db) { TableRows::save(db, cursor); });
        EXPECT_EQ(all<SyncCursorRecord>(), std::vector<SyncCursorRecord>{cursor});
    }
    database->reader().read([](Connection& db) {
        // A zero is a value of its own and must not be folded into null.
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT rankEpoch FROM sync_cursor")), DatabaseValue("0"));
        EXPECT_EQ(db.fetchValue(QStringLiteral("SELECT lastSyncTime FROM sync_cursor")),
                  DatabaseValue("2024-05-01 08:00:00.125"));
    });
    // The two differ in the token alone, so equality has to take it into account.
    EXPECT_NE(SyncCursorRecord::make(synced, QStringLiteral("a"), std::nullopt, std::nullopt, std::nullopt),
              SyncCursorRecord::make(synced, QStringLiteral("b"), std::nullopt, std::nullopt, std::nullopt));
}

TEST_F(WorkspaceRecordsTest, AMissingCursorReadsAsAFreshOneWithoutWriting) {
    const SyncCursorRecord stored =
        SyncCursorRecord::make(std::nullopt, QStringLiteral("tok"), std::nullopt, std::nullopt, 4);
    write([&](Connection& db) { TableRows::save(db, stored); });
    EXPECT_EQ(database->reader().read([](Connection& db) { return SyncCursorRecord::fetchOrDefault(db); }),
              stored);
    // With the row gone the read has to make up a default cursor. The check that the table is
    // still empty shows that this default was not stored on the way.
    write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM sync_cursor")); });
    EXPECT_EQ(database->reader().read([](Connection& db) { return SyncCursorRecord::fetchOrDefault(db); }),
              SyncCursorRecord{});
    EXPECT_TRUE(all<SyncCursorRecord>().empty());
}

TEST_F(WorkspaceRecordsTest, RowsThatDoNotHoldARecordFailNamingTheColumn) {
    struct Case {
        const char* sql;
        const char* column;
        bool cursor;
    };
    // 'Account' differs from a valid mode in letter case only, so the match is exact. The other
    // values are unknown, of the wrong kind or out of range for their column.
    const std::vector<Case> cases{
        {"UPDATE workspace SET mode = 'Account'", "mode", false},
        {"UPDATE workspace SET environment = 'staging'", "environment", false},
        {"UPDATE workspace SET trashRetentionDays = 'soon'", "trashRetentionDays", false},
        {"UPDATE sync_cursor SET rankEpoch = '3'", "rankEpoch", true},
        {"UPDATE sync_cursor SET lastSyncTime = 'later'", "lastSyncTime", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // A new database for each case keeps one damaged column from hiding the next. The updates
        // rely on a new database already holding a row in both tables: without one there would be
        // nothing to decode and no error to catch.
        database = AppDatabase::inMemory(APIEnvironment::qa);
        const QString column =
            c.cursor ? failingColumn<SyncCursorRecord>(c.sql) : failingColumn<WorkspaceRecord>(c.sql);
        EXPECT_EQ(column, QString::fromLatin1(c.column));
    }
}

TEST_F(WorkspaceRecordsTest, AMissingRequiredColumnFailsInsteadOfReadingADefault) {
    EXPECT_THROW(database->reader().read([](Connection& db) {
        // Only two columns are selected, so the decoder meets required ones that the result lacks
        // and must throw instead of filling them in.
        return db.fetchAll<WorkspaceRecord>(QStringLiteral("SELECT id, environment FROM workspace"), {},
                                            &TableRecord<WorkspaceRecord>::decode);
    }),
                 RowDecodingError);
}

TEST_F(WorkspaceRecordsTest, TaskTagLinksRoundTripAndMatchTheirColumnsInAnyCase) {
    write([](Connection& db) {
        // The task's dates are just 'x', which does no harm here because the test reads the link
        // table and never decodes the task.
        db.execute(QStringLiteral(
            "INSERT INTO task (id, title, createdAt, updatedAt) VALUES ('t1', 'T', 'x', 'x')"));
        TableRows::insert(db, TaskTagRow{"t1", "g1"});
        TableRows::insert(db, TaskTagRow{"t1", "g2"});
    });
    EXPECT_EQ(all<TaskTagRow>(), (std::vector<TaskTagRow>{{"t1", "g1"}, {"t1", "g2"}}));
    database->reader().read([](Connection& db) {
        // The query spells both columns in other letter cases than the schema does, and still has
        // to yield both links.
        const auto rows = db.fetchAll<TaskTagRow>(QStringLiteral("SELECT TASKID, tagid FROM task_tags"), {},
                                                  &TableRecord<TaskTagRow>::decode);
        EXPECT_EQ(rows.size(), 2u);
    });
    write([](Connection& db) { EXPECT_TRUE(TableRows::remove(db, TaskTagRow{"t1", "g1"})); });
    EXPECT_EQ(all<TaskTagRow>(), (std::vector<TaskTagRow>{{"t1", "g2"}}));
}

} // namespace
} // namespace vorlenk
