/*
 * Checks how tasks, their tag links and their attachment rows are written and deleted in a
 * database file. The fixture saves through the writer and reads back in a separate call, once as a
 * whole task and once as raw link rows, because a task's tags are visible in both places and must
 * agree. The largest test runs the same edits through a whole save and through a save over the row
 * as read, in two databases, and compares their dumps. The last one covers hard deletion.
 */
#include "VorlenkCore/Database/Writers/TaskWriter.h"

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "support/DatabaseDump.h"
#include "support/TempDir.h"

#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The 125 milliseconds make a round trip fail if the stored time is cut to whole seconds.
const QDateTime created(QDate(2024, 2, 1), QTime(9, 0, 0, 125), QTimeZone::utc());

// Gives the smallest task these tests need: an id, a title, equal creation and update times, the
// given tags in the given order and a fresh sync state. Tests change the result before saving it.
Synced<TaskItem> row(const char* id, std::vector<ID<Tag>> tagIds) {
    TaskItem item;
    item.id = id;
    item.title = QStringLiteral("Write");
    item.tagIds = std::move(tagIds);
    item.createdAt = created;
    item.updatedAt = created;
    return {item, SyncMeta::fresh(created)};
}

class TaskWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::dev);
    }

    void save(const Synced<TaskItem>& synced) {
        database->writer().write([&](Connection& db) { TaskWriter::save(db, synced); });
    }

    // The task's links in the order they were inserted.
    QStringList links(const char* taskId) {
        return database->reader().read([&](Connection& db) {
            QStringList tags;
            // Sorting by rowid shows the order in which the links were inserted, which the tests
            // compare with the order of the tag list.
            db.forEach(QStringLiteral(R"(SELECT "tagId" FROM "task_tags" WHERE "taskId" = ? ORDER BY rowid)"),
                       {taskId}, [&](const Row& r) { tags.append(r.get<QString>(0)); });
            return tags;
        });
    }

    // Yields no value when the task has no row. Callers that dereference it directly rely on
    // having saved the task first.
    std::optional<Synced<TaskItem>> stored(const char* id) {
        return database->reader().read([&](Connection& db) { return TaskQueries::fetchSynced(db, id); });
    }

    qint64 count(const char* table) {
        return *database->reader()
                    .read([&](Connection& db) {
                        // A table name cannot be bound as a parameter, so it is joined into the
                        // text; callers pass literals only. The count query returns one row even
                        // for an empty table, so its value can be dereferenced.
                        return db.fetchValue(QStringLiteral(R"(SELECT count(*) FROM ")") + table + u'"');
                    })
                    .integer();
    }

    // Members are destroyed in reverse order, so the fixture lets go of the database before the
    // directory that holds its file is removed. Keep the directory declared first.
    test::TempDir dir;
    std::shared_ptr<AppDatabase> database;
};

TEST_F(TaskWriterTest, SavingKeepsTheTagLinksExact) {
    struct Step {
        const char* name;
        std::vector<ID<Tag>> tagIds;
        QStringList expectedLinks;
        std::vector<ID<Tag>> expectedColumn;
    };
    // The steps run in order on the same task, each starting from the links the one before it
    // left. After a, b the list c, a must drop b and put a behind c, although a was linked
    // already. The list d, b, d, b, e keeps the first place of each tag and ends as d, b, e, both
    // in the links and in the task read back.
    const std::vector<Step> steps = {
        {"insert of a new row", {"a", "b"}, {"a", "b"}, {"a", "b"}},
        {"update replaces the links", {"c", "a"}, {"c", "a"}, {"c", "a"}},
        {"order of the list is the order of the inserts", {"b", "a"}, {"b", "a"}, {"b", "a"}},
        {"a repeated tag is stored once, first place kept",
         {"d", "b", "d", "b", "e"},
         {"d", "b", "e"},
         {"d", "b", "e"}},
        {"empty list removes every link", {}, {}, {}},
    };
    for (const Step& step : steps) {
        save(row("t", step.tagIds));
        EXPECT_EQ(links("t"), step.expectedLinks) << step.name;
        EXPECT_EQ(stored("t")->model.tagIds, step.expectedColumn) << step.name;
    }
    // Five saves under one id must leave one row, so the later ones updated it.
    EXPECT_EQ(count("task"), 1);
}

