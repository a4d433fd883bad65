// A page's task list with 2,000 rows (Inbox tasks, every tenth with two subtasks, some flagged, dated or
// tagged): the list view's first frame on the offscreen platform, from making the page's list view model
// to the first frame the window swaps; the first frame's lines built from the list model and handed to an
// empty list view model; and the update after one task was completed, applied to the filled model as a
// change in place (its counters say what the view was told; a reset fails the run).
#include "ListViewWindow.h"
#include "Platform/Clock/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"
#include "VorlenkUI/TaskList/TaskListRows.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

constexpr int rowTarget = 2000;
const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());
const SyncMeta synced{SyncState::synced, now, now, {}, 0, {}};

struct Workspace {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(now);
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    std::unique_ptr<WorkspaceStore> store;

    Workspace() {
        database = AppDatabase::atPath(dir.filePath(QStringLiteral("bench.sqlite")), APIEnvironment::prod);
        database->writer().write([&](Connection& db) {
            Tag tag;
            tag.id = ID<Tag>("errands");
            tag.name = QStringLiteral("Errands");
            tag.createdAt = tag.updatedAt = now;
            TableRows::insert(db, Synced<Tag>{tag, synced});
            int rank = 0;
            int rows = 0;
            for (int i = 0; rows < rowTarget; ++i) {
                TaskItem task;
                task.id = ID<TaskItem>(QStringLiteral("task-%1").arg(i, 5, 10, QLatin1Char('0')));
                task.title = QStringLiteral("Call the supplier about order %1").arg(i);
                task.isInInbox = true;
                task.isFlagged = i % 7 == 0;
                if (i % 5 == 0)
                    task.dueDate = DayDate{2026, 3, 1 + i % 28};
                if (i % 4 == 0)
                    task.tagIds = {tag.id};
                task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(rank++, 6, 36, QLatin1Char('0')));
                task.createdAt = task.updatedAt = now;
                TableRows::insert(db, Synced<TaskItem>{task, synced});
                ++rows;
                if (i % 10 != 0)
                    continue;
                for (int s = 0; s < 2 && rows < rowTarget; ++s, ++rows) {
                    TaskItem subtask;
                    subtask.id = ID<TaskItem>(task.id.rawValue + QStringLiteral("-%1").arg(s));
                    subtask.title = QStringLiteral("Step %1").arg(s + 1);
                    subtask.parentId = task.id;
                    subtask.isCompleted = s == 0;
                    subtask.order =
                        LexoRank::fromRaw(QStringLiteral("0|%1").arg(rank++, 6, 36, QLatin1Char('0')));
                    subtask.createdAt = subtask.updatedAt = now;
                    TableRows::insert(db, Synced<TaskItem>{subtask, synced});
                }
            }
        });
        store = std::make_unique<WorkspaceStore>(database, calendar, clock);
        store->sweepTrashAndLoad();
        defaults = UserDefaults::atPath(dir.filePath(QStringLiteral("defaults.json")));
        navigation = std::make_unique<NavigationStore>(defaults);
        handler = std::make_unique<MutationHandler>(database, std::make_shared<NoSyncSignal>(), clock);
        actions =
            std::make_unique<WorkspaceActions>(*store, *navigation, *handler, *handler, calendar, clock);
    }
    std::shared_ptr<UserDefaults> defaults;
    std::unique_ptr<NavigationStore> navigation;
    std::unique_ptr<MutationHandler> handler;
    std::unique_ptr<WorkspaceActions> actions;

    ListModel inbox() const { return ListModel::make(SidebarItem::list(GtdList::inbox), {}, *store); }
    TaskListEntries::Context context() const {
        return TaskListEntries::Context{*store, calendar, SidebarItem::list(GtdList::inbox)};
    }
};

Workspace& workspace() {
    static Workspace shared;
    return shared;
}

// One list view made in a window over a new list view model of the Inbox (bench::ListViewFrame).
bench::ListViewFrame listFirstFrame(Workspace& space, QQmlComponent& component) {
    return bench::firstListViewFrame(*space.actions, component, GtdList::inbox, 60000);
}

// A list view's first frame as page after page meets it. The process's first list view also loads the
// list's view types, once for the program's life (a start pays for it): that one is made before the
// timed ones and reported apart, as coldMs.
void BM_ViewFirstFrame(benchmark::State& state) {
    Workspace& space = workspace();
    QQmlEngine engine;
    ViewModules::prepare(engine);
    QQmlComponent component(&engine);
    component.setData(bench::listViewWindow, QUrl(QStringLiteral("qrc:/qt/qml/TaskListBenchWindow.qml")));
    if (component.isError()) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    const bench::ListViewFrame cold = listFirstFrame(space, component);
    bench::ListViewFrame frame = cold;
    for (auto _ : state) {
        frame = listFirstFrame(space, component);
        if (!frame.made) {
            state.SkipWithError("the list window could not be made");
            break;
        }
        if (frame.nanoseconds < 0) {
            state.SkipWithError("the list view drew no frame");
            break;
        }
        state.SetIterationTime(double(frame.nanoseconds) / 1e9);
    }
    state.counters["coldMs"] = double(cold.nanoseconds) / 1e6;
    // The lines in the first frame's model (the first frame is cut short of the whole list) and the
    // rows the view made for it.
    state.counters["lines"] = frame.lines;
    state.counters["delegates"] = frame.delegates;
}
BENCHMARK(BM_ViewFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_FirstFrame(benchmark::State& state) {
    Workspace& space = workspace();
    const ListModel model = space.inbox();
    int lines = 0;
    for (auto _ : state) {
        TaskListRows rows;
        rows.apply(TaskListEntries::build(model, space.context()));
        lines = rows.count();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

// The page's model with one more task completed, as the store publishes it after a ring click.
void BM_UpdateAfterOneCompletion(benchmark::State& state) {
    Workspace& space = workspace();
    const ListModel before = space.inbox();
    ListModel after = before;
    for (ListRow& row : after.sections.front().rows) {
        if (const auto* task = row.get<ListRow::Task>()) {
            TaskItem completed = task->task();
            completed.isCompleted = true;
            row = ListRow::task(std::move(completed));
            break;
        }
    }
    const TaskListEntries::Context context = space.context();
    // What the view is told: rows changed in place, moved, inserted or removed; never a reset.
    int changed = 0, moved = 0, inserted = 0, removed = 0, resets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TaskListRows rows;
        rows.apply(TaskListEntries::build(before, context));
        changed = moved = inserted = removed = resets = 0;
        QObject::connect(&rows, &QAbstractItemModel::dataChanged, [&] { ++changed; });
        QObject::connect(&rows, &QAbstractItemModel::rowsMoved, [&] { ++moved; });
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
        QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
        QObject::connect(&rows, &QAbstractItemModel::modelReset, [&] { ++resets; });
        state.ResumeTiming();
        rows.apply(TaskListEntries::build(after, context));
        benchmark::DoNotOptimize(rows.count());
    }
    if (resets > 0)
        state.SkipWithError("the update reset the list");
    state.counters["changed"] = changed;
    state.counters["moved"] = moved;
    state.counters["inserted"] = inserted;
    state.counters["removed"] = removed;
    state.counters["resets"] = resets;
}
BENCHMARK(BM_UpdateAfterOneCompletion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vorlenk::bench::runListViewBenchmarks(argc, argv);
}
