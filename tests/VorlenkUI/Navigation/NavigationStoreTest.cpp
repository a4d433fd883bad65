/*
 * Checks what the navigation store announces, clears, signals and saves when the user moves
 * between views and items. Tests act through nav() and read the store back, along with its marks
 * and change objects. Those that call watch() also record each announced view switch and page.
 * Changes schedule a save instead of writing at once, so finishTurn() is used to let pending work
 * run before the save count is read or a new measurement starts.
 */
#include "VorlenkUI/Navigation/NavigationStore.h"

#include "NavigationFixture.h"
#include "VorlenkUI/Interactions/Touch/SelectModeButton.h"
#include "support/SignalCount.h"

namespace vorlenk {
namespace {

using test::SignalCount;

class NavigationStoreTest : public test::NavigationFixture {
protected:
    // Counts the announcements a navigation makes before it changes anything.
    struct Announcements {
        int switches = 0;
        std::vector<ViewPage> willShow;
        // The view shown at the moment each page was announced, index by index with willShow. It
        // proves that the announcement came before the switch.
        std::vector<AppView> viewsSeen;
    };
    // Called by a test at the point from which announcements should count. The observers write
    // through a pointer to the member, so a test can later assign {} to it and go on recording
    // without observing again.
    void watch() {
        Announcements* seen = &announcements;
        nav().observeViewSwitchWillBegin(this, [seen] { ++seen->switches; });
        NavigationStore* store = &nav();
        nav().pages().observeWillShow(this, [seen, store](const ViewPage& page) {
            seen->willShow.push_back(page);
            seen->viewsSeen.push_back(store->shownView());
        });
    }
    Announcements announcements;
};

TEST_F(NavigationStoreTest, StartsOnTheInboxAndSchedulesNoSave) {
    EXPECT_EQ(nav().shownView(), AppView::lists);
    EXPECT_EQ(nav().currentItem(), list(GtdList::inbox));
    // Lists starts with a stored entry for the Inbox. This differs from the state after
    // select(std::nullopt), where the Inbox is just the fallback.
    EXPECT_EQ(nav().selections().size(), 1);
    EXPECT_FALSE(nav().persistScheduled());
    EXPECT_EQ(nav().filters(), ListFilters{});
    EXPECT_EQ(nav().trashBand(), TrashBand::all);
    for (AppView view : allAppViews)
        EXPECT_EQ(nav().pageSelection(view).isShowing(), view == AppView::lists);
    // Gives a wrongly scheduled save the chance to run, so that the zero count and the missing
    // text mean something.
    finishTurn();
    EXPECT_EQ(nav().persistCount(), 0);
    EXPECT_FALSE(savedText());
}

TEST_F(NavigationStoreTest, SelectingAnnouncesOnlyARealChangeButAlwaysResetsThePage) {
    watch();
    nav().select(project("p"));
    EXPECT_EQ(announcements.switches, 1);
    ASSERT_EQ(announcements.willShow.size(), 1u);
    EXPECT_EQ(announcements.willShow[0], (ViewPage{AppView::lists, project("p")}));
    EXPECT_EQ(nav().compactColumns().value(AppView::lists), CompactColumn::content);
    // Runs the save scheduled by the first selection, so the flag checked at the end stems from
    // the calls after this point.
    finishTurn();

    // Comes before openTaskView() because entering selection mode closes an open task view.
    nav().setSelecting(true);
    nav().setSelectedTaskIds({ID<TaskItem>("t")});
    nav().setExpandedTaskId(ID<TaskItem>("t"));
    nav().setRenamingItem(tag("x"));
    nav().openTaskView(ID<TaskItem>("t"));
    // Selecting the current project again leaves both announcement counts at 1 but still clears
    // all the page state set above.
    nav().select(project("p"));
    EXPECT_EQ(announcements.switches, 1);
    EXPECT_EQ(announcements.willShow.size(), 1u);
    EXPECT_FALSE(nav().isSelecting());
    EXPECT_TRUE(nav().selectedTaskIds().isEmpty());
    EXPECT_FALSE(nav().expandedTaskId());
    EXPECT_FALSE(nav().renamingItem());
    EXPECT_FALSE(nav().taskViewId());
    EXPECT_TRUE(nav().persistScheduled());
}

TEST_F(NavigationStoreTest, TheCurrentPlaceIsTheShownViewWithItsCurrentItem) {
    const struct {
        AppView view;
        std::optional<SidebarItem> selection;
        NavigationPlace place;
    } cases[] = {
        {AppView::lists, std::nullopt, {AppView::lists, list(GtdList::inbox)}},
        {AppView::lists, list(GtdList::today), {AppView::lists, list(GtdList::today)}},
        {AppView::forecast, std::nullopt, {AppView::forecast, std::nullopt}},
        {AppView::tags, tag("tag-1"), {AppView::tags, tag("tag-1")}},
    };
    // The rows run on one store. The first one clears the Lists selection and still gets the Inbox
    // as its place, while Forecast without a selection has a place with no item.
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.view).toStdString());
        nav().show(c.view);
        nav().select(c.selection);
        EXPECT_EQ(nav().currentPlace(), c.place);
    }
}