TEST_F(TaskWriterTest, LinksOfOtherTasksStay) {
    save(row("one", {"a", "b"}));
    save(row("two", {"a"}));
    // Both tasks carry tag a, so emptying the first one's list must remove links by task and not
    // by tag.
    save(row("one", {}));
    EXPECT_EQ(links("two"), QStringList{"a"});
}

TEST_F(TaskWriterTest, EveryColumnAndTheSyncStateRoundTrip) {
    // The fields are set to values other than their defaults, so a column left out of the write or
    // the read shows up as a difference.
    Synced<TaskItem> full = row("full", {"x"});
    TaskItem& t = full.model;
    t.notes = QStringLiteral("notes");
    t.isCompleted = true;
    t.completion = 0.5;
    t.completedAt = created.addSecs(60);
    t.startDate = DayDate{2024, 2, 3};
    t.dueDate = DayDate{2024, 2, 29};
    t.isFlagged = true;
    t.isWaitingFor = true;
    t.isLogged = true;
    t.areaId = "area";
    t.projectId = "project";
    t.parentId = "parent";
    t.order = LexoRank::fromRaw(QStringLiteral("0|i"));
    t.type = TaskType::header;
    t.rare.set(&TaskRareFields::loggedProjectName, QStringLiteral("P"));
    t.rare.set(&TaskRareFields::optionsJSON, QStringLiteral("{}"));
    t.rare.set(&TaskRareFields::ruleRev, 3);
    t.rare.set(&TaskRareFields::ruleAckedRev, 2);
    t.ruleCreatePending = true;
    t.updatedAt = created.addSecs(120);
    full.sync = SyncMeta{SyncState::inflight,  created, created.addSecs(120),
                         created.addSecs(130), 4,       QStringLiteral("timeout")};
    save(full);
    EXPECT_EQ(stored("full"), full);

    // The second save meets an existing row and so covers the update. The edit also moves the
    // state from inflight to updated, which is checked on the stored row.
    full.sync.markLocallyModified(created.addSecs(200));
    full.model.title = QStringLiteral("Rewritten");
    save(full);
    EXPECT_EQ(stored("full"), full);
    EXPECT_EQ(stored("full")->sync.syncState, SyncState::updated);
}

