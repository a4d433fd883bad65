/*
 * Exercises the ways a task comes into being: the new-task command, a captured line, a filled-in
 * draft and pasted text. The tests arrange page, selection and focus in the shared navigation
 * object, run the command, and look at where the task landed and which undo action name it left.
 * Several tests also undo, to show that a creation with side effects such as a nesting, a plan
 * entry or a new tag is one step. Store contents are often polled with waitUntil before they are
 * read.
 */
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Commands/Add/TaskDraft.h"
#include "VorlenkUI/Commands/Add/TaskDraftPlacement.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds area home, a plan pl holding nothing, and project ph in home.
class Creation : public CommandsFixture {
protected:
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("ph", "House", ID<Area>("home"));
        putPlan("pl", "Weekend");
    }

    // The one task the command made: its id is what the editor opened.
    TaskItem created() {
        // EXPECT is used because ASSERT cannot return from a function that yields a value. Without
        // an open editor the id falls back to an empty one, and the checks go on with a default
        // TaskItem.
        EXPECT_TRUE(navigation.expanded.has_value());
        const ID<TaskItem> id = navigation.expanded.value_or(ID<TaskItem>());
        EXPECT_TRUE(waitUntil([&] { return store.task(id).has_value(); }));
        return store.task(id).value_or(TaskItem{});
    }

    // Ids in the order the page shows them, which makes a plain list comparison a check of
    // position too.
    QStringList pageIds() { return idsOf(actions.pages().listModel().tasks()); }
};

TEST_F(Creation, NothingIsCreatedInTheLogbookOrTrash) {
    for (AppView view : {AppView::logbook, AppView::trash}) {
        navigation.view = view;
        EXPECT_FALSE(actions.creation().canCreateTask());
        // The command is called although canCreateTask says no, to show that it refuses by itself
        // and leaves no undo step behind.
        const quint64 step = undo.undoStepSerial();
        actions.creation().newTask({NewTaskPlacement::End{}});
        EXPECT_EQ(undo.undoStepSerial(), step);
    }
    // The Tags view is the counterexample: it accepts new tasks even though it is not a list page.
    navigation.view = AppView::tags;
    EXPECT_TRUE(actions.creation().canCreateTask());
}

// The arrange function and the placement are the input; status, project and area are what the
// created task must carry.
struct NewTaskCase {
    const char* name;
    // Runs after the loop has reset the navigation, so it sets just what its case needs.
    std::function<void(TestNavigation&)> arrange;
    NewTaskPlacement placement;
    GtdStatus status;
    std::optional<ID<Project>> project;
    std::optional<ID<Area>> area;
};

TEST_F(Creation, NewTaskTakesItsPlaceFromThePage) {
    // The page normally decides: ph gives Anytime plus both the project and its area home, and a
    // focused area is added to a Today task. Upcoming gives a plain Inbox task with no start date.
    // BelowSelection looks at the selected row instead, so p1 on the Anytime page yields project
    // p, while BeforeSelection with the same row yields no project.
    const std::vector<NewTaskCase> cases{
        {"upcoming gives an inbox task",
         [](TestNavigation& n) { n.select(SidebarItem::list(GtdList::upcoming)); },
         {NewTaskPlacement::End{}},
         GtdStatus::inbox,
         std::nullopt,
         std::nullopt},
        {"project page",
         [](TestNavigation& n) { n.select(SidebarItem::project(ID<Project>("ph"))); },
         {NewTaskPlacement::End{}},
         GtdStatus::anytime,
         ID<Project>("ph"),
         ID<Area>("home")},
        {"below a selected task in a project",
         [](TestNavigation& n) {
             n.select(SidebarItem::list(GtdList::anytime));
             n.selected = {ID<TaskItem>("p1")};
         },
         {NewTaskPlacement::BelowSelection{}},
         GtdStatus::anytime,
         ID<Project>("p"),
         std::nullopt},
        {"above it takes the page's context instead",
         [](TestNavigation& n) {
             n.select(SidebarItem::list(GtdList::anytime));
             n.selected = {ID<TaskItem>("p1")};
         },
         {NewTaskPlacement::BeforeSelection{}},
         GtdStatus::anytime,
         std::nullopt,
         std::nullopt},
        {"area focus",
         [](TestNavigation& n) {
             n.select(SidebarItem::list(GtdList::today));
             n.focusArea = ID<Area>("home");
         },
         {NewTaskPlacement::End{}},
         GtdStatus::today,
         std::nullopt,
         ID<Area>("home")},
    };
    for (const NewTaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one navigation object. An editor left open by the previous case matters
        // most, since created() takes its id from there and could return the earlier task.
        navigation.selections.clear();
        navigation.selected.clear();
        navigation.expanded.reset();
        navigation.focusArea.reset();
        c.arrange(navigation);
        published([&] { actions.creation().newTask(c.placement); });
        const TaskItem task = created();
        EXPECT_TRUE(task.title.isEmpty());
        // Compares the whole set of flags, so a task that also kept a second status would fail.
        EXPECT_EQ(task.statusFlags(), GtdStatusFlags::only(c.status));
        EXPECT_EQ(task.projectId, c.project);
        EXPECT_EQ(task.areaId, c.area);
        EXPECT_FALSE(task.startDate);
        // The new task is open in the editor and not selected, and a row selected beforehand, such
        // as p1, is deselected.
        EXPECT_TRUE(navigation.selected.isEmpty());
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Task"));
    }
}

