// The list model on a 50,000-task workspace with 500 projects in 10 areas, 200 tags, a collection, a
// plan and 50 repeating series: building each page kind and the Logbook from a loaded snapshot, and building
// a page again from the snapshot published after one task changed.
#include "BenchRows.h"
#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

constexpr int taskCount = 50000;
constexpr int projectCount = 500;
constexpr int areaCount = 10;
constexpr int tagCount = 200;
// These three are initialised in the order they stand in: seedRows is built from now, and synced
// is taken from seedRows, so none may move above the one it reads.
const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());
const bench::BenchRows seedRows{now};
const SyncMeta synced = seedRows.synced();
constexpr auto taskId = &bench::BenchRows::taskId;

// What is added here to the row from spreadTask depends only on the index and the constants above.
// BM_RebuildAfterOneChange calls this again for a seeded index to get the row it saves under a new
// title.
TaskItem sampleTask(int i) {
    TaskItem task = seedRows.spreadTask(i, projectCount, areaCount, tagCount);
    // The first matching divisor decides, so the chain sets one flag per task: 99 divides by both
    // 11 and 9 and gets the inbox flag alone, while 1 matches nothing and becomes anytime.
    if (i % 11 == 0)
        task.isInInbox = true;
    else if (i % 9 == 0)
        task.isInToday = true;
    else if (i % 13 == 0)
        task.isInSomedayMaybe = true;
    else if (i % 29 == 0)
        task.isWaitingFor = true;
    else if (i % 31 == 0)
        task.isDelegated = true;
    else
        task.isAnytime = true;
    // Independent of the chain above, so it combines with the list flags: 77 is both in the inbox
    // and flagged.
    if (i % 7 == 0)
        task.isFlagged = true;
    // Spread over the past year and more, so the Logbook fills its date sections.
    if (task.isLogged)
        task.completedAt = now.addSecs(-qint64(i % 500) * 86400);
    // Indices 3, 1003 and so on up to 49003 become weekly templates, 50 in all.
    if (i % 1000 == 3) {
        RecurrenceRule rule;
        rule.rruleString = QStringLiteral("FREQ=WEEKLY");
        rule.dtstart = DayDate{2026, 3, 2};
        task.isTemplate = true;
        task.rare.set(&TaskRareFields::recurrence, rule);
    }
    // The index after a template becomes its occurrence: task 4 names task 3 as its template. 9
    // March is one week after the rule's start and the day before now, so the occurrence was due
    // yesterday.
    if (i % 1000 == 4) {
        task.rare.set(&TaskRareFields::templateId, taskId(i - 1));
        task.rare.set(&TaskRareFields::occurrenceDate, DayDate{2026, 3, 9});
        task.dueDate = DayDate{2026, 3, 9};
    }
    // Changes the type alone, so a header keeps the flags set above: 550 divides by 11 and is a
    // header with the inbox flag.
    if (i % 100 == 50)
        task.type = TaskType::header;
    return task;
}

// Members are destroyed in reverse order: the store goes first, and dir, which removes the
// database file's directory, goes last. Keep dir at the top.
struct Workspace {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(now);
    std::unique_ptr<WorkspaceStore> store;

    Workspace() {
        database = AppDatabase::atPath(dir.filePath(QStringLiteral("bench.sqlite")), APIEnvironment::prod);
        database->writer().write([&](Connection& db) {
            seedRows.writeAreas(db, areaCount);
            seedRows.writeProjects(db, projectCount, areaCount);
            seedRows.writeTags(db, tagCount);
            for (int i = 0; i < taskCount; ++i)
                TableRows::insert(db, Synced<TaskItem>{sampleTask(i), synced});
            TaskCollection collection;
            collection.id = ID<TaskCollection>("flagged");
            collection.name = QStringLiteral("Flagged");
            // The rule selects on the flag that sampleTask sets at each index divisible by 7,
            // which is 7,143 of the 50,000.
            collection.filterRulesJSON =
                QStringLiteral(R"({"rules":[{"field":"flagged","operator":"equals","value":true}]})");
            collection.createdAt = collection.updatedAt = now;
            TableRows::insert(db, Synced<TaskCollection>{collection, synced});
            Plan plan;
            plan.id = ID<Plan>("week");
            plan.name = QStringLiteral("This week");
            // Odd indices from 1 to 399 give the plan 200 tasks, and the loop below adds five
            // projects.
            for (int i = 1; i < 400; i += 2)
                plan.taskIds.push_back(taskId(i));
            for (int p = 0; p < 5; ++p)
                plan.projectIds.push_back(ID<Project>(QStringLiteral("project-%1").arg(p)));
            plan.createdAt = plan.updatedAt = now;
            TableRows::insert(db, Synced<Plan>{plan, synced});
        });
        store = std::make_unique<WorkspaceStore>(database, Calendar::gregorian(QTimeZone("Europe/Berlin")),
                                                 clock);
        // The load has to follow the writes above: BM_BuildPage and BM_BuildLogbook never call
        // start() and read whatever snapshot the store already holds.
        store->sweepTrashAndLoad();
    }
};

// Filled on the first call and then shared by every benchmark in the run, so title changes saved
// by one remain for those that run later. The benchmarks call it before their loops, which keeps
// the seeding out of the timings.
Workspace& workspace() {
    static Workspace shared;
    return shared;
}

