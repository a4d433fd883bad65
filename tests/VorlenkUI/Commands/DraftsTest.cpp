/*
 * Checks how a new-task draft gets its status, container, start date and tags, and how a new task
 * is ranked beside the rows a page shows. The TaskDraft and StartSchedule tests work on plain
 * values, with no store behind them. The tests on the Drafts fixture run against seeded data: they
 * pick a page or selection on the shared navigation object, then ask the commands under actions
 * for a draft, slot, container key or anchor. Navigation is the input to those lookups, so it must
 * be set before the call, and the table loops clear its selections first to keep one case from
 * leaking into the next.
 */
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/DraftCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

// Status and container constrain each other through the setters. Giving an inbox draft a project
// moves it to anytime, and setting the status to inbox drops the project, so a draft never ends up
// here as inbox with a container.
TEST(TaskDraft, InboxDraftsHaveNoContainer) {
    const CaptureLocation project = CaptureLocation::project(ID<Project>("p"), ID<Area>("home"));
    TaskDraft draft;
    draft.setContainer(project);
    EXPECT_EQ(draft.status(), GtdStatus::anytime);
    draft.setStatus(GtdStatus::today);
    EXPECT_EQ(draft.container(), project);
    // Clearing the container is not the reverse of setting it: the status stays today and does not
    // fall back to inbox.
    draft.setContainer(std::nullopt);
    EXPECT_EQ(draft.status(), GtdStatus::today);
    draft.setContainer(project);
    draft.setStatus(GtdStatus::inbox);
    EXPECT_FALSE(draft.container());
    // The inbox location is not stored as a container. It reads back as no container, with the
    // status still inbox.
    draft.setContainer(CaptureLocation::inbox());
    EXPECT_FALSE(draft.container());
    EXPECT_EQ(draft.status(), GtdStatus::inbox);

    // A start schedule carries a status as well as a date, so it has to follow the same rule as
    // setStatus. The draft is given the project again first, to show that the inbox status in the
    // schedule removes it while the date of 2 June is kept.
    draft.setContainer(project);
    draft.setStartSchedule({DayDate{2024, 6, 2}, GtdStatus::inbox});
    EXPECT_FALSE(draft.container());
    EXPECT_EQ(draft.startDate, (DayDate{2024, 6, 2}));
}

// A destination is an optional location plus an optional box. The box decides the status when
// there is one; without it, a location gives anytime and no location gives inbox. For example, the
// area with the waiting box becomes waitingFor inside that area, while the area alone becomes
// anytime.
TEST(TaskDraft, FromADestination) {
    struct Case {
        CaptureDestination destination;
        GtdStatus status;
        std::optional<CaptureLocation> container;
    };
    const CaptureLocation area = CaptureLocation::area(ID<Area>("home"));
    const std::vector<Case> cases{
        {CaptureDestination::inbox(), GtdStatus::inbox, std::nullopt},
        {{std::nullopt, CaptureBox::someday}, GtdStatus::somedayMaybe, std::nullopt},
        {{area, std::nullopt}, GtdStatus::anytime, area},
        {{area, CaptureBox::waiting}, GtdStatus::waitingFor, area},
        {{std::nullopt, std::nullopt}, GtdStatus::inbox, std::nullopt},
    };
    for (const Case& c : cases) {
        const TaskDraft draft(c.destination);
        EXPECT_EQ(draft.status(), c.status);
        EXPECT_EQ(draft.container(), c.container);
    }
    // The way back from draft to destination: an untouched draft is the inbox destination, and
    // someday without a container is a destination with only a box.
    TaskDraft inbox;
    EXPECT_EQ(inbox.destination(), CaptureDestination::inbox());
    TaskDraft someday;
    someday.setStatus(GtdStatus::somedayMaybe);
    EXPECT_EQ(someday.destination(), (CaptureDestination{std::nullopt, CaptureBox::someday}));
}

