/*
 * Checks when a page's list model is built, when it is served again and when a stale one is kept
 * on purpose. Reading a model is what builds it: a change only makes the next read do the work, so
 * the tests count builds before and after a read. Once ensurePageStores has run, each pinned page
 * has its own model entry and a mirror of the store that may lag behind it; without it, list pages
 * share one entry. The other tests cover filter summaries and choices, and the small notifying
 * objects that hold a page's marks and passing state.
 */
#include "VorlenkUI/Commands/Actions/PageListModels.h"

#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Commands/PageStores.h"
#include "VorlenkUI/Navigation/Marks/PageSelection.h"
#include "VorlenkUI/Navigation/Presentation/PendingNewItem.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

// The command fixture plus a count of model builds, taken from the intervals that building and
// patching record.
class PageModels : public CommandsFixture {
protected:
    // How often a page's model was brought up to date: built afresh, or patched from the one before.
    static qsizetype builds() {
        const IntervalRecorder& recorder = IntervalRecorder::shared();
        // The recorder is shared, so the number is only good for comparing: tests take it before a
        // read and look at the difference.
        return qsizetype(recorder.intervalsNamed(QStringLiteral("listModel.make")).size() +
                         recorder.intervalsNamed(QStringLiteral("listModel.follow")).size());
    }
    void SetUp() override {
        CommandsFixture::SetUp();
        // Comes after the base set-up, so that intervals recorded while the workspace was being
        // prepared are gone before a test starts.
        IntervalRecorder::shared().clear();
    }
    static ViewPage listsPage(GtdList list) { return {AppView::lists, SidebarItem::list(list)}; }
};

// One change that must cause one build. It gets the whole fixture, since the key draws on
// navigation, store and clock alike.
struct RebuildCase {
    const char* name;
    std::function<void(PageModels&)> change;
};

TEST_F(PageModels, TheCurrentPageIsRebuiltExactlyWhenItsKeyChanged) {
    const std::vector<RebuildCase> cases{
        {"new snapshot",
         [](PageModels& f) {
             // Published before the read that follows, because until then the store still holds
             // the old snapshot and the model would count as up to date.
             f.published([&] { f.actions.perform(Mutation::SetFlagged{{"a"}, true}, "Flag"); });
         }},
        {"collapsed project", [](PageModels& f) { f.navigation.foldedProjects.insert(ID<Project>("p")); }},
        {"collapsed task", [](PageModels& f) { f.navigation.foldedTasks.insert(ID<TaskItem>("par")); }},
        {"filters", [](PageModels& f) { f.navigation.listFilters.flaggedOnly = true; }},
        {"status grouping", [](PageModels& f) { f.navigation.statusGrouped = true; }},
        {"due-soon setting", [](PageModels& f) { f.store.setDueSoonDays(f.store.dueSoonDays() + 1); }},
        {"day",
         [](PageModels& f) {
             // Moves the clock on by 86,400,000 ms, one whole day, and then has the store look at
             // the date again.
             f.clock->advance(24 * 3600 * 1000);
             f.store.refreshToday();
         }},
        {"selection", [](PageModels& f) { f.navigation.select(SidebarItem::list(GtdList::today)); }},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is reset between rows, so this read first takes in whatever the former row left.
        // The second read must then cost nothing, and the one after the change exactly one build.
        actions.pages().listModel();
        const qsizetype before = builds();
        actions.pages().listModel();
        EXPECT_EQ(builds(), before) << "nothing changed";
        c.change(*this);
        actions.pages().listModel();
        EXPECT_EQ(builds(), before + 1);
    }
}

// The switch names a project, and it counts here because p is also the page being read.
TEST_F(PageModels, LoggedTasksShownRebuildTheProjectPage) {
    navigation.select(SidebarItem::project(ID<Project>("p")));
    actions.pages().listModel();
    const qsizetype before = builds();
    navigation.presentationStore.setLoggedTasksShownFor(ID<Project>("p"));
    actions.pages().listModel();
    EXPECT_EQ(builds(), before + 1);
}

