/*
 * Writes records with their sync columns into an in-memory database through TableRows and checks
 * them from two sides: read back as whole records, and as the raw column values that SQL sees. A
 * task with many fields set and a nearly empty one serve as the two extremes. Values that do not
 * form a valid record are put in with plain SQL updates, to see whether reading fails with the
 * column's name or falls back to no value. Writes go through the database's writer and checks
 * through its reader.
 */
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/RecordColumnCodecs.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The 125 milliseconds show whether the columns keep fractions of a second, and UTC keeps the
// expected texts independent of the machine's time zone.
const QDateTime created(QDate(2024, 3, 5), QTime(9, 15, 30, 125), QTimeZone::utc());
const QDateTime later = created.addSecs(3600);

// Gives many fields a value that differs from the default, so that a column left out or mixed up
// shows in the round trip. The combination makes no sense as a real task, being completed, trashed
// and a template at once; only storage is tested with it.
TaskItem fullTask() {
    TaskItem task;
    task.id = ID<TaskItem>("task-1");
    task.title = QStringLiteral("Write the report");
    task.notes = QStringLiteral("- [ ] outline");
    task.isCompleted = true;
    // Exactly representable in binary, so comparing it for equality after the round trip is sound.
    task.completion = 0.25;
    task.completedAt = later;
    task.startDate = DayDate{2024, 3, 1};
    // A year below 1000, to show that the stored text is padded to four digits: 0987-01-02.
    task.dueDate = DayDate{987, 1, 2};
    task.isFlagged = true;
    task.isInToday = true;
    task.isWaitingFor = true;
    task.isTrashed = true;
    task.rare.set(&TaskRareFields::trashedAt, later);
    task.rare.set(&TaskRareFields::trashedBatchId, QStringLiteral("batch"));
    task.isTemplate = true;
    task.rare.set(&TaskRareFields::templateId, ID<TaskItem>("template"));
    task.rare.set(&TaskRareFields::instanceNumber, 4);
    RecurrenceRule rule;
    rule.rruleString = QStringLiteral("FREQ=WEEKLY");
    rule.dtstart = DayDate{2024, 1, 1};
    rule.exdates = {DayDate{2024, 1, 8}};
    task.rare.set(&TaskRareFields::recurrence, rule);
    task.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 3, 4});
    task.areaId = ID<Area>("area");
    task.projectId = ID<Project>("project");
    task.parentId = ID<TaskItem>("parent");
    // Deliberately not in alphabetical order, since the column has to keep the order of the list.
    task.tagIds = {ID<Tag>("tag-b"), ID<Tag>("tag-a")};
    task.order = LexoRank::fromRaw(QStringLiteral("1|hz"));
    task.type = TaskType::header;
    task.rare.set(&TaskRareFields::loggedAreaName, QStringLiteral("Home"));
    task.rare.set(&TaskRareFields::loggedProjectName, QStringLiteral("House"));
    task.rare.set(&TaskRareFields::loggedParentTitle, QStringLiteral("Parent"));
    // The id contains a colon itself: only the first colon separates the kind, which leaves "a:b"
    // as the id.
    task.rare.set(&TaskRareFields::copyAttachmentsFrom, AttachmentCopySource::fromRaw(u"project:a:b"));
    task.rare.set(&TaskRareFields::optionsJSON, QStringLiteral(R"({"origin":"capture"})"));
    task.rare.set(&TaskRareFields::ruleRev, 3);
    task.rare.set(&TaskRareFields::ruleAckedRev, 2);
    task.ruleCreatePending = true;
    task.createdAt = created;
    task.updatedAt = later;
    return task;
}

// Leaves the optional fields unset. Its id differs from that of fullTask(), so both can be in the
// table together.
TaskItem minimalTask() {
    TaskItem task;
    task.id = ID<TaskItem>("task-2");
    task.title = QStringLiteral("Plain");
    task.createdAt = created;
    task.updatedAt = created;
    return task;
}

// Fills each sync column: last synced at created, modified an hour later, in flight five seconds
// after that. Three different times reveal columns that were swapped.
SyncMeta someSync() {
    return SyncMeta{SyncState::inflight, created, later, later.addSecs(5), 2, QStringLiteral("timeout")};
}

// Gives each test a new in-memory database and short helpers for writing and reading it.
class SyncedRowsTest : public ::testing::Test {
protected:
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory(APIEnvironment::prod);

