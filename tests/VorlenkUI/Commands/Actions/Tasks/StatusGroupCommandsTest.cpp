/*
 * Checks what happens when tasks are moved between the status groups of a project page. The first
 * test asks where a drop would land, then performs moves and follows them through the popover, the
 * undo stack and the store. The second calls the landing calculation directly on hand-made
 * sections, with no workspace behind it. Together they fix one rule: a task lands by rank inside
 * its own section, and a subtask stays with its parent.
 */
#include "VorlenkUI/Commands/Actions/Tasks/StatusGroupCommands.h"

#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Commands/DropTarget.h"

namespace vorlenk::test {
namespace {

// Adds the Someday task sd and the header hd, both in project p.
class StatusGroups : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        const ID<Project> p("p");
        put(with("hd", [&](TaskItem& t) { t.type = TaskType::header, t.projectId = p, t.title = "Later"; }));
        put(with("sd", [&](TaskItem& t) { t.isInSomedayMaybe = true, t.projectId = p; }));
    }
};

TEST_F(StatusGroups, StatusGroupDropsAndTheirLandingPlace) {
    // The answers below depend on the page being shown, so grouping is turned on and project p
    // selected before anything is asked.
    navigation.statusGrouped = true;
    navigation.select(SidebarItem::project(ID<Project>("p")));
    using R = GroupDropResolution;
    // Three different inputs give notCrossing: a task already in the group, a drop on Upcoming,
    // which goes through the popover further down, and an id that has no task.
    EXPECT_EQ(actions.statusGroups().groupDropResolution(StatusGroupID::someday, taskIdList({"sd"})),
              R::notCrossing());
    EXPECT_EQ(actions.statusGroups().groupDropResolution(StatusGroupID::upcoming, taskIdList({"p1"})),
              R::notCrossing());
    EXPECT_EQ(actions.statusGroups().groupDropResolution(StatusGroupID::someday, taskIdList({"gone"})),
              R::notCrossing());
    // The first dragged task is the one that lands; the rows it leaves do not count.
    EXPECT_EQ(actions.statusGroups().groupDropResolution(StatusGroupID::someday, taskIdList({"sd", "p1"})),
              R::drop(std::nullopt));
    const GroupDropResolution intoActive =
        actions.statusGroups().groupDropResolution(StatusGroupID::active, taskIdList({"sd"}));
    const auto* drop = std::get_if<R::Drop>(&intoActive.value);
    ASSERT_TRUE(drop);
    ASSERT_TRUE(drop->slot);
    const auto* after = std::get_if<DropSlot::After>(&drop->slot->value);
    ASSERT_TRUE(after) << drop->slot->value.index();
    // s2 is a subtask of par, so the slot lies after par's whole block. Landing right after par
    // would put the task between par and its subtasks.
    EXPECT_EQ(after->id.rawValue, QStringLiteral("s2"));

    // Upcoming needs a day: the When popover asks for it, then one step moves them all.
    actions.moves().dropTasks(taskIdList({"p1", "p2"}),
                              DropTarget{DropTarget::StatusGroup{StatusGroupID::upcoming}});
    // The popover opens on the first dragged task but carries both ids, since the day picked there
    // is meant for all of them. Purpose is part of the comparison.
    const EditorPopover asks{EditorPopover::Kind::when, ID<TaskItem>("p1"), taskIdList({"p1", "p2"}),
                             EditorPopover::Anchor::row, EditorPopover::Purpose::upcomingGroup};
    EXPECT_EQ(navigation.presentationStore.activePopover(), std::optional<EditorPopover>(asks));
    actions.statusGroups().deferTasksToUpcomingDay(taskIdList({"p1", "p2"}), DayDate{2024, 6, 9});
    EXPECT_FALSE(navigation.presentationStore.activePopover());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Upcoming"));
    // Looks at p2, the second task, to show that the move reaches beyond the one the popover was
    // opened for. One undo then clears its day again.
    ASSERT_TRUE(waitUntil([&] { return stored("p2").startDate == DayDate{2024, 6, 9}; }));
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return !stored("p2").startDate; }));

    // Active needs no day, so this move is applied directly and clears the Someday flag.
    actions.statusGroups().moveTasksToStatusGroup(taskIdList({"sd"}), StatusGroupID::active);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Active"));
    ASSERT_TRUE(waitUntil([&] { return !stored("sd").isInSomedayMaybe; }));
}

