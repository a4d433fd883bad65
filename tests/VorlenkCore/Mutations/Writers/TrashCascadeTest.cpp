/*
 * Seeds tasks and projects, applies trash, restore and permanent-delete mutations, and checks
 * which other rows each mutation takes with it. Every test works through the inherited handler and
 * then reads rows back by id or compares dumps of the database taken before and after. The cascade
 * follows three links: the series template, the parent task and the project. The batch id written
 * at trashing time separates what went with a project from what was already in the trash, so the
 * order in which batches are created matters.
 */
#include "WriterFixture.h"

namespace vorlenk::test {
namespace {

class TrashCascadeTest : public WriterFixture {
protected:
    // One template and four occurrences that point at it by templateId. All four are seeded open
    // first, then two are seeded again under the same id, so the later seed has to replace the
    // earlier row.
    void seedSeries() {
        TaskItem series = task("s");
        series.isTemplate = true;
        series.isInInbox = false;
        seed(series);
        for (const char* id : {"open1", "open2", "completed", "logged"}) {
            TaskItem occurrence = task(id);
            occurrence.rare.set(&TaskRareFields::templateId, ID<TaskItem>("s"));
            seed(occurrence);
        }
        // Reading the row back keeps the templateId set in the loop. A fresh task("completed")
        // would lose that link and fall out of the series.
        TaskItem completed = storedTask("completed");
        completed.isCompleted = true;
        seed(completed);
        TaskItem logged = storedTask("logged");
        logged.isCompleted = true;
        logged.isLogged = true;
        seed(logged);
    }

