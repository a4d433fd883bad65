#include "VorlenkCore/ReadModel/SnapshotFollower.h"

#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/SidebarCounts.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialisation.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/ListMembers.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"
#include "support/EventLoop.h"
#include "support/RandomMutations.h"

#include <QTimeZone>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <thread>

namespace vorlenk {
namespace {

using test::waitUntil;

// Index contents by value, so indexes over two equal snapshots compare equal.
template <class Key, class Value> QHash<Key, Value> values(const QHash<Key, const Value*>& lookup) {
    QHash<Key, Value> result;
    for (auto it = lookup.cbegin(); it != lookup.cend(); ++it)
        result.insert(it.key(), **it);
    return result;
}

template <class Key, class Value>
QHash<Key, std::vector<Value>> values(const QHash<Key, std::vector<const Value*>>& groups) {
    QHash<Key, std::vector<Value>> result;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        for (const Value* value : *it)
            result[it.key()].push_back(*value);
    }
    return result;
}

template <class Key, class Value> QHash<Key, Value> values(const LayeredHash<Key, const Value*>& lookup) {
    QHash<Key, Value> result;
    lookup.forEach([&](const Key& key, const Value* value) { result.insert(key, *value); });
    return result;
}

template <class Key, class Value>
QHash<Key, std::vector<Value>> values(const LayeredHash<Key, std::vector<const Value*>>& groups) {
    QHash<Key, std::vector<Value>> result;
    groups.forEach([&](const Key& key, const std::vector<const Value*>& rows) {
        for (const Value* value : rows)
            result[key].push_back(*value);
    });
    return result;
}

void expectEqualIndexes(const WorkspaceIndexes& a, const WorkspaceIndexes& b) {
    EXPECT_TRUE(values(a.tasksById) == values(b.tasksById));
    EXPECT_TRUE(values(a.childrenByParent) == values(b.childrenByParent));
    EXPECT_TRUE(values(a.topLevelTasksByProject) == values(b.topLevelTasksByProject));
    EXPECT_TRUE(values(a.looseTasksByArea) == values(b.looseTasksByArea));
    EXPECT_TRUE(values(a.tasksByTag) == values(b.tasksByTag));
    const auto rows = [](const std::vector<const TaskItem*>& pointers) {
        std::vector<TaskItem> result;
        for (const TaskItem* row : pointers)
            result.push_back(*row);
        return result;
    };
    EXPECT_TRUE(rows(a.datedTasks) == rows(b.datedTasks));
    EXPECT_TRUE(values(a.projectsById) == values(b.projectsById));
    EXPECT_TRUE(values(a.areasById) == values(b.areasById));
    EXPECT_TRUE(values(a.tagsById) == values(b.tagsById));
    EXPECT_TRUE(values(a.hiddenParentsById) == values(b.hiddenParentsById));
    EXPECT_TRUE(values(a.templatesById) == values(b.templatesById));
    EXPECT_TRUE(a.projectableSeries == b.projectableSeries);
    EXPECT_TRUE(values(a.openSeries) == values(b.openSeries));
    EXPECT_TRUE(values(a.attachmentsByTask) == values(b.attachmentsByTask));
    EXPECT_TRUE(values(a.attachmentsByProject) == values(b.attachmentsByProject));
    // The look-ups by row, asked of every row of both (equal) snapshots at the same place.
    const auto ids = [](const std::vector<const TaskItem*>* rows) {
        std::vector<QString> result;
        if (rows) {
            for (const TaskItem* row : *rows)
                result.push_back(row->id.rawValue);
        }
        return result;
    };
    const auto id = [](const TaskItem* row) { return row ? row->id.rawValue.toString() : QString(); };
    for (const WorkspaceSnapshot::TaskList list : WorkspaceSnapshot::taskLists) {
        const auto& rowsA = (*a.snapshot).*list;
        const auto& rowsB = (*b.snapshot).*list;
        ASSERT_EQ(rowsA.size(), rowsB.size());
        for (size_t i = 0; i < rowsA.size(); ++i) {
            EXPECT_EQ(ids(a.childrenOf(&rowsA[i])), ids(b.childrenOf(&rowsB[i])))
                << rowsA[i].id.rawValue.toStdString();
            EXPECT_EQ(id(a.liveParentOf(&rowsA[i])), id(b.liveParentOf(&rowsB[i])))
                << rowsA[i].id.rawValue.toStdString();
        }
    }
}

// Every task entry of the indexes is a row of their own snapshot, so none outlives it: an index moved over
// from the previous snapshot must point into the new one.
void expectRowsOfOwnSnapshot(const WorkspaceIndexes& indexes) {
    const WorkspaceSnapshot& s = *indexes.snapshot;
    QSet<const TaskItem*> own;
    for (const WorkspaceSnapshot::TaskList list : WorkspaceSnapshot::taskLists) {
        for (const TaskItem& row : s.*list)
            own.insert(&row);
    }
    const auto inLists = [&](const TaskItem* row) { return own.contains(row); };
    indexes.tasksById.forEach([&](const auto&, const TaskItem* row) {
        EXPECT_TRUE(inLists(row)) << row->id.rawValue.toStdString();
    });
    const auto groupRows = [&](const auto&, const std::vector<const TaskItem*>& rows) {
        for (const TaskItem* row : rows)
            EXPECT_TRUE(inLists(row)) << row->id.rawValue.toStdString();
    };
    indexes.childrenByParent.forEach(groupRows);
    indexes.openSeries.forEach(groupRows);
    indexes.topLevelTasksByProject.forEach(groupRows);
    indexes.looseTasksByArea.forEach(groupRows);
    indexes.tasksByTag.forEach(groupRows);
    groupRows(nullptr, indexes.datedTasks);
    for (const TaskItem* row : indexes.hiddenParentsById)
        EXPECT_TRUE(inLists(row)) << row->id.rawValue.toStdString();
}

class SnapshotFollowerTest : public ::testing::Test, protected test::WorkspaceFixture {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));

    static TaskItem ranked(const QString& id, int rank) { return sometimesRanked(id, rank, 7); }

    // Two areas, four projects (one in an area), three tags (one nested), thirty tasks in every state.
    void seed() {
        database->writer().write([&](Connection& db) {
            writeAreas(db, 2);
            for (int p = 0; p < 4; ++p) {
                Project project = WorkspaceFixture::project("p");
                project.id = ID<Project>(QStringLiteral("project-%1").arg(p));
                project.name = project.id.rawValue;
                if (p == 3)
                    project.areaId = ID<Area>("area-0");
                TableRows::insert(db,
                                  Synced<Project>{project, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
            }
            for (int t = 0; t < 3; ++t) {
                Tag tag;
                tag.id = ID<Tag>(QStringLiteral("tag-%1").arg(t));
                tag.name = tag.id.rawValue;
                if (t == 2)
                    tag.parentId = ID<Tag>("tag-0");
                tag.createdAt = tag.updatedAt = at(2024, 1, 1);
                TableRows::insert(db, Synced<Tag>{tag, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
            }
            for (int i = 0; i < 30; ++i) {
                TaskItem t = ranked(QStringLiteral("task-%1").arg(i), (i * 13) % 31);
                if (i % 3 == 0)
                    t.projectId = ID<Project>(QStringLiteral("project-%1").arg(i % 4));
                else if (i % 5 == 1)
                    t.areaId = ID<Area>("area-1");
                else
                    t.isInInbox = true;
                if (i % 4 == 0)
                    t.tagIds = {ID<Tag>(QStringLiteral("tag-%1").arg(i % 3))};
                if (i % 6 == 4)
                    t.parentId = ID<TaskItem>(QStringLiteral("task-%1").arg(i - 1));
                if (i % 11 == 5)
                    t.isLogged = t.isCompleted = true;
                if (i % 13 == 7) {
                    t.isTrashed = true;
                    t.rare.set(&TaskRareFields::trashedAt, at(2024, 5, 30));
                }
                if (i % 5 == 2)
                    t.dueDate = DayDate{2024, 6, 1 + i % 5};
                TableRows::insert(db, Synced<TaskItem>{t, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
            }
        });
    }
};

// After every commit of a random run of real mutations, the followed store holds what a full read gives:
// the snapshot, its indexes, the tag tree and counts, the list counts and the projects' progress.
TEST_F(SnapshotFollowerTest, FollowedStoreEqualsAFullReadAfterEveryCommit) {
    seed();
    UndoManager undo;
    MutationHandler handler(database, std::make_shared<NoSyncSignal>(), clock, &undo);
    // A daily series whose occurrences are written as the days pass.
    RecurrenceRule daily;
    daily.rruleString = QStringLiteral("FREQ=DAILY");
    daily.dtstart = DayDate{2024, 5, 28};
    TaskItem series = ranked(QStringLiteral("6f1c8f0e-1b2a-4c3d-9e8f-0a1b2c3d4e5f"), 3);
    series.isTemplate = true;
    series.rare.set(&TaskRareFields::recurrence, daily);
    series.projectId = ID<Project>("project-1");
    put(series);
    SeriesMaterialisation::materialiseSeries(*database, clock->now(), calendar);
    IntervalRecorder::shared().clear();
    WorkspaceStore store(database, calendar, clock);
    WorkspaceStore reference(database, calendar, clock);
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > 0; }));

    // Twenty-two kinds of step, the test's own three among them: the day passing at its place, and
    // commits from another thread interleaved.
    using Kind = test::RandomMutations::Kind;
    const std::vector<Kind> menu{
        Kind::create,          Kind::complete, Kind::complete,    Kind::rename,       Kind::assignToProject,
        Kind::assignToArea,    Kind::tagTwo,   Kind::createTag,   Kind::setTagParent, Kind::trash,
        Kind::trashProject,    Kind::undo,     Kind::undo,        Kind::redo,         Kind::moveProjects,
        Kind::completeProject, Kind::own,      Kind::deleteTasks, Kind::own,          Kind::updateProject,
        Kind::createProject,   Kind::own,
    };
    constexpr int dayPasses = 16;
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return int(random() % unsigned(count)); };
        int created = 0;
        for (int step = 0; step < 40; ++step) {
            reference.sweepTrashAndLoad();
            const WorkspaceSnapshot& now = reference.snapshot();
            const auto anyTask = [&]() -> ID<TaskItem> {
                const auto& list = pick(4) == 0 && !now.trashedTasks.empty() ? now.trashedTasks : now.tasks;
                return list.empty() ? ID<TaskItem>("task-0") : list[size_t(pick(int(list.size())))].id;
            };
            const auto anyProject = [&] { return ID<Project>(QStringLiteral("project-%1").arg(pick(5))); };
            const auto anyTag = [&] { return ID<Tag>(QStringLiteral("tag-%1").arg(pick(4))); };
            test::RandomMutations edits(
                random, handler, &undo, menu,
                {.anyTask = anyTask,
                 .anyProject = anyProject,
                 .anyArea = [] { return ID<Area>("area-0"); },
                 .newTask =
                     [&] {
                         TaskItem t = ranked(QStringLiteral("new-%1-%2").arg(seed).arg(++created), pick(40));
                         if (pick(2))
                             t.projectId = anyProject();
                         return t;
                     },
                 .anyTag = anyTag,
                 .newTag =
                     [&] {
                         Tag tag;
                         tag.id = ID<Tag>(QStringLiteral("tag-%1").arg(3));
                         tag.name = QStringLiteral("made %1").arg(step);
                         tag.createdAt = tag.updatedAt = clock->now();
                         return tag;
                     },
                 .newProject =
                     [&] {
                         // Ranked before the others, so every project after it moves along.
                         Project made = WorkspaceFixture::project("p");
                         made.id = ID<Project>(QStringLiteral("made-%1-%2").arg(seed).arg(step));
                         made.order = LexoRank::fromRaw(QStringLiteral("0|0000"));
                         return made;
                     },
                 .moveToArea = [] { return ID<Area>("area-1"); }});
            const int place = edits.next();
            const bool dayPassed = place == dayPasses;
            std::string what = std::to_string(place);
            try {
                if (dayPassed) {
                    // The series writes its due occurrences.
                    clock->advance(86400 * 1000);
                    store.refreshToday();
                    reference.refreshToday();
                    SeriesMaterialisation::materialiseSeries(*database, clock->now(), calendar);
                } else if (!edits.apply(place, step)) {
                    // Commits from another thread interleaved with one from this one.
                    const ID<TaskItem> other = anyTask();
                    std::thread writer([&] {
                        for (int i = 0; i < 3; ++i) {
                            database->writer().write([&](Connection& db) {
                                db.execute(QStringLiteral(R"(UPDATE "task" SET "title" = ? WHERE "id" = ?)"),
                                           {QStringLiteral("from a thread %1").arg(i), other.rawValue});
                            });
                        }
                    });
                    handler.apply(Mutation::SetCompleted{{anyTask()}, true});
                    writer.join();
                }
            } catch (const std::exception& refused) {
                what += std::string(" refused: ") + refused.what();
            }
            reference.sweepTrashAndLoad();
            const bool caughtUp = waitUntil([&] { return store.snapshot() == reference.snapshot(); });
            ASSERT_TRUE(caughtUp) << "seed " << seed << " step " << step << " mutation " << what;
            expectEqualIndexes(store.indexes(), reference.indexes());
            expectRowsOfOwnSnapshot(store.indexes());
            EXPECT_EQ(store.tagTree(), reference.tagTree()) << "seed " << seed << " step " << step;
            EXPECT_EQ(store.tagCounts(), reference.tagCounts()) << "seed " << seed << " step " << step;
            EXPECT_EQ(store.makeListCounts(std::nullopt), reference.makeListCounts(std::nullopt))
                << "seed " << seed << " step " << step;
            // The counts the sidebar reads were followed off the main thread: none is made here, except
            // after the day changed under a snapshot that did not.
            const auto countedHere = [] {
                return IntervalRecorder::shared().intervalsNamed(QStringLiteral("sidebar.count")).size();
            };
            const size_t counted = countedHere();
            const auto expected = reference.listedCounts(std::nullopt);
            for (const GtdList list : allGtdLists) {
                const auto it = expected.find(list);
                EXPECT_EQ(store.outstanding(list),
                          it == expected.end() ? OutstandingCount::zero() : it->second)
                    << "seed " << seed << " step " << step << " list " << toRaw(list).toStdString();
            }
            if (!dayPassed) {
                EXPECT_EQ(countedHere(), counted)
                    << "seed " << seed << " step " << step << " counted on the main thread";
            }
            // So was every project's progress the sidebar's rings read: a fresh tally's, project by project,
            // those without counted tasks at nothing.
            const auto talliedHere = [] {
                return IntervalRecorder::shared()
                    .intervalsNamed(QStringLiteral("sidebar.projectTally"))
                    .size();
            };
            const size_t tallied = talliedHere();
            const auto tallies = SidebarCounts::projects(reference.snapshot().tasks,
                                                         reference.snapshot().loggedTasks, reference.today());
            QSet<ID<Project>> projects(tallies.keyBegin(), tallies.keyEnd());
            for (const Project& project : reference.snapshot().projects)
                projects.insert(project.id);
            for (const ID<Project>& project : projects)
                EXPECT_EQ(store.projectTally(project), tallies.value(project))
                    << "seed " << seed << " step " << step << " project " << project.rawValue.toStdString();
            if (!dayPassed) {
                EXPECT_EQ(talliedHere(), tallied)
                    << "seed " << seed << " step " << step << " tallied on the main thread";
            }
            // So were the members the list pages walk: each list holds what testing every task gives, in
            // the same order.
            const auto gatheredHere = [] {
                return IntervalRecorder::shared().intervalsNamed(QStringLiteral("list.members")).size();
            };
            const size_t gathered = gatheredHere();
            std::map<GtdList, std::vector<TaskItem>> followedMembers;
            QSet<const TaskItem*> ownRows;
            for (const TaskItem& row : store.snapshot().tasks)
                ownRows.insert(&row);
            for (const GtdList list : allGtdLists) {
                const SnapshotTasks members = store.tasksIn(list);
                followedMembers[list] = members.toVector();
                // Rows of the snapshot shown, never of one before it.
                for (const TaskItem* row : members.items())
                    EXPECT_TRUE(ownRows.contains(row)) << row->id.rawValue.toStdString();
            }
            if (!dayPassed) {
                EXPECT_EQ(gatheredHere(), gathered)
                    << "seed " << seed << " step " << step << " members gathered on the main thread";
            }
            for (const GtdList list : allGtdLists) {
                std::vector<TaskItem> tested;
                for (const TaskItem& task : reference.snapshot().tasks) {
                    if (ListMembership::contains(task, list, reference.indexes().parent(task),
                                                 reference.today(), reference.dueSoonDays()))
                        tested.push_back(task);
                }
                if (list == GtdList::upcoming)
                    tested = reference.tasksIn(list).toVector();
                EXPECT_EQ(followedMembers[list], tested)
                    << "seed " << seed << " step " << step << " list " << toRaw(list).toStdString();
            }
            // The places the grouped pages are made from moved on with the members: they are a fresh
            // build's, and the pages are those of the full read.
            const std::shared_ptr<const ListMembers> followedPlaces = store.listMembers();
            const ListMembers freshPlaces(store.indexes(), store.today(), store.dueSoonDays());
            for (const GtdList list : allGtdLists) {
                EXPECT_TRUE(followedPlaces->placesOf(list) == freshPlaces.placesOf(list))
                    << "seed " << seed << " step " << step << " list " << toRaw(list).toStdString();
                EXPECT_TRUE(store.groupedTasksIn(list) == reference.groupedTasksIn(list))
                    << "seed " << seed << " step " << step << " list " << toRaw(list).toStdString();
            }
            if (HasFailure()) {
                ADD_FAILURE() << "failing seed " << seed << " at step " << step << " mutation " << what;
                return;
            }
        }
    }
    // The commits were followed by their rows, not read afresh each time.
    EXPECT_GT(IntervalRecorder::shared().intervalsNamed(QStringLiteral("snapshot.follow")).size(),
              IntervalRecorder::shared().intervalsNamed(QStringLiteral("snapshot.fetch")).size());
}

