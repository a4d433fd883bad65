/*
 * Drives the application menus and their shortcuts over the fixture's real stores. AppCommands is
 * built from the stores and a set of hooks, its menus are read as plain entries, entries are run
 * by id or key sequence, and the effects are read back from the stores. Changes may reach the
 * store's snapshot after the call that asks for them, so tests use published() or waitUntil()
 * before they look. One AppCommands object must follow later changes, whereas the AppMenuBar
 * tested near the end keeps a copy that is refreshed on demand.
 */
#include "VorlenkUI/Shell/Menus/AppCommands.h"

#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Shell/Menus/AppMenuBar.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "support/TagFixtures.h"

namespace vorlenk::test {
namespace {

// The menus over the fixture workspace's real stores.
class AppCommandsTest : public ShellFixture {
public:
    // The entries of a menu or submenu, separators as "-".
    static QStringList ids(const std::vector<AppMenuItem>& items) {
        // Works on one level: a submenu adds its own id and not those of its children, so a test
        // that cares about a submenu passes its children.
        QStringList out;
        for (const AppMenuItem& item : items)
            out << (item.kind == AppMenuItem::Kind::separator ? QStringLiteral("-") : item.id);
        return out;
    }
    static QStringList ids(const AppMenu& menu) { return ids(menu.items); }
    // The entry of a submenu, at any depth, with that title.
    static std::optional<AppMenuItem> titled(const std::vector<AppMenuItem>& items, const QString& title) {
        // The search goes depth first: an entry is tested before its children, and a match inside
        // an earlier submenu wins over a later entry of the outer level.
        for (const AppMenuItem& item : items) {
            if (item.kind != AppMenuItem::Kind::separator && item.title == title)
                return item;
            if (auto found = titled(item.children, title))
                return found;
        }
        return std::nullopt;
    }
    static AppMenu menuOf(const AppCommands& commands, const char* id) {
        for (const AppMenu& menu : commands.menus())
            if (menu.id == QLatin1String(id))
                return menu;
        // ADD_FAILURE records the failure and goes on. An ASSERT macro would not compile here,
        // because it returns without a value and this function returns a menu.
        ADD_FAILURE() << "no menu " << id;
        return {};
    }
    // The entry at any depth, disabled ones included.
    static std::optional<AppMenuItem> entry(const AppCommands& commands, const QString& id) {
        std::optional<AppMenuItem> found;
        // A std::function with a name, because the walk calls itself for the children of each
        // entry.
        const std::function<void(const std::vector<AppMenuItem>&)> walk = [&](const auto& items) {
            for (const AppMenuItem& item : items) {
                // The first match in menu order is kept. It is a copy and shows the state at the
                // time of the call, so a test has to ask again after a change.
                if (item.id == id && !found)
                    found = item;
                walk(item.children);
            }
        };
        for (const AppMenu& menu : commands.menus())
            walk(menu.items);
        return found;
    }
    bool enabled(const AppCommands& commands, const char* id) {
        const auto found = entry(commands, QString::fromLatin1(id));
        // A missing entry fails the test and then reads as disabled. Without this check, an
        // expectation that an entry is off would also pass for a misspelled id.
        EXPECT_TRUE(found) << id;
        return found && found->enabled;
    }
};

TEST_F(AppCommandsTest, TheMenusStandInOrderWithTheirEntries) {
    // No hooks are given, so the entries that depend on one are absent: Help holds a single entry,
    // and Edit has no clipboard commands.
    const AppCommands commands(*stores, {});
    QStringList titles;
    for (const AppMenu& menu : commands.menus())
        titles << menu.title;
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "View", "Task", "Tag", "Collection", "Review", "Logbook",
                                   "Trash", "Help"}));
    // File is not in this table, since its entries vary with the hooks; the next test compares it.
    const std::vector<std::pair<const char*, QStringList>> cases{
        {"edit", {"undo", "redo", "-", "find"}},
        {"view",
         {"showLists",
          "showTags",
          "showForecast",
          "showReview",
          "showCollections",
          "showLogbook",
          "viewMenuSearch",
          "viewMenuTrash",
          "previousView",
          "nextView",
          "-",
          "goBack",
          "goForward",
          "-",
          "goInbox",
          "goToday",
          "goUpcoming",
          "goAnytime",
          "goSomeday",
          "goWaitingFor",
          "goDelegated",
          "-",
          "details",
          "collapseAll",
          "expandAll",
          "exitAreaFocus",
          "todaySlot"}},
        {"task",
         {"complete", "flag", "edit", "-", "when", "deadline", "addTags", "repeatTask", "moveTo", "addToPlan",
          "convertToProject", "-", "indent", "outdent", "addSubtask", "showSubtasks", "-", "delete"}},
        {"tag",
         {"goToTags", "-", "newChildTag", "renameTag", "moveTagToParent", "setTagColour", "-", "deleteTag"}},
        {"collection", {"goToCollections", "-", "editCollection", "-", "deleteCollection"}},
        {"review", {"goToReview", "-", "markReviewed", "-", "nextReviewProject", "previousReviewProject"}},
        {"logbook", {"goToLogbook", "-", "sweepCompleted", "sweep.options", "-", "restoreFromLogbook"}},
        {"trash", {"showTrash", "-", "restoreFromTrash", "deletePermanently", "-", "emptyTrash"}},
        {"help", {"keyboardShortcuts"}},
    };
    for (const auto& [menu, expected] : cases)
        EXPECT_EQ(ids(menuOf(commands, menu)), expected) << menu;
    // The submenu counts as one entry in the Logbook list above, so its children are compared
    // separately.
    EXPECT_EQ(ids(entry(commands, QStringLiteral("sweep.options"))->children),
              (QStringList{"sweep.currentView", "sweep.olderThanWeek"}));

    const auto newTag = entry(commands, QStringLiteral("newTag"));
    ASSERT_TRUE(newTag);
    EXPECT_EQ(newTag->title, QStringLiteral("New Tag"));
    // The key sequence says Meta where the text shown to the user says Super. The two forms must
    // stay apart: shortcuts are matched by the first and displayed by the second.
    EXPECT_EQ(newTag->keySequence, QStringLiteral("Ctrl+Meta+N"));
    EXPECT_EQ(newTag->shortcutText, QStringLiteral("Ctrl+Super+N"));
}

// One set of hooks to install, with the File and Help menus that must come out of it. Each flag
// decides whether one member of CommandHooks is set.
struct HooksCase {
    const char* name;
    bool newWindow, quickEntry, account, settings, quit, about;
    QStringList file;
    QStringList help;
};