TEST_F(Creation, NewTaskBelowARowLandsRightAfterIt) {
    navigation.selected = {ID<TaskItem>("a")};
    published([&] { actions.creation().newTask({NewTaskPlacement::BelowSelection{}}); });
    const TaskItem task = created();
    // With a selected, the new task goes between a and b and not to the end of the page.
    EXPECT_EQ(pageIds(), (QStringList{"a", task.id.rawValue, "b", "c"}));
    published([&] { undo.undo(); });
    EXPECT_EQ(pageIds(), (QStringList{"a", "b", "c"}));
    // Redo has to bring back the same task id at the same place, because the expected list reuses
    // the id from before the undo.
    published([&] { undo.redo(); });
    EXPECT_EQ(pageIds(), (QStringList{"a", task.id.rawValue, "b", "c"}));
}

TEST_F(Creation, NewTaskOnAPlanJoinsItInOneStep) {
    navigation.select(SidebarItem::plan(ID<Plan>("pl")));
    published([&] { actions.creation().newTask({NewTaskPlacement::End{}}); });
    const TaskItem task = created();
    // Joining the plan is polled separately, as created() waits just for the task itself.
    ASSERT_TRUE(waitUntil(
        [&] { return store.plan(ID<Plan>("pl")) && store.plan(ID<Plan>("pl"))->contains(task.id); }));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Task"));
    // A single undo must take back both the task and its entry in the plan, leaving pl empty
    // again.
    undo.undo();
    EXPECT_TRUE(
        waitUntil([&] { return !store.task(task.id) && store.plan(ID<Plan>("pl"))->taskIds.empty(); }));
}

TEST_F(Creation, ASiblingOfASelectedSubtaskIsASubtaskOfItsParent) {
    navigation.select(SidebarItem::project(ID<Project>("p")));
    navigation.selected = {ID<TaskItem>("s1")};
    // Par starts folded so that the test can see the command unfold it; otherwise the new row
    // would stay hidden.
    navigation.foldedTasks = {ID<TaskItem>("par")};
    published([&] { actions.creation().newTask({NewTaskPlacement::SiblingOfSelection{}}); });
    const TaskItem task = created();
    EXPECT_EQ(task.parentId, std::optional<ID<TaskItem>>(ID<TaskItem>("par")));
    EXPECT_EQ(task.projectId, std::optional<ID<Project>>(ID<Project>("p")));
    // A subtask carries no list status of its own, unlike the top-level tasks made elsewhere in
    // these tests.
    EXPECT_EQ(task.statusFlags(), GtdStatusFlags{});
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Add Subtask"));
    EXPECT_FALSE(navigation.foldedTasks.contains(ID<TaskItem>("par")));
    // The new subtask becomes the last of par's subtasks.
    EXPECT_EQ(idsOf(store.subtasks(ID<TaskItem>("par"))).last(), task.id.rawValue);

    // A top-level selection falls back to the end of the page.
    navigation.selected = {ID<TaskItem>("p1")};
    published([&] { actions.creation().newTask({NewTaskPlacement::SiblingOfSelection{}}); });
    EXPECT_FALSE(created().parentId);
}