// A subtask leaves every list when its parent goes to the trash or the logbook, though its own row stays as
// it was: the counts the sidebar reads, followed off the main thread, follow it out and back in.
TEST_F(SnapshotFollowerTest, ListCountsFollowSubtasksWhoseParentChanged) {
    TaskItem parent = ranked(QStringLiteral("parent"), 1);
    parent.isInInbox = true;
    TaskItem child = ranked(QStringLiteral("child"), 2);
    child.isInInbox = true;
    child.parentId = ID<TaskItem>("parent");
    child.dueDate = DayDate{2024, 5, 1};
    put(parent);
    put(child);
    WorkspaceStore store(database, calendar, clock);
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > 0; }));
    EXPECT_EQ(store.outstanding(GtdList::inbox), (OutstandingCount{2, 1}));

    TaskItem trashed = parent;
    trashed.isTrashed = true;
    trashed.rare.set(&TaskRareFields::trashedAt, at(2024, 5, 30));
    TaskItem logged = parent;
    logged.isCompleted = logged.isLogged = true;
    logged.completedAt = at(2024, 5, 30);
    TaskItem elsewhere = parent;
    elsewhere.isInInbox = false;
    elsewhere.isInSomedayMaybe = true;
    struct Case {
        const char* what;
        TaskItem parentRow;
        OutstandingCount inbox;
    };
    for (const Case& c : {Case{"parent trashed", trashed, {0, 0}}, Case{"parent restored", parent, {2, 1}},
                          Case{"parent logged", logged, {0, 0}}, Case{"parent reopened", parent, {2, 1}},
                          Case{"parent moved to Someday", elsewhere, {1, 1}}}) {
        SCOPED_TRACE(c.what);
        const qint64 version = store.snapshotVersion();
        put(c.parentRow);
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > version; }));
        const size_t counted =
            IntervalRecorder::shared().intervalsNamed(QStringLiteral("sidebar.count")).size();
        EXPECT_EQ(store.outstanding(GtdList::inbox), c.inbox);
        EXPECT_EQ(store.outstanding(GtdList::inbox), store.makeListCounts(std::nullopt)[GtdList::inbox]);
        EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("sidebar.count")).size(), counted)
            << "counted on the main thread";
    }
}