TEST_F(AppCommandsTest, HooksAddTheirEntriesAndNoEmptyOnesLeaveSeparators) {
    // What File holds with no hooks at all. The cases append to it, so the creation entries must
    // stay first and unchanged whatever the hooks add.
    const QStringList news{"newTask", "newProject", "newArea", "newHeader", "newTag", "newCollection"};
    const std::vector<HooksCase> cases{
        {"none", false, false, false, false, false, false, news, {"keyboardShortcuts"}},
        {"quick entry",
         false,
         true,
         false,
         false,
         false,
         false,
         news + QStringList{"-", "quickEntry"},
         {"keyboardShortcuts"}},
        {"new window",
         true,
         false,
         false,
         false,
         false,
         false,
         news + QStringList{"-", "newWindow"},
         {"keyboardShortcuts"}},
        {"all",
         true,
         true,
         true,
         true,
         true,
         true,
         news + QStringList{"-", "newWindow", "-", "quickEntry", "-", "account", "settings", "-", "quit"},
         {"keyboardShortcuts", "-", "about"}},
    };
    for (const HooksCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommandHooks hooks;
        // A hook that does nothing still counts as present and adds its entry. That is why a false
        // flag leaves the member empty instead of assigning this lambda.
        const auto noop = [] {};
        if (c.newWindow)
            hooks.newWindow = noop;
        if (c.quickEntry)
            hooks.toggleQuickEntry = noop;
        if (c.account)
            hooks.openAccount = noop;
        if (c.settings)
            hooks.openSettings = noop;
        if (c.quit)
            hooks.quit = noop;
        if (c.about)
            hooks.showAbout = noop;
        const AppCommands commands(*stores, hooks);
        // Separators belong to groups, not to entries: in the "all" case account and settings
        // share one group, while newWindow, quickEntry and quit each stand alone. With one hook
        // there is one separator and none trailing.
        EXPECT_EQ(ids(menuOf(commands, "file")), c.file);
        EXPECT_EQ(ids(menuOf(commands, "help")), c.help);
    }
}

TEST_F(AppCommandsTest, TheQuickEntryEntryShowsTheHotKey) {
    // The command modifier is written as Ctrl in a key sequence, so command, shift and k give
    // "Ctrl+Shift+K". Having no shortcut gives an empty sequence.
    const std::vector<std::pair<QuickEntryShortcut, const char*>> cases{
        {QuickEntryShortcut::standard(), "Meta+Space"},
        {QuickEntryShortcut::none(), ""},
        {QuickEntryShortcut::key(KeySpec::of(u'k'), KeyModifier::command | KeyModifier::shift),
         "Ctrl+Shift+K"},
    };
    for (const auto& [shortcut, sequence] : cases) {
        int toggled = 0;
        CommandHooks hooks;
        hooks.toggleQuickEntry = [&] { ++toggled; };
        // The init capture gives the hook its own copy of the shortcut, independent of the loop's
        // binding.
        hooks.quickEntryShortcut = [shortcut = shortcut] { return shortcut; };
        const AppCommands commands(*stores, hooks);
        const auto item = entry(commands, QStringLiteral("quickEntry"));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->keySequence, QString::fromLatin1(sequence));
        // This must hold in the case without a shortcut as well: an empty sequence takes away the
        // key, not the entry.
        EXPECT_TRUE(commands.trigger(QStringLiteral("quickEntry")));
        EXPECT_EQ(toggled, 1);
    }
}

// A page to show and what the menus must allow on it. The title and the state of the details
// toggle are separate because the toggle keeps a title on pages where it is off; "Project Details"
// is the one used there.
struct PageCase {
    const char* name;
    AppView view;
    std::optional<SidebarItem> item;
    bool newTask;
    bool newHeader;
    const char* detailsTitle;
    bool details;
};

TEST_F(AppCommandsTest, EnabledStatesFollowTheShownPage) {
    const std::vector<PageCase> cases{
        {"inbox", AppView::lists, SidebarItem::list(GtdList::inbox), true, false, "Project Details", false},
        {"project", AppView::lists, SidebarItem::project(garden), true, true, "Project Details", true},
        {"area", AppView::lists, SidebarItem::area(home), true, true, "Area Details", true},
        {"forecast", AppView::forecast, std::nullopt, true, false, "Project Details", false},
        {"logbook", AppView::logbook, std::nullopt, false, false, "Project Details", false},
        {"trash", AppView::trash, std::nullopt, false, false, "Project Details", false},
    };
    // One object serves all the cases, so the enabled states have to be worked out from the
    // navigation at the time of asking and not when the commands are built.
    const AppCommands commands(*stores, {});
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().show(c.view);
        // Cases without an item select nothing new. Forecast therefore follows directly on the
        // area page and must still report newHeader off and the title "Project Details", not what
        // the area left behind.
        if (c.item)
            stores->navigation().select(c.item);
        EXPECT_EQ(enabled(commands, "newTask"), c.newTask);
        EXPECT_EQ(enabled(commands, "newHeader"), c.newHeader);
        // Task commands such as complete and delete are in this list although no task is selected,
        // unlike indent below. A test that needs them off cannot get there by clearing the
        // selection on these pages.
        for (const char* always :
             {"newProject", "newArea", "newTag", "newCollection", "showLists", "goInbox", "complete", "flag",
              "when", "delete", "goToTags", "showTrash", "keyboardShortcuts"})
            EXPECT_TRUE(enabled(commands, always)) << always;
        // Nothing is selected: there is nothing to indent.
        EXPECT_FALSE(enabled(commands, "indent"));
        const auto details = entry(commands, QStringLiteral("details"));
        ASSERT_TRUE(details);
        EXPECT_EQ(details->title, QString::fromLatin1(c.detailsTitle));
        EXPECT_EQ(details->enabled, c.details);
        EXPECT_EQ(details->kind, AppMenuItem::Kind::toggle);
        // Nothing is in the trash: its commands stay off everywhere.
        EXPECT_FALSE(enabled(commands, "emptyTrash"));
        EXPECT_FALSE(enabled(commands, "restoreFromTrash"));
    }
}

TEST_F(AppCommandsTest, TheDetailsToggleActsOnTheShownProjectAndArea) {
    const AppCommands commands(*stores, {});
    stores->navigation().select(SidebarItem::project(garden));
    // Each check fetches the entry again, because the checked mark is part of the returned copy
    // and would not change in an old one.
    EXPECT_FALSE(entry(commands, QStringLiteral("details"))->checked);
    EXPECT_TRUE(commands.trigger(QStringLiteral("details")));
    EXPECT_TRUE(stores->navigation().isProjectDetailsExpanded(garden));
    EXPECT_TRUE(entry(commands, QStringLiteral("details"))->checked);

    stores->navigation().select(SidebarItem::area(home));
    // The same entry serves both kinds of page, but the expanded state is kept per project and per
    // area: the project was just expanded, and the area's toggle still starts unchecked.
    EXPECT_FALSE(entry(commands, QStringLiteral("details"))->checked);
    EXPECT_TRUE(commands.trigger(QStringLiteral("details")));
    EXPECT_TRUE(stores->navigation().isAreaDetailsExpanded(home));
    EXPECT_TRUE(entry(commands, QStringLiteral("details"))->checked);
}