TEST_F(NavigationStoreTest, SelectingNone) {
    watch();
    nav().select(project("p"));
    // Clearing on Lists moves from project "p" to the Inbox fallback. That is a real change of
    // page, so it is announced.
    nav().select(std::nullopt);
    ASSERT_EQ(announcements.willShow.size(), 2u);
    EXPECT_EQ(announcements.willShow[1], (ViewPage{AppView::lists, list(GtdList::inbox)}));
    EXPECT_EQ(nav().currentItem(), list(GtdList::inbox));

    // A view without a selection: nothing to announce, and its column stays as it was.
    nav().show(AppView::tags);
    const auto columns = nav().compactColumns();
    const int switches = announcements.switches;
    // Tags has no selection to clear and no fallback item, so the page stays the same and no
    // switch is counted.
    nav().select(std::nullopt);
    EXPECT_EQ(announcements.switches, switches);
    EXPECT_EQ(nav().compactColumns(), columns);
}

TEST_F(NavigationStoreTest, ShowingAViewAnnouncesItsPageBeforeSwitching) {
    watch();
    nav().show(AppView::forecast);
    EXPECT_EQ(announcements.switches, 1);
    ASSERT_EQ(announcements.willShow.size(), 1u);
    EXPECT_EQ(announcements.willShow[0], (ViewPage{AppView::forecast, std::nullopt}));
    // The observer still saw Lists, so a listener can act on the old view before it goes.
    EXPECT_EQ(announcements.viewsSeen[0], AppView::lists);
    EXPECT_EQ(nav().untrackedView(), AppView::forecast);
    EXPECT_TRUE(nav().pageSelection(AppView::forecast).isShowing());
    EXPECT_FALSE(nav().pageSelection(AppView::lists).isShowing());
}

TEST_F(NavigationStoreTest, ShowingTheShownViewDoesNothingButAssigningItSaves) {
    // Runs anything still pending, so the two checks of persistScheduled() below are about show()
    // and setShownView() alone.
    finishTurn();
    watch();
    nav().setSelectedTaskIds({ID<TaskItem>("t")});
    nav().show(AppView::lists);
    // The selected task survives because showing the shown view does not reset the page, unlike
    // selecting the current item again.
    EXPECT_EQ(nav().selectedTaskIds().size(), 1);
    EXPECT_FALSE(nav().persistScheduled());
    SignalCount views(&nav().selectionChanges(), &SelectionChanges::shownViewChanged);
    // Assigning the same view sends no signal and announces no switch, yet it schedules a save.
    nav().setShownView(AppView::lists);
    EXPECT_EQ(views.count(), 0);
    EXPECT_EQ(announcements.switches, 0);
    EXPECT_TRUE(nav().persistScheduled());
}

TEST_F(NavigationStoreTest, LogbookAndTrashDropTheStateFiltersButKeepTheChoices) {
    ListFilters filters;
    filters.viewFilter = ViewFilter::remaining;
    filters.flaggedOnly = true;
    filters.overdueOnly = true;
    filters.tagIds = {ID<Tag>("t")};
    filters.areaId = ID<Area>("a");
    struct Case {
        AppView view;
        bool drops;
    };
    for (const Case& c :
         {Case{AppView::logbook, true}, Case{AppView::trash, true}, Case{AppView::forecast, false}}) {
        // Each case needs its own start from Lists with the full filters, because the case before
        // it may have dropped some of them.
        nav().show(AppView::lists);
        nav().setFilters(filters);
        nav().show(c.view);
        const ListFilters now = nav().filters();
        // Logbook and Trash set the view filter back to all and turn off the flagged and overdue
        // filters. Forecast keeps all three, which shows that the reset depends on the target view
        // and not on switching as such.
        EXPECT_EQ(now.viewFilter, c.drops ? ViewFilter::all : ViewFilter::remaining)
            << toRaw(c.view).toStdString();
        EXPECT_EQ(now.flaggedOnly, !c.drops);
        EXPECT_EQ(now.overdueOnly, !c.drops);
        EXPECT_EQ(now.tagIds, filters.tagIds);
        EXPECT_EQ(now.areaId, filters.areaId);
    }
}

