/*
 * Holds the window's navigation store and the tests' double to the same rules by running one set
 * of typed tests on both. Each test drives its subject through WindowNavigation, then checks the
 * resulting state and often how many change signals were sent. The subjects differ only in how
 * they are built and how they switch to one column. Together the tests fix what is shown, what is
 * selected and folded, and what ends when the page changes.
 */
#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkUI/Commands/TestNavigation.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "support/SignalCount.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

using namespace vorlenk;
using namespace vorlenk::test;

namespace {

// The window's store over a defaults file of its own, seen only through the interface features take.
struct RealNavigation {
    // The members depend on each other in this order: the defaults file lies in dir and the store
    // uses defaults. Destruction runs in reverse, so the directory goes last.
    TempDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    NavigationStore store{defaults};
    WindowNavigation& navigation() { return store; }
    // The store has a setter for the layout and the double a plain field, so each subject hides
    // its own way behind this name.
    void setOneColumn() { store.setCollapsesColumns(true); }
};

// The tests' double, which the command layer's tests stand in for the window's store.
struct DoubleNavigation {
    TestNavigation store;
    WindowNavigation& navigation() { return store; }
    void setOneColumn() { store.oneColumn = true; }
};

// The page rules both implement, so a rule changed in one and not the other fails here.
template <class Subject> class WindowNavigationRulesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so each one starts from a subject nothing
    // has touched.
    Subject subject;
    WindowNavigation& nav() { return subject.navigation(); }
};

using Subjects = ::testing::Types<RealNavigation, DoubleNavigation>;
// Each TYPED_TEST below runs once per type in Subjects. The fixture is a template there, so its
// members have to be reached through this->.
TYPED_TEST_SUITE(WindowNavigationRulesTest, Subjects);

const SidebarItem inbox = SidebarItem::list(GtdList::inbox);
const SidebarItem today = SidebarItem::list(GtdList::today);
const ID<Tag> errands("errands");
const ID<Project> garden("garden");
const ID<Area> home("home");
const ID<Area> work("work");
const ID<TaskItem> taskA("a");
const ID<TaskItem> taskB("b");

TYPED_TEST(WindowNavigationRulesTest, ListsShowTheInboxUntilAListIsChosen) {
    WindowNavigation& nav = this->nav();
    EXPECT_EQ(nav.shownView(), AppView::lists);
    EXPECT_EQ(nav.currentItem(), inbox);
    EXPECT_EQ(nav.page(AppView::lists, std::nullopt), (ViewPage{AppView::lists, inbox}));
    EXPECT_EQ(nav.page(AppView::lists, today), (ViewPage{AppView::lists, today}));
    // An item is pinned on a lists page, as today is above, but on tags the item passed in is
    // dropped and the page stays unpinned.
    EXPECT_EQ(nav.page(AppView::tags, SidebarItem::tag(errands)), (ViewPage{AppView::tags, std::nullopt}));
    EXPECT_EQ(nav.item(std::nullopt), inbox);
    EXPECT_EQ(nav.item(ViewPage{AppView::lists, today}), today);

    nav.showList(GtdList::today);
    EXPECT_EQ(nav.shownView(), AppView::lists);
    EXPECT_EQ(nav.currentItem(), today);
    // With no item given, a lists page pins the list now chosen; the same call gave the inbox
    // before showList.
    EXPECT_EQ(nav.page(AppView::lists, std::nullopt), (ViewPage{AppView::lists, today}));
    EXPECT_EQ(nav.selection(AppView::lists), today);
}

TYPED_TEST(WindowNavigationRulesTest, AnUnpinnedListsPageShowsTheInboxAndShowingAListSwitchesView) {
    WindowNavigation& nav = this->nav();
    // The fallback to the inbox belongs to lists alone; an unpinned tags page has no item.
    EXPECT_EQ(nav.item(ViewPage{AppView::lists, std::nullopt}), inbox);
    EXPECT_EQ(nav.item(ViewPage{AppView::tags, std::nullopt}), std::nullopt);
    nav.showView(AppView::forecast);
    // Counting starts after the move to forecast, so the one signal expected is the one showList
    // causes by going back to lists.
    SignalCount views(&nav.selectionChanges(), &SelectionChanges::shownViewChanged);
    nav.showList(GtdList::today);
    EXPECT_EQ(views.count(), 1);
    EXPECT_EQ(nav.shownView(), AppView::lists);
    EXPECT_EQ(nav.currentItem(), today);
}

