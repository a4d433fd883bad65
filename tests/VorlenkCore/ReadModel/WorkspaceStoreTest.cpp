/*
 * Checks how a WorkspaceStore publishes the workspace: loading on request, observing commits once
 * started, reacting to a day change, and handing its state to mirrors. A start sweeps the trash,
 * runs the upgrades and writes due occurrences off the main thread before the first snapshot
 * appears, so these tests wait for a version or a task with waitUntil. Tests that never start the
 * store load it explicitly, which makes its state change at known points. Snapshot, indexes, tag
 * tree, tag counts and version belong together, and the tests compare them with one another.
 */
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include "Platform/Clock/DayChangeNotifier.h"
#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Mutations/Upgrades/PostMigrationUpgrades.h"
#include "VorlenkCore/ReadModel/AheadSnapshot.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"
#include "WorkspaceFixture.h"
#include "support/EventLoop.h"
#include "support/RunTask.h"
#include "support/TagFixtures.h"

#include <QStringList>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

class WorkspaceStoreTest : public ::testing::Test, protected test::WorkspaceFixture {
protected:
    // The store takes the clock, the calendar and the notifier, so these stand above it: members
    // are built in this order and destroyed in reverse. With the Berlin calendar, 10:00 UTC is
    // noon on 1 June.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    DayChangeNotifier dayChanges{clock};
    WorkspaceStore store{database, calendar, clock, &dayChanges};

    // Saves a whole row under the id, so a second call with the same id replaces the first. With
    // SyncState::deleted the row becomes a tombstone, which snapshots leave out.
    void commitTitle(const char* id, const char* title, SyncState state = SyncState::synced) {
        TaskItem t = task(id);
        t.title = QString::fromUtf8(title);
        put(t, state);
    }
    // Asks the indexes of the current snapshot and not the database, so a committed task counts as
    // present once the store has taken it in.
    bool hasTask(const char* id) const { return store.indexes().task(ID<TaskItem>(id)) != nullptr; }

    // Without a parent the tag is a root. Saving a known id under another name renames the tag,
    // which the tag tree test relies on.
    void putTag(const char* id, const char* name, const char* parent = nullptr) {
        Tag t;
        t.id = ID<Tag>(id);
        t.name = QString::fromUtf8(name);
        if (parent)
            t.parentId = ID<Tag>(parent);
        t.createdAt = t.updatedAt = at(2024, 1, 1);
        put(t);
    }
    // A mirror lists an existing tag under a further parent, while the tag's own row and parent
    // stay as they are.
    void putMirror(const char* id, const char* tagId, const char* parent) {
        TagMirror m;
        m.id = ID<TagMirror>(id);
        m.tagId = ID<Tag>(tagId);
        m.parentId = ID<Tag>(parent);
        m.createdAt = m.updatedAt = at(2024, 1, 1);
        database->writer().write([&](Connection& db) { TableRows::save(db, m); });
    }
    void putTagged(const char* id, std::vector<const char*> tags, bool completed = false) {
        TaskItem t = task(id);
        for (const char* tagId : tags)
            t.tagIds.push_back(ID<Tag>(tagId));
        t.isCompleted = completed;
        put(t);
    }
};

// Flattens the tree to its names in the tree's own order, parents before children: the root Home
// with its child Calls, followed by the root Mail, gives Home,Calls,Mail.
std::string render(const TagTree& tree) {
    QStringList names;
    for (const Tag& tag : tree.allTags())
        names << tag.name;
    return names.join(u',').toStdString();
}

