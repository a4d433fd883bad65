/*
 * Checks how a task list finds its top row again after it is rebuilt. The rule is tried first on
 * plain row lists, then through a view model that notes its top row, is destroyed and is built
 * anew for the same page. The memory therefore has to live outside the view model and be kept per
 * page.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Commands/ListScrollMemory.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

namespace vorlenk::test {
namespace {

// A remembered row wins over its old index: c stored with 1 is found at 2. If the row is gone, the
// index is used but held to the last row, so 9 in a list of two gives 1.
TEST(ListScrollMemoryRule, TheRememberedRowElseTheRememberedPlace) {
    struct Case {
        const char* name;
        ListScrollMemory memory;
        QStringList rows;
        qsizetype index;
    };
    const std::vector<Case> cases{
        {"nothing remembered", {}, {"a", "b", "c"}, 0},
        {"the row where it is now", {"c", 1}, {"a", "b", "c"}, 2},
        {"the row gone: the same place", {"x", 1}, {"a", "b", "c"}, 1},
        {"the row gone and the list shorter: its last row", {"x", 9}, {"a", "b"}, 1},
        {"an empty list", {"a", 3}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.memory.restoreIndex(c.rows), c.index);
    }
}

class TaskListScrollMemory : public CommandsFixture {};

TEST_F(TaskListScrollMemory, APageBuiltAgainOpensAtTheRowItLeftAt) {
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    const ViewPage plans{AppView::lists, SidebarItem::project(ID<Project>("p"))};
    navigation.selections.insert(AppView::lists, *inbox.pin);
    auto list = std::make_unique<TaskListViewModel>(inbox, actions);
    EXPECT_EQ(list->restoreTopIndex(), 0);
    const int topC = list->rows().indexOf(QStringLiteral("c"));
    ASSERT_GT(topC, 0);
    list->rememberTopRow(topC);
    // An index past the last row must leave the memory of c as it was.
    list->rememberTopRow(999);
    list.reset();

    auto again = std::make_unique<TaskListViewModel>(inbox, actions);
    EXPECT_EQ(again->restoreTopIndex(), again->rows().indexOf(QStringLiteral("c")));
    // Another page keeps its own memory.
    auto other = std::make_unique<TaskListViewModel>(plans, actions);
    EXPECT_EQ(other->restoreTopIndex(), 0);

    // The remembered row gone from the page: the same place.
    published([&] { actions.trashing().trashTasks({ID<TaskItem>("c")}, TrashScope::thisTask); });
    again->refresh();
    EXPECT_EQ(again->restoreTopIndex(), std::min(topC, int(again->rows().entries().size()) - 1));
}

} // namespace
} // namespace vorlenk::test
