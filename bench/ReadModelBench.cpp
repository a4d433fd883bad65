// The read model on a 50,000-task workspace with 500 projects and 200 tags: from the commit of one
// mutation through the mutation handler (a completion, a title edit, a move between projects, a new task)
// until the store has published the new snapshot with its indexes, tag counts and list counts, beside a
// full read of the snapshot (on one connection, and split as the store splits one) and a raw sqlite3 read
// of the same rows in the same run; the memory a loaded snapshot takes per task; the contents and counts
// of Today and Anytime taken from a loaded snapshot; and the grouped Anytime and Upcoming pages.
#include "BenchRows.h"
#include "Platform/Clock/Clock.h"
#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/ListTally.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/ListMembers.h"
#include "VorlenkCore/ReadModel/SnapshotFollower.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Records/Tags/TagCounts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <optional>
#include <sqlite3.h>
#include <variant>

namespace {

using namespace vorlenk;

constexpr int taskCount = 50000;
constexpr int projectCount = 500;
constexpr int tagCount = 200;
const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());

// The shared spread over ten areas, with notes on every third task, the Inbox, Today and Someday
// besides, and every 97th task in the trash.
TaskItem sampleTask(int i) {
    TaskItem task = bench::BenchRows{now}.spreadTask(i, projectCount, 10, tagCount);
    if (i % 3 == 0)
        task.notes = QStringLiteral("Ask for the invoice.");
    if (!task.projectId && !task.areaId && i % 11 == 0)
        task.isInInbox = true;
    if (i % 9 == 0)
        task.isInToday = true;
    if (i % 13 == 0)
        task.isInSomedayMaybe = true;
    if (i % 97 == 0) {
        task.isTrashed = true;
        task.rare.set(&TaskRareFields::trashedAt, now.addDays(-2));
    }
    return task;
}

// One workspace file shared by every benchmark of the run.
struct Workspace {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database;

    Workspace() {
        database = AppDatabase::atPath(dir.filePath(QStringLiteral("bench.sqlite")), APIEnvironment::prod);
        const bench::BenchRows seedRows{now};
        const SyncMeta synced = seedRows.synced();
        database->writer().write([&](Connection& db) {
            // No project in an area; one in the trash.
            seedRows.writeProjects(db, projectCount, 0, [](Project& project) {
                project.isTrashed = project.id == bench::BenchRows::projectId(7);
            });
            seedRows.writeTags(db, tagCount);
            for (int i = 0; i < taskCount; ++i)
                TableRows::insert(db, Synced<TaskItem>{sampleTask(i), synced});
        });
    }
};

Workspace& workspace() {
    static Workspace shared;
    return shared;
}

using RawValue = std::variant<std::monostate, qint64, double, QString>;

// Every column of every visible row of the tables the snapshot reads, straight through sqlite3.
size_t rawRead(sqlite3* db) {
    static const char* const queries[] = {"SELECT * FROM task WHERE syncState <> 'deleted'",
                                          "SELECT * FROM project WHERE syncState <> 'deleted'",
                                          "SELECT * FROM area WHERE syncState <> 'deleted'",
                                          "SELECT * FROM tag WHERE syncState <> 'deleted'",
                                          "SELECT * FROM reminder WHERE syncState <> 'deleted'",
                                          "SELECT * FROM collection WHERE syncState <> 'deleted'",
                                          "SELECT * FROM plan WHERE syncState <> 'deleted'",
                                          "SELECT * FROM attachment WHERE syncState <> 'deleted'",
                                          "SELECT * FROM tag_mirror",
                                          "SELECT * FROM workspace LIMIT 1"};
    size_t rows = 0;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const char* sql : queries) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        std::vector<std::vector<RawValue>> table;
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<RawValue> row(static_cast<size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    row[size_t(c)] = qint64(sqlite3_column_int64(stmt, c));
                    break;
                case SQLITE_FLOAT:
                    row[size_t(c)] = sqlite3_column_double(stmt, c);
                    break;
                case SQLITE_NULL:
                    break;
                default:
                    row[size_t(c)] =
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                          sqlite3_column_bytes(stmt, c));
                }
            }
            table.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        rows += table.size();
        benchmark::DoNotOptimize(table);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return rows;
}

