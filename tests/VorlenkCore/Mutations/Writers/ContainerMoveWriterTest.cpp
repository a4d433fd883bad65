/*
 * Checks that a task family, a parent with its subtasks, stays in one project and area whichever
 * member is moved. SetUp builds the family and a separate task in Today; each test applies a
 * container mutation through the handler and checks the stored rows and the change set, whose
 * order and size show which tasks were drawn in.
 */
#include "WriterFixture.h"

namespace vorlenk::test {
namespace {

class ContainerMoveWriterTest : public WriterFixture {
protected:
    // px lies in area x and p0 in none, so moves between them show the area being set and cleared.
    // c2 is trashed and flagged as in the inbox, to show that trashed children follow the family
    // too.
    void SetUp() override {
        Project inArea = project("px");
        inArea.areaId = ID<Area>("x");
        seed(area("x"));
        seed(inArea);
        seed(project("p0"));
        seed(task("parent"));
        seed(subtask("c1", "parent"));
        TaskItem trashedChild = subtask("c2", "parent");
        trashedChild.isTrashed = true;
        trashedChild.isInInbox = true;
        seed(trashedChild);
        TaskItem today = task("today");
        today.isInInbox = false;
        today.isInToday = true;
        seed(today);
    }
};

TEST_F(ContainerMoveWriterTest, AssigningASubtaskMovesTheWholeFamily) {
    const ChangeSet changes = handler.apply(Mutation::AssignToProject{{"c1", "today"}, "px"});
    for (const char* id : {"parent", "c1", "c2", "today"}) {
        EXPECT_EQ(storedTask(id).projectId, ID<Project>("px")) << id;
        EXPECT_EQ(storedTask(id).areaId, ID<Area>("x")) << id;
    }
    EXPECT_FALSE(storedTask("c2").isInInbox);
    EXPECT_TRUE(storedTask("today").isInToday);
    // A task in Today keeps that place and does not become anytime, unlike the parent, which does.
    EXPECT_FALSE(storedTask("today").isAnytime);
    EXPECT_TRUE(storedTask("parent").isAnytime);
    // The listed root first, the parent brought in by its subtask after it; each task once.
    EXPECT_EQ(changes.affectedIds(), (std::vector<ID<TaskItem>>{"today", "parent", "c1", "c2"}));
    expectStamped(changes, at(10));

    handler.apply(Mutation::AssignToProject{{"today"}, "p0"});
    // p0 has no area, so the one taken over from px must not linger.
    EXPECT_EQ(storedTask("today").areaId, std::nullopt);
    expectRefused<MutationError::MissingProject>(Mutation::AssignToProject{{"today"}, "nowhere"});
}

TEST_F(ContainerMoveWriterTest, AreaAssignmentLeavesTheInbox) {
    handler.apply(Mutation::AssignToArea{{"parent"}, "x"});
    const TaskItem parent = storedTask("parent");
    EXPECT_FALSE(parent.isInInbox);
    EXPECT_TRUE(parent.isAnytime);
    EXPECT_EQ(parent.areaId, ID<Area>("x"));
    EXPECT_EQ(storedTask("c1").areaId, ID<Area>("x"));
    // The area reaches the subtask, but the anytime flag is set on the root alone.
    EXPECT_FALSE(storedTask("c1").isAnytime);
}

TEST_F(ContainerMoveWriterTest, SubtaskMovedAloneDragsItsFamily) {
    // A subtask filed under another project than its parent (as a sync can leave it) moves with that
    // project into an area: the parent and its other children follow it.
    TaskItem stray = subtask("stray", "parent");
    stray.projectId = ID<Project>("p0");
    seed(stray);
    const ChangeSet changes = handler.apply(Mutation::MoveProjects{{"p0"}, ID<Area>("x")});
    for (const char* id : {"parent", "c1", "c2", "stray"}) {
        EXPECT_EQ(storedTask(id).projectId, ID<Project>("p0")) << id;
        EXPECT_EQ(storedTask(id).areaId, ID<Area>("x")) << id;
    }
    // Equal counts mean that the relatives drawn in have a before state as well as an after state.
    EXPECT_EQ(changes.before.size(), changes.after.size());
    EXPECT_EQ(changes.affectedIds().front(), ID<TaskItem>("stray"));
}

TEST_F(ContainerMoveWriterTest, SubtaskCreatedOutsideItsParentsContainerJoinsIt) {
    handler.apply(Mutation::AssignToProject{{"parent"}, "px"});
    const ChangeSet changes = handler.apply(Mutation::CreateTask{subtask("c3", "parent"), std::nullopt});
    EXPECT_EQ(storedTask("c3").projectId, ID<Project>("px"));
    // A single entry without an earlier row: the new subtask gets its parent's project as part of
    // its creation, and the parent itself is not touched.
    ASSERT_EQ(changes.before.size(), 1u);
    EXPECT_FALSE(changes.before.front().row);
}

// A rename does not concern the container, so the parent and c2 stay out of the change set.
TEST_F(ContainerMoveWriterTest, EditsWithoutContainerChangesAreNotAligned) {
    const ChangeSet changes = handler.apply(Mutation::RenameTask{"c1", QStringLiteral("Renamed")});
    EXPECT_EQ(changes.affectedIds(), (std::vector<ID<TaskItem>>{"c1"}));
}

} // namespace
} // namespace vorlenk::test
