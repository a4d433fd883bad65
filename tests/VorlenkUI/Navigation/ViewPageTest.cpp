/*
 * Checks that ViewPage equality weighs both the view and the pinned item, that equal pages hash
 * alike, and that pages and views have fixed text forms.
 */
#include "VorlenkUI/Navigation/ViewPage.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(ViewPage, PinnedAndUnpinnedPagesDiffer) {
    const ViewPage unpinned{AppView::lists, std::nullopt};
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    EXPECT_NE(unpinned, inbox);
    EXPECT_EQ(inbox, (ViewPage{AppView::lists, SidebarItem::list(GtdList::inbox)}));
    EXPECT_EQ(qHash(inbox), qHash(ViewPage{AppView::lists, SidebarItem::list(GtdList::inbox)}));
    EXPECT_NE(inbox, (ViewPage{AppView::tags, SidebarItem::list(GtdList::inbox)}));
}

TEST(ViewPage, TextForm) {
    EXPECT_EQ((ViewPage{AppView::forecast, std::nullopt}).description(), QStringLiteral("forecast"));
    EXPECT_EQ((ViewPage{AppView::lists, SidebarItem::project(ID<Project>("p-1"))}).description(),
              QStringLiteral("lists/project(p-1)"));
    // The text uses the list's raw name, someday_maybe, which differs from the enumerator someday.
    EXPECT_EQ((ViewPage{AppView::lists, SidebarItem::list(GtdList::someday)}).description(),
              QStringLiteral("lists/list(someday_maybe)"));
}

TEST(AppView, CaseNamesRoundTrip) {
    for (AppView view : allAppViews)
        EXPECT_EQ(appViewFromRaw(toRaw(view)), view);
    EXPECT_EQ(toRaw(AppView::collections), QStringLiteral("collections"));
    // Fixes the enumerator's number: a view inserted before trash, or a new order, fails here.
    EXPECT_EQ(static_cast<int>(AppView::trash), 6);
    // Reading a name is case sensitive.
    EXPECT_FALSE(appViewFromRaw(QStringLiteral("Lists")));
}

} // namespace
} // namespace vorlenk