TEST(LandingSlot, SubtasksStayInTheirParentsBlockAndTasksInTheirSection) {
    // Every item gets project x, so the section's container key, not the row in it, tells where an
    // item belongs. Without a parent the item is a top-level task.
    const auto item = [](const char* id, const char* rank, std::optional<const char*> parent = std::nullopt) {
        TaskItem t;
        t.id = ID<TaskItem>(id);
        t.order = LexoRank::fromRaw(QString::fromUtf8(rank));
        if (parent)
            t.parentId = ID<TaskItem>(*parent);
        t.projectId = ID<Project>("x");
        return t;
    };
    // Comes first in the list so that a search which took the first section, and not the one for
    // project x, would land next to o.
    ListModel::Section other{QStringLiteral("other"), ListModel::SectionKind::flat(),
                             ContainerKey::uncategorized()};
    other.rows = {ListRow::task(item("o", "0|a"))};
    ListModel::Section x{QStringLiteral("x"), ListModel::SectionKind::flat(),
                         ContainerKey::project(ID<Project>("x"))};
    // The ranks of the rows do not rise for top-level tasks alone: k2 at e stands between k at c
    // and m at g. A task ranked d must pass over k2 and land before m, or it would split k's
    // block.
    x.rows = {ListRow::task(item("k", "0|c")), ListRow::subtask(item("k1", "0|c", "k")),
              ListRow::subtask(item("k2", "0|e", "k")), ListRow::task(item("m", "0|g")),
              ListRow::header(item("h", "0|h"))};
    ListModel::Section empty{QStringLiteral("e"), ListModel::SectionKind::flat(),
                             ContainerKey::project(ID<Project>("x"))};
    struct Case {
        const char* name;
        TaskItem first;
        std::vector<ListModel::Section> sections;
        // Rows that are moving too and so cannot serve as neighbours. With k1 and k2 both moving,
        // the subtask falls back to the place right after its parent k.
        QSet<ID<TaskItem>> moved;
        std::optional<DropSlot> slot;
    };
    const auto before = [](const char* id) { return DropSlot{DropSlot::Before{ID<TaskItem>(id)}}; };
    const auto after = [](const char* id) { return DropSlot{DropSlot::After{ID<TaskItem>(id)}}; };
    // For a subtask only its siblings count: rank d falls between k1 at c and k2 at e, so it goes
    // before k2, and rank z goes after k2 although m and h follow. An empty section or a parent
    // that is not shown gives no slot.
    const std::vector<Case> cases{
        {"before the first it precedes", item("n", "0|d"), {other, x}, {}, before("m")},
        {"after the last row, a header", item("n", "0|z"), {other, x}, {}, after("h")},
        {"an empty section", item("n", "0|d"), {empty}, {}, std::nullopt},
        {"a subtask among its siblings", item("s", "0|d", "k"), {x}, {}, before("k2")},
        {"a subtask after the last sibling", item("s", "0|z", "k"), {x}, {}, after("k2")},
        {"a subtask with no sibling left",
         item("s", "0|z", "k"),
         {x},
         {ID<TaskItem>("k1"), ID<TaskItem>("k2")},
         after("k")},
        {"a parent not shown", item("s", "0|z", "q"), {x}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatusGroupCommands::landingSlot(c.first, c.sections, c.moved), c.slot);
    }
}

} // namespace
} // namespace vorlenk::test