// A first snapshot read ahead has its tags and projects tallied while its indexes are built: a store that
// takes it counts what one that reads afresh counts, and follows the next commit from there.
TEST_F(WorkspaceStoreTest, AFirstSnapshotReadAheadCountsAsAReadAfresh) {
    putTag("work", "Work");
    putTag("calls", "Calls", "work");
    put(project("p"));
    put(project("q"));
    // The twelve tasks mix the cases that counts depend on. q gets t-00, t-03, t-06 and t-09, and
    // p the other eight. t-00, t-04 and t-08 carry calls; t-02, t-06 and t-10 carry work. t-01,
    // t-06 and t-11 are children of the task before them. t-03 and t-10 are completed, t-10 also
    // logged, and t-01, t-05 and t-09 were due two days before today.
    for (int i = 0; i < 12; ++i) {
        TaskItem t = task(qPrintable(QStringLiteral("t-%1").arg(i, 2, 10, QLatin1Char('0'))));
        t.projectId = ID<Project>(i % 3 == 0 ? "q" : "p");
        if (i % 2 == 0)
            t.tagIds = {ID<Tag>(i % 4 == 0 ? "calls" : "work")};
        if (i % 5 == 1)
            t.parentId = ID<TaskItem>(qPrintable(QStringLiteral("t-%1").arg(i - 1, 2, 10, QLatin1Char('0'))));
        t.isCompleted = i % 7 == 3;
        t.isLogged = i == 10;
        // Keeps the rule that a logged task is also completed, whatever the two patterns above
        // give.
        t.isCompleted = t.isCompleted || t.isLogged;
        t.dueDate = i % 4 == 1 ? std::optional(DayDate{2024, 5, 30}) : std::nullopt;
        put(t);
    }
    // Rowids spread as a large workspace's are, so the read ahead is split into parts.
    database->writer().write([](Connection& db) {
        // Moves t-06 to t-11 to far higher rowids. The ids are padded to two digits, so comparing
        // them as text follows their numbers.
        db.execute(QStringLiteral(R"(UPDATE "task" SET rowid = rowid * ? WHERE "id" > 't-05')"),
                   {qint64(SnapshotFollower::splitReadRows)});
    });
    // Its one-time upgrades recorded, a start commits nothing that would refuse the read ahead.
    PostMigrationUpgrades::run(*database, clock->now(), calendar);
    // The recorder is shared, so intervals left by earlier work have to go before the one tally
    // made ahead can be counted.
    IntervalRecorder::shared().clear();
    WorkspaceStore ahead{database, calendar, clock, &dayChanges};
    std::shared_ptr<AheadSnapshot> read =
        AheadSnapshot::start(dir.file(QStringLiteral("workspace.sqlite")), AppDatabase::configuration());
    ASSERT_NE(read, nullptr);
    // The read is handed over before the start, so that the first snapshot can come from it. The
    // other store starts without one and reads for itself.
    ahead.readFirstFrom(std::move(read));
    ahead.start();
    store.start();
    ASSERT_TRUE(waitUntil([&] { return ahead.snapshotVersion() == 1 && store.snapshotVersion() == 1; }));
    EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("snapshot.count.ahead")).size(), 1u);
    const auto sameCounts = [&] {
        // Equal counts would also result if both stores had counted nothing, hence the check that
        // the tag counts are not empty.
        EXPECT_EQ(ahead.snapshot(), store.snapshot());
        EXPECT_EQ(ahead.tagCounts(), store.tagCounts());
        EXPECT_FALSE(ahead.tagCounts().isEmpty());
        for (const char* id : {"p", "q"})
            EXPECT_EQ(ahead.projectTally(ID<Project>(id)), store.projectTally(ID<Project>(id))) << id;
        EXPECT_EQ(ahead.listedCounts(std::nullopt), store.listedCounts(std::nullopt));
    };
    sameCounts();
    putTagged("t-20", {"calls"});
    // Both stores watch the same database, so the one commit brings each to version 2. Comparing
    // them while one still lagged would fail for no reason.
    ASSERT_TRUE(waitUntil([&] { return ahead.snapshotVersion() == 2 && store.snapshotVersion() == 2; }));
    sameCounts();
}

TEST_F(WorkspaceStoreTest, StartingUpgradesLegacySeriesBeforeTheFirstSnapshot) {
    // A series stored by an older version: rule revision 0 and rule text not yet in canonical form.
    TaskItem legacy = task("legacy");
    legacy.isTemplate = true;
    legacy.rare.set(&TaskRareFields::ruleRev, 0);
    RecurrenceRule rule;
    rule.rruleString = QStringLiteral("freq=weekly;interval=1");
    rule.dtstart = DayDate{2024, 5, 1};
    legacy.rare.set(&TaskRareFields::recurrence, rule);
    put(legacy);

    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));

    // The first snapshot comes after the upgrades, so this read needs no further wait. It fetches
    // the task together with the number of recorded upgrade names, or -1 if that is not an
    // integer; 2 means that both upgrades are recorded as done.
    const auto [upgraded, keys] = database->reader().read([](Connection& db) {
        const DatabaseValue done = db.fetchValue(
            QStringLiteral(R"(SELECT COUNT(*) FROM "one_shot" WHERE "name" IN (?, ?))"),
            {QStringLiteral("legacy-local-series"), QStringLiteral("legacy-recurrence-outbox")});
        return std::pair(*TaskQueries::fetchOne(db, ID<TaskItem>("legacy")),
                         done.integer() ? *done.integer() : -1);
    });
    // The revision goes from 0 to 1, and freq=weekly;interval=1 becomes FREQ=WEEKLY. The interval
    // can be dropped because one is the default.
    EXPECT_EQ(upgraded.rare->ruleRev, 1);
    EXPECT_EQ(upgraded.rare->recurrence->rruleString, QStringLiteral("FREQ=WEEKLY"));
    EXPECT_EQ(keys, 2);
}