TYPED_TEST(WindowNavigationRulesTest, ViewsWithoutItemsHaveNoCurrentItemUntilOneIsChosen) {
    WindowNavigation& nav = this->nav();
    nav.showView(AppView::tags);
    EXPECT_EQ(nav.shownView(), AppView::tags);
    EXPECT_EQ(nav.currentItem(), std::nullopt);
    EXPECT_EQ(nav.selectedTagId(), std::nullopt);
    EXPECT_FALSE(nav.hasSelection(AppView::tags));
    EXPECT_EQ(nav.selection(AppView::tags), std::nullopt);

    nav.selectTag(errands);
    EXPECT_EQ(nav.selectedTagId(), errands);
    EXPECT_EQ(nav.currentItem(), SidebarItem::tag(errands));
    EXPECT_TRUE(nav.hasSelection(AppView::tags));
    EXPECT_EQ(nav.pageSelection(AppView::tags).item(), SidebarItem::tag(errands));

    // Passing nullopt clears the choice, so the view is back to having no tag.
    nav.selectTag(std::nullopt);
    EXPECT_EQ(nav.selectedTagId(), std::nullopt);

    EXPECT_FALSE(nav.hasSelection(AppView::review));
    nav.selectReviewProject(garden);
    EXPECT_EQ(nav.selectedReviewProjectId(), garden);
    EXPECT_TRUE(nav.hasSelection(AppView::review));
    // These views count as having a selection although nothing was chosen on them, unlike tags and
    // review above.
    for (AppView always : {AppView::lists, AppView::forecast, AppView::logbook, AppView::trash})
        EXPECT_TRUE(nav.hasSelection(always)) << toRaw(always).toStdString();
}

TYPED_TEST(WindowNavigationRulesTest, TheOneColumnLayoutShowsTheSidebarUntilAPageIsChosen) {
    WindowNavigation& nav = this->nav();
    this->subject.setOneColumn();
    EXPECT_TRUE(nav.collapsesColumns());
    // The inbox is the current item of lists from the start, but it does not count as chosen: the
    // sidebar comes first and shownItem stays empty.
    EXPECT_EQ(nav.compactColumn(AppView::lists), CompactColumn::sidebar);
    EXPECT_EQ(nav.shownItem(), std::nullopt);
    EXPECT_EQ(nav.compactColumn(AppView::tags), CompactColumn::sidebar);
    // Nothing has to be chosen on these views, so they open on their content at once.
    for (AppView contentOnly : {AppView::forecast, AppView::logbook, AppView::trash})
        EXPECT_EQ(nav.compactColumn(contentOnly), CompactColumn::content) << toRaw(contentOnly).toStdString();

    nav.select(today);
    EXPECT_EQ(nav.compactColumn(AppView::lists), CompactColumn::content);
    EXPECT_EQ(nav.shownItem(), today);
    // Going back to the sidebar hides the page without dropping it: shownItem becomes empty while
    // today stays the current item.
    nav.setCompactColumn(CompactColumn::sidebar);
    EXPECT_EQ(nav.shownItem(), std::nullopt);
    // Choosing the shown item again brings its content back.
    nav.push(today);
    EXPECT_EQ(nav.compactColumn(AppView::lists), CompactColumn::content);
    // Choosing none keeps the page.
    nav.push(std::nullopt);
    EXPECT_EQ(nav.currentItem(), today);

    nav.showView(AppView::collections);
    EXPECT_FALSE(nav.hasSelection(AppView::collections));
    nav.select(SidebarItem::collection(ID<TaskCollection>("c")));
    EXPECT_TRUE(nav.hasSelection(AppView::collections));
    EXPECT_EQ(nav.compactColumn(AppView::collections), CompactColumn::content);
}