// The placement records the status and container it was made under, here inbox and none.
// placementTarget compares them with the draft when it is asked, and changing the status does not
// erase the placement, which is why going to today hides the target and going back to inbox brings
// it out again.
TEST(TaskDraft, APlacementIsReplayedOnlyWhileStillTrue) {
    TaskDraft draft;
    draft.placement = TaskDraftPlacement{DropTarget{DropTarget::Row{ID<TaskItem>("a"), DropZone::nest}},
                                         GtdStatus::inbox, std::nullopt, QStringLiteral("a")};
    EXPECT_TRUE(draft.placementTarget());
    EXPECT_EQ(draft.placementParentTitle(), QStringLiteral("a"));
    draft.setStatus(GtdStatus::today);
    EXPECT_FALSE(draft.placementTarget());
    draft.setStatus(GtdStatus::inbox);
    EXPECT_TRUE(draft.placementTarget());
    // Status and container match once more at this point, so the missing target comes from the
    // kind of drop target: a sidebar entry is not replayed as a placement, a row is.
    draft.placement->target = DropTarget{DropTarget::Sidebar{SidebarItem::list(GtdList::today)}};
    EXPECT_FALSE(draft.placementTarget());
    // A title of only spaces and line breaks counts as no title.
    draft.title = QStringLiteral(" \n ");
    EXPECT_FALSE(draft.hasTitle());
}

// One edit applied to a starting schedule, with the date and status expected together, since many
// edits touch both.
struct ScheduleCase {
    const char* name;
    StartSchedule start;
    std::function<void(StartSchedule&)> edit;
    StartSchedule expected;
};

TEST(StartSchedule, Rules) {
    const DayDate today{2024, 6, 1}; // a Saturday
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    // The status today gives way to anytime when the date moves past today, as with 5 June seen
    // from 1 June. Other statuses survive a later date: someday stays someday and inbox stays
    // inbox. Next week means the coming Monday, only two days on from this Saturday (3 June), and
    // next month means the first of July. Picking a date changes nothing by itself.
    const std::vector<ScheduleCase> cases{
        {"today moved later",
         {std::nullopt, GtdStatus::today},
         [&](StartSchedule& s) {
             s.setDate(DayDate{2024, 6, 5}, today);
         },
         {DayDate{2024, 6, 5}, GtdStatus::anytime}},
        {"today kept on today",
         {std::nullopt, GtdStatus::today},
         [&](StartSchedule& s) { s.setDate(today, today); },
         {today, GtdStatus::today}},
        {"someday keeps its status",
         {std::nullopt, GtdStatus::somedayMaybe},
         [&](StartSchedule& s) {
             s.setDate(DayDate{2024, 6, 5}, today);
         },
         {DayDate{2024, 6, 5}, GtdStatus::somedayMaybe}},
        {"today preset",
         {DayDate{2024, 7, 1}, GtdStatus::waitingFor},
         [&](StartSchedule& s) { s.apply(DeferPreset::today, today, calendar); },
         {today, GtdStatus::today}},
        {"tomorrow",
         {std::nullopt, GtdStatus::today},
         [&](StartSchedule& s) { s.apply(DeferPreset::tomorrow, today, calendar); },
         {DayDate{2024, 6, 2}, GtdStatus::anytime}},
        {"next week",
         {std::nullopt, GtdStatus::inbox},
         [&](StartSchedule& s) { s.apply(DeferPreset::nextWeek, today, calendar); },
         {DayDate{2024, 6, 3}, GtdStatus::inbox}},
        {"next month",
         {std::nullopt, GtdStatus::anytime},
         [&](StartSchedule& s) { s.apply(DeferPreset::nextMonth, today, calendar); },
         {DayDate{2024, 7, 1}, GtdStatus::anytime}},
        {"pick a date",
         {DayDate{2024, 7, 1}, GtdStatus::waitingFor},
         [&](StartSchedule& s) { s.apply(DeferPreset::pickDate, today, calendar); },
         {DayDate{2024, 7, 1}, GtdStatus::waitingFor}},
        {"someday on a dated today",
         {today, GtdStatus::today},
         [](StartSchedule& s) { s.toggleSomeday(); },
         {std::nullopt, GtdStatus::somedayMaybe}},
        {"someday twice",
         {today, GtdStatus::today},
         [](StartSchedule& s) {
             // Toggling on drops the date, so toggling off cannot bring back the dated today. The
             // second toggle ends at anytime with no date.
             s.toggleSomeday();
             s.toggleSomeday();
         },
         {std::nullopt, GtdStatus::anytime}},
        {"clear",
         {today, GtdStatus::today},
         [](StartSchedule& s) { s.clear(); },
         {std::nullopt, GtdStatus::inbox}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartSchedule schedule = c.start;
        c.edit(schedule);
        EXPECT_EQ(schedule, c.expected);
    }
    // The random preset has no fixed answer, so only its range is checked: from 1 to 30 days
    // ahead, which is 2 June to 1 July with both ends allowed.
    StartSchedule random{std::nullopt, GtdStatus::inbox};
    random.apply(DeferPreset::random, today, calendar);
    // An ASSERT and not an EXPECT, because the next lines dereference the date.
    ASSERT_TRUE(random.date);
    EXPECT_GE(*random.date, today.addingDays(1));
    EXPECT_LE(*random.date, today.addingDays(30));
}

// Adds area home holding project p2x, and a completed project done-p.
class Drafts : public CommandsFixture {
protected:
    // The base seed runs first and supplies the tasks and project p that the tests below name.
    // Project p2x sits in an area so that its location has to carry both ids, and done-p is
    // completed so that it can be refused as a container.
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("p2x", "p2x", ID<Area>("home"));
        putProject("done-p", "done-p", std::nullopt, [&](Project& p) {
            p.isCompleted = true;
            p.completedAt = at(2024, 5, 1);
        });
    }
};