// Every start writes the occurrences that came due, after the upgrades: a weekly series stored by an
// older version is brought to the rule-based form and caught up in the same start. The workspace file is
// opened afresh for each start, as the application does, and each slot is written once however often it
// is opened.
TEST_F(WorkspaceStoreTest, StartingWritesDueOccurrencesOncePerSlotAfterTheUpgrades) {
    const char* dailyId = "3d8f6a2c-5b1e-4c7d-9a0f-1e2d3c4b5a69";
    const char* weeklyId = "9e7d6c5b-4a3f-4e2d-8c1b-0a9f8e7d6c5b";
    TaskItem daily = task(dailyId);
    daily.isTemplate = true;
    // Revision 1 stands for a series already in the rule-based form, in contrast to the weekly one
    // below, so a single start has to deal with both kinds.
    daily.rare.edit().ruleRev = daily.rare.edit().ruleAckedRev = 1;
    RecurrenceRule everyDay;
    everyDay.rruleString = QStringLiteral("FREQ=DAILY");
    everyDay.dtstart = DayDate{2024, 5, 20};
    daily.rare.set(&TaskRareFields::recurrence, everyDay);
    put(daily);
    // Rule revision 0, no first day and no written-through day; its one occurrence has only a due day.
    TaskItem weekly = task(weeklyId);
    weekly.isTemplate = true;
    weekly.rare.set(&TaskRareFields::ruleRev, 0);
    RecurrenceRule everyWeek;
    everyWeek.rruleString = QStringLiteral("freq=weekly");
    weekly.rare.set(&TaskRareFields::recurrence, everyWeek);
    put(weekly);
    TaskItem written = task("written-by-an-older-version");
    written.rare.set(&TaskRareFields::templateId, ID<TaskItem>(weeklyId));
    written.dueDate = DayDate{2024, 5, 22};
    put(written);

    const QString path = dir.file(QStringLiteral("workspace.sqlite"));
    // Plays one application start at the given moment: a fresh connection, a store with its own
    // clock, and a wait for the first snapshot, which comes after the occurrences are written. The
    // shared snapshot it returns outlives the store, which is destroyed on return.
    const auto startAt = [&](const QDateTime& moment) {
        auto reopened = AppDatabase::atPath(path, APIEnvironment::prod);
        WorkspaceStore started(reopened, calendar, std::make_shared<ManualClock>(moment));
        started.start();
        EXPECT_TRUE(waitUntil([&] { return started.snapshotVersion() == 1; }));
        started.stop();
        return started.sharedSnapshot();
    };
    // Reads through the fixture's own database object and not through the store just started. An
    // occurrence without a slot shows up as a default DayDate and breaks the comparison. Sorting
    // makes the result independent of the row order.
    const auto writtenSlots = [&](const char* templateId) {
        std::vector<DayDate> days;
        for (const Synced<TaskItem>& row : database->reader().read([&](Connection& db) {
                 return MutationWriter::occurrenceRows(ID<TaskItem>(templateId), db);
             }))
            days.push_back(row.model.rare->occurrenceDate.value_or(DayDate{}));
        std::ranges::sort(days);
        return days;
    };
    // The last day is included when a step lands on it: 05-22 to 06-12 in steps of seven gives
    // 05-22, 05-29, 06-05 and 06-12. The step must be positive, or the loop does not end.
    const auto daysFrom = [](DayDate first, DayDate last, int step) {
        std::vector<DayDate> days;
        for (DayDate day = first; day <= last; day = day.addingDays(step))
            days.push_back(day);
        return days;
    };
    // An occurrence's id is computed from the template id and the slot, so the expected task can
    // be named in advance. A result of 1 rules out both a missing and a doubled occurrence.
    const auto lists = [](const WorkspaceSnapshot& snapshot, const char* templateId, DayDate slot) {
        const QString id =
            RecurrenceIdentity::occurrenceId(QString::fromUtf8(templateId), *PlainDate::fromDayDate(slot));
        return std::ranges::count_if(snapshot.tasks, [&](const TaskItem& t) { return t.id.rawValue == id; });
    };

    // Saturday 1 June: the daily series starts with today; the weekly one catches up its Wednesday.
    const auto first = startAt(at(2024, 6, 1, 10));
    EXPECT_EQ(writtenSlots(dailyId), (std::vector<DayDate>{{2024, 6, 1}}));
    // 05-22 is the occurrence that was stored with a due day alone and has now received its slot.
    // The next Wednesday is 05-29, and 06-05 is still to come.
    EXPECT_EQ(writtenSlots(weeklyId), (std::vector<DayDate>{{2024, 5, 22}, {2024, 5, 29}}));
    EXPECT_EQ(lists(*first, dailyId, {2024, 6, 1}), 1); // the first snapshot already lists them
    EXPECT_EQ(lists(*first, weeklyId, {2024, 5, 29}), 1);

    // Opened again eleven days later: every day and every Wednesday since.
    const auto second = startAt(at(2024, 6, 12, 10));
    EXPECT_EQ(writtenSlots(dailyId), daysFrom({2024, 6, 1}, {2024, 6, 12}, 1));
    EXPECT_EQ(writtenSlots(weeklyId), daysFrom({2024, 5, 22}, {2024, 6, 12}, 7));
    EXPECT_EQ(lists(*second, dailyId, {2024, 6, 12}), 1);
    EXPECT_EQ(lists(*second, weeklyId, {2024, 6, 12}), 1);
    // The rows are fetched with their sync data, so the later comparison notices a change there as
    // well as in the task.
    const auto templates = [&] {
        return database->reader().read([&](Connection& db) {
            return std::pair(*TaskQueries::fetchSynced(db, ID<TaskItem>(dailyId)),
                             *TaskQueries::fetchSynced(db, ID<TaskItem>(weeklyId)));
        });
    };
    const auto templatesBefore = templates();
    // Both rules record that they are written through 06-12, the day of this start, which is
    // itself a Wednesday and so also the last weekly slot.
    EXPECT_EQ(templatesBefore.first.model.rare->recurrence->materialisedThrough, (DayDate{2024, 6, 12}));
    EXPECT_EQ(templatesBefore.second.model.rare->recurrence->materialisedThrough, (DayDate{2024, 6, 12}));

    // Once more on the same day, and later that evening: nothing new, nothing rewritten.
    for (const QDateTime& moment : {at(2024, 6, 12, 10), at(2024, 6, 12, 20)}) {
        // 20:00 UTC is 22:00 in Berlin, so the second moment still falls on 12 June and no further
        // slot is due.
        startAt(moment);
        EXPECT_EQ(writtenSlots(dailyId), daysFrom({2024, 6, 1}, {2024, 6, 12}, 1));
        EXPECT_EQ(writtenSlots(weeklyId), daysFrom({2024, 5, 22}, {2024, 6, 12}, 7));
        EXPECT_EQ(templates(), templatesBefore);
    }
}