TEST_F(NavigationStoreTest, NarrowLayoutCountsSwitchesFromContentToSidebar) {
    nav().setCollapsesColumns(true);
    nav().select(project("p")); // Lists remembers its content column
    struct Step {
        AppView to;
        // The column that was on screen in the view being left, not the one that the new view
        // opens on.
        std::optional<CompactColumn> from;
        qint64 generation;
        bool defers;
    };
    // The rows run in order on one store, so each starts in the column where the row before it
    // ended. Leaving Lists in content for Tags gives generation 1. Tags to Review and Review to
    // Forecast start from a sidebar and keep it at 1. Forecast to Tags goes from content to
    // sidebar again and makes it 2.
    const std::vector<Step> steps{
        {AppView::tags, CompactColumn::content, 1, true},   // content → sidebar (no tag selected)
        {AppView::review, CompactColumn::sidebar, 1, true}, // sidebar → sidebar
        {AppView::forecast, CompactColumn::sidebar, 1, false},
        {AppView::tags, CompactColumn::content, 2, true},
    };
    for (const Step& step : steps) {
        nav().show(step.to);
        EXPECT_EQ(nav().switchedFromColumn(), step.from) << toRaw(step.to).toStdString();
        EXPECT_EQ(nav().stackGeneration(), step.generation);
        // Content is deferred in the rows that arrive on a sidebar. Forecast opens on its content,
        // so nothing is put off there.
        EXPECT_EQ(nav().defersContent(), step.defers);
    }
    // Back in the wide layout, a switch must clear the remembered column and not keep the one from
    // the last narrow switch.
    nav().setCollapsesColumns(false);
    nav().show(AppView::lists);
    EXPECT_FALSE(nav().switchedFromColumn());
}

TEST_F(NavigationStoreTest, ShowListFromAnotherView) {
    watch();
    // Makes Today the selection that Lists remembers, so the first showList() has just the view to
    // change.
    nav().select(list(GtdList::today));
    nav().show(AppView::forecast);
    // Discards the announcements of the set-up steps, so the indexes below start at the call under
    // test.
    announcements = {};
    nav().showList(GtdList::today);
    EXPECT_EQ(nav().shownView(), AppView::lists);
    ASSERT_EQ(announcements.willShow.size(), 1u);
    EXPECT_EQ(announcements.willShow[0], (ViewPage{AppView::lists, list(GtdList::today)}));

    // Another list: the page announced by the switch is already the new list's.
    nav().show(AppView::forecast);
    announcements = {};
    nav().showList(GtdList::someday);
    // Switching the view before the selection would announce two pages, first Today and then
    // Someday. One entry proves that a page nobody asked for is not announced on the way.
    ASSERT_EQ(announcements.willShow.size(), 1u);
    EXPECT_EQ(announcements.willShow[0], (ViewPage{AppView::lists, list(GtdList::someday)}));
    EXPECT_EQ(nav().currentItem(), list(GtdList::someday));
}

TEST_F(NavigationStoreTest, SelectTagAndReviewProject) {
    watch();
    nav().show(AppView::tags);
    announcements = {};
    // Choosing a tag counts as a switch, but the Tags page carries no item and stays the same
    // page, so no page is announced.
    nav().selectTag(ID<Tag>("t"));
    EXPECT_EQ(announcements.switches, 1);
    EXPECT_TRUE(announcements.willShow.empty());
    EXPECT_EQ(nav().selectedTagId(), ID<Tag>("t"));
    nav().selectTag(ID<Tag>("t"));
    EXPECT_EQ(announcements.switches, 1);
    // Clearing the tag is a real change and brings the number of switches to 2.
    nav().selectTag(std::nullopt);
    EXPECT_FALSE(nav().selectedTagId());

    // Not shown: no switch announced.
    nav().selectReviewProject(ID<Project>("p"));
    // Still the 2 from selecting and clearing the tag. Review is not on screen, so its new project
    // is stored without an announcement.
    EXPECT_EQ(announcements.switches, 2);
    EXPECT_EQ(nav().selectedReviewProjectId(), ID<Project>("p"));
}

