/*
 * Checks where a dragged task, project or area may land in the sidebar and what the drop does. The
 * band functions turn a pointer height into an edge or the middle, and are tested first with plain
 * numbers. The fixture tests then start a drag, track or hover a row, drop, and read the store and
 * the drag state. A drop works out its place from its own arguments, and each new attempt starts
 * its own drag. Later tests cover rows dragged from a page, drag data given as text, and the
 * lookup of the row under a point.
 */
#include "VorlenkUI/Sidebar/Drops/SidebarDropBands.h"
#include "VorlenkUI/Sidebar/Drops/TaskDragPayload.h"
#include "VorlenkUI/Sidebar/SidebarFixture.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

using Edge = SidebarDropBands::Edge;

// For a row 40 high the quarter is 10. The top band is below 10 and the bottom band above 30; both
// marks themselves belong to the middle, which gives no edge.
TEST(SidebarDropBands, TaskDragsPromoteAtTheQuartersAndMoveInBetween) {
    const struct {
        double y;
        std::optional<Edge> edge;
    } cases[] = {{0, Edge::top},     {9.9, Edge::top},     {10, std::nullopt}, {20, std::nullopt},
                 {30, std::nullopt}, {30.1, Edge::bottom}, {40, Edge::bottom}};
    for (const auto& c : cases)
        EXPECT_EQ(SidebarDropBands::taskBand(c.y, 40), c.edge) << c.y;
}

