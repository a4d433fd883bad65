#include "WriterFixture.h"

#include <QRegularExpression>

namespace vorlenk::test {
namespace {

class PromotionWriterTest : public WriterFixture {
protected:
    static Plan plan(const char* id, std::vector<ID<TaskItem>> tasks,
                     std::vector<ID<Project>> projects = {}) {
        Plan item;
        item.id = ID<Plan>(id);
        item.name = QStringLiteral("Week");
        item.taskIds = std::move(tasks);
        item.projectIds = std::move(projects);
        item.createdAt = at(1);
        item.updatedAt = at(1);
        return item;
    }
    Plan storedPlan(const char* id) { return stored(ID<Plan>(id))->model; }
};

// A task promoted to a project: its open subtasks come along as the project's tasks, out of the Inbox
// and into Anytime unless they had a list of their own, in no area when the request names none; a
// trashed subtask stays with the promoted task. Plans list the project once in the task's place, and the
// task goes to the Trash under the request's batch, or a fresh one.
TEST_F(PromotionWriterTest, SubtasksAreAdoptedPlansFollowAndTheTaskIsTrashedUnderItsBatch) {
    seed(area("home"));
    TaskItem parent = task("parent", "Move house");
    parent.areaId = ID<Area>("home");
    parent.isInInbox = false;
    parent.isAnytime = true;
    seed(parent);
    TaskItem plain = subtask("plain", "parent");
    plain.isInInbox = true;
    plain.areaId = ID<Area>("home");
    seed(plain);
    TaskItem today = subtask("today", "parent");
    today.isInInbox = true;
    today.isInToday = true;
    seed(today);
    TaskItem gone = subtask("gone", "parent");
    gone.isTrashed = true;
    gone.rare.set(&TaskRareFields::trashedAt, at(2));
    seed(gone);
    seed(plan("twice", {ID<TaskItem>("parent"), ID<TaskItem>("other"), ID<TaskItem>("parent")}));
    seed(plan("already", {ID<TaskItem>("parent")}, {ID<Project>("house")}));

    handler.apply(Mutation::PromoteTask{ID<TaskItem>("parent"), std::nullopt, std::nullopt,
                                        ID<Project>("house"), QStringLiteral("Batch-One")});

    const auto house = stored(ID<Project>("house"));
    ASSERT_TRUE(house.has_value());
    EXPECT_EQ(house->model.name, QStringLiteral("Move house"));
    EXPECT_FALSE(house->model.areaId.has_value());

    const TaskItem adopted = storedTask("plain");
    EXPECT_FALSE(adopted.parentId.has_value());
    EXPECT_EQ(adopted.projectId, ID<Project>("house"));
    EXPECT_FALSE(adopted.areaId.has_value());
    EXPECT_FALSE(adopted.isInInbox);
    EXPECT_TRUE(adopted.isAnytime);
    const TaskItem kept = storedTask("today");
    EXPECT_FALSE(kept.isInInbox);
    EXPECT_TRUE(kept.isInToday);
    EXPECT_FALSE(kept.isAnytime);
    const TaskItem left = storedTask("gone");
    EXPECT_EQ(left.parentId, ID<TaskItem>("parent"));
    EXPECT_TRUE(left.isTrashed);

    EXPECT_EQ(storedPlan("twice").taskIds, std::vector<ID<TaskItem>>{ID<TaskItem>("other")});
    EXPECT_EQ(storedPlan("twice").projectIds, std::vector<ID<Project>>{ID<Project>("house")});
    EXPECT_TRUE(storedPlan("already").taskIds.empty());
    EXPECT_EQ(storedPlan("already").projectIds, std::vector<ID<Project>>{ID<Project>("house")});

    const TaskItem promoted = storedTask("parent");
    EXPECT_TRUE(promoted.isTrashed);
    EXPECT_EQ(promoted.rare->trashedBatchId, QStringLiteral("Batch-One"));

    // Without a batch the task goes under a fresh one, a lower-case UUID.
    seed(task("single", "Plan the party"));
    handler.apply(Mutation::PromoteTask{ID<TaskItem>("single"), std::nullopt, std::nullopt,
                                        ID<Project>("party"), std::nullopt});
    const std::optional<QString> batch = storedTask("single").rare->trashedBatchId;
    ASSERT_TRUE(batch.has_value());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
            .match(*batch)
            .hasMatch())
        << batch->toStdString();
}

} // namespace
} // namespace vorlenk::test
