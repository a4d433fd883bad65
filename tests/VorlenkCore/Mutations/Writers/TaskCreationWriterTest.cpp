/*
 * Checks what creating a task stores, which rank it gets and when the create is refused. Accepted
 * creates are read back for their stamps and order, while refused ones are caught as MutationError
 * and the database dump is compared with one taken just before. The rank comes from the task's
 * siblings, from the order it brings along or from an explicit slot, and the slot takes
 * precedence.
 */
#include "WriterFixture.h"

namespace vorlenk::test {
namespace {

class TaskCreationWriterTest : public WriterFixture {};

TEST_F(TaskCreationWriterTest, NewRowIsStampedRankedAndNew) {
    TaskItem created = task("n");
    // A caller's updatedAt is overwritten with the time of the change, at(10), while createdAt is
    // kept.
    created.updatedAt = at(3);
    const ChangeSet changes = handler.apply(Mutation::CreateTask{created, std::nullopt});
    const auto row = stored(ID<TaskItem>("n"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->sync, SyncMeta::fresh(at(10)));
    EXPECT_EQ(row->model.updatedAt, at(10));
    EXPECT_EQ(row->model.createdAt, at(1));
    EXPECT_TRUE(row->model.order);
    ASSERT_EQ(changes.before.size(), 1u);
    // No row before and the stored row after is how a change set describes a creation.
    EXPECT_FALSE(changes.before.front().row);
    EXPECT_EQ(changes.after.front().row, row);
}

TEST_F(TaskCreationWriterTest, SubtaskGoesAfterItsSiblingsAndTopLevelAfterTheOthers) {
    handler.apply(Mutation::CreateTask{task("p"), std::nullopt});
    handler.apply(Mutation::CreateTask{subtask("c1", "p"), std::nullopt});
    handler.apply(Mutation::CreateTask{subtask("c2", "p"), std::nullopt});
    handler.apply(Mutation::CreateTask{task("q"), std::nullopt});
    // Ranks are ordered by comparing their raw strings. c2 follows c1 under the same parent, and q
    // follows p although two subtasks were created in between.
    EXPECT_LT(storedTask("c1").order->rawValue(), storedTask("c2").order->rawValue());
    EXPECT_LT(storedTask("p").order->rawValue(), storedTask("q").order->rawValue());
}

TEST_F(TaskCreationWriterTest, TakenOrderIsReplacedAndSlotWins) {
    TaskItem first = task("a");
    first.order = LexoRank{QStringLiteral("0|h")};
    seed(first);
    TaskItem clash = task("b");
    // b asks for the rank a already holds, so it gets another one. c below asks for "0|i", which
    // is free, and keeps it.
    clash.order = first.order;
    handler.apply(Mutation::CreateTask{clash, std::nullopt});
    EXPECT_NE(storedTask("b").order, first.order);

    TaskItem free = task("c");
    free.order = LexoRank{QStringLiteral("0|i")};
    handler.apply(Mutation::CreateTask{free, std::nullopt});
    EXPECT_EQ(storedTask("c").order, free.order);

    TaskItem slotted = task("d");
    // On its own "0|z" would sort after "0|h". The slot names a as the task that follows and
    // nothing before it, so the stored rank must be lower than "0|h".
    slotted.order = LexoRank{QStringLiteral("0|z")};
    handler.apply(
        Mutation::CreateTask{slotted, RankSlot<ID<TaskItem>>::root(std::nullopt, ID<TaskItem>("a"))});
    EXPECT_LT(storedTask("d").order->rawValue(), first.order->rawValue());
}

TEST_F(TaskCreationWriterTest, ExistingIdIsRefusedAndLeftAlone) {
    seed(task("live"));
    // A tombstone still occupies its id, so a create over it is refused just like one over a live
    // row.
    seed(task("gone"), SyncState::deleted);
    for (const char* id : {"live", "gone"}) {
        SCOPED_TRACE(id);
        TaskItem again = task(id, "Other title");
        const DatabaseDump original = dump();
        try {
            handler.apply(Mutation::CreateTask{again, std::nullopt});
            ADD_FAILURE() << "a create over an existing row must fail";
        } catch (const MutationError& error) {
            // Compares the whole case with its id, so a refusal that names another task fails too.
            EXPECT_EQ(error.errorCase(), MutationError::Case(MutationError::DuplicateTask{ID<TaskItem>(id)}));
        }
        EXPECT_EQ(dump(), original);
    }
    // Neither the seeded rows nor the refused creates leave an undo step.
    EXPECT_FALSE(undo.canUndo());
}

// A task is made only under containers the workspace holds: a project, area or parent task without a
// row, or with only its tombstone, refuses the create and writes nothing.
TEST_F(TaskCreationWriterTest, ATaskUnderAContainerThatIsGoneIsRefused) {
    seed(project("live-project"));
    seed(project("gone-project"), SyncState::deleted);
    seed(area("live-area"));
    seed(area("gone-area"), SyncState::deleted);
    seed(task("live-parent"));
    seed(task("gone-parent"), SyncState::deleted);
    // Builds the task to create, always with the id "new". A null argument leaves that container
    // unset, and a parent also takes the task out of the inbox.
    const auto under = [](const char* project, const char* area, const char* parent) {
        TaskItem created = task("new");
        if (project)
            created.projectId = ID<Project>(project);
        if (area)
            created.areaId = ID<Area>(area);
        if (parent) {
            created.parentId = ID<TaskItem>(parent);
            created.isInInbox = false;
        }
        return created;
    };
    // An empty refusal means the create must succeed. That case has to stay last: the cases share
    // the id "new", so once its row exists, a later create would be refused as a duplicate instead
    // of for its container.
    const struct {
        const char* what;
        TaskItem task;
        std::optional<MutationError::Case> refusal;
    } cases[] = {
        {"no such project", under("never-was", nullptr, nullptr),
         MutationError::MissingProject{ID<Project>("never-was")}},
        {"a deleted project", under("gone-project", nullptr, nullptr),
         MutationError::MissingProject{ID<Project>("gone-project")}},
        {"no such area", under(nullptr, "never-was", nullptr),
         MutationError::MissingArea{ID<Area>("never-was")}},
        {"a deleted area", under("live-project", "gone-area", nullptr),
         MutationError::MissingArea{ID<Area>("gone-area")}},
        {"no such parent", under(nullptr, nullptr, "never-was"),
         MutationError::MissingTask{ID<TaskItem>("never-was")}},
        {"a deleted parent", under(nullptr, nullptr, "gone-parent"),
         MutationError::MissingTask{ID<TaskItem>("gone-parent")}},
        {"all there", under("live-project", "live-area", "live-parent"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DatabaseDump original = dump();
        try {
            handler.apply(Mutation::CreateTask{c.task, std::nullopt});
            // Reached only when nothing was thrown, so a case that expects a refusal fails here.
            EXPECT_FALSE(c.refusal) << "created";
            EXPECT_TRUE(stored(ID<TaskItem>("new")));
        } catch (const MutationError& error) {
            // Stops the test on an unexpected error before the empty refusal would be dereferenced
            // below.
            ASSERT_TRUE(c.refusal) << error.what();
            EXPECT_EQ(error.errorCase(), *c.refusal);
            EXPECT_EQ(dump(), original);
        }
    }
}

} // namespace
} // namespace vorlenk::test