TYPED_TEST(WindowNavigationRulesTest, AnItemIsChosenOnTheViewShown) {
    WindowNavigation& nav = this->nav();
    // The choice is stored for the view on screen, here lists, even though the item is a tag.
    // selectedTagId reads the choice of the tags view, so it stays empty until the tag is chosen
    // there.
    nav.select(SidebarItem::tag(errands));
    EXPECT_EQ(nav.selection(AppView::lists), SidebarItem::tag(errands));
    EXPECT_EQ(nav.selectedTagId(), std::nullopt);
    nav.showView(AppView::tags);
    nav.select(SidebarItem::tag(errands));
    EXPECT_EQ(nav.selectedTagId(), errands);
}

TYPED_TEST(WindowNavigationRulesTest, ForgettingATagDropsItsSelectionAndRename) {
    WindowNavigation& nav = this->nav();
    nav.showView(AppView::tags);
    nav.selectTag(errands);
    nav.expandTag(errands);
    // Set after selectTag, because choosing another page ends a rename. In the other order
    // renamingItem would be empty before forgetTag ran and the check below would prove nothing.
    nav.setRenamingItem(SidebarItem::tag(errands));
    EXPECT_TRUE(nav.expandedTagIds().contains(errands));

    nav.forgetTag(errands);
    EXPECT_EQ(nav.selectedTagId(), std::nullopt);
    EXPECT_EQ(nav.renamingItem(), std::nullopt);
    EXPECT_FALSE(nav.expandedTagIds().contains(errands));
}

TYPED_TEST(WindowNavigationRulesTest, SettersTellOnlyARealChange) {
    WindowNavigation& nav = this->nav();
    SignalCount selected(&nav.selectionChanges(), &SelectionChanges::selectedTaskIdsChanged);
    SignalCount expanded(&nav.editorChanges(), &EditorChanges::expandedTaskIdChanged);
    SignalCount subtask(&nav.editorChanges(), &EditorChanges::focusedSubtaskIdChanged);
    SignalCount column(&nav.editorChanges(), &EditorChanges::focusedColumnChanged);
    SignalCount filters(&nav.foldChanges(), &FoldChanges::filtersChanged);
    SignalCount grouped(&nav.foldChanges(), &FoldChanges::gtdStatusGroupedChanged);
    SignalCount upcoming(&nav.foldChanges(), &FoldChanges::showsUpcomingReviewsChanged);
    SignalCount tags(&nav.foldChanges(), &FoldChanges::expandedTagsChanged);
    // The second pass repeats the same values, so a setter that signals without comparing first
    // would count 2.
    for (int twice = 0; twice < 2; ++twice) {
        nav.setSelectedTaskIds({taskA, taskB});
        nav.setExpandedTaskId(taskA);
        nav.setFocusedSubtaskId(taskB);
        nav.setFocusedColumn(KeyboardColumn::sidebar);
        ListFilters flagged;
        flagged.flaggedOnly = true;
        nav.setFilters(flagged);
        nav.setGtdStatusGrouped(true);
        nav.setShowsUpcomingReviews(true);
        nav.setExpandedTags({errands});
    }
    for (const SignalCount* told :
         {&selected, &expanded, &subtask, &column, &filters, &grouped, &upcoming, &tags})
        EXPECT_EQ(told->count(), 1);
    EXPECT_EQ(nav.selectedTaskIds(), (QSet<ID<TaskItem>>{taskA, taskB}));
    EXPECT_EQ(nav.expandedTaskId(), taskA);
    EXPECT_EQ(nav.focusedSubtaskId(), taskB);
    EXPECT_EQ(nav.focusedColumn(), KeyboardColumn::sidebar);
    EXPECT_TRUE(nav.filters().flaggedOnly);
    EXPECT_TRUE(nav.gtdStatusGrouped());
    EXPECT_TRUE(nav.showsUpcomingReviews());
    EXPECT_EQ(nav.expandedTagIds(), QSet<ID<Tag>>{errands});
}