TEST_F(NavigationStoreTest, RevealShowsTheTaskInItsUnfoldedArea) {
    nav().setCollapsedAreas({ID<Area>("a"), ID<Area>("b")});
    nav().show(AppView::forecast);
    // One call does several things: it shows Lists, selects the project, unfolds area "a" and
    // selects the task. Area "b" must stay collapsed, since the task is not in it.
    nav().reveal(ID<TaskItem>("t"), project("p"), ID<Area>("a"));
    EXPECT_EQ(nav().shownView(), AppView::lists);
    EXPECT_EQ(nav().currentItem(), project("p"));
    EXPECT_EQ(nav().collapsedAreaIds(), QSet<ID<Area>>{ID<Area>("b")});
    EXPECT_EQ(nav().selectedTaskIds(), QSet<ID<TaskItem>>{ID<TaskItem>("t")});
    EXPECT_EQ(nav().revealedTaskId(), ID<TaskItem>("t"));
    // The mark is first asked for after the reveal, so it has to start with the current selection
    // and not wait for a change.
    EXPECT_TRUE(nav().selectionMarks().mark(ID<TaskItem>("t")).isOn());
}

TEST_F(NavigationStoreTest, TaskViewRemembersWhereItWasOpened) {
    // The store starts with a stored Inbox entry, so here the origin does carry an item.
    nav().openTaskView(ID<TaskItem>("t"));
    EXPECT_EQ(nav().taskViewOrigin(), (TaskViewOrigin{AppView::lists, list(GtdList::inbox)}));
    nav().closeTaskView();
    EXPECT_FALSE(nav().taskViewOrigin());

    // No entry of its own: the origin has no item, not the Inbox default.
    nav().select(std::nullopt);
    nav().openTaskView(ID<TaskItem>("t"));
    EXPECT_EQ(nav().taskViewOrigin(), (TaskViewOrigin{AppView::lists, std::nullopt}));

    // Entering selection mode closes the task view that was just opened.
    nav().setSelecting(true);
    EXPECT_FALSE(nav().taskViewId());
}

TEST_F(NavigationStoreTest, FieldFollowUps) {
    // Leaving selection mode empties both selections; false → false clears nothing.
    nav().setSelectedTaskIds({ID<TaskItem>("t")});
    nav().setSelectedTrashRowIds({QStringLiteral("r")});
    nav().setSelecting(false);
    EXPECT_EQ(nav().selectedTaskIds().size(), 1);
    nav().setSelecting(true);
    nav().setSelecting(false);
    EXPECT_TRUE(nav().selectedTaskIds().isEmpty());
    EXPECT_TRUE(nav().selectedTrashRowIds().isEmpty());

    // Projects have a selection mode of their own, and leaving it clears the selected projects.
    nav().setSelectingProjects(true);
    nav().setSelectedProjectIds({ID<Project>("p")});
    nav().setSelectingProjects(false);
    EXPECT_TRUE(nav().selectedProjectIds().isEmpty());

    // A new band drops the Trash selection; the same band keeps it.
    nav().setSelectedTrashRowIds({QStringLiteral("r")});
    nav().setTrashBand(TrashBand::all);
    EXPECT_EQ(nav().selectedTrashRowIds().size(), 1);
    nav().setTrashBand(TrashBand::today);
    EXPECT_TRUE(nav().selectedTrashRowIds().isEmpty());

    // Opening an editor ends a peek.
    nav().togglePeek(ID<TaskItem>("t"));
    EXPECT_EQ(nav().peekedTaskId(), ID<TaskItem>("t"));
    // The editor opens for "u" while "t" is peeked, so the peek ends even when the two tasks
    // differ.
    nav().setExpandedTaskId(ID<TaskItem>("u"));
    EXPECT_FALSE(nav().peekedTaskId());
    nav().togglePeek(ID<TaskItem>("t"));
    // A second toggle of the same task closes the peek that the first one opened.
    nav().togglePeek(ID<TaskItem>("t"));
    EXPECT_FALSE(nav().peekedTaskId());
}

