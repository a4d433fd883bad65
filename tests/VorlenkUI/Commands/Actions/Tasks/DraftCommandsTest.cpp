/*
 * Checks what a new-task draft is filled with before the user types anything. One group of tests
 * asks for the default draft of a page, another for the draft that belongs to a drop target, and
 * the rest cover the seed from which the new-task form starts. The expected values sit in tables,
 * and the loops set the navigation state before asking, since the drafts depend on view and
 * selection. Dates are compared with fixed days, with 2 June 2024 as tomorrow.
 */
#include "VorlenkUI/Commands/Actions/Tasks/DraftCommands.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

// Adds area home holding project p2x, and a completed project done-p.
class Drafts : public CommandsFixture {
protected:
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("p2x", "p2x", ID<Area>("home"));
        // Completed on purpose: its page must not offer itself as the container of a new task.
        putProject("done-p", "done-p", std::nullopt, [&](Project& p) {
            p.isCompleted = true;
            p.completedAt = at(2024, 5, 1);
        });
    }
};

// View and item choose the page; the remaining fields are the expected draft.
struct DefaultCase {
    const char* name;
    AppView view;
    // Without a value nothing is selected in the view, which covers the Forecast and the Tags view
    // before a tag is chosen.
    std::optional<SidebarItem> item;
    GtdStatus status;
    std::optional<CaptureLocation> container;
    // Stands for a start date of 2 June 2024; when false, the draft must have no start date at
    // all.
    bool startsTomorrow;
    std::vector<ID<Tag>> tags;
};

TEST_F(Drafts, EveryPageHasItsDefaultDraft) {
    // Most lists pass on their own status. Upcoming and the Forecast have none to give, so they
    // yield Anytime with a start date of tomorrow. A project page adds its area to the container,
    // a completed project falls back to a bare Inbox draft, and a tag page adds just its tag.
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
        // Needed for the cases without an item: the last one follows a case that selected tag tg,
        // which would otherwise still be chosen and end up in the draft.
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

TEST_F(Drafts, TheFormSeedNotifiesOnlyOnChange) {
    test::SignalCount spy(&actions.drafts(), &DraftCommands::newTaskFormSeedChanged);
    // The seed starts out absent, so setting an empty draft is a change and is signalled. The
    // second draft is a separate object but compares equal, so the count stays at 1.
    actions.drafts().setNewTaskFormSeed(TaskDraft{});
    actions.drafts().setNewTaskFormSeed(TaskDraft{});
    EXPECT_EQ(spy.count(), 1);
}

// Adds plan pl and the Inbox task dd due on 5 June 2024.
class AddDrop : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        putPlan("pl", "Weekend");
        // The deadline is what gives this task a row in the Forecast, and one of the cases drops
        // beside that row.
        put(with("dd", [](TaskItem& t) { t.isInInbox = true, t.dueDate = DayDate{2024, 6, 5}; }));
    }
};

// What a draft must carry; only the fields named are looked at.
struct DraftCase {
    const char* name;
    AppView view;
    DropTarget target;
    // When false, the loop stops after this check, so the other expected values in such a row have
    // no effect.
    bool hasDraft;
    // Not compared for the Forecast view.
    GtdStatus status;
    std::optional<CaptureLocation> container;
    std::optional<DayDate> startDate;
    std::optional<DayDate> dueDate;
    // Whether the draft records where it was dropped, and under which row title.
    bool placed;
    // Set for a nest drop, where the row becomes the parent; a drop beside a row leaves it empty,
    // even if that row is itself a subtask.
    std::optional<QString> parentTitle;
    // The neighbour beside which the new task is to be ranked, used in the Forecast case where no
    // placement is recorded.
    std::optional<RankPosition<ID<TaskItem>>> rankAnchor;
};