// No call to ensurePageStores here, so list pages are all kept under the lists view with no item.
// Reading Today pushes out the Inbox model, and going back to the Inbox costs one more build.
TEST_F(PageModels, WithoutPageStoresListsShareOneEntry) {
    navigation.select(SidebarItem::list(GtdList::inbox));
    actions.pages().listModel();
    navigation.select(SidebarItem::list(GtdList::today));
    actions.pages().listModel();
    navigation.select(SidebarItem::list(GtdList::inbox));
    const qsizetype before = builds();
    actions.pages().listModel();
    EXPECT_EQ(builds(), before + 1);
    EXPECT_TRUE(actions.pages().hasCachedModel({AppView::lists, std::nullopt}));
}

// The same walk from Inbox to Today and back as in the test above, but with page stores the entry
// is found by view and item, so the return costs no build.
TEST_F(PageModels, WithPageStoresEachPinnedPageKeepsItsOwnEntry) {
    actions.pages().ensurePageStores();
    navigation.show(AppView::lists, SidebarItem::list(GtdList::inbox));
    actions.pages().listModel();
    navigation.show(AppView::lists, SidebarItem::list(GtdList::today));
    actions.pages().listModel();
    navigation.show(AppView::lists, SidebarItem::list(GtdList::inbox));
    const qsizetype before = builds();
    actions.pages().listModel();
    EXPECT_EQ(builds(), before);
    EXPECT_TRUE(actions.pages().hasCachedModel(listsPage(GtdList::inbox)));
    EXPECT_TRUE(actions.pages().hasCachedModel(listsPage(GtdList::today)));
}

