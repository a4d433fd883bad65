/*
 * Pins down how a task and its subtasks affect one another: when a parent's completion follows its
 * children, how progress is counted, and when one task may be nested under another. The rules are
 * static functions of their arguments, so the cases build tasks in memory and need no database. An
 * empty optional means there is nothing to change or nothing to refuse, which the tests keep apart
 * from false.
 */
#include "VorlenkCore/Gtd/SubtaskRules.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// A completed task keeps completion 0 unless a case passes a value, so a rule that read the number
// alone would take it for untouched.
TaskItem task(const char* id, bool completed, double completion = 0) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.isCompleted = completed;
    t.completion = completion;
    return t;
}

// The result has three states: true completes the parent, false reopens it, and nullopt leaves it
// alone, because it already agrees with its children or must not follow them. An empty optional
// does not equal false, so the outcomes can't be confused.
TEST(SubtaskRulesTest, MirroredCompletionTable) {
    const std::vector<TaskItem> allDone{task("a", true), task("b", true)};
    const std::vector<TaskItem> oneOpen{task("a", true), task("b", false)};
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", false), allDone), true);
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", true), allDone), std::nullopt);
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", true), oneOpen), false);
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", false), oneOpen), std::nullopt);
    // With no children, "every child is done" holds trivially; the rule must still answer nullopt,
    // or a childless task would complete itself.
    EXPECT_EQ(SubtaskRules::mirroredCompletion(task("p", false), {}), std::nullopt);

    // This parent and the two after it are open with finished children, the setup that gave true
    // above, so nullopt comes from the single field each one changes.
    TaskItem independent = task("p", false);
    independent.rare.set(&TaskRareFields::optionsJSON,
                         QStringLiteral(R"({"subtaskCompletion":"independent"})"));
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
    // The mean over the children, where a completed one counts as 1 although its stored completion
    // is 0: (1 + 0.5) / 2 = 0.75.
    EXPECT_DOUBLE_EQ(
        SubtaskRules::aggregateCompletion(task("p", false), {task("a", true), task("b", false, 0.5)}), 0.75);
}

// A step lands on a whole tenth and stays between 0 and 1. An uneven start is brought to a tenth
// first: 0.25 counts as 0.3, so one step up gives 0.4, and 0.95 going up ends at 1.0, not 1.05.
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
        // Compared exactly, without a tolerance: 0.2 + 0.1 in floating point is slightly more than
        // 0.3, so plain addition would fail the third case.
        EXPECT_EQ(SubtaskRules::steppedCompletion(task("t", c.completed, c.from), c.step), c.expected)
            << c.from;
    }
}

// Payload "p" and target "t" start as plain open top-level tasks; each case changes what it needs.
TEST(SubtaskRulesTest, NestingRefusalsInCheckOrder) {
    using Edit = std::function<void(TaskItem&)>;
    const auto header = [](TaskItem& t) { t.type = TaskType::header; };
    const auto subtask = [](TaskItem& t) { t.parentId = ID<TaskItem>("x"); };
    const auto completed = [](TaskItem& t) { t.isCompleted = true; };
    const auto logged = [](TaskItem& t) { t.isLogged = true; };
    const auto seriesTemplate = [](TaskItem& t) { t.isTemplate = true; };
    const auto occurrence = [](TaskItem& t) { t.rare.edit().templateId = ID<TaskItem>("s"); };
    const auto self = [](TaskItem& t) { t.id = ID<TaskItem>("t"); };
    // Captures by copy, since a and b are parameters that are gone by the time the returned edit
    // runs.
    const auto both = [](Edit a, Edit b) {
        return [=](TaskItem& t) {
            a(t);
            b(t);
        };
    };
    struct Case {
        const char* name;
        Edit payload;
        bool hasChildren;
        Edit target;
        bool seriesIsRunning;
        std::optional<NestingRefusal> expected;
    };
    // Rows with several faults fix which one is reported: self first, then a subtask target ahead
    // of the payload's own faults. For the target, header comes before completed and completed
    // before recurring; for the payload, header and template come before children. An occurrence
    // is refused as a template while its series runs, and a completed payload is no obstacle,
    // though a completed target is.
    const std::vector<Case> cases{
        {"plain tasks nest", {}, false, {}, false, std::nullopt},
        {"onto itself", self, false, {}, false, NestingRefusal::targetIsSelf},
        {"header with subtasks onto itself", both(self, header), true, header, true,
         NestingRefusal::targetIsSelf},
        {"self wins over a subtask target", both(self, subtask), false, subtask, false,
         NestingRefusal::targetIsSelf},
        {"subtask target before any payload fault", both(header, seriesTemplate), true, subtask, true,
         NestingRefusal::targetIsSubtask},
        {"header target", {}, false, header, false, NestingRefusal::targetIsHeader},
        {"header target that is completed",
         {},
         false,
         both(header, completed),
         false,
         NestingRefusal::targetIsHeader},
        {"completed target", {}, false, completed, false, NestingRefusal::targetIsCompleted},
        {"logged open target", {}, false, logged, false, NestingRefusal::targetIsCompleted},
        {"completed series template target",
         {},
         false,
         both(completed, seriesTemplate),
         false,
         NestingRefusal::targetIsCompleted},
        {"series template target", {}, false, seriesTemplate, false, NestingRefusal::targetIsRecurring},
        {"occurrence target is fine", {}, false, occurrence, true, std::nullopt},
        {"header payload", header, true, {}, false, NestingRefusal::payloadIsHeader},
        {"header template payload",
         both(header, seriesTemplate),
         false,
         {},
         false,
         NestingRefusal::payloadIsHeader},
        {"template payload, series stopped",
         seriesTemplate,
         false,
         {},
         false,
         NestingRefusal::payloadIsTemplate},
        {"template payload, series running",
         seriesTemplate,
         false,
         {},
         true,
         NestingRefusal::payloadIsTemplate},
        {"occurrence of a running series", occurrence, false, {}, true, NestingRefusal::payloadIsTemplate},
        {"occurrence of a stopped series", occurrence, false, {}, false, std::nullopt},
        {"running series without a template reference", {}, false, {}, true, std::nullopt},
        {"occurrence with subtasks", occurrence, true, {}, true, NestingRefusal::payloadIsTemplate},
        {"payload with subtasks", {}, true, {}, false, NestingRefusal::payloadHasChildren},
        {"completed payload nests", completed, false, {}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        TaskItem payload = task("p", false);
        TaskItem target = task("t", false);
        // Calling an empty std::function throws, so rows that give {} skip the edit.
        if (c.payload)
            c.payload(payload);
        if (c.target)
            c.target(target);
        EXPECT_EQ(SubtaskRules::refusal(payload, c.hasChildren, target, c.seriesIsRunning), c.expected)
            << c.name;
        // No refusal must mean yes and a refusal no, so the two functions may not drift apart.
        EXPECT_EQ(SubtaskRules::canNest(payload, c.hasChildren, target, c.seriesIsRunning), !c.expected)
            << c.name;
    }
}

} // namespace