TEST_F(WorkspaceStoreTest, PublishesANewSnapshotAfterEachCommitFetchedOffTheMainThread) {
    put(task("a"));
    // Empties the shared recorder, so that the fetch and index intervals found below come from
    // this start.
    IntervalRecorder::shared().clear();
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));
    EXPECT_TRUE(hasTask("a"));
    EXPECT_FALSE(IntervalRecorder::shared().intervalsNamed(QStringLiteral("snapshot.fetch")).empty());
    EXPECT_FALSE(IntervalRecorder::shared().intervalsNamed(QStringLiteral("snapshot.index")).empty());

    // The hook and the signal are connected after the first snapshot has arrived, so they count
    // the second one alone.
    int hookRuns = 0;
    store.setDidChange([&] { ++hookRuns; });
    int snapshotChanges = 0;
    QObject::connect(&store, &WorkspaceStore::snapshotChanged, [&] { ++snapshotChanges; });
    commitTitle("b", "second");
    ASSERT_TRUE(waitUntil([&] { return hasTask("b"); }));
    EXPECT_EQ(store.snapshotVersion(), 2);
    EXPECT_EQ(snapshotChanges, 1);
    EXPECT_EQ(hookRuns, 1);
    // Indexes always belong to the snapshot they came with.
    EXPECT_EQ(store.indexes().snapshot, store.sharedSnapshot());
}

TEST_F(WorkspaceStoreTest, EqualConsecutiveSnapshotsAreSuppressed) {
    put(task("a"));
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));
    int versions = 0;
    QObject::connect(&store, &WorkspaceStore::snapshotVersionChanged, [&] { ++versions; });

    // Touches the task table without changing anything visible: tombstones are never shown.
    commitTitle("gone", "one", SyncState::deleted);
    commitTitle("gone", "two", SyncState::deleted);
    // Nothing visible should happen, so there is no condition to wait for. The test lets time pass
    // for an unwanted snapshot to arrive and then checks that the version stood still.
    test::settle(300);
    EXPECT_EQ(store.snapshotVersion(), 1);
    EXPECT_EQ(versions, 0);

    commitTitle("c", "visible");
    ASSERT_TRUE(waitUntil([&] { return hasTask("c"); }));
    // It is 2 and not 4, because the two suppressed tombstone commits used up no version.
    EXPECT_EQ(store.snapshotVersion(), 2);
}