TEST_F(NavigationStoreTest, AssigningAnEqualValueNotifiesNobody) {
    SignalCount filters(&nav().foldChanges(), &FoldChanges::filtersChanged);
    SignalCount tasks(&nav().selectionChanges(), &SelectionChanges::selectedTaskIdsChanged);
    // Filters and task selection are at their empty start values, so both assignments are equal
    // ones and must stay silent.
    nav().setFilters({});
    nav().setSelectedTaskIds({});
    EXPECT_EQ(filters.count(), 0);
    EXPECT_EQ(tasks.count(), 0);
    // …but an in-place change always does.
    SignalCount areas(&nav().foldChanges(), &FoldChanges::collapsedAreasChanged);
    nav().expandAreas({ID<Area>("a")});
    // Area "a" was not collapsed, so expanding it removes nothing and sends no signal. The toggle
    // below does collapse it and sends one.
    EXPECT_EQ(areas.count(), 0);
    nav().toggleAreaCollapsed(ID<Area>("a"));
    EXPECT_EQ(areas.count(), 1);
}

TEST_F(NavigationStoreTest, SelectionMarksFlipOnlyForChangedIds) {
    ItemMark& a = nav().selectionMarks().mark(ID<TaskItem>("a"));
    ItemMark& b = nav().selectionMarks().mark(ID<TaskItem>("b"));
    SignalCount aFlips(&a, &ItemMark::isOnChanged);
    SignalCount bFlips(&b, &ItemMark::isOnChanged);
    nav().setSelectedTaskIds({ID<TaskItem>("a")});
    // "a" is in both the old and the new set, so its mark must not flip again. Replacing the set
    // by clearing and refilling it could flip the mark off and on.
    nav().setSelectedTaskIds({ID<TaskItem>("a"), ID<TaskItem>("c")});
    EXPECT_TRUE(a.isOn());
    EXPECT_FALSE(b.isOn());
    EXPECT_EQ(aFlips.count(), 1);
    EXPECT_EQ(bFlips.count(), 0);
    // With "a" and "c" selected there is no single task to return. Once "c" is alone, it is
    // returned.
    EXPECT_EQ(nav().selectedTaskId(), std::nullopt);
    nav().setSelectedTaskIds({ID<TaskItem>("c")});
    EXPECT_EQ(nav().selectedTaskId(), ID<TaskItem>("c"));
}

TEST_F(NavigationStoreTest, ForgettingRecords) {
    std::vector<SidebarItem> forgotten;
    QObject::connect(&nav(), &NavigationStore::placesForgotten,
                     [&](const SidebarItem& item) { forgotten.push_back(item); });
    // A project leaves traces in two fold records, its collapsed state and its expanded details.
    // One call has to clear both.
    nav().setCollapsedProjects({ID<Project>("p")});
    nav().setExpandedProjectDetails({ID<Project>("p")});
    nav().forgetProject(ID<Project>("p"));
    EXPECT_TRUE(nav().collapsedProjects().isEmpty());
    EXPECT_TRUE(nav().expandedProjectDetails().isEmpty());

    // The Tags selection of the tag goes; a Lists selection of the same tag stays.
    nav().select(tag("t"));
    // Stores the tag under Tags while Lists is on screen with the same tag selected, so the two
    // entries can be told apart after the tag is forgotten.
    nav().selectTag(ID<Tag>("t"));
    nav().expandTag(ID<Tag>("t"));
    nav().forgetTag(ID<Tag>("t"));
    EXPECT_FALSE(nav().selections().contains(AppView::tags));
    EXPECT_EQ(nav().selections().value(AppView::lists), tag("t"));
    EXPECT_TRUE(nav().expandedTagIds().isEmpty());

    nav().show(AppView::collections);
    nav().select(SidebarItem::collection(ID<TaskCollection>("c")));
    // A rename in progress on the collection must end with it, or the store would still name an
    // item that is gone.
    nav().setRenamingItem(SidebarItem::collection(ID<TaskCollection>("c")));
    nav().forgetCollection(ID<TaskCollection>("c"));
    EXPECT_FALSE(nav().selections().contains(AppView::collections));
    EXPECT_FALSE(nav().renamingItem());
    // One signal for each forget call, in call order. The tag is reported once although it was
    // selected in two views.
    EXPECT_EQ(forgotten, (std::vector<SidebarItem>{project("p"), tag("t"),
                                                   SidebarItem::collection(ID<TaskCollection>("c"))}));
}

