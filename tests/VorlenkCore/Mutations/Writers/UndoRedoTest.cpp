/*
 * Applies mutations to seeded rows and checks that undo and redo bring back exact database dumps.
 * Each UndoCase pairs a seeding function with a list of mutations, and one parameterised test runs
 * them in order, each on the state the previous one left. The last test looks at how undo writes
 * instead of what it writes: temporary triggers log any write to columns or tag links that a move
 * to the trash has no reason to touch.
 */
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "WriterFixture.h"

#include <functional>

namespace vorlenk::test {
namespace {

// Each case seeds never-synced rows and applies its mutations with the clock standing still, so that
// undo and redo must give back every row, sync columns included, exactly as it was.
struct UndoCase {
    const char* name;
    std::function<void(WriterFixture&)> seed;
    std::vector<Mutation> mutations;
};

class UndoRedoTest : public WriterFixture, public testing::WithParamInterface<UndoCase> {};

TEST_P(UndoRedoTest, RestoresEveryRow) {
    clock->set(at(1));
    GetParam().seed(*this);
    for (const Mutation& mutation : GetParam().mutations) {
        SCOPED_TRACE(mutation.caseName().toStdString());
        // Taken inside the loop, so undo is measured against the state just before this mutation
        // and not against the seeded state.
        const DatabaseDump before = dump();
        const ChangeSet changes = handler.apply(mutation);
        expectStamped(changes, at(1));
        const DatabaseDump after = dump();
        // A mutation that changed nothing would pass every undo and redo check below without
        // proving anything.
        EXPECT_NE(after, before);
        // Twice round, so nothing is lost across apply, undo, redo, undo.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            undo.undo();
            EXPECT_EQ(dump(), before);
            // Each round ends with a redo, so the next mutation in the list starts from the
            // applied state.
            undo.redo();
            EXPECT_EQ(dump(), after);
        }
    }
}

// Builds project "p", a parent task with subtasks "c1" and "c2", and a reminder on "c1". The
// parent starts outside the project, so the moves in the cases below are real changes. Passing
// null leaves the parent without options.
void family(WriterFixture& f, const char* parentOptions = nullptr) {
    f.seed(WriterFixture::project("p"), SyncState::created);
    TaskItem parent = WriterFixture::task("parent", "Parent");
    if (parentOptions)
        parent.rare.set(&TaskRareFields::optionsJSON, QString::fromUtf8(parentOptions));
    f.seed(parent, SyncState::created);
    f.seed(WriterFixture::subtask("c1", "parent"), SyncState::created);
    f.seed(WriterFixture::subtask("c2", "parent"), SyncState::created);
    // Hangs on "c1", so a case that deletes "c1" has a dependent row to account for as well.
    f.seed(Reminder{"r", "c1", at(20), std::nullopt, false, at(1), at(1)}, SyncState::created);
}

// Options for the parent task: completing it creates a new task, and the case that uses this then
// sets the parent back to not completed, which must also undo cleanly.
const char* followUp = R"({"onComplete":[{"gtd":"today","title":"Next: {title}","type":"createTask"}]})";

// The mutations inside one case depend on each other's order: "c1" is reopened only after
// completing "parent", for example. The last lambda turns the case name into the test name, so
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Writers, UndoRedoTest,
    testing::Values(
        UndoCase{"creation",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::CreateTask{WriterFixture::task("n"), std::nullopt},
                  Mutation::CreateTask{WriterFixture::subtask("c3", "parent"), std::nullopt}}},
        UndoCase{"completionWithSubtasksAndParent",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::SetCompleted{{"parent"}, true}, Mutation::SetCompleted{{"c1"}, false},
                  Mutation::SetCompletion{{"c2"}, 0.5}}},
        UndoCase{"completionPropagatingToParent",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::SetCompleted{{"c1", "c2"}, true}}},
        UndoCase{"movesWithSubtaskAlignment",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::AssignToProject{{"c1"}, "p"}, Mutation::AssignToArea{{"parent"}, "x"}}},
        UndoCase{"deletionOfNeverSyncedTask",
                 [](WriterFixture& f) {
                     family(f);
                     // One attachment the server has never seen and one, by the default state,
                     // that is already synced. Deleting the task has to be undone for both kinds.
                     f.seedAttachment("a-local", "c1", SyncState::created);
                     f.seedAttachment("a-uploaded", "c1");
                 },
                 {Mutation::DeleteTasks{{"c1"}}}},
        UndoCase{"trash",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::TrashTasks{{"parent"}, TrashScope::thisTask, true, std::nullopt},
                  Mutation::TrashProject{"p", TrashContents::trash, std::nullopt}}},
        UndoCase{"followUpCreationAndTakeBack",
                 [](WriterFixture& f) { family(f, followUp); },
                 {Mutation::SetCompleted{{"parent"}, true}, Mutation::SetCompleted{{"parent"}, false}}},
        UndoCase{"projects",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::CreateProject{WriterFixture::project("q")},
                  Mutation::CompleteProject{"p", RemainingTasks::complete},
                  Mutation::ReorderProjects{{"p"}, std::nullopt, RankPosition<ID<Project>>::start()},
                  Mutation::DeleteProject{"p", DeleteContents::keep}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A change to many rows and its undo write each row's changed columns only: the columns neither touches
// (and the indexes over them) and the tag links of tasks whose tags stay are never written.
using ChangedColumnsOnlyTest = WriterFixture;

TEST_F(ChangedColumnsOnlyTest, AMoveToTheTrashAndItsUndoLeaveTheOtherColumnsAndTheTagLinksAlone) {
    clock->set(at(1));
    Tag tag;
    tag.id = ID<Tag>("tag-1");
    tag.name = QStringLiteral("Errands");
    tag.createdAt = tag.updatedAt = at(1);
    seed(tag);
    std::vector<ID<TaskItem>> ids;
    for (const char* id : {"a", "b", "c"}) {
        TaskItem item = task(id);
        // Every task carries a tag, so there is a link row that a careless delete and reinsert
        // would disturb.
        item.tagIds = {tag.id};
        seed(item);
        ids.push_back(ID<TaskItem>(id));
    }
    // Temporary tables and triggers exist only on the SQLite connection that made them, so they
    // are created on the writer, where the mutations run.
    database->writer().write([](Connection& db) {
        // An UPDATE OF trigger fires when a listed column is named in the statement, even if the
        // value stays the same. That catches rewriting a whole row with equal values, which a dump
        // cannot show.
        db.executeScript(QStringLiteral(R"(
CREATE TEMP TABLE "written" ("what" TEXT);
CREATE TEMP TRIGGER "notes_other_columns" AFTER UPDATE OF "title", "notes", "projectId", "order", "dueDate"
ON "task" BEGIN INSERT INTO "written" VALUES ('column ' || NEW."id"); END;
CREATE TEMP TRIGGER "notes_links" AFTER DELETE ON "task_tags"
BEGIN INSERT INTO "written" VALUES ('links ' || OLD."taskId"); END;
)"));
    });
    // These rows are not seeded as never synced, so the comparison leaves their sync columns out.
    const DatabaseDump before = dumpWithoutSync();

    handler.apply(Mutation::TrashTasks{ids, TrashScope::thisTask, true, std::nullopt});
    // Confirms that the move really happened, since an empty log would otherwise prove nothing.
    for (const ID<TaskItem>& id : ids)
        EXPECT_TRUE(stored(id)->model.isTrashed) << id.rawValue.toString().toStdString();
    undo.undo();

    EXPECT_EQ(dumpWithoutSync(), before);
    // Only reads, but goes through the writer because no other connection can see the temporary
    // table.
    const QStringList written = database->writer().write([](Connection& db) {
        QStringList found;
        db.forEach(QStringLiteral(R"(SELECT "what" FROM "written")"), {},
                   [&](const Row& row) { found.append(row.get<QString>(0)); });
        return found;
    });
    // Read after both steps, so the empty list covers the move and its undo together.
    EXPECT_EQ(written, QStringList());
}

} // namespace
} // namespace vorlenk::test