TEST_F(WorkspaceStoreTest, AFailedFetchIsExposedAndTheObservationRestarts) {
    // Short delays between restarts let the observation come back well within the time the test
    // waits.
    store.setRestartBackoff(20ms, 80ms);
    put(task("a"));
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));

    // A row the reader cannot decode makes every fetch fail until it is repaired.
    database->writer().write([](Connection& db) {
        db.execute(QStringLiteral(R"(UPDATE task SET "tagIds" = 'not json' WHERE id = 'a')"));
    });
    ASSERT_TRUE(waitUntil([&] { return !store.observationFailure().isEmpty(); }));
    EXPECT_TRUE(hasTask("a")); // the last good snapshot stays
    const qint64 versionWhileFailing = store.snapshotVersion();

    put(task("a")); // repaired; the failed observation no longer listens, its restart picks this up
    put(task("b"));
    // Both conditions are needed: the new data has to arrive and the failure has to be cleared.
    // How many snapshots the restart and the two commits lead to depends on timing, so the next
    // check asks for a higher version and not for a certain one.
    ASSERT_TRUE(waitUntil([&] { return hasTask("b") && store.observationFailure().isEmpty(); }));
    EXPECT_GT(store.snapshotVersion(), versionWhileFailing);
    EXPECT_TRUE(store.isObserving());

    // A restart that read once and then stopped listening would pass the checks so far. This
    // further commit shows that it goes on observing.
    commitTitle("c", "after restart");
    EXPECT_TRUE(waitUntil([&] { return hasTask("c"); }));
}

TEST_F(WorkspaceStoreTest, StartSweepsExpiredTrashAndRunsTheStepsBeforeObserving) {
    // The two tasks lie one day on either side of thirty days in the trash: after 31 days a task
    // is swept, after 29 days it is kept.
    TaskItem expired = task("expired");
    expired.isTrashed = true;
    expired.rare.set(&TaskRareFields::trashedAt, clock->now().addDays(-31));
    put(expired);
    TaskItem kept = task("kept");
    kept.isTrashed = true;
    kept.rare.set(&TaskRareFields::trashedAt, clock->now().addDays(-29));
    put(kept);

    std::vector<QString> steps;
    bool offMainThread = true;
    // The steps add to the list on another thread while the test reads it on this one, so both
    // sides take the lock.
    std::mutex stepsMutex;
    const auto record = [&](const char* name) {
        // The name is captured by value, because the parameter of record no longer exists when the
        // step runs.
        return [&, name](const QDateTime& now, const Calendar&) {
            std::lock_guard lock(stepsMutex);
            // Once a step has run on the main thread this stays false, so a later step on another
            // thread cannot hide it.
            offMainThread =
                offMainThread && QThread::currentThread() != QCoreApplication::instance()->thread();
            steps.push_back(QString::fromUtf8(name) + u'@' + now.toString(Qt::ISODate));
        };
    };
    store.setPostMigrationUpgrades(record("upgrades"));
    store.setSeriesMaterialiser(record("series"));
    store.start();
    store.start(); // a second start does nothing
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));

    ASSERT_EQ(store.snapshot().trashedTasks.size(), 1u);
    EXPECT_EQ(store.snapshot().trashedTasks[0].id, ID<TaskItem>("kept"));
    {
        std::lock_guard lock(stepsMutex);
        // There are two entries although start was called twice. The upgrades come before the
        // series step, and both receive the clock's time.
        EXPECT_EQ(steps, (std::vector<QString>{QStringLiteral("upgrades@2024-06-01T10:00:00Z"),
                                               QStringLiteral("series@2024-06-01T10:00:00Z")}));
        EXPECT_TRUE(offMainThread);
    }

    // Stop and start again: the sweep and steps run once more and observation resumes.
    store.stop();
    EXPECT_FALSE(store.isObserving());
    store.start();
    // Four entries are two from the first start and two from the second. The lock is taken inside
    // the predicate and released between polls, which leaves the steps room to add theirs.
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard lock(stepsMutex);
        return steps.size() == 4;
    }));
    commitTitle("new", "after restart");
    EXPECT_TRUE(waitUntil([&] { return hasTask("new"); }));
}

// A running store writes the new day's occurrence when the day changes, and the snapshot shows it.
TEST_F(WorkspaceStoreTest, ADayChangeWritesTheNewDaysOccurrence) {
    const char* dailyId = "5a4b3c2d-1e0f-4a9b-8c7d-6e5f4a3b2c1d";
    TaskItem daily = task(dailyId);
    daily.isTemplate = true;
    daily.rare.edit().ruleRev = daily.rare.edit().ruleAckedRev = 1;
    RecurrenceRule everyDay;
    everyDay.rruleString = QStringLiteral("FREQ=DAILY");
    everyDay.dtstart = DayDate{2024, 5, 20};
    daily.rare.set(&TaskRareFields::recurrence, everyDay);
    put(daily);
    // The id follows from the template and the slot, so the test can ask for an occurrence that is
    // not written yet.
    const auto occurrence = [&](DayDate slot) {
        return ID<TaskItem>(
            RecurrenceIdentity::occurrenceId(QString::fromUtf8(dailyId), *PlainDate::fromDayDate(slot)));
    };
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.task(occurrence({2024, 6, 1})).has_value(); }));
    EXPECT_FALSE(store.task(occurrence({2024, 6, 2})));

    // 22:30 UTC is already the next day in Berlin.
    clock->set(at(2024, 6, 1, 22, 30));
    // The clock has to be moved before this call, because the notification makes the store work
    // out the current day again.
    dayChanges.notifyDayChanged();
    EXPECT_TRUE(waitUntil([&] { return store.task(occurrence({2024, 6, 2})).has_value(); }));
    EXPECT_EQ(store.today(), (DayDate{2024, 6, 2}));
}

