// The pure day models on a 50,000-task workspace: grouping a page and building its sections with
// context parents, the sidebar's list counts, a filtered pass, and the forecast's overdue list and
// items per day.
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"
#include "VorlenkCore/Lists/Grouping/GroupedDisplayRows.h"
#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"
#include "VorlenkCore/Lists/SidebarCounts.h"

#include <QHash>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

constexpr int taskCount = 50000;
constexpr int projectCount = 200;
constexpr int areaCount = 10;
// A fixed day keeps the generated dates and the results the same whenever the benchmark runs.
const DayDate today{2026, 3, 10};

// The hash holds positions in tasks rather than pointers, so its entries stay right while the
// vector grows and reallocates.
struct Workspace {
    std::vector<TaskItem> tasks;
    std::vector<Project> projects;
    std::vector<Area> areas;
    QHash<ID<TaskItem>, qsizetype> indexById;
};

// Built once, on the first call, and constant afterwards. Each benchmark fetches it before its
// loop, so building it is not timed.
const Workspace& workspace() {
    static const Workspace built = [] {
        Workspace w;
        for (int a = 0; a < areaCount; ++a) {
            w.areas.push_back(Area{.id = ID<Area>(QStringLiteral("area-%1").arg(a)),
                                   .name = QStringLiteral("Area %1").arg(a),
                                   .order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(a))});
        }
        for (int p = 0; p < projectCount; ++p) {
            Project project{.id = ID<Project>(QStringLiteral("project-%1").arg(p)),
                            .name = QStringLiteral("Project %1").arg(p)};
            // Every third project is left without an area, so both kinds occur.
            if (p % 3 != 0)
                project.areaId = w.areas[size_t(p % areaCount)].id;
            if (p % 7 == 0)
                project.startDate = today.addingDays(p % 40);
            w.projects.push_back(project);
        }
        for (int i = 0; i < taskCount; ++i) {
            TaskItem task{.id = ID<TaskItem>(QStringLiteral("task-%1").arg(i)),
                          .title = QStringLiteral("Task %1").arg(i),
                          .isAnytime = true};
            // Even tasks get a project. An odd task with i % 5 == 1 gets an area directly instead:
            // 1, 11 and 21 all have i % 10 == 1 and so land in area-1. The other odd tasks have
            // neither.
            if (i % 2 == 0)
                task.projectId = w.projects[size_t(i % projectCount)].id;
            else if (i % 5 == 1)
                task.areaId = w.areas[size_t(i % areaCount)].id;
            if (i % 9 == 0)
                task.isInToday = true;
            // Due dates run from 20 days before today to 35 days after it: task 0 falls on 18
            // February, task 55 on 14 April.
            if (i % 5 == 0)
                task.dueDate = today.addingDays(i % 60 - 20);
            if (i % 17 == 0)
                task.startDate = today.addingDays(i % 30);
            // Task 8 gets task-5 as its parent and task 16 gets task-13. A parent's number is
            // never a multiple of 8, so no parent has a parent itself and nesting stays one level
            // deep. The test for i > 0 keeps task 0 from pointing at task--3.
            if (i % 8 == 0 && i > 0)
                task.parentId = ID<TaskItem>(QStringLiteral("task-%1").arg(i - 3));
            // The position is taken before the push_back, when the size still equals the index the
            // task is about to get.
            w.indexById.insert(task.id, qsizetype(w.tasks.size()));
            w.tasks.push_back(task);
        }
        return w;
    }();
    return built;
}

void BM_GroupAndSections(benchmark::State& state) {
    const Workspace& w = workspace();
    // Returns a copy of the parent task, so that copying counts towards the measured time. An id
    // that is not in the hash gives nullopt.
    const ContextParents::Resolve resolve = [&w](const ID<TaskItem>& id) -> std::optional<TaskItem> {
        const auto found = w.indexById.constFind(id);
        return found == w.indexById.cend() ? std::nullopt : std::optional(w.tasks[size_t(*found)]);
    };
    for (auto _ : state) {
        const GroupedTasks grouped = GroupedTasks::list(GtdList::anytime, w.tasks, w.projects, w.areas);
        benchmark::DoNotOptimize(GroupedDisplayRows::sections(grouped, resolve));
    }
}
BENCHMARK(BM_GroupAndSections)->Unit(benchmark::kMillisecond);

void BM_SidebarListCounts(benchmark::State& state) {
    const Workspace& w = workspace();
    // Hands out pointers into the shared workspace, which stay valid because its vector no longer
    // changes. A task without a parent, or with an unknown one, gives nullptr.
    const SidebarCounts::ParentLookup parent = [&w](const TaskItem& task) -> const TaskItem* {
        if (!task.parentId)
            return nullptr;
        const auto found = w.indexById.constFind(*task.parentId);
        return found == w.indexById.cend() ? nullptr : &w.tasks[size_t(*found)];
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(SidebarCounts::lists(w.tasks, today, 1, parent));
}
BENCHMARK(BM_SidebarListCounts)->Unit(benchmark::kMillisecond);

void BM_FilteredPass(benchmark::State& state) {
    const Workspace& w = workspace();
    // Made once before the loop, so the time covers only the pass over the tasks.
    const ProjectAreas areas(w.projects);
    ListFilters filters;
    filters.viewFilter = ViewFilter::available;
    filters.areaId = w.areas[3].id;
    for (auto _ : state) {
        // Counting the matches and handing the count on keeps the compiler from dropping the
        // filter calls.
        qint64 passing = 0;
        for (const TaskItem& task : w.tasks)
            passing += filters.matches(task, today, areas) ? 1 : 0;
        benchmark::DoNotOptimize(passing);
    }
}
BENCHMARK(BM_FilteredPass)->Unit(benchmark::kMillisecond);

// The reported time is the sum of both forecast calls. The input is filled once beforehand, with a
// fixed time zone so that the machine's own does not matter.
void BM_ForecastPastAndOccupancy(benchmark::State& state) {
    const Workspace& w = workspace();
    ForecastModel::Input input;
    input.tasks = w.tasks;
    input.projects = w.projects;
    input.projectAreas = ProjectAreas(w.projects);
    input.placement = ForecastPlacement::startOrDue;
    input.today = today;
    input.calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    // The range reaches past every generated date: due dates end 35 days after today and task
    // start dates 29 days after it.
    const DayRange month{today, today.addingDays(41)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ForecastModel::pastTasks(input));
        benchmark::DoNotOptimize(ForecastModel::occupancy(input, month));
    }
}
BENCHMARK(BM_ForecastPastAndOccupancy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