// There is no middle zone for projects: at height 40 the split is at 20, and 20 itself counts as
// the bottom half. The project's own row gives no edge at either end.
TEST(SidebarDropBands, ProjectDragsSplitAtTheMiddleAndNeverLandOnTheirOwnRow) {
    const struct {
        double y;
        bool own;
        std::optional<Edge> edge;
    } cases[] = {{0, false, Edge::top},     {19.9, false, Edge::top}, {20, false, Edge::bottom},
                 {39, false, Edge::bottom}, {5, true, std::nullopt},  {35, true, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(SidebarDropBands::projectBand(c.y, 40, c.own), c.edge) << c.y;
    EXPECT_EQ(SidebarDropBands::overhang(RowDensity::compact), 3);
    EXPECT_EQ(SidebarDropBands::overhang(RowDensity::normal), 5);
    EXPECT_EQ(SidebarDropBands::lineInset(true), 14);
    EXPECT_EQ(SidebarDropBands::lineInset(false), 0);
}

// Builds projects in the order of the ids given, which is the order the band functions work on.
// Only the id and the area are set.
std::vector<Project> projects(std::initializer_list<const char*> ids,
                              std::optional<ID<Area>> area = std::nullopt) {
    std::vector<Project> list;
    for (const char* id : ids) {
        Project p;
        p.id = ID<Project>(id);
        p.areaId = area;
        list.push_back(p);
    }
    return list;
}

// A top edge gives the row's own index and a bottom edge the one after it. Below the last of three
// rows that is 3, one past the end, meaning append. A project that is not in the group gives no
// index.
TEST(SidebarDropBands, PromotionsTakeTheRowsIndexOrTheNextOne) {
    const std::vector<Project> group = projects({"a", "b", "c"});
    const struct {
        Edge edge;
        const char* project;
        std::optional<qsizetype> index;
    } cases[] = {{Edge::top, "a", 0},
                 {Edge::bottom, "a", 1},
                 {Edge::top, "c", 2},
                 {Edge::bottom, "c", 3},
                 {Edge::top, "x", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(SidebarDropBands::promoteIndex(c.edge, ID<Project>(c.project), group), c.index)
            << c.project;
}

// The question is whether the order after the drop differs from a, b, c, with b as the target.
// Moving a below b gives b, a, c, a change; moving c below b gives a, b, c again. Moving a and c
// together above b gives a, c, b. A project from elsewhere always counts as a change, an empty
// drag never.
TEST(SidebarDropBands, AReorderThatLeavesTheOrderAsItIsChangesNothing) {
    const std::vector<Project> area = projects({"a", "b", "c"}, ID<Area>("h"));
    Project b = area[1];
    const struct {
        std::vector<ID<Project>> moving;
        Edge edge;
        bool changes;
    } cases[] = {
        {{"a"}, Edge::top, false},   // a already sits before b
        {{"a"}, Edge::bottom, true}, // a after b
        {{"c"}, Edge::bottom, false}, {{"c"}, Edge::top, true},      {{"b"}, Edge::top, false}, // onto itself
        {{"x"}, Edge::top, true}, // from elsewhere
        {{}, Edge::top, false},       {{"a", "c"}, Edge::top, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SidebarDropBands::reorderChanges(c.moving, b, c.edge, area), c.changes)
            << (c.moving.empty() ? "none" : c.moving.front().rawValue.toStdString());
}

class SidebarDropsTest : public SidebarFixture {
public:
    // Tasks that are in the store when a test begins. When promoted, they give projects named
    // "Call the bank" and "Water plants", which is how the tests find the new projects.
    const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    const ID<TaskItem> plants{"6b0f4c1e-0000-4000-8000-000000000007"};
};

TEST_F(SidebarDropsTest, TasksDroppedInAProjectsMiddleMoveIntoIt) {
    sidebar->startTaskDrag({bank.rawValue});
    // The text returned names the edge line to draw. It is empty in the middle, where the project
    // itself becomes the target instead.
    EXPECT_EQ(sidebar->trackProjectRow(projectKey(kitchen), 20, 40), QString());
    EXPECT_EQ(sidebar->drag().target(), DropTarget{DropTarget::Sidebar{SidebarItem::project(kitchen)}});
    // Into an edge band the target leaves again, since it named this project.
    EXPECT_EQ(sidebar->trackProjectRow(projectKey(kitchen), 2, 40), QStringLiteral("top"));
    EXPECT_FALSE(sidebar->drag().target());
    bool dropped = false;
    // The drop is given 20 although the last tracked height was 2. It goes by its own position, so
    // the task moves into the project and is not promoted.
    published([&] { dropped = sidebar->dropOnProjectRow(projectKey(kitchen), 20, 40); });
    EXPECT_TRUE(dropped);
    EXPECT_EQ(store.task(bank)->projectId, kitchen);
    // Dropping also ends the drag; the caller does not call endDrag.
    EXPECT_FALSE(sidebar->drag().draggingTasks());
}

TEST_F(SidebarDropsTest, ATaskDroppedOnAnEdgeBecomesAProjectBesideTheRow) {
    sidebar->startTaskDrag({bank.rawValue});
    bool dropped = false;
    // Height 1 of 40 is in the top band, so the new project takes kitchen's index and kitchen
    // moves down to 1.
    published([&] { dropped = sidebar->dropOnProjectRow(projectKey(kitchen), 1, 40); });
    EXPECT_TRUE(dropped);
    const std::vector<Project> inHome = store.projects(home);
    ASSERT_EQ(inHome.size(), 2u);
    EXPECT_EQ(inHome[0].name, QStringLiteral("Call the bank"));
    EXPECT_EQ(inHome[1].id, kitchen);
    // Promotion also opens the new project's page.
    EXPECT_EQ(navigation().shownItem(), SidebarItem::project(inHome[0].id));
    EXPECT_FALSE(sidebar->drag().draggingTasks());
}

TEST_F(SidebarDropsTest, RefusedPromotionsShowWhyAndCreateNothing) {
    // Loose projects are counted because garden is one: a promotion beside it would have added to
    // this group.
    const size_t before = store.projects(std::nullopt).size();
    sidebar->startTaskDrag({bank.rawValue, plants.rawValue});
    // Height 39 is in the bottom band, so this asks for a promotion, and two tasks are one too
    // many. The refusal still ends the drag and leaves its reason in lastError.
    EXPECT_FALSE(sidebar->dropOnProjectRow(projectKey(garden), 39, 40));
    EXPECT_EQ(actions().lastError(), QStringLiteral("Convert one task at a time."));
    EXPECT_FALSE(sidebar->drag().draggingTasks());
    EXPECT_EQ(store.projects(std::nullopt).size(), before);
    // Without a task payload nothing happens and nothing is claimed.
    EXPECT_FALSE(sidebar->promoteDraggedTask(0, {}, home));
}

TEST_F(SidebarDropsTest, AnEmptyAreasPromoteGapTakesATaskAsItsFirstProject) {
    published([&] { putArea("work", "Work", "0|b"); });
    // The promote row is there only while the area has no project. It is checked again at the end,
    // when the first project has replaced it.
    ASSERT_NE(sidebar->rows().indexOf(QStringLiteral("promote:work")), -1);
    sidebar->startTaskDrag({plants.rawValue});
    EXPECT_TRUE(sidebar->accepts(QStringLiteral("promote:work")));
    bool dropped = false;
    published([&] { dropped = sidebar->dropOnPromoteGap(QStringLiteral("promote:work")); });
    EXPECT_TRUE(dropped);
    const std::vector<Project> inWork = store.projects(ID<Area>("work"));
    ASSERT_EQ(inWork.size(), 1u);
    EXPECT_EQ(inWork[0].name, QStringLiteral("Water plants"));
    EXPECT_EQ(sidebar->rows().indexOf(QStringLiteral("promote:work")), -1);
}

TEST_F(SidebarDropsTest, ProjectsDroppedReorderMoveOrAreRefusedWhenNothingChanges) {
    // The new project sorts after kitchen, so the area holds kitchen and then shed. The drops
    // below depend on this order.
    published([&] { putProject("shed", "Shed", home, "0|c"); });
    const ID<Project> shed("shed");

    sidebar->startProjectDrag(projectKey(kitchen));
    // Tracking and dropping must agree: the project's own row draws no line, and the drop on it is
    // refused.
    EXPECT_EQ(sidebar->trackProjectRow(projectKey(kitchen), 30, 40), QString());
    EXPECT_FALSE(sidebar->dropOnProjectRow(projectKey(kitchen), 30, 40));

    sidebar->startProjectDrag(projectKey(kitchen));
    EXPECT_FALSE(sidebar->dropOnProjectRow(projectKey(shed), 5, 40)) << "already just above Shed";

    sidebar->startProjectDrag(projectKey(kitchen));
    bool dropped = false;
    // Height 20 is already the bottom half, so kitchen goes below shed. The drop at 5 before it
    // meant above shed, where kitchen was already.
    published([&] { dropped = sidebar->dropOnProjectRow(projectKey(shed), 20, 40); });
    EXPECT_TRUE(dropped);
    std::vector<Project> inHome = store.projects(home);
    ASSERT_EQ(inHome.size(), 2u);
    EXPECT_EQ(inHome[0].id, shed);
    EXPECT_EQ(inHome[1].id, kitchen);

    // A loose project dropped on a project of an area joins that area.
    sidebar->startProjectDrag(projectKey(garden));
    published([&] { dropped = sidebar->dropOnProjectRow(projectKey(shed), 5, 40); });
    EXPECT_TRUE(dropped);
    EXPECT_EQ(store.project(garden)->areaId, home);

    // The band takes it out of the area; the band again changes nothing.
    sidebar->startProjectDrag(projectKey(garden));
    // The name is given while the dragged project has an area to leave. Once garden has been
    // dropped on the band, the text is empty.
    EXPECT_EQ(sidebar->noAreaTarget(), QStringLiteral("No Area"));
    sidebar->hover(QStringLiteral("band"));
    EXPECT_TRUE(sidebar->bandTargeted());
    published([&] { dropped = sidebar->dropOnRow(QStringLiteral("band")); });
    EXPECT_TRUE(dropped);
    EXPECT_EQ(store.project(garden)->areaId, std::nullopt);
    EXPECT_EQ(sidebar->noAreaTarget(), QString());
    // The project is loose now, so the same drop has nothing to change and reports false.
    sidebar->startProjectDrag(projectKey(garden));
    EXPECT_FALSE(sidebar->dropOnRow(QStringLiteral("band")));

    // An area row takes projects; the one holding them already refuses.
    sidebar->startProjectDrag(projectKey(garden));
    published([&] { dropped = sidebar->dropOnRow(areaKey(home)); });
    EXPECT_TRUE(dropped);
    EXPECT_EQ(store.project(garden)->areaId, home);
    sidebar->startProjectDrag(projectKey(garden));
    EXPECT_FALSE(sidebar->dropOnRow(areaKey(home)));
}

TEST_F(SidebarDropsTest, RowsAcceptOnlyWhatTheyTake) {
    const struct {
        QString key;
        bool tasks, projects;
    } cases[] = {
        {QStringLiteral("list:inbox"), true, false},
        {QStringLiteral("list:today"), true, false},
        {projectKey(garden), true, true},
        {areaKey(home), true, true},
        {QStringLiteral("band"), false, true},
        {QStringLiteral("gap:lists"), false, false},
    };
    for (const auto& c : cases) {
        sidebar->startTaskDrag({bank.rawValue});
        EXPECT_EQ(sidebar->accepts(c.key), c.tasks) << c.key.toStdString();
        // Started with no endDrag in between: the project drag has to replace the task drag. Were
        // both kept, the Inbox row would still accept, because it takes tasks.
        sidebar->startProjectDrag(projectKey(kitchen));
        EXPECT_EQ(sidebar->accepts(c.key), c.projects) << c.key.toStdString();
        sidebar->endDrag();
        // With no drag under way, no row in the table accepts anything, not even those that took
        // both kinds.
        EXPECT_FALSE(sidebar->accepts(c.key));
    }
    // A project over a list row is not taken and nothing moves.
    sidebar->startProjectDrag(projectKey(kitchen));
    EXPECT_FALSE(sidebar->dropOnRow(QStringLiteral("list:today")));
    EXPECT_EQ(store.project(kitchen)->areaId, home);
}

TEST_F(SidebarDropsTest, TasksDroppedOnAListRowGoThroughTheCommandLayer) {
    sidebar->startTaskDrag({bank.rawValue});
    // Hovering sets the target for a row without bands; no height is needed.
    sidebar->hover(QStringLiteral("list:today"));
    EXPECT_EQ(sidebar->drag().target(), DropTarget{DropTarget::Sidebar{SidebarItem::list(GtdList::today)}});
    bool dropped = false;
    published([&] { dropped = sidebar->dropOnRow(QStringLiteral("list:today")); });
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(store.task(bank)->isInToday);
}

// A page's rows steered over the sidebar by pointer position: the mark each row shows, the target it
// sets, and the row left behind letting go of its target. A project row's bands reach beyond the row,
// so its own height is widened by the overhang on both sides (normal density: 5 points).
TEST_F(SidebarDropsTest, APageDragMarksTheRowUnderThePointerAndLeavesTheOneItLeft) {
    // The counter is in place before the drag begins, and the check at the end asks only that some
    // signal came.
    SignalCount changes(sidebar.get(), &ListsSidebarModel::pageDragChanged);
    sidebar->beginPageDrag({bank.rawValue});
    EXPECT_TRUE(sidebar->drag().draggingTasks());
    const struct {
        QString key;
        double y;
        QString mark;
        std::optional<DropTarget> target;
    } cases[] = {
        {QStringLiteral("list:today"), 10, QStringLiteral("into"),
         DropTarget{DropTarget::Sidebar{SidebarItem::list(GtdList::today)}}},
        // Top band of a 30-point row: (4 + 5) < 40 × 0.25.
        {projectKey(kitchen), 4, QStringLiteral("top"), std::nullopt},
        // Its quarter mark belongs to the middle: (5 + 5) = 40 × 0.25.
        {projectKey(kitchen), 5, QStringLiteral("into"),
         DropTarget{DropTarget::Sidebar{SidebarItem::project(kitchen)}}},
        {projectKey(kitchen), 26, QStringLiteral("bottom"), std::nullopt},
        {areaKey(home), 10, QStringLiteral("into"), DropTarget{DropTarget::Sidebar{SidebarItem::area(home)}}},
        // The band takes projects only; the gap takes nothing.
        {QStringLiteral("band"), 10, QString(), std::nullopt},
        {QStringLiteral("gap:lists"), 2, QString(), std::nullopt},
        {QString(), 0, QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        // All cases run within one drag, so each row also has to clear what the row before it set:
        // Today's target must be gone when kitchen's top band is reached. Height 26 becomes 31 of
        // 40 with the overhang, past the mark at 30, hence "bottom".
        EXPECT_EQ(sidebar->trackPageDrag(c.key, c.y, 30), c.mark) << c.key.toStdString() << " " << c.y;
        EXPECT_EQ(sidebar->pageDragMark(), c.mark);
        EXPECT_EQ(sidebar->drag().target(), c.target) << c.key.toStdString() << " " << c.y;
    }
    EXPECT_GT(changes.count(), 0);
    // The last case was no row at all, so a target is set again here; otherwise leaving would have
    // nothing to let go of.
    sidebar->trackPageDrag(areaKey(home), 10, 30);
    sidebar->leavePageDrag();
    EXPECT_FALSE(sidebar->drag().target());
    EXPECT_EQ(sidebar->pageDragKey(), QString());
    EXPECT_TRUE(sidebar->drag().draggingTasks()) << "leaving the sidebar does not end the drag";
    // Leaving only clears the row and its target, while cancelling ends the drag itself.
    sidebar->cancelPageDrag();
    EXPECT_FALSE(sidebar->drag().draggingTasks());
}

TEST_F(SidebarDropsTest, APageDragLetGoOverARowDropsThereAndEndsTheDrag) {
    // Into a project's middle, in page order.
    sidebar->beginPageDrag({plants.rawValue, bank.rawValue});
    bool dropped = false;
    // Height 15 of 30 becomes 20 of 40 with the overhang, right in the middle, so both tasks move
    // into the project.
    published([&] { dropped = sidebar->dropPageDrag(projectKey(kitchen), 15, 30); });
    EXPECT_TRUE(dropped);
    EXPECT_EQ(store.task(bank)->projectId, kitchen);
    EXPECT_EQ(store.task(plants)->projectId, kitchen);
    EXPECT_FALSE(sidebar->drag().draggingTasks());
    // Onto an edge band: promoted beside the project.
    sidebar->beginPageDrag({bank.rawValue});
    // Even at 0 the overhang adds 5, and 5 is below the quarter of 10, so this is the top band.
    // The task was in kitchen by now, yet it is promoted beside garden, which has no area, so the
    // loose projects become two.
    published([&] { dropped = sidebar->dropPageDrag(projectKey(garden), 0, 30); });
    EXPECT_TRUE(dropped);
    ASSERT_EQ(store.projects(std::nullopt).size(), 2u);
    EXPECT_EQ(store.projects(std::nullopt)[0].name, QStringLiteral("Call the bank"));
    // Over the band or no row: nothing changes, and the drag is over all the same.
    for (const QString& key : {QStringLiteral("band"), QString()}) {
        sidebar->beginPageDrag({plants.rawValue});
        // The task stays in kitchen, where the first drop put it. Each round begins a new drag
        // because the failed drop has ended the one before.
        EXPECT_FALSE(sidebar->dropPageDrag(key, 5, 30)) << key.toStdString();
        EXPECT_FALSE(sidebar->drag().draggingTasks());
        EXPECT_EQ(store.task(plants)->projectId, kitchen);
    }
}

TEST_F(SidebarDropsTest, AreasMoveByTheirRowsOnlyWithoutAFilter) {
    published([&] { putArea("work", "Work", "0|b"); });
    // The moved area goes above the one it is dropped on. Home is already just above work, so
    // there is nothing to do.
    EXPECT_FALSE(sidebar->moveArea(areaKey(home), QStringLiteral("area:work"))) << "already there";
    sidebar->setFilter(QStringLiteral("o"));
    // This is the very move that succeeds once the filter is cleared, so the filter alone is the
    // cause of the refusal.
    EXPECT_FALSE(sidebar->moveArea(QStringLiteral("area:work"), areaKey(home)));
    sidebar->setFilter(std::nullopt);
    bool moved = false;
    published([&] { moved = sidebar->moveArea(QStringLiteral("area:work"), areaKey(home)); });
    EXPECT_TRUE(moved);
    const std::vector<Area> areas = store.areas();
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].id, ID<Area>("work"));
}

// The session signals only when the stored state differs: storing above twice gives one signal,
// below the second, and ending the drag the third.
TEST(DragSession, StoringAnEqualStateTellsNoOne) {
    DragSession session;
    SignalCount changes(&session, &DragSession::sidebarDragChanged);
    const SidebarRowSlot slot{SidebarRowSlot::Project{ID<Project>("p"), std::nullopt}};
    const SidebarDragState above{SidebarDragItem{SidebarDragItem::NewProject{}}, std::nullopt,
                                 SidebarDropMark{slot, SidebarDropMark::Style::lineAbove}};
    // A copy that differs only in the style of its mark. Comparison has to reach that nested
    // value, or the line would not move from above the row to below it.
    SidebarDragState below = above;
    below.mark->style = SidebarDropMark::Style::lineBelow;
    session.setSidebarDrag(above);
    session.setSidebarDrag(above);
    EXPECT_EQ(changes.count(), 1);
    session.setSidebarDrag(below);
    EXPECT_EQ(changes.count(), 2);
    session.endDrag();
    EXPECT_EQ(changes.count(), 3);
    EXPECT_FALSE(session.sidebarDrag());
}

// The band spans 0 to 100 and the row 40 to 60 inside it. At 50 both hold the point, and the row
// wins because it starts lower; at 10 only the band does. Left and top edges count as inside,
// right and bottom edges do not: (0, 40) finds the row, (50, 60) falls back to the band, and (100,
// 50) finds nothing.
TEST(SidebarDropRows, TheLowestStartingFrameThatHoldsThePointWins) {
    SidebarDropRows rows;
    EXPECT_FALSE(rows.slotAt({5, 5}));
    const SidebarRowSlot band{SidebarRowSlot::Area{ID<Area>("h")}};
    const SidebarRowSlot row{SidebarRowSlot::Project{ID<Project>("p"), ID<Area>("h")}};
    const SidebarRowSlot loose{SidebarRowSlot::Project{ID<Project>("p"), std::nullopt}};
    rows.set(band, QRectF(0, 0, 100, 100));
    rows.set(row, QRectF(0, 40, 100, 20));
    rows.set(loose, QRectF(0, 200, 100, 20));
    // The row and the loose slot name the same project but differ in area, so they are separate
    // entries. A project shown in two places keeps a frame for each.
    EXPECT_EQ(rows.frames.size(), 3);
    const struct {
        QPointF point;
        std::optional<SidebarRowSlot> slot;
    } cases[] = {
        {{50, 50}, row},           {{50, 10}, band},          {{0, 40}, row},     {{50, 60}, band},
        {{100, 50}, std::nullopt}, {{50, 100}, std::nullopt}, {{10, 205}, loose},
    };
    for (const auto& c : cases) {
        const auto found = rows.slotAt(c.point);
        EXPECT_EQ(found ? std::optional(found->first) : std::nullopt, c.slot)
            << c.point.x() << "," << c.point.y();
    }
}

} // namespace
} // namespace vorlenk::test

namespace vorlenk::test {
namespace {

// Outside data comes as two texts, one for projects and one for tasks. Blank text or a record
// whose ids do not read yields false and must leave no drag running.
TEST_F(SidebarDropsTest, DragDataFromOutsideIsReadOrLoggedAndIgnored) {
    const struct {
        const char* name;
        QString projects, tasks;
        bool done;
    } unreadable[] = {
        {"no data of either type", QString(), QString(), false},
        {"project data without an identifier", QStringLiteral("\n \n"), QString(), false},
        {"task data without an identifier", QString(), QStringLiteral(" "), false},
        {"a task record that does not read", QString(), QStringLiteral(R"({"taskIds":["x"]})"), false},
    };
    for (const auto& c : unreadable) {
        EXPECT_EQ(sidebar->dropFromOutside(areaKey(home), 0, 0, c.projects, c.tasks), c.done) << c.name;
        EXPECT_FALSE(sidebar->drag().draggingProjects() || sidebar->drag().draggingTasks()) << c.name;
    }
    // Garden is still loose after the failed attempts, so the move into the area below can only
    // come from the readable data.
    EXPECT_EQ(store.project(garden)->areaId, std::nullopt);
    bool done = false;
    published([&] {
        // A line break after the identifier does not matter; the id is read without it.
        done = sidebar->dropFromOutside(areaKey(home), 0, 0, garden.rawValue.toString() + u'\n', QString());
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(store.project(garden)->areaId, home);
    // Tasks from outside follow the same bands as a drag within the sidebar: 20 of 40 is the
    // middle, so the bare id moves the task into the project instead of promoting it.
    published(
        [&] { done = sidebar->dropFromOutside(projectKey(kitchen), 20, 40, QString(), bank.rawValue); });
    EXPECT_TRUE(done);
    EXPECT_EQ(store.task(bank)->projectId, kitchen);
    EXPECT_FALSE(sidebar->drag().draggingTasks());
    // A row dragged from another window's page carries its record.
    const TaskDragPayload payload{{plants}, std::nullopt, {QStringLiteral("Water plants")}};
    published([&] {
        // The task text may be a bare identifier, as above, or a JSON record like this one; both
        // go through the same call.
        done = sidebar->dropFromOutside(areaKey(home), 0, 0, QString(), QString::fromUtf8(payload.json()));
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(store.task(plants)->areaId, home);
}

} // namespace
} // namespace vorlenk::test