// One page and the draft it should offer. An empty item means nothing is selected in that view,
// and startsTomorrow stands for a start date of 2 June 2024, the day after the fixture's today.
struct DefaultCase {
    const char* name;
    AppView view;
    std::optional<SidebarItem> item;
    GtdStatus status;
    std::optional<CaptureLocation> container;
    bool startsTomorrow;
    std::vector<ID<Tag>> tags;
};

// The page decides what the draft starts with. Upcoming and Forecast give anytime with tomorrow as
// the start date, an open project or an area becomes the container with anytime, and a tag page
// adds its tag but leaves the draft in the inbox. A completed project takes no new tasks, so its
// page falls back to a plain inbox draft.
TEST_F(Drafts, EveryPageHasItsDefaultDraft) {
    const std::vector<DefaultCase> cases{
        {"inbox",
         AppView::lists,
         SidebarItem::list(GtdList::inbox),
         GtdStatus::inbox,
         std::nullopt,
         false,
         {}},
        {"today",
         AppView::lists,
         SidebarItem::list(GtdList::today),
         GtdStatus::today,
         std::nullopt,
         false,
         {}},
        {"upcoming",
         AppView::lists,
         SidebarItem::list(GtdList::upcoming),
         GtdStatus::anytime,
         std::nullopt,
         true,
         {}},
        {"anytime",
         AppView::lists,
         SidebarItem::list(GtdList::anytime),
         GtdStatus::anytime,
         std::nullopt,
         false,
         {}},
        {"someday",
         AppView::lists,
         SidebarItem::list(GtdList::someday),
         GtdStatus::somedayMaybe,
         std::nullopt,
         false,
         {}},
        {"waiting",
         AppView::lists,
         SidebarItem::list(GtdList::waitingFor),
         GtdStatus::waitingFor,
         std::nullopt,
         false,
         {}},
        {"delegated",
         AppView::lists,
         SidebarItem::list(GtdList::delegated),
         GtdStatus::delegated,
         std::nullopt,
         false,
         {}},
        {"project in an area",
         AppView::lists,
         SidebarItem::project(ID<Project>("p2x")),
         GtdStatus::anytime,
         CaptureLocation::project(ID<Project>("p2x"), ID<Area>("home")),
         false,
         {}},
        {"area",
         AppView::lists,
         SidebarItem::area(ID<Area>("home")),
         GtdStatus::anytime,
         CaptureLocation::area(ID<Area>("home")),
         false,
         {}},
        {"completed project",
         AppView::lists,
         SidebarItem::project(ID<Project>("done-p")),
         GtdStatus::inbox,
         std::nullopt,
         false,
         {}},
        {"forecast", AppView::forecast, std::nullopt, GtdStatus::anytime, std::nullopt, true, {}},
        {"tags with a tag",
         AppView::tags,
         SidebarItem::tag(ID<Tag>("tg")),
         GtdStatus::inbox,
         std::nullopt,
         false,
         {ID<Tag>("tg")}},
        {"tags without a tag", AppView::tags, std::nullopt, GtdStatus::inbox, std::nullopt, false, {}},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for the cases without an item. The one for tags without a tag comes right after
        // the one that selects tg, and would otherwise inherit that tag.
        navigation.selections.clear();
        navigation.view = c.view;
        if (c.item)
            navigation.select(*c.item);
        const TaskDraft draft = actions.drafts().defaultTaskDraft();
        EXPECT_EQ(draft.status(), c.status);
        EXPECT_EQ(draft.container(), c.container);
        EXPECT_EQ(draft.startDate,
                  c.startsTomorrow ? std::optional<DayDate>(DayDate{2024, 6, 2}) : std::nullopt);
        EXPECT_EQ(draft.tagIds, c.tags);
        EXPECT_TRUE(draft.title.isEmpty());
    }
}

