/*
 * Checks how sidebar commands reorder projects and areas and how they end an inline rename,
 * against the fixture's store and undo stack. Areas get fixed ranks in seed(), so an expected
 * order can be written as a plain list of ids. Changes are awaited with waitUntil before the
 * stored result is relied on, and the undo serial shows whether a command recorded a step.
 */
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds areas a1, a2, a3 in that order, project ph in a1 and an unnamed project pu.
class SidebarReorder : public CommandsFixture {
public:
    // The base seed runs first and these rows are added to it. The ranks become 0|100, 0|101 and
    // 0|102, of equal length, so comparing them as text gives the same order as the numbers.
    void seed() override {
        CommandsFixture::seed();
        int rank = 0;
        for (const char* id : {"a1", "a2", "a3"}) {
            Area area = putArea(id, id);
            area.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(100 + rank++));
            put(area);
        }
        putProject("ph", "House", ID<Area>("a1"));
        putProject("pu", "");
    }

    QStringList areaOrder() {
        QStringList ids;
        for (const Area& area : RankOrder::sorted(store.snapshot().areas))
            ids << area.id.rawValue;
        return ids;
    }
};

// The destination is an index into the full list, counted with the moved rows still in it. Moving
// a3 to 1 lands before a2, while moving a2 to 1 points at a2 itself and gives no position.
TEST(AreaMovePosition, WhereMovedAreasLand) {
    const std::vector<ID<Area>> all{ID<Area>("a1"), ID<Area>("a2"), ID<Area>("a3")};
    using P = RankPosition<ID<Area>>;
    struct Case {
        const char* name;
        std::vector<ID<Area>> moving;
        qsizetype destination;
        std::optional<P> position;
    };
    const std::vector<Case> cases{
        {"past the end", {ID<Area>("a1")}, 3, P::end()},
        {"onto a moved one", {ID<Area>("a2")}, 1, std::nullopt},
        {"the top", {ID<Area>("a3")}, 0, P::start()},
        {"before another", {ID<Area>("a3")}, 1, P::before(ID<Area>("a2"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SidebarItemCommands::areaMovePosition(all, c.moving, c.destination), c.position);
    }
}

TEST_F(SidebarReorder, ProjectsAndAreasMoveInOneStep) {
    const Project house = *store.project(ID<Project>("ph"));
    const quint64 step = undo.undoStepSerial();
    // A project dropped on itself and an empty list must both leave the undo serial as it was.
    actions.sidebarItems().reorderProjects({ID<Project>("ph")}, house, true);
    actions.sidebarItems().reorderProjects({}, house, true);
    EXPECT_EQ(undo.undoStepSerial(), step);

    actions.sidebarItems().reorderProjects({ID<Project>("pu")}, house, false);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Reorder Projects"));
    ASSERT_TRUE(waitUntil([&] { return store.project(ID<Project>("pu"))->areaId == ID<Area>("a1"); }));
    // The next wait expects pu outside the area again with no further command, so counting the
    // steps also takes them back.
    EXPECT_EQ(undoStepsSince(step), 1);
    ASSERT_TRUE(waitUntil([&] { return !store.project(ID<Project>("pu"))->areaId; }));

    const std::vector<Area> shown = RankOrder::sorted(store.snapshot().areas);
    ASSERT_EQ(areaOrder(), (QStringList{"a1", "a2", "a3"}));
    // Indices refer to the shown list: row 1 dropped at 1 stays put and records nothing, row 2
    // dropped at 0 puts a3 first.
    actions.sidebarItems().moveAreas({1}, shown, 1);
    EXPECT_EQ(undo.undoStepSerial(), step);
    actions.sidebarItems().moveAreas({2}, shown, 0);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Reorder Areas"));
    EXPECT_TRUE(waitUntil([&] {
        return areaOrder() == QStringList{"a3", "a1", "a2"};
    })) << areaOrder().join(',').toStdString();
    EXPECT_EQ(undoStepsSince(step), 1);
    ASSERT_TRUE(waitUntil([&] { return areaOrder() == QStringList{"a1", "a2", "a3"}; }));
}

TEST_F(SidebarReorder, EndingARenameWithoutANameNamesOnlyTheUnnamed) {
    // With no rename under way the call must simply return. After that, ph keeps its name and
    // records no step, while pu, seeded with an empty name, gets the default one.
    actions.sidebarItems().endInlineRename();
    navigation.renaming = SidebarItem::project(ID<Project>("ph"));
    const quint64 step = undo.undoStepSerial();
    actions.sidebarItems().endInlineRename();
    EXPECT_FALSE(navigation.renaming);
    EXPECT_EQ(undo.undoStepSerial(), step);
    navigation.renaming = SidebarItem::project(ID<Project>("pu"));
    actions.sidebarItems().endInlineRename();
    EXPECT_TRUE(
        waitUntil([&] { return store.project(ID<Project>("pu"))->name == QStringLiteral("New Project"); }));

    actions.sidebarItems().show(AppView::logbook);
    EXPECT_EQ(navigation.view, AppView::logbook);
}

} // namespace
} // namespace vorlenk::test
