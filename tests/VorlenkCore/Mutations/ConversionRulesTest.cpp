#include "VorlenkCore/Mutations/ConversionRules.h"

#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

TaskItem task(const char* id, const std::function<void(TaskItem&)>& change = {}) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = QString::fromUtf8(id);
    if (change)
        change(t);
    return t;
}

Project project(const std::function<void(Project&)>& change = {}) {
    Project p;
    p.id = ID<Project>("p1");
    if (change)
        change(p);
    return p;
}

} // namespace

TEST(ConversionRulesTest, PromotingATaskChecksHeaderThenRepeatThenState) {
    const struct {
        std::optional<TaskItem> task;
        std::optional<ConversionRefusal> refusal;
    } cases[]{
        {std::nullopt, ConversionRefusal::missing},
        {task("h", [](TaskItem& t) { t.type = TaskType::header, t.isCompleted = true; }),
         ConversionRefusal::header},
        {task("o", [](TaskItem& t) { t.rare.edit().templateId = ID<TaskItem>("tpl"), t.isCompleted = true; }),
         ConversionRefusal::recurring},
        {task("tpl", [](TaskItem& t) { t.isTemplate = true; }), ConversionRefusal::recurring},
        {task("x", [](TaskItem& t) { t.isTrashed = true; }), ConversionRefusal::inactive},
        {task("l", [](TaskItem& t) { t.isLogged = true; }), ConversionRefusal::inactive},
        {task("ok"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConversionRules::promoteRefusal(c.task), c.refusal);
}

TEST(ConversionRulesTest, ASelectionIsPromotedOnlyWhenItIsOneExistingTask) {
    const std::vector<TaskItem> tasks{task("a"), task("h", [](TaskItem& t) { t.type = TaskType::header; })};
    EXPECT_EQ(ConversionRules::promoteRefusal({ID<TaskItem>("x"), ID<TaskItem>("y")}, tasks),
              ConversionRefusal::multiple);
    EXPECT_EQ(ConversionRules::promoteRefusal({}, tasks), ConversionRefusal::missing);
    EXPECT_EQ(ConversionRules::promoteRefusal({ID<TaskItem>("x")}, tasks), ConversionRefusal::missing);
    EXPECT_EQ(ConversionRules::promoteRefusal({ID<TaskItem>("h")}, tasks), ConversionRefusal::header);
    EXPECT_EQ(ConversionRules::promoteRefusal({ID<TaskItem>("a")}, tasks), std::nullopt);
    // A second list is read where the first has no such task; the first wins for a task in both.
    const TaskRows logged{task("l", [](TaskItem& t) { t.isLogged = true; }),
                          task("a", [](TaskItem& t) { t.isTrashed = true; })};
    EXPECT_EQ(ConversionRules::promoteRefusal({ID<TaskItem>("l")}, tasks, logged),
              ConversionRefusal::inactive);
    EXPECT_EQ(ConversionRules::promoteRefusal({ID<TaskItem>("a")}, tasks, logged), std::nullopt);
    EXPECT_EQ(ConversionRules::promoteRefusal({ID<TaskItem>("z")}, tasks, logged),
              ConversionRefusal::missing);
}

TEST(ConversionRulesTest, DemotingAProjectLooksAtItsOwnUntrashedRepeatingTasks) {
    const auto repeating = [](const char* project, bool trashed, bool completed) {
        return task("r", [=](TaskItem& t) {
            t.projectId = ID<Project>(project);
            t.rare.set(&TaskRareFields::templateId, ID<TaskItem>("tpl"));
            t.isTrashed = trashed;
            t.isCompleted = completed;
        });
    };
    const struct {
        std::optional<Project> project;
        std::vector<TaskItem> tasks;
        std::optional<ConversionRefusal> refusal;
    } cases[]{
        {std::nullopt, {}, ConversionRefusal::missing},
        {project([](Project& p) { p.isLogged = true; }),
         {repeating("p1", false, false)},
         ConversionRefusal::inactive},
        {project(), {repeating("p1", true, false)}, std::nullopt},
        {project(), {repeating("p1", false, true)}, ConversionRefusal::recurring},
        {project(),
         {repeating("p2", false, false), task("plain", [](TaskItem& t) { t.projectId = ID<Project>("p1"); })},
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConversionRules::demoteRefusal(c.project, c.tasks), c.refusal);
}
