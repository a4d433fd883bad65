/*
 * Creates, names and reorders sidebar items and checks the undo step that each command records or
 * declines to record. A new project opens in navigation.renaming, while a pending item waits in
 * navigation.pending until it is committed or cancelled. Blank input gives a default name only to
 * an item that has no name yet. Commands that change nothing are recognised by an unchanged undo
 * serial, so the serial is read just before them. The landing place of moved areas is also tested
 * on its own, without a store.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"

#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemsFixture.h"

namespace vorlenk::test {
namespace {

TEST_F(SidebarItems, NewProjectsFindTheirArea) {
    struct Case {
        const char* name;
        std::optional<ID<Area>> given;
        std::optional<ID<Area>> focus;
        SidebarItem current;
        std::optional<ID<Area>> area;
    };
    // The rows show how the area is chosen: the focused area au wins over home, the area of the
    // selected project ph; a list page supplies none; and a given area is used even when a list is
    // shown.
    const std::vector<Case> cases{
        {"the area of the selected project", std::nullopt, std::nullopt,
         SidebarItem::project(ID<Project>("ph")), ID<Area>("home")},
        {"the focused area first", std::nullopt, ID<Area>("au"), SidebarItem::project(ID<Project>("ph")),
         ID<Area>("au")},
        {"a list has none", std::nullopt, std::nullopt, SidebarItem::list(GtdList::today), std::nullopt},
        {"the given one", ID<Area>("au"), std::nullopt, SidebarItem::list(GtdList::today), ID<Area>("au")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.sidebarFocus = c.focus;
        navigation.select(c.current);
        // Both areas start folded in each row, so an unfolded area afterwards can only be the work
        // of newProject.
        navigation.foldedAreas = {ID<Area>("home"), ID<Area>("au")};
        published([&] { actions.sidebarItems().newProject(c.given); });
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Project"));
        ASSERT_TRUE(navigation.renaming);
        // The test takes the id from the rename that newProject starts, which also ties the
        // renamed item to the selected one checked next.
        const ID<Project> created = *navigation.renaming->get<ID<Project>>();
        EXPECT_EQ(navigation.currentItem(), SidebarItem::project(created));
        const Project project = *store.project(created);
        EXPECT_TRUE(project.name.isEmpty());
        EXPECT_EQ(project.areaId, c.area);
        if (c.area) {
            EXPECT_FALSE(navigation.foldedAreas.contains(*c.area));
        }
        // Names and folds aside, the project must disappear with one undo, and the next row again
        // starts without it.
        published([&] { undo.undo(); });
        EXPECT_FALSE(store.project(created));
    }
}

TEST_F(SidebarItems, PendingItemsAreCreatedWithTheirDefaultNames) {
    navigation.select(SidebarItem::list(GtdList::inbox));
    navigation.pending = PendingNewItem{PendingNewItem::NewArea{}};
    // Two spaces count as no name, so the area falls back to New Area.
    published([&] { actions.sidebarItems().commitPendingNewItem(QStringLiteral("  ")); });
    EXPECT_FALSE(navigation.pending);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Area"));
    EXPECT_TRUE(store.areaNamed(u"New Area"));
    // Committing a pending item leaves the page where it was; the inbox is still shown although an
    // area was just made.
    EXPECT_EQ(navigation.currentItem(), SidebarItem::list(GtdList::inbox));

    // The pending project carries its area and its place in front of ph, so the commit has to
    // create it and rank it.
    navigation.pending = PendingNewItem{
        PendingNewItem::NewProject{ID<Area>("home"), RankPosition<ID<Project>>::before(ID<Project>("ph"))}};
    published([&] { actions.sidebarItems().commitPendingNewItem(QString()); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Project"));
    ASSERT_TRUE(waitUntil([&] { return store.projectNamed(u"New Project").has_value(); }));
    const Project created = *store.projectNamed(u"New Project");
    EXPECT_EQ(created.areaId, ID<Area>("home"));
    // One step: the project and its place go together.
    undo.undo();
    EXPECT_TRUE(waitUntil([&] { return !store.project(created.id); }));

    navigation.pending = PendingNewItem{PendingNewItem::NewTag{}};
    // Surrounding blanks are cut from a typed name before the tag is stored.
    actions.sidebarItems().commitPendingNewItem(QStringLiteral(" Focus "));
    EXPECT_TRUE(waitUntil([&] { return store.tagNamed(u"Focus").has_value(); }));

    // One serial covers two calls that must record nothing: a commit with nothing pending, since
    // the tag's commit used up the pending item, and a cancel that merely drops a pending area.
    const quint64 step = undo.undoStepSerial();
    actions.sidebarItems().commitPendingNewItem(QStringLiteral("Nothing pending"));
    navigation.pending = PendingNewItem{PendingNewItem::NewArea{}};
    actions.sidebarItems().cancelPendingNewItem();
    EXPECT_FALSE(navigation.pending);
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(SidebarItems, RenamingAnItemKeepsANameItHad) {
    struct Case {
        const char* name;
        SidebarItem item;
        const char* typed;
        // Empty means that no undo step may be recorded. Such rows leave applied null, which works
        // because the loop moves on before calling it.
        std::optional<const char*> undoName;
        std::function<bool(SidebarItems&)> applied;
    };
    // Blanks are judged by the name the item already has: ph stays House with no step, while pu
    // and au, seeded without names, become New Project and New Area.
    const std::vector<Case> cases{
        {"a project to blanks", SidebarItem::project(ID<Project>("ph")), "  ", std::nullopt, nullptr},
        {"an unnamed project to blanks", SidebarItem::project(ID<Project>("pu")), " ", "Rename",
         [](SidebarItems& t) {
             return t.store.project(ID<Project>("pu"))->name == QStringLiteral("New Project");
         }},
        {"a project", SidebarItem::project(ID<Project>("ph")), " Home work ", "Rename",
         [](SidebarItems& t) {
             return t.store.project(ID<Project>("ph"))->name == QStringLiteral("Home work");
         }},
        {"an unnamed area to blanks", SidebarItem::area(ID<Area>("au")), "", "Rename",
         [](SidebarItems& t) { return t.store.area(ID<Area>("au"))->name == QStringLiteral("New Area"); }},
        {"a collection", SidebarItem::collection(ID<TaskCollection>("c1")), "Mine", "Rename",
         [](SidebarItems& t) {
             return t.store.collection(ID<TaskCollection>("c1"))->name == QStringLiteral("Mine");
         }},
        {"a list", SidebarItem::list(GtdList::today), "Now", std::nullopt, nullptr},
        {"a project that is gone", SidebarItem::project(ID<Project>("gone")), "X", std::nullopt, nullptr},
        {"the cue it has", SidebarItem::area(ID<Area>("home")), "", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, so that finding it cleared below is the effect of this row's command.
        navigation.renaming = c.item;
        const quint64 step = undo.undoStepSerial();
        // The row is picked out by its name text, so that text and the table entry have to change
        // together. Otherwise the row would go to renameSidebarItem and no longer test the cue.
        if (QString::fromUtf8(c.name) == QStringLiteral("the cue it has"))
            actions.sidebarItems().setAreaCue(ID<Area>("home"), QStringLiteral("red"));
        else
            actions.sidebarItems().renameSidebarItem(c.item, QString::fromUtf8(c.typed));
        EXPECT_EQ(undo.undoStepSerial() != step, c.undoName.has_value());
        if (!c.undoName)
            continue;
        EXPECT_FALSE(navigation.renaming);
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(*c.undoName));
        ASSERT_TRUE(waitUntil([&] { return c.applied(*this); }));
        undo.undo();
        // Waiting for the undo to arrive also restores the seeded name before the next row, which
        // may use the same item.
        ASSERT_TRUE(waitUntil([&] { return !c.applied(*this); }));
    }
    // The table showed that setting red on home, which is already red, records nothing. Clearing
    // the cue is a real change and gets a step.
    published([&] { actions.sidebarItems().setAreaCue(ID<Area>("home"), std::nullopt); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Cue Colour"));
    EXPECT_FALSE(store.area(ID<Area>("home"))->cueColor);
    actions.sidebarItems().toggleAreaDetails(ID<Area>("home"));
    EXPECT_TRUE(navigation.areasWithDetails.contains(ID<Area>("home")));
}

// Adds areas a1, a2, a3 in that order, project ph in a1 and an unnamed project pu.
class SidebarReorder : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        int rank = 0;
        for (const char* id : {"a1", "a2", "a3"}) {
            Area area = putArea(id, id);
            // The ranks become 0|100, 0|101 and 0|102. Equal lengths keep their text order the
            // same as their numeric order. The area was already stored by putArea, so it is put
            // again with its rank.
            area.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(100 + rank++));
            put(area);
        }
        putProject("ph", "House", ID<Area>("a1"));
        putProject("pu", "");
    }

    // Sorts by rank, so the result shows the order a move produced and not the order in which the
    // snapshot holds the areas.
    QStringList areaOrder() {
        QStringList ids;
        for (const Area& area : RankOrder::sorted(store.snapshot().areas))
            ids << area.id.rawValue;
        return ids;
    }
};

TEST(AreaMovePosition, WhereMovedAreasLand) {
    const std::vector<ID<Area>> all{ID<Area>("a1"), ID<Area>("a2"), ID<Area>("a3")};
    using P = RankPosition<ID<Area>>;
    struct Case {
        const char* name;
        std::vector<ID<Area>> moving;
        qsizetype destination;
        // Empty means that the areas stay where they are, which is different from being moved to
        // the start or the end.
        std::optional<P> position;
    };
    // The destination is an index into the full list, with the moved areas still in it. Index 1 is
    // a2, so a3 lands before a2, but a2 dropped there meets itself and gets no position. Index 3
    // equals the list's size and means the end.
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
    // A project dropped on itself and an empty list both change nothing, so the serial has to
    // stay.
    actions.sidebarItems().reorderProjects({ID<Project>("ph")}, house, true);
    actions.sidebarItems().reorderProjects({}, house, true);
    EXPECT_EQ(undo.undoStepSerial(), step);

    actions.sidebarItems().reorderProjects({ID<Project>("pu")}, house, false);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Reorder Projects"));
    // pu had no area; placing it next to House also moves it into House's area, a1.
    ASSERT_TRUE(waitUntil([&] { return store.project(ID<Project>("pu"))->areaId == ID<Area>("a1"); }));
    // Counting also takes the steps back: no other call here reverts the move, yet the next wait
    // expects pu to be without an area again.
    EXPECT_EQ(undoStepsSince(step), 1);
    ASSERT_TRUE(waitUntil([&] { return !store.project(ID<Project>("pu"))->areaId; }));

    // The indexes passed to moveAreas refer to this list. It stays valid for both calls because
    // the first one moves nothing.
    const std::vector<Area> shown = RankOrder::sorted(store.snapshot().areas);
    ASSERT_EQ(areaOrder(), (QStringList{"a1", "a2", "a3"}));
    // a2 is dropped on its own place, so no step is recorded. The serial is back at step because
    // the project move was undone.
    actions.sidebarItems().moveAreas({1}, shown, 1);
    EXPECT_EQ(undo.undoStepSerial(), step);
    // Index 2 is a3, and destination 0 puts it in front, giving a3, a1, a2.
    actions.sidebarItems().moveAreas({2}, shown, 0);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Reorder Areas"));
    EXPECT_TRUE(waitUntil([&] {
        return areaOrder() == QStringList{"a3", "a1", "a2"};
    })) << areaOrder().join(',').toStdString();
    EXPECT_EQ(undoStepsSince(step), 1);
    ASSERT_TRUE(waitUntil([&] { return areaOrder() == QStringList{"a1", "a2", "a3"}; }));
}

TEST_F(SidebarReorder, EndingARenameWithoutANameNamesOnlyTheUnnamed) {
    // Covers the call with no rename under way. The serial is read only afterwards, so this call
    // is not part of the step check.
    actions.sidebarItems().endInlineRename();
    navigation.renaming = SidebarItem::project(ID<Project>("ph"));
    const quint64 step = undo.undoStepSerial();
    actions.sidebarItems().endInlineRename();
    EXPECT_FALSE(navigation.renaming);
    EXPECT_EQ(undo.undoStepSerial(), step);
    // pu has an empty name, so ending its rename stores the default one, whereas ph above kept
    // House and recorded nothing.
    navigation.renaming = SidebarItem::project(ID<Project>("pu"));
    actions.sidebarItems().endInlineRename();
    EXPECT_TRUE(
        waitUntil([&] { return store.project(ID<Project>("pu"))->name == QStringLiteral("New Project"); }));

    actions.sidebarItems().show(AppView::logbook);
    EXPECT_EQ(navigation.view, AppView::logbook);
}

} // namespace
} // namespace vorlenk::test
