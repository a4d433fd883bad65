/*
 * Follows area focus through navigation. The chosen area (focusAreaId) outlives moves between
 * views, whereas the area filter comes and goes with the place shown. focusedAreaId has a value
 * when the two agree in a place where focus applies, so the tests move about and compare all
 * three.
 */
#include "NavigationFixture.h"

namespace vorlenk {
namespace {

class AreaFocusTest : public test::NavigationFixture {
protected:
    const ID<Area> home{"home"};
    const ID<Area> work{"work"};
};

TEST_F(AreaFocusTest, WhereFocusApplies) {
    struct Case {
        AppView view;
        std::optional<SidebarItem> item;
        bool applies;
    };
    const std::vector<Case> cases{
        {AppView::lists, list(GtdList::today), true},
        {AppView::lists, list(GtdList::delegated), true},
        {AppView::lists, list(GtdList::inbox), false},
        {AppView::lists, project("p"), false},
        {AppView::lists, area("a"), false},
        {AppView::tags, std::nullopt, true},
        {AppView::forecast, std::nullopt, true},
        {AppView::collections, std::nullopt, true},
        {AppView::review, std::nullopt, false},
        {AppView::logbook, std::nullopt, false},
        {AppView::trash, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // One navigation serves all the cases, so each sets its view first and then, where it
        // names one, the item within it.
        nav().show(c.view);
        if (c.item)
            nav().select(c.item);
        EXPECT_EQ(nav().areaFocusApplies(), c.applies) << toRaw(c.view).toStdString();
    }
}

TEST_F(AreaFocusTest, FocusNarrowsTheCrossAreaListsOnly) {
    // A project filter is set beforehand to show that it doesn't survive entering focus and
    // opening Today.
    ListFilters filters;
    filters.projectId = ID<Project>("p");
    nav().setFilters(filters);
    nav().focusArea(home);
    // Focusing opens the area's own page, where no area filter is needed; the filter appears with
    // the next list that crosses areas.
    EXPECT_EQ(nav().currentItem(), SidebarItem::area(home));
    EXPECT_FALSE(nav().filters().areaId);
    EXPECT_FALSE(nav().focusedAreaId());

    nav().select(list(GtdList::today));
    EXPECT_EQ(nav().filters().areaId, home);
    EXPECT_FALSE(nav().filters().projectId);
    EXPECT_EQ(nav().focusedAreaId(), home);

    // Inbox drops the filter but not the focus, which is why Anytime gets home back without
    // another focusArea call.
    nav().select(list(GtdList::inbox));
    EXPECT_FALSE(nav().filters().areaId);
    nav().select(list(GtdList::anytime));
    EXPECT_EQ(nav().filters().areaId, home);
}

TEST_F(AreaFocusTest, AnotherAreaChosenInTheFilterBar) {
    nav().focusArea(home);
    nav().select(list(GtdList::today));
    // Starts from a copy of the current filters, so the area is the one thing that differs.
    // Filtering by work hides the focus on home without ending it, and showing Forecast brings
    // home back.
    ListFilters other = nav().filters();
    other.areaId = work;
    nav().setFilters(other);
    EXPECT_FALSE(nav().focusedAreaId());
    nav().show(AppView::forecast);
    EXPECT_EQ(nav().filters().areaId, home);

    // Leaving focus while another area is filtered keeps that filter.
    nav().setFilters(other);
    nav().exitAreaFocus();
    EXPECT_FALSE(nav().focusAreaId());
    EXPECT_EQ(nav().filters().areaId, work);
}

TEST_F(AreaFocusTest, ToggleAndCheck) {
    nav().toggleAreaFocus(home);
    EXPECT_EQ(nav().focusAreaId(), home);
    // Toggling a different area switches to it; toggling the focused one, as at the end of this
    // test, leaves focus.
    nav().toggleAreaFocus(work);
    EXPECT_EQ(nav().focusAreaId(), work);
    EXPECT_EQ(nav().currentItem(), SidebarItem::area(work));
    nav().select(list(GtdList::today));
    // Focus ends only when the flag is true and the given areas lack the focused one. With false,
    // a list without work changes nothing; with true, it clears both the focus and its filter.
    nav().checkAreaFocus({home}, false);
    EXPECT_EQ(nav().focusAreaId(), work);
    nav().checkAreaFocus({work}, true);
    EXPECT_EQ(nav().focusAreaId(), work);
    nav().checkAreaFocus({home}, true);
    EXPECT_FALSE(nav().focusAreaId());
    EXPECT_FALSE(nav().filters().areaId);
    nav().toggleAreaFocus(home);
    nav().toggleAreaFocus(home);
    EXPECT_FALSE(nav().focusAreaId());
}

TEST_F(AreaFocusTest, FocusSurvivesRelaunch) {
    nav().focusArea(home);
    nav().select(list(GtdList::today));
    // Has to run before reopen, so that the new navigation has the saved state to read.
    nav().persistIfScheduled();
    const auto next = reopen();
    EXPECT_EQ(next->focusAreaId(), home);
    EXPECT_EQ(next->focusedAreaId(), home);
}

} // namespace
} // namespace vorlenk