// The first call is a change even though the draft is a default one, because no seed was set
// before it. The second brings an equal draft and stays silent, hence a count of one.
TEST_F(Drafts, TheFormSeedNotifiesOnlyOnChange) {
    test::SignalCount spy(&actions.drafts(), &DraftCommands::newTaskFormSeedChanged);
    actions.drafts().setNewTaskFormSeed(TaskDraft{});
    actions.drafts().setNewTaskFormSeed(TaskDraft{});
    EXPECT_EQ(spy.count(), 1);
}

// A page, given as a list or a project, the rows selected on it and the slot expected. A slot
// names the two neighbours of the new task: root(a, b) lies between a and b, and an empty second
// neighbour means the end.
struct SlotCase {
    const char* name;
    std::optional<GtdList> list;
    std::optional<ID<Project>> project;
    QStringList selected;
    NewTaskPlacement placement;
    RankSlot<ID<TaskItem>> slot;
};

TEST_F(Drafts, RankingADirectlyCreatedTask) {
    using Slot = RankSlot<ID<TaskItem>>;
    // The inbox page shows a, b and c in that order. A placement relative to the selection needs
    // exactly one selected row, so with a and b both selected the task goes after c. A selected
    // subtask is replaced by its parent: s1 gives the slot after par, whose next row is s1 itself.
    // An After row that is not on the page also falls back to the end.
    const std::vector<SlotCase> cases{
        {"end of the inbox",
         GtdList::inbox,
         std::nullopt,
         {},
         {NewTaskPlacement::End{}},
         Slot::root(ID<TaskItem>("c"), std::nullopt)},
        {"below the one selected",
         GtdList::inbox,
         std::nullopt,
         {"a"},
         {NewTaskPlacement::BelowSelection{}},
         Slot::root(ID<TaskItem>("a"), ID<TaskItem>("b"))},
        {"above the one selected",
         GtdList::inbox,
         std::nullopt,
         {"b"},
         {NewTaskPlacement::BeforeSelection{}},
         Slot::root(ID<TaskItem>("a"), ID<TaskItem>("b"))},
        {"two selected go to the end",
         GtdList::inbox,
         std::nullopt,
         {"a", "b"},
         {NewTaskPlacement::BelowSelection{}},
         Slot::root(ID<TaskItem>("c"), std::nullopt)},
        {"a selected subtask lands after its parent",
         std::nullopt,
         ID<Project>("p"),
         {"s1"},
         {NewTaskPlacement::BelowSelection{}},
         Slot::root(ID<TaskItem>("par"), ID<TaskItem>("s1"))},
        {"after a row the page does not show",
         GtdList::inbox,
         std::nullopt,
         {},
         {NewTaskPlacement::After{ID<TaskItem>("t1")}},
         Slot::root(ID<TaskItem>("c"), std::nullopt)},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.selections.clear();
        if (c.list)
            navigation.select(SidebarItem::list(*c.list));
        if (c.project)
            navigation.select(SidebarItem::project(*c.project));
        navigation.selected = taskIdSet(c.selected);
        EXPECT_EQ(actions.placement().rankSlot(c.placement), c.slot);
    }
}