TEST_F(PageModels, AHiddenPageServesItsLastModelUntilItComesForward) {
    actions.pages().ensurePageStores();
    const ViewPage inbox = listsPage(GtdList::inbox);
    const ViewPage today = listsPage(GtdList::today);
    navigation.show(AppView::lists, SidebarItem::list(GtdList::inbox));
    ASSERT_EQ(idsOf(actions.pages().listModel(inbox).tasks()), (QStringList{"a", "b", "c"}));
    navigation.show(AppView::lists, SidebarItem::list(GtdList::today));
    // Both changes would alter the Inbox, but they are made while Today is on screen. When the
    // Inbox returns, a single build has to take in the two of them.
    published([&] { actions.perform(Mutation::SetCompleted{{"a"}, true}, "Complete"); });
    published([&] { actions.perform(Mutation::SetStatus{{"b"}, GtdStatus::anytime}, "Move"); });

    // Off screen, the Inbox keeps what it showed.
    const qsizetype before = builds();
    EXPECT_EQ(idsOf(actions.pages().listModel(inbox).tasks()), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(builds(), before);
    RefreshMark& mark = actions.pages().pageMemo().refreshMark(inbox);
    test::SignalCount spy(&mark, &RefreshMark::countChanged);

    // Coming forward raises its refresh mark once, and the next read brings it up to date once.
    navigation.show(AppView::lists, SidebarItem::list(GtdList::inbox));
    // Raised by the navigation itself, before anything has read the page again. The build is left
    // to the read below.
    EXPECT_EQ(mark.count(), 1);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_NE(idsOf(actions.pages().listModel(inbox).tasks()), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(builds(), before + 1);

    // A page never read while hidden is not marked.
    actions.pages().pageWillShow(today);
    EXPECT_EQ(actions.pages().pageMemo().refreshMark(today).count(), 0);
}

TEST_F(PageModels, AHiddenPageWithoutAModelIsBuiltFromItsMirror) {
    PageStores& stores = actions.pages().ensurePageStores();
    const ViewPage today = listsPage(GtdList::today);
    // Made before the change, so it holds the state in which a is not yet in Today. That is why
    // the first read gives t1 alone.
    WorkspaceStore& mirror = stores.mirror(today);
    published([&] { actions.perform(Mutation::SetStatus{{"a"}, GtdStatus::today}, "Move"); });
    // The mirror has not adopted the change yet.
    EXPECT_EQ(idsOf(actions.pages().listModel(today).tasks()), (QStringList{"t1"}));
    EXPECT_TRUE(actions.pages().hasCachedModel(today));
    // Now the mirror takes over the store's state, and the next read finds two tasks, the earlier
    // t1 and the moved a.
    mirror.adopt(store);
    navigation.show(AppView::lists, SidebarItem::list(GtdList::today));
    EXPECT_EQ(idsOf(actions.pages().listModel(today).tasks()).size(), 2);
}

TEST_F(PageModels, APageWhoseMirrorIsBehindKeepsTheLaterModelForWhenItCatchesUp) {
    PageStores& stores = actions.pages().ensurePageStores();
    const ViewPage inbox = listsPage(GtdList::inbox);
    navigation.show(AppView::lists, SidebarItem::list(GtdList::inbox));
    WorkspaceStore& mirror = stores.mirror(inbox);
    // Kept as a shared pointer so that the checks below can compare identity: the very same model
    // object, not merely one with equal rows.
    const std::shared_ptr<const ListModel> had = actions.pages().sharedListModel(inbox);
    ASSERT_EQ(idsOf(had->tasks()), (QStringList{"a", "b", "c"}));
    // The page's mirror holds back while the store publishes a change and the window reads it first.
    stores.setOnScreen(false);
    published([&] { actions.perform(Mutation::SetStatus{{"b"}, GtdStatus::anytime}, "Move"); });
    // Makes sure that the mirror really lags behind. With equal versions the rest of the test
    // would prove nothing.
    ASSERT_NE(mirror.snapshotVersion(), store.snapshotVersion());
    // Without a page the read goes by the store, so it already misses b. It must add its model
    // without pushing out the one the lagging page still needs.
    const std::shared_ptr<const ListModel> later = actions.pages().sharedListModel();
    EXPECT_EQ(idsOf(later->tasks()), (QStringList{"a", "c"}));
    // The page reads its mirror as it stands, as often as it reads it before it catches up: the model it
    // had, not one made again.
    const qsizetype before = builds();
    // Read twice, as the first read could return the right model and still disturb what is kept
    // for the second.
    for (int read = 0; read < 2; ++read)
        EXPECT_TRUE(actions.pages().sharedListModel(inbox) == had);
    EXPECT_EQ(builds(), before);
    // Caught up, it finds the later model as it was built, without building it again.
    stores.setOnScreen(true);
    // Being on screen again is enough for the mirror to catch up; no adopt is called here.
    ASSERT_EQ(mirror.snapshotVersion(), store.snapshotVersion());
    EXPECT_TRUE(actions.pages().sharedListModel(inbox) == later);
    EXPECT_EQ(builds(), before);
    // A later change still brings it up to date.
    published([&] { actions.perform(Mutation::SetStatus{{"c"}, GtdStatus::anytime}, "Move"); });
    // Follows the list from a, b, c to a, c when b moved and to a now that c has moved as well.
    EXPECT_EQ(idsOf(actions.pages().sharedListModel(inbox)->tasks()), (QStringList{"a"}));
}

TEST_F(PageModels, ForgettingAPage) {
    PageStores& stores = actions.pages().ensurePageStores();
    const ViewPage inbox = listsPage(GtdList::inbox);
    const ViewPage today = listsPage(GtdList::today);
    navigation.show(AppView::lists, SidebarItem::list(GtdList::today));
    actions.pages().listModel(inbox);
    actions.pages().listModel(today);
    stores.mirror(inbox);
    stores.mirror(today);
    stores.setShowing(today);
    // The checks further down ask through the existing lookups, since asking for a mirror or a
    // transient in the usual way could make the entry they want to find gone.
    navigation.pageMarks.transient(inbox, {});
    navigation.pageMarks.transient(today, {});
    navigation.pageMarks.pinMark(today);
    actions.pages().pageMemo().refreshMark(today);

    actions.pages().forgetPage(inbox);
    EXPECT_FALSE(actions.pages().hasCachedModel(inbox));
    EXPECT_FALSE(stores.existingMirror(inbox));
    EXPECT_FALSE(navigation.pageMarks.existingTransient(inbox));

    // The page on screen keeps its model and its mirror, but not its marks.
    actions.pages().forgetPage(today);
    EXPECT_TRUE(actions.pages().hasCachedModel(today));
    EXPECT_TRUE(stores.existingMirror(today));
    EXPECT_FALSE(navigation.pageMarks.existingTransient(today));
    EXPECT_FALSE(navigation.pageMarks.hasPinMark(today));
    // Looks into the map directly, because calling refreshMark for the page would put a mark back.
    EXPECT_FALSE(actions.pages().pageMemo().refreshMarks.contains(today));
}

// A window state and its summary, where std::nullopt means that no summary is given even if a
// filter is set.
struct SummaryCase {
    const char* name;
    std::function<void(TestNavigation&)> arrange;
    std::optional<FilterSummary> summary;
};

TEST_F(PageModels, FilterSummaryOfTheCurrentPage) {
    const std::vector<SummaryCase> cases{
        {"no filter", [](TestNavigation&) {}, std::nullopt},
        {"flagged hides two", [](TestNavigation& n) { n.listFilters.flaggedOnly = true; },
         FilterSummary{2, {"flagged"}}},
        {"on the forecast",
         [](TestNavigation& n) {
             // The filter is on, but this view is not a list, so there is nothing to sum up.
             n.listFilters.flaggedOnly = true;
             n.view = AppView::forecast;
         },
         std::nullopt},
        {"hides nothing",
         [](TestNavigation& n) {
             // The filter is active here too, but it takes no row off this page, and a count of
             // zero hidden tasks is not reported.
             n.listFilters.flaggedOnly = true;
             n.select(SidebarItem::list(GtdList::waitingFor));
         },
         std::nullopt},
        {"two tags have no phrase",
         [](TestNavigation& n) {
             n.listFilters.tagIds = {ID<Tag>("x"), ID<Tag>("y")};
         },
         std::nullopt},
        {"a project that is gone",
         [](TestNavigation& n) {
             // Neither id can be looked up, so a general phrase stands in for the project's name
             // and the area adds none. All three Inbox tasks are hidden.
             n.listFilters.projectId = ID<Project>("gone");
             n.listFilters.areaId = ID<Area>("gone");
         },
         FilterSummary{3, {"project filter"}}},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the remembered selections brings the Inbox back, with a, b and c. Only b is
        // flagged, so the flagged filter hides 2.
        navigation.view = AppView::lists;
        navigation.selections.clear();
        navigation.listFilters = {};
        c.arrange(navigation);
        EXPECT_EQ(actions.pages().filterSummary(), c.summary);
    }
}

TEST_F(PageModels, AHiddenPagesSummaryIsTheOneStoredOnScreen) {
    actions.pages().ensurePageStores();
    const ViewPage inbox = listsPage(GtdList::inbox);
    navigation.listFilters.flaggedOnly = true;
    navigation.show(AppView::lists, SidebarItem::list(GtdList::inbox));
    EXPECT_EQ(actions.pages().filterSummary(inbox), (FilterSummary{2, {"flagged"}}));
    navigation.show(AppView::lists, SidebarItem::list(GtdList::today));
    EXPECT_EQ(actions.pages().filterSummary(inbox), (FilterSummary{2, {"flagged"}}));
    // This page has not been on screen, so there is no stored summary to serve, although the same
    // filter is set.
    EXPECT_EQ(actions.pages().filterSummary(listsPage(GtdList::anytime)), std::nullopt);
}

TEST_F(PageModels, FilterChoicesIncludeWhatSubtasksUse) {
    Tag tag;
    tag.id = ID<Tag>("tg");
    tag.name = QStringLiteral("Calls");
    tag.createdAt = tag.updatedAt = at(2024, 1, 1);
    published([&] { handler.apply(Mutation::CreateTag{tag}); });
    // The tag is published before it is used, and only the subtask s1 is given it.
    published([&] { handler.apply(Mutation::SetTags{{"s1"}, {ID<Tag>("tg")}}); });
    navigation.select(SidebarItem::project(ID<Project>("p")));
    // With par folded its subtasks are not drawn, so the choices have to be gathered from the
    // tasks and not from the visible rows.
    navigation.foldedTasks.insert(ID<TaskItem>("par"));
    const FilterChoices choices = actions.pages().filterChoices();
    EXPECT_TRUE(choices.tagIds.contains(ID<Tag>("tg")));
    EXPECT_TRUE(choices.projectIds.contains(ID<Project>("p")));
}

// The counts are checked first, because asking for a pin mark further down makes one. The page
// that starts on screen then gets a mark that is already showing.
TEST(PageMarks, StartsWithTheInboxOnScreenAndNothingElse) {
    PageMarks marks;
    EXPECT_EQ(marks.untrackedPage, (ViewPage{AppView::lists, SidebarItem::list(GtdList::inbox)}));
    EXPECT_EQ(marks.pinMarkCount(), 0);
    EXPECT_EQ(marks.transientCount(), 0);
    EXPECT_EQ(marks.willShowCount(), 0);
    for (AppView view : allAppViews)
        EXPECT_TRUE(marks.sidebar(view).ids().isEmpty());
    EXPECT_TRUE(marks.pinMark(marks.untrackedPage).isShowing());
    EXPECT_FALSE(marks.pinMark({AppView::lists, SidebarItem::list(GtdList::today)}).isShowing());
}

// The owner's address is the key. The third call uses the address of first again and so replaces
// its callback: two observers remain, and one announcement leaves the counters at 0, 1 and 1.
TEST(PageMarks, AnObserverPerOwner) {
    PageMarks marks;
    int first = 0;
    int second = 0;
    int third = 0;
    marks.observeWillShow(&first, [&](const ViewPage&) { ++first; });
    marks.observeWillShow(&second, [&](const ViewPage&) { ++second; });
    marks.observeWillShow(&first, [&](const ViewPage&) { ++third; });
    marks.announceWillShow({AppView::tags, std::nullopt});
    EXPECT_EQ(marks.willShowCount(), 2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
}

TEST(PageTransient, NotifiesOnlyOnChangeAndKeepsFiltersOffScreen) {
    ListFilters flagged;
    flagged.flaggedOnly = true;
    PageTransient transient(flagged);
    test::SignalCount spy(&transient, &PageTransient::changed);
    const EditorPopover popover{EditorPopover::Kind::tags, ID<TaskItem>("a"), {ID<TaskItem>("a")}};
    transient.setPopover(popover);
    transient.setPopover(popover);
    transient.setExpansion({ID<TaskItem>("a"), std::nullopt, std::nullopt});
    transient.setRenaming(SidebarItem::tag(ID<Tag>("t")));
    // One signal each for popover, expansion and renaming; the second, equal popover adds none.
    // Counted before clearOffScreen, which changes the state again.
    EXPECT_EQ(spy.count(), 3);
    transient.clearOffScreen();
    EXPECT_FALSE(transient.popover());
    EXPECT_FALSE(transient.renaming());
    EXPECT_EQ(transient.expansion(), RowExpansionIds{});
    EXPECT_EQ(transient.filters(), flagged);
}

// A new selection is not showing, so setting false changes nothing, and neither does the second
// true. That leaves one signal out of three calls.
TEST(PageSelection, NotifiesOnlyOnChange) {
    PageSelection selection;
    test::SignalCount spy(&selection, &PageSelection::isShowingChanged);
    selection.setShowing(false);
    selection.setShowing(true);
    selection.setShowing(true);
    EXPECT_EQ(spy.count(), 1);
}

TEST(PendingNewItem, CaseWiseEquality) {
    using P = PendingNewItem;
    EXPECT_EQ(P{P::NewProject{}}, P{P::NewProject{}});
    // A project placed explicitly at the end is not equal to one whose position was left at its
    // default, so the payload counts and not just the case.
    EXPECT_NE(P{P::NewProject{}}, (P{P::NewProject{std::nullopt, RankPosition<ID<Project>>::end()}}));
    EXPECT_EQ(P{P::NewArea{}}, P{P::NewArea{}});
    EXPECT_NE(P{P::NewTag{}}, P{P::NewTag{ID<Tag>("x")}});
}

// Asks for the view state alone, with no model read. The presentation store remembers p, and the
// flag holds only if the page asked for is that same project, so q and a list both give false.
TEST_F(PageModels, LoggedTasksAreShownOnlyOnTheirOwnProjectPage) {
    navigation.presentationStore.setLoggedTasksShownFor(ID<Project>("p"));
    EXPECT_TRUE(actions.pages().viewState({}, SidebarItem::project(ID<Project>("p"))).loggedTasksShown);
    EXPECT_FALSE(actions.pages().viewState({}, SidebarItem::project(ID<Project>("q"))).loggedTasksShown);
    EXPECT_FALSE(actions.pages().viewState({}, SidebarItem::list(GtdList::anytime)).loggedTasksShown);
}

} // namespace
} // namespace vorlenk::test