    template <class F> void write(F&& body) { database->writer().write(std::forward<F>(body)); }
    // Decodes the whole table as T. A row that does not decode makes this throw, which the failure
    // tests rely on.
    template <class T> std::vector<T> all() {
        return database->reader().read([](Connection& db) { return TableRows::fetchAll<T>(db); });
    }
    // Returns a raw column value, without the record decoding. Queries that have no WHERE clause
    // or aggregate count on the table holding a single row.
    DatabaseValue stored(const QString& sql) {
        return database->reader().read([&](Connection& db) { return db.fetchValue(sql); });
    }
    void addTask(const QString& id) {
        write([&](Connection& db) {
            // The inner lambda sets the id on a minimal task within the expression, so only the id
            // differs between the tasks added this way.
            TableRows::insert(db, Synced<TaskItem>{[&] {
                                                       TaskItem task = minimalTask();
                                                       task.id = ID<TaskItem>(id);
                                                       return task;
                                                   }(),
                                                   SyncMeta::fresh(created)});
        });
    }
};

TEST_F(SyncedRowsTest, TasksRoundTripWithTheirSyncColumns) {
    const std::vector<Synced<TaskItem>> rows{{fullTask(), someSync()},
                                             {minimalTask(), SyncMeta::fresh(created)}};
    write([&](Connection& db) {
        for (const auto& row : rows)
            TableRows::insert(db, row);
    });
    // Compares the sync columns along with the models, for a row with everything in them and for a
    // fresh one.
    EXPECT_EQ(all<Synced<TaskItem>>(), rows);
}

TEST_F(SyncedRowsTest, TasksAreStoredInTheirColumnForms) {
    write([](Connection& db) { TableRows::insert(db, Synced<TaskItem>{fullTask(), someSync()}); });
    struct Case {
        const char* column;
        DatabaseValue expected;
    };
    // The raw forms: flags are the integers 0 and 1, days are ISO dates, and times are UTC text
    // with a space and milliseconds. For example, completedAt is 09:15:30.125 plus 3600 seconds,
    // hence 10:15:30.125. Enums and ranks are stored as text, the tag list as JSON.
    const std::vector<Case> cases{
        {"dueDate", "0987-01-02"},
        {"startDate", "2024-03-01"},
        {"completedAt", "2024-03-05 10:15:30.125"},
        {"createdAt", "2024-03-05 09:15:30.125"},
        {"isCompleted", 1},
        {"isAnytime", 0},
        {"completion", 0.25},
        {"tagIds", R"(["tag-b","tag-a"])"},
        {"order", "1|hz"},
        {"type", "header"},
        {"copyAttachmentsFrom", "project:a:b"},
        {"syncState", "inflight"},
        {"failureCount", 2},
        {"lastSyncedAt", "2024-03-05 09:15:30.125"},
        {"lastError", "timeout"},
    };
    // The column names are quoted because "order" is an SQL keyword.
    for (const Case& c : cases)
        EXPECT_EQ(stored(QStringLiteral(R"(SELECT "%1" FROM task)").arg(QLatin1String(c.column))), c.expected)
            << c.column;
    // Nested values go in as JSON with their keys sorted.
    const QString recurrence = *stored(QStringLiteral("SELECT recurrence FROM task")).text();
    EXPECT_LT(recurrence.indexOf(QStringLiteral("\"dateAnchor\"")),
              recurrence.indexOf(QStringLiteral("\"repeatMode\"")));
    EXPECT_LT(recurrence.indexOf(QStringLiteral("\"exdates\"")),
              recurrence.indexOf(QStringLiteral("\"rruleString\"")));
}

TEST_F(SyncedRowsTest, AbsentValuesAreNullAndSavingClearsWhatWasThere) {
    Synced<TaskItem> row{fullTask(), someSync()};
    write([&](Connection& db) { TableRows::insert(db, row); });
    row.model = minimalTask();
    // Saving goes by primary key, so the nearly empty task needs the old id to overwrite the full
    // row and not be added beside it.
    row.model.id = fullTask().id;
    row.sync.lastError.reset();
    row.sync.inflightSince.reset();
    write([&](Connection& db) { TableRows::save(db, row); });
    EXPECT_EQ(all<Synced<TaskItem>>(), std::vector<Synced<TaskItem>>{row});
    for (const char* column : {"lastError", "inflightSince", "notes", "dueDate", "recurrence", "order"})
        EXPECT_TRUE(stored(QStringLiteral(R"(SELECT "%1" FROM task)").arg(QLatin1String(column))).isNull())
            << column;
    // An empty tag list is the exception among the cleared columns: it is stored as an empty JSON
    // array, not as NULL.
    EXPECT_EQ(stored(QStringLiteral("SELECT tagIds FROM task")), DatabaseValue("[]"));
}