TEST_F(AppCommandsTest, EditNeedsASelectionNoOpenEditorAndNoQuickEntry) {
    bool quickEntryVisible = false;
    CommandHooks hooks;
    // The hook reads the local flag by reference, so flipping the flag changes the answer for
    // commands that already exist.
    hooks.isQuickEntryVisible = [&] { return quickEntryVisible; };
    const AppCommands commands(*stores, hooks);
    stores->navigation().select(SidebarItem::project(garden));
    EXPECT_FALSE(enabled(commands, "edit"));
    EXPECT_FALSE(enabled(commands, "convertToProject"));
    stores->navigation().setSelectedTaskIds({dig});
    EXPECT_TRUE(enabled(commands, "edit"));
    EXPECT_TRUE(enabled(commands, "convertToProject"));
    quickEntryVisible = true;
    EXPECT_FALSE(enabled(commands, "edit"));
    // Set back before the editor opens, so that the open editor alone accounts for Edit being off
    // in the last check.
    quickEntryVisible = false;
    stores->navigation().setExpandedTaskId(dig);
    EXPECT_FALSE(enabled(commands, "edit"));
    // A disabled entry does not run.
    EXPECT_FALSE(commands.trigger(QStringLiteral("edit")));
}

// File › New Task opens the new task above the one selected row, with the page's project and area and
// none of that row's.
TEST_F(AppCommandsTest, NewTaskGoesAboveTheSelectedRowWithThePagesContainer) {
    const ID<TaskItem> bank("6b0f4c1e-0000-4000-8000-000000000006");
    const ID<TaskItem> plants("6b0f4c1e-0000-4000-8000-000000000007");
    const struct {
        const char* name;
        SidebarItem page;
        ID<TaskItem> selected;
        QStringList before; // the page's ids with "new" where the new task goes
    } cases[] = {
        {"the Inbox",
         SidebarItem::list(GtdList::inbox),
         plants,
         {bank.rawValue.toString(), QStringLiteral("new"), plants.rawValue.toString()}},
        {"Anytime, above a task of a project",
         SidebarItem::list(GtdList::anytime),
         dig,
         {QStringLiteral("new"), dig.rawValue.toString()}},
    };
    const AppCommands commands(*stores, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The task made by the previous case is still open, so it is closed first and each case
        // starts without an open editor.
        stores->navigation().setExpandedTaskId(std::nullopt);
        stores->navigation().select(c.page);
        stores->navigation().setSelectedTaskIds({c.selected});
        // The ids from before the command tell a task that was really created from an existing one
        // that was merely opened.
        QSet<ID<TaskItem>> known;
        for (const TaskItem& t : store.snapshot().tasks)
            known.insert(t.id);
        // The new task has to be in the store before the page's list is read below, hence the wait
        // around the trigger.
        published([&] { EXPECT_TRUE(commands.trigger(QStringLiteral("newTask"))); });
        const std::optional<ID<TaskItem>> opened = stores->navigation().expandedTaskId();
        ASSERT_TRUE(opened.has_value());
        ASSERT_FALSE(known.contains(*opened));
        QStringList shown;
        // The new id is not known beforehand, so it is replaced by "new" and the whole order is
        // compared at once. On the Inbox with plants selected that gives bank, new, plants.
        for (const TaskItem& t : stores->actions().pages().listModel().tasks())
            shown << (t.id == *opened ? QStringLiteral("new") : t.id.rawValue.toString());
        EXPECT_EQ(shown, c.before);
        const std::optional<TaskItem> made = store.task(*opened);
        ASSERT_TRUE(made.has_value());
        // Both pages are plain lists without a project or area, so the page's container is empty
        // here. In the Anytime case the selected row, dig, does belong to the garden project, and
        // that must not carry over.
        EXPECT_FALSE(made->projectId.has_value());
        EXPECT_FALSE(made->areaId.has_value());
    }
}

TEST_F(AppCommandsTest, CompleteFlagAndMoveToTrashActOnTheSelectedTasks) {
    const AppCommands commands(*stores, {});
    stores->navigation().select(SidebarItem::project(garden));
    stores->navigation().setSelectedTaskIds({dig});
    // Use this only with ids known to be in the menus: the optional is read without a check.
    const auto entryTitle = [&](const char* id) { return entry(commands, QString::fromLatin1(id))->title; };
    EXPECT_EQ(entryTitle("complete"), QStringLiteral("Complete"));
    EXPECT_EQ(entryTitle("flag"), QStringLiteral("Flag"));
    EXPECT_EQ(entryTitle("delete"), QStringLiteral("Move to Trash"));
    EXPECT_EQ(entry(commands, QStringLiteral("complete"))->keySequence, QStringLiteral("Ctrl+K"));
    EXPECT_EQ(entry(commands, QStringLiteral("delete"))->keySequence, QStringLiteral("Backspace"));

    // Each entry twice where it toggles: the second run undoes the first's state.
    const struct {
        const char* id;
        // The state the task must reach after the step. Each step starts from the result of the
        // one before, so the order of the table matters.
        std::function<bool(const TaskItem&)> holds;
    } steps[] = {
        {"flag", [](const TaskItem& t) { return t.isFlagged; }},
        {"flag", [](const TaskItem& t) { return !t.isFlagged; }},
        {"complete", [](const TaskItem& t) { return t.isCompleted; }},
        {"complete", [](const TaskItem& t) { return !t.isCompleted; }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.id);
        EXPECT_TRUE(commands.trigger(QString::fromLatin1(step.id)));
        // The change may show in the store only after trigger() has returned. Without the wait,
        // the next step could toggle from the old value. The first half of the condition keeps an
        // absent task from being dereferenced.
        EXPECT_TRUE(waitUntil([&] { return store.task(dig) && step.holds(*store.task(dig)); }));
    }
    EXPECT_TRUE(commands.trigger(QStringLiteral("delete")));
    EXPECT_TRUE(waitUntil([&] {
        // Trashed tasks are a list of their own in the snapshot, so the task is searched for there
        // and not among the live ones.
        const TaskRows& trashed = store.snapshot().trashedTasks;
        return std::ranges::any_of(trashed, [](const TaskItem& t) { return t.id == dig && t.isTrashed; });
    }));
}

