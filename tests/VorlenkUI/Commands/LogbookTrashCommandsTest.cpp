/*
 * Drives the logbook, trashing and trash view commands against a store seeded with completed and
 * trashed items. Commands are called through actions; the outcome is then read from store, from
 * navigation for selection and dialogs, and from undo for the step a command left behind. A change
 * may reach the store after the call returns, so tests wrap commands in published or poll with
 * waitUntil before they read rows. The account test builds a second handler and window over the
 * same database and store, with a sync signal that fails.
 */
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Now is 1 June 2024 10:00 UTC. Adds completed tasks: ci in the Inbox (completed exactly a week ago), cy
// in Today (a week and a second ago), cs, a done subtask of the open Inbox task a; completed projects pc
// and pd (pd holding done task cd); trashed tasks x1, x2, x3 (newest first) and trashed project xp.
class LogbookTrash : public CommandsFixture {
public:
    // The base seed runs first because task a, the parent of cs, comes from it.
    void seed() override {
        CommandsFixture::seed();
        // Sets the flag, the completion value and the date together, so that a done task has the
        // date which the week scope compares.
        const auto done = [](TaskItem& t, QDateTime when) {
            t.isCompleted = true, t.completion = 1, t.completedAt = when;
        };
        // Exactly seven days before now, down to the second. ci, cs and cd sit on this limit,
        // while cy lies one second before it, at 09:59:59.
        const QDateTime week = at(2024, 5, 25, 10);
        // Completed a month ago, so the week scope takes it as well as the scope for all.
        putProject("pc", "Closed", std::nullopt, [](Project& p) {
            p.isCompleted = true;
            p.completedAt = at(2024, 5, 1);
        });
        // Completed yesterday: swept by the scope for all and on its own page, but too recent for
        // the week scope.
        putProject("pd", "Done", std::nullopt, [](Project& p) {
            p.isCompleted = true;
            p.completedAt = at(2024, 5, 31);
        });
        // Trashed at 9:00, earlier than x3 at 9:30. It is expected as the last trash row.
        putProject("xp", "Gone", std::nullopt, [](Project& p) {
            p.isTrashed = true;
            p.trashedAt = at(2024, 6, 1, 9, 0);
        });
        for (const TaskItem& t : {
                 with("ci", [&](TaskItem& t) { t.isInInbox = true, done(t, week); }),
                 with("cy", [&](TaskItem& t) { t.isInToday = true, done(t, week.addSecs(-1)); }),
                 with("cs", [&](TaskItem& t) { t.parentId = ID<TaskItem>("a"), done(t, week); }),
                 with("cd",
                      [&](TaskItem& t) {
                          // Being in Anytime and in pd, cd is expected on both of those pages,
                          // though not on the Inbox page.
                          t.projectId = ID<Project>("pd"), t.isAnytime = true, done(t, week);
                      }),
                 with("x1",
                      [](TaskItem& t) {
                          // A task's trash date is written through rare.edit(), while a project
                          // has trashedAt as a direct field. The three tasks lie ten minutes
                          // apart, which leaves no tie in the order of the rows.
                          t.isInInbox = true, t.isTrashed = true,
                          t.rare.edit().trashedAt = at(2024, 6, 1, 9, 50);
                      }),
                 with("x2",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isTrashed = true,
                          t.rare.edit().trashedAt = at(2024, 6, 1, 9, 40);
                      }),
                 with("x3",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isTrashed = true,
                          t.rare.edit().trashedAt = at(2024, 6, 1, 9, 30);
                      }),
             })
            put(t);
    }

    // Tasks come first and then projects, in the order the selection holds them, so comparing with
    // a list also checks the order. The prefix keeps a project apart from a task with the same id:
    // project pc becomes "p:pc".
    static QStringList ids(const EntitySelection& selection) {
        QStringList result;
        for (const ID<TaskItem>& id : selection.tasks)
            result << id.rawValue;
        for (const ID<Project>& id : selection.projects)
            result << QStringLiteral("p:") + id.rawValue.toString();
        return result;
    }

    // The ids have the form used in navigation.trashSelected, such as "task:x1" or "project:xp",
    // so a test can take expected rows and selections from the same strings.
    QStringList trashRowIds() {
        QStringList result;
        for (const TrashRow& row : actions.trashView().trashRows())
            result << row.id();
        return result;
    }
};

