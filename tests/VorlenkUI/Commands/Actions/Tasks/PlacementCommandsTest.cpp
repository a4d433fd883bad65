/*
 * Checks where a task created directly on a page is placed, in table cases and in one sweep over
 * four pages. The first test chooses a page and a selection, then compares the slot, meaning the
 * task above and the task below, with the expected pair. The others check the slot before a row
 * index, the container a row belongs to and the row a new task is put next to. The sweep works out
 * its expectations by a plain scan of the page's sections, so the commands' answers are compared
 * with an independent result, before and after two commits.
 */
#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

using Placement = CommandsFixture;

// Each case sets either list or project, which picks the page; the other stays empty. The slot
// names the task above first and the task below second, and an empty second part means nothing
// follows.
struct SlotCase {
    const char* name;
    std::optional<GtdList> list;
    std::optional<ID<Project>> project;
    QStringList selected;
    NewTaskPlacement placement;
    RankSlot<ID<TaskItem>> slot;
};

TEST_F(Placement, RankingADirectlyCreatedTask) {
    using Slot = RankSlot<ID<TaskItem>>;
    // A placement relative to the selection needs exactly one selected row: with a alone, the slot
    // is between a and b, but with a and b both selected it falls back to the end, after c. An
    // anchor that is not on the page, such as t1 on the Inbox, falls back the same way. With s1
    // selected, the new task becomes a root task between par and s1 and not another subtask.
    const std::vector<SlotCase> cases{
        {"end of the inbox",
         GtdList::inbox,
         std::nullopt,
         {},
         {NewTaskPlacement::End{}},
         Slot::root(ID<TaskItem>("c"), std::nullopt)},
        {"end of Anytime, after its last subtask",
         GtdList::anytime,
         std::nullopt,
         {},
         {NewTaskPlacement::End{}},
         Slot::root(ID<TaskItem>("s2"), std::nullopt)},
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
        // The page of the case before is dropped first, so the slot is worked out on this case's
        // page alone.
        navigation.selections.clear();
        if (c.list)
            navigation.select(SidebarItem::list(*c.list));
        if (c.project)
            navigation.select(SidebarItem::project(*c.project));
        // An empty list clears the selection, so the cases without one do not inherit the rows of
        // the case before.
        navigation.selected = taskIdSet(c.selected);
        EXPECT_EQ(actions.placement().rankSlot(c.placement), c.slot);
    }
}

TEST_F(Placement, SlotBeforeAnIndexAndContainerOfARow) {
    const std::vector<TaskItem> inbox = actions.pages().listModel().tasks();
    // The index names the row the new task goes in front of: with a, b, c on the page, index 1
    // gives the gap between a and b. No index means after the last row.
    EXPECT_EQ(PlacementCommands::rankSlot(std::optional<qsizetype>(1), inbox),
              (RankSlot<ID<TaskItem>>::root(ID<TaskItem>("a"), ID<TaskItem>("b"))));
    EXPECT_EQ(PlacementCommands::rankSlot(std::nullopt, inbox),
              (RankSlot<ID<TaskItem>>::root(ID<TaskItem>("c"), std::nullopt)));
    // A subtask's container comes from its parent, whereas a task without a parent takes the
    // container of the section showing it and has none when no section does.
    EXPECT_EQ(actions.placement().containerKey(ID<TaskItem>("s1")),
              ContainerKey::subtasks(ID<TaskItem>("par")));
    EXPECT_FALSE(actions.placement().containerKey(ID<TaskItem>("t1"))); // not on the Inbox page
    EXPECT_TRUE(actions.placement().containerKey(ID<TaskItem>("a")));
}

// The container of a row and the row a new task goes next to are the first row of the page that shows
// the task (its parent's where the page shows the parent), on every page, as the page first stands and
// once it has followed commits that changed rows it shows.
TEST_F(Placement, ContainerAndAnchorAreTheFirstRowShowingTheTask) {
    // The label tells the two passes apart in the failure trace.
    const auto check = [&](const char* when) {
        for (const SidebarItem& page :
             {SidebarItem::list(GtdList::inbox), SidebarItem::list(GtdList::today),
              SidebarItem::list(GtdList::anytime), SidebarItem::project(ID<Project>("p"))}) {
            navigation.selections.clear();
            navigation.select(page);
            // Holding the shared model keeps the section pointers returned below valid while the
            // commands run.
            const std::shared_ptr<const ListModel> model = actions.pages().sharedListModel();
            // Sections are searched in page order, then rows within each, so a task shown twice
            // yields its first place. Both pointers are null when the page does not show the task.
            const auto shown =
                [&](const ID<TaskItem>& id) -> std::pair<const ListModel::Section*, const TaskItem*> {
                for (const ListModel::Section& section : model->sections)
                    for (const ListRow& row : section.rows)
                        if (const TaskItem* task = row.taskItem(); task && task->id == id)
                            return {&section, task};
                return {nullptr, nullptr};
            };
            // Every task in the store is tried, not just those on the page, so the answers for
            // tasks not shown are covered too.
            for (const TaskItem& task : store.snapshot().tasks) {
                SCOPED_TRACE(QStringLiteral("%1, %2 on %3")
                                 .arg(when, task.id.rawValue, page.description())
                                 .toStdString());
                const auto [section, row] = shown(task.id);
                std::optional<ContainerKey> container;
                // A parent present in the store settles the container even if the page shows
                // neither task. With a parent id the store cannot resolve, the section decides.
                if (task.parentId && store.task(*task.parentId))
                    container = ContainerKey::subtasks(*task.parentId);
                else if (section)
                    container = section->containerKey;
                EXPECT_EQ(actions.placement().containerKey(task.id), container);
                std::optional<TaskItem> anchor;
                // For s1 on a page that also shows par, the anchor is par; where par is not shown,
                // it is s1 itself. A task not on the page has no anchor.
                if (row && row->parentId && shown(*row->parentId).second)
                    anchor = *shown(*row->parentId).second;
                else if (row)
                    anchor = *row;
                EXPECT_EQ(actions.placement().anchorTask(task.id), anchor);
            }
        }
    };
    check("as built");
    // The commits change a title and two flags, so the second pass compares whole task values and
    // fails if an anchor still carries the old ones.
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
