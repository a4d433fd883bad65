/*
 * Applies project and area mutations through the handler and checks the stored rows: review
 * defaults and ranks on creation, what completing or deleting does to the tasks inside,
 * reordering, moving between areas, and area edits. Most state is seeded directly, while projects
 * whose rank matters are created through the handler so that it assigns the order. Times written
 * by a mutation are compared with at(10), the time the handler stamps. Requests that must fail are
 * checked by the kind of MutationError they raise.
 */
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "WriterFixture.h"

namespace vorlenk::test {
namespace {

// Adds two readers to the writer fixture: one project by id, and the ids of one list in order.
class ProjectWriterTest : public WriterFixture {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing row
    // records a failure and gives a default Project, so the caller's checks go on without
    // dereferencing an empty optional.
    Project storedProject(const char* id) {
        const auto row = stored(ID<Project>(id));
        EXPECT_TRUE(row) << id;
        return row ? row->model : Project{};
    }

    // Passing nullopt asks for the projects that belong to no area. The ids come back in the order
    // of the query, which is what the tests compare ranks by.
    std::vector<ID<Project>> orderIn(const std::optional<ID<Area>>& areaId) {
        std::vector<ID<Project>> ids;
        for (const Project& p : database->writer().write(
                 [&](Connection& db) { return ProjectQueries::fetchOrdered(db, areaId); }))
            ids.push_back(p.id);
        return ids;
    }
};

TEST_F(ProjectWriterTest, CreateFillsReviewDefaultsRanksAtTheEndAndRefusesExistingIds) {
    // This project has no review fields of its own, so it gets an interval of 14 and the handler's
    // time as its last review; "b" below brings both and keeps them.
    handler.apply(Mutation::CreateProject{project("a")});
    Project reviewed = project("b");
    reviewed.reviewInterval = 7;
    reviewed.lastReviewedAt = at(2);
    const ChangeSet changes = handler.apply(Mutation::CreateProject{reviewed});
    EXPECT_EQ(storedProject("a").reviewInterval, 14);
    EXPECT_EQ(storedProject("a").lastReviewedAt, at(10));
    EXPECT_EQ(storedProject("b").reviewInterval, 7);
    EXPECT_EQ(storedProject("b").lastReviewedAt, at(2));
    EXPECT_EQ(orderIn(std::nullopt), (std::vector<ID<Project>>{"a", "b"}));
    EXPECT_EQ(stored(ID<Project>("b"))->sync, SyncMeta::fresh(at(10)));
    expectStamped(changes, at(10));

    // An order held by a project of another area is replaced.
    Project clash = project("c");
    clash.areaId = ID<Area>("x");
    // Ranks have to differ across areas as well, not just within one list, so the copied order
    // must not survive the create.
    clash.order = storedProject("a").order;
    handler.apply(Mutation::CreateProject{clash});
    EXPECT_NE(storedProject("c").order, storedProject("a").order);

    // Taken just before the create that must fail, so that the comparison afterwards shows the
    // refusal left the database as it was.
    const DatabaseDump original = dump();
    try {
        handler.apply(Mutation::CreateProject{project("a")});
        ADD_FAILURE() << "a create over an existing row must fail";
    } catch (const MutationError& error) {
        // The catch takes any MutationError, so the kind has to be checked here. An exception of
        // another type escapes and fails the test.
        EXPECT_TRUE(error.is<MutationError::DuplicateProject>());
    }
    EXPECT_EQ(dump(), original);
}

TEST_F(ProjectWriterTest, CompleteWithRemoveDeletesOpenTasksAndTheirChildren) {
    seed(project("p"));
    TaskItem open = task("open");
    open.projectId = ID<Project>("p");
    seed(open);
    // Completed, yet it must go because its parent is open and is removed. The completed top-level
    // task below has no such parent and stays.
    TaskItem doneChild = subtask("doneChild", "open");
    doneChild.projectId = ID<Project>("p");
    doneChild.isCompleted = true;
    seed(doneChild);
    TaskItem doneTop = task("doneTop");
    doneTop.projectId = ID<Project>("p");
    doneTop.isCompleted = true;
    seed(doneTop);
    handler.apply(Mutation::CompleteProject{"p", RemainingTasks::remove});
    // The tasks were seeded as synced, so a removed one stays in the table as a tombstone in state
    // deleted. "doneTop" still reads synced, which shows it was not touched.
    EXPECT_EQ(stored(ID<TaskItem>("open"))->sync.syncState, SyncState::deleted);
    EXPECT_EQ(stored(ID<TaskItem>("doneChild"))->sync.syncState, SyncState::deleted);
    EXPECT_EQ(stored(ID<TaskItem>("doneTop"))->sync.syncState, SyncState::synced);
    EXPECT_TRUE(storedProject("p").isCompleted);
    EXPECT_EQ(storedProject("p").completedAt, at(10));

    handler.apply(Mutation::ReopenProject{"p"});
    EXPECT_FALSE(storedProject("p").isCompleted);
    expectRefused<MutationError::MissingProject>(
        Mutation::CompleteProject{"nowhere", RemainingTasks::complete});
}

TEST_F(ProjectWriterTest, CompleteWithCompleteCompletesOpenTasks) {
    seed(project("p"));
    TaskItem open = task("open");
    open.projectId = ID<Project>("p");
    seed(open);
    // The other choice for what remains: open tasks are completed along with the project and are
    // not deleted.
    handler.apply(Mutation::CompleteProject{"p", RemainingTasks::complete});
    EXPECT_TRUE(storedTask("open").isCompleted);
}

TEST_F(ProjectWriterTest, DeleteKeepReleasesTasksAndRemovesANewProject) {
    // State created matters here: deleting such a project takes the row out of the table, where a
    // synced one would leave a tombstone.
    seed(project("p"), SyncState::created);
    TaskItem inside = task("inside");
    inside.projectId = ID<Project>("p");
    inside.isInInbox = false;
    inside.isAnytime = true;
    seed(inside);
    handler.apply(Mutation::DeleteProject{"p", DeleteContents::keep});
    EXPECT_FALSE(stored(ID<Project>("p")));
    EXPECT_EQ(storedTask("inside").projectId, std::nullopt);
    // A single undo brings back both the project row and the task's link to it.
    undo.undo();
    EXPECT_TRUE(stored(ID<Project>("p")));
    EXPECT_EQ(storedTask("inside").projectId, ID<Project>("p"));
}

TEST_F(ProjectWriterTest, ReorderMovesIntoTheAreaAndCarriesTasks) {
    seed(area("x"));
    // Created through the handler so that the ranks rise in the order a, b, c. "t" follows in area
    // x as the project already there.
    for (const char* id : {"a", "b", "c"})
        handler.apply(Mutation::CreateProject{project(id)});
    Project there = project("t");
    there.areaId = ID<Area>("x");
    handler.apply(Mutation::CreateProject{there});
    TaskItem inside = task("inside");
    inside.projectId = ID<Project>("c");
    seed(inside);

    // Naming a project twice refuses the whole move, before anything is written.
    expectRefused<MutationError::MissingProject>(
        Mutation::ReorderProjects{{"c", "a", "c"}, ID<Area>("x"), RankPosition<ID<Project>>::start()});

    // The request names c before a, but the list becomes a, c, t: moved projects keep their
    // earlier order among themselves, and the start position puts them ahead of t.
    handler.apply(Mutation::ReorderProjects{{"c", "a"}, ID<Area>("x"), RankPosition<ID<Project>>::start()});
    EXPECT_EQ(orderIn(ID<Area>("x")), (std::vector<ID<Project>>{"a", "c", "t"}));
    EXPECT_EQ(orderIn(std::nullopt), (std::vector<ID<Project>>{"b"}));
    // The task was seeded under project c without being touched by the request; its area follows
    // that of its project.
    EXPECT_EQ(storedTask("inside").areaId, ID<Area>("x"));

    expectRefused<MutationError::MissingArea>(
        Mutation::ReorderProjects{{"a"}, ID<Area>("nowhere"), RankPosition<ID<Project>>::end()});
    // One unknown id is enough to refuse the request, even next to a project that exists.
    expectRefused<MutationError::MissingProject>(
        Mutation::ReorderProjects{{"a", "nowhere"}, std::nullopt, RankPosition<ID<Project>>::end()});
}

TEST_F(ProjectWriterTest, MoveProjectsAndAreaEdits) {
    seed(area("x"));
    seed(project("p"));
    TaskItem inside = task("inside");
    inside.projectId = ID<Project>("p");
    seed(inside);
    handler.apply(Mutation::MoveProjects{{"p"}, ID<Area>("x")});
    EXPECT_EQ(storedProject("p").areaId, ID<Area>("x"));
    EXPECT_EQ(storedTask("inside").areaId, ID<Area>("x"));
    expectRefused<MutationError::MissingArea>(Mutation::MoveProjects{{"p"}, ID<Area>("nowhere")});

    handler.apply(Mutation::RenameArea{"x", QStringLiteral("  Home ")});
    // The name is stored as given, with its surrounding spaces.
    EXPECT_EQ(stored(ID<Area>("x"))->model.name, QStringLiteral("  Home "));
    handler.apply(Mutation::SetAreaCue{"x", QStringLiteral("#a1b2c3")});
    // A valid colour is stored in upper case, so "#a1b2c3" reads back as "#A1B2C3"; a colour word
    // such as "red" is refused.
    EXPECT_EQ(stored(ID<Area>("x"))->model.cueColor, QStringLiteral("#A1B2C3"));
    expectRefused<MutationError::InvalidCueColor>(Mutation::SetAreaCue{"x", QStringLiteral("red")});
    // The row exists but is a tombstone, and an edit treats it as missing.
    seed(area("gone"), SyncState::deleted);
    expectRefused<MutationError::MissingArea>(Mutation::RenameArea{"gone", QStringLiteral("Back")});
}

} // namespace
} // namespace vorlenk::test
