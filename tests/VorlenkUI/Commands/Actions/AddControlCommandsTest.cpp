/*
 * Checks the add control from the window's state to the result of a command. The state in
 * navigation decides an AddScreen, the screen's plan() gives the tap command, the menu and the
 * drag kind, and runAddCommand() then changes either the window or the workspace. The tests of the
 * rule and the texts need no window; the others share the fixture's store, navigation, undo and
 * actions. Because their loops run many cases on one fixture, each case must first clear the
 * window, and whatever it created must be undone before the next.
 */
#include "VorlenkUI/Commands/Actions/AddControlCommands.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/DraftCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

using C = AddCommand;
using K = AddDragKind;

// Adds area h ("Home") with project hp, plan pl, tag tg, a completed task done and a logged task old.
class AddControl : public CommandsFixture {
public:
    // Runs the base seed first and adds to it, so what the base fixture provides stays available.
    void seed() override {
        CommandsFixture::seed();
        putArea("h", "Home");
        putProject("hp", "Paint", ID<Area>("h"));
        putPlan("pl", "Weekend");
        Tag tag;
        tag.id = ID<Tag>("tg");
        tag.name = QStringLiteral("Errands");
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        put(tag);
        // Completed but not logged. The screen test opens this task's page and expects it to count
        // as not open.
        put(with("done", [](TaskItem& t) {
            t.isAnytime = true, t.isCompleted = true, t.completedAt = at(2024, 5, 30);
        }));
        put(with("old", [](TaskItem& t) {
            t.isAnytime = true, t.isCompleted = t.isLogged = true, t.completedAt = at(2024, 5, 1);
        }));
    }

    // Every part of the window's state an add command may change, to compare before and after.
    struct Trace {
        // Rises when a change reaches the store, which is what the waits after an undo rely on. An
        // equal value before and after a command therefore stands for an untouched workspace.
        qint64 version;
        AppView view;
        std::optional<SidebarItem> renaming;
        std::optional<PendingNewItem> pending;
        std::optional<PlanEditorTarget> planEditor;
        std::optional<CollectionEditorTarget> collectionEditor;
        std::optional<RankPosition<ID<TaskItem>>> insertion;
        // Records just whether a form seed exists. Two different seeds compare as equal, so the
        // seed's content needs its own check.
        bool seeded;
        // The defaulted comparison covers all members, so a field added to the struct is compared
        // without further work, once trace() fills it.
        bool operator==(const Trace&) const = default;
    };
    // Fills the struct by position: the values must stay in the order of its fields.
    Trace trace() {
        return {store.snapshotVersion(),
                navigation.view,
                navigation.renaming,
                navigation.pending,
                navigation.presentationStore.planEditor(),
                navigation.presentationStore.collectionEditor(),
                navigation.taskViewInsertion,
                actions.drafts().newTaskFormSeed().has_value()};
    }
    // Clears what a command or an opened task page leaves in the window. It does not touch the
    // view, the chosen pages, the selection modes, the column state or the sidebar focus; a test
    // that changes those has to set them again for each case.
    void resetWindow() {
        navigation.renaming.reset();
        navigation.pending.reset();
        navigation.presentationStore.setPlanEditor(std::nullopt);
        navigation.presentationStore.setCollectionEditor(std::nullopt);
        navigation.taskViewInsertion.reset();
        navigation.taskView.reset();
        actions.drafts().setNewTaskFormSeed(std::nullopt);
    }
    // Shows the view with the item as its page (none: the view without a chosen page).
    void showPage(AppView view, std::optional<SidebarItem> item) {
        navigation.view = view;
        // The old choice is removed first, since selections are kept per view. Without this, a
        // case that passes no item would get the page an earlier case chose for the same view.
        navigation.selections.remove(view);
        if (item)
            navigation.selections.insert(view, *item);
    }
};

// The defaults describe a page with no list, project or area that is not a plan, so a case names
// just what makes its page special.
AddListContext context(AppView view, std::optional<GtdList> list = std::nullopt,
                       std::optional<ID<Project>> project = std::nullopt,
                       std::optional<ID<Area>> area = std::nullopt, bool isPlan = false) {
    return AddListContext{view, list, std::move(project), std::move(area), isPlan};
}
AddScreen listScreen(AddListContext c) {
    return AddScreen{AddScreen::List{std::move(c)}};
}