// What a follower reads each step, driven by hand with the changes the pool reports.
// Run with full reads on the caller's connection, and split in parts on connections of their own.
class FollowerSteps : public SnapshotFollowerTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            follower = SnapshotFollower(database->pool(), 0);
        seed();
        token = database->pool()->addChangeObserver([this](const DatabaseChanges& c) { changes.merge(c); });
    }
    void TearDown() override { database->pool()->removeTransactionObserver(token); }

    SnapshotFollower::Step step(bool withChanges = true) {
        auto result = database->reader().read(
            [&](Connection& db) { return follower.next(db, withChanges ? &changes : nullptr); });
        changes = {};
        const WorkspaceSnapshot full =
            database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
        EXPECT_EQ(*result.snapshot, full);
        // The indexes, whether built afresh or moved over from the previous step, are a fresh build's.
        expectEqualIndexes(*result.indexes, WorkspaceIndexes(result.snapshot));
        expectRowsOfOwnSnapshot(*result.indexes);
        return result;
    }
    void rename(const QString& id, const QString& title) {
        database->writer().write([&](Connection& db) {
            db.execute(QStringLiteral(R"(UPDATE "task" SET "title" = ? WHERE "id" = ?)"), {title, id});
        });
    }

    SnapshotFollower follower;
    DatabaseChanges changes;
    int token = 0;
};

