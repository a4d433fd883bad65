/*
 * Checks that navigation state written to the settings comes back in a store opened afterwards,
 * and that a document which does not read is ignored whole. Most tests drive the fixture's store
 * through its setters, end the turn with finishTurn(), and compare a second store from reopen(),
 * which reads the same defaults. Others put raw text in place with store(), or use
 * PersistedNavigation directly. The setters do not write by themselves, so a test has to end the
 * turn or persist before it reopens.
 */
#include "VorlenkUI/Navigation/PersistedNavigation.h"

#include "NavigationFixture.h"

namespace vorlenk {
namespace {

class PersistedNavigationTest : public test::NavigationFixture {
protected:
    // Writes the text under the key load() reads, bypassing the encoder, so that a test can offer
    // malformed or partial documents.
    void store(const QString& text) { defaults->set(PersistedNavigation::defaultsKey(), text); }
};

// Holds no optional members. The selections are a flat list of key and value in turn: key 0 is the
// lists view and its value is project p. A currentView of 2 reads back as forecast.
const QString minimal =
    QStringLiteral(R"({"currentView":2,"selections":[0,{"project":{"_0":"p"}}],"collapsedAreas":["a"]})");

TEST_F(PersistedNavigationTest, ChangesOfATurnAreWrittenOnceAndReadBackAtTheNextLaunch) {
    nav().select(project("p"));
    nav().setCollapsedAreas({ID<Area>("a")});
    nav().setCollapsedProjects({ID<Project>("q")});
    nav().setCollapsedTaskIds({ID<TaskItem>("t")});
    nav().toggleProjectDetails(ID<Project>("q"));
    nav().toggleAreaDetails(ID<Area>("a"));
    nav().expandTag(ID<Tag>("g"));
    nav().setShowsUpcomingReviews(true);
    nav().setLogbookDateFilter(LogbookDateFilter::lastMonth);
    nav().setGtdStatusGrouped(true);
    ListFilters filters;
    filters.viewFilter = ViewFilter::remaining;
    filters.projectId = ID<Project>("q");
    nav().setFilters(filters);
    // A scroll position schedules no write of its own. It is saved here because the other changes
    // of the turn cause one.
    nav().setListTopRow(project("p"), QStringLiteral("row-9"));
    nav().show(AppView::review);
    // The setter calls above share a single write: the count stays 0 until the turn ends, then
    // goes to 1 and not to one per call.
    EXPECT_EQ(nav().persistCount(), 0);
    finishTurn();
    EXPECT_EQ(nav().persistCount(), 1);

    const auto next = reopen();
    EXPECT_EQ(next->shownView(), AppView::review);
    // The shown view is review by now, so the project has to be looked up under lists: selections
    // are kept per view.
    EXPECT_EQ(next->selections().value(AppView::lists), project("p"));
    EXPECT_EQ(next->collapsedAreaIds(), QSet<ID<Area>>{ID<Area>("a")});
    EXPECT_EQ(next->collapsedProjects(), QSet<ID<Project>>{ID<Project>("q")});
    EXPECT_EQ(next->collapsedTaskIds(), QSet<ID<TaskItem>>{ID<TaskItem>("t")});
    EXPECT_TRUE(next->isProjectDetailsExpanded(ID<Project>("q")));
    EXPECT_TRUE(next->isAreaDetailsExpanded(ID<Area>("a")));
    EXPECT_EQ(next->expandedTagIds(), QSet<ID<Tag>>{ID<Tag>("g")});
    EXPECT_TRUE(next->showsUpcomingReviews());
    EXPECT_EQ(next->logbookDateFilter(), LogbookDateFilter::lastMonth);
    EXPECT_TRUE(next->gtdStatusGrouped());
    EXPECT_EQ(next->filters(), filters);
    EXPECT_EQ(next->listTopRows().value(project("p")), QStringLiteral("row-9"));
    // No call above names a column. The content column recorded for lists follows from those calls
    // and is saved with them.
    EXPECT_EQ(next->compactColumns().value(AppView::lists), CompactColumn::content);
    // A restored store writes its state again on the next turn.
    EXPECT_TRUE(next->persistScheduled());
}

TEST_F(PersistedNavigationTest, DocumentsThatDoNotReadAreIgnoredWhole) {
    // The cases cover text that is no JSON object, a currentView out of range, of the wrong type
    // or missing, and required members that are null or missing. Selections fail as an object, as
    // [0] (a key without its value), with an unknown list or kind, and with two kinds in one item.
    // From compactColumns on, an optional member with a bad value refuses the whole document too,
    // although leaving it out would be accepted.
    const std::vector<QString> refused{
        QStringLiteral("not json"),
        QStringLiteral("[1,2]"),
        QStringLiteral(R"({"currentView":7,"selections":[],"collapsedAreas":[]})"),
        QStringLiteral(R"({"currentView":-1,"selections":[],"collapsedAreas":[]})"),
        QStringLiteral(R"({"currentView":"lists","selections":[],"collapsedAreas":[]})"),
        QStringLiteral(R"({"selections":[],"collapsedAreas":[]})"),
        QStringLiteral(R"({"currentView":0,"selections":null,"collapsedAreas":[]})"),
        QStringLiteral(R"({"currentView":0,"selections":[]})"),
        QStringLiteral(R"({"currentView":0,"selections":{"0":{"list":{"_0":"today"}}},"collapsedAreas":[]})"),
        QStringLiteral(R"({"currentView":0,"selections":[0],"collapsedAreas":[]})"),
        QStringLiteral(R"({"currentView":0,"selections":[0,{"list":{"_0":"later"}}],"collapsedAreas":[]})"),
        QStringLiteral(
            R"({"currentView":0,"selections":[0,{"list":{"_0":"today"},"tag":{"_0":"t"}}],"collapsedAreas":[]})"),
        QStringLiteral(R"({"currentView":0,"selections":[0,{"folder":{"_0":"f"}}],"collapsedAreas":[]})"),
        QStringLiteral(R"({"currentView":0,"selections":[],"collapsedAreas":"a"})"),
        QStringLiteral(
            R"({"currentView":0,"selections":[],"collapsedAreas":[],"compactColumns":[0,"middle"]})"),
        QStringLiteral(
            R"({"currentView":0,"selections":[],"collapsedAreas":[],"logbookDateFilter":"lastWeek"})"),
        QStringLiteral(R"({"currentView":0,"selections":[],"collapsedAreas":[],"gtdStatusGrouped":"yes"})"),
        QStringLiteral(R"({"currentView":0,"selections":[],"collapsedAreas":[],"filters":[]})"),
    };
    for (const QString& text : refused) {
        store(text);
        EXPECT_FALSE(PersistedNavigation::load(*defaults)) << text.toStdString();
        const auto next = reopen();
        EXPECT_EQ(next->shownView(), AppView::lists) << text.toStdString();
        EXPECT_EQ(next->currentItem(), list(GtdList::inbox));
        // Unlike a restored store, one that fell back to the defaults has no write scheduled.
        // Opening it therefore cannot overwrite the text it failed to read.
        EXPECT_FALSE(next->persistScheduled());
        // The bytes stay until the next save replaces them.
        EXPECT_EQ(savedText(), text);
    }
}

TEST_F(PersistedNavigationTest, OptionalMembersMayBeMissingNullOrUnknownOnesExtra) {
    // An explicit null reads like an absent optional member, and an unknown member is passed over,
    // so both documents must give the same state. For selections, by contrast, null is refused.
    const std::vector<QString> accepted{
        minimal,
        QStringLiteral(
            R"({"currentView":2,"selections":[0,{"project":{"_0":"p"}}],"collapsedAreas":["a"],)"
            R"("listTopRows":null,"compactColumns":null,"gtdStatusGrouped":null,"somethingNew":{"x":1}})"),
    };
    for (const QString& text : accepted) {
        store(text);
        const auto next = reopen();
        EXPECT_EQ(next->shownView(), AppView::forecast) << text.toStdString();
        EXPECT_EQ(next->selections().value(AppView::lists), project("p"));
        EXPECT_EQ(next->collapsedAreaIds(), QSet<ID<Area>>{ID<Area>("a")});
        EXPECT_TRUE(next->listTopRows().isEmpty());
        EXPECT_TRUE(next->compactColumns().isEmpty());
        EXPECT_FALSE(next->gtdStatusGrouped());
        EXPECT_EQ(next->filters(), ListFilters{});
    }
}

TEST_F(PersistedNavigationTest, TheWrittenDocumentHoldsOptionalIdsOnlyWhenSet) {
    nav().setGtdStatusGrouped(false);
    finishTurn();
    // savedText() is dereferenced without a check, so finishTurn() must have written a document by
    // now.
    const JsonObject written = CanonicalJson::parseObject(*savedText());
    EXPECT_EQ(written.size(), 14);
    for (const char* key : {"focusAreaId", "expandedTaskId", "taskViewId", "taskViewOrigin"})
        EXPECT_FALSE(written.contains(QString::fromUtf8(key))) << key;

    // Three calls add four members, because openTaskView() records the origin along with the id:
    // 14 + 4 = 18.
    nav().setFocusAreaId(ID<Area>("a"));
    nav().setExpandedTaskId(ID<TaskItem>("e"));
    nav().openTaskView(ID<TaskItem>("v"));
    finishTurn();
    const JsonObject full = CanonicalJson::parseObject(*savedText());
    EXPECT_EQ(full.size(), 18);
    // Maps travel as key, value, key, value….
    EXPECT_EQ(CanonicalJson::writeText(*full.find(QStringLiteral("selections"))),
              QStringLiteral(R"([0,{"list":{"_0":"inbox"}}])"));
}

TEST_F(PersistedNavigationTest, OpenTasksComeBackOnlyWhenAskedAndOnTheirOwnPage) {
    nav().select(project("p"));
    nav().setExpandedTaskId(ID<TaskItem>("e"));
    nav().openTaskView(ID<TaskItem>("v"));
    // Writes at once, without waiting for the turn to end.
    nav().persist();

    // The flag decides whether open tasks are taken over. This store leaves them out in memory
    // only; the document still holds them, as the next reopen shows.
    const auto plain = reopen(false);
    EXPECT_FALSE(plain->expandedTaskId());
    EXPECT_FALSE(plain->taskViewId());

    const auto restoring = reopen(true);
    EXPECT_EQ(restoring->expandedTaskId(), ID<TaskItem>("e"));
    EXPECT_EQ(restoring->taskViewId(), ID<TaskItem>("v"));
    // The origin is the view and the item that were current when the task view was opened. A
    // restore compares it with the selection.
    EXPECT_EQ(restoring->taskViewOrigin(), (TaskViewOrigin{AppView::lists, project("p")}));

    // The origin no longer matches the restored selection: no task view.
    PersistedNavigation state = *PersistedNavigation::load(*defaults);
    // Only the selection changes. The saved origin still names project p under lists, so the two
    // now disagree.
    state.selections.insert(AppView::lists, project("other"));
    state.save(*defaults);
    const auto moved = reopen(true);
    // The expanded task is not tied to the origin and survives the mismatch; the task view and its
    // origin go together.
    EXPECT_EQ(moved->expandedTaskId(), ID<TaskItem>("e"));
    EXPECT_FALSE(moved->taskViewId());
    EXPECT_FALSE(moved->taskViewOrigin());
}

// As the window runs: the place is written once it has stayed unchanged for a while, each change
// restarting the wait; at quit what is pending is written at once.
TEST_F(PersistedNavigationTest, ThePlaceIsWrittenOnceItHasBeenStillAndAtQuit) {
    // Built directly on the shared defaults, so that the store's own delayed write is tested and
    // not finishTurn().
    NavigationStore window(defaults);
    window.show(AppView::logbook);
    // This has to stay shorter than the store's wait, or the write would already be out and the
    // checks below would fail.
    test::settle(50);
    EXPECT_TRUE(window.persistScheduled());
    EXPECT_EQ(window.persistCount(), 0);
    EXPECT_FALSE(savedText());

    // Each pause is shorter than the wait, so forecast and tags are overtaken before they are
    // written. The single write holds review, the last view.
    for (const AppView view : {AppView::forecast, AppView::tags, AppView::review}) {
        window.show(view);
        test::settle(20);
    }
    ASSERT_TRUE(test::waitUntil([&] { return !window.persistScheduled(); }));
    EXPECT_EQ(window.persistCount(), 1);
    EXPECT_EQ(reopen()->shownView(), AppView::review);

    window.show(AppView::trash);
    // Writes the pending change now and clears the schedule, which is why the reopened store finds
    // trash without any waiting.
    window.persistIfScheduled();
    EXPECT_FALSE(window.persistScheduled());
    EXPECT_EQ(reopen()->shownView(), AppView::trash);
}

TEST_F(PersistedNavigationTest, ScrollPositionsAloneAreNotSaved) {
    nav().setListTopRow(project("p"), QStringLiteral("row"));
    EXPECT_FALSE(nav().persistScheduled());
    // With nothing scheduled this does nothing, so no document comes into being.
    nav().persistIfScheduled();
    EXPECT_FALSE(savedText());
}

TEST_F(PersistedNavigationTest, ARestoredSelectionWithoutListsReadsTheInbox) {
    // The only entry has key 1. Lists, the view shown (0), has none.
    store(QStringLiteral(R"({"currentView":0,"selections":[1,{"tag":{"_0":"t"}}],"collapsedAreas":[]})"));
    const auto next = reopen();
    EXPECT_FALSE(next->selections().contains(AppView::lists));
    // The inbox is a fallback on reading; it is not entered into the selections, as the check
    // above shows.
    EXPECT_EQ(next->currentItem(), list(GtdList::inbox));
    // The tag is found although its view is not the one shown.
    EXPECT_EQ(next->selectedTagId(), ID<Tag>("t"));
}

TEST_F(PersistedNavigationTest, ValueRoundTrip) {
    PersistedNavigation state;
    state.currentView = AppView::trash;
    state.selections = {{AppView::lists, area("a")},
                        {AppView::collections, SidebarItem::collection(ID<TaskCollection>("c"))}};
    state.collapsedAreas = {ID<Area>("a")};
    state.compactColumns = QHash<AppView, CompactColumn>{{AppView::tags, CompactColumn::content}};
    state.listTopRows = QHash<SidebarItem, QString>{{list(GtdList::today), QStringLiteral("r")}};
    // An origin without an item, and with no taskViewId beside it. The encoding carries it as it
    // stands; matching it to a selection happens when a store restores.
    state.taskViewOrigin = TaskViewOrigin{AppView::tags, std::nullopt};
    state.focusAreaId = ID<Area>("f");
    EXPECT_EQ(PersistedNavigation::fromJson(state.toJson()), state);
    // Encoding the same state twice has to give the same text.
    EXPECT_EQ(CanonicalJson::writeText(state.toJson()), CanonicalJson::writeText(state.toJson()));
}

} // namespace
} // namespace vorlenk