// Tests plan() as a pure rule: the screens are built by hand, and no window or store takes part.
TEST(AddControlPlanRule, EachScreenGivesItsTapMenuAndDrag) {
    struct Case {
        const char* name;
        AddScreen screen;
        bool isExpanded;
        // No value means that the screen has no add control at all, as opposed to a control with a
        // short menu.
        std::optional<AddControlPlan> plan;
    };
    const ID<Project> p("p");
    const ID<Area> h("h");
    // The two flags after the id in TaskView say whether the task is a subtask and whether it is
    // still open. A new subtask is offered just for {t, false, true}.
    const ID<TaskItem> t("t");
    // In a menu the inbox task comes last. With both columns visible, pages of the lists view also
    // offer New Project and New Area: the Inbox goes from one entry to three, Today from two to
    // four. An area page already has New Project, so it goes from three to just four and keeps
    // that command first. Tag, collection and project-less review pages tap New Task but allow no
    // drag. The Trash page has no plan even though its context names a list.
    const std::vector<Case> cases{
        {"hidden", {AddScreen::Hidden{}}, true, std::nullopt},
        {"Lists home",
         {AddScreen::ListsHome{}},
         false,
         AddControlPlan{C::newProject, {C::newArea, C::inboxTask}, K::project}},
        {"Tags outline",
         {AddScreen::TagsOutline{}},
         true,
         AddControlPlan{C::newTag, {C::inboxTask}, K::none}},
        {"Collections outline",
         {AddScreen::CollectionsOutline{}},
         true,
         AddControlPlan{C::newCollection, {C::inboxTask}, K::none}},
        {"Review outline taps New Task",
         {AddScreen::ReviewOutline{}},
         false,
         AddControlPlan{C::newTask, {C::newProject, C::inboxTask}, K::none}},
        {"an open task's page",
         {AddScreen::TaskView{t, false, true}},
         false,
         AddControlPlan{C::newSubtask, {C::inboxTask}, K::subtask}},
        {"a subtask's page", {AddScreen::TaskView{t, true, true}}, false, std::nullopt},
        {"a completed task's page", {AddScreen::TaskView{t, false, false}}, false, std::nullopt},
        {"Inbox, one column", listScreen(context(AppView::lists, GtdList::inbox)), false,
         AddControlPlan{C::newTask, {C::inboxTask}, K::task}},
        {"Inbox, both columns", listScreen(context(AppView::lists, GtdList::inbox)), true,
         AddControlPlan{C::newTask, {C::newProject, C::newArea, C::inboxTask}, K::task}},
        {"Today, one column", listScreen(context(AppView::lists, GtdList::today)), false,
         AddControlPlan{C::newTask, {C::newPlan, C::inboxTask}, K::task}},
        {"Today, both columns", listScreen(context(AppView::lists, GtdList::today)), true,
         AddControlPlan{C::newTask, {C::newPlan, C::newProject, C::newArea, C::inboxTask}, K::task}},
        {"a plan", listScreen(context(AppView::lists, GtdList::today, std::nullopt, std::nullopt, true)),
         false, AddControlPlan{C::newTask, {C::newPlan, C::inboxTask}, K::task}},
        {"a project, both columns", listScreen(context(AppView::lists, GtdList::anytime, p)), true,
         AddControlPlan{C::newTask, {C::newHeader, C::newProject, C::newArea, C::inboxTask}, K::task}},
        {"an area, both columns: New Project once, first",
         listScreen(context(AppView::lists, GtdList::anytime, std::nullopt, h)), true,
         AddControlPlan{C::newTask, {C::newProject, C::newHeader, C::newArea, C::inboxTask}, K::task}},
        {"an area, one column", listScreen(context(AppView::lists, GtdList::anytime, std::nullopt, h)), false,
         AddControlPlan{C::newTask, {C::newProject, C::newHeader, C::inboxTask}, K::task}},
        {"a tag page, both columns: New Tag once", listScreen(context(AppView::tags)), true,
         AddControlPlan{C::newTask, {C::newTag, C::inboxTask}, K::none}},
        {"a collection page", listScreen(context(AppView::collections)), true,
         AddControlPlan{C::newTask, {C::newCollection, C::inboxTask}, K::none}},
        {"the Forecast", listScreen(context(AppView::forecast)), true,
         AddControlPlan{C::newTask, {C::inboxTask}, K::task}},
        {"a review page without a project", listScreen(context(AppView::review)), true,
         AddControlPlan{C::newTask, {C::inboxTask}, K::none}},
        {"a review page with a project", listScreen(context(AppView::review, std::nullopt, p)), false,
         AddControlPlan{C::newTask, {C::newHeader, C::inboxTask}, K::task}},
        {"a Logbook page", listScreen(context(AppView::logbook)), true, std::nullopt},
        {"a Trash page", listScreen(context(AppView::trash, GtdList::inbox)), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.screen.plan(c.isExpanded), c.plan);
    }
}

