/*
 * Checks which completed items each sweep scope picks, then sweeps them to the Logbook and takes
 * them back by undo, by restore or by a move to the Trash. The expected rows rest on the
 * completion times and parents that the fixture seeds around its fixed clock. Later steps build on
 * earlier ones, since a row can be restored only after it was swept.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookTrashFixture.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"

namespace vorlenk::test {
namespace {

TEST_F(LogbookTrash, EachScopeSweepsItsOwnItems) {
    struct Case {
        const char* name;
        LogbookSweepScope scope;
        std::optional<SidebarItem> page;
        // Compared in order: tasks first, then projects with the prefix "p:", as `ids` writes
        // them.
        QStringList swept;
    };
    // The week ends at 25 May 10:00. ci and cd were completed at that very moment and stay out of
    // the older scope, while cy, one second earlier, is in. cs is missing even from "all" because
    // its parent a is still open.
    const std::vector<Case> cases{
        {"all", LogbookSweepScope::all, std::nullopt, {"ci", "cy", "cd", "p:pc", "p:pd"}},
        {"older than a week: not exactly a week",
         LogbookSweepScope::olderThanWeek,
         std::nullopt,
         {"cy", "p:pc"}},
        {"the Inbox", LogbookSweepScope::currentView, SidebarItem::list(GtdList::inbox), {"ci"}},
        {"Anytime takes every task and no project",
         LogbookSweepScope::currentView,
         SidebarItem::list(GtdList::anytime),
         {"ci", "cy", "cd"}},
        {"a project",
         LogbookSweepScope::currentView,
         SidebarItem::project(ID<Project>("pd")),
         {"cd", "p:pd"}},
        {"a tag takes no project", LogbookSweepScope::currentView, SidebarItem::tag(ID<Tag>("x")), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.selections.clear();
        // A case without a page uses the forecast view, with no sidebar item selected.
        navigation.view = !c.page                  ? AppView::forecast
                          : c.page->get<ID<Tag>>() ? AppView::tags
                                                   : AppView::lists;
        if (c.page)
            navigation.select(*c.page);
        EXPECT_EQ(ids(actions.logbook().sweepSelection(c.scope)), c.swept);
        EXPECT_EQ(actions.logbook().canSweep(c.scope), !c.swept.isEmpty());
    }
    navigation.view = AppView::lists;
    navigation.select(SidebarItem::list(GtdList::inbox));
    published([&] { actions.logbook().sweepCompleted(LogbookSweepScope::all); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Sweep Completed to Logbook"));
    // A swept task is no longer found in the live store, and the undo below brings it back.
    EXPECT_FALSE(store.task(ID<TaskItem>("ci")));
    EXPECT_FALSE(actions.logbook().canSweepCompleted());
    published([&] { undo.undo(); });
    EXPECT_TRUE(store.task(ID<TaskItem>("ci")));
    // Once the parent is done, its done subtask goes too.
    published([&] { actions.completion().setCompleted({ID<TaskItem>("a")}, true); });
    EXPECT_TRUE(ids(actions.logbook().sweepSelection(LogbookSweepScope::all)).contains("cs"));
}

TEST_F(LogbookTrash, LoggedRowsComeBackOrGoToTheTrash) {
    published([&] { actions.logbook().sweepCompleted(LogbookSweepScope::all); });
    published([&] { actions.logbook().restoreFromLogbook(EntitySelection{{ID<TaskItem>("ci")}, {}}); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Restore to Live Work"));
    EXPECT_TRUE(store.task(ID<TaskItem>("ci")));

    const quint64 step = undo.undoStepSerial();
    actions.trashing().moveToTrash(EntitySelection{{}, {ID<Project>("pc"), ID<Project>("pd")}});
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
    ASSERT_TRUE(waitUntil([&] {
        return store.project(ID<Project>("pc"))->isTrashed && store.project(ID<Project>("pd"))->isTrashed;
    }));
    // Both projects come back with one undo.
    EXPECT_EQ(undoStepsSince(step), 1);
    // No separate undo stands before this wait: `undoStepsSince` itself steps back while it
    // counts.
    ASSERT_TRUE(waitUntil([&] {
        return !store.project(ID<Project>("pc"))->isTrashed && !store.project(ID<Project>("pd"))->isTrashed;
    }));
    // Empty selections record no step, so the serial still equals the one saved before the
    // projects were trashed.
    actions.trashing().moveToTrash({});
    actions.logbook().restoreFromLogbook({});
    EXPECT_EQ(undo.undoStepSerial(), step);
}

} // namespace
} // namespace vorlenk::test