TEST_F(SyncedRowsTest, ProjectsAreasAndAttachmentsRoundTrip) {
    Project project;
    project.id = ID<Project>("p");
    project.name = QStringLiteral("House");
    project.description = QStringLiteral("d");
    project.areaId = ID<Area>("a");
    project.order = LexoRank::fromRaw(QStringLiteral("0|1"));
    project.reviewInterval = 7;
    project.lastReviewedAt = created;
    project.dueDate = DayDate{2024, 12, 31};
    project.isSomedayMaybe = true;
    project.trashedAt = later;
    // Built from a typed id here, while fullTask() parses its copy source from text, so both ways
    // of making one pass through the column.
    project.copyAttachmentsFrom = AttachmentCopySource::task(ID<TaskItem>("t"));
    project.createdAt = created;
    project.updatedAt = later;

    Area area;
    area.id = ID<Area>("a");
    area.name = QStringLiteral("Home");
    area.areaType = AreaType::trash;
    area.cueColor = QStringLiteral("#AA00FF");
    area.createdAt = created;
    area.updatedAt = created;

    Attachment attachment;
    attachment.id = ID<Attachment>("att");
    attachment.remoteId = QString();
    attachment.taskId = ID<TaskItem>("t");
    attachment.filename = QStringLiteral("scan.pdf");
    attachment.mimeType = QStringLiteral("application/pdf");
    attachment.size = 1 << 20;
    attachment.isPinned = true;
    attachment.expiresAt = later;
    attachment.createdAt = created;
    attachment.updatedAt = created;

    write([&](Connection& db) {
        TableRows::insert(db, Synced<Project>{project, someSync()});
        TableRows::insert(db, Synced<Area>{area, SyncMeta::fresh(created)});
        // The attachment names task "t", of which no row exists, and the insert still has to go
        // through.
        TableRows::insert(db, Synced<Attachment>{attachment, someSync()});
    });
    EXPECT_EQ(all<Synced<Project>>(), (std::vector<Synced<Project>>{{project, someSync()}}));
    EXPECT_EQ(all<Synced<Area>>(), (std::vector<Synced<Area>>{{area, SyncMeta::fresh(created)}}));
    EXPECT_EQ(all<Synced<Attachment>>(), (std::vector<Synced<Attachment>>{{attachment, someSync()}}));
    // The attachment columns carry a capital D; queries may spell them either way.
    EXPECT_EQ(stored(QStringLiteral("SELECT remoteId FROM attachment WHERE taskId = 't'")),
              DatabaseValue(""));
    EXPECT_EQ(stored(QStringLiteral("SELECT areaType FROM area")), DatabaseValue("trash"));
}