    // A missing row makes storedTask record a failure, so an expected false cannot quietly come
    // from a row that does not exist.
    bool trashed(const char* id) { return storedTask(id).isTrashed; }
};

TEST_F(TrashCascadeTest, WholeSeriesTakesTheTemplateAndOpenOccurrencesOnly) {
    seedSeries();
    // The root is an occurrence, not the template, so the cascade has to go from open1 up to "s"
    // and from there out to open2.
    handler.apply(Mutation::TrashTasks{{"open1"}, TrashScope::all, false, std::nullopt});
    EXPECT_TRUE(trashed("s"));
    EXPECT_TRUE(trashed("open1"));
    EXPECT_TRUE(trashed("open2"));
    EXPECT_FALSE(trashed("completed"));
    EXPECT_FALSE(trashed("logged"));
}

TEST_F(TrashCascadeTest, ACompletedRootIsStillTaken) {
    seedSeries();
    // Naming the completed occurrence as root takes it although the cascade passes over completed
    // ones. The logged one is not named and stays.
    handler.apply(Mutation::TrashTasks{{"completed"}, TrashScope::all, false, std::nullopt});
    EXPECT_TRUE(trashed("completed"));
    EXPECT_TRUE(trashed("s"));
    EXPECT_FALSE(trashed("logged"));
}

TEST_F(TrashCascadeTest, SubtasksComeAlongAtEveryDepth) {
    seed(task("top"));
    seed(subtask("child", "top"));
    seed(subtask("grandchild", "child"));
    handler.apply(Mutation::TrashTasks{{"top"}, TrashScope::thisTask, true, std::nullopt});
    EXPECT_TRUE(trashed("child"));
    EXPECT_TRUE(trashed("grandchild"));
    // No batch id is passed, yet the root and a row two levels below it must carry the same one.
    EXPECT_EQ(storedTask("grandchild").rare->trashedBatchId, storedTask("top").rare->trashedBatchId);
}

TEST_F(TrashCascadeTest, TrashingATaskAlreadyInTheTrashChangesNothing) {
    TaskItem gone = task("gone");
    gone.isTrashed = true;
    gone.rare.set(&TaskRareFields::trashedAt, at(1));
    gone.rare.set(&TaskRareFields::trashedBatchId, QStringLiteral("old"));
    seed(gone);
    // The subtask is still live under a trashed parent. It must not be swept up now, even with the
    // widest scope and subtasks included.
    seed(subtask("left", "gone"));
    const DatabaseDump original = dump();
    EXPECT_TRUE(handler.apply(Mutation::TrashTasks{{"gone"}, TrashScope::all, true, std::nullopt}).isEmpty());
    EXPECT_EQ(dump(), original);
    // An undo entry for an empty change would make the next undo appear to do nothing.
    EXPECT_FALSE(undo.canUndo());
}

// A project trashed with batch B, a task of it trashed on its own before (batch A) and a subtask trashed in
// the project's batch whose parent lies outside the project.
class DeleteProjectForGoodTest : public TrashCascadeTest {
protected:
    // "own" has to be trashed before the project. It then already carries batch "a" when the
    // project is trashed with batch "b", and the project must leave that batch id alone.
    void SetUp() override {
        seed(project("p"));
        for (const char* id : {"own", "inBatch"}) {
            TaskItem item = task(id);
            item.projectId = ID<Project>("p");
            seed(item);
        }
        // This row is given no projectId, so only its parent "inBatch" ties it to the project.
        seed(subtask("batchChild", "inBatch"));
        handler.apply(Mutation::TrashTasks{{"own"}, TrashScope::thisTask, false, QStringLiteral("a")});
        handler.apply(Mutation::TrashProject{"p", TrashContents::trash, QStringLiteral("b")});
    }
};

TEST_F(DeleteProjectForGoodTest, DeletesTheProjectsBatchAndLeavesWhatWasTrashedOnItsOwn) {
    // Checks the setup first: if the child had not joined batch "b", its deletion below would say
    // nothing about batches.
    ASSERT_EQ(storedTask("batchChild").rare->trashedBatchId, QStringLiteral("b"));
    const ChangeSet changes = handler.apply(Mutation::DeleteProjectPermanently{"p"});
    // Rows the server has seen become tombstones.
    EXPECT_EQ(stored(ID<TaskItem>("inBatch"))->sync.syncState, SyncState::deleted);
    EXPECT_EQ(stored(ID<TaskItem>("batchChild"))->sync.syncState, SyncState::deleted);
    EXPECT_EQ(stored(ID<Project>("p"))->sync.syncState, SyncState::deleted);
    const auto own = stored(ID<TaskItem>("own"));
    ASSERT_TRUE(own);
    // The row belonged to the deleted project but sits in batch "a", so it stays in the trash and
    // can still be restored on its own.
    EXPECT_NE(own->sync.syncState, SyncState::deleted);
    EXPECT_TRUE(own->model.isTrashed);
    EXPECT_EQ(own->model.rare->trashedBatchId, QStringLiteral("a"));
    // Subtasks go first, so none is left pointing at a deleted parent.
    ASSERT_EQ(changes.before.size(), 2u);
    // The position in the before list shows the order in which the rows were taken.
    EXPECT_EQ(changes.before[0].id, ID<TaskItem>("batchChild"));
    EXPECT_EQ(changes.before[1].id, ID<TaskItem>("inBatch"));
    EXPECT_EQ(changes.projectsAfter.size(), 1u);
}

TEST_F(DeleteProjectForGoodTest, ALaterUndoDoesNotBringDeletedRowsBack) {
    // The change set is kept so that its inverse can be built after the task is gone.
    const ChangeSet renamed = handler.apply(Mutation::RenameTask{"own", QStringLiteral("Renamed")});
    handler.apply(Mutation::DeleteProjectPermanently{"p"});
    handler.apply(Mutation::DeleteTasksPermanently{{"own"}});
    EXPECT_TRUE(handler.permanentlyDeletedTasks().contains(QStringLiteral("own")));
    EXPECT_TRUE(handler.permanentlyDeletedProjects().contains(QStringLiteral("p")));
    const DatabaseDump afterDeletion = dump();
    // Undoing the rename would write the deleted task back; the handler leaves it out.
    const Mutation restore = renamed.inverse();
    const Mutation kept = handler.droppingPermanentlyDeleted(restore);
    // What is left must still be a Restore, only with no tasks in it. The assertion also guards
    // the pointer used on the next line.
    ASSERT_TRUE(kept.as<Mutation::Restore>());
    EXPECT_TRUE(kept.as<Mutation::Restore>()->tasks.empty());
    // Goes through the real undo stack, which still holds steps from before the deletion. The dump
    // must not move.
    undo.undo();
    EXPECT_EQ(dump(), afterDeletion);
}

TEST_F(TrashCascadeTest, RestoreBringsBackWhatWentWithTheProjectOnly) {
    seed(project("p"));
    for (const char* id : {"own", "inBatch"}) {
        TaskItem item = task(id);
        item.projectId = ID<Project>("p");
        seed(item);
    }
    handler.apply(Mutation::TrashTasks{{"own"}, TrashScope::thisTask, false, QStringLiteral("a")});
    handler.apply(Mutation::TrashProject{"p", TrashContents::trash, QStringLiteral("b")});
    // The first list of the selection is for tasks and the second for projects, so this names the
    // project alone and its tasks must follow by batch.
    handler.apply(Mutation::RestoreFromTrash{EntitySelection{{}, {"p"}}});
    EXPECT_FALSE(stored(ID<Project>("p"))->model.isTrashed);
    EXPECT_FALSE(trashed("inBatch"));
    EXPECT_TRUE(trashed("own"));
}

TEST_F(TrashCascadeTest, RestoredSubtaskOfATrashedParentGoesToTheInboxKeepingItsArea) {
    seed(project("p"));
    TaskItem parent = task("parent");
    parent.projectId = ID<Project>("p");
    parent.isInInbox = false;
    parent.isAnytime = true;
    seed(parent);
    TaskItem child = subtask("child", "parent");
    child.projectId = ID<Project>("p");
    // The child carries a project and an area at once, so the test can tell which of them survives
    // the restore.
    child.areaId = ID<Area>("x");
    seed(child);
    handler.apply(Mutation::TrashTasks{{"parent"}, TrashScope::thisTask, true, std::nullopt});
    handler.apply(Mutation::TrashTasks{{"child"}, TrashScope::thisTask, false, QStringLiteral("other")});
    ASSERT_TRUE(trashed("parent"));
    handler.apply(Mutation::RestoreFromTrash{EntitySelection{{"child"}, {}}});
    const TaskItem restored = storedTask("child");
    EXPECT_FALSE(restored.isTrashed);
    // The parent is still in the trash, so the link to it is cut. The project link goes too,
    // although "p" was never trashed, and the task would have no place to show up without the
    // inbox flag.
    EXPECT_FALSE(restored.parentId);
    EXPECT_FALSE(restored.projectId);
    EXPECT_EQ(restored.areaId, ID<Area>("x"));
    EXPECT_TRUE(restored.isInInbox);
    EXPECT_TRUE(trashed("parent"));
}

TEST_F(TrashCascadeTest, AccountEmptyingAsksTheServerFirstAndFailingChangesNothing) {
    // Account mode is what brings the server into emptying the trash.
    database->updateWorkspace([](WorkspaceRecord& record) { record.mode = WorkspaceMode::account; });
    TaskItem gone = task("gone");
    gone.isTrashed = true;
    seed(gone);
    EXPECT_EQ(runTask(handler.emptyTrash({})), 1);
    EXPECT_EQ(sync->remoteEmpties, 1);
    // The row is gone entirely here, whereas deleting a project for good leaves tombstones behind.
    EXPECT_FALSE(stored(ID<TaskItem>("gone")));

    // A server that refuses leaves the local trash as it was.
    class RefusingSignal final : public SyncSignal {
    public:
        void noteChange() override {}
        QCoro::Task<> emptyTrashRemotely(std::stop_token) override {
            // The co_return below is never reached, but it makes this function a coroutine. The
            // exception is therefore kept in the task and comes out when the task is awaited, not
            // at the call.
            throw std::runtime_error("offline");
            co_return;
        }
    };
    // Shares the database, clock and undo stack with the fixture's handler, so only the answer of
    // the server differs.
    MutationHandler refusing(database, std::make_shared<RefusingSignal>(), clock, &undo);
    // The first half emptied the trash, so the row has to be put back before the refusal is tried.
    seed(gone);
    const DatabaseDump original = dump();
    EXPECT_THROW(runTask(refusing.emptyTrash({})), std::runtime_error);
    EXPECT_EQ(dump(), original);
}

} // namespace
} // namespace vorlenk::test