// This rankSlot takes the rows as an argument and reads no page state. Index 1 means in front of
// the row now at 1, so between a and b, and no index means after the last row.
TEST_F(Drafts, SlotBeforeAnIndexAndContainerOfARow) {
    const std::vector<TaskItem> inbox = actions.pages().listModel().tasks();
    EXPECT_EQ(PlacementCommands::rankSlot(std::optional<qsizetype>(1), inbox),
              (RankSlot<ID<TaskItem>>::root(ID<TaskItem>("a"), ID<TaskItem>("b"))));
    EXPECT_EQ(PlacementCommands::rankSlot(std::nullopt, inbox),
              (RankSlot<ID<TaskItem>>::root(ID<TaskItem>("c"), std::nullopt)));
    // A subtask's container comes from its parent and not from the page, so s1 has one even though
    // the Inbox does not list it. A task without a parent needs a row on the page, which t1 lacks.
    EXPECT_EQ(actions.placement().containerKey(ID<TaskItem>("s1")),
              ContainerKey::subtasks(ID<TaskItem>("par")));
    EXPECT_FALSE(actions.placement().containerKey(ID<TaskItem>("t1"))); // not on the Inbox page
    EXPECT_TRUE(actions.placement().containerKey(ID<TaskItem>("a")));
}

// The container of a row and the row a new task goes next to are the first row of the page that shows
// the task (its parent's where the page shows the parent), on every page, as the page first stands and
// once it has followed commits that changed rows it shows.
TEST_F(Drafts, ContainerAndAnchorAreTheFirstRowShowingTheTask) {
    // Works out the expected answers by a plain scan over the page model and compares them with
    // what the placement commands return for the tasks in the store, including those the page does
    // not show.
    const auto check = [&](const char* when) {
        for (const SidebarItem& page :
             {SidebarItem::list(GtdList::inbox), SidebarItem::list(GtdList::today),
              SidebarItem::list(GtdList::anytime), SidebarItem::project(ID<Project>("p"))}) {
            navigation.selections.clear();
            navigation.select(page);
            // Holding the shared pointer keeps the model alive while shown hands out raw pointers
            // into its sections and rows.
            const std::shared_ptr<const ListModel> model = actions.pages().sharedListModel();
            const auto shown =
                [&](const ID<TaskItem>& id) -> std::pair<const ListModel::Section*, const TaskItem*> {
                // Returns at the first match, which matters when a task appears in more than one
                // section. Rows that hold no task give a null taskItem and are passed over.
                for (const ListModel::Section& section : model->sections)
                    for (const ListRow& row : section.rows)
                        if (const TaskItem* task = row.taskItem(); task && task->id == id)
                            return {&section, task};
                return {nullptr, nullptr};
            };
            for (const TaskItem& task : store.snapshot().tasks) {
                SCOPED_TRACE(QStringLiteral("%1, %2 on %3")
                                 .arg(when, task.id.rawValue, page.description())
                                 .toStdString());
                const auto [section, row] = shown(task.id);
                std::optional<ContainerKey> container;
                // The parent wins over the section, but only when the store still has it. A task
                // whose parent is gone is treated like a top-level row.
                if (task.parentId && store.task(*task.parentId))
                    container = ContainerKey::subtasks(*task.parentId);
                else if (section)
                    container = section->containerKey;
                EXPECT_EQ(actions.placement().containerKey(task.id), container);
                std::optional<TaskItem> anchor;
                // The anchor moves up to the parent only if the parent has a row here; otherwise
                // the subtask's own row serves. A task without a row has no anchor.
                if (row && row->parentId && shown(*row->parentId).second)
                    anchor = *shown(*row->parentId).second;
                else if (row)
                    anchor = *row;
                EXPECT_EQ(actions.placement().anchorTask(task.id), anchor);
            }
        }
    };
    check("as built");
    // The anchors are compared as TaskItem values and not by id, so a lookup that still held the
    // old title or flag after these commits would fail the second check.
    published([&] {
        ASSERT_EQ(actions.perform(Mutation::RenameTask{ID<TaskItem>("p1"), QStringLiteral("Renamed")},
                                  QStringLiteral("Rename")),
                  PerformOutcome::applied);
    });
    published([&] {
        ASSERT_EQ(actions.perform(Mutation::SetFlagged{{ID<TaskItem>("s1"), ID<TaskItem>("t1")}, true},
                                  QStringLiteral("Flag")),
                  PerformOutcome::applied);
    });
    check("after commits");
}

} // namespace
} // namespace vorlenk::test