// Each statement spoils one column of a valid row. They cover unknown or wrongly cased names, an
// impossible date, a number where text belongs, a flag outside 0 and 1, and JSON that is malformed
// or of the wrong shape.
TEST_F(SyncedRowsTest, RowsThatHoldNoRecordFailToReadNamingTheColumn) {
    struct Case {
        const char* sql;
        const char* column;
    };
    const std::vector<Case> cases{
        {"UPDATE task SET syncState = 'pending'", "syncState"},
        {"UPDATE task SET syncState = 'New'", "syncState"},
        {"UPDATE task SET type = 'note'", "type"},
        {"UPDATE task SET dueDate = '2024-13-01'", "dueDate"},
        {"UPDATE task SET startDate = 20240301", "startDate"},
        {"UPDATE task SET createdAt = 'soon'", "createdAt"},
        {"UPDATE task SET isFlagged = 2", "isFlagged"},
        {"UPDATE task SET copyAttachmentsFrom = 'task:'", "copyAttachmentsFrom"},
        {"UPDATE task SET copyAttachmentsFrom = 'Task:x'", "copyAttachmentsFrom"},
        {"UPDATE task SET tagIds = 'not json'", "tagIds"},
        {"UPDATE task SET tagIds = '[1]'", "tagIds"},
        {"UPDATE task SET recurrence = '{}'", "recurrence"},
        {"UPDATE task SET isInInbox = 'yes'", "isInInbox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // A new database for each case removes the row spoiled by the one before. The single task
        // added next is the row that the UPDATE without a WHERE clause hits.
        database = AppDatabase::inMemory(APIEnvironment::prod);
        addTask(QStringLiteral("t"));
        write([&](Connection& db) { db.execute(QString::fromLatin1(c.sql)); });
        try {
            // The result is dropped on purpose: reaching the next line means the bad value was
            // accepted.
            all<Synced<TaskItem>>();
            ADD_FAILURE() << "the row read";
        } catch (const RowDecodingError& error) {
            EXPECT_EQ(error.column(), QString::fromLatin1(c.column));
        }
    }
}

TEST_F(SyncedRowsTest, ARowWithoutItsSyncColumnsFailsToReadAsSynced) {
    addTask(QStringLiteral("t"));
    QStringList taskColumns;
    // TaskItem::fields names the task's own columns only, so the query built from it selects no
    // sync columns.
    for (const QLatin1String field : TaskItem::fields)
        taskColumns.append(u'"' + QString(field) + u'"');
    const QString sql = QStringLiteral("SELECT %1 FROM task").arg(taskColumns.join(QStringLiteral(", ")));
    database->reader().read([&](Connection& db) {
        // Reading the same query as a plain TaskItem works first, which proves that the failure
        // below comes from the missing sync columns and not from the SQL.
        EXPECT_EQ(db.fetchAll<TaskItem>(sql, {}, &TableRecord<TaskItem>::decode).size(), 1u);
        try {
            db.fetchAll<Synced<TaskItem>>(sql, {}, &TableRecord<Synced<TaskItem>>::decode);
            ADD_FAILURE() << "read without sync columns";
        } catch (const RowDecodingError& error) {
            EXPECT_EQ(error.column(), QStringLiteral("syncState"));
        }
    });
}

TEST_F(SyncedRowsTest, StoredCopySourcesAndRanksReadByTheirOwnRules) {
    struct Case {
        DatabaseValue stored;
        std::optional<QString> copySource;
    };
    // A byte array is accepted like text. A kind without an id, a kind in the wrong case and an
    // unknown kind all decode to nothing; when a whole row is read, such a value is an error
    // instead.
    const std::vector<Case> copySources{
        {"project:a:b", "project:a:b"}, {QByteArray("task:x"), "task:x"}, {"task:", std::nullopt},
        {"Task:x", std::nullopt},       {"note:x", std::nullopt},
    };
    for (const Case& c : copySources) {
        SCOPED_TRACE(c.stored.debugDescription().toStdString());
        const auto decoded = ColumnCodec<AttachmentCopySource>::decode(c.stored);
        EXPECT_EQ(decoded ? std::optional(decoded->rawValue) : std::nullopt, c.copySource);
    }
    const auto project = ColumnCodec<AttachmentCopySource>::decode(DatabaseValue("project:a:b"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->kind(), AttachmentCopySource::Kind::project);
    EXPECT_EQ(project->id(), QStringLiteral("a:b"));

    // A rank that fails validation reads as no rank rather than failing the task.
    addTask(QStringLiteral("t"));
    // The upper-case letter makes the rank invalid. Unlike a bad copy source, this does not stop
    // the task from being read.
    write([](Connection& db) { db.execute(QStringLiteral(R"(UPDATE task SET "order" = '1|A')")); });
    EXPECT_EQ(all<Synced<TaskItem>>().front().model.order, std::nullopt);
    // Trailing zeros do not count: "1|a00" reads as the same rank as "1|a".
    write([](Connection& db) { db.execute(QStringLiteral(R"(UPDATE task SET "order" = '1|a00')")); });
    EXPECT_EQ(all<Synced<TaskItem>>().front().model.order, LexoRank::fromRaw(QStringLiteral("1|a")));
}

TEST_F(SyncedRowsTest, SyncedValuesCompareTheirSyncColumnsToo) {
    Synced<TaskItem> a{minimalTask(), SyncMeta::fresh(created)};
    Synced<TaskItem> b = a;
    // The models stay equal, so only the changed sync column can make the two values differ.
    b.sync.failureCount = 1;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.id(), minimalTask().id);
}

TEST_F(SyncedRowsTest, UpdateDeleteAndSaveGoByPrimaryKey) {
    addTask(QStringLiteral("keep"));
    Synced<TaskItem> row{minimalTask(), SyncMeta::fresh(created)};
    write([&](Connection& db) {
        // No row with this id exists yet. The update reports that by returning false and adds
        // nothing, so the save after it has to insert.
        EXPECT_FALSE(TableRows::update(db, row));
        TableRows::save(db, row);
        row.model.title = QStringLiteral("Renamed");
        row.sync.markLocallyModified(later);
        // The second save finds the row and overwrites it. The count below is therefore 2, the
        // "keep" task and this one, not 3.
        TableRows::save(db, row);
    });
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM task")), DatabaseValue(2));
    EXPECT_EQ(stored(QStringLiteral("SELECT title FROM task WHERE id = 'task-2'")), DatabaseValue("Renamed"));
    // The row is found by its id, and removing it reports true. The other task must still be there
    // afterwards.
    write([&](Connection& db) { EXPECT_TRUE(TableRows::remove(db, row)); });
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(id) FROM task")), DatabaseValue("keep"));
}

} // namespace
} // namespace vorlenk