// First asks what each scope would take without sweeping anything, then sweeps once for real and
// undoes it. cs is in none of the expected lists because its parent a is still open.
TEST_F(LogbookTrash, EachScopeSweepsItsOwnItems) {
    struct Case {
        const char* name;
        LogbookSweepScope scope;
        // Without a page the case runs in the forecast view, since the scope does not depend on
        // what is shown.
        std::optional<SidebarItem> page;
        // Expected ids in the form made by ids(). An empty list also means that canSweep has to
        // answer false.
        QStringList swept;
    };
    // For the week scope the limit is 25 May 10:00:00. ci and cd lie right on it and stay, pd from
    // 31 May stays too, and cy at 09:59:59 and pc from 1 May go.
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
        // Otherwise the page chosen by the previous case could still be selected in this one.
        navigation.selections.clear();
        // The view has to fit the page: tags for a tag, lists for a list or project, forecast when
        // the case has none.
        navigation.view = !c.page                  ? AppView::forecast
                          : c.page->get<ID<Tag>>() ? AppView::tags
                                                   : AppView::lists;
        if (c.page)
            navigation.select(*c.page);
        EXPECT_EQ(ids(actions.logbook().sweepSelection(c.scope)), c.swept);
        // Both answers have to agree, or the command would be offered with nothing to take, or
        // refused with something there.
        EXPECT_EQ(actions.logbook().canSweep(c.scope), !c.swept.isEmpty());
    }
    // The last case left the tags view open, so a page with completed work is chosen again.
    navigation.view = AppView::lists;
    navigation.select(SidebarItem::list(GtdList::inbox));
    published([&] { actions.logbook().sweepCompleted(LogbookSweepScope::all); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Sweep Completed to Logbook"));
    // A swept task is no longer found by store.task, and the undo below makes it found again.
    EXPECT_FALSE(store.task(ID<TaskItem>("ci")));
    // cs is still completed here, but its open parent holds it back, so nothing is left to sweep.
    EXPECT_FALSE(actions.logbook().canSweepCompleted());
    published([&] { undo.undo(); });
    EXPECT_TRUE(store.task(ID<TaskItem>("ci")));
    // Once the parent is done, its done subtask goes too.
    published([&] { actions.completion().setCompleted({ID<TaskItem>("a")}, true); });
    EXPECT_TRUE(ids(actions.logbook().sweepSelection(LogbookSweepScope::all)).contains("cs"));
}

// Everything is swept first, so the commands below start from logged items.
TEST_F(LogbookTrash, LoggedRowsComeBackOrGoToTheTrash) {
    published([&] { actions.logbook().sweepCompleted(LogbookSweepScope::all); });
    published([&] { actions.logbook().restoreFromLogbook(EntitySelection{{ID<TaskItem>("ci")}, {}}); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Restore to Live Work"));
    EXPECT_TRUE(store.task(ID<TaskItem>("ci")));

    // Taken after the restore, so that the steps counted from here belong to the move to the Trash
    // alone.
    const quint64 step = undo.undoStepSerial();
    actions.trashing().moveToTrash(EntitySelection{{}, {ID<Project>("pc"), ID<Project>("pd")}});
    // Read before the wait below, so the step has to be registered by the time the call returns.
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
    ASSERT_TRUE(waitUntil([&] {
        return store.project(ID<Project>("pc"))->isTrashed && store.project(ID<Project>("pd"))->isTrashed;
    }));
    // Both projects come back with one undo.
    EXPECT_EQ(undoStepsSince(step), 1);
    // No undo call stands before this wait: undoStepsSince takes the steps back itself while it
    // counts them.
    ASSERT_TRUE(waitUntil([&] {
        return !store.project(ID<Project>("pc"))->isTrashed && !store.project(ID<Project>("pd"))->isTrashed;
    }));
    // With an empty selection neither command may leave an undo step, so the serial stays where
    // the undo above put it.
    actions.trashing().moveToTrash({});
    actions.logbook().restoreFromLogbook({});
    EXPECT_EQ(undo.undoStepSerial(), step);
}

// Picks the row to select once the selected ones are gone. It is the row below the lowest selected
// one, else the nearest one left above, and none when no row is left or nothing was selected.
TEST(RowAfterRemovingSelection, TakesTheRowBelowElseAbove) {
    const std::vector<QString> rows{"r1", "r2", "r3", "r4"};
    struct Case {
        QSet<QString> selected;
        std::optional<QString> next;
    };
    // With r2 and r3 selected, r4 follows. With r3 and r4 nothing is below, so r2 is taken. With
    // r1 and r3 the answer is r4 and not r2, because the search starts under the lowest selected
    // row.
    for (const Case& c : std::vector<Case>{{{"r2", "r3"}, QStringLiteral("r4")},
                                           {{"r3", "r4"}, QStringLiteral("r2")},
                                           {{"r1", "r2", "r3", "r4"}, std::nullopt},
                                           {{}, std::nullopt},
                                           {{"r1", "r3"}, QStringLiteral("r4")}})
        EXPECT_EQ(TrashViewCommands::rowAfterRemovingSelection(c.selected, rows), c.next);
}

// Restores two rows, deletes a third for good, and checks after each where the selection lands.
TEST_F(LogbookTrash, RestoringAndDeletingTrashRows) {
    ASSERT_EQ(trashRowIds(), (QStringList{"task:x1", "task:x2", "task:x3", "project:xp"}));
    navigation.trashSelected = {"task:x1", "task:x2"};
    EXPECT_TRUE(actions.trashView().hasTrashSelection());
    actions.trashView().restoreFromTrash();
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Restore"));
    // The selection moves to the row below the restored ones. This is checked before waiting for
    // the rows to change, so the next row has to be worked out from the old list.
    EXPECT_EQ(navigation.trashSelected, (QSet<QString>{"task:x3"}));
    ASSERT_TRUE(waitUntil([&] { return trashRowIds() == QStringList{"task:x3", "project:xp"}; }));
    EXPECT_TRUE(store.task(ID<TaskItem>("x1")));

    navigation.trashSelected = {"task:x3"};
    actions.trashView().confirmDeletePermanently();
    // The dialog carries the number of selected rows, here one.
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional<PendingDialog>(PendingDialog{PendingDialog::DeletePermanently{1}}));
    // Read beforehand, because the deletion has to raise the counter by exactly one.
    const qint64 warnings = actions.warningFeedback();
    actions.trashView().deletePermanently();
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_EQ(actions.warningFeedback(), warnings + 1);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Restore")); // never an undo step
    // x3 was the last task row, so the selection goes on to the project below it.
    EXPECT_EQ(navigation.trashSelected, (QSet<QString>{"project:xp"}));
    EXPECT_TRUE(waitUntil([&] { return trashRowIds() == QStringList{"project:xp"}; }));

    // With nothing selected there is nothing to confirm, and no dialog may open.
    navigation.trashSelected.clear();
    actions.trashView().confirmDeletePermanently();
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
}

TEST_F(LogbookTrash, EmptyingTheTrash) {
    actions.trashView().confirmEmptyTrash();
    // Four counts the tasks x1, x2 and x3 and the project xp.
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional<PendingDialog>(PendingDialog{PendingDialog::EmptyTrash{4}}));
    // Selects a row that is about to disappear, to show that its id does not stay behind in the
    // selection.
    navigation.trashSelected = {"task:x1"};
    actions.trashView().emptyTrash();
    EXPECT_TRUE(navigation.trashSelected.isEmpty());
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    // Waits for the emptying to finish, not only for its commit to show: the handler notes what went after
    // the write, and that must not run once this fixture is gone.
    ASSERT_TRUE(waitUntil([&] {
        return store.trashCount() == 0 && handler.permanentlyDeletedProjects().contains(QStringLiteral("xp"));
    }));
    EXPECT_FALSE(actions.trashView().canEmptyTrash());
    actions.trashView().confirmEmptyTrash();
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());

    // Leaving selection mode has to reset both the mode and the chosen ids.
    navigation.selecting = true;
    navigation.trashSelected = {"task:x1"};
    actions.trashView().endTrashSelection();
    EXPECT_FALSE(navigation.selecting);
    EXPECT_TRUE(navigation.trashSelected.isEmpty());
}