TEST_F(WorkspaceStoreTest, DayChangesRefreshTodayRunTheHookAndMaterialiseAgain) {
    // Stands in for the step that writes occurrences and only counts its runs. The counter is
    // atomic because the step runs on another thread.
    std::atomic<int> materialised{0};
    store.setSeriesMaterialiser([&](const QDateTime&, const Calendar&) { ++materialised; });
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1 && materialised == 1; }));
    EXPECT_EQ(store.today(), (DayDate{2024, 6, 1}));

    int hookRuns = 0;
    store.setDidChange([&] { ++hookRuns; });
    // 22:30 UTC is already half past midnight of the next day in Berlin.
    clock->set(at(2024, 6, 1, 22, 30));
    dayChanges.notifyDayChanged();
    // The day and the hook are checked without waiting, so both must be done when notifyDayChanged
    // returns. The materialiser runs in the background and is waited for.
    EXPECT_EQ(store.today(), (DayDate{2024, 6, 2}));
    EXPECT_EQ(hookRuns, 1);
    ASSERT_TRUE(waitUntil([&] { return materialised == 2; }));

    // The same day again still runs the hook and the materialiser.
    dayChanges.notifyDayChanged();
    EXPECT_EQ(hookRuns, 2);
    EXPECT_TRUE(waitUntil([&] { return materialised == 3; }));
}

TEST_F(WorkspaceStoreTest, MirrorsAdoptWithoutHooksAndNeverObserve) {
    put(task("a"));
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));

    // A new mirror begins with the source's version and with the very same snapshot object, not an
    // equal copy. Starting it has no effect, since it gets its state from the source.
    auto mirror = WorkspaceStore::mirroring(store);
    EXPECT_TRUE(mirror->isMirror());
    EXPECT_EQ(mirror->snapshotVersion(), 1);
    EXPECT_EQ(mirror->sharedSnapshot(), store.sharedSnapshot());
    mirror->start();
    EXPECT_FALSE(mirror->isObserving());

    int mirrorHooks = 0;
    mirror->setDidChange([&] { ++mirrorHooks; });
    put(task("b"));
    ASSERT_TRUE(waitUntil([&] { return hasTask("b"); }));
    // The source has b by now and the mirror does not: a commit reaches a mirror through adopt and
    // not by itself.
    EXPECT_EQ(mirror->indexes().task(ID<TaskItem>("b")), nullptr);

    // A setting changed on the source travels with the next adopt, along with the snapshot, the
    // indexes and the version.
    store.setDueSoonDays(3);
    mirror->adopt(store);
    EXPECT_NE(mirror->indexes().task(ID<TaskItem>("b")), nullptr);
    EXPECT_EQ(mirror->snapshotVersion(), store.snapshotVersion());
    EXPECT_EQ(mirror->dueSoonDays(), 3);
    EXPECT_EQ(mirrorHooks, 0);

    // Adopting into the live store, or a mirror into itself, does nothing.
    const qint64 version = store.snapshotVersion();
    store.adopt(*mirror);
    mirror->adopt(*mirror);
    EXPECT_EQ(store.snapshotVersion(), version);
}

TEST_F(WorkspaceStoreTest, ExplicitLoadsCountEvenWhenNothingChanged) {
    put(task("a"));
    store.sweepTrashAndLoad();
    EXPECT_EQ(store.snapshotVersion(), 1);
    int snapshotChanges = 0;
    QObject::connect(&store, &WorkspaceStore::snapshotChanged, [&] { ++snapshotChanges; });
    int hookRuns = 0;
    store.setDidChange([&] { ++hookRuns; });
    store.sweepTrashAndLoad();
    // The second load finds the same data, so snapshotChanged stays silent, yet the version rises
    // and the hook runs. An observed commit that changes nothing visible would leave the version
    // alone.
    EXPECT_EQ(store.snapshotVersion(), 2);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(snapshotChanges, 0);
}