void BM_RawReadOfTheSameRows(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(workspace().database->pool()->path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(rawRead(db));
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOfTheSameRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a full read costs per commit off the main thread: the snapshot, its indexes and its tag counts.
double fullReadMs = 0;

void BM_FullSnapshotRead(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto snapshot = std::make_shared<const WorkspaceSnapshot>(
            workspace().database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); }));
        const WorkspaceIndexes indexes(snapshot);
        const TagTree tree = TagTree::build(snapshot->tags, snapshot->tagMirrors);
        benchmark::DoNotOptimize(TagCounts::counts(snapshot->tasks, tree));
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    fullReadMs = total / double(state.iterations());
}
BENCHMARK(BM_FullSnapshotRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// A full read as the store makes one when it cannot follow a commit by its rows: split across connections
// of the file's pool as the machine's threads allow, with the snapshot's indexes. What a followed commit
// is weighed against within one run, on a machine of any number of threads.
void BM_FollowerFullRead(benchmark::State& state) {
    const std::shared_ptr<AppDatabase>& database = workspace().database;
    SnapshotFollower follower(database->pool());
    for (auto _ : state) {
        const SnapshotFollower::Step step =
            database->reader().read([&](Connection& db) { return follower.next(db, nullptr); });
        benchmark::DoNotOptimize(step.indexes.get());
    }
}
BENCHMARK(BM_FollowerFullRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// Heap bytes in use: the arena's and those of blocks large enough to be mapped on their own.
size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap bytes per task that a loaded snapshot holds with its indexes, and the indexes' share of them.
void BM_SnapshotMemory(benchmark::State& state) {
    double perTask = 0;
    double indexesPerTask = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = heapInUse();
        {
            auto snapshot = std::make_shared<const WorkspaceSnapshot>(workspace().database->reader().read(
                [](Connection& db) { return WorkspaceSnapshot::fetch(db); }));
            const size_t read = heapInUse();
            auto indexes = std::make_shared<const WorkspaceIndexes>(snapshot);
            const size_t after = heapInUse();
            const size_t tasks = snapshot->tasks.size() + snapshot->loggedTasks.size() +
                                 snapshot->trashedTasks.size() + snapshot->tasksUnderTrashedProjects.size() +
                                 snapshot->templates.size();
            perTask = double(after - before) / double(tasks);
            indexesPerTask = double(after - read) / double(tasks);
        }
    }
    state.counters["bytes_per_task"] = perTask;
    state.counters["index_bytes_per_task"] = indexesPerTask;
}
BENCHMARK(BM_SnapshotMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

enum class Edit { completion, title, move, creation };

const char* editName(Edit edit) {
    switch (edit) {
    case Edit::completion:
        return "completion";
    case Edit::title:
        return "title";
    case Edit::move:
        return "move";
    case Edit::creation:
        return "new task";
    }
    return "";
}

// Timed from the end of the commit until the store has published the snapshot and the sidebar's list counts
// are read from it.
void BM_CommitToPublishedSnapshot(benchmark::State& state) {
    const auto edit = Edit(state.range(0));
    auto clock = std::make_shared<ManualClock>(now);
    WorkspaceStore store(workspace().database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock);
    MutationHandler handler(workspace().database, std::make_shared<NoSyncSignal>(), clock);
    store.start();
    const auto waitFor = [&](qint64 version) {
        QDeadlineTimer deadline(60000);
        while (store.snapshotVersion() < version && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    };
    waitFor(1);
    // Kept across runs, so a repeated run never writes what the file already holds.
    static int round = 0;
    double commitMs = 0;
    IntervalRecorder::shared().clear();
    int step = 0;
    for (auto _ : state) {
        const qint64 next = store.snapshotVersion() + 1;
        ++round;
        // Open top-level tasks of live projects; a completion reopens its task on the next step.
        int index = 2 + 12 * ((edit == Edit::completion ? step / 2 : round) % 4000);
        while (index % 23 == 0 || index % 97 == 0 || index % projectCount == 7)
            index += 12;
        const bool complete = step++ % 2 == 0;
        const auto taskId = sampleTask(index).id;
        const Mutation mutation = [&]() -> Mutation {
            switch (edit) {
            case Edit::completion:
                return Mutation::SetCompleted{{taskId}, complete};
            case Edit::title:
                return Mutation::RenameTask{taskId, QStringLiteral("Renamed %1").arg(round)};
            case Edit::move:
                return Mutation::AssignToProject{
                    {taskId}, ID<Project>(QStringLiteral("project-%1").arg(round % 2 ? 11 : 13))};
            case Edit::creation:
                break;
            }
            TaskItem task;
            task.id = ID<TaskItem>::generate();
            task.title = QStringLiteral("New task %1").arg(round);
            task.projectId = ID<Project>(QStringLiteral("project-11"));
            task.createdAt = now;
            task.updatedAt = now;
            return Mutation::CreateTask{task, std::nullopt};
        }();
        const auto begin = std::chrono::steady_clock::now();
        handler.apply(mutation);
        const auto committed = std::chrono::steady_clock::now();
        waitFor(next);
        benchmark::DoNotOptimize(store.tagCounts().size());
        // As the sidebar reads them.
        for (const GtdList list : allGtdLists)
            benchmark::DoNotOptimize(store.outstanding(list));
        const auto published = std::chrono::steady_clock::now();
        commitMs += std::chrono::duration<double, std::milli>(committed - begin).count();
        state.SetIterationTime(std::chrono::duration<double>(published - committed).count());
    }
    store.stop();
    state.SetLabel(editName(edit));
    state.counters["commit_ms"] = commitMs / double(state.iterations());
    // Where the time goes off the main thread, in milliseconds per commit that did it.
    for (const char* name : {"snapshot.fetch", "snapshot.follow", "snapshot.index", "snapshot.didSet"}) {
        const auto intervals = IntervalRecorder::shared().intervalsNamed(QString::fromLatin1(name));
        std::chrono::nanoseconds total{};
        for (const RecordedInterval& interval : intervals)
            total += interval.duration;
        if (!intervals.empty())
            state.counters[name] = double(total.count()) / 1e6 / double(intervals.size());
    }
}
BENCHMARK(BM_CommitToPublishedSnapshot)
    ->DenseRange(0, 3)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

WorkspaceStore& loadedStore() {
    static auto clock = std::make_shared<ManualClock>(now);
    static WorkspaceStore store(workspace().database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock);
    if (store.snapshotVersion() == 0)
        store.sweepTrashAndLoad();
    return store;
}

void BM_ListContents(benchmark::State& state) {
    const WorkspaceStore& store = loadedStore();
    const auto list = GtdList(state.range(0));
    size_t size = 0;
    for (auto _ : state) {
        auto tasks = store.tasksIn(list);
        size = tasks.size();
        benchmark::DoNotOptimize(tasks);
    }
    state.counters["tasks"] = double(size);
    state.SetLabel(toRaw(list).toStdString());
}
BENCHMARK(BM_ListContents)
    ->Arg(int(GtdList::today))
    ->Arg(int(GtdList::anytime))
    ->Unit(benchmark::kMillisecond);

void BM_ListCounts(benchmark::State& state) {
    const WorkspaceStore& store = loadedStore();
    const auto list = GtdList(state.range(0));
    qint64 count = 0;
    for (auto _ : state) {
        // Built afresh each time, as on the first read after a new snapshot.
        const auto counts = store.makeListCounts(std::nullopt);
        count = counts.count(list) ? counts.at(list).total : 0;
        benchmark::DoNotOptimize(count);
    }
    state.counters["count"] = double(count);
    state.SetLabel(toRaw(list).toStdString());
}
BENCHMARK(BM_ListCounts)->Arg(int(GtdList::today))->Arg(int(GtdList::anytime))->Unit(benchmark::kMillisecond);

void BM_GroupedListContents(benchmark::State& state) {
    const WorkspaceStore& store = loadedStore();
    const auto list = GtdList(state.range(0));
    for (auto _ : state) {
        auto grouped = store.groupedTasksIn(list);
        benchmark::DoNotOptimize(grouped);
    }
    state.SetLabel(toRaw(list).toStdString());
}
BENCHMARK(BM_GroupedListContents)->Arg(int(GtdList::anytime))->Unit(benchmark::kMillisecond);

void BM_UpcomingGroups(benchmark::State& state) {
    const WorkspaceStore& store = loadedStore();
    for (auto _ : state) {
        auto groups = store.upcomingGroups();
        benchmark::DoNotOptimize(groups);
    }
}
BENCHMARK(BM_UpcomingGroups)->Unit(benchmark::kMillisecond);

// The indexes of a full read, as a start builds them before its first counts.
void BM_IndexesOfFullRead(benchmark::State& state) {
    const std::shared_ptr<const WorkspaceSnapshot> snapshot = loadedStore().sharedSnapshot();
    for (auto _ : state) {
        std::optional<WorkspaceIndexes> indexes(std::in_place, snapshot, WorkspaceIndexes::parallelFromTasks);
        benchmark::DoNotOptimize(indexes);
        // A start frees no indexes before its first frame.
        state.PauseTiming();
        indexes.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IndexesOfFullRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The members of every list and the sidebar's list counts of a full read, as a start makes them after
// the indexes and before its first frame.
void BM_FirstListCounts(benchmark::State& state) {
    const WorkspaceStore& store = loadedStore();
    const WorkspaceIndexes& indexes = store.indexes();
    const DayDate today = store.today();
    for (auto _ : state) {
        ListTally tally(today, ListMembership::defaultDueSoonDays);
        benchmark::DoNotOptimize(ListMembers(indexes, today, ListMembership::defaultDueSoonDays, tally));
        benchmark::DoNotOptimize(tally.counts());
    }
}
BENCHMARK(BM_FirstListCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.perf.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
