/*
 * Fixes the rules that tie a task to its subtasks, by calling SubtaskRules on small hand-made
 * items. They cover when a parent's completed state has to follow its children, which children a
 * completion reaches, the counts and average shown for them, and moves in tenths. An empty
 * optional means there is nothing to change or to show.
 */
#include "VorlenkCore/Ordering/SubtaskRules.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// A completed task still has a completion of 0 unless one is passed.
TaskItem task(const char* id, bool completed, double completion = 0) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.isCompleted = completed;
    t.completion = completion;
    return t;
}

TEST(SubtaskRulesTest, MirroredCompletionTable) {
    const std::vector<TaskItem> allDone{task("a", true), task("b", true)};
    const std::vector<TaskItem> oneOpen{task("a", true), task("b", false)};
    // A value comes back only when the parent's state has to change. No children gives none,
    // although "all done" would hold for an empty list.
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", false), allDone), true);
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", true), allDone), std::nullopt);
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", true), oneOpen), false);
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", false), oneOpen), std::nullopt);
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", false), {}), std::nullopt);

    // Each of these parents differs in one property from the open parent that gave true above, so
    // that property alone stops the mirroring.
    TaskItem independent = task("p", false);
    independent.optionsJSON = QStringLiteral(R"({"subtaskCompletion":"independent"})");
    EXPECT_EQ(SubtaskRules::mirroredCompletion(independent, allDone), std::nullopt);
    TaskItem logged = task("p", false);
    logged.isLogged = true;
    EXPECT_EQ(SubtaskRules::mirroredCompletion(logged, allDone), std::nullopt);
    TaskItem subtask = task("p", false);
    subtask.parentId = ID<TaskItem>("q");
    EXPECT_EQ(SubtaskRules::mirroredCompletion(subtask, allDone), std::nullopt);
}

TEST(SubtaskRulesTest, CascadeProgressAndAggregate) {
    const std::vector<TaskItem> children{task("a", true), task("b", false, 0.5), task("c", false)};
    EXPECT_EQ(SubtaskRules::cascadeCompletion(children), (std::vector<ID<TaskItem>>{"b", "c"}));
    EXPECT_EQ(SubtaskRules::progress(children), (std::pair<qsizetype, qsizetype>(1, 3)));
    EXPECT_EQ(SubtaskRules::progress({}), std::nullopt);
    EXPECT_DOUBLE_EQ(SubtaskRules::aggregateCompletion(task("p", false, 0.4), {}), 0.4);
    // The completed child counts as 1 despite its stored 0, so the average is (1 + 0.5) / 2 =
    // 0.75.
    EXPECT_DOUBLE_EQ(
        SubtaskRules::aggregateCompletion(task("p", false), {task("a", true), task("b", false, 0.5)}), 0.75);
}

TEST(SubtaskRulesTest, SteppedCompletionMovesInTenths) {
    struct Case {
        double from;
        bool completed;
        CompletionStep step;
        double expected;
    };
    for (const Case& c : std::vector<Case>{{0.95, false, CompletionStep::up, 1.0},
                                           {0.05, false, CompletionStep::down, 0.0},
                                           {0.2, false, CompletionStep::up, 0.3},
                                           {0.25, false, CompletionStep::up, 0.4},
                                           {1.0, true, CompletionStep::down, 0.9},
                                           {1.0, true, CompletionStep::up, 1.0}}) {
        // The comparison is exact: 0.2 + 0.1 in doubles is slightly above 0.3 and would fail.
        // Results land on tenths, so 0.25 goes up to 0.4, not 0.35.
        EXPECT_EQ(SubtaskRules::steppedCompletion(task("t", c.completed, c.from), c.step), c.expected)
            << c.from;
    }
}

} // namespace