TEST(AddControlCommands, RawTextsTitlesAndIdentifiers) {
    for (const AddCommand command : allAddCommands) {
        SCOPED_TRACE(toRaw(command).toStdString());
        // Round trip: the raw text of a command must lead back to the same command.
        EXPECT_EQ(addCommandFromRaw(toRaw(command)), command);
        EXPECT_EQ(addCommandAccessibilityIdentifier(command), QStringLiteral("add-") + toRaw(command));
        EXPECT_FALSE(addCommandTitle(command).isEmpty());
        EXPECT_FALSE(addCommandSymbol(command).isEmpty());
        // Compares two booleans, so it checks both directions: the inbox task must have a
        // subtitle, and the other commands must not.
        EXPECT_EQ(addCommandSubtitle(command).has_value(), command == C::inboxTask);
    }
    // Raw texts match exactly. Other casing, an inner space, a trailing space and the empty text
    // give no command instead of a near match.
    for (const char* raw : {"", "NewTask", "newtask", "new task", "inboxTask "})
        EXPECT_EQ(addCommandFromRaw(QString::fromUtf8(raw)), std::nullopt) << raw;
    EXPECT_EQ(addCommandTitle(C::newCollection), QStringLiteral("New Collection\u2026"));
    EXPECT_EQ(addCommandSubtitle(C::inboxTask), QStringLiteral("Quick Entry"));
    // Duplicates are dropped and the first occurrence keeps its place: of five entries, the second
    // newTag and the second inboxTask go, leaving newTag, inboxTask, newArea.
    EXPECT_EQ(AddControlPlan::uniqued({C::newTag, C::inboxTask, C::newTag, C::newArea, C::inboxTask}),
              (std::vector<AddCommand>{C::newTag, C::inboxTask, C::newArea}));
}