TEST_P(FollowerSteps, ReadsAfreshOnlyWhereAStepCannotBeTrusted) {
    EXPECT_TRUE(step(false).full) << "the first step";

    rename("task-1", "one");
    const auto followed = step();
    EXPECT_FALSE(followed.full);
    EXPECT_TRUE(followed.changed);

    rename("task-1", "one");
    const auto same = step();
    EXPECT_FALSE(same.full);
    EXPECT_FALSE(same.changed) << "a commit that rewrote what was there";
    EXPECT_EQ(same.snapshot, followed.snapshot);

    database->writer().write(
        [](Connection& db) { db.execute(QStringLiteral(R"(UPDATE "task" SET "title" = "title" || '!')")); });
    changes.rows.erase(QStringLiteral("task"));
    EXPECT_TRUE(step().full) << "rows not known";

    database->writer().write([](Connection& db) {
        for (size_t i = 0; i <= SnapshotFollower::taskRowLimit; ++i) {
            TaskItem t = ranked(QStringLiteral("bulk-%1").arg(i), int(i));
            TableRows::insert(db, Synced<TaskItem>{t, SyncMeta{SyncState::created, {}, {}, {}, 0, {}}});
        }
    });
    EXPECT_TRUE(step().full) << "more rows than the limit";

    database->writer().write(
        [](Connection& db) { db.execute(QStringLiteral(R"(CREATE TABLE "scratch" ("id" INTEGER))")); });
    rename("task-3", "three");
    EXPECT_TRUE(step().full) << "a schema change";

    rename("task-3", "three again");
    EXPECT_THROW(database->reader().read([&](Connection& db) {
        // Every statement of this step is interrupted.
        sqlite3_progress_handler(
            db.handle(), 1, [](void*) { return 1; }, nullptr);
        struct Restore {
            Connection& db;
            ~Restore() { sqlite3_progress_handler(db.handle(), 0, nullptr, nullptr); }
        } restore{db};
        return follower.next(db, &changes);
    }),
                 DatabaseError);
    EXPECT_TRUE(step().full) << "after a failed step";

    database->writer().write([](Connection& db) {
        db.execute(QStringLiteral(R"(UPDATE "project" SET "isTrashed" = 1 WHERE "id" = 'project-0')"));
    });
    const auto trashed = step();
    EXPECT_FALSE(trashed.full) << "a project going to the trash moves its tasks between lists";
    EXPECT_FALSE(trashed.snapshot->tasksUnderTrashedProjects.empty());

    database->writer().write([](Connection& db) {
        db.execute(QStringLiteral(R"(DELETE FROM "task" WHERE "id" = 'task-4')"));
        db.execute(
            QStringLiteral(R"(INSERT INTO "task_tags" ("taskId", "tagId") VALUES ('task-1', 'tag-1'))"));
    });
    EXPECT_FALSE(step().full) << "a deleted row, and a table the snapshot does not read";
}

