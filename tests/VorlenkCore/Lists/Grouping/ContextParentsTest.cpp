/*
 * Checks which display rows a flat task list turns into when a subtask's parent is not itself in
 * the list. Each table case runs displayRows with a resolver backed by a small workspace map, then
 * compares both the rendered rows and the number of resolver calls, so needless lookups fail a
 * case just as wrong rows do.
 */
#include "VorlenkCore/Lists/Grouping/ContextParents.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

TaskItem contextTask(const char* id, const char* parent = nullptr) {
    TaskItem t{.id = ID<TaskItem>(id), .title = QString::fromUtf8(id)};
    if (parent) {
        t.parentId = ID<TaskItem>(parent);
    }
    return t;
}

// Rows written as "id" or "(id)" for a context parent.
std::vector<QString> renderContext(const std::vector<DisplayRow>& rows) {
    std::vector<QString> out;
    for (const DisplayRow& row : rows) {
        // The toString call gives both arms of the conditional the type QString.
        out.push_back(row.isContextParent ? QStringLiteral("(%1)").arg(row.task.id.rawValue)
                                          : row.task.id.rawValue.toString());
    }
    return out;
}

std::vector<QString> contextTexts(std::initializer_list<const char*> items) {
    std::vector<QString> out;
    for (const char* item : items) {
        out.push_back(QString::fromUtf8(item));
    }
    return out;
}

} // namespace

TEST(ContextParentsTest, DisplayRows) {
    const QHash<QString, TaskItem> workspace = {
        {QStringLiteral("P"), contextTask("P", "G")},
        {QStringLiteral("G"), contextTask("G")},
    };
    struct Case {
        const char* name;
        std::vector<TaskItem> tasks;
        bool resolves;
        std::vector<QString> rows;
        int resolveCalls;
    };
    // With C1, X and C2 as input and P resolvable, C2 moves up beside C1 under one "(P)" row and P
    // is asked for once. When the parent can't be resolved the input order stays, and the failed
    // answer is not remembered, hence two calls.
    const std::vector<Case> cases = {
        {"empty", {}, true, {}, 0},
        {"no subtasks: resolve untouched",
         {contextTask("a"), contextTask("b")},
         true,
         contextTexts({"a", "b"}),
         0},
        {"child of a listed parent has no row",
         {contextTask("P"), contextTask("C", "P")},
         true,
         contextTexts({"P"}),
         0},
        {"siblings gathered under the resolved parent",
         {contextTask("C1", "P"), contextTask("X"), contextTask("C2", "P")},
         true,
         contextTexts({"(P)", "C1", "C2", "X"}),
         1},
        {"unresolvable parent: each sibling alone, asked again",
         {contextTask("C1", "Q"), contextTask("X"), contextTask("C2", "Q")},
         false,
         contextTexts({"C1", "X", "C2"}),
         2},
        // The context parent's own parent is never looked up.
        {"one level only", {contextTask("C", "P")}, true, contextTexts({"(P)", "C"}), 1},
    };
    for (const Case& c : cases) {
        int calls = 0;
        // Captures the counter and the case by reference, so it has to be built anew in each pass.
        // The count rises before the lookup, which makes failed lookups count too.
        const ContextParents::Resolve resolve = [&](const ID<TaskItem>& id) -> std::optional<TaskItem> {
            ++calls;
            if (!c.resolves || !workspace.contains(id.rawValue)) {
                return std::nullopt;
            }
            return workspace.value(id.rawValue);
        };
        EXPECT_EQ(renderContext(ContextParents::displayRows(c.tasks, resolve)), c.rows) << c.name;
        EXPECT_EQ(calls, c.resolveCalls) << c.name;
    }
}