// The line and the destination are the input; status and project are what the parsed and stored
// task must show.
struct CaptureCase {
    const char* name;
    const char* line;
    CaptureDestination destination;
    GtdStatus status;
    std::optional<ID<Project>> project;
};

TEST_F(Creation, CapturesLandWhereTheLineOrTheDestinationSays) {
    // The line and the destination are combined. In "Fix tap @House" the name after the at sign
    // picks project ph, while the Today box of the destination still supplies the status.
    const std::vector<CaptureCase> cases{
        {"no destination in the line",
         "Buy milk",
         {std::nullopt, CaptureBox::today},
         GtdStatus::today,
         std::nullopt},
        {"the line names a project",
         "Fix tap @House",
         {std::nullopt, CaptureBox::today},
         GtdStatus::today,
         ID<Project>("ph")},
        {"inbox destination", "Call mum", CaptureDestination::inbox(), GtdStatus::inbox, std::nullopt},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ID<TaskItem>> id;
        published([&] { id = actions.creation().addTask(QString::fromUtf8(c.line), c.destination); });
        // The id is optional, so it is checked before it is dereferenced below.
        ASSERT_TRUE(id);
        // The UTF-8 temporary lives until the end of the full expression, so the pointer stays
        // valid while stored() runs.
        const TaskItem task = stored(id->rawValue.toUtf8().constData());
        EXPECT_EQ(task.statusFlags(), GtdStatusFlags::only(c.status));
        EXPECT_EQ(task.projectId, c.project);
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Quick Entry"));
    }
    // A parse with nothing filled in creates no task, and the outcome says so.
    EXPECT_FALSE(actions.creation().createTask(CaptureParse{}, CaptureDestination::inbox()).isCreated());
}

TEST_F(Creation, TagNamesResolveOnceEach) {
    CaptureParse parse;
    parse.title = QStringLiteral("Tagged");
    // Three names give one tag: "work" differs from "Work" just in case, and the blank name is
    // dropped. The first spelling is the one kept.
    parse.tags = {QStringLiteral("Work"), QStringLiteral("work"), QStringLiteral(" ")};
    CaptureOutcome outcome;
    published([&] {
        outcome = actions.creation().createTask(parse, CaptureDestination::inbox(), QStringLiteral("Add"));
    });
    ASSERT_TRUE(outcome.isCreated());
    ASSERT_TRUE(waitUntil([&] { return store.task(*outcome.createdId).has_value(); }));
    EXPECT_EQ(store.snapshot().tags.size(), 1u);
    EXPECT_EQ(store.snapshot().tags.front().name, QStringLiteral("Work"));
    EXPECT_EQ(store.task(*outcome.createdId)->tagIds.size(), 1u);
    // The optional last argument of createTask becomes the undo action name.
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Add"));
    // The tag was created in the same step as the task, so one undo removes both.
    undo.undo();
    EXPECT_TRUE(waitUntil([&] { return store.snapshot().tags.empty() && !store.task(*outcome.createdId); }));

    // An existing tag is found ignoring case.
    published([&] { outcome = actions.creation().createTask(parse, CaptureDestination::inbox()); });
    // The undo above removed the tag and the previous call made it anew as "Work". "WORK" must now
    // find that one, which keeps the count at 1.
    parse.tags = {QStringLiteral("WORK")};
    published([&] { outcome = actions.creation().createTask(parse, CaptureDestination::inbox()); });
    EXPECT_EQ(store.snapshot().tags.size(), 1u);
}