// A commit changing more rows than a small table's limit, but a small share of a large table, is followed:
// reading those rows again costs less than reading the whole workspace, and the rows that stayed keep their
// identity for every page that follows the snapshot. Past that share, the step reads afresh.
TEST_P(FollowerSteps, FollowsABulkChangeToASmallShareOfALargeTable) {
    constexpr int rows = int(SnapshotFollower::taskRowLimit) * int(SnapshotFollower::followedShare) + 800;
    database->writer().write([](Connection& db) {
        for (int i = 0; i < rows; ++i) {
            TaskItem t = ranked(QStringLiteral("bulk-%1").arg(i), i);
            TableRows::insert(db, Synced<TaskItem>{t, SyncMeta{SyncState::created, {}, {}, {}, 0, {}}});
        }
    });
    const SnapshotFollower::Step first = step(false);
    const std::size_t share = first.snapshot->tasks.size() / SnapshotFollower::followedShare;
    ASSERT_GT(share, SnapshotFollower::taskRowLimit);
    const auto retitle = [&](std::size_t count) {
        database->writer().write([&](Connection& db) {
            db.execute(QStringLiteral(R"(UPDATE "task" SET "title" = "title" || '!' WHERE rowid IN
                                         (SELECT rowid FROM "task" WHERE "id" LIKE 'bulk-%' LIMIT ?))"),
                       {qint64(count)});
        });
    };

    retitle(share);
    const SnapshotFollower::Step followed = step();
    EXPECT_FALSE(followed.full) << "a share of the table within the limit";
    EXPECT_EQ(std::size_t(followed.reread.size()), share);
    const TaskItem* untouched = first.indexes->task(ID<TaskItem>(QStringLiteral("bulk-%1").arg(rows - 1)));
    EXPECT_EQ(followed.indexes->task(untouched->id), untouched) << "a row no commit touched is shared";

    retitle(share + 1);
    EXPECT_TRUE(step().full) << "past the share";
}