TEST_F(NavigationStoreTest, ClosingTheEditorSelectsTheTaskWhenNothingElseHappened) {
    // Reports reduced motion, since the selection is read right after each closeEditor() call with
    // no wait in between.
    nav().motion().setReducesMotion([] { return true; });
    nav().closeEditor(ID<TaskItem>("t"), true);
    EXPECT_EQ(nav().selectedTaskIds(), QSet<ID<TaskItem>>{ID<TaskItem>("t")});

    // With "u" already selected, closing the editor of "t" must not take the selection away from
    // it.
    nav().setSelectedTaskIds({ID<TaskItem>("u")});
    nav().closeEditor(ID<TaskItem>("t"), true);
    EXPECT_EQ(nav().selectedTaskIds(), QSet<ID<TaskItem>>{ID<TaskItem>("u")});

    nav().setSelectedTaskIds({});
    // The selection is empty as in the first case, so the false argument alone keeps the task from
    // being selected.
    nav().closeEditor(ID<TaskItem>("t"), false);
    EXPECT_TRUE(nav().selectedTaskIds().isEmpty());
}

TEST_F(NavigationStoreTest, AStoreGoneBeforeItsTurnWritesNothing) {
    nav().setGtdStatusGrouped(true);
    EXPECT_TRUE(nav().persistScheduled());
    // Destroys the store while its save is still pending. The scheduled work must not run on the
    // dead object or write its state.
    store.reset();
    // Lets the event loop run long enough for a leftover callback to show itself before the saved
    // text is checked.
    test::settle(50);
    EXPECT_FALSE(savedText());
}

TEST_F(NavigationStoreTest, ABurstOfChangesIsOneVisitAndOneSave) {
    // Clears pending work first, so that both counts below start from zero and belong to the
    // burst.
    finishTurn();
    int visits = 0;
    QObject::connect(&nav(), &NavigationStore::visitDue, [&] { ++visits; });
    nav().show(AppView::tags);
    nav().show(AppView::forecast);
    nav().show(AppView::lists);
    nav().select(project("p"));
    // Switches grouping on and off ten times on top of the four navigations. All fourteen calls
    // still have to end in one visit and one save.
    for (int i = 0; i < 10; ++i)
        nav().setGtdStatusGrouped(i % 2 == 0);
    finishTurn();
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(nav().persistCount(), 1);
    // The save has already run, so nothing is scheduled and the count stays at 1.
    nav().persistIfScheduled();
    EXPECT_EQ(nav().persistCount(), 1);
}

TEST_F(NavigationStoreTest, SelectModeIsOfferedWhereAViewHasRowsToSelect) {
    const struct {
        AppView view;
        std::optional<SidebarItem> item;
        bool supports;
    } cases[] = {
        {AppView::lists, std::nullopt, true},
        {AppView::forecast, std::nullopt, true},
        {AppView::trash, std::nullopt, true},
        {AppView::tags, std::nullopt, false},
        {AppView::tags, tag("t1"), true},
        {AppView::collections, std::nullopt, false},
        {AppView::collections, SidebarItem::collection(ID<TaskCollection>("c1")), true},
        {AppView::review, project("p1"), false},
        {AppView::logbook, std::nullopt, false},
    };
    // Tags and Collections appear twice because they have rows to select only after an item is
    // chosen. Review does not offer the mode even with a project, nor does Logbook.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view));
        // A store for each row keeps the narrow layout and the selection mode of one case out of
        // the next. The local name hides the fixture's own store.
        auto store = reopen();
        store->show(c.view);
        if (c.item)
            store->select(c.item);
        EXPECT_EQ(SelectModeButton::isOffered(*store), c.supports);
        // The wide layout shows the button wherever the mode is offered.
        EXPECT_EQ(SelectModeButton::isShown(*store), c.supports);
        // The narrow layout hides it until selecting, then keeps it so the mode can be left.
        store->setCollapsesColumns(true);
        EXPECT_FALSE(SelectModeButton::isShown(*store));
        store->setSelecting(true);
        // In a view that does not offer the mode, the button stays hidden even after
        // setSelecting(true).
        EXPECT_EQ(SelectModeButton::isShown(*store), c.supports);
    }
}

} // namespace
} // namespace vorlenk