TEST_F(AppCommandsTest, TheTodaySlotMoveToAndAddToPlanSubmenusAct) {
    const ID<Plan> weekend("7d000000-0000-4000-8000-000000000001");
    // The plan has to exist before the menus are read, since the slot and plan submenus list the
    // stored plans.
    published([&] {
        Plan plan;
        plan.id = weekend;
        plan.name = QStringLiteral("Weekend");
        plan.sortOrder = 1;
        plan.createdAt = plan.updatedAt = at(2024, 1, 1);
        put(plan);
    });
    stores->navigation().select(SidebarItem::project(garden));

    // Nothing selected: the task submenus are there but off.
    {
        const AppCommands commands(*stores, {});
        EXPECT_FALSE(entry(commands, QStringLiteral("moveTo"))->enabled);
        EXPECT_FALSE(entry(commands, QStringLiteral("addToPlan"))->enabled);
        const AppMenuItem slot = *entry(commands, QStringLiteral("todaySlot"));
        EXPECT_EQ(slot.title, QStringLiteral("Today Slot"));
        // Entries of this submenu carry its id as a prefix, and a plan's entry ends with the
        // plan's id. The plans stand between two separators, after Today and before the entry for
        // a new plan.
        EXPECT_EQ(ids(slot.children), (QStringList{"todaySlot/slotToday", "-",
                                                   "todaySlot/slotPlan:" + weekend.rawValue.toString(), "-",
                                                   "todaySlot/newPlan"}));
        // No plan is active yet, so Today is the checked slot.
        EXPECT_TRUE(slot.children.front().checked);
        EXPECT_TRUE(commands.trigger("todaySlot/slotPlan:" + weekend.rawValue.toString()));
        // The choice is held by the store as its active plan. The checked mark read further down
        // comes from that state, so the test waits for it here.
        EXPECT_TRUE(waitUntil([&] { return store.activePlan() && store.activePlan()->id == weekend; }));
    }

    // Choosing a plan for the slot shows it; back to the project to pick its task.
    stores->navigation().select(SidebarItem::project(garden));
    stores->navigation().setSelectedTaskIds({dig});
    const AppCommands commands(*stores, {});
    EXPECT_TRUE(entry(commands, "todaySlot/slotPlan:" + weekend.rawValue.toString())->checked);
    const AppMenuItem addToPlan = *entry(commands, QStringLiteral("addToPlan"));
    ASSERT_TRUE(addToPlan.enabled);
    // The ids inside this submenu are not spelled out in the test: the entry is found by its title
    // and run by the id it carries.
    const auto plan = titled(addToPlan.children, QStringLiteral("Weekend"));
    ASSERT_TRUE(plan);
    EXPECT_TRUE(commands.trigger(plan->id));
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<Plan> stored = store.plan(weekend);
        // The whole list is compared, so the plan must hold dig once and nothing else.
        return stored && stored->taskIds == std::vector<ID<TaskItem>>{dig};
    }));

    const AppMenuItem moveTo = *entry(commands, QStringLiteral("moveTo"));
    ASSERT_TRUE(moveTo.enabled);
    const auto inbox = titled(moveTo.children, QStringLiteral("Inbox"));
    ASSERT_TRUE(inbox);
    EXPECT_TRUE(inbox->enabled);
    EXPECT_TRUE(commands.trigger(inbox->id));
    // The move has to do two things: set the Inbox flag and clear the project the task came from.
    // Checking the flag alone would miss a task left in both.
    EXPECT_TRUE(waitUntil(
        [&] { return store.task(dig) && store.task(dig)->isInInbox && !store.task(dig)->projectId; }));
}