// A change to a task in step with the server also keeps the row as the server last saw it, in a table of
// its own the database writes beside the task: the step still reads that one task again, not the
// workspace. So does the change's undo, a later change to the same task, and a task deleted for good with
// the row kept for it.
TEST_P(FollowerSteps, FollowsACommitToASyncedTaskByThatTaskAlone) {
    UndoManager undo;
    MutationHandler handler(database, std::make_shared<NoSyncSignal>(), clock, &undo);
    step(false);
    const auto kept = [&](const QString& id) {
        const DatabaseValue count = database->reader().read([&](Connection& db) {
            return db.fetchValue(QStringLiteral(R"(SELECT count(*) FROM "sync_base" WHERE "recordId" = ?)"),
                                 {id});
        });
        return count.integer() ? *count.integer() : -1;
    };
    const QSet<ID<TaskItem>> one{ID<TaskItem>("task-1")};
    const auto expectFollowed = [&](const char* what) {
        const SnapshotFollower::Step followed = step();
        EXPECT_FALSE(followed.full) << what;
        EXPECT_TRUE(followed.changed) << what;
        EXPECT_EQ(followed.reread, one) << what;
        return followed;
    };

    handler.apply(Mutation::SetCompleted{{ID<TaskItem>("task-1")}, true});
    ASSERT_EQ(kept(QStringLiteral("task-1")), 1) << "the commit kept the server's row beside the task";
    expectFollowed("the completion");
    undo.undo();
    expectFollowed("its undo");
    handler.apply(Mutation::RenameTask{ID<TaskItem>("task-1"), QStringLiteral("Renamed")});
    expectFollowed("a later change");
    database->writer().write(
        [](Connection& db) { db.execute(QStringLiteral(R"(DELETE FROM "task" WHERE "id" = 'task-1')")); });
    EXPECT_EQ(kept(QStringLiteral("task-1")), 0) << "the kept row went with the task";
    expectFollowed("the task deleted for good");
}