TYPED_TEST(WindowNavigationRulesTest, TasksAndProjectsFoldOneByOneOrAllAtOnce) {
    WindowNavigation& nav = this->nav();
    SignalCount tasks(&nav.foldChanges(), &FoldChanges::collapsedTaskIdsChanged);
    SignalCount projects(&nav.foldChanges(), &FoldChanges::collapsedProjectsChanged);
    nav.toggleTaskCollapsed(taskA);
    EXPECT_EQ(nav.collapsedTaskIds(), QSet<ID<TaskItem>>{taskA});
    // Folding adds to the set and unfolding removes only the ids named: {a} becomes {a, b}, then
    // {b}.
    nav.setTasksCollapsed({taskA, taskB}, true);
    EXPECT_EQ(nav.collapsedTaskIds(), (QSet<ID<TaskItem>>{taskA, taskB}));
    nav.setTasksCollapsed({taskA}, false);
    EXPECT_EQ(nav.collapsedTaskIds(), QSet<ID<TaskItem>>{taskB});
    // One signal per call that changed the set, however many tasks it named.
    EXPECT_EQ(tasks.count(), 3);

    nav.setProjectsCollapsed({garden}, true);
    EXPECT_EQ(nav.collapsedProjects(), QSet<ID<Project>>{garden});
    nav.setProjectsCollapsed({garden}, false);
    EXPECT_TRUE(nav.collapsedProjects().isEmpty());
    EXPECT_EQ(projects.count(), 2);
}

TYPED_TEST(WindowNavigationRulesTest, AreasFoldTogetherOnlyWhenOneWouldChange) {
    WindowNavigation& nav = this->nav();
    SignalCount areas(&nav.foldChanges(), &FoldChanges::collapsedAreasChanged);
    const QList<ID<Area>> both{home, work};
    // Nothing is folded yet, so unfolding both changes nothing and stays silent.
    nav.expandAreas(both);
    EXPECT_EQ(areas.count(), 0);
    nav.collapseAreas(both);
    // The repeat finds both folded already, which keeps the count at 1.
    nav.collapseAreas(both);
    EXPECT_EQ(nav.collapsedAreaIds(), (QSet<ID<Area>>{home, work}));
    EXPECT_EQ(areas.count(), 1);

    nav.expandArea(home);
    EXPECT_EQ(nav.collapsedAreaIds(), QSet<ID<Area>>{work});
    // Not all folded: all fold.
    nav.toggleAreas(both);
    EXPECT_EQ(nav.collapsedAreaIds(), (QSet<ID<Area>>{home, work}));
    // Now both are folded, so the same call unfolds them all.
    nav.toggleAreas(both);
    EXPECT_TRUE(nav.collapsedAreaIds().isEmpty());

    nav.toggleAreaCollapsed(home);
    // The others take the opposite of home's state: home is folded, so they unfold.
    nav.setAreasLike(both, home);
    EXPECT_TRUE(nav.collapsedAreaIds().isEmpty());
    // Home is open after the last call, so its opposite is folded and both areas fold.
    nav.setAreasLike(both, home);
    EXPECT_EQ(nav.collapsedAreaIds(), (QSet<ID<Area>>{home, work}));
}

TYPED_TEST(WindowNavigationRulesTest, DetailsHeadersOpenAndAreForgotten) {
    WindowNavigation& nav = this->nav();
    SignalCount areaDetails(&nav.foldChanges(), &FoldChanges::expandedAreaDetailsChanged);
    nav.toggleAreaDetails(home);
    EXPECT_TRUE(nav.expandedAreaDetails().contains(home));
    // Work was never opened, so forgetting it sends no signal and the count stays at 1 from the
    // toggle.
    nav.forgetAreaDetails(work);
    EXPECT_EQ(areaDetails.count(), 1);
    nav.forgetAreaDetails(home);
    EXPECT_FALSE(nav.expandedAreaDetails().contains(home));
    EXPECT_EQ(areaDetails.count(), 2);

    nav.toggleProjectDetails(garden);
    EXPECT_TRUE(nav.isProjectDetailsExpanded(garden));
    nav.toggleProjectDetails(garden);
    EXPECT_FALSE(nav.isProjectDetailsExpanded(garden));
}