TEST_F(AppCommandsTest, MarkAsReviewedMarksTheProjectWhosePageIsShown) {
    const AppCommands commands(*stores, {});
    // The project case has to stay last: the trigger after the loop acts on the page that the loop
    // leaves shown.
    const struct {
        const char* name;
        AppView view;
        std::optional<SidebarItem> item;
        bool enabled;
    } cases[] = {
        {"inbox", AppView::lists, SidebarItem::list(GtdList::inbox), false},
        {"area", AppView::lists, SidebarItem::area(home), false},
        {"forecast", AppView::forecast, std::nullopt, false},
        {"review without a selection", AppView::review, std::nullopt, false},
        {"project", AppView::lists, SidebarItem::project(garden), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().show(c.view);
        if (c.item)
            stores->navigation().select(c.item);
        EXPECT_EQ(enabled(commands, "markReviewed"), c.enabled);
    }
    ASSERT_FALSE(store.project(garden)->lastReviewedAt);
    EXPECT_TRUE(commands.trigger(QStringLiteral("markReviewed")));
    // The stamp is compared for equality with the fixture's clock, which works because the clock
    // gives the same time at the trigger and here.
    EXPECT_TRUE(waitUntil([&] { return store.project(garden)->lastReviewedAt == clock->now(); }));
    // The other project must stay unmarked, which shows that the command acts on the shown page
    // and not on the whole review queue.
    EXPECT_FALSE(store.project(kitchen)->lastReviewedAt);

    // On the Review view the entry marks the project selected there.
    stores->navigation().show(AppView::review);
    stores->navigation().selectReviewProject(kitchen);
    EXPECT_TRUE(enabled(commands, "markReviewed"));
    EXPECT_TRUE(commands.trigger(QStringLiteral("markReviewed")));
    EXPECT_TRUE(waitUntil([&] { return store.project(kitchen)->lastReviewedAt.has_value(); }));
}

TEST_F(AppCommandsTest, TagEntriesActOnTheTagChosenOnTheTagsViewWhileItIsShown) {
    published([&] {
        Tag errandsTag = tag("7c000000-0000-4000-8000-000000000001", "Errands");
        errandsTag.createdAt = errandsTag.updatedAt = at(2024, 1, 1);
        put(errandsTag);
    });
    const ID<Tag> errands("7c000000-0000-4000-8000-000000000001");
    const AppCommands commands(*stores, {});
    // No tag has been chosen and the Tags view has not been shown, so both conditions are still
    // unmet. The two are met one after the other below.
    for (const char* id : {"newChildTag", "renameTag", "deleteTag"})
        EXPECT_FALSE(enabled(commands, id)) << id;

    stores->navigation().show(AppView::tags);
    stores->navigation().selectTag(errands);
    // From another view the chosen tag is out of sight: nothing acts on it, by menu or by key.
    for (const AppView view : allAppViews) {
        if (view == AppView::tags)
            continue;
        stores->navigation().show(view);
        for (const char* id : {"newChildTag", "renameTag", "moveTagToParent", "setTagColour", "deleteTag"})
            EXPECT_FALSE(enabled(commands, id)) << id << " in " << toRaw(view).toStdString();
        // A shortcut or an already open menu can reach trigger() without asking for the enabled
        // state first, so trigger() has to refuse by itself.
        EXPECT_FALSE(commands.trigger(QStringLiteral("deleteTag")));
    }
    // Deleting a tag leaves a pending dialog, as the end of this test shows. None here means that
    // the refused deletes had no effect at all.
    EXPECT_FALSE(stores->navigation().presentation().pendingDialog());
    // The entries come back without another selectTag(): the choice is kept while other views are
    // shown and merely not acted on there.
    stores->navigation().show(AppView::tags);
    for (const char* id : {"newChildTag", "renameTag", "deleteTag"})
        EXPECT_TRUE(enabled(commands, id)) << id;
    EXPECT_TRUE(commands.trigger(QStringLiteral("renameTag")));
    EXPECT_EQ(stores->navigation().renamingItem(), SidebarItem::tag(errands));
    EXPECT_TRUE(commands.trigger(QStringLiteral("deleteTag")));
    ASSERT_TRUE(stores->navigation().presentation().pendingDialog());
    // The dialog must name the chosen tag. Comparing the whole value catches both the wrong kind
    // of dialog and the right kind with another tag.
    EXPECT_EQ(*stores->navigation().presentation().pendingDialog(),
              (PendingDialog{PendingDialog::DeleteTag{errands}}));
}

TEST_F(AppCommandsTest, SetColourAndMoveToParentActOnTheSelectedTag) {
    const ID<Tag> errands("7c000000-0000-4000-8000-000000000001");
    // Inside this test home and garden are tags: these locals hide the fixture's area and project
    // of the same names.
    const ID<Tag> home("7c000000-0000-4000-8000-000000000002");
    const ID<Tag> garden("7c000000-0000-4000-8000-000000000003");
    published([&] {
        // The optional last argument is the parent. Garden is made below Home, which gives the
        // cases one tag at the top level and one with a parent.
        for (Tag t : {tag("7c000000-0000-4000-8000-000000000001", "Errands"),
                      tag("7c000000-0000-4000-8000-000000000002", "Home"),
                      tag("7c000000-0000-4000-8000-000000000003", "Garden",
                          "7c000000-0000-4000-8000-000000000002")}) {
            t.createdAt = t.updatedAt = at(2024, 1, 1);
            put(t);
        }
    });
    // Each row may be a commit of its own, so published() can return before all three tags are in.
    // The parent lists below need the complete set.
    ASSERT_TRUE(waitUntil([&] { return store.tags().size() == 3; }));
    const AppCommands commands(*stores, {});
    stores->navigation().show(AppView::tags);
    // Without a selected tag Move to Parent is the catalogue's plain entry, disabled.
    const auto plainEntry = entry(commands, QStringLiteral("moveTagToParent"));
    ASSERT_TRUE(plainEntry);
    EXPECT_EQ(plainEntry->kind, AppMenuItem::Kind::command);
    EXPECT_FALSE(plainEntry->enabled);
    EXPECT_FALSE(enabled(commands, "setTagColour"));

    const struct {
        const char* name;
        ID<Tag> selected;
        QStringList entries;
        // Titles are indented by depth: Garden, a child of Home, is shown with three leading
        // spaces, while ids carry no such mark.
        QStringList titles;
        // Whether the Top Level entry can be chosen: off for a tag that is already there, on for
        // one that has a parent.
        bool topLevel;
    } cases[] = {
        {"a top-level tag",
         errands,
         {"tags.topLevel", "-", "tag-parent-" + home.rawValue.toString(),
          "tag-parent-" + garden.rawValue.toString()},
         {"Top Level", "-", "Home", "   Garden"},
         false},
        {"a child: its parent is offered, itself is not",
         garden,
         {"tags.topLevel", "-", "tag-parent-" + errands.rawValue.toString(),
          "tag-parent-" + home.rawValue.toString()},
         {"Top Level", "-", "Errands", "Home"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().selectTag(c.selected);
        // Kept in a local because menuOf() returns a copy; the iterator found below points into
        // it.
        const AppMenu tagMenu = menuOf(commands, "tag");
        // With a tag selected the plain command gives way to a submenu under a different id, so a
        // search for moveTagToParent would not find it.
        const auto submenu =
            std::find_if(tagMenu.items.begin(), tagMenu.items.end(),
                         [](const AppMenuItem& item) { return item.id == "tag-move-to-parent"; });
        ASSERT_NE(submenu, tagMenu.items.end());
        EXPECT_EQ(submenu->kind, AppMenuItem::Kind::submenu);
        EXPECT_EQ(submenu->title, QStringLiteral("Move to Parent"));
        // This list hides the class's ids() helper within the loop. Ids and titles are gathered in
        // one pass, so they stay in step position by position.
        QStringList ids;
        QStringList titles;
        for (const AppMenuItem& item : submenu->children) {
            const bool separator = item.kind == AppMenuItem::Kind::separator;
            ids << (separator ? QStringLiteral("-") : item.id);
            titles << (separator ? QStringLiteral("-") : item.title);
        }
        EXPECT_EQ(ids, c.entries);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(submenu->children.front().enabled, c.topLevel);
    }

    // Garden moves under Errands, then back to the top level; the colour entry opens the picker.
    stores->navigation().selectTag(garden);
    // A parent entry is run like a top-level command: trigger() finds it by id inside the submenu
    // of the tag selected at that moment.
    published([&] { EXPECT_TRUE(commands.trigger("tag-parent-" + errands.rawValue.toString())); });
    EXPECT_EQ(store.tag(garden)->parentId, errands);
    // The move is recorded for undo under the submenu's title, not under the name of the parent
    // that was chosen.
    EXPECT_EQ(stores->undoManager().undoActionName(), QStringLiteral("Move to Parent"));
    published([&] { EXPECT_TRUE(commands.trigger(QStringLiteral("tags.topLevel"))); });
    EXPECT_EQ(store.tag(garden)->parentId, std::nullopt);
    // Garden is at the top level by now, so the entry is disabled and a second run is refused
    // instead of recording an empty change.
    EXPECT_FALSE(commands.trigger(QStringLiteral("tags.topLevel")));
    EXPECT_TRUE(commands.trigger(QStringLiteral("setTagColour")));
    EXPECT_EQ(stores->tags().colourPickerTagId(), garden);
}

TEST_F(AppCommandsTest, CollectionEntriesNeedTheCollectionsView) {
    const AppCommands commands(*stores, {});
    // No collection is chosen in this test, so being on the right view is not enough: the entries
    // are expected to be off there too.
    for (const AppView view : allAppViews) {
        stores->navigation().show(view);
        EXPECT_FALSE(enabled(commands, "editCollection")) << toRaw(view).toStdString();
        EXPECT_FALSE(enabled(commands, "deleteCollection")) << toRaw(view).toStdString();
    }
}

TEST_F(AppCommandsTest, ReviewStepsNeedTheReviewPageAndANeighbour) {
    // The queue: Garden, then Kitchen, both never reviewed.
    const AppCommands commands(*stores, {});
    // With nothing selected both steps are possible, as each can start from one end of the queue.
    // With a selection only a real neighbour counts: Garden has none before it and Kitchen none
    // after it.
    const struct {
        const char* name;
        AppView view;
        std::optional<ID<Project>> selected;
        bool next, previous;
    } cases[] = {
        {"review, nothing selected", AppView::review, std::nullopt, true, true},
        {"review, first", AppView::review, garden, true, false},
        {"review, last", AppView::review, kitchen, false, true},
        {"lists", AppView::lists, garden, false, false},
        {"logbook", AppView::logbook, garden, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().show(c.view);
        // The selection is set in the lists and logbook cases too. Garden would allow the next
        // step on the Review page, so those rows show that the view decides.
        stores->navigation().selectReviewProject(c.selected);
        EXPECT_EQ(enabled(commands, "nextReviewProject"), c.next);
        EXPECT_EQ(enabled(commands, "previousReviewProject"), c.previous);
    }
    stores->navigation().show(AppView::review);
    stores->navigation().selectReviewProject(std::nullopt);
    // From no selection, previous leads to Kitchen, then to Garden, and then stops: the queue does
    // not wrap around. The refused step leaves Garden selected, which is why next leads back to
    // Kitchen.
    EXPECT_TRUE(commands.trigger(QStringLiteral("previousReviewProject")));
    EXPECT_EQ(stores->review().selectedProjectId(), kitchen) << "nothing selected: previous goes to the last";
    EXPECT_TRUE(commands.trigger(QStringLiteral("previousReviewProject")));
    EXPECT_EQ(stores->review().selectedProjectId(), garden);
    EXPECT_FALSE(commands.trigger(QStringLiteral("previousReviewProject")));
    EXPECT_TRUE(commands.trigger(QStringLiteral("nextReviewProject")));
    EXPECT_EQ(stores->review().selectedProjectId(), kitchen);

    // Marking on the Review page moves on; on the last project the selection stays.
    stores->navigation().selectReviewProject(garden);
    published([&] { EXPECT_TRUE(commands.trigger(QStringLiteral("markReviewed"))); });
    EXPECT_EQ(store.project(garden)->lastReviewedAt, clock->now());
    // The selection has passed to Kitchen without a next command, so the second markReviewed below
    // marks Kitchen and not Garden again.
    EXPECT_EQ(stores->review().selectedProjectId(), kitchen);
    published([&] { EXPECT_TRUE(commands.trigger(QStringLiteral("markReviewed"))); });
    EXPECT_EQ(store.project(kitchen)->lastReviewedAt, clock->now());
    EXPECT_EQ(stores->review().selectedProjectId(), kitchen);
}

TEST_F(AppCommandsTest, RestoreNeedsTheLogbookAndASelectedRowAndSelectsTheNextRow) {
    const AppCommands commands(*stores, {});
    published([&] {
        for (const auto& [id, title, hour] :
             {std::tuple{"6b0f4c1e-0000-4000-8000-000000000040", "Old post", 9},
              std::tuple{"6b0f4c1e-0000-4000-8000-000000000041", "Old mail", 8}}) {
            TaskItem done = task(id);
            done.title = QString::fromUtf8(title);
            done.isAnytime = true;
            // Both the completed and the logged flag are set, because a row belongs here as
            // finished and swept work. The restore has to clear both, as checked further down.
            done.isCompleted = true, done.completion = 1, done.isLogged = true;
            done.completedAt = at(2024, 6, 1, hour);
            put(done);
        }
    });
    // A Logbook row id is a kind prefix followed by the task's own id. The prefix "task:" has five
    // characters, which is what mid(5) cuts off below to get back to the task.
    const QString post = QStringLiteral("task:6b0f4c1e-0000-4000-8000-000000000040");
    const QString mail = QStringLiteral("task:6b0f4c1e-0000-4000-8000-000000000041");
    // Each row is its own commit: wait for both.
    ASSERT_TRUE(waitUntil([&] { return stores->logbook().rows().size() == 2; }));
    // The last three cases select the same Logbook row, so only the view differs between them. The
    // first keeps the view and drops the selection.
    const struct {
        const char* name;
        AppView view;
        QSet<QString> selected;
        bool enabled;
    } cases[] = {
        {"logbook, nothing selected", AppView::logbook, {}, false},
        {"logbook, a row", AppView::logbook, {post}, true},
        {"trash, a logbook row", AppView::trash, {post}, false},
        {"lists, a logbook row", AppView::lists, {post}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().show(c.view);
        stores->logbook().setSelectedRowIds(c.selected);
        EXPECT_EQ(enabled(commands, "restoreFromLogbook"), c.enabled);
    }
    // The loop ends on another view, where the restore is refused, so the Logbook has to be shown
    // again first.
    stores->navigation().show(AppView::logbook);
    stores->logbook().setSelectedRowIds({post});
    published([&] { EXPECT_TRUE(commands.trigger(QStringLiteral("restoreFromLogbook"))); });
    ASSERT_TRUE(store.task(ID<TaskItem>(post.mid(5))).has_value()) << "live work again";
    EXPECT_FALSE(store.task(ID<TaskItem>(post.mid(5)))->isLogged);
    EXPECT_FALSE(store.task(ID<TaskItem>(post.mid(5)))->isCompleted);
    EXPECT_EQ(LogbookStore::rowIds(stores->logbook().rows()), QList<QString>{mail});
    // The restored row leaves the list and the selection moves to the one that remains, so the
    // same command can be run again without choosing a row.
    EXPECT_EQ(stores->logbook().selectedRowIds(), QSet<QString>{mail});
    // The last row: nothing is left to select.
    published([&] { EXPECT_TRUE(commands.trigger(QStringLiteral("restoreFromLogbook"))); });
    EXPECT_TRUE(stores->logbook().selectedRowIds().isEmpty());
    EXPECT_FALSE(enabled(commands, "restoreFromLogbook"));
}

TEST_F(AppCommandsTest, SweepOptionsOfferOnlyTheNarrowerScopes) {
    const AppCommands commands(*stores, {});
    // Nothing is completed yet, so there is nothing to sweep: the command and the submenu with its
    // narrower scopes are both off.
    EXPECT_FALSE(enabled(commands, "sweepCompleted"));
    EXPECT_FALSE(enabled(commands, "sweep.options"));

    // Completed exactly seven days ago: not yet "over a week".
    published([&] {
        TaskItem done = task("6b0f4c1e-0000-4000-8000-000000000030");
        done.title = QStringLiteral("Mow the lawn");
        done.isAnytime = true;
        done.isCompleted = true;
        done.completedAt = clock->now().addDays(-7);
        put(done);
    });
    EXPECT_TRUE(enabled(commands, "sweepCompleted"));
    // The submenu is enabled as soon as there is something to sweep, even while one of the entries
    // inside it stays off.
    EXPECT_TRUE(enabled(commands, "sweep.options"));
    EXPECT_FALSE(enabled(commands, "sweep.olderThanWeek"));
    published([&] {
        TaskItem older = task("6b0f4c1e-0000-4000-8000-000000000031");
        older.title = QStringLiteral("Rake leaves");
        older.isAnytime = true;
        older.isCompleted = true;
        // One second beyond seven days is enough. Together with the task above, which sits exactly
        // on the limit, this pins the comparison to strictly older.
        older.completedAt = clock->now().addDays(-7).addSecs(-1);
        put(older);
    });
    EXPECT_TRUE(enabled(commands, "sweep.olderThanWeek"));
}

TEST_F(AppCommandsTest, ShortcutsRunTheFirstEnabledEntry) {
    const AppCommands commands(*stores, {});
    struct Case {
        const char* sequence;
        bool runs;
        AppView view;
        std::optional<SidebarItem> item;
    };
    // The steps share one set of stores and run in order; view is what must be shown after the
    // key. Ctrl+Alt+[ goes from the Logbook to the view before it, Collections, and the two keys
    // after it must leave that view alone.
    const std::vector<Case> cases{
        {"Ctrl+3", true, AppView::forecast, std::nullopt},
        {"Ctrl+Alt+2", true, AppView::lists, SidebarItem::list(GtdList::today)},
        {"Ctrl+6", true, AppView::logbook, std::nullopt},
        // New Task is off on the Logbook: the key passes on.
        {"Ctrl+N", false, AppView::logbook, std::nullopt},
        {"Ctrl+Alt+[", true, AppView::collections, std::nullopt},
        {"Ctrl+Shift+X", false, AppView::collections, std::nullopt},
        {"", false, AppView::collections, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        // An empty sequence must match nothing. Entries without a shortcut have an empty sequence
        // as well, so a plain comparison would run the first of them.
        EXPECT_EQ(commands.triggerShortcut(QString::fromLatin1(c.sequence)), c.runs);
        EXPECT_EQ(stores->navigation().shownView(), c.view);
        // The selected item is compared only where a case names one; the other cases make no claim
        // about it.
        if (c.item) {
            EXPECT_EQ(stores->navigation().currentItem(), c.item);
        }
    }
}

TEST_F(AppCommandsTest, KeyboardShortcutsEntryPresentsTheSheet) {
    const AppCommands commands(*stores, {});
    EXPECT_FALSE(stores->navigation().presentation().keyboardShortcutsPresented());
    // Runs the entry by its key instead of its id, so this also covers the way from the sequence
    // "Ctrl+/" to the Help menu.
    EXPECT_TRUE(commands.triggerShortcut(QStringLiteral("Ctrl+/")));
    EXPECT_TRUE(stores->navigation().presentation().keyboardShortcutsPresented());
}

TEST_F(AppCommandsTest, FindOpensAndClosesQuickFindByMenuAndKey) {
    const AppCommands commands(*stores, {});
    QuickFindStore& quickFind = stores->quickFind();
    const auto find = entry(commands, QStringLiteral("find"));
    ASSERT_TRUE(find);
    EXPECT_EQ(find->title, QStringLiteral("Find"));
    EXPECT_EQ(find->keySequence, QStringLiteral("Ctrl+F"));
    EXPECT_TRUE(find->enabled);
    // Each step starts from the state the previous one left. The order makes both the menu and the
    // key open the panel once and close it once.
    const struct {
        const char* name;
        std::function<bool()> run;
        bool presented;
    } steps[] = {
        {"the menu opens it", [&] { return commands.trigger(QStringLiteral("find")); }, true},
        {"the key closes it", [&] { return commands.triggerShortcut(QStringLiteral("Ctrl+F")); }, false},
        {"the key opens it", [&] { return commands.triggerShortcut(QStringLiteral("Ctrl+F")); }, true},
        {"the menu closes it", [&] { return commands.trigger(QStringLiteral("find")); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Set before each step, whether the panel is open or not: a closed panel then has text
        // that opening must preserve, and an open one has text for closing to clear.
        quickFind.setQuery(QStringLiteral("bank"));
        EXPECT_TRUE(step.run());
        EXPECT_EQ(quickFind.isPresented(), step.presented);
        // Opening keeps what was typed; closing clears it.
        EXPECT_EQ(quickFind.query(), step.presented ? QStringLiteral("bank") : QString());
    }
}

TEST_F(AppCommandsTest, TheEditMenuCopiesCutsAndPastesTasksThroughTheClipboard) {
    QString clipboard = QStringLiteral("untouched");
    CommandHooks hooks;
    // A local string stands behind both hooks, so the test can see what was written and plant text
    // of its own. With these hooks Edit gains cut, copy, paste and selectAll, which it lacks
    // without them.
    hooks.readClipboard = [&] { return clipboard; };
    hooks.writeClipboard = [&](const QString& text) { clipboard = text; };
    const AppCommands commands(*stores, hooks);
    QStringList titles;
    for (const AppMenu& menu : commands.menus())
        titles << menu.title;
    EXPECT_EQ(titles.mid(0, 3), (QStringList{"File", "Edit", "View"}));
    EXPECT_EQ(ids(menuOf(commands, "edit")),
              (QStringList{"undo", "redo", "-", "cut", "copy", "paste", "selectAll", "-", "find"}));
    const auto gardenTitles = [&] {
        QStringList out;
        for (const TaskItem& t : store.snapshot().tasks)
            if (t.projectId == garden && !t.isTrashed)
                out << t.title;
        // Sorted so that the comparison depends on which tasks exist and how many, not on where a
        // paste put them.
        out.sort();
        return out;
    };

    stores->navigation().select(SidebarItem::project(garden));
    // One key press: before prepares the selection or the clipboard, then the outcome, the start
    // of the clipboard text and the project's titles are compared. The steps build on each other,
    // so dropping or moving one changes the titles that later ones must expect.
    struct Step {
        const char* name;
        const char* sequence;
        std::function<void()> before;
        bool runs;
        QString clipboardHolds;
        QStringList titles;
    };
    const QString digText = QStringLiteral("Dig the beds");
    // The project starts with one task. Pasting the copy makes two with the same title, the two
    // lines of text add two more, and the blanks leave the count at four.
    const Step steps[] = {
        // Nothing selected: Copy and Cut are off and the keys pass on, leaving the clipboard alone.
        {"copy without a selection",
         "Ctrl+C",
         [&] { stores->navigation().setSelectedTaskIds({}); },
         false,
         QStringLiteral("untouched"),
         {digText}},
        {"cut without a selection", "Ctrl+X", [] {}, false, QStringLiteral("untouched"), {digText}},
        {"copy", "Ctrl+C", [&] { stores->navigation().setSelectedTaskIds({dig}); }, true, digText, {digText}},
        // A copy recorded here pastes back as a whole task.
        {"paste the copy", "Ctrl+V", [] {}, true, digText, {digText, digText}},
        // Text from elsewhere pastes one task a line; blanks paste nothing.
        {"paste lines",
         "Ctrl+V",
         [&] { clipboard = QStringLiteral("Buy seeds\nSharpen the hoe"); },
         true,
         QStringLiteral("Buy seeds\nSharpen the hoe"),
         {"Buy seeds", digText, digText, "Sharpen the hoe"}},
        {"paste blanks",
         "Ctrl+V",
         [&] { clipboard = QStringLiteral("  \n "); },
         true,
         QStringLiteral("  \n "),
         {"Buy seeds", digText, digText, "Sharpen the hoe"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.before();
        // Pasting blanks counts as run although it creates nothing: Paste is enabled on this page,
        // so the key is used up and does not pass on.
        EXPECT_EQ(commands.triggerShortcut(QString::fromLatin1(step.sequence)), step.runs);
        // Comparing the start leaves room for more text after the title.
        EXPECT_TRUE(clipboard.startsWith(step.clipboardHolds)) << clipboard.toStdString();
        // Pasted tasks may appear after the key has returned, so the titles are polled. In a step
        // that changes nothing the condition already holds.
        EXPECT_TRUE(waitUntil([&] { return gardenTitles() == step.titles; }))
            << gardenTitles().join(u'|').toStdString();
    }

    // Cut hands the text over and moves the task to the Trash in one step that Undo reverses.
    stores->navigation().setSelectedTaskIds({dig});
    // Cleared so that the text found below can only have come from Cut, since the earlier steps
    // left their own text here.
    clipboard.clear();
    EXPECT_TRUE(commands.trigger(QStringLiteral("cut")));
    EXPECT_TRUE(clipboard.startsWith(digText));
    EXPECT_TRUE(waitUntil([&] {
        return std::ranges::any_of(store.snapshot().trashedTasks,
                                   [&](const TaskItem& t) { return t.id == dig; });
    }));

    // On an empty page Paste still creates the tasks there.
    stores->navigation().select(SidebarItem::list(GtdList::someday));
    clipboard = QStringLiteral("Learn the cello");
    EXPECT_TRUE(commands.trigger(QStringLiteral("paste")));
    EXPECT_TRUE(waitUntil([&] {
        return std::ranges::any_of(store.snapshot().tasks, [](const TaskItem& t) {
            // A pasted task takes its place from the page it is pasted on: on Someday it must
            // carry this flag, though the clipboard held only a title.
            return t.title == QStringLiteral("Learn the cello") && t.isInSomedayMaybe && !t.isTrashed;
        });
    }));
    // Nowhere to create a task: Paste is off.
    stores->navigation().show(AppView::trash);
    EXPECT_FALSE(enabled(commands, "paste"));
}

// Each menu title marks the letter Alt opens it by: its first letter no earlier menu took, else its next
// one; titles with none left stay unmarked.
// A change rebuilds no menu, on screen or off: the bar catches up when a menu is about to open, once for
// every change since, and announces only what differs. A menu's revision moves exactly when it changed.
TEST_F(AppCommandsTest, TheMenuBarRebuildsOnlyWhenAMenuIsAboutToOpen) {
    AppMenuBar bar(*stores);
    // The title of the details entry depends on the page, so it serves as a probe: it shows which
    // page the bar's stored menus were built for.
    const auto detailsTitle = [&] {
        for (const QVariant& menu : bar.menus())
            for (const QVariant& item : menu.toMap().value(QStringLiteral("items")).toList())
                if (item.toMap().value(QStringLiteral("id")) == QStringLiteral("details"))
                    return item.toMap().value(QStringLiteral("title")).toString();
        return QString();
    };
    const auto refreshed = [&] {
        // Both copies must be taken before the refresh, as they are the old side of the comparison
        // below.
        const QVariantList menus = bar.menus();
        const QList<int> revisions = bar.revisions();
        bar.refresh();
        EXPECT_FALSE(bar.isRefreshPending());
        // Guards the indexing below. A failed ASSERT in a lambda leaves the lambda only, and the
        // test itself goes on.
        ASSERT_EQ(bar.revisions().size(), menus.size());
        for (qsizetype i = 0; i < menus.size(); ++i) {
            const int revision = bar.revisions().at(i);
            EXPECT_EQ(revision != revisions.at(i), bar.menus().at(i) != menus.at(i)) << i;
            const QVariantMap menu = bar.menus().at(i).toMap();
            // menuAt() gives a menu without its items and itemsAt() gives the items alone;
            // together they must add up to the full map in menus().
            QVariantMap bare = menu;
            bare.remove(QStringLiteral("items"));
            EXPECT_EQ(bar.menuAt(int(i), revision), bare);
            EXPECT_EQ(bar.itemsAt(int(i), revision), menu.value(QStringLiteral("items")).toList());
        }
        // An index just past the end and one below zero must give empty results, so a caller
        // holding an outdated index gets nothing instead of an invalid read.
        EXPECT_TRUE(bar.menuAt(int(menus.size()), 0).isEmpty());
        EXPECT_TRUE(bar.itemsAt(-1, 0).isEmpty());
    };
    NavigationStore& navigation = stores->navigation();
    navigation.select(SidebarItem::project(garden));
    // Brings the bar in step with the project page before the counter is connected, so this first
    // update is not counted below.
    bar.refresh();
    const QString project = detailsTitle();
    int rebuilt = 0;
    QObject::connect(&bar, &AppMenuBar::menusChanged, [&] { ++rebuilt; });

    for (const bool onScreen : {true, false}) {
        SCOPED_TRACE(onScreen);
        bar.setOnScreen(onScreen);
        // Three changes in a row and then one refresh: the count goes from 0 to 1, not to 3. Until
        // then the title is still the one from the project page.
        navigation.select(SidebarItem::area(home));
        navigation.select(SidebarItem::list(GtdList::today));
        navigation.select(SidebarItem::area(home));
        EXPECT_TRUE(bar.isRefreshPending());
        EXPECT_EQ(detailsTitle(), project);
        EXPECT_EQ(rebuilt, 0);
        refreshed();
        EXPECT_EQ(rebuilt, 1);
        EXPECT_EQ(detailsTitle(), QStringLiteral("Area Details"));
        navigation.select(SidebarItem::project(garden));
        refreshed();
        EXPECT_EQ(detailsTitle(), project);
        // Nothing changed since: nothing is announced.
        refreshed();
        // The refresh for the area counted one and the one for the project two; the repeated
        // refresh found no difference and added none. The counter is then reset for the second
        // pass.
        EXPECT_EQ(rebuilt, 2);
        rebuilt = 0;
    }

    // While a menu is open, a change is followed without another opening; once every menu has closed,
    // changes wait again.
    bar.setOnScreen(true);
    bar.menuAboutToShow();
    EXPECT_TRUE(bar.isMenuOpen());
    navigation.select(SidebarItem::area(home));
    // With a menu open no refresh() call is needed, but the update may come after select() has
    // returned, so the title is polled.
    EXPECT_TRUE(waitUntil([&] { return detailsTitle() == QStringLiteral("Area Details"); }));
    EXPECT_FALSE(bar.isRefreshPending());
    bar.rest();
    EXPECT_FALSE(bar.isMenuOpen());
    navigation.select(SidebarItem::project(garden));
    EXPECT_TRUE(bar.isRefreshPending());
    // The page is the project again while the bar still holds the title from its last update,
    // which shows that the change is noted but not yet read.
    EXPECT_EQ(detailsTitle(), QStringLiteral("Area Details"));
}

TEST(AppMenuBarMnemonics, EachMenuTakesALetterNoEarlierMenuTook) {
    // Task takes T, so Tag moves on to its a. For Trash the letters t, r and a have gone to Task,
    // Review and Tag, which leaves s.
    EXPECT_EQ(AppMenuBar::mnemonicTitles({"File", "Edit", "View", "Task", "Tag", "Collection", "Review",
                                          "Logbook", "Trash", "Help"}),
              (QStringList{"&File", "&Edit", "&View", "&Task", "T&ag", "&Collection", "&Review", "&Logbook",
                           "Tra&sh", "&Help"}));
    // Case does not matter: "ab" finds its a taken by "Ab" and its b taken by "Ba", so it gets no
    // mark.
    EXPECT_EQ(AppMenuBar::mnemonicTitles({"Ab", "Ba", "ab"}), (QStringList{"&Ab", "&Ba", "ab"}));
}

// A shortcut reaches its entry however the keyboard reports it: the toolkit writes Super before Ctrl, and a
// symbol typed with Shift arrives as the shifted symbol.
TEST_F(AppCommandsTest, ShortcutsMatchAsKeySequencesAndShiftedSymbolsAsTheirKeys) {
    const AppCommands commands(*stores, {});
    stores->navigation().setSelectedTaskIds({ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000006")});
    // The bar reports Meta before Ctrl, while entries are written the other way round, as in
    // "Ctrl+Meta+N". Comparing the two as plain strings would miss the entry, so the next line
    // checks the reported order too.
    EXPECT_EQ(AppMenuBar::keySequence(Qt::Key_R, Qt::ControlModifier | Qt::MetaModifier),
              QStringLiteral("Meta+Ctrl+R"));
    EXPECT_TRUE(commands.triggerShortcut(QStringLiteral("Meta+Ctrl+R")));
    // A brace goes back to its bracket and a question mark to its slash, the form used in
    // shortcuts such as "Ctrl+/". For a bracket or a letter there is nothing to translate, and the
    // result is empty.
    EXPECT_EQ(AppMenuBar::unshiftedSymbol(Qt::Key_BraceRight), std::optional<int>(Qt::Key_BracketRight));
    EXPECT_EQ(AppMenuBar::unshiftedSymbol(Qt::Key_Question), std::optional<int>(Qt::Key_Slash));
    EXPECT_EQ(AppMenuBar::unshiftedSymbol(Qt::Key_BracketRight), std::nullopt);
    EXPECT_EQ(AppMenuBar::unshiftedSymbol(Qt::Key_N), std::nullopt);
}

} // namespace
} // namespace vorlenk::test