// A whole read keeps few pages on the connections it runs on, and gives each its own cache size back.
TEST_P(FollowerSteps, AWholeReadGivesEveryConnectionItsCacheBack) {
    const DatabaseValue own(qint64(-1234));
    database->reader().read([&](Connection& db) {
        db.execute(QStringLiteral("PRAGMA cache_size = -1234"));
        follower.next(db, nullptr);
        EXPECT_EQ(db.fetchValue(QStringLiteral("PRAGMA cache_size")), own);
        db.execute(QStringLiteral("PRAGMA cache_size = -2000"));
    });
    database->pool()->readTogether(
        int(SnapshotFollower::maximumReadParts), [&](std::span<Connection* const> connections) {
            for (Connection* db : connections)
                EXPECT_EQ(db->fetchValue(QStringLiteral("PRAGMA cache_size")), DatabaseValue(qint64(-2000)));
        });
}

// While a whole read runs on one connection it keeps few pages there: on a workspace file of some
// megabytes, far more than the connection's own cache would hold, the connection holds no more than the
// small cache's worth of pages at any point of the read. Watched from inside the read, every few hundred
// steps of its statements, as the read lets go of its pages when it ends. (A read in parts sets the same
// size on each of its connections, which the pool hands out for the read alone.)
TEST_F(SnapshotFollowerTest, AWholeReadKeepsFewPagesOnItsConnectionWhileItRuns) {
    seed();
    database->writer().write([](Connection& db) {
        for (int i = 0; i < 3000; ++i) {
            TaskItem t = ranked(QStringLiteral("long-%1").arg(i), i);
            t.title = QString(800, QChar(u'a' + i % 26));
            TableRows::insert(db, Synced<TaskItem>{t, SyncMeta{SyncState::created, {}, {}, {}, 0, {}}});
        }
    });
    // The most page cache the connection held while watched.
    struct Watch {
        sqlite3* handle = nullptr;
        int most = 0;
    };
    const auto watched = [](Connection& db, const std::function<void()>& read) {
        Watch watch{db.handle(), 0};
        sqlite3_progress_handler(
            db.handle(), 200,
            [](void* context) {
                auto* w = static_cast<Watch*>(context);
                int current = 0;
                int highest = 0;
                sqlite3_db_status(w->handle, SQLITE_DBSTATUS_CACHE_USED, &current, &highest, 0);
                w->most = std::max(w->most, current);
                return 0;
            },
            &watch);
        read();
        sqlite3_progress_handler(db.handle(), 0, nullptr, nullptr);
        return watch.most;
    };
    // Room for the small cache's pages and their headers; the connection's own cache is 2 MB.
    constexpr int bound = 256 * 1024;
    SnapshotFollower follower;
    database->reader().read([&](Connection& db) {
        db.execute(QStringLiteral("PRAGMA cache_size = -2000"));
        const int most = watched(db, [&] { follower.next(db, nullptr); });
        EXPECT_GT(most, 0) << "the read was watched";
        EXPECT_LT(most, bound);
        // A read of the same rows with the connection's own cache holds far more: the bound tells them
        // apart.
        EXPECT_GT(
            watched(db, [&] { db.fetchValue(QStringLiteral(R"(SELECT SUM(LENGTH("title")) FROM "task")")); }),
            bound);
    });
}

// The follower's list of tables is the one a full read reads, and the caller's read answers for all of
// them also when the read ran on other connections: commits to any of them must reach the follower.
TEST_P(FollowerSteps, KnowsEveryTableAFullReadReads) {
    TableSet region;
    database->reader().read([&](Connection& db) {
        db.beginReadTracking(&region);
        WorkspaceSnapshot::fetch(db);
        db.endReadTracking();
    });
    EXPECT_EQ(region, SnapshotFollower::tablesRead());

    TableSet followed;
    database->reader().read([&](Connection& db) {
        db.beginReadTracking(&followed);
        follower.next(db, nullptr);
        db.endReadTracking();
    });
    EXPECT_EQ(followed, SnapshotFollower::tablesRead());
}

