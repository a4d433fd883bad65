/*
 * Checks how the navigation store maps views and items to pages, and what a page sees of the
 * window while it is on or off screen. A ViewPage names a fixed page, while std::nullopt in its
 * place stands for whatever is on screen and so follows the store. Tests navigate through nav()
 * and then read the store or the marks and transients it hands out for a page. Later tests cover
 * stepping between views, the stored plan id, area cue targets and callbacks that run when a page
 * comes on screen.
 */
#include "NavigationFixture.h"
#include "VorlenkUI/Navigation/Motion/OnShowing.h"
#include "support/SignalCount.h"

namespace vorlenk {
namespace {

using test::SignalCount;

class NavigationPagesTest : public test::NavigationFixture {};

// In these cases the item is part of the page on Lists, where a missing item becomes the Inbox.
// Tags has one page for all its tags: asking with tag "u" gives the same page as asking with none.
TEST_F(NavigationPagesTest, PagesOfViews) {
    struct Case {
        AppView view;
        std::optional<SidebarItem> item;
        ViewPage expected;
    };
    // Gives Tags a stored selection, which the item() calls at the end read back.
    nav().show(AppView::tags);
    nav().select(tag("t"));
    const std::vector<Case> cases{
        {AppView::lists, std::nullopt, {AppView::lists, list(GtdList::inbox)}},
        {AppView::lists, project("p"), {AppView::lists, project("p")}},
        {AppView::tags, std::nullopt, {AppView::tags, std::nullopt}},
        {AppView::tags, tag("u"), {AppView::tags, std::nullopt}},
        {AppView::trash, std::nullopt, {AppView::trash, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nav().page(c.view, c.item), c.expected) << c.expected.description().toStdString();

    // The Tags page holds no item, so the answer comes from the view's selection. The Lists page
    // answers with its own item, although nothing selected project "p". Review has no selection
    // and gives nothing.
    EXPECT_EQ(nav().item(ViewPage{AppView::tags, std::nullopt}), tag("t"));
    EXPECT_EQ(nav().item(ViewPage{AppView::lists, project("p")}), project("p"));
    EXPECT_EQ(nav().item(ViewPage{AppView::review, std::nullopt}), std::nullopt);
    EXPECT_EQ(nav().item(std::nullopt), tag("t"));
}

TEST_F(NavigationPagesTest, OnListsWithNothingSelectedTheInboxRowIsSelected) {
    // Leaves Lists without a selection, so the Inbox row counts as selected by default and not by
    // a stored choice.
    nav().select(std::nullopt);
    const ViewPage unpinnedLists{AppView::lists, std::nullopt};
    EXPECT_TRUE(nav().isSelected(list(GtdList::inbox), unpinnedLists));
    EXPECT_FALSE(nav().isSelected(list(GtdList::today), unpinnedLists));
    EXPECT_TRUE(nav().isSelected(list(GtdList::inbox), std::nullopt));

    // A selection change flips only the two rows involved.
    ItemMark& inbox = nav().pages().sidebar(AppView::lists).mark(list(GtdList::inbox));
    ItemMark& today = nav().pages().sidebar(AppView::lists).mark(list(GtdList::today));
    ItemMark& someday = nav().pages().sidebar(AppView::lists).mark(list(GtdList::someday));
    // Someday is neither the old nor the new selection, so its mark must send no signal at all.
    SignalCount somedayFlips(&someday, &ItemMark::isOnChanged);
    nav().select(list(GtdList::today));
    EXPECT_FALSE(inbox.isOn());
    EXPECT_TRUE(today.isOn());
    EXPECT_EQ(somedayFlips.count(), 0);
}

// A page pinned to Today is on screen when Lists is shown and Today is selected there. Either a
// new selection or another view takes it off.
TEST_F(NavigationPagesTest, ShowingMarksFollowThePageOnScreen) {
    const ViewPage today{AppView::lists, list(GtdList::today)};
    const ViewPage someday{AppView::lists, list(GtdList::someday)};
    EXPECT_FALSE(nav().isShowing(today));
    nav().select(list(GtdList::today));
    EXPECT_TRUE(nav().isShowing(today));
    EXPECT_FALSE(nav().isShowing(someday));
    // Fetched while Today is showing, so the mark starts on. Going to Forecast turns it off and
    // coming back turns it on, which makes the two flips counted below.
    ShowingMark& todayMark = nav().pages().pinMark(today);
    SignalCount todayFlips(&todayMark, &ShowingMark::isShowingChanged);
    nav().show(AppView::forecast);
    EXPECT_FALSE(nav().isShowing(today));
    EXPECT_TRUE(nav().isShowing(ViewPage{AppView::forecast, std::nullopt}));
    // Lists still has Today selected, so showing the view is enough to bring that page back.
    nav().show(AppView::lists);
    EXPECT_TRUE(nav().isShowing(today));
    EXPECT_EQ(todayFlips.count(), 2);
    EXPECT_TRUE(nav().isShowing(std::nullopt));
}

TEST_F(NavigationPagesTest, AHiddenPageReadsNothingOfTheWindow) {
    const ViewPage inbox{AppView::lists, list(GtdList::inbox)};
    ListFilters old;
    // Makes these filters differ from the default ones, so that the page's kept filters can be
    // told from the window's later ones.
    old.flaggedOnly = true;
    nav().setFilters(old);
    // The same transient is read before and after its page leaves the screen, so it has to react
    // to the change by itself.
    PageTransient& transient = nav().transient(inbox);
    nav().setSelectedTaskIds({ID<TaskItem>("t")});
    nav().setExpandedTaskId(ID<TaskItem>("t"));
    EXPECT_EQ(transient.expansion().open, ID<TaskItem>("t"));
    EXPECT_EQ(nav().taskSelection(inbox).size(), 1);

    nav().show(AppView::forecast);
    // These values now belong to Forecast. The hidden Inbox page must not pick up "f" as its own
    // selection or open editor.
    nav().setSelectedTaskIds({ID<TaskItem>("f")});
    nav().setExpandedTaskId(ID<TaskItem>("f"));
    nav().setFilters({});
    EXPECT_TRUE(nav().taskSelection(inbox).isEmpty());
    EXPECT_EQ(transient.expansion(), RowExpansionIds{});
    EXPECT_FALSE(transient.popover());
    // The filters behave differently from the selection and expansion: a hidden page keeps the
    // ones it had on screen, even after the window's filters are reset.
    EXPECT_EQ(transient.filters(), old);
    // A write through a hidden page is dropped, so the window's selection stays {"f"} and does not
    // become {"x"}.
    nav().setTaskSelection(inbox, {ID<TaskItem>("x")});
    EXPECT_EQ(nav().selectedTaskIds(), QSet<ID<TaskItem>>{ID<TaskItem>("f")});
    EXPECT_EQ(nav().expansionIds(std::nullopt).open, ID<TaskItem>("f"));
}

TEST_F(NavigationPagesTest, ThePageOnScreenMirrorsTheWindow) {
    nav().select(list(GtdList::today));
    // Fetched before the changes below, so each check shows that a later change in the store
    // reaches a transient already in use.
    PageTransient& transient = nav().transient(ViewPage{AppView::lists, list(GtdList::today)});
    nav().setRenamingItem(area("a"));
    EXPECT_EQ(transient.renaming(), area("a"));
    nav().presentation().setOpenFilterPicker(FilterPickerKind::tag);
    EXPECT_EQ(transient.filterPicker(), FilterPickerKind::tag);
    nav().togglePeek(ID<TaskItem>("p"));
    EXPECT_EQ(transient.expansion().peeked, ID<TaskItem>("p"));
}

TEST_F(NavigationPagesTest, WritingTheSidebarSelectionOfAnotherViewsPageChangesNothing) {
    // Lists is on screen, so this write through the Tags page is ignored and does not even create
    // an entry for Tags.
    nav().setItemSelection(ViewPage{AppView::tags, std::nullopt}, tag("t"));
    EXPECT_FALSE(nav().selections().contains(AppView::tags));
    // The Inbox page is on screen, so the write goes through and project "p" becomes the current
    // item. From then on std::nullopt reads the project page.
    nav().setItemSelection(ViewPage{AppView::lists, list(GtdList::inbox)}, project("p"));
    EXPECT_EQ(nav().currentItem(), project("p"));
    EXPECT_EQ(nav().itemSelection(std::nullopt), project("p"));
}

TEST_F(NavigationPagesTest, NextAndPreviousViewWrapAround) {
    struct Case {
        AppView from;
        bool forward;
        AppView to;
    };
    // Lists and Logbook are neighbours across the wrap, and Trash is not a stop between them. From
    // Trash, a step forward gives Lists and a step back gives Logbook.
    const std::vector<Case> cases{
        {AppView::lists, false, AppView::logbook}, {AppView::logbook, true, AppView::lists},
        {AppView::trash, true, AppView::lists},    {AppView::trash, false, AppView::logbook},
        {AppView::tags, true, AppView::forecast},  {AppView::collections, false, AppView::review},
    };
    for (const Case& c : cases) {
        nav().show(c.from);
        nav().stepView(c.forward);
        EXPECT_EQ(nav().shownView(), c.to) << toRaw(c.from).toStdString();
    }
}

TEST_F(NavigationPagesTest, ViewsBeyondTheEdgesOfANarrowWindow) {
    // The wide layout offers no view beyond its edge.
    EXPECT_FALSE(nav().viewBeyond(ViewStepEdge::trailing));
    nav().setCollapsesColumns(true);
    struct Case {
        AppView view;
        std::optional<SidebarItem> selection;
        ViewStepEdge edge;
        std::optional<AppView> expected;
    };
    // The edges do not wrap as stepView does: Logbook has nothing beyond its trailing edge. The
    // rows share one store and views keep their selections, so the Tags row without a selection
    // must run before the one that pushes tag "t".
    const std::vector<Case> cases{
        {AppView::tags, std::nullopt, ViewStepEdge::trailing, std::nullopt},
        {AppView::tags, tag("t"), ViewStepEdge::trailing, AppView::forecast},
        {AppView::lists, project("p"), ViewStepEdge::leading, std::nullopt},
        {AppView::forecast, std::nullopt, ViewStepEdge::leading, AppView::tags},
        {AppView::logbook, std::nullopt, ViewStepEdge::trailing, std::nullopt},
        {AppView::trash, std::nullopt, ViewStepEdge::leading, std::nullopt},
    };
    for (const Case& c : cases) {
        nav().show(c.view);
        if (c.selection)
            nav().push(c.selection);
        EXPECT_EQ(nav().viewBeyond(c.edge), c.expected) << toRaw(c.view).toStdString();
    }
    nav().show(AppView::forecast);
    // Forecast offered Tags at this edge in the table above. Selection mode withdraws the offer.
    nav().setSelecting(true);
    EXPECT_FALSE(nav().viewBeyond(ViewStepEdge::leading));
}

TEST_F(NavigationPagesTest, TheTodaySlotPlanIsWrittenOnlyWhenItChanges) {
    // No id is set yet, so assigning none is no change and must leave the key absent.
    nav().setLastSlotPlanId(std::nullopt);
    EXPECT_FALSE(defaults->stringValue(QStringLiteral("navigation.lastSlotPlanId")));
    nav().setLastSlotPlanId(ID<Plan>("plan-1"));
    EXPECT_EQ(nav().lastSlotPlanId(), ID<Plan>("plan-1"));
    // Reads the id through a reopened store, which shows that it was stored and not just held in
    // memory.
    EXPECT_EQ(reopen()->lastSlotPlanId(), ID<Plan>("plan-1"));
    nav().setLastSlotPlanId(std::nullopt);
    EXPECT_FALSE(nav().lastSlotPlanId());
}

TEST_F(NavigationPagesTest, AreaCueTargets) {
    using Target = AreaCue::Target;
    // Sets up both sources of a target: area "a" as the current item on Lists, and "p" as the
    // review project.
    nav().select(area("a"));
    nav().selectReviewProject(ID<Project>("p"));
    struct Case {
        std::optional<ViewPage> page;
        Target expected;
    };
    // A pinned Lists page is judged by its own item, so project "q" is the target although area
    // "a" is selected. The Review page takes the selected review project. A built-in list and the
    // Tags page give no target.
    const std::vector<Case> cases{
        {std::nullopt, Target::area(ID<Area>("a"))},
        {ViewPage{AppView::lists, project("q")}, Target::project(ID<Project>("q"))},
        {ViewPage{AppView::lists, list(GtdList::today)}, Target::none()},
        {ViewPage{AppView::review, std::nullopt}, Target::project(ID<Project>("p"))},
        {ViewPage{AppView::tags, std::nullopt}, Target::none()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nav().areaCueTarget(c.page), c.expected);
    // The same std::nullopt gave area "a" while Lists was on screen, so the target follows the
    // view.
    nav().show(AppView::forecast);
    EXPECT_EQ(nav().areaCueTarget(std::nullopt), Target::none());
}

TEST_F(NavigationPagesTest, OnShowingRunsWhenThePageComesOnScreen) {
    const ViewPage today{AppView::lists, list(GtdList::today)};
    const ViewPage tags{AppView::tags, std::nullopt};
    int todayRuns = 0;
    int tagsRuns = 0;
    // The callbacks hold references to the counters. The counters are declared first and so
    // outlive these objects.
    OnShowing onToday(nav(), today, [&] { ++todayRuns; });
    OnShowing onTags(nav(), tags, [&] { ++tagsRuns; });
    // Neither page is on screen at this point, so reporting the views as shown runs nothing yet.
    onToday.viewShown();
    onTags.viewShown();
    EXPECT_EQ(todayRuns, 0); // built off screen
    nav().select(list(GtdList::today));
    EXPECT_EQ(todayRuns, 1);
    nav().show(AppView::tags);
    EXPECT_EQ(todayRuns, 1); // leaving runs nothing
    EXPECT_EQ(tagsRuns, 1);
    // Lists comes back with Today still selected, so the callback runs a second time.
    nav().show(AppView::lists);
    EXPECT_EQ(todayRuns, 2);

    int currentRuns = 0;
    // Without a fixed page the target is on screen from the start, so the first viewShown() runs
    // the callback. The second must not run it again.
    OnShowing onCurrent(nav(), std::nullopt, [&] { ++currentRuns; });
    onCurrent.viewShown();
    onCurrent.viewShown();
    EXPECT_EQ(currentRuns, 1);
}

} // namespace
} // namespace vorlenk