// The asynchronous load reads off the main thread: nothing changes until the read is back, then the store
// takes it as the synchronous one does; a failed read reaches the caller and leaves the store as it was.
TEST_F(WorkspaceStoreTest, AReloadAssignsTheReadOnceItIsBack) {
    put(task("a"));
    int hookRuns = 0;
    store.setDidChange([&] { ++hookRuns; });
    // The result of the read is taken in on the event loop, which has not run yet, so the store
    // still shows version 0. runTask then drives the loop until the task has finished.
    QCoro::Task<> reloading = store.reload();
    EXPECT_EQ(store.snapshotVersion(), 0);
    EXPECT_FALSE(hasTask("a"));
    test::runTask(std::move(reloading));
    EXPECT_TRUE(hasTask("a"));
    EXPECT_EQ(store.snapshotVersion(), 1);
    EXPECT_EQ(hookRuns, 1);

    // Nothing new still counts as a load.
    test::runTask(store.reload());
    EXPECT_EQ(store.snapshotVersion(), 2);
    EXPECT_EQ(hookRuns, 2);

    // A mirror reads but keeps what it adopted.
    const auto mirror = WorkspaceStore::mirroring(store);
    put(task("b"));
    test::runTask(mirror->reload());
    EXPECT_EQ(mirror->indexes().task(ID<TaskItem>("b")), nullptr);
    EXPECT_NE(mirror->indexes().task(ID<TaskItem>("a")), nullptr);

    // A store gone before its read is back is left alone.
    auto brief = std::make_unique<WorkspaceStore>(database, calendar, clock);
    QCoro::Task<> orphan = brief->reload();
    brief.reset();
    EXPECT_NO_THROW(test::runTask(std::move(orphan)));

    database->writer().writeWithoutTransaction(
        [](Connection& db) { db.execute(QStringLiteral("DROP TABLE task")); });
    EXPECT_ANY_THROW(test::runTask(store.reload()));
    // The version is still that of the last good load. b was committed before the table was
    // dropped, but only the mirror read it, so this store does not know it.
    EXPECT_EQ(store.snapshotVersion(), 2);
    EXPECT_TRUE(hasTask("a"));
    EXPECT_FALSE(hasTask("b"));
}

TEST_F(WorkspaceStoreTest, StartsWithoutTagsAndCounts) {
    EXPECT_TRUE(store.tagTree().isEmpty());
    EXPECT_TRUE(store.tagCounts().isEmpty());
    EXPECT_EQ(store.tagTree(), TagTree::empty());
    const auto mirror = WorkspaceStore::mirroring(store);
    EXPECT_TRUE(mirror->tagTree().isEmpty());
    EXPECT_TRUE(mirror->tagCounts().isEmpty());

    // A workspace without tags keeps both empty through a load.
    put(task("a"));
    store.sweepTrashAndLoad();
    EXPECT_TRUE(store.tagTree().isEmpty());
    EXPECT_TRUE(store.tagCounts().isEmpty());
}

