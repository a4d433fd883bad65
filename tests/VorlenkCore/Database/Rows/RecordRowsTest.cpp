/*
 * Writes whole records to a database file, reads them back and damages single columns to see what
 * a read reports. RecordFile holds the file and can reopen it, so that what is read comes from
 * disk, and Stored hides whether a kind of record carries sync columns. The typed test covers five
 * kinds with one body, and tasks have tests of their own for column order, rarely set fields and
 * sharing of texts between rows. Failed reads are judged by the column that RowDecodingError
 * names.
 */
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Rows/SharedRowTexts.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/RecordSamples.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::RecordSamples;
using test::sampleInstant;

// Mirrors are stored without sync columns; every other kind here is a synced row.
template <class Record> struct Stored {
    using Row = Synced<Record>;
    // The sync state, count and error text are set to telling values and the instants are built
    // from different arguments, so a sync column that is dropped or swapped can make the round
    // trip unequal.
    static Row of(const Record& record) {
        return Row{record, SyncMeta{SyncState::inflight, sampleInstant(6), sampleInstant(7, 1),
                                    sampleInstant(7, 2), 3, QStringLiteral("timeout")}};
    }
    static const Record& model(const Row& row) { return row.model; }
};
// With the same three names as the general template, the typed test needs no branch for mirrors:
// the row is the record itself.
template <> struct Stored<TagMirror> {
    using Row = TagMirror;
    static Row of(const TagMirror& mirror) { return mirror; }
    static const TagMirror& model(const Row& row) { return row; }
};

// Owns a temporary directory and the one database in it. Every instance starts with an empty file,
// so tests and cases do not see each other's rows.
class RecordFile {
public:
    RecordFile() { reopen(); }
    void reopen() {
        // The old database is let go before the same path is opened again. With the assignment
        // alone, the new one would be opened while the old one still existed.
        database.reset();
        database = AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::prod);
    }
    // Whatever the body throws has to reach the caller, and so do errors from all(), because the
    // tests catch decoding errors outside.
    template <class F> auto write(F&& body) { return database->writer().write(std::forward<F>(body)); }
    template <class T> std::vector<T> all() {
        return database->reader().read([](Connection& db) { return TableRows::fetchAll<T>(db); });
    }
    // Reminders name a task, and the file checks foreign keys.
    void addTask(const QString& id) {
        write([&](Connection& db) {
            TableRows::insert(db, Synced<TaskItem>{TaskItem{.id = ID<TaskItem>(id),
                                                            .title = QStringLiteral("Task"),
                                                            .createdAt = sampleInstant(1),
                                                            .updatedAt = sampleInstant(1)},
                                                   SyncMeta::fresh(sampleInstant(1))});
        });
    }

    // Members are destroyed in reverse order, so the database is released before its directory
    // goes. Swapping these two lines would remove the directory under an open file.
    test::TempDir dir;
    std::shared_ptr<AppDatabase> database;
};

template <class Record> class RecordRowsTest : public ::testing::Test {};
using RowRecordTypes = ::testing::Types<Reminder, Tag, TagMirror, Plan, TaskCollection>;
TYPED_TEST_SUITE(RecordRowsTest, RowRecordTypes);

