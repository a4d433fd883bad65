/*
 * Checks the Logbook's store against seeded logged work, with the day standing at 1 June 2024. A
 * period filter or a newly published snapshot decides which rows are shown, the store groups them
 * into dated sections, and rows, items, counts and selection are read back from that. The
 * selection is a set of row ids held apart from the rows, so several tests follow ids whose row is
 * no longer shown, or never was. The build counter tells a remembered list from a recomputed one,
 * which makes the order of reads part of those tests.
 */
#include "VorlenkUI/LogbookReview/LogbookReviewFixture.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

class LogbookStoreTest : public LogbookReviewFixture {
public:
    void seed() override { seedLoggedWork(); }

    // Forwards to the store's own function, so expectations are written in its ids: the prefix
    // names the kind of row, as in "task:ta" and "project:pp", which keeps a task and a project
    // with equal raw ids apart.
    static QStringList rowIds(const std::vector<LogbookRow>& rows) { return LogbookStore::rowIds(rows); }
};

TEST_F(LogbookStoreTest, ItemsPutEachSectionsHeaderBeforeItsRows) {
    // The period picks the rows and the day picks the section, independently of each other. Task
    // tc was completed on 31 May: seen from 1 June that is yesterday, yet it also belongs to last
    // month, so the lastMonth period lists it under header-yesterday, above header-lastMonth with
    // pp from 10 May.
    const struct {
        LogbookDateFilter filter;
        QStringList items;
        // One count per header, in list order. A count covers the rows shown in that section, so
        // for the whole log 2, 1, 1, 2 add up to the six rows.
        QList<qsizetype> headerCounts;
    } cases[] = {
        {LogbookDateFilter::all,
         {"header-today", "task:ta", "task:tb", "header-yesterday", "task:tc", "header-lastMonth",
          "project:pp", "header-older", "task:td", "task:pt"},
         {2, 1, 1, 2}},
        {LogbookDateFilter::thisWeek,
         {"header-today", "task:ta", "task:tb", "header-yesterday", "task:tc"},
         {2, 1}},
        {LogbookDateFilter::lastMonth,
         {"header-yesterday", "task:tc", "header-lastMonth", "project:pp"},
         {1, 1}},
        {LogbookDateFilter::lastYear, {"header-older", "task:td", "task:pt"}, {2}},
        {LogbookDateFilter::older, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.filter).toStdString());
        logbook.setFilter(c.filter);
        const std::vector<LogbookRowItem> items = logbook.items();
        EXPECT_EQ(itemIds(items), c.items);
        QList<qsizetype> counts;
        QStringList rows;
        for (const LogbookRowItem& item : items) {
            // An item is either a header or a row. A null header value is what permits the else
            // branch to dereference row() without a check of its own.
            if (const LogbookRowItem::Header* header = item.headerValue())
                counts << header->count;
            else
                rows << item.row()->id();
            EXPECT_EQ(item.isHeader(), item.row() == nullptr);
        }
        EXPECT_EQ(counts, c.headerCounts);
        // The rows are the items without their headers, in the same order.
        EXPECT_EQ(rowIds(logbook.rows()), rows);
        // A period without rows has no headers either: for "older" the items, the rows and the
        // counts are all empty lists.
        EXPECT_EQ(logbook.isEmpty(), rows.isEmpty());
    }
}

