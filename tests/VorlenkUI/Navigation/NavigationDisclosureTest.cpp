/*
 * Checks how tasks, areas, projects and tags fold open and shut in the navigation store. A change
 * updates the stored set at once, while a task's fold runs on for a while, so the collapsed set
 * and the shown one differ until it ends. The tests also read persistScheduled to see which
 * changes ask for a save. They let the turn end first, so an earlier save is not counted.
 */
#include "NavigationFixture.h"

namespace vorlenk {
namespace {

class NavigationDisclosureTest : public test::NavigationFixture {};

TEST_F(NavigationDisclosureTest, TogglingATaskTwiceStartsTwoFolds) {
    // Motion is set as not reduced because the checks below need a fold under way.
    nav().motion().setReducesMotion([] { return false; });
    const ID<TaskItem> task("t");
    nav().toggleTaskCollapsed(task);
    EXPECT_FALSE(nav().isTaskExpanded(task));
    // Still folding shut: the subtask rows stay drawn.
    ASSERT_TRUE(nav().motion().taskFold());
    EXPECT_TRUE(nav().collapsedTaskIds().contains(task));
    EXPECT_FALSE(nav().shownCollapsedTaskIds().contains(task));
    const qint64 first = nav().motion().taskFoldGeneration();
    nav().toggleTaskCollapsed(task);
    EXPECT_TRUE(nav().isTaskExpanded(task));
    // A fold is running both times, so the higher generation is what shows that the second toggle
    // started a new one.
    EXPECT_GT(nav().motion().taskFoldGeneration(), first);
    test::waitUntil([&] { return !nav().motion().taskFold(); });
    nav().toggleTaskCollapsed(task);
    test::waitUntil([&] { return !nav().motion().taskFold(); });
    // Once the fold shut has ended, the shown set catches up with the collapsed one.
    EXPECT_TRUE(nav().shownCollapsedTaskIds().contains(task));
}

TEST_F(NavigationDisclosureTest, BulkAreaOperations) {
    const ID<Area> a("a"), b("b"), c("c");
    struct Case {
        QSet<ID<Area>> before;
        std::function<void(NavigationStore&)> act;
        QSet<ID<Area>> after;
        bool saves;
    };
    // A toggle on a mixed group collapses it whole: {a} becomes {a, b}. A group that is already
    // collapsed opens. A call that changes nothing asks for no save.
    const std::vector<Case> cases{
        {{a},
         [&](NavigationStore& s) {
             s.toggleAreas({a, b});
         },
         {a, b},
         true},
        {{a, b},
         [&](NavigationStore& s) {
             s.toggleAreas({a, b});
         },
         {},
         true},
        {{}, [&](NavigationStore& s) { s.toggleAreas({}); }, {}, false},
        {{a, b},
         [&](NavigationStore& s) {
             s.collapseAreas({a, b});
         },
         {a, b},
         false},
        {{c},
         [&](NavigationStore& s) {
             s.expandAreas({a, b});
         },
         {c},
         false},
        {{a, c},
         [&](NavigationStore& s) {
             // The whole group takes the opposite of the state a has now. Here a is collapsed, so
             // everything opens; in the next case a is open, so everything collapses.
             s.setAreasLike({a, b, c}, a);
         },
         {},
         true},
        {{b},
         [&](NavigationStore& s) {
             s.setAreasLike({a, b, c}, a);
         },
         {a, b, c},
         true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        nav().setCollapsedAreas(cases[i].before);
        // The setup itself schedules a save. It has to finish here, or persistScheduled would be
        // true whatever the operation did.
        finishTurn();
        cases[i].act(nav());
        EXPECT_EQ(nav().collapsedAreaIds(), cases[i].after) << i;
        EXPECT_EQ(nav().persistScheduled(), cases[i].saves) << i;
        EXPECT_FALSE(nav().motion().areaFold()) << i;
    }
}

TEST_F(NavigationDisclosureTest, FlipsAndSaves) {
    finishTurn();
    nav().toggleProjectCollapsed(ID<Project>("p"));
    EXPECT_TRUE(nav().collapsedProjects().contains(ID<Project>("p")));
    // q was never collapsed; expanding it along with p does no harm.
    nav().setProjectsCollapsed({ID<Project>("p"), ID<Project>("q")}, false);
    EXPECT_TRUE(nav().collapsedProjects().isEmpty());
    nav().setTasksCollapsed({ID<TaskItem>("a"), ID<TaskItem>("b")}, true);
    EXPECT_EQ(nav().collapsedTaskIds().size(), 2);
    EXPECT_TRUE(nav().persistScheduled());
    finishTurn();

    // Expanding an expanded tag still saves.
    nav().expandTag(ID<Tag>("t"));
    // Ends the save of the first expansion, so the one seen below comes from the repeat.
    finishTurn();
    nav().expandTag(ID<Tag>("t"));
    EXPECT_TRUE(nav().expandedTagIds().contains(ID<Tag>("t")));
    EXPECT_TRUE(nav().persistScheduled());
}

} // namespace
} // namespace vorlenk