// The sync engine's side of emptying an account's Trash while the server cannot be reached.
class Unreachable final : public SyncSignal {
public:
    void noteChange() override {}
    QCoro::Task<> emptyTrashRemotely(std::stop_token) override {
        // Counted before the throw, so the test can tell a refused request from one that was not
        // made.
        ++asked;
        throw APIError(APIError::Network{7});
        // Control does not get here, but the keyword makes this function a coroutine. Without it
        // the exception would leave the call itself instead of being carried by the returned task.
        co_return;
    }
    int asked = 0;
};

TEST_F(LogbookTrash, AnAccountsTrashIsEmptiedOnlyWhileOnline) {
    // Emptying asks the sync signal in this test because the workspace belongs to an account.
    database->updateWorkspace([](WorkspaceRecord& record) { record.mode = WorkspaceMode::account; });
    const auto unreachable = std::make_shared<Unreachable>();
    // Shares database, clock and undo with the fixture's handler and differs in its sync signal.
    MutationHandler offline{database, unreachable, clock, &undo};
    WorkspaceActions window{store, navigation, handler, offline, calendar, clock};
    const qint64 trashed = store.trashCount();
    // With an empty Trash the final comparison would hold without proving anything.
    ASSERT_GT(trashed, 0);
    navigation.trashSelected = {"task:x1"};
    window.trashView().emptyTrash();
    ASSERT_TRUE(waitUntil([&] { return !window.lastError().isEmpty(); }));
    EXPECT_EQ(window.lastError(), QStringLiteral("The Trash can only be emptied while online."));
    EXPECT_EQ(unreachable->asked, 1);
    // The selection goes anyway; the Trash itself stays as it was.
    EXPECT_TRUE(navigation.trashSelected.isEmpty());
    // Lets pending work run first, so that a deletion still on its way would show in the count.
    pump();
    EXPECT_EQ(store.trashCount(), trashed);
}

} // namespace
} // namespace vorlenk::test
