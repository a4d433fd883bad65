/*
 * Tests how the changed columns of a record are found and how an update then writes them.
 * TableRows::changedColumns is run on two records and on their two encodings, which must agree: no
 * value when nothing changed, otherwise the key followed by the columns that differ. Tally, with
 * an encoder of its own, covers a column that isn't a plain field. The last test passes such
 * values to TableRows::update and checks which row is hit and what is left untouched.
 */
#include "VorlenkCore/Database/Rows/ChangedColumns.h"

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk {

namespace {

// A record whose encoder sets one column from a sum of two fields, not from a field of its own.
struct Tally {
    QString id;
    // Feeds two columns, its own and "total", so changing it alone marks both.
    qint64 first = 0;
    // Has no column of its own; a change here can be seen only through "total".
    qint64 second = 0;
    QString label;
    bool operator==(const Tally&) const = default;
};

} // namespace

// A specialisation has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed before it and opened again after it.
template <> struct TableRecord<Tally> {
    static void encode(const Tally& tally, RowValues& values) {
        // id, first and label are passed as members of the tally, while the sum is a temporary
        // that exists only for the call and so can't be traced back to a field.
        values.set(QStringLiteral("id"), tally.id)
            .set(QStringLiteral("first"), tally.first)
            .set(QStringLiteral("total"), tally.first + tally.second)
            .set(QStringLiteral("label"), tally.label);
    }
};

namespace {

// The 125 milliseconds matter: instants that were cut to whole seconds would hide the change of
// one millisecond tested below.
const QDateTime created(QDate(2024, 2, 1), QTime(9, 0, 0, 125), QTimeZone::utc());
// The column that identifies a row. It leads the expected lists even though its value hasn't
// changed, because an update needs it to find the row.
const QStringList key{QStringLiteral("id")};

Synced<TaskItem> task() {
    // Notes and two tags are filled in so that the cases have something to clear and to reorder.
    TaskItem item;
    item.id = "t1";
    item.title = QStringLiteral("Write");
    item.notes = QStringLiteral("notes");
    item.tagIds = {ID<Tag>("a"), ID<Tag>("b")};
    item.createdAt = created;
    item.updatedAt = created;
    return {item, SyncMeta::fresh(created)};
}

// The column names of a result, or none.
std::optional<QStringList> names(const std::optional<RowValues>& values) {
    // Keeps "nothing changed" apart from an empty list of columns.
    if (!values)
        return std::nullopt;
    QStringList columns;
    for (const auto& column : values->columns())
        columns.append(column.first);
    return columns;
}

// Comparing the records field by field gives exactly the columns that comparing their whole encodings
// value by value gives, with the same values.
TEST(ChangedColumnsTest, FieldsCompareAsTheirEncodingsDo) {
    struct Case {
        const char* what;
        // Applied to a copy of the base record; whatever it leaves alone must not appear in the
        // result.
        std::function<void(Synced<TaskItem>&)> edit;
        // Compared in order, and the order is that of the encoding, not of the edits: the combined
        // case sets isFlagged before dueDate, yet dueDate is listed first.
        std::optional<QStringList> expected;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Synced<TaskItem>&) {}, std::nullopt},
        {"the title", [](Synced<TaskItem>& r) { r.model.title = QStringLiteral("Rewrite"); },
         QStringList{"id", "title"}},
        {"the notes cleared", [](Synced<TaskItem>& r) { r.model.notes.reset(); }, QStringList{"id", "notes"}},
        {"the same instants in another zone",
         [](Synced<TaskItem>& r) {
             // The wall clock moves from 09:00 to 10:00 here and to 07:00 on the next line, but
             // the instants stay equal, so no column may be reported.
             r.model.createdAt = r.model.createdAt.toTimeZone(QTimeZone(3600));
             r.model.updatedAt = r.model.updatedAt.toTimeZone(QTimeZone(-7200));
         },
         std::nullopt},
        {"an instant a millisecond later",
         [](Synced<TaskItem>& r) { r.model.updatedAt = created.addMSecs(1); },
         QStringList{"id", "updatedAt"}},
        {"the tags reordered",
         [](Synced<TaskItem>& r) {
             // The same two tags in another order count as a change, because the list is compared
             // by position.
             r.model.tagIds = {ID<Tag>("b"), ID<Tag>("a")};
         },
         QStringList{"id", "tagIds"}},
        {"a repeat rule set",
         [](Synced<TaskItem>& r) {
             RecurrenceRule rule;
             rule.rruleString = QStringLiteral("FREQ=DAILY");
             r.model.rare.set(&TaskRareFields::recurrence, rule);
         },
         QStringList{"id", "recurrence"}},
        {"the sync stamp only", [](Synced<TaskItem>& r) { r.sync.lastSyncedAt = created.addSecs(30); },
         QStringList{"id", "lastSyncedAt"}},
        {"fields and sync columns together",
         [](Synced<TaskItem>& r) {
             r.model.isFlagged = true;
             r.model.dueDate = DayDate{2024, 3, 1};
             r.model.order = LexoRank::fromRaw(QStringLiteral("0|k"));
             r.sync.syncState = SyncState::updated;
             r.sync.failureCount = 2;
         },
         QStringList{"id", "dueDate", "isFlagged", "order", "syncState", "failureCount"}},
        {"the key in another letter case, nothing else", [](Synced<TaskItem>& r) { r.model.id = "T1"; },
         std::nullopt /* every column: checked below */},
    };
    const auto whole = TableRows::encode(task());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Synced<TaskItem> before = task();
        Synced<TaskItem> after = before;
        c.edit(after);
        const auto byField = TableRows::changedColumns(before, after, key);
        const auto byValue =
            TableRows::changedColumns(TableRows::encode(before), TableRows::encode(after), key);
        // Compares the values along with the names, so a right column carrying the old value would
        // fail too.
        EXPECT_EQ(byField, byValue);
        if (after.model.id != before.model.id) {
            // Another key is another row: it is written whole.
            ASSERT_TRUE(byField);
            EXPECT_EQ(*byField, TableRows::encode(after));
        } else {
            EXPECT_EQ(names(byField), c.expected);
        }
    }
}