// Rows written straight to the table, the follower told of them by rowid alone, are followed as a full read
// gives them: rows inserted one past the highest, at rowids a deleted row had, far from the others and below
// them; rows deleted, marked deleted, given another id at the same rowid, and renamed.
TEST_P(FollowerSteps, FollowsRowsWrittenAtAnyRowid) {
    step(false);
    std::mt19937 random(GetParam() ? 11u : 7u);
    const auto pick = [&](qint64 count) { return qint64(random() % quint64(count)); };
    int made = 0;
    int followed = 0;
    for (int round = 0; round < 80; ++round) {
        std::string what;
        try {
            database->writer().write([&](Connection& db) {
                std::vector<std::pair<qint64, QString>> rows;
                db.forEach(
                    QStringLiteral(R"(SELECT rowid, "id" FROM "task" ORDER BY rowid)"), {},
                    [&](const Row& row) { rows.emplace_back(row.get<qint64>(0), row.get<QString>(1)); });
                const auto anyRow = [&] { return rows[std::size_t(pick(qint64(rows.size())))]; };
                const auto unused = [&](qint64 rowid) {
                    return std::none_of(rows.begin(), rows.end(),
                                        [&](const auto& row) { return row.first == rowid; });
                };
                // A commit may hold a few changes at once.
                for (qint64 change = 1 + pick(3); change > 0 && !rows.empty(); --change) {
                    const int kind = int(pick(8));
                    what += std::to_string(kind) + " ";
                    switch (kind) {
                    case 0:
                    case 1: {
                        TaskItem t = ranked(QStringLiteral("made-%1").arg(++made), int(pick(40)));
                        t.isInInbox = true;
                        TableRows::insert(
                            db, Synced<TaskItem>{t, SyncMeta{SyncState::created, {}, {}, {}, 0, {}}});
                        break;
                    }
                    case 2:
                        // The highest row goes, so the next one made takes its rowid.
                        db.execute(QStringLiteral(R"(DELETE FROM "task" WHERE rowid = ?)"),
                                   {rows.back().first});
                        break;
                    case 3:
                        db.execute(QStringLiteral(R"(DELETE FROM "task" WHERE "id" = ?)"), {anyRow().second});
                        break;
                    case 4: {
                        // A row made at a rowid of its own: far past the others, below them, or in a gap.
                        const QString id = QStringLiteral("placed-%1").arg(++made);
                        TaskItem t = ranked(id, int(pick(40)));
                        t.isInInbox = true;
                        TableRows::insert(
                            db, Synced<TaskItem>{t, SyncMeta{SyncState::created, {}, {}, {}, 0, {}}});
                        const qint64 to = std::array<qint64, 4>{
                            rows.back().first + 40 + pick(200), rows.back().first + 100000, -5 - pick(1000),
                            rows.front().first + pick(30)}[std::size_t(pick(4))];
                        if (unused(to))
                            db.execute(QStringLiteral(R"(UPDATE "task" SET rowid = ? WHERE "id" = ?)"),
                                       {to, id});
                        break;
                    }
                    case 5:
                        db.execute(QStringLiteral(R"(UPDATE "task" SET "id" = ? WHERE "id" = ?)"),
                                   {QStringLiteral("renumbered-%1").arg(++made), anyRow().second});
                        break;
                    case 6:
                        db.execute(QStringLiteral(R"(UPDATE "task" SET "syncState" = ? WHERE "id" = ?)"),
                                   {toRaw(SyncState::deleted), anyRow().second});
                        break;
                    default:
                        db.execute(QStringLiteral(R"(UPDATE "task" SET "title" = ? WHERE "id" = ?)"),
                                   {QStringLiteral("round %1").arg(round), anyRow().second});
                        break;
                    }
                    rows.clear();
                    db.forEach(
                        QStringLiteral(R"(SELECT rowid, "id" FROM "task" ORDER BY rowid)"), {},
                        [&](const Row& row) { rows.emplace_back(row.get<qint64>(0), row.get<QString>(1)); });
                }
            });
        } catch (const DatabaseError&) {
            // A change the table refused (an id its tags still name): nothing was committed.
            changes = {};
            continue;
        }
        SCOPED_TRACE(testing::Message() << "round " << round << " changes " << what);
        if (!step().full)
            ++followed;
        if (HasFailure())
            return;
    }
    EXPECT_GT(followed, 40) << "the commits were followed by their rows";
}

INSTANTIATE_TEST_SUITE_P(ReadInOneOrInParts, FollowerSteps, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InParts" : "InOne"; });

} // namespace
} // namespace vorlenk
