// The read model on a 50,000-task workspace: one committed change until the store publishes the new
// snapshot, beside a raw sqlite3 read of the same rows in the same run; the contents and counts of
// Today and Anytime taken from a loaded snapshot; and the grouped Anytime and Upcoming pages.
#include "Platform/Clock/Clock.h"
#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <variant>

namespace {

using namespace vorlenk;

constexpr int taskCount = 50000;
constexpr int projectCount = 200;
const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());

TaskItem sampleTask(int i) {
    TaskItem task;
    task.id = ID<TaskItem>(QStringLiteral("task-%1-5f0c2a8e-1d9b-4c53-9a0e").arg(i, 6, 10, QLatin1Char('0')));
    task.title = QStringLiteral("Call the supplier about order %1").arg(i);
    if (i % 3 == 0)
        task.notes = QStringLiteral("Ask for the invoice.");
    if (i % 2 == 0)
        task.projectId = ID<Project>(QStringLiteral("project-%1").arg(i % projectCount));
    else if (i % 5 == 1)
        task.areaId = ID<Area>(QStringLiteral("area-%1").arg(i % 10));
    else if (i % 11 == 0)
        task.isInInbox = true;
    if (i % 9 == 0)
        task.isInToday = true;
    if (i % 13 == 0)
        task.isInSomedayMaybe = true;
    if (i % 5 == 0)
        task.dueDate = DayDate{2026, 3, 1 + i % 28};
    if (i % 17 == 0)
        task.startDate = DayDate{2026, 4, 1 + i % 28};
    if (i % 4 == 0)
        task.tagIds = {ID<Tag>(QStringLiteral("tag-%1").arg(i % 30))};
    if (i % 8 == 0 && i > 0)
        task.parentId = ID<TaskItem>(
            QStringLiteral("task-%1-5f0c2a8e-1d9b-4c53-9a0e").arg(i - 1, 6, 10, QLatin1Char('0')));
    if (i % 23 == 0)
        task.isLogged = task.isCompleted = true;
    if (i % 97 == 0) {
        task.isTrashed = true;
        task.trashedAt = now.addDays(-2);
    }
    task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(i, 6, 36, QLatin1Char('0')));
    task.createdAt = now.addSecs(-i);
    task.updatedAt = task.createdAt;
    return task;
}

// One workspace file shared by every benchmark of the run.
struct Workspace {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database;

    Workspace() {
        database = AppDatabase::atPath(dir.filePath(QStringLiteral("bench.sqlite")), APIEnvironment::prod);
        const SyncMeta synced{SyncState::synced, now, now, {}, 0, {}};
        database->writer().write([&](Connection& db) {
            for (int p = 0; p < projectCount; ++p) {
                Project project;
                project.id = ID<Project>(QStringLiteral("project-%1").arg(p));
                project.name = QStringLiteral("Project %1").arg(p);
                project.isTrashed = p == 7;
                project.createdAt = now;
                project.updatedAt = now;
                TableRows::insert(db, Synced<Project>{project, synced});
            }
            for (int t = 0; t < 30; ++t) {
                Tag tag;
                tag.id = ID<Tag>(QStringLiteral("tag-%1").arg(t));
                tag.name = QStringLiteral("Tag %1").arg(t);
                tag.createdAt = now;
                tag.updatedAt = now;
                TableRows::insert(db, Synced<Tag>{tag, synced});
            }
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

void BM_CommitToPublishedSnapshot(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>(now);
    WorkspaceStore store(workspace().database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock);
    store.start();
    const auto waitFor = [&](qint64 version) {
        QDeadlineTimer deadline(60000);
        while (store.snapshotVersion() < version && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    };
    waitFor(1);
    // Kept across runs, so a repeated run never writes the title the file already holds.
    static int round = 0;
    IntervalRecorder::shared().clear();
    for (auto _ : state) {
        const qint64 next = store.snapshotVersion() + 1;
        TaskItem changed = sampleTask(1);
        changed.title = QStringLiteral("Renamed %1").arg(++round);
        workspace().database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<TaskItem>{changed, SyncMeta{SyncState::updated, now, now, {}, 0, {}}});
        });
        waitFor(next);
    }
    store.stop();
    // Where the time goes: the fetch and the indexing off the main thread, in milliseconds per commit.
    for (const char* name : {"snapshot.fetch", "snapshot.index"}) {
        const auto intervals = IntervalRecorder::shared().intervalsNamed(QString::fromLatin1(name));
        std::chrono::nanoseconds total{};
        for (const RecordedInterval& interval : intervals)
            total += interval.duration;
        if (!intervals.empty())
            state.counters[name] = double(total.count()) / 1e6 / double(intervals.size());
    }
}
BENCHMARK(BM_CommitToPublishedSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.perf.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