// A column set from anything but a field of the record cannot be compared field by field: the two
// encodings are compared instead, so a change that shows only in that column is still found.
TEST(ChangedColumnsTest, AColumnComputedByTheEncoderIsComparedByItsValue) {
    struct Case {
        const char* what;
        Tally after;
        std::optional<QStringList> expected;
    };
    // The sum starts at 1 + 2 = 3. Raising second to 5 makes it 6, so "total" is reported;
    // swapping the two to 2 and 1 keeps it at 3, so only "first" is.
    const Tally before{QStringLiteral("x"), 1, 2, QStringLiteral("l")};
    const std::vector<Case> cases = {
        {"nothing", before, std::nullopt},
        {"only the field behind the sum",
         {QStringLiteral("x"), 1, 5, QStringLiteral("l")},
         QStringList{"id", "total"}},
        {"a field and the sum",
         {QStringLiteral("x"), 4, 2, QStringLiteral("l")},
         QStringList{"id", "first", "total"}},
        {"a plain field", {QStringLiteral("x"), 1, 2, QStringLiteral("m")}, QStringList{"id", "label"}},
        {"two changes that leave the sum",
         {QStringLiteral("x"), 2, 1, QStringLiteral("l")},
         QStringList{"id", "first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(names(TableRows::changedColumns(before, c.after, key)), c.expected);
    }
}

// An update finds its row by the key and sets the other columns; values of the key alone still find it.
TEST(ChangedColumnsTest, AnUpdateFindsItsRowByTheKey) {
    struct Case {
        const char* what;
        RowValues values;
        // What update() should return: whether a row matched the key, not whether a value changed.
        // The key alone sets nothing and still gives true.
        bool found;
        // The title of t1 afterwards, which stays "Write" when the key matched no row.
        QString title;
    };
    test::TempDir dir;
    const auto database =
        AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::dev);
    // Column names match the key in any letter case, so "ID" serves as "id", but key values are
    // compared exactly, so "T1" doesn't find t1.
    const std::vector<Case> cases = {
        {"the key and a column",
         RowValues()
             .set(QStringLiteral("id"), QStringLiteral("t1"))
             .set(QStringLiteral("title"), QStringLiteral("Changed")),
         true, QStringLiteral("Changed")},
        {"a column and the key named in capitals",
         RowValues()
             .set(QStringLiteral("title"), QStringLiteral("Again"))
             .set(QStringLiteral("ID"), QStringLiteral("t1")),
         true, QStringLiteral("Again")},
        {"the key alone", RowValues().set(QStringLiteral("id"), QStringLiteral("t1")), true,
         QStringLiteral("Write")},
        {"a key no row has",
         RowValues()
             .set(QStringLiteral("id"), QStringLiteral("t9"))
             .set(QStringLiteral("title"), QStringLiteral("Lost")),
         false, QStringLiteral("Write")},
        {"the key in another letter case",
         RowValues()
             .set(QStringLiteral("id"), QStringLiteral("T1"))
             .set(QStringLiteral("title"), QStringLiteral("Lost")),
         false, QStringLiteral("Write")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database->writer().write([&](Connection& db) {
            // Each case starts from the same single task. Nothing here deletes from "task_tags",
            // yet the link is inserted each time and must count as one, so removing the task has
            // to remove its links as well.
            db.execute(QStringLiteral(R"(DELETE FROM "task")"));
            TableRows::insert(db, task());
            db.execute(QStringLiteral(R"(INSERT INTO "task_tags" ("taskId", "tagId") VALUES ('t1', 'a'))"));
            EXPECT_EQ(TableRows::update(db, QStringLiteral("task"), key, c.values), c.found);
            EXPECT_EQ(db.fetchValue(QStringLiteral(R"(SELECT "title" FROM "task" WHERE "id" = 't1')")),
                      DatabaseValue(c.title));
            // A key without a match must not add a row, so the count stays at one.
            EXPECT_EQ(db.fetchValue(QStringLiteral(R"(SELECT count(*) FROM "task")")), DatabaseValue(1));
            // Shows that the update left the task's link in place.
            EXPECT_EQ(db.fetchValue(QStringLiteral(R"(SELECT count(*) FROM "task_tags")")), DatabaseValue(1));
        });
    }
}

} // namespace
} // namespace vorlenk