TYPED_TEST(RecordRowsTest, RowsRoundTripThroughTheFileWithEveryOptionalPresentAndAbsent) {
    using Kind = Stored<TypeParam>;
    RecordFile file;
    // The task must exist before a reminder that names it is inserted. For the other kinds it is
    // an extra row in another table that their reads do not touch.
    file.addTask(QStringLiteral("t1"));
    const typename Kind::Row full = Kind::of(RecordSamples<TypeParam>::full());
    const typename Kind::Row minimal = Kind::of(RecordSamples<TypeParam>::minimal());
    file.write([&](Connection& db) {
        TableRows::insert(db, full);
        TableRows::insert(db, minimal);
    });
    // Reopening makes the comparison one with what the file holds, not with anything the first
    // database object kept.
    file.reopen();
    auto rows = file.template all<typename Kind::Row>();
    // The order of fetchAll is not relied on. After sorting by id the full sample is expected
    // first, so the id of the full sample has to sort before that of the minimal one.
    std::sort(rows.begin(), rows.end(), [](const auto& left, const auto& right) {
        return Kind::model(left).id.rawValue < Kind::model(right).id.rawValue;
    });
    EXPECT_EQ(rows, (std::vector<typename Kind::Row>{full, minimal}));

    // Saving the minimal record over the full one clears what the full one held.
    TypeParam emptied = RecordSamples<TypeParam>::minimal();
    // The borrowed id is what makes save meet the existing full row. With its own id the record
    // would just replace the minimal row with the same contents.
    emptied.id = RecordSamples<TypeParam>::full().id;
    const typename Kind::Row cleared = Kind::of(emptied);
    file.write([&](Connection& db) { TableRows::save(db, cleared); });
    file.reopen();
    rows = file.template all<typename Kind::Row>();
    // One match and two rows in total show that save changed the row in place: a leftover optional
    // would give no match, and an added row would give three.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), cleared), 1);
    EXPECT_EQ(rows.size(), 2u);
}

TEST(RecordRowsValueTest, StoredFormsAreTheDocumentedColumnTexts) {
    RecordFile file;
    file.write([&](Connection& db) {
        TableRows::insert(db, Stored<Plan>::of(RecordSamples<Plan>::full()));
        TableRows::insert(db, Stored<TaskCollection>::of(RecordSamples<TaskCollection>::full()));
    });
    // The queries have no WHERE because one plan and one collection are in the file.
    const auto value = [&](const char* sql) {
        return file.database->reader().read(
            [&](Connection& db) { return db.fetchValue(QString::fromUtf8(sql)); });
    };
    // A list keeps both its order and its duplicates, so "t2" appears twice.
    EXPECT_EQ(value("SELECT taskIds FROM plan"), DatabaseValue(R"(["t2","t1","t2"])"));
    EXPECT_EQ(value("SELECT projectIds FROM plan"), DatabaseValue(R"(["p1"])"));
    // The comparison is by text, so key order and the lack of spaces count, not just equal JSON.
    EXPECT_EQ(value("SELECT optionsJSON FROM plan"), DatabaseValue(R"({"includeDue":true,"later":[1,"x"]})"));
    EXPECT_EQ(value("SELECT matchLogic FROM collection"), DatabaseValue("any"));
    EXPECT_EQ(value("SELECT syncState FROM plan"), DatabaseValue("inflight"));
}