TEST_F(LogbookStoreTest, RememberedListsAreComputedOncePerVersionPeriodAndDay) {
    // Reads the three lists that are remembered separately, the groups, the manifests and the
    // counts. Each costs one build when stale, so a full round adds three to the build count and a
    // repeated round adds none.
    const auto readAll = [&] {
        (void)logbook.groups();
        (void)logbook.manifests();
        (void)logbook.counts();
    };
    // Nothing is computed until the first read; setting up the store and seeding it leave the
    // counter at zero.
    EXPECT_EQ(logbook.buildCount(), 0);
    (void)logbook.groups();
    EXPECT_EQ(logbook.buildCount(), 1);
    (void)logbook.groups();
    (void)logbook.rows();
    (void)logbook.items();
    EXPECT_EQ(logbook.buildCount(), 1) << "nothing changed: the remembered sections are reused";
    readAll();
    // The groups were already remembered from the reads above, so this round builds just the
    // manifests and the counts: 1 + 2 = 3.
    EXPECT_EQ(logbook.buildCount(), 3);
    readAll();
    EXPECT_EQ(logbook.buildCount(), 3);

    // A new period rebuilds all three, the counts too.
    logbook.setFilter(LogbookDateFilter::thisWeek);
    readAll();
    EXPECT_EQ(logbook.buildCount(), 6);
    // The counts are rebuilt with the period but do not shrink with it: under thisWeek the entry
    // for "all" still gives the six seeded rows, although only ta, tb and tc are shown.
    EXPECT_EQ(logbook.counts().at(LogbookDateFilter::all), 6);

    // A new snapshot.
    published([&] {
        TaskItem t = task("te");
        t.isCompleted = true, t.completion = 1, t.completedAt = at(2024, 6, 1, 9, 30), t.isLogged = true;
        put(t);
    });
    readAll();
    EXPECT_EQ(logbook.buildCount(), 9);
    // The period is still thisWeek here, so td, pt and pp stay out while te, completed today at
    // 9:30, leads the list.
    EXPECT_EQ(rowIds(logbook.rows()), (QStringList{"task:te", "task:ta", "task:tb", "task:tc"}));

    // Past midnight the same rows fall into other sections.
    clock->set(at(2024, 6, 2, 10));
    // Moving the clock is followed by a day-change notice, and the test then waits until the store
    // reports the new day. Reading before that could still give the sections of 1 June.
    dayChanges.notifyDayChanged();
    ASSERT_TRUE(waitUntil([&] { return store.today() == DayDate{2024, 6, 2}; }));
    // The count is taken anew after the day has turned, so the difference below measures this one
    // round of reads and nothing that may have been built while waiting.
    const qint64 before = logbook.buildCount();
    readAll();
    EXPECT_EQ(logbook.buildCount(), before + 3);
    EXPECT_EQ(itemIds(logbook.items()).first(), QStringLiteral("header-yesterday"));
}