TYPED_TEST(WindowNavigationRulesTest, ChoosingAnotherPageEndsThePageLeft) {
    WindowNavigation& nav = this->nav();
    // Sets every piece of state that belongs to the page on screen. It runs again before each way
    // of leaving, since the one before has cleared it all and expectEnded would otherwise pass on
    // an empty state.
    const auto fill = [&] {
        nav.setSelecting(true);
        nav.setSelectedTaskIds({taskA});
        nav.setSelectedTrashRowIds({QStringLiteral("task:a")});
        nav.setExpandedTaskId(taskB);
        nav.setRenamingItem(today);
        nav.openTaskView(taskA);
    };
    // Ending a page covers select mode, both selections, the open editor, the rename and the open
    // task page.
    const auto expectEnded = [&] {
        EXPECT_FALSE(nav.isSelecting());
        EXPECT_TRUE(nav.selectedTaskIds().isEmpty());
        EXPECT_TRUE(nav.selectedTrashRowIds().isEmpty());
        EXPECT_EQ(nav.expandedTaskId(), std::nullopt);
        EXPECT_EQ(nav.renamingItem(), std::nullopt);
        EXPECT_EQ(nav.openTaskViewId(), std::nullopt);
    };
    fill();
    nav.select(today);
    expectEnded();
    fill();
    nav.showView(AppView::forecast);
    expectEnded();
    fill();
    nav.selectTag(errands);
    expectEnded();
    fill();
    nav.selectReviewProject(garden);
    expectEnded();
}

TYPED_TEST(WindowNavigationRulesTest, LeavingSelectModeEndsItsSelections) {
    WindowNavigation& nav = this->nav();
    nav.setSelecting(true);
    nav.setSelectedTaskIds({taskA});
    nav.setSelectedTrashRowIds({QStringLiteral("task:a")});
    // Select mode is already on, so this is no change and the selection survives; only turning it
    // off clears the tasks and the Trash rows.
    nav.setSelecting(true);
    EXPECT_EQ(nav.selectedTaskIds(), QSet<ID<TaskItem>>{taskA});
    nav.setSelecting(false);
    EXPECT_FALSE(nav.isSelecting());
    EXPECT_TRUE(nav.selectedTaskIds().isEmpty());
    EXPECT_TRUE(nav.selectedTrashRowIds().isEmpty());
}

TYPED_TEST(WindowNavigationRulesTest, RevealingShowsTheTaskAloneOnItsListWithItsAreaUnfolded) {
    WindowNavigation& nav = this->nav();
    // Starts with the area folded and another view shown, so reveal has to switch the view, choose
    // the list and unfold the area.
    nav.collapseAreas({home});
    nav.showView(AppView::tags);
    // Collects both signals in one list, because two separate counters could not show which came
    // first.
    QStringList told;
    QObject::connect(&nav.selectionChanges(), &SelectionChanges::revealedTaskIdChanged,
                     [&] { told << QStringLiteral("revealed"); });
    QObject::connect(&nav.selectionChanges(), &SelectionChanges::selectedTaskIdsChanged,
                     [&] { told << QStringLiteral("selected"); });
    nav.reveal(taskA, today, home);
    EXPECT_EQ(nav.shownView(), AppView::lists);
    EXPECT_EQ(nav.currentItem(), today);
    EXPECT_FALSE(nav.collapsedAreaIds().contains(home));
    EXPECT_EQ(nav.selectedTaskIds(), QSet<ID<TaskItem>>{taskA});
    EXPECT_EQ(nav.revealedTaskId(), taskA);
    // A kept page on screen learns which task is revealed before the selection moves to it.
    EXPECT_EQ(told, (QStringList{QStringLiteral("revealed"), QStringLiteral("selected")}));
}

TYPED_TEST(WindowNavigationRulesTest, ForgettingAProjectDropsItsFolds) {
    WindowNavigation& nav = this->nav();
    // Folds the project and opens its details, two separate states that forgetProject has to drop
    // together.
    nav.setProjectsCollapsed({garden}, true);
    nav.toggleProjectDetails(garden);
    nav.forgetProject(garden);
    EXPECT_FALSE(nav.collapsedProjects().contains(garden));
    EXPECT_FALSE(nav.isProjectDetailsExpanded(garden));
}

