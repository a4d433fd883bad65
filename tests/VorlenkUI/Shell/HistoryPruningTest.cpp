/*
 * Checks what the navigation history keeps: places whose project is gone are dropped, and quick
 * changes in a row count as one visit. Some tests call recordVisit after each move to get a known
 * history at once, while the last one leaves the recording to the visit that the navigation
 * schedules itself.
 */
#include "ShellFixture.h"

namespace vorlenk::test {
namespace {

using HistoryPruningTest = ShellFixture;

TEST_F(HistoryPruningTest, PlacesOfAProjectThatIsGoneLeaveTheHistory) {
    NavigationStore& navigation = stores->navigation();
    navigation.select(SidebarItem::project(garden));
    stores->recordVisit();
    navigation.select(SidebarItem::area(home));
    stores->recordVisit();
    navigation.showList(GtdList::today);
    stores->recordVisit();
    // The back list holds the places that were left: the Inbox, where the navigation began, then
    // Garden and Home. Today is the current place and is not in it.
    ASSERT_EQ(stores->history().back().size(), 3u);

    published([&] {
        Project gone = project(garden.rawValue.toUtf8().constData());
        gone.name = QStringLiteral("Garden");
        // Publishing the project in its deleted state is what takes it out of the workspace. Its
        // place then goes from the middle of the list, and the places around it keep their order.
        put(gone, SyncState::deleted);
    });
    const std::vector<NavigationPlace> expected{{AppView::lists, SidebarItem::list(GtdList::inbox)},
                                                {AppView::lists, SidebarItem::area(home)}};
    EXPECT_EQ(stores->history().back(), expected);
}

TEST_F(HistoryPruningTest, TheNavigationsForgettingReachesTheHistoryWhateverTheWorkspaceHolds) {
    // Kitchen is still in the workspace: only the navigation's word removes its places.
    NavigationStore& navigation = stores->navigation();
    navigation.select(SidebarItem::project(kitchen));
    stores->recordVisit();
    navigation.showList(GtdList::today);
    stores->recordVisit();
    navigation.forgetProject(kitchen);
    const std::vector<NavigationPlace> expected{{AppView::lists, SidebarItem::list(GtdList::inbox)}};
    EXPECT_EQ(stores->history().back(), expected);
}

TEST_F(HistoryPruningTest, ABurstOfChangesIsOneVisitAndBackReturnsToThePlaceBeforeIt) {
    settle(20);
    NavigationStore& navigation = stores->navigation();
    navigation.select(SidebarItem::project(garden));
    navigation.select(SidebarItem::area(home));
    navigation.show(AppView::logbook);
    // No visit is recorded by hand here. The three changes above are made before the scheduled
    // visit runs, so it sees only the last of them, the Logbook.
    EXPECT_TRUE(waitUntil([&] { return !navigation.visitScheduled(); }));
    const std::vector<NavigationPlace> one{{AppView::lists, SidebarItem::list(GtdList::inbox)}};
    EXPECT_EQ(stores->history().back(), one);
    EXPECT_EQ(stores->history().current(), (NavigationPlace{AppView::logbook, std::nullopt}));

    // Back before the visit of a fresh change: the change is recorded first, so Back leaves it.
    navigation.show(AppView::forecast);
    stores->goBack();
    EXPECT_EQ(navigation.shownView(), AppView::logbook);
    // The burst's passing places were never visits.
    stores->goBack();
    EXPECT_EQ(navigation.currentPlace(),
              (NavigationPlace{AppView::lists, SidebarItem::list(GtdList::inbox)}));
    // Having gone back, the history must offer the way forward again.
    EXPECT_TRUE(waitUntil([&] { return stores->history().canGoForward(); }));
}

} // namespace
} // namespace vorlenk::test