TEST_F(Creation, ADraftDroppedOnARowNestsInTheSameStep) {
    TaskDraft draft;
    // The spaces around the title are trimmed before storing, and notes made up of spaces are
    // stored as no notes.
    draft.title = QStringLiteral("  Child  ");
    draft.notes = QStringLiteral("  ");
    // The placement keeps the status the draft had at the drop, here Inbox. This is what later
    // tells whether the draft has been changed since.
    draft.placement = TaskDraftPlacement{DropTarget{DropTarget::Row{ID<TaskItem>("a"), DropZone::nest}},
                                         GtdStatus::inbox, std::nullopt, QStringLiteral("a")};
    std::optional<ID<TaskItem>> id;
    published([&] { id = actions.creation().createTaskFromDraft(draft); });
    ASSERT_TRUE(id);
    // Waits for the parent as well as the task, because the checks below need the nesting to be
    // visible.
    ASSERT_TRUE(waitUntil([&] { return store.task(*id) && store.task(*id)->parentId; }));
    EXPECT_EQ(store.task(*id)->title, QStringLiteral("Child"));
    EXPECT_FALSE(store.task(*id)->notes);
    EXPECT_EQ(store.task(*id)->parentId, std::optional<ID<TaskItem>>(ID<TaskItem>("a")));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Task"));
    undo.undo();
    EXPECT_TRUE(waitUntil([&] { return !store.task(*id); }));

    // Changed after the drop: created at the end of its destination instead.
    draft.setStatus(GtdStatus::today);
    published([&] { id = actions.creation().createTaskFromDraft(draft); });
    ASSERT_TRUE(waitUntil([&] { return store.task(*id).has_value(); }));
    EXPECT_FALSE(store.task(*id)->parentId);
    EXPECT_TRUE(store.task(*id)->isInToday);

    // Trimming leaves nothing of this title, and a draft without a title creates no task.
    draft.title = QStringLiteral(" ");
    EXPECT_FALSE(actions.creation().createTaskFromDraft(draft));
}

TEST_F(Creation, PastedLinesFollowTheLastRowInOrder) {
    std::vector<ID<TaskItem>> ids;
    // Indentation makes a line a subtask of the line above it. The ids come back in line order:
    // ids[0] is A, ids[1] its child and ids[2] is B.
    published([&] { ids = actions.creation().pasteTasks(QStringLiteral("A\n  A child\nB\n")); });
    ASSERT_EQ(ids.size(), 3u);
    ASSERT_TRUE(waitUntil([&] { return store.task(ids[2]).has_value(); }));
    EXPECT_EQ(pageIds().mid(0, 3), (QStringList{"a", "b", "c"}));
    QStringList titles;
    for (const TaskItem& t : actions.pages().listModel().tasks())
        titles << t.title;
    // The page lists a subtask directly after its parent, so the titles follow the order of the
    // pasted lines.
    EXPECT_EQ(titles, (QStringList{"a", "b", "c", "A", "A child", "B"}));
    const TaskItem child = *store.task(ids[1]);
    EXPECT_EQ(child.parentId, std::optional<ID<TaskItem>>(ids[0]));
    EXPECT_EQ(child.statusFlags(), GtdStatusFlags{});
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Paste Tasks"));
    // The three tasks were pasted in one step and go away with one undo.
    undo.undo();
    EXPECT_TRUE(waitUntil([&] { return pageIds() == QStringList{"a", "b", "c"}; }));
    const quint64 step = undo.undoStepSerial();
    // Text with nothing but blank lines yields no ids and adds no undo step.
    EXPECT_TRUE(actions.creation().pasteTasks(QStringLiteral("\n \n")).empty());
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Creation, MultiLineQuickEntryGoesToTheDestination) {
    std::vector<ID<TaskItem>> ids;
    published([&] {
        // The destination names a project but no box. The tasks then become Anytime tasks in that
        // project.
        ids = actions.creation().importQuickEntryText(
            QStringLiteral("One\nTwo"),
            {CaptureLocation::project(ID<Project>("ph"), ID<Area>("home")), std::nullopt});
    });
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return store.task(ids[1]).has_value(); }));
    EXPECT_EQ(store.task(ids[0])->projectId, std::optional<ID<Project>>(ID<Project>("ph")));
    EXPECT_TRUE(store.task(ids[0])->isAnytime);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Quick Entry"));
}

TEST_F(Creation, DefaultCaptureDestinationFollowsThePage) {
    // A project page gives a location, including the project's area, and no box. A list page such
    // as Someday gives a box and no location.
    navigation.select(SidebarItem::project(ID<Project>("ph")));
    EXPECT_EQ(
        actions.creation().defaultCaptureDestination(),
        (CaptureDestination{CaptureLocation::project(ID<Project>("ph"), ID<Area>("home")), std::nullopt}));
    navigation.select(SidebarItem::list(GtdList::someday));
    EXPECT_EQ(actions.creation().defaultCaptureDestination(),
              (CaptureDestination{std::nullopt, CaptureBox::someday}));
}

} // namespace
} // namespace vorlenk::test
