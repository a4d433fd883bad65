/*
 * Builds the lookup tables of one workspace by different routes and requires them to agree, over
 * workspaces drawn from fixed seeds so that a failing round comes back on the next run.
 * randomIndexedSnapshot supplies the rows for three of the four tests, and expectSameIndexes is
 * the shared check on threaded, single-walk and carried-over builds. The tables point at rows, so
 * both sides of a comparison have to be built over the same snapshot object. A test's generator
 * runs on through its rounds, so an added or dropped draw changes the workspaces that follow.
 */
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/Grouping/GroupingRule.h"
#include "VorlenkCore/Lists/Grouping/TaskPlaces.h"
#include "VorlenkCore/Lists/ListTally.h"
#include "VorlenkCore/ReadModel/ListMembers.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "WorkspaceFixture.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>

namespace vorlenk {
namespace {

using test::WorkspaceFixture;

// Has to be the same day that indexedDay counts from, so that offset 0 means today when list
// membership is worked out.
const DayDate indexedToday{2024, 6, 1};

// Goes through QDate so that offsets cross month ends: -5 gives 27 May 2024 and 24 gives 25 June
// 2024.
DayDate indexedDay(int offset) {
    const QDate date = QDate(2024, 6, 1).addDays(offset);
    return DayDate{date.year(), date.month(), date.day()};
}

// A snapshot drawn at random, its rows split into the five lists and sorted as a read leaves them: tasks
// in every list, subtasks of live, logged, trashed and missing parents, tasks of live, trashed and
// missing projects and areas, repeated tags, repeated ids, headers, templates and their occurrences.
std::shared_ptr<const WorkspaceSnapshot> randomIndexedSnapshot(std::mt19937& random, int taskCount) {
    const auto chance = [&](int percent) { return int(random() % 100) < percent; };
    // Gives 0 to count - 1, so count must be above zero or the remainder is undefined.
    const auto pick = [&](int count) { return int(random() % unsigned(count)); };
    WorkspaceSnapshot snapshot;
    // Rows exist for a0 to a2, while references below draw from a0 to a3, so some name an area
    // that has no row.
    for (int i = 0; i < 3; ++i) {
        Area area;
        area.id = ID<Area>(QStringLiteral("a%1").arg(i));
        area.createdAt = area.updatedAt = WorkspaceFixture::at(2024, 1, 1);
        snapshot.areas.push_back(area);
    }
    // p0 to p5 get rows, p5 in the trash; tasks draw from p0 to p6, which makes p6 the missing
    // project.
    for (int i = 0; i < 6; ++i) {
        Project project = WorkspaceFixture::project(qPrintable(QStringLiteral("p%1").arg(i)));
        project.isTrashed = i == 5;
        project.isSomedayMaybe = i == 4;
        if (chance(60))
            project.areaId = ID<Area>(QStringLiteral("a%1").arg(pick(4)));
        snapshot.projects.push_back(project);
    }
    std::vector<TaskItem> tasks;
    for (int i = 0; i < taskCount; ++i) {
        // Now and then an id given before, so a repeated id keeps its first row.
        const int id = i > 0 && chance(2) ? pick(i) : i;
        TaskItem task = WorkspaceFixture::task(qPrintable(QStringLiteral("t%1").arg(id)));
        // Six zero-padded base 36 digits keep text order equal to number order: 36 becomes 000010.
        // Drawing from four times the task count still lets two tasks get the same rank, so the
        // tie-breaks are exercised too.
        task.order =
            LexoRank::fromRaw(QStringLiteral("0|%1").arg(pick(taskCount * 4), 6, 36, QLatin1Char('0')));
        // The parent number comes from the rows made so far, whatever state they were given, which
        // is how logged and trashed parents arise. One draw in ten names a gone- id that no task
        // has.
        if (i > 0 && chance(25))
            task.parentId = ID<TaskItem>(chance(90) ? QStringLiteral("t%1").arg(pick(i))
                                                    : QStringLiteral("gone-%1").arg(pick(5)));
        if (chance(50))
            task.projectId = ID<Project>(QStringLiteral("p%1").arg(pick(7)));
        else if (chance(40))
            task.areaId = ID<Area>(QStringLiteral("a%1").arg(pick(4)));
        // Seven of the eight draws set one placement; 7 sets none, so tasks without a placement of
        // their own occur as well.
        switch (pick(8)) {
        case 0:
            task.isInInbox = true;
            break;
        case 1:
            task.isInToday = true;
            break;
        case 2:
            task.startDate = indexedDay(pick(30) - 5);
            break;
        case 3:
            task.isInSomedayMaybe = true;
            break;
        case 4:
            task.isWaitingFor = true;
            break;
        case 5:
            task.isDelegated = true;
            break;
        case 6:
            task.isAnytime = true;
            break;
        default:
            break;
        }
        // Due days run from 7 days before today to 6 days after it, on both sides of the due-soon
        // windows of 0, 1 and 3 days.
        if (chance(30))
            task.dueDate = indexedDay(pick(14) - 7);
        // Up to three tags from three names, so one task can carry the same tag twice.
        for (int tag = pick(4); tag > 0; --tag)
            task.tagIds.push_back(ID<Tag>(QStringLiteral("g%1").arg(pick(3))));
        task.isCompleted = chance(10);
        // Logged implies completed here, but the trash is drawn apart, so a row can be logged and
        // trashed at once and taskListFor has to choose.
        task.isLogged = task.isCompleted && chance(50);
        task.isTrashed = chance(5);
        if (chance(3)) {
            task.isTemplate = true;
            task.parentId.reset();
        } else if (chance(10)) {
            // The id is that of some earlier number, template or not, so occurrences of plain
            // tasks are covered too. The lower bound of 1 keeps pick from dividing by zero on the
            // first row.
            task.rare.set(&TaskRareFields::templateId,
                          ID<TaskItem>(QStringLiteral("t%1").arg(pick(std::max(i, 1)))));
        }
        if (chance(3))
            task.type = TaskType::header;
        tasks.push_back(std::move(task));
    }
    // Sorting comes before the split, which keeps the order within each list. It is stable so that
    // rows with a repeated id and the same rank stay in the order they were drawn.
    std::stable_sort(tasks.begin(), tasks.end(), WorkspaceSnapshot::rankPrecedes);
    const QSet<ID<Project>> trashed = WorkspaceSnapshot::trashedProjectIds(snapshot.projects);
    std::array<std::vector<TaskItem>, WorkspaceSnapshot::taskLists.size()> lists;
    const auto& all = WorkspaceSnapshot::taskLists;
    for (TaskItem& task : tasks) {
        // The position found picks the bucket, so taskListFor has to return one of the members in
        // taskLists. It is looked up before the task is moved from.
        const auto list = std::find(all.begin(), all.end(), WorkspaceSnapshot::taskListFor(task, trashed));
        lists[size_t(list - all.begin())].push_back(std::move(task));
    }
    // Bucket and member share a position: lists[at] goes to the member that all[at] points to.
    for (size_t at = 0; at < all.size(); ++at)
        snapshot.*all[at] = TaskRows(std::move(lists[at]));
    return std::make_shared<const WorkspaceSnapshot>(std::move(snapshot));
}

// A table's entries by key, in key order, so two builds compare entry by entry.
template <class Key, class Value>
std::map<QString, Value> tableEntries(const LayeredHash<Key, Value>& table) {
    std::map<QString, Value> result;
    table.forEach([&](const Key& key, const Value& value) { result.emplace(key.rawValue, value); });
    return result;
}

// The same reading for tables kept in a QHash, so expectSameIndexes can use one name for both
// kinds of table.
template <class Key, class Value> std::map<QString, Value> tableEntries(const QHash<Key, Value>& table) {
    std::map<QString, Value> result;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        result.emplace(it.key().rawValue, it.value());
    return result;
}

// Compares the tables first and then asks both sides about each live row through the accessors.
// Row vectors compare by address, so equal rows from another snapshot object would count as
// different. For projectableSeries the number of entries is compared, not their contents.
void expectSameIndexes(const WorkspaceIndexes& built, const WorkspaceIndexes& expected) {
    EXPECT_EQ(tableEntries(built.tasksById), tableEntries(expected.tasksById));
    EXPECT_EQ(tableEntries(built.childrenByParent), tableEntries(expected.childrenByParent));
    EXPECT_EQ(tableEntries(built.topLevelTasksByProject), tableEntries(expected.topLevelTasksByProject));
    EXPECT_EQ(tableEntries(built.looseTasksByArea), tableEntries(expected.looseTasksByArea));
    EXPECT_EQ(tableEntries(built.tasksByTag), tableEntries(expected.tasksByTag));
    EXPECT_EQ(built.datedTasks, expected.datedTasks);
    EXPECT_EQ(tableEntries(built.openSeries), tableEntries(expected.openSeries));
    EXPECT_EQ(tableEntries(built.hiddenParentsById), tableEntries(expected.hiddenParentsById));
    EXPECT_EQ(tableEntries(built.templatesById), tableEntries(expected.templatesById));
    EXPECT_EQ(tableEntries(built.projectsById), tableEntries(expected.projectsById));
    EXPECT_EQ(tableEntries(built.projectsByArea), tableEntries(expected.projectsByArea));
    EXPECT_EQ(built.projectsWithoutArea, expected.projectsWithoutArea);
    EXPECT_EQ(built.projectableSeries.size(), expected.projectableSeries.size());
    for (const TaskItem& task : built.snapshot->tasks) {
        EXPECT_EQ(built.parent(task), expected.parent(task)) << task.id.rawValue.toStdString();
        const auto* children = built.childrenOf(&task);
        const auto* expectedChildren = expected.childrenOf(&task);
        // Both sides must agree on having children before either pointer is followed. A failure
        // here leaves this helper, not the calling test, which goes on with its next step.
        ASSERT_EQ(children == nullptr, expectedChildren == nullptr) << task.id.rawValue.toStdString();
        if (children) {
            EXPECT_EQ(*children, *expectedChildren) << task.id.rawValue.toStdString();
        }
        EXPECT_EQ(built.liveParentOf(&task), expected.liveParentOf(&task)) << task.id.rawValue.toStdString();
    }
}

// The indexes a fresh build walks on several threads at once equal those of one walk after another, and
// those carried over from an empty workspace by putting in every live row, a path of their own.
TEST(WorkspaceIndexesPropertyTest, AFreshBuildOnThreadsEqualsOneWalkAndRowsPutInOneByOne) {
    std::mt19937 random(61);
    // Covers no rows, a single row, and sizes at which the threads have real work to share.
    for (const int taskCount : {0, 1, 40, 300, 1200}) {
        SCOPED_TRACE(taskCount);
        const auto snapshot = randomIndexedSnapshot(random, taskCount);
        // The second argument settles the route whatever the workspace size: 0 for the threaded
        // build, the largest size_t for the single walk.
        const WorkspaceIndexes onThreads(snapshot, 0);
        const WorkspaceIndexes oneWalk(snapshot, std::numeric_limits<std::size_t>::max());
        std::vector<const TaskItem*> live;
        QSet<ID<TaskItem>> ids;
        // Seen from the empty workspace, hidden rows are new as well, so their ids go into the
        // set, while the row pointers handed over are those of live tasks. The pointers must lead
        // into this snapshot, as the tables are compared by address.
        for (const auto list : WorkspaceSnapshot::taskLists) {
            for (const TaskItem& task : (*snapshot).*list) {
                ids.insert(task.id);
                if (list == &WorkspaceSnapshot::tasks)
                    live.push_back(&task);
            }
        }
        const WorkspaceIndexes putIn(snapshot, *WorkspaceIndexes::empty(), {}, live, ids);
        expectSameIndexes(onThreads, oneWalk);
        expectSameIndexes(onThreads, putIn);
    }
}

std::vector<QString> memberIds(const ListMembers::Members& members) {
    std::vector<QString> result;
    for (const TaskItem* task : members)
        result.push_back(task->id.rawValue);
    return result;
}

// The members and counts made in one walk are the tasks each list holds task by task, with their places,
// and a tally that adds every task with its parent, whatever the workspace: subtasks of hidden or missing
// parents, tasks of trashed or missing projects, completed tasks and headers among them.
TEST(WorkspaceIndexesPropertyTest, MembersCountedInOneWalkEqualMembersAndATallyApart) {
    std::mt19937 random(62);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const auto snapshot = randomIndexedSnapshot(random, 50 + round * 40);
        const WorkspaceIndexes indexes(snapshot);
        for (const qint64 dueSoonDays : {0, 1, 3}) {
            // Starts empty and is filled by the ListMembers constructor below. It needs the same
            // day and window as the members, or the two would count by different rules.
            ListTally together(indexedToday, dueSoonDays);
            const ListMembers members(indexes, indexedToday, dueSoonDays, together);
            // The reference count: one add per live task, with the parent the indexes give for it.
            ListTally apart(indexedToday, dueSoonDays);
            for (const TaskItem& task : snapshot->tasks)
                apart.add(task, indexes.parent(task));
            EXPECT_EQ(together.counts(), apart.counts());
            const TaskPlaces places(snapshot->projects, snapshot->areas);
            for (const GtdList list : allGtdLists) {
                ListMembers::Members expected;
                ListMembers::Places expectedPlaces;
                for (const TaskItem& task : snapshot->tasks) {
                    if (!ListMembership::contains(task, list, indexes.parent(task), indexedToday,
                                                  dueSoonDays))
                        continue;
                    expected.push_back(&task);
                    // Places are gathered for grouped lists alone, at the same position as their
                    // task. For an ungrouped list the expected places stay empty, so placesOf has
                    // to be empty too.
                    if (GroupingRule::shouldGroup(list))
                        expectedPlaces.push_back(places.of(task));
                }
                // Ids come first because they read well in a failure. The pointer comparison after
                // it also catches a wrong row with the right id, which repeated ids make possible.
                EXPECT_EQ(memberIds(members.of(list)), memberIds(expected)) << toRaw(list).toStdString();
                EXPECT_EQ(members.of(list), expected) << toRaw(list).toStdString();
                EXPECT_EQ(members.placesOf(list), expectedPlaces) << toRaw(list).toStdString();
            }
        }
    }
}

// A commit that touches no hidden parent leaves the carried-over table of hidden parents the one it shares
// with the indexes before, rather than a copy of it made for each commit.
TEST(WorkspaceIndexesPropertyTest, CarriedOverIndexesShareTheHiddenParentsACommitLeftAlone) {
    TaskItem parent = WorkspaceFixture::task("logged-parent");
    // A logged parent lies outside the live list while its child stays in it, which is what puts
    // it in hiddenParentsById.
    parent.isCompleted = parent.isLogged = true;
    parent.completedAt = WorkspaceFixture::at(2024, 1, 2);
    TaskItem child = WorkspaceFixture::task("child");
    child.parentId = parent.id;
    TaskItem other = WorkspaceFixture::task("other");
    WorkspaceSnapshot first;
    first.tasks = TaskRows(std::vector<TaskItem>{child, other});
    first.loggedTasks = TaskRows(std::vector<TaskItem>{parent});
    const auto before = std::make_shared<const WorkspaceSnapshot>(first);
    const WorkspaceIndexes previous(before);
    // Makes sure there is an entry to share, so the sharing check below is not about an empty
    // table.
    ASSERT_EQ(previous.hiddenParentsById.size(), 1);

    TaskItem renamed = other;
    renamed.title = QStringLiteral("Renamed");
    WorkspaceSnapshot second = first;
    // Row 0 is handed on as the same object, so the child keeps its address across the commit;
    // just the renamed task gets a new row.
    second.tasks = TaskRows(
        std::vector<TaskRows::Row>{first.tasks.row(0), std::make_shared<const TaskItem>(std::move(renamed))});
    const auto after = std::make_shared<const WorkspaceSnapshot>(second);
    // A changed row is passed twice, the old one as leaving and the new one as arriving, with its
    // id in the reread set.
    const WorkspaceIndexes carried(after, previous, {&before->tasks[1]}, {&after->tasks[1]}, {other.id});

    // Equal contents would not show a copy, so the storage is checked here and the contents on the
    // next line.
    EXPECT_TRUE(carried.hiddenParentsById.isSharedWith(previous.hiddenParentsById));
    expectSameIndexes(carried, WorkspaceIndexes(after));
}

// Indexes carried over a commit that takes live rows out, gives others new days and adds new ones equal a
// fresh build of the commit's snapshot. A repeated id is left alone: the store never reads one.
TEST(WorkspaceIndexesPropertyTest, IndexesCarriedOverACommitEqualAFreshBuild) {
    std::mt19937 random(63);
    const auto pick = [&](int count) { return int(random() % unsigned(count)); };
    // One draw in three gives no day; the others run from 12 May to 10 July 2024.
    const auto someDay = [&]() -> std::optional<DayDate> {
        return pick(3) == 0 ? std::nullopt : std::optional(indexedDay(pick(60) - 20));
    };
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const auto before = randomIndexedSnapshot(random, 80 + round * 60);
        const WorkspaceIndexes previous(before);
        QHash<ID<TaskItem>, int> uses;
        for (const TaskItem& task : before->tasks)
            ++uses[task.id];
        std::vector<TaskRows::Row> rows;
        std::vector<const TaskItem*> left;
        std::vector<const TaskItem*> arrived;
        QSet<ID<TaskItem>> reread;
        for (const TaskRows::Row& row : before->tasks.rows()) {
            // 0 takes the row out, 1 replaces it with new days, and 2 to 5 keep it. Repeated ids
            // get 9, which also keeps them.
            const int step = uses.value(row->id) > 1 ? 9 : pick(6);
            if (step <= 1) {
                // These pointers stay good because the snapshot before the commit is held for the
                // whole round.
                left.push_back(row.get());
                reread.insert(row->id);
            }
            if (step == 1) {
                TaskItem changed = *row;
                changed.dueDate = someDay();
                changed.startDate = someDay();
                rows.push_back(std::make_shared<const TaskItem>(std::move(changed)));
                // Points at the task itself, which the shared pointer owns, so neither growth of
                // the vector nor the later sort moves it.
                arrived.push_back(rows.back().get());
            } else if (step > 1) {
                rows.push_back(row);
            }
        }
        for (int n = 0; n < 12; ++n) {
            TaskItem task = WorkspaceFixture::task(qPrintable(QStringLiteral("new-%1").arg(n)));
            // Ranks up to 3999 put the new rows among the old ones as well as after them.
            task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(pick(4000), 6, 36, QLatin1Char('0')));
            task.isAnytime = true;
            task.dueDate = someDay();
            task.startDate = someDay();
            rows.push_back(std::make_shared<const TaskItem>(std::move(task)));
            arrived.push_back(rows.back().get());
            reread.insert(rows.back()->id);
        }
        // New rows were appended, so rank order has to be restored. Changed rows keep their place,
        // since only their days differ.
        std::stable_sort(rows.begin(), rows.end(), [](const TaskRows::Row& a, const TaskRows::Row& b) {
            return WorkspaceSnapshot::rankPrecedes(*a, *b);
        });
        // The copy keeps the hidden lists, templates and projects as they were, so the commit
        // consists of live rows alone.
        WorkspaceSnapshot next = *before;
        next.tasks = TaskRows(std::move(rows));
        const auto after = std::make_shared<const WorkspaceSnapshot>(std::move(next));
        const WorkspaceIndexes carried(after, previous, left, arrived, reread);
        expectSameIndexes(carried, WorkspaceIndexes(after));
        // Keeps the comparison from passing with no dated tasks on either side.
        EXPECT_FALSE(carried.datedTasks.empty());
    }
}

} // namespace
} // namespace vorlenk