// Writing over the row as just read sets only what changed, yet leaves the database exactly as a whole
// save of the same row does.
TEST_F(TaskWriterTest, WritingOverTheRowAsReadEndsAsAWholeSave) {
    // Each edit changes a copy of the saved row, and the name is printed when the two databases
    // differ.
    struct Case {
        const char* what;
        std::function<void(Synced<TaskItem>&)> edit;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](Synced<TaskItem>&) {}},
        {"the title", [](Synced<TaskItem>& r) { r.model.title = QStringLiteral("Rewritten"); }},
        {"the sync stamp only", [](Synced<TaskItem>& r) { r.sync.lastSyncedAt = created.addSecs(30); }},
        {"the tags reordered",
         [](Synced<TaskItem>& r) {
             r.model.tagIds = {"b", "a"};
         }},
        {"a tag repeated",
         [](Synced<TaskItem>& r) {
             r.model.tagIds = {"a", "a", "b"};
         }},
        {"the tags emptied", [](Synced<TaskItem>& r) { r.model.tagIds = {}; }},
        {"indexed columns among others",
         [](Synced<TaskItem>& r) {
             // Several columns change at once, in the task and in its sync state, so one partial
             // write has to carry them together.
             r.model.projectId = ID<Project>("p");
             r.model.dueDate = DayDate{2024, 3, 1};
             r.model.order = LexoRank::fromRaw(QStringLiteral("0|k"));
             r.model.notes = QStringLiteral("more");
             r.sync.syncState = SyncState::updated;
         }},
        {"a column cleared", [](Synced<TaskItem>& r) { r.model.notes.reset(); }},
        {"the same instants in another zone",
         [](Synced<TaskItem>& r) {
             // A fixed offset of one hour, so 09:00 UTC becomes 10:00 on the clock while the
             // instant stays the same. QDateTime compares instants, so the edited times equal the
             // old ones.
             const QTimeZone berlin(3600);
             r.model.createdAt = r.model.createdAt.toTimeZone(berlin);
             r.model.updatedAt = r.model.updatedAt.toTimeZone(berlin);
         }},
        {"a completion and its instant",
         [](Synced<TaskItem>& r) {
             r.model.completion = 0.5;
             r.model.completedAt = created.addSecs(60);
         }},
        {"a repeat rule set",
         [](Synced<TaskItem>& r) {
             RecurrenceRule rule;
             rule.rruleString = QStringLiteral("FREQ=WEEKLY");
             rule.dtstart = DayDate{2024, 2, 5};
             r.model.rare.set(&TaskRareFields::recurrence, rule);
             r.model.isTemplate = true;
         }},
        {"the key in another letter case",
         [](Synced<TaskItem>& r) { r.model.id = ID<TaskItem>(r.model.id.rawValue.toUpper()); }},
        {"the key in another letter case with a tag repeated",
         [](Synced<TaskItem>& r) {
             // This is the thirteenth case, so the id goes from t13 to T13 while the tag list
             // shrinks to a single b. The key and the links change in one write.
             r.model.id = ID<TaskItem>(r.model.id.rawValue.toUpper());
             r.model.tagIds = {"b", "b"};
         }},
    };
    // The reference database: it gets the same rows, written by whole saves alone.
    const auto wholeSaves =
        AppDatabase::atPath(dir.file(QStringLiteral("whole.sqlite")), APIEnvironment::dev);
    int n = 0;
    for (const Case& c : cases) {
        // Each case has its own id, from t1 upwards. Earlier rows stay in both databases, so every
        // dump also shows whether a later write disturbed them.
        const std::string id = "t" + std::to_string(++n);
        Synced<TaskItem> base = row(id.c_str(), {"a", "b"});
        base.model.notes = QStringLiteral("notes");
        Synced<TaskItem> edited = base;
        c.edit(edited);
        wholeSaves->writer().write([&](Connection& db) {
            TaskWriter::save(db, base);
            TaskWriter::save(db, edited);
        });
        database->writer().write([&](Connection& db) {
            TaskWriter::save(db, base);
            // The row is read back within the same write, so what is compared with the edit is
            // what the database holds and not the object that was saved. A failed assertion leaves
            // only this lambda; the dumps are still compared afterwards.
            const auto before = TaskQueries::fetchSynced(db, id.c_str());
            ASSERT_TRUE(before) << c.what;
            TaskWriter::saveOver(db, *before, edited);
        });
        const auto dump = [](AppDatabase& on) {
            return on.reader().read([](Connection& db) { return test::dumpDatabase(db); });
        };
        EXPECT_TRUE(test::sameDump(dump(*database), dump(*wholeSaves))) << c.what;
    }
}

TEST_F(TaskWriterTest, HardDeleteRemovesTheRowItsLinksAndItsAttachmentRows) {
    save(row("doomed", {"a", "b"}));
    save(row("kept", {"a"}));
    database->writer().write([](Connection& db) {
        const DatabaseValue at = ColumnCodec<QDateTime>::encode(created);
        // Four attachment rows: two for the doomed task, one whose owner has no task row, and one
        // for the task that stays. The two deletions remove three and leave one.
        for (const char* owner : {"doomed", "doomed", "orphan", "kept"})
            db.execute(QStringLiteral(
                           R"(INSERT INTO "attachment" ("id", "taskID", "filename", "createdAt", "updatedAt")
                                  VALUES (?, ?, ?, ?, ?))"),
                       {QUuid::createUuid().toString(), owner, "f.txt", at, at});
    });
    database->writer().write([](Connection& db) {
        TaskWriter::hardDelete(db, "doomed");
        // No such task was saved, yet its attachment row has to go too, so the cleanup may not
        // depend on finding the task.
        TaskWriter::hardDelete(db, "orphan");
    });
    EXPECT_EQ(stored("doomed"), std::nullopt);
    EXPECT_TRUE(links("doomed").isEmpty());
    EXPECT_EQ(links("kept"), QStringList{"a"});
    EXPECT_EQ(count("attachment"), 1);
    EXPECT_EQ(count("task"), 1);
}

} // namespace
} // namespace vorlenk