TEST_F(WorkspaceStoreTest, TagTreeFollowsTagCommitsAndCountsFollowTaskCommits) {
    int treeChanges = 0;
    int countChanges = 0;
    int hookRuns = 0;
    QObject::connect(&store, &WorkspaceStore::tagTreeChanged, [&] { ++treeChanges; });
    QObject::connect(&store, &WorkspaceStore::tagCountsChanged, [&] { ++countChanges; });
    // The hook records the counts it sees while it runs, which shows whether they were already
    // current at that moment and not just after the load.
    std::string countsSeenByHook;
    store.setDidChange([&] {
        ++hookRuns;
        countsSeenByHook = test::describe(store.tagCounts());
    });

    struct Step {
        const char* name;
        std::function<void()> commit;
        std::string tree;
        // For each tag id, the open tasks that carry the tag itself, then after the slash those in
        // its whole branch, or a dash if it has no children. In p=1/2, y carries p directly and x
        // comes in through c. When the mirror puts m under p the total stays 2, because y carries
        // both tags and counts once.
        std::string counts;
        bool treeRebuilt;
        bool countsChanged;
    };
    const std::vector<Step> steps = {
        {"tags and tasks arrive",
         [&] {
             putTag("p", "Home"), putTag("c", "Calls", "p"), putTag("m", "Mail");
             putTagged("x", {"c"});
         },
         "Home,Calls,Mail", "c=1/- m=0/- p=0/1", true, true},
        {"only tasks change: recounted over the same tree",
         [&] {
             // x-done is completed, so c stays at 1. y raises m from 0 to 1 and p from 0/1 to 1/2.
             putTagged("y", {"p", "m"}), putTagged("x-done", {"c"}, true);
         },
         "Home,Calls,Mail", "c=1/- m=1/- p=1/2", false, true},
        {"neither tags nor tasks change", [&] { put(project("elsewhere")); }, "Home,Calls,Mail",
         "c=1/- m=1/- p=1/2", false, false},
        {"a mirror puts Mail under Home", [&] { putMirror("mm", "m", "p"); }, "Home,Calls,Mail",
         "c=1/- m=1/- p=1/2", true, false},
        {"a new tag under Mail", [&] { putTag("n", "News", "m"); }, "Home,Calls,Mail,News",
         "c=1/- m=1/1 n=0/- p=1/2", true, true},
        {"a renamed tag", [&] { putTag("c", "Alls", "p"); }, "Home,Alls,Mail,News", "c=1/- m=1/1 n=0/- p=1/2",
         true, false},
    };
    qint64 version = store.snapshotVersion();
    for (const Step& step : steps) {
        // The address stands for the tree object. A load that finds tags and mirrors unchanged
        // must keep the old object and not build an equal new one.
        const TagTree* treeBefore = &store.tagTree();
        treeChanges = countChanges = hookRuns = 0;
        IntervalRecorder::shared().clear();
        step.commit();
        // The store is not started in this test, so this one load takes in all commits of a step
        // together. The exact numbers of versions, signals and hook runs below depend on that.
        store.sweepTrashAndLoad();
        EXPECT_EQ(store.snapshotVersion(), ++version) << step.name;
        EXPECT_EQ(render(store.tagTree()), step.tree) << step.name;
        EXPECT_EQ(test::describe(store.tagCounts()), step.counts) << step.name;
        EXPECT_EQ(&store.tagTree() != treeBefore, step.treeRebuilt) << step.name;
        EXPECT_EQ(treeChanges, step.treeRebuilt ? 1 : 0) << step.name;
        EXPECT_EQ(countChanges, step.countsChanged ? 1 : 0) << step.name;
        // The tag state is refreshed before the one hook run of the assignment.
        EXPECT_EQ(hookRuns, 1) << step.name;
        EXPECT_EQ(countsSeenByHook, step.counts) << step.name;
        EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("snapshot.didSet")).size(), 1u)
            << step.name;
    }
    // The tag pages read the kept tree, mirrors included.
    EXPECT_EQ(store.tagAndDescendantIds(ID<Tag>("p")),
              (QSet<ID<Tag>>{ID<Tag>("p"), ID<Tag>("c"), ID<Tag>("m"), ID<Tag>("n")}));
}

TEST_F(WorkspaceStoreTest, TheObservationKeepsTheTagStateCurrent) {
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));
    putTag("p", "Home");
    putTagged("x", {"p"});
    // Waits for the counts and not for a version, because the two commits may arrive as one
    // snapshot or as two.
    ASSERT_TRUE(waitUntil([&] { return test::describe(store.tagCounts()) == "p=1/-"; }));
    EXPECT_EQ(render(store.tagTree()), "Home");
}

TEST_F(WorkspaceStoreTest, MirrorsAdoptTheTagStateWithoutHooks) {
    auto mirror = WorkspaceStore::mirroring(store);
    int mirrorHooks = 0;
    int treeChanges = 0;
    int countChanges = 0;
    mirror->setDidChange([&] { ++mirrorHooks; });
    QObject::connect(mirror.get(), &WorkspaceStore::tagTreeChanged, [&] { ++treeChanges; });
    QObject::connect(mirror.get(), &WorkspaceStore::tagCountsChanged, [&] { ++countChanges; });

    putTag("p", "Home");
    putTag("c", "Calls", "p");
    putTagged("x", {"c"});
    store.sweepTrashAndLoad();
    mirror->sweepTrashAndLoad(); // a mirror never assigns what it reads
    EXPECT_TRUE(mirror->tagTree().isEmpty());

    mirror->adopt(store);
    EXPECT_EQ(mirror->tagTree(), store.tagTree());
    EXPECT_EQ(mirror->tagCounts(), store.tagCounts());
    EXPECT_EQ(test::describe(mirror->tagCounts()), "c=1/- p=0/1");
    // When adopting, a mirror emits its own change signals, here one for the tree and one for the
    // counts, while its hook stays silent.
    EXPECT_EQ(treeChanges, 1);
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(mirrorHooks, 0);

    // Nothing new: adopting again notifies nothing.
    mirror->adopt(store);
    EXPECT_EQ(treeChanges, 1);
    EXPECT_EQ(countChanges, 1);

    // A new mirror starts from the source's tag state.
    const auto late = WorkspaceStore::mirroring(store);
    EXPECT_EQ(late->tagTree(), store.tagTree());
    EXPECT_EQ(late->tagCounts(), store.tagCounts());
    // The result includes the tag asked for besides its descendants, and the mirror answers from
    // the tree it was given without loading anything.
    EXPECT_EQ(late->tagAndDescendantIds(ID<Tag>("p")), (QSet<ID<Tag>>{ID<Tag>("p"), ID<Tag>("c")}));
}

} // namespace
} // namespace vorlenk