// A change the Logbook does not show keeps what it remembers, and one it shows computes it again: either
// way it reads what a fresh computation over the store would.
TEST_F(LogbookStoreTest, AChangeThatLeavesTheLogbookAloneKeepsWhatItRemembers) {
    const auto readAll = [&] {
        (void)logbook.groups();
        (void)logbook.manifests();
        (void)logbook.counts();
    };
    // Fills all three lists first. Without this round the opening case, which expects no builds,
    // would be charged three for the first reads. Each case ends with such a round too, so the
    // next one again starts with everything remembered.
    readAll();
    const struct {
        const char* name;
        std::function<void()> change;
        // Builds expected from one full round after the change: none when only open work changed,
        // three when a logged row was touched, since the groups, manifests and counts are then
        // dropped together.
        qint64 builds;
    } cases[] = {
        {"an open task renamed",
         [&] {
             TaskItem live = *store.task(ID<TaskItem>("live"));
             live.title = QStringLiteral("Renamed");
             put(live);
         },
         0},
        {"an open task added",
         [&] {
             TaskItem added = task("added");
             added.isInInbox = true;
             put(added);
         },
         0},
        {"a logged task renamed",
         [&] {
             // As the fixture logged it, renamed.
             TaskItem logged = loggedTask("tc", at(2024, 5, 31));
             logged.title = QStringLiteral("Filed the taxes");
             put(logged);
         },
         3},
        {"a project renamed",
         [&] {
             Project done = project("pp");
             // The logged state is set again along with the name, so that pp is still a completed,
             // logged project of 10 May after the change.
             done.isCompleted = true, done.isLogged = true, done.completedAt = at(2024, 5, 10);
             done.name = QStringLiteral("Moved flat");
             put(done);
         },
         3},
        {"a task logged", [&] { put(loggedTask("newly", at(2024, 6, 1, 7))); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 before = logbook.buildCount();
        published(c.change);
        readAll();
        EXPECT_EQ(logbook.buildCount() - before, c.builds);
        EXPECT_EQ(logbook.groups(), store.logbook(logbook.filter()));
        EXPECT_EQ(logbook.manifests(), store.logbookManifests(logbook.filter()));
        EXPECT_EQ(logbook.counts(), store.logbookCounts());
    }
}

TEST_F(LogbookStoreTest, TheNeighbourIsTheRowAfterTheSelectionElseTheOneBefore) {
    // Shown: ta, tb, tc, pp, td, pt.
    const struct {
        const char* name;
        // The search looks past the last selected row first, and only if nothing follows goes back
        // to the row before the first selected one. With ta and tc selected the answer is pp, not
        // the unselected tb between them; with td and pt selected nothing follows, so it is pp
        // again, this time from above.
        QSet<QString> selected;
        std::optional<QString> neighbour;
    } cases[] = {
        {"middle two", {"task:tb", "task:tc"}, "project:pp"},
        {"last two", {"task:td", "task:pt"}, "project:pp"},
        {"first", {"task:ta"}, "task:tb"},
        {"apart", {"task:ta", "task:tc"}, "project:pp"},
        {"all", {"task:ta", "task:tb", "task:tc", "project:pp", "task:td", "task:pt"}, std::nullopt},
        {"not shown", {"task:zz"}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logbook.setSelectedRowIds(c.selected);
        EXPECT_EQ(logbook.neighbourRowId(), c.neighbour);
        EXPECT_EQ(logbook.rowAfterSelection(), c.neighbour);
        logbook.selectNeighbour();
        // Without a neighbour the selection ends up empty, even when it held an id that no row
        // has, such as "task:zz".
        EXPECT_EQ(logbook.selectedRowIds(), c.neighbour ? QSet<QString>{*c.neighbour} : QSet<QString>{});
    }
}

TEST_F(LogbookStoreTest, TheSelectionNamesTheShownTasksAndProjectsInRowOrder) {
    // The ids are given out of row order and include one without a row. The result follows the
    // list, ta before td, splits tasks from projects, and drops "task:gone" without any error.
    logbook.setSelectedRowIds({"task:td", "project:pp", "task:ta", "task:gone"});
    const EntitySelection selection = logbook.selection();
    EXPECT_EQ(selection.tasks, (std::vector<ID<TaskItem>>{ID<TaskItem>("ta"), ID<TaskItem>("td")}));
    EXPECT_EQ(selection.projects, (std::vector<ID<Project>>{ID<Project>("pp")}));
    EXPECT_TRUE(logbook.hasSelection());
    // A row built here from the bare id counts as selected, since the selection is a set of row
    // ids and holds "task:ta".
    EXPECT_TRUE(logbook.isSelected(LogbookRow::task(task("ta"))));
    EXPECT_FALSE(logbook.isSelected(LogbookRow::task(task("tb"))));
}

TEST_F(LogbookStoreTest, SettersNotifyOnlyOnChangeAndPruningAlways) {
    SignalCount selectionChanges(&logbook, &LogbookStore::selectedRowIdsChanged);
    logbook.setSelectedRowIds({"task:ta"});
    EXPECT_EQ(selectionChanges.count(), 1);
    logbook.setSelectedRowIds({"task:ta"});
    EXPECT_EQ(selectionChanges.count(), 1) << "an equal set";
    logbook.pruneSelection();
    EXPECT_EQ(selectionChanges.count(), 2) << "pruning always tells";
    EXPECT_EQ(logbook.selectedRowIds(), QSet<QString>{"task:ta"});
    logbook.clearSelection();
    EXPECT_EQ(selectionChanges.count(), 3);
    logbook.clearSelection();
    EXPECT_EQ(selectionChanges.count(), 3);

    SignalCount deleteChanges(&logbook, &LogbookStore::deleteRequestedChanged);
    // A request with nothing selected is ignored, and a second request while one is already
    // pending is silent. The two effective changes, on and off, therefore give two signals in all.
    logbook.requestDelete();
    EXPECT_FALSE(logbook.deleteRequested()) << "nothing selected";
    logbook.setSelectedRowIds({"task:tb"});
    logbook.requestDelete();
    logbook.requestDelete();
    EXPECT_TRUE(logbook.deleteRequested());
    EXPECT_EQ(deleteChanges.count(), 1);
    logbook.setDeleteRequested(false);
    logbook.setDeleteRequested(false);
    EXPECT_EQ(deleteChanges.count(), 2);

    SignalCount storeChanges(&logbook, &LogbookStore::storeChanged);
    logbook.setStore(store);
    EXPECT_EQ(storeChanges.count(), 0) << "the same read model";
}

TEST_F(LogbookStoreTest, ANewPeriodKeepsOnlyTheSelectedRowsItShows) {
    const struct {
        LogbookDateFilter filter;
        QSet<QString> selected;
        QSet<QString> kept;
    } cases[] = {
        {LogbookDateFilter::thisWeek, {"task:ta", "task:td"}, {"task:ta"}},
        {LogbookDateFilter::lastYear, {"task:ta", "task:td"}, {"task:td"}},
        {LogbookDateFilter::lastMonth, {"task:ta", "project:pp"}, {"project:pp"}},
        {LogbookDateFilter::older, {"task:ta", "project:pp"}, {}},
        {LogbookDateFilter::all, {"task:ta", "project:pp", "task:gone"}, {"task:ta", "project:pp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.filter).toStdString());
        // The ids are set while the previous case's period is still in force, and ids not shown
        // there are accepted: td is selected under thisWeek and survives the switch to lastYear.
        // Only the switch itself prunes, and it does so for a wider period as well, as "task:gone"
        // shows under "all".
        logbook.setSelectedRowIds(c.selected);
        logbook.setFilter(c.filter);
        // The period is readable from the navigation state as well as from the store, and the two
        // must agree after each switch.
        EXPECT_EQ(navigation.logbookDateFilter(), c.filter);
        EXPECT_EQ(logbook.filter(), c.filter);
        EXPECT_EQ(logbook.selectedRowIds(), c.kept);
    }
}

TEST_F(LogbookStoreTest, FoldsFlipOneIdAndLeaveTheSelectionAlone) {
    logbook.setSelectedRowIds({"project:pp"});
    SignalCount projectChanges(&logbook, &LogbookStore::expandedProjectIdsChanged);
    SignalCount parentChanges(&logbook, &LogbookStore::expandedParentIdsChanged);
    const ID<Project> pp("pp");
    logbook.toggleProject(pp);
    EXPECT_TRUE(logbook.isProjectExpanded(pp));
    logbook.toggleProject(pp);
    EXPECT_FALSE(logbook.isProjectExpanded(pp));
    EXPECT_EQ(projectChanges.count(), 2);
    logbook.toggleParent(ID<TaskItem>("ta"));
    EXPECT_TRUE(logbook.isParentExpanded(ID<TaskItem>("ta")));
    logbook.setExpandedParentIds({ID<TaskItem>("ta")});
    // The toggle accounts for the one signal; setting the same expanded set afterwards adds none.
    EXPECT_EQ(parentChanges.count(), 1) << "an equal set";
    logbook.pruneSelection();
    EXPECT_TRUE(logbook.isParentExpanded(ID<TaskItem>("ta")));
    EXPECT_EQ(logbook.selectedRowIds(), QSet<QString>{"project:pp"});
}

TEST_F(LogbookStoreTest, ALoggedProjectListsAllItsTasksWhateverThePeriod) {
    // The project was completed on 10 May, so neither it nor its task pt is among this month's
    // rows. The manifest is nevertheless complete and does not mark pt as out of range, while an
    // unknown project gives an empty list.
    logbook.setFilter(LogbookDateFilter::thisMonth);
    const std::vector<LogbookManifestEntry> manifest = logbook.projectManifest(ID<Project>("pp"));
    ASSERT_EQ(manifest.size(), 1u);
    EXPECT_EQ(manifest[0].task.id, ID<TaskItem>("pt"));
    EXPECT_FALSE(manifest[0].isOutOfRange);
    EXPECT_TRUE(logbook.projectManifest(ID<Project>("none")).empty());
}

} // namespace
} // namespace vorlenk::test