TEST_F(AddControl, TheScreenFollowsTheWindow) {
    struct Case {
        const char* name;
        AppView view;
        std::optional<SidebarItem> item;
        // Runs after the page is shown, so it can put a task page or a mode on top of it. An empty
        // function means the page is tested as it stands.
        std::function<void()> arrange;
        AddScreen screen;
    };
    // No task with the id "gone" is ever stored. Its page must still give a TaskView screen, but
    // one that is not open, so plan() offers nothing for it.
    const ID<TaskItem> a("a"), s1("s1"), done("done"), gone("gone");
    // The cases also fix what wins over what. An open task page counts before the view, so even on
    // the Logbook it gives a TaskView and not Hidden. Selection mode hides the control on a page
    // that would otherwise have one. A project page carries the project's area as well: hp brings
    // h into the context without the case choosing an area.
    const std::vector<Case> cases{
        {"the Inbox",
         AppView::lists,
         SidebarItem::list(GtdList::inbox),
         {},
         listScreen(context(AppView::lists, GtdList::inbox))},
        {"a project page",
         AppView::lists,
         SidebarItem::project(ID<Project>("hp")),
         {},
         listScreen(context(AppView::lists, std::nullopt, ID<Project>("hp"), ID<Area>("h")))},
        {"an area page",
         AppView::lists,
         SidebarItem::area(ID<Area>("h")),
         {},
         listScreen(context(AppView::lists, std::nullopt, std::nullopt, ID<Area>("h")))},
        {"a plan page",
         AppView::lists,
         SidebarItem::plan(ID<Plan>("pl")),
         {},
         listScreen(context(AppView::lists, std::nullopt, std::nullopt, std::nullopt, true))},
        {"the Logbook", AppView::logbook, std::nullopt, {}, {AddScreen::Hidden{}}},
        {"the Trash", AppView::trash, std::nullopt, {}, {AddScreen::Hidden{}}},
        {"selection mode",
         AppView::lists,
         SidebarItem::list(GtdList::today),
         [&] { navigation.selecting = true; },
         {AddScreen::Hidden{}}},
        {"an open task's page, even on the Logbook",
         AppView::logbook,
         std::nullopt,
         [&] { navigation.taskView = a; },
         {AddScreen::TaskView{a, false, true}}},
        {"a subtask's page",
         AppView::lists,
         std::nullopt,
         [&] { navigation.taskView = s1; },
         {AddScreen::TaskView{s1, true, true}}},
        {"a completed task's page",
         AppView::lists,
         std::nullopt,
         [&] { navigation.taskView = done; },
         {AddScreen::TaskView{done, false, false}}},
        {"the page of a task that is gone",
         AppView::lists,
         std::nullopt,
         [&] { navigation.taskView = gone; },
         {AddScreen::TaskView{gone, false, false}}},
        {"Tags without a tag", AppView::tags, std::nullopt, {}, {AddScreen::TagsOutline{}}},
        {"Collections without a collection",
         AppView::collections,
         std::nullopt,
         {},
         {AddScreen::CollectionsOutline{}}},
        {"Review without a project", AppView::review, std::nullopt, {}, {AddScreen::ReviewOutline{}}},
        {"the Forecast",
         AppView::forecast,
         std::nullopt,
         {},
         listScreen(context(AppView::forecast, GtdList::anytime))},
        {"one column on the Lists sidebar",
         AppView::lists,
         SidebarItem::list(GtdList::today),
         [&] {
             // With one column, the column in front decides. The sidebar is showing here, so the
             // screen is the Lists home although Today is still the chosen page.
             navigation.oneColumn = true,
             navigation.compactColumns = {{AppView::lists, CompactColumn::sidebar}};
         },
         {AddScreen::ListsHome{}}},
        {"one column on the Lists sidebar while picking projects",
         AppView::lists,
         SidebarItem::list(GtdList::today),
         [&] {
             navigation.oneColumn = true,
             navigation.compactColumns = {{AppView::lists, CompactColumn::sidebar}};
             // Same state as the case before plus this flag, which alone turns the Lists home into
             // a hidden control.
             navigation.selectingProjects = true;
         },
         {AddScreen::Hidden{}}},
        {"one column on the Forecast: always its page", AppView::forecast, std::nullopt,
         [&] { navigation.oneColumn = true; }, listScreen(context(AppView::forecast, GtdList::anytime))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetWindow();
        // resetWindow() leaves these flags alone, so they are cleared here. Otherwise selection
        // mode from one case would hide the control in those that follow.
        navigation.selecting = navigation.oneColumn = navigation.selectingProjects = false;
        navigation.compactColumns.clear();
        showPage(c.view, c.item);
        if (c.arrange)
            c.arrange();
        const AddScreen screen = actions.addControl().addScreen();
        // The contexts are compared on their own if both sides are lists. If just one of them is,
        // the else branch compares the whole screens and fails, so a wrong kind of screen cannot
        // slip through.
        if (const auto* list = screen.get<AddScreen::List>(); list && c.screen.get<AddScreen::List>()) {
            // The Forecast's list is whatever its create context names; the rest is fixed.
            AddListContext expected = c.screen.get<AddScreen::List>()->context;
            if (c.view == AppView::forecast)
                expected.gtdList = list->context.gtdList;
            EXPECT_EQ(list->context, expected);
        } else {
            EXPECT_EQ(screen, c.screen);
        }
        // The plan must come from the same screen, with a window that is not in one-column mode
        // counted as expanded.
        EXPECT_EQ(actions.addControl().addControlPlan(), screen.plan(!navigation.oneColumn));
    }
}

// Every command on every kind of page: what it returned, and what it changed in the window or the workspace.
TEST_F(AddControl, EachCommandOnEachPage) {
    // What a command is expected to leave behind. The first switch picks the effect from command
    // and page, the second checks it after the run.
    enum class Effect { nothing, seed, project, area, header, tag, collectionEditor, planEditor, insertion };
    struct Page {
        const char* name;
        AppView view;
        std::optional<SidebarItem> item;
    };
    const std::vector<Page> pages{
        {"Inbox", AppView::lists, SidebarItem::list(GtdList::inbox)},
        {"Today", AppView::lists, SidebarItem::list(GtdList::today)},
        {"project", AppView::lists, SidebarItem::project(ID<Project>("hp"))},
        {"area", AppView::lists, SidebarItem::area(ID<Area>("h"))},
        {"plan", AppView::lists, SidebarItem::plan(ID<Plan>("pl"))},
        {"tag", AppView::tags, SidebarItem::tag(ID<Tag>("tg"))},
        {"Forecast", AppView::forecast, std::nullopt},
        {"Logbook", AppView::logbook, std::nullopt},
        {"Trash", AppView::trash, std::nullopt},
    };
    // Headers can be made on project and area pages alone. A page without an item, such as the
    // Forecast, gives false before the item is read.
    const auto headerPage = [](const Page& page) {
        return page.item && (page.item->get<ID<Project>>() || page.item->get<ID<Area>>());
    };
    for (const Page& page : pages) {
        for (const AddCommand command : allAddCommands) {
            SCOPED_TRACE(std::string(page.name) + " " + toRaw(command).toStdString());
            // Reset and page choice come before the trace, so the comparison shows the command's
            // own changes and not those of the setup. It also brings the view back after New
            // Collection has moved it.
            resetWindow();
            showPage(page.view, page.item);
            const bool removed = page.view == AppView::logbook || page.view == AppView::trash;
            Effect effect = Effect::nothing;
            // There is no default case, so a compiler that warns about unhandled enum values can
            // point to a new command that has no expectation yet.
            switch (command) {
            case C::newTask:
                effect = removed ? Effect::nothing : Effect::seed;
                break;
            case C::inboxTask:
                break;
            case C::newProject:
                effect = Effect::project;
                break;
            case C::newArea:
                effect = Effect::area;
                break;
            case C::newHeader:
                effect = headerPage(page) ? Effect::header : Effect::nothing;
                break;
            case C::newTag:
                effect = Effect::tag;
                break;
            case C::newCollection:
                effect = Effect::collectionEditor;
                break;
            case C::newPlan:
                effect = Effect::planEditor;
                break;
            // Expected on all pages, even though resetWindow() has closed any task page: the
            // command sets the insertion point without looking at the page.
            case C::newSubtask:
                effect = Effect::insertion;
                break;
            }
            // These values must be read before the command runs, as the checks below look for
            // exactly one more than the count taken here.
            const Trace before = trace();
            const qsizetype projects = qsizetype(store.openProjects().size());
            const qsizetype areas = qsizetype(store.areas().size());
            const qsizetype tags = qsizetype(store.tags().size());
            const qsizetype rows = qsizetype(actions.pages().listModel().tasks().size());
            const quint64 serial = undo.undoStepSerial();

            // The result does not tell whether something changed. New Task on the Logbook and New
            // Header on the Inbox return true and have no effect; just the inbox task returns
            // false.
            EXPECT_EQ(actions.addControl().runAddCommand(command), command != C::inboxTask);

            switch (effect) {
            case Effect::nothing:
                // Pumping before the comparison gives work that the command may have queued a
                // chance to run, so a late change would show up too.
                pump();
                EXPECT_EQ(trace(), before);
                EXPECT_EQ(undo.undoStepSerial(), serial);
                break;
            case Effect::seed:
                // An ASSERT, because the next check reads through the optional and must not run if
                // it is empty.
                ASSERT_TRUE(actions.drafts().newTaskFormSeed().has_value());
                EXPECT_EQ(actions.drafts().newTaskFormSeed()->status(),
                          actions.drafts().defaultTaskDraft().status());
                // New Task opens a form with a seed and stores nothing yet, so the workspace
                // version stays the same.
                EXPECT_EQ(store.snapshotVersion(), before.version);
                break;
            case Effect::project:
                // The new project reaches the store with a delay, so its count is waited for and
                // not read at once.
                EXPECT_TRUE(
                    waitUntil([&] { return qsizetype(store.openProjects().size()) == projects + 1; }));
                ASSERT_TRUE(navigation.renaming.has_value());
                EXPECT_NE(navigation.renaming->get<ID<Project>>(), nullptr);
                break;
            case Effect::area:
                EXPECT_TRUE(waitUntil([&] { return qsizetype(store.areas().size()) == areas + 1; }));
                break;
            case Effect::header:
                // A header is a row of the page's list, so it is found by the row count of the
                // list model and not by a count in the store.
                EXPECT_TRUE(waitUntil(
                    [&] { return qsizetype(actions.pages().listModel().tasks().size()) == rows + 1; }));
                break;
            case Effect::tag:
                EXPECT_TRUE(waitUntil([&] { return qsizetype(store.tags().size()) == tags + 1; }));
                break;
            case Effect::collectionEditor:
                EXPECT_EQ(navigation.view, AppView::collections);
                EXPECT_EQ(navigation.presentationStore.collectionEditor(), CollectionEditorTarget::makeNew());
                break;
            case Effect::planEditor:
                EXPECT_EQ(navigation.presentationStore.planEditor(), PlanEditorTarget::create());
                break;
            case Effect::insertion:
                EXPECT_EQ(navigation.taskViewInsertion, RankPosition<ID<TaskItem>>::end());
                break;
            }
            // What a command made is taken back, so every page starts from the same workspace.
            if (undo.undoStepSerial() != serial) {
                // Read before undoing, since the undo itself publishes a newer version, and that
                // is the sign to wait for.
                const qint64 version = store.snapshotVersion();
                // Goes back until the serial from before the command is reached, however many
                // steps the command recorded. The canUndo() test ends the loop when nothing is
                // left to undo.
                while (undo.undoStepSerial() != serial && undo.canUndo())
                    undo.undo();
                // Without this wait, the next command could take its counts while the undone item
                // is still in the store, and its "one more" would be wrong.
                EXPECT_TRUE(waitUntil([&] { return store.snapshotVersion() > version; }));
            }
        }
    }
}

TEST_F(AddControl, NewProjectGoesToTheAreaOfAnAreaPageElseTheFocusOrTheCurrentItemsArea) {
    // A second area, so that the result tells the sidebar focus (w) apart from the area of the
    // project hp (h).
    published([&] { putArea("w", "Work"); });
    struct Case {
        const char* name;
        SidebarItem item;
        std::optional<ID<Area>> focus;
        std::optional<ID<Area>> area;
    };
    // The cases run from the strongest source to the weakest. An area page wins over the focus:
    // page h with focus w gives h. On the project page the focus wins over the project's own area
    // and gives w; without a focus the project's area h is used. The Inbox has neither, so the
    // project gets no area.
    const std::vector<Case> cases{
        {"an area page", SidebarItem::area(ID<Area>("h")), ID<Area>("w"), ID<Area>("h")},
        {"a project page with an area focus", SidebarItem::project(ID<Project>("hp")), ID<Area>("w"),
         ID<Area>("w")},
        {"a project page: the project's area", SidebarItem::project(ID<Project>("hp")), std::nullopt,
         ID<Area>("h")},
        {"the Inbox", SidebarItem::list(GtdList::inbox), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetWindow();
        showPage(AppView::lists, c.item);
        // Set in each case, also to no value, because resetWindow() does not clear the focus and w
        // would otherwise carry over.
        navigation.sidebarFocus = c.focus;
        const quint64 serial = undo.undoStepSerial();
        ASSERT_TRUE(actions.addControl().runAddCommand(C::newProject));
        ASSERT_TRUE(navigation.renaming.has_value());
        // Points into navigation.renaming and holds no copy of the id, so renaming must not be
        // reset or replaced before the last use of made.
        const ID<Project>* made = navigation.renaming->get<ID<Project>>();
        ASSERT_NE(made, nullptr);
        // The id is already known from renaming while the project itself may not have arrived.
        // Waiting first keeps the two reads below from opening an empty optional.
        ASSERT_TRUE(waitUntil([&] { return store.project(*made).has_value(); }));
        EXPECT_EQ(store.project(*made)->areaId, c.area);
        // The project starts without a name; renaming is already aimed at it so that one can be
        // typed.
        EXPECT_EQ(store.project(*made)->name, QString());
        const qint64 version = store.snapshotVersion();
        // Takes the project back as in the test above, so the next case again starts from the
        // seeded projects.
        while (undo.undoStepSerial() != serial && undo.canUndo())
            undo.undo();
        EXPECT_TRUE(waitUntil([&] { return store.snapshotVersion() > version; }));
    }
}

} // namespace
} // namespace vorlenk::test