TEST(RecordRowsValueTest, RowsThatHoldNoRecordFailToReadNamingTheColumn) {
    struct Case {
        const char* sql;
        const char* column;
        // Each read below is a lambda type of its own, so std::function is what lets them share
        // one field.
        std::function<void(RecordFile&)> read;
    };
    // The empty type_identity argument carries the record type, since a templated lambda has no
    // convenient syntax for naming it in a call. It is never used as a value.
    const auto reads = []<class Record>(std::type_identity<Record>) {
        return [](RecordFile& file) { file.all<typename Stored<Record>::Row>(); };
    };
    const auto reminders = reads(std::type_identity<Reminder>());
    const auto tags = reads(std::type_identity<Tag>());
    const auto mirrors = reads(std::type_identity<TagMirror>());
    const auto plans = reads(std::type_identity<Plan>());
    const auto collections = reads(std::type_identity<TaskCollection>());
    // Each statement leaves a value that SQLite stores but the column's type refuses. Case names
    // are compared exactly, so 'Any' is not "any". '[1]' is valid JSON and fails on its element,
    // which is no text, and 2 is no Boolean.
    const std::vector<Case> cases{
        {"UPDATE collection SET matchLogic = 'Any'", "matchLogic", collections},
        {"UPDATE collection SET matchLogic = ''", "matchLogic", collections},
        {"UPDATE collection SET sortOrder = 'first'", "sortOrder", collections},
        {"UPDATE plan SET taskIds = 'not json'", "taskIds", plans},
        {"UPDATE plan SET projectIds = '[1]'", "projectIds", plans},
        {"UPDATE plan SET isActive = 2", "isActive", plans},
        {"UPDATE plan SET syncState = 'gone'", "syncState", plans},
        {"UPDATE reminder SET scheduledAt = 'soon'", "scheduledAt", reminders},
        {"UPDATE reminder SET isSent = 'yes'", "isSent", reminders},
        {"UPDATE tag SET updatedAt = 'soon'", "updatedAt", tags},
        {"UPDATE tag SET syncState = 'New'", "syncState", tags},
        {"UPDATE tag_mirror SET createdAt = 'yesterday'", "createdAt", mirrors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // A new file per case keeps the damage of one statement from showing up in the next read.
        RecordFile file;
        file.addTask(QStringLiteral("t1"));
        file.write([&](Connection& db) {
            TableRows::insert(db, Stored<Reminder>::of(RecordSamples<Reminder>::full()));
            TableRows::insert(db, Stored<Tag>::of(RecordSamples<Tag>::full()));
            TableRows::insert(db, Stored<TagMirror>::of(RecordSamples<TagMirror>::full()));
            TableRows::insert(db, Stored<Plan>::of(RecordSamples<Plan>::full()));
            TableRows::insert(db, Stored<TaskCollection>::of(RecordSamples<TaskCollection>::full()));
            // The damage comes after the inserts, since an UPDATE on an empty table would change
            // nothing and the read would then succeed.
            db.execute(QString::fromLatin1(c.sql));
        });
        try {
            c.read(file);
            // ADD_FAILURE records the failure without returning, so the remaining cases still run.
            ADD_FAILURE() << "the row read";
        } catch (const RowDecodingError& error) {
            EXPECT_EQ(error.column(), QString::fromLatin1(c.column));
        }
    }
}

// Tasks are read by the columns' places in each statement's own rows: statements that list the columns
// in other orders, one after another on the same connection, each read the same tasks, and a row that
// lacks a column or holds a value no task has names that column.
TEST(RecordRowsValueTest, TasksReadTheSameWhateverOrderAStatementGivesTheirColumns) {
    RecordFile file;
    TaskItem full{.id = ID<TaskItem>(QStringLiteral("t1")),
                  .title = QStringLiteral("Renew the passport"),
                  .notes = QStringLiteral("Photos first"),
                  .startDate = DayDate{2024, 3, 4},
                  .dueDate = DayDate{2024, 3, 9},
                  .isFlagged = true,
                  .isAnytime = true,
                  .tagIds = {ID<Tag>(QStringLiteral("g1"))},
                  .order = LexoRank::fromRaw(QStringLiteral("0|00000a")),
                  .createdAt = sampleInstant(1),
                  .updatedAt = sampleInstant(2)};
    TaskItem minimal{.id = ID<TaskItem>(QStringLiteral("t2")),
                     .title = QStringLiteral("Call back"),
                     .isInInbox = true,
                     .createdAt = sampleInstant(3),
                     .updatedAt = sampleInstant(3)};
    file.write([&](Connection& db) {
        TableRows::insert(db, Synced<TaskItem>{full, SyncMeta::fresh(sampleInstant(1))});
        TableRows::insert(db, Synced<TaskItem>{minimal, SyncMeta::fresh(sampleInstant(3))});
    });
    // Column names and order cannot be bound as parameters, so they go into the SQL text. The
    // two-argument form of arg fills both places in one pass, so nothing inserted for %1 is
    // searched for %2.
    const auto read = [&](const QString& columns, const QString& orderBy) {
        return file.database->reader().read([&](Connection& db) {
            return db.fetchAll<TaskItem>(
                QStringLiteral("SELECT %1 FROM task ORDER BY %2").arg(columns, orderBy), {},
                &TableRecord<TaskItem>::decode);
        });
    };
    // The names come from the table itself, so a column added to the schema joins the test without
    // a change here. The quotes allow names that are SQL keywords.
    const QStringList names = file.database->reader().read([](Connection& db) {
        QStringList columns;
        db.forEach(QStringLiteral("SELECT name FROM pragma_table_info('task')"), {},
                   [&](const Row& row) { columns << u'"' + row.get<QString>(0) + u'"'; });
        return columns;
    });
    QStringList reversed = names;
    std::reverse(reversed.begin(), reversed.end());
    // The first seven columns move to the end: the eighth comes first, the seventh last. Unlike
    // the reversal, this keeps most neighbours together.
    QStringList rotated = names.mid(7) + names.mid(0, 7);
    // In the second pass every statement runs again after the others have run in between. Column
    // places remembered from another statement would then read the wrong columns and make the
    // tasks unequal.
    for (int pass = 0; pass < 2; ++pass)
        for (const QStringList& order : {names, reversed, rotated}) {
            SCOPED_TRACE(order.join(u',').toStdString());
            EXPECT_EQ(read(order.join(u','), QStringLiteral("id")), (std::vector<TaskItem>{full, minimal}));
            EXPECT_EQ(read(order.join(u','), QStringLiteral("id DESC")),
                      (std::vector<TaskItem>{minimal, full}));
        }
    try {
        // Many columns are missing here, and "notes" is the one the error must name.
        read(QStringLiteral("id, title"), QStringLiteral("id"));
        ADD_FAILURE() << "a row without the task's columns read";
    } catch (const RowDecodingError& error) {
        EXPECT_EQ(error.column(), QStringLiteral("notes"));
    }
    file.write([](Connection& db) {
        // Only t2 is damaged. The column sits at a different place in the two lists below, but
        // must be reported by the same name.
        db.execute(QStringLiteral("UPDATE task SET isFlagged = 'yes' WHERE id = 't2'"));
    });
    for (const QStringList& order : {names, reversed}) {
        try {
            read(order.join(u','), QStringLiteral("id"));
            ADD_FAILURE() << "a task whose flag is no Boolean read";
        } catch (const RowDecodingError& error) {
            EXPECT_EQ(error.column(), QStringLiteral("isFlagged"));
        }
    }
}

// Every task of the workspace is held in memory: one that sets none of the rarely set fields reads back,
// from the file and from JSON, without storing room for them, and one that sets any reads it back whole.
TEST(TaskRowRareFieldsTest, OnlyATaskThatSetsARareFieldStoresThem) {
    // The write function fills in what sets the case apart, and the flag tells whether the rare
    // fields should then take up room. Lambdas without captures convert to the plain function
    // pointer.
    struct Case {
        const char* id;
        void (*write)(TaskItem&);
        bool stored;
    };
    // A flag and a project are ordinary fields and must not cause storage. In the trashed case it
    // is trashedAt that does so, as it is set through rare. Setting a single rare field is enough.
    const std::vector<Case> cases = {
        {"plain", [](TaskItem&) {}, false},
        {"flagged in a project", [](TaskItem& t) { t.isFlagged = true, t.projectId = ID<Project>("p"); },
         false},
        {"trashed",
         [](TaskItem& t) { t.isTrashed = true, t.rare.set(&TaskRareFields::trashedAt, sampleInstant(2)); },
         true},
        {"with options", [](TaskItem& t) { t.rare.set(&TaskRareFields::optionsJSON, QStringLiteral("{}")); },
         true},
        {"a rule revision", [](TaskItem& t) { t.rare.set(&TaskRareFields::ruleRev, 2); }, true},
    };
    RecordFile file;
    std::vector<TaskItem> written;
    for (const Case& c : cases) {
        TaskItem task{.id = ID<TaskItem>(QString::fromLatin1(c.id)),
                      .title = QStringLiteral("Task"),
                      .createdAt = sampleInstant(1),
                      .updatedAt = sampleInstant(1)};
        c.write(task);
        // The vector keeps the order of the cases, so one index serves both in the checks below.
        // The copy is taken after the case's change and equals what is inserted.
        written.push_back(task);
        file.write([&](Connection& db) {
            TableRows::insert(db, Synced<TaskItem>{task, SyncMeta::fresh(sampleInstant(1))});
        });
    }
    file.reopen();
    const auto rows = file.all<Synced<TaskItem>>();
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Rows are found by id, because the order in which fetchAll returns them is not relied on.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const auto& r) { return r.model.id == written[i].id; });
        ASSERT_NE(row, rows.end()) << cases[i].id;
        EXPECT_EQ(row->model, written[i]) << cases[i].id;
        // Equal contents do not show whether room was set aside, so storage is asked for
        // separately, for the file and for JSON.
        EXPECT_EQ(row->model.rare.isStored(), cases[i].stored) << cases[i].id << " from the file";
        const TaskItem fromJson = TaskItem::fromJson(written[i].toJson());
        EXPECT_EQ(fromJson, written[i]) << cases[i].id;
        EXPECT_EQ(fromJson.rare.isStored(), cases[i].stored) << cases[i].id << " from JSON";
    }
}

