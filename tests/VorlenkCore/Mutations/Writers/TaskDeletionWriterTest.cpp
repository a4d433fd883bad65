/*
 * Checks how tasks and projects leave the workspace: deletion, permanent deletion, trashing and
 * emptying the trash. The sync state of a row decides whether it is removed or kept as a tombstone
 * with the state deleted, and the rule for a synced row differs between deleting it and emptying
 * the trash. Trashing marks rows instead and ties those taken together with a shared batch id. One
 * test calls the selection of tasks to trash directly on a list, while the others go through the
 * handler and read the database back.
 */
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"

#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "WriterFixture.h"

namespace vorlenk::test {
namespace {

class TaskDeletionWriterTest : public WriterFixture {};

TEST_F(TaskDeletionWriterTest, NeverSyncedTaskGoesWithRemindersAndAttachments) {
    // A row in the state created is removed outright, and its reminder and attachment rows go with
    // it.
    seed(task("n"), SyncState::created);
    seed(reminder("r", "n"), SyncState::created);
    seedAttachment("f", "n");
    const ChangeSet changes = handler.apply(Mutation::DeleteTasks{{"n"}});
    EXPECT_FALSE(stored(ID<TaskItem>("n")));
    EXPECT_EQ(rowCount(QStringLiteral("reminder")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("attachment")), 0);
    // The reminder is recorded with its old row and no new one, which lets the undo below bring it
    // back together with the task.
    ASSERT_EQ(changes.remindersBefore.size(), 1u);
    EXPECT_FALSE(changes.remindersAfter.front().row);

    undo.undo();
    EXPECT_TRUE(stored(ID<TaskItem>("n")));
    EXPECT_TRUE(stored(ID<Reminder>("r")));
}

TEST_F(TaskDeletionWriterTest, SyncedTaskBecomesATombstoneKeepingItsRows) {
    seed(task("s"));
    seed(reminder("r", "s"));
    seedAttachment("f", "s");
    // Moves the clock on so that the tombstone's modification time can be told from earlier
    // stamps.
    clock->set(at(12));
    handler.apply(Mutation::DeleteTasks{{"s"}});
    const auto row = stored(ID<TaskItem>("s"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->sync.syncState, SyncState::deleted);
    EXPECT_EQ(row->sync.locallyModifiedAt, at(12));
    // Only the sync data changes; the task's own fields stay as they were seeded.
    EXPECT_EQ(row->model, task("s"));
    EXPECT_EQ(rowCount(QStringLiteral("reminder")), 1);
    EXPECT_EQ(rowCount(QStringLiteral("attachment")), 1);

    // A tombstone is missing: deleting it again writes nothing.
    const DatabaseDump tombstoned = dump();
    // With a later clock, a second write to the tombstone would change its stamp and show up in
    // the dump.
    clock->set(at(13));
    EXPECT_TRUE(handler.apply(Mutation::DeleteTasks{{"s"}}).isEmpty());
    EXPECT_EQ(dump(), tombstoned);
}

TEST_F(TaskDeletionWriterTest, PermanentDeletionHandlesSubtasksFirst) {
    seed(task("p"));
    seed(subtask("c", "p"));
    const ChangeSet changes = handler.apply(Mutation::DeleteTasksPermanently{{"p", "c"}});
    // The caller lists p first, but the subtask is handled before its parent.
    EXPECT_EQ(changes.affectedIds(), (std::vector<ID<TaskItem>>{"c", "p"}));
}

TEST_F(TaskDeletionWriterTest, TrashingMarksOneBatchAndExpandsSubtreeAndSeries) {
    seed(task("p"));
    seed(subtask("c", "p"));
    TaskItem templateTask = task("t");
    templateTask.isTemplate = true;
    seed(templateTask);
    TaskItem occurrence = task("o");
    occurrence.rare.set(&TaskRareFields::templateId, ID<TaskItem>("t"));
    seed(occurrence);

    // No batch id is given, so one is generated, in lower case, and shared by the task and the
    // subtask that the true brings in.
    handler.apply(Mutation::TrashTasks{{"p"}, TrashScope::thisTask, true, std::nullopt});
    const TaskItem parent = storedTask("p");
    EXPECT_TRUE(parent.isTrashed);
    EXPECT_EQ(parent.rare->trashedAt, at(10));
    ASSERT_TRUE(parent.rare->trashedBatchId);
    EXPECT_EQ(*parent.rare->trashedBatchId, parent.rare->trashedBatchId->toLower());
    EXPECT_EQ(storedTask("c").rare->trashedBatchId, parent.rare->trashedBatchId);

    // With the scope all, naming the occurrence o also takes its template t. The batch id given by
    // the caller is used as it is.
    handler.apply(Mutation::TrashTasks{{"o"}, TrashScope::all, false, QStringLiteral("batch-1")});
    EXPECT_EQ(storedTask("t").rare->trashedBatchId, QStringLiteral("batch-1"));
    EXPECT_EQ(storedTask("o").rare->trashedBatchId, QStringLiteral("batch-1"));

    // Nothing left to trash: nothing written, nothing to undo.
    undo.removeAllActions();
    EXPECT_TRUE(
        handler.apply(Mutation::TrashTasks{{"p"}, TrashScope::thisTask, true, std::nullopt}).isEmpty());
}

// The tasks come in the order they were taken: each root (after the series it brings), then the
// subtasks level by level, not in the workspace's order.
TEST_F(TaskDeletionWriterTest, TheTrashCascadeListsTasksInTheOrderItTookThem) {
    TaskItem templateTask = task("t");
    templateTask.isTemplate = true;
    TaskItem first = task("o1");
    first.rare.set(&TaskRareFields::templateId, ID<TaskItem>("t"));
    TaskItem second = task("o2");
    second.rare.set(&TaskRareFields::templateId, ID<TaskItem>("t"));
    TaskItem done = task("o3");
    done.rare.set(&TaskRareFields::templateId, ID<TaskItem>("t"));
    done.isCompleted = true;
    TaskItem gone = task("x");
    gone.isTrashed = true;
    // Stands in the workspace's order, which the results must not follow. The tree is b over c
    // over e, and a over d; o1, o2 and o3 belong to the series of t.
    const std::vector<TaskItem> sorted{
        task("a"), task("b"), subtask("c", "b"), subtask("d", "a"), templateTask, first, second,
        done,      gone,      subtask("e", "c")};
    using IDs = std::vector<ID<TaskItem>>;
    struct Case {
        const char* name;
        IDs roots;
        TrashScope scope;
        bool subtree;
        IDs taken;
    };
    // In the second case the roots b and a come first, then their children c and d, then e below
    // c. In the third, o2 brings t and o1 in ahead of itself, while the completed o3 stays out. In
    // the last, the repeated c is taken once, the trashed x is skipped, and c is not added again
    // as a subtask of b, which leaves only e to follow.
    const std::vector<Case> cases = {
        {"roots as given", {"b", "a"}, TrashScope::thisTask, false, {"b", "a"}},
        {"subtasks after the roots, level by level",
         {"b", "a"},
         TrashScope::thisTask,
         true,
         {"b", "a", "c", "d", "e"}},
        {"a series before its root's place",
         {"b", "o2", "a"},
         TrashScope::all,
         false,
         {"b", "t", "o1", "o2", "a"}},
        {"twice and trashed roots taken once or not at all",
         {"c", "x", "b", "c"},
         TrashScope::thisTask,
         true,
         {"c", "b", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on the plain list and needs no rows in the database.
        EXPECT_EQ(MutationWriter::trashTaskSet(sorted, c.roots, c.scope, c.subtree), c.taken);
    }
}

TEST_F(TaskDeletionWriterTest, TrashingTheLastOpenSubtaskCompletesAMirroringParent) {
    seed(task("p"));
    TaskItem done = subtask("c1", "p");
    done.isCompleted = true;
    seed(done);
    seed(subtask("c2", "p"));
    // c1 is already completed, so once c2 is in the trash no open subtask is left and p completes,
    // although nobody completed c2.
    handler.apply(Mutation::TrashTasks{{"c2"}, TrashScope::thisTask, false, std::nullopt});
    EXPECT_TRUE(storedTask("p").isCompleted);
}

TEST_F(TaskDeletionWriterTest, TrashProjectKeepOrTrash) {
    seed(project("k"));
    TaskItem open = task("open");
    open.projectId = ID<Project>("k");
    seed(open);
    TaskItem logged = task("logged");
    logged.projectId = ID<Project>("k");
    logged.isLogged = true;
    seed(logged);
    TaskItem trashed = task("trashed");
    trashed.projectId = ID<Project>("k");
    trashed.isTrashed = true;
    seed(trashed);
    // Keeping the contents detaches the open and the logged task from the project. The task
    // already in the trash keeps its link to it.
    handler.apply(Mutation::TrashProject{"k", TrashContents::keep, std::nullopt});
    EXPECT_EQ(storedTask("open").projectId, std::nullopt);
    EXPECT_EQ(storedTask("logged").projectId, std::nullopt);
    EXPECT_EQ(storedTask("trashed").projectId, ID<Project>("k"));
    EXPECT_TRUE(stored(ID<Project>("k"))->model.isTrashed);
    // The project is in the trash by now, so trashing it again writes nothing, even with the other
    // choice for its contents.
    EXPECT_TRUE(handler.apply(Mutation::TrashProject{"k", TrashContents::trash, std::nullopt}).isEmpty());

    seed(project("t"));
    TaskItem inside = task("inside");
    inside.projectId = ID<Project>("t");
    seed(inside);
    TaskItem child = subtask("child", "inside");
    child.projectId = ID<Project>("t");
    seed(child);
    // Trashing the contents puts the task, its subtask and the project itself in one batch.
    handler.apply(Mutation::TrashProject{"t", TrashContents::trash, QStringLiteral("b")});
    EXPECT_EQ(storedTask("inside").rare->trashedBatchId, QStringLiteral("b"));
    EXPECT_EQ(storedTask("child").rare->trashedBatchId, QStringLiteral("b"));
    EXPECT_EQ(stored(ID<Project>("t"))->model.trashedBatchId, QStringLiteral("b"));

    // A project with only its tombstone counts as missing, the same as an id that never had a row.
    seed(project("gone"), SyncState::deleted);
    expectRefused<MutationError::MissingProject>(
        Mutation::TrashProject{"gone", TrashContents::trash, std::nullopt});
    expectRefused<MutationError::MissingProject>(Mutation::DeleteProjectPermanently{"nowhere"});
}

TEST_F(TaskDeletionWriterTest, EmptyingTheTrashRemovesSyncedAndNewAndTombstonesTheRest) {
    TaskItem synced = task("synced");
    synced.isTrashed = true;
    seed(synced);
    seedAttachment("f", "synced");
    seed(reminder("r", "synced"));
    TaskItem fresh = task("fresh");
    fresh.isTrashed = true;
    seed(fresh, SyncState::created);
    TaskItem updated = task("updated");
    updated.isTrashed = true;
    seed(updated, SyncState::updated);
    Project trashedProject = project("p");
    trashedProject.isTrashed = true;
    seed(trashedProject);
    // Trashed but already a tombstone, so emptying the trash must neither count nor remove it.
    Project tombstone = project("old");
    tombstone.isTrashed = true;
    seed(tombstone, SyncState::deleted);
    seed(task("kept"));

    // The four are synced, fresh, updated and the project p. The task updated counts although its
    // row stays as a tombstone; old and kept are left alone.
    EXPECT_EQ(runTask(handler.emptyTrash({})), 4);
    // Unlike DeleteTasks, which turns a synced task into a tombstone, emptying the trash removes
    // its row, along with its attachment and reminder.
    EXPECT_FALSE(stored(ID<TaskItem>("synced")));
    EXPECT_FALSE(stored(ID<TaskItem>("fresh")));
    EXPECT_EQ(stored(ID<TaskItem>("updated"))->sync.syncState, SyncState::deleted);
    EXPECT_FALSE(stored(ID<Project>("p")));
    EXPECT_TRUE(stored(ID<Project>("old")));
    EXPECT_TRUE(stored(ID<TaskItem>("kept")));
    EXPECT_EQ(rowCount(QStringLiteral("attachment")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("reminder")), 0);
    // Emptying the trash leaves no undo step, so these rows can't be brought back that way.
    EXPECT_FALSE(undo.canUndo());
}

} // namespace
} // namespace vorlenk::test