TYPED_TEST(WindowNavigationRulesTest, ANewTrashBandClearsTheSelectedRows) {
    WindowNavigation& nav = this->nav();
    SignalCount band(&nav.selectionChanges(), &SelectionChanges::trashBandChanged);
    SignalCount rows(&nav.selectionChanges(), &SelectionChanges::selectedTrashRowIdsChanged);
    EXPECT_EQ(nav.trashBand(), TrashBand::all);
    nav.setSelectedTrashRowIds({QStringLiteral("task:a")});
    // The band is already all, so the rows stay selected and no band signal is sent.
    nav.setTrashBand(TrashBand::all);
    EXPECT_EQ(nav.selectedTrashRowIds(), QSet<QString>{QStringLiteral("task:a")});
    nav.setTrashBand(TrashBand::today);
    EXPECT_EQ(nav.trashBand(), TrashBand::today);
    EXPECT_TRUE(nav.selectedTrashRowIds().isEmpty());
    EXPECT_EQ(band.count(), 1);
    // One signal for selecting the row and one for the clearing that the new band brings.
    EXPECT_EQ(rows.count(), 2);
}

TYPED_TEST(WindowNavigationRulesTest, AreaFocusEndsWhenTheAreaIsGone) {
    WindowNavigation& nav = this->nav();
    nav.toggleAreaFocus(home);
    EXPECT_EQ(nav.focusAreaId(), home);
    nav.checkAreaFocus({home}, true);
    // With false as the second argument an area missing from the list does not end the focus, so
    // the empty list leaves home in place. The same absence with true, below, ends it.
    nav.checkAreaFocus({}, false);
    EXPECT_EQ(nav.focusAreaId(), home);
    nav.checkAreaFocus({work}, true);
    EXPECT_EQ(nav.focusAreaId(), std::nullopt);

    nav.toggleAreaFocus(work);
    // Toggling the focused area again ends the focus; exitAreaFocus does so without naming the
    // area.
    nav.toggleAreaFocus(work);
    EXPECT_EQ(nav.focusAreaId(), std::nullopt);
    nav.toggleAreaFocus(work);
    nav.exitAreaFocus();
    EXPECT_EQ(nav.focusAreaId(), std::nullopt);
}

TYPED_TEST(WindowNavigationRulesTest, TheLogbookPeriodAndTopRowsAreKept) {
    WindowNavigation& nav = this->nav();
    SignalCount period(&nav.foldChanges(), &FoldChanges::logbookDateFilterChanged);
    // The period starts as all, so setting it again is no change.
    nav.setLogbookDateFilter(LogbookDateFilter::all);
    EXPECT_EQ(period.count(), 0);
    const LogbookDateFilter other = LogbookDateFilter::thisWeek;
    nav.setLogbookDateFilter(other);
    EXPECT_EQ(nav.logbookDateFilter(), other);
    EXPECT_EQ(period.count(), 1);

    nav.setListTopRow(today, QStringLiteral("row-1"));
    EXPECT_EQ(nav.listTopRows().value(today), QStringLiteral("row-1"));
    // nullopt removes the entry instead of storing an empty one, so contains is false afterwards.
    nav.setListTopRow(today, std::nullopt);
    EXPECT_FALSE(nav.listTopRows().contains(today));
}

TYPED_TEST(WindowNavigationRulesTest, ATaskPageIsOpenedFromTheShownPage) {
    WindowNavigation& nav = this->nav();
    EXPECT_EQ(nav.openTaskViewId(), std::nullopt);
    nav.openTaskView(taskA);
    EXPECT_EQ(nav.openTaskViewId(), taskA);
}

TYPED_TEST(WindowNavigationRulesTest, RenamingAndNamingAreTold) {
    WindowNavigation& nav = this->nav();
    SignalCount renaming(&nav.selectionChanges(), &SelectionChanges::renamingItemChanged);
    SignalCount pending(&nav.selectionChanges(), &SelectionChanges::pendingNewItemChanged);
    nav.setRenamingItem(today);
    // Repeats the item already being renamed, so only the first call may signal.
    nav.setRenamingItem(today);
    EXPECT_EQ(nav.renamingItem(), today);
    EXPECT_EQ(renaming.count(), 1);
    nav.setPendingNewItem(PendingNewItem{PendingNewItem::NewArea{}});
    EXPECT_TRUE(nav.pendingNewItem().has_value());
    EXPECT_EQ(pending.count(), 1);
}

} // namespace