// A read of many tasks takes their ids from shared texts, and their tag lists in the form the writers
// store without the JSON parser: whatever a row holds, it reads as a task read alone reads it, or fails
// naming the same column; and rows naming the same record or parent hold one text and one stored id for it,
// and rows due the same day one stored day.
TEST(RecordRowsValueTest, TasksReadWithSharedIdsReadAsTasksReadAlone) {
    struct Case {
        const char* change;
        // The column a read of the row fails on; none when it reads.
        const char* failing = nullptr;
        // Whether the ids are texts to share (not empty, not blobs).
        bool shares = true;
    };
    const std::vector<Case> cases{
        {"UPDATE task SET tagIds = '[]'"},
        {R"(UPDATE task SET tagIds = '["g1"]')"},
        {R"(UPDATE task SET tagIds = '["g1","g2","g1"]')"},
        {R"(UPDATE task SET tagIds = '[ "g1" , "g2" ]')"},
        {R"(UPDATE task SET tagIds = '["g\"1","g\\2","\u00e9"]')"},
        {R"(UPDATE task SET tagIds = '["é","x"]')"},
        {R"(UPDATE task SET tagIds = '["",""]')", nullptr, false},
        {R"(UPDATE task SET tagIds = '["g1",]')", "tagIds"},
        {R"(UPDATE task SET tagIds = '["g1"')", "tagIds"},
        {R"(UPDATE task SET tagIds = '["g1""g2"]')", "tagIds"},
        {R"(UPDATE task SET tagIds = '["g1"]]')", "tagIds"},
        {R"(UPDATE task SET tagIds = '[["g1"]]')", "tagIds"},
        {"UPDATE task SET tagIds = '[1]'", "tagIds"},
        {"UPDATE task SET tagIds = 'not json'", "tagIds"},
        {R"(UPDATE task SET tagIds = '{"g1":1}')", "tagIds"},
        {"UPDATE task SET areaId = 'é', projectId = 'é'"},
        {"UPDATE task SET projectId = ''", nullptr, false},
        {"UPDATE task SET projectId = x'ff'", "projectId"},
        {"UPDATE task SET parentId = x'70', projectId = x'70'", nullptr, false},
        {"UPDATE task SET dueDate = 'not a day'", "dueDate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        RecordFile file;
        file.write([&](Connection& db) {
            // "p" goes in first because the other two name it as their parent, and the read by
            // rowid then gives p, t1, t2 at places 0, 1 and 2.
            for (const char* id : {"p", "t1", "t2"}) {
                TaskItem task{.id = ID<TaskItem>(QString::fromLatin1(id)),
                              .title = QStringLiteral("Call back"),
                              .dueDate = DayDate{2026, 5, 1},
                              .projectId = ID<Project>(QStringLiteral("project")),
                              .createdAt = sampleInstant(1),
                              .updatedAt = sampleInstant(1)};
                TableRows::insert(db, Synced<TaskItem>{task, SyncMeta::fresh(sampleInstant(1))});
            }
            db.execute(QStringLiteral("UPDATE task SET parentId = 'p' WHERE id <> 'p'"));
            // The changes carry no WHERE of their own, so the condition added here spares p. It
            // stays readable in every case and keeps the values the others are compared with.
            db.execute(QString::fromUtf8(c.change) + QStringLiteral(" WHERE id <> 'p'"));
        });
        // Gives the column a read failed on, or an empty text when it succeeded, so that both ways
        // of reading can be compared by outcome.
        const auto failureOf = [](const auto& read) -> QString {
            try {
                read();
                return {};
            } catch (const RowDecodingError& error) {
                return error.column();
            }
        };
        file.database->reader().read([&](Connection& db) {
            // One object serves all rows of the read; sharing between rows comes from passing the
            // same one each time.
            SharedRowTexts ids;
            std::vector<TaskItem> alone;
            std::vector<TaskItem> shared;
            db.forEach(QStringLiteral("SELECT * FROM task ORDER BY rowid"), {}, [&](const Row& row) {
                // A decode that throws does so before push_back runs, so a failed row adds to
                // neither vector and both stay in step.
                const QString failed =
                    failureOf([&] { alone.push_back(TableRecord<TaskItem>::decode(row)); });
                EXPECT_EQ(
                    failureOf([&] { shared.push_back(TableRecord<TaskItem>::decodeSharing(row, ids)); }),
                    failed);
            });
            EXPECT_EQ(shared, alone);
            const bool reads = c.failing == nullptr;
            // With a bad column t1 and t2 both fail and p alone is left. The size must be certain
            // before the indexing below.
            ASSERT_EQ(alone.size(), reads ? 3u : 1u);
            // This leaves the lambda only, so the check on the whole table after the read still
            // runs.
            if (!reads || !c.shares)
                return;
            // The parent named by t1 must use the very text that p holds as its own id, so sharing
            // reaches across different columns.
            EXPECT_TRUE(shared[1].parentId->rawValue.isSharedWith(shared[0].id.rawValue));
            EXPECT_TRUE(shared[2].parentId->rawValue.isSharedWith(shared[1].parentId->rawValue));
            EXPECT_TRUE(shared[2].projectId->rawValue.isSharedWith(shared[1].projectId->rawValue));
            // And one stored id, which reading it, even through a task that may be written, leaves shared.
            EXPECT_TRUE(shared[2].parentId.sharesValueWith(shared[1].parentId));
            EXPECT_TRUE(shared[2].projectId.sharesValueWith(shared[1].projectId));
            // p was written with the same due day as t2, so even the first row's day is the shared
            // one.
            EXPECT_TRUE(shared[2].dueDate.sharesValueWith(shared[0].dueDate));
            ASSERT_EQ(shared[2].tagIds.size(), shared[1].tagIds.size());
            // Two empty lists have no values to share, so false is expected for '[]' and true for
            // any list with tags.
            EXPECT_EQ(shared[2].tagIds.sharesValuesWith(shared[1].tagIds), !shared[1].tagIds.empty());
            for (std::size_t tag = 0; tag < shared[1].tagIds.size(); ++tag)
                EXPECT_TRUE(shared[2].tagIds[tag].rawValue.isSharedWith(shared[1].tagIds[tag].rawValue));
        });
        // The ordinary read of the whole table must fail on the same column as the row-by-row
        // reads.
        if (c.failing) {
            try {
                file.all<TaskItem>();
                ADD_FAILURE() << "the row read";
            } catch (const RowDecodingError& error) {
                EXPECT_EQ(error.column(), QString::fromLatin1(c.failing));
            }
        }
    }
}

} // namespace
} // namespace vorlenk
