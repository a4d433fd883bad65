#include "VorlenkUI/Shell/ShellNavigation.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const SidebarItem today = SidebarItem::list(GtdList::today);
const SidebarItem inbox = SidebarItem::list(GtdList::inbox);
const SidebarItem garden = SidebarItem::project(ID<Project>("garden"));

TEST(ShellNavigationTest, ANewWindowShowsTheInboxWithNothingToGoBackTo) {
    ShellNavigation navigation;
    EXPECT_EQ(navigation.shownView(), AppView::lists);
    EXPECT_EQ(navigation.currentItem(), inbox);
    EXPECT_EQ(navigation.history().current(), (NavigationPlace{AppView::lists, inbox}));
    EXPECT_FALSE(navigation.history().canGoBack());
    EXPECT_FALSE(navigation.history().canGoForward());
}

TEST(ShellNavigationTest, ABurstOfChangesIsOneVisit) {
    ShellNavigation navigation;
    navigation.select(today);
    navigation.show(AppView::forecast);
    navigation.show(AppView::lists);
    navigation.select(garden);
    settle(50);
    EXPECT_EQ(navigation.history().back(), (std::vector<NavigationPlace>{{AppView::lists, inbox}}));
    EXPECT_EQ(navigation.history().current(), (NavigationPlace{AppView::lists, garden}));
}

TEST(ShellNavigationTest, BackBeforeThePendingVisitReturnsToThePlaceBefore) {
    ShellNavigation navigation;
    navigation.select(today);
    navigation.goBack();
    EXPECT_EQ(navigation.currentItem(), inbox);
    navigation.goForward();
    EXPECT_EQ(navigation.currentItem(), today);
    settle(50);
    EXPECT_TRUE(navigation.history().canGoBack());
    EXPECT_FALSE(navigation.history().canGoForward());
}

TEST(ShellNavigationTest, GoingBackSwitchesTheViewFirstAndSelectsOnlyWhenNeeded) {
    ShellNavigation navigation;
    navigation.select(garden);
    settle(50);
    navigation.show(AppView::tags);
    settle(50);
    int selections = 0;
    QObject::connect(&navigation, &ShellNavigation::selectionChanged, [&] { ++selections; });
    navigation.goBack();
    EXPECT_EQ(navigation.shownView(), AppView::lists);
    EXPECT_EQ(navigation.currentItem(), garden);
    EXPECT_EQ(selections, 0);
}

TEST(ShellNavigationTest, PagesFollowTheWindowRules) {
    ShellNavigation navigation;
    EXPECT_EQ(navigation.page(AppView::lists, std::nullopt), (ViewPage{AppView::lists, inbox}));
    EXPECT_EQ(navigation.page(AppView::lists, garden), (ViewPage{AppView::lists, garden}));
    EXPECT_EQ(navigation.page(AppView::logbook, garden), (ViewPage{AppView::logbook, std::nullopt}));
    navigation.showList(GtdList::today);
    EXPECT_EQ(navigation.pages().untrackedPage, (ViewPage{AppView::lists, today}));
    navigation.setSelectedTaskIds({ID<TaskItem>("t")});
    navigation.select(garden);
    EXPECT_TRUE(navigation.selectedTaskIds().isEmpty());
}

} // namespace
} // namespace vorlenk::test