struct PageCase {
    const char* name;
    SidebarItem page;
    bool statusGrouped;
};

// The position in this list is the benchmark argument: 0 is the inbox, 15 the collection by
// status. A new entry anywhere but at the end shifts the pages that the Arg and DenseRange numbers
// below select.
const std::vector<PageCase>& pages() {
    static const std::vector<PageCase> all = {
        {"inbox", SidebarItem::list(GtdList::inbox), false},
        {"today", SidebarItem::list(GtdList::today), false},
        {"upcoming", SidebarItem::list(GtdList::upcoming), false},
        {"anytime", SidebarItem::list(GtdList::anytime), false},
        {"someday", SidebarItem::list(GtdList::someday), false},
        {"waitingFor", SidebarItem::list(GtdList::waitingFor), false},
        {"delegated", SidebarItem::list(GtdList::delegated), false},
        {"project", SidebarItem::project(ID<Project>("project-2")), false},
        {"area", SidebarItem::area(ID<Area>("area-1")), false},
        {"tag", SidebarItem::tag(ID<Tag>("tag-4")), false},
        {"collection", SidebarItem::collection(ID<TaskCollection>("flagged")), false},
        {"plan", SidebarItem::plan(ID<Plan>("week")), false},
        {"project by status", SidebarItem::project(ID<Project>("project-2")), true},
        {"area by status", SidebarItem::area(ID<Area>("area-1")), true},
        {"tag by status", SidebarItem::tag(ID<Tag>("tag-4")), true},
        {"collection by status", SidebarItem::collection(ID<TaskCollection>("flagged")), true},
    };
    return all;
}

size_t rowCount(const ListModel& model) {
    size_t rows = 0;
    for (const ListModel::Section& section : model.sections)
        rows += section.rows.size();
    return rows;
}

void BM_BuildPage(benchmark::State& state) {
    const PageCase& page = pages()[size_t(state.range(0))];
    const WorkspaceStore& store = *workspace().store;
    ListModel::ViewState view;
    view.statusGrouped = page.statusGrouped;
    size_t rows = 0;
    for (auto _ : state) {
        // Besides the build, the timed part holds the row count and the destruction of the model
        // at the end of each pass.
        ListModel model = ListModel::make(page.page, view, store);
        rows = rowCount(model);
        benchmark::DoNotOptimize(model);
    }
    state.counters["rows"] = double(rows);
    state.SetLabel(page.name);
}
BENCHMARK(BM_BuildPage)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);

// The Logbook page: every logged task in its date sections, with the manifests its project rows show.
void BM_BuildLogbook(benchmark::State& state) {
    const WorkspaceStore& store = *workspace().store;
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<LogbookGroup> groups = store.logbook(LogbookDateFilter::all);
        auto manifests = store.logbookManifests(LogbookDateFilter::all);
        // Reset on each pass, so the counter shows the rows of one Logbook and not a sum over the
        // iterations.
        rows = 0;
        for (const LogbookGroup& group : groups)
            rows += group.rows.size();
        benchmark::DoNotOptimize(groups);
        benchmark::DoNotOptimize(manifests);
    }
    state.counters["rows"] = double(rows);
    state.SetLabel("logbook");
}
BENCHMARK(BM_BuildLogbook)->Unit(benchmark::kMillisecond);

// One task's title changes through the database; once the store has published the new snapshot the page
// is built again. Only the build is timed.
void BM_RebuildAfterOneChange(benchmark::State& state) {
    const PageCase& page = pages()[size_t(state.range(0))];
    Workspace& space = workspace();
    WorkspaceStore& store = *space.store;
    store.start();
    // Keeps this thread's events running while it waits for the version. After 60 seconds it
    // returns anyway, and the caller builds from the snapshot the store has by then.
    const auto waitFor = [&](qint64 version) {
        QDeadlineTimer deadline(60000);
        while (store.snapshotVersion() < version && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    };
    // Static, so the count carries on from one page to the next and no title suffix repeats within
    // a run. Round 0 saves task 1 with "(1)", round 1 saves task 3 with "(2)"; after 2,000 rounds
    // the index returns to 1.
    static int round = 0;
    ListModel::ViewState view;
    view.statusGrouped = page.statusGrouped;
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Read before the write: if the new snapshot were published before this line ran, the wait
        // would be for one version too many.
        const qint64 next = store.snapshotVersion() + 1;
        TaskItem task = sampleTask(1 + 2 * (round % 2000));
        task.title += QStringLiteral(" (%1)").arg(++round);
        space.database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<TaskItem>{task, synced});
        });
        waitFor(next);
        state.ResumeTiming();
        ListModel model = ListModel::make(page.page, view, store);
        rows = rowCount(model);
        benchmark::DoNotOptimize(model);
    }
    store.stop();
    state.counters["rows"] = double(rows);
    state.SetLabel(page.name);
}
// The arguments pick today, anytime, area, collection, area by status and collection by status.
// The fixed count also bounds the untimed writes and waits, which the library would otherwise
// repeat until the timed part alone was long enough.
BENCHMARK(BM_RebuildAfterOneChange)
    ->Arg(1)
    ->Arg(3)
    ->Arg(8)
    ->Arg(10)
    ->Arg(13)
    ->Arg(15)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must exist before the benchmarks run, since waitFor processes events through it.
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.perf.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