TEST_F(AddDrop, EachDropTargetGivesItsDraft) {
    const auto row = [](const char* id, DropZone zone) {
        return DropTarget{DropTarget::Row{ID<TaskItem>(id), zone}};
    };
    const auto sidebar = [](SidebarItem item) { return DropTarget{DropTarget::Sidebar{std::move(item)}}; };
    const DayDate tomorrow{2024, 6, 2};
    // Project p has no area, so its location is expected with an empty one.
    const CaptureLocation inP = CaptureLocation::project(ID<Project>("p"), std::nullopt);
    // A row passes on its container: nesting under p1 gives p, and dropping beside s1 also gives
    // p, through its parent par. In the Forecast the row dd passes on its deadline, 5 June, plus
    // an anchor after dd, but no placement. A plan gives a Today draft, and the plan itself is
    // found just in the placement's target. A vanished row, an unknown section, a tag, a status
    // group and the loose projects give no draft.
    const std::vector<DraftCase> cases{
        {"nested under a project task", AppView::lists, row("p1", DropZone::nest), true, GtdStatus::anytime,
         inP, std::nullopt, std::nullopt, true, QStringLiteral("p1"), std::nullopt},
        {"beside a subtask: its parent's container", AppView::lists, row("s1", DropZone::after), true,
         GtdStatus::anytime, inP, std::nullopt, std::nullopt, true, std::nullopt, std::nullopt},
        {"beside an Inbox task", AppView::lists, row("a", DropZone::before), true, GtdStatus::inbox,
         std::nullopt, std::nullopt, std::nullopt, true, std::nullopt, std::nullopt},
        {"beside a row that is gone", AppView::lists, row("gone", DropZone::before), false, GtdStatus::inbox,
         std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt},
        {"beside a row of the Forecast: its deadline and a neighbour", AppView::forecast,
         row("dd", DropZone::after), true, GtdStatus::anytime, std::nullopt, std::nullopt,
         DayDate{2024, 6, 5}, false, std::nullopt, RankPosition<ID<TaskItem>>::after(ID<TaskItem>("dd"))},
        {"a section that is not on the page", AppView::lists, DropTarget{DropTarget::Section{"nope"}}, false,
         GtdStatus::inbox, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt},
        {"Upcoming in the sidebar: Anytime from tomorrow", AppView::lists,
         sidebar(SidebarItem::list(GtdList::upcoming)), true, GtdStatus::anytime, std::nullopt, tomorrow,
         std::nullopt, true, std::nullopt, std::nullopt},
        {"a plan in the sidebar: Today", AppView::lists, sidebar(SidebarItem::plan(ID<Plan>("pl"))), true,
         GtdStatus::today, std::nullopt, std::nullopt, std::nullopt, true, std::nullopt, std::nullopt},
        {"a project in the sidebar", AppView::lists, sidebar(SidebarItem::project(ID<Project>("p"))), true,
         GtdStatus::anytime, inP, std::nullopt, std::nullopt, true, std::nullopt, std::nullopt},
        {"a tag in the sidebar", AppView::lists, sidebar(SidebarItem::tag(ID<Tag>("t"))), false,
         GtdStatus::inbox, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt},
        {"a Forecast day: its deadline", AppView::lists,
         DropTarget{DropTarget::ForecastDay{DayDate{2024, 6, 9}, ForecastPlacement::startOrDue}}, true,
         GtdStatus::inbox, std::nullopt, std::nullopt, DayDate{2024, 6, 9}, false, std::nullopt,
         std::nullopt},
        {"a status group", AppView::lists, DropTarget{DropTarget::StatusGroup{StatusGroupID::someday}}, false,
         GtdStatus::inbox, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt},
        {"the loose projects", AppView::lists, DropTarget{DropTarget::LooseProjects{}}, false,
         GtdStatus::inbox, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt},
    };
    for (const DraftCase& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.view = c.view;
        const std::optional<TaskDraft> draft = actions.drafts().taskDraft(c.target);
        // Stops the test on a mismatch, as the lines below dereference the draft.
        ASSERT_EQ(draft.has_value(), c.hasDraft);
        if (!draft)
            continue;
        if (c.view != AppView::forecast) {
            EXPECT_EQ(draft->status(), c.status);
        }
        EXPECT_EQ(draft->container(), c.container);
        EXPECT_EQ(draft->startDate, c.startDate);
        EXPECT_EQ(draft->dueDate, c.dueDate);
        EXPECT_EQ(draft->placement.has_value(), c.placed);
        // The placement must agree with the draft's own status and container at this moment.
        // Creating the task later relies on that: a draft whose status no longer matches loses its
        // drop position.
        if (draft->placement) {
            EXPECT_EQ(draft->placement->target, c.target);
            EXPECT_EQ(draft->placement->status, draft->status());
            EXPECT_EQ(draft->placement->container, draft->container());
            EXPECT_EQ(draft->placement->parentTitle, c.parentTitle);
        }
        EXPECT_EQ(draft->rankAnchor, c.rankAnchor);
    }

    // A section of the page: the page's own container and status.
    navigation.view = AppView::lists;
    navigation.select(SidebarItem::project(ID<Project>("p")));
    // Held as a local copy because the section id is read from it below.
    const ListModel model = actions.pages().listModel();
    // Calling front() on an empty container is undefined, so an empty page has to end the test
    // here.
    ASSERT_FALSE(model.sections.empty());
    const DropTarget section{DropTarget::Section{model.sections.front().id}};
    const std::optional<TaskDraft> inSection = actions.drafts().taskDraft(section);
    ASSERT_TRUE(inSection);
    EXPECT_EQ(inSection->container(), inP);
    EXPECT_EQ(inSection->status(), GtdStatus::anytime);
    ASSERT_TRUE(inSection->placement);
    EXPECT_EQ(inSection->placement->target, section);
}

TEST_F(AddDrop, ANewTaskAtTheTop) {
    // Above the first top-level row of the page.
    actions.drafts().seedNewTaskAtTop();
    // Both levels are optional, the seed and its placement, and each is checked before the
    // comparison dereferences it.
    ASSERT_TRUE(actions.drafts().newTaskFormSeed());
    ASSERT_TRUE(actions.drafts().newTaskFormSeed()->placement);
    // The task a is the first row of the page the fixture opens, so the drop target is the place
    // before it.
    EXPECT_EQ(actions.drafts().newTaskFormSeed()->placement->target,
              (DropTarget{DropTarget::Row{ID<TaskItem>("a"), DropZone::before}}));

    // An open task page gets a first subtask instead.
    actions.drafts().setNewTaskFormSeed(std::nullopt);
    navigation.taskView = ID<TaskItem>("par");
    actions.drafts().seedNewTaskAtTop();
    EXPECT_FALSE(actions.drafts().newTaskFormSeed());
    // The task page gets an insertion point at the start of the subtasks, and the form is left
    // alone.
    EXPECT_EQ(navigation.taskViewInsertion, std::optional(RankPosition<ID<TaskItem>>::start()));
}

} // namespace
} // namespace vorlenk::test
