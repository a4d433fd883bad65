// One task completion, one task creation, one task move, one project creation, one series rule edit and one
// edit of an occurrence carried to the rest of its series, through the mutation handler (gate, write
// transaction, writers, subtask alignment, undo registration, sync signal) on a 50,000-task workspace, beside
// a raw single-row sqlite3 UPDATE on the same file, so the cost of the write path shows as a ratio within one
// run. Each iteration is timed on its own; the counters report the median (p50) in milliseconds.
// BM_MutationTable is the table of the common kinds (complete, create, title, schedule, tag, move to another
// project, reorder within a project, trash, restore), each with the median of its undo beside it.
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialisation.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

using namespace vorlenk;
using Clock = std::chrono::steady_clock;

const int taskCount = [] {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("VORLENK_BENCH_TASKS", &ok);
    return ok && count > 0 ? count : 50000;
}();

const QDateTime created(QDate(2026, 11, 1), QTime(10, 0), QTimeZone::utc());

QString taskId(int i) {
    return QStringLiteral("task-%1-5f0c2a8e-1d9b-4c53-9a0e").arg(i, 6, 10, QLatin1Char('0'));
}

QString projectId(int i) {
    return QStringLiteral("project-%1").arg(i);
}

const int projectCount = 40;

// The workspace file, filled once: every fifth task a parent of the next four, in 40 projects of 4 areas.
struct Workspace {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database;

    Workspace() {
        database = AppDatabase::atPath(dir.filePath(QStringLiteral("bench.sqlite")), APIEnvironment::dev);
        database->writer().write([](Connection& db) {
            for (int i = 0; i < 4; ++i) {
                Area area;
                area.id = ID<Area>(QStringLiteral("area-%1").arg(i));
                area.name = QStringLiteral("Area %1").arg(i);
                area.order = LexoRank{QStringLiteral("0|%1").arg(i + 1)};
                area.createdAt = created;
                area.updatedAt = created;
                SyncMeta meta = SyncMeta::fresh(created);
                meta.syncState = SyncState::synced;
                SyncedRows::save(db, Synced<Area>{area, meta});
            }
            for (int i = 0; i < projectCount; ++i) {
                Project project;
                project.id = ID<Project>(projectId(i));
                project.name = QStringLiteral("Project %1").arg(i);
                project.areaId = ID<Area>(QStringLiteral("area-%1").arg(i % 4));
                project.order = LexoRank{QStringLiteral("0|%1").arg(i + 1, 4, 36, QLatin1Char('0'))};
                project.createdAt = created;
                project.updatedAt = created;
                SyncMeta meta = SyncMeta::fresh(created);
                meta.syncState = SyncState::synced;
                SyncedRows::save(db, Synced<Project>{project, meta});
            }
            for (int i = 0; i < taskCount; ++i) {
                TaskItem task;
                task.id = ID<TaskItem>(taskId(i));
                task.title = QStringLiteral("Call the supplier about order %1").arg(i);
                task.projectId = ID<Project>(projectId((i / 5) % projectCount));
                task.isAnytime = true;
                if (i % 5 != 0)
                    task.parentId = ID<TaskItem>(taskId(i - i % 5));
                task.order = LexoRank{QStringLiteral("0|%1").arg(i, 6, 36, QLatin1Char('0'))};
                task.createdAt = created;
                task.updatedAt = created;
                SyncMeta meta = SyncMeta::fresh(created);
                meta.syncState = SyncState::synced;
                SyncedRows::save(db, Synced<TaskItem>{task, meta});
            }
        });
    }
};

Workspace& workspace() {
    static Workspace instance;
    return instance;
}

// A repeating series template, written once; its occurrences follow when the series is materialised.
void insertSeries(Workspace& ws, const ID<TaskItem>& id, const QString& title, const QString& rule,
                  const QString& order) {
    ws.database->writer().write([&](Connection& db) {
        TaskItem series;
        series.id = id;
        series.title = title;
        series.isTemplate = true;
        RecurrenceRule recurrence;
        recurrence.rruleString = rule;
        recurrence.dtstart = DayDate{2026, 11, 2};
        series.rare.set(&TaskRareFields::recurrence, recurrence);
        series.order = LexoRank{order};
        series.createdAt = created;
        series.updatedAt = created;
        SyncedRows::save(db, Synced<TaskItem>{series, SyncMeta::fresh(created)});
    });
}

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

double completionP50 = 0;
double rawP50 = 0;

// Applies one mutation per iteration through a handler on the shared workspace, timing only the apply; the
// clock moves on a second before each. `next(i)` gives the i-th mutation and its undo name. The median.
template <class Next>
double medianApply(benchmark::State& state, const std::shared_ptr<ManualClock>& clock, Next next) {
    UndoManager undo;
    MutationHandler handler(workspace().database, std::make_shared<NoSyncSignal>(), clock, &undo);
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        const auto [mutation, name] = next(i++);
        clock->advance(1);
        const auto start = Clock::now();
        const ChangeSet changes = handler.apply(mutation, name);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        benchmark::DoNotOptimize(changes);
    }
    return median(samples);
}

// Completes (and on the next pass reopens) one top-level task with subtasks per iteration.
void BM_CompleteTaskThroughHandler(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>(created.addDays(1));
    completionP50 = medianApply(state, clock, [](int i) {
        const int index = (i % (taskCount / 5)) * 5;
        const bool complete = (i / (taskCount / 5)) % 2 == 0;
        return std::pair{Mutation{Mutation::SetCompleted{{ID<TaskItem>(taskId(index))}, complete}},
                         QStringLiteral("Complete")};
    });
    state.counters["p50_ms"] = completionP50;
}

// Edits the rule of one series in the same workspace per iteration, alternating between two rules: the
// template row is rewritten and the series is materialised again.
void BM_EditSeriesRuleThroughHandler(benchmark::State& state) {
    Workspace& ws = workspace();
    // A series id must be a UUID: occurrence ids are derived from it, and any other id is never materialised.
    const ID<TaskItem> templateId(QStringLiteral("5f0c2a8e-1d9b-4c53-9a0e-7b1d2c3e4f50"));
    insertSeries(ws, templateId, QStringLiteral("Water the plants"), QStringLiteral("FREQ=WEEKLY;BYDAY=MO"),
                 QStringLiteral("0|1zzzzz"));
    auto clock = std::make_shared<ManualClock>(created.addDays(1));
    state.counters["p50_ms"] = medianApply(state, clock, [&templateId](int i) {
        RecurrenceRule rule;
        rule.rruleString =
            i % 2 == 0 ? QStringLiteral("FREQ=WEEKLY;BYDAY=TU") : QStringLiteral("FREQ=WEEKLY;BYDAY=MO");
        return std::pair{Mutation{Mutation::EditRule{templateId, rule}}, QStringLiteral("Edit Repeat")};
    });
}

// Renames one open occurrence of a daily series per iteration and carries the title to the template and the
// series' later open occurrences ("this and future"), alternating between two titles.
void BM_ApplyTitleToFutureOccurrencesThroughHandler(benchmark::State& state) {
    Workspace& ws = workspace();
    const ID<TaskItem> templateId(QStringLiteral("5f0c2a8e-1d9b-4c53-9a0e-7b1d2c3e4f51"));
    auto clock = std::make_shared<ManualClock>(created.addDays(1));
    const Calendar calendar = Calendar::gregorian(clock->timeZone());
    insertSeries(ws, templateId, QStringLiteral("Stretch"), QStringLiteral("FREQ=DAILY"),
                 QStringLiteral("0|1zzzzy"));
    SeriesMaterialisation::materialiseSeries(*ws.database, clock->now(), calendar);
    std::optional<ID<TaskItem>> occurrence;
    ws.database->writer().write([&](Connection& db) {
        db.forEach(QStringLiteral(
                       R"(SELECT "id" FROM "task" WHERE "templateId" = ? ORDER BY "occurrenceDate" LIMIT 1)"),
                   {DatabaseValue(templateId.rawValue)},
                   [&](const Row& row) { occurrence = ID<TaskItem>(row.get<QString>(0)); });
    });
    if (!occurrence) {
        state.SkipWithError("the series wrote no occurrence");
        return;
    }
    state.counters["p50_ms"] = medianApply(state, clock, [&occurrence](int i) {
        const QString title = i % 2 == 0 ? QStringLiteral("Stretch and breathe") : QStringLiteral("Stretch");
        return std::pair{Mutation{Mutation::ApplyToFuture{
                             *occurrence, {SeriesFutureField{SeriesFutureField::Title{title}}}}},
                         QStringLiteral("Apply to Future")};
    });
}

// Creates one task per iteration at the end of the top level, as a quick entry into the inbox does: the
// slot's neighbours are found in the 50,000 ranks.
void BM_CreateTaskThroughHandler(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>(created.addDays(1));
    state.counters["p50_ms"] = medianApply(state, clock, [&clock](int i) {
        TaskItem task;
        task.id =
            ID<TaskItem>(QStringLiteral("created-%1-5f0c2a8e-1d9b-4c53").arg(i, 6, 10, QLatin1Char('0')));
        task.title = QStringLiteral("Book the venue %1").arg(i);
        task.isInInbox = true;
        task.createdAt = clock->now();
        return std::pair{Mutation{Mutation::CreateTask{task, std::nullopt}}, QStringLiteral("New To-Do")};
    });
}

// Moves one top-level task (with its four subtasks) per iteration to the start or the end of its project,
// as a drag in the project's list does: the project's rows give the slot, the ranks around it its gap.
void BM_MoveTaskThroughHandler(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>(created.addDays(1));
    state.counters["p50_ms"] = medianApply(state, clock, [](int i) {
        const int index = (i * 7 % (taskCount / 5)) * 5;
        const auto at = i % 2 == 0 ? RankPosition<ID<TaskItem>>::start() : RankPosition<ID<TaskItem>>::end();
        return std::pair{Mutation{Mutation::ReorderTasks{
                             {ID<TaskItem>(taskId(index))},
                             ContainerKey::project(ID<Project>(projectId((index / 5) % projectCount))),
                             at,
                             {}}},
                         QStringLiteral("Move")};
    });
}

// Creates one project per iteration at the end of an area's projects: the area's last ranked project and
// the ranks around it are found among the projects' ranks.
void BM_CreateProjectThroughHandler(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>(created.addDays(1));
    state.counters["p50_ms"] = medianApply(state, clock, [&clock](int i) {
        Project project;
        project.id = ID<Project>(QStringLiteral("created-project-%1").arg(i, 6, 10, QLatin1Char('0')));
        project.name = QStringLiteral("Launch %1").arg(i);
        project.areaId = ID<Area>(QStringLiteral("area-%1").arg(i % 4));
        project.createdAt = clock->now();
        return std::pair{Mutation{Mutation::CreateProject{project}}, QStringLiteral("New Project")};
    });
}

// One mutation of a common kind per iteration through a handler, then its undo, each timed on its own: the
// median of both is the row of the table. Steps the kind needs first (a task trashed before it is restored)
// are applied before the timing and undone after it, so every iteration starts from the same workspace.
struct MutationCase {
    const char* name;
    // The steps before the timed one, for the i-th iteration.
    std::function<std::vector<std::pair<Mutation, QString>>(int)> before;
    std::function<std::pair<Mutation, QString>(int)> timed;
};

// The i-th top-level task (with its four subtasks) a case works on, spread over the projects.
int caseTaskIndex(int i) {
    return (i * 7 % (taskCount / 5)) * 5;
}

ID<TaskItem> caseTask(int i) {
    return ID<TaskItem>(taskId(caseTaskIndex(i)));
}

ContainerKey caseProject(int i) {
    return ContainerKey::project(ID<Project>(projectId((caseTaskIndex(i) / 5) % projectCount)));
}

const std::vector<MutationCase>& mutationCases() {
    using Steps = std::vector<std::pair<Mutation, QString>>;
    const auto none = [](int) { return Steps{}; };
    static const std::vector<MutationCase> cases{
        {"complete", none,
         [](int i) {
             return std::pair{Mutation{Mutation::SetCompleted{{caseTask(i)}, true}},
                              QStringLiteral("Complete")};
         }},
        {"create", none,
         [](int i) {
             TaskItem task;
             task.id =
                 ID<TaskItem>(QStringLiteral("table-%1-5f0c2a8e-1d9b-4c53").arg(i, 6, 10, QLatin1Char('0')));
             task.title = QStringLiteral("Book the venue %1").arg(i);
             task.isInInbox = true;
             task.createdAt = created.addDays(1);
             return std::pair{Mutation{Mutation::CreateTask{task, std::nullopt}},
                              QStringLiteral("New To-Do")};
         }},
        {"title", none,
         [](int i) {
             return std::pair{
                 Mutation{Mutation::RenameTask{caseTask(i), QStringLiteral("Call the supplier back")}},
                 QStringLiteral("Rename")};
         }},
        {"schedule", none,
         [](int i) {
             return std::pair{
                 Mutation{Mutation::SetDates{{caseTask(i)},
                                             FieldChange<DayDate>::set(DayDate{2026, 11, 20 + i % 5}),
                                             FieldChange<DayDate>::unchanged()}},
                 QStringLiteral("Set Defer Date")};
         }},
        {"tag", none,
         [](int i) {
             return std::pair{
                 Mutation{Mutation::SetTags{{caseTask(i)}, {ID<Tag>(QStringLiteral("tag-errands"))}}},
                 QStringLiteral("Set Tags")};
         }},
        {"moveToProject", none,
         [](int i) {
             const int other = ((caseTaskIndex(i) / 5) % projectCount + 1) % projectCount;
             return std::pair{
                 Mutation{Mutation::AssignToProject{{caseTask(i)}, ID<Project>(projectId(other))}},
                 QStringLiteral("Move to Project")};
         }},
        {"reorder", none,
         [](int i) {
             // Before the top-level task ten places on in the same project.
             const int before = (caseTaskIndex(i) + 5 * projectCount * 10) % taskCount;
             return std::pair{Mutation{Mutation::ReorderTasks{
                                  {caseTask(i)},
                                  caseProject(i),
                                  RankPosition<ID<TaskItem>>::before(ID<TaskItem>(taskId(before))),
                                  {}}},
                              QStringLiteral("Move")};
         }},
        {"trash", none,
         [](int i) {
             return std::pair{
                 Mutation{Mutation::TrashTasks{{caseTask(i)}, TrashScope::thisTask, true, std::nullopt}},
                 QStringLiteral("Delete")};
         }},
        {"restore",
         [](int i) {
             return Steps{
                 {Mutation{Mutation::TrashTasks{{caseTask(i)}, TrashScope::thisTask, true, std::nullopt}},
                  QStringLiteral("Delete")}};
         },
         [](int i) {
             return std::pair{Mutation{Mutation::RestoreFromTrash{EntitySelection{{caseTask(i)}, {}}}},
                              QStringLiteral("Restore")};
         }},
    };
    return cases;
}

void BM_MutationTable(benchmark::State& state) {
    const MutationCase& kind = mutationCases()[size_t(state.range(0))];
    state.SetLabel(kind.name);
    Workspace& ws = workspace();
    static const bool tagged = [&ws] {
        ws.database->writer().write([](Connection& db) {
            Tag tag;
            tag.id = ID<Tag>(QStringLiteral("tag-errands"));
            tag.name = QStringLiteral("Errands");
            tag.createdAt = tag.updatedAt = created;
            SyncMeta meta = SyncMeta::fresh(created);
            meta.syncState = SyncState::synced;
            SyncedRows::save(db, Synced<Tag>{tag, meta});
        });
        return true;
    }();
    (void)tagged;
    auto clock = std::make_shared<ManualClock>(created.addDays(1));
    UndoManager undo;
    MutationHandler handler(ws.database, std::make_shared<NoSyncSignal>(), clock, &undo);
    std::vector<double> applied;
    std::vector<double> undone;
    int i = 0;
    for (auto _ : state) {
        const auto steps = kind.before(i);
        for (const auto& [mutation, name] : steps) {
            clock->advance(1);
            handler.apply(mutation, name);
        }
        const auto [mutation, name] = kind.timed(i++);
        clock->advance(1);
        const auto start = Clock::now();
        const ChangeSet changes = handler.apply(mutation, name);
        const auto middle = Clock::now();
        if (!undo.canUndo()) {
            state.SkipWithError("the mutation left nothing to undo");
            break;
        }
        undo.undo();
        const auto end = Clock::now();
        benchmark::DoNotOptimize(changes);
        applied.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
        undone.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
        for (size_t s = 0; s < steps.size(); ++s)
            undo.undo();
    }
    state.counters["p50_ms"] = median(applied);
    state.counters["undo_p50_ms"] = median(undone);
}

// The same file, one raw UPDATE of one row in its own transaction.
void BM_RawSingleRowUpdate(benchmark::State& state) {
    Workspace& ws = workspace();
    sqlite3* db = nullptr;
    sqlite3_open_v2(ws.database->pool()->path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    // The same durability as the application's writer, so the ratio compares the work, not the disk.
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, R"(UPDATE task SET isCompleted = ?, completion = ?, "updatedAt" = ? WHERE id = ?)",
                       -1, &stmt, nullptr);
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        const QByteArray id = taskId((i % (taskCount / 5)) * 5).toUtf8();
        const auto start = Clock::now();
        sqlite3_bind_int(stmt, 1, i % 2);
        sqlite3_bind_double(stmt, 2, i % 2);
        sqlite3_bind_text(stmt, 3, "2026-11-02 10:00:00.000", -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 4, id.constData(), int(id.size()), SQLITE_STATIC);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(stmt);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++i;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    rawP50 = median(samples);
    state.counters["p50_ms"] = rawP50;
    if (completionP50 > 0 && rawP50 > 0)
        state.counters["completion_to_raw"] = completionP50 / rawP50;
}

BENCHMARK(BM_CompleteTaskThroughHandler)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditSeriesRuleThroughHandler)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyTitleToFutureOccurrencesThroughHandler)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateTaskThroughHandler)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveTaskThroughHandler)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateProjectThroughHandler)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MutationTable)
    ->DenseRange(0, int(mutationCases().size()) - 1)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSingleRowUpdate)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The per-mutation timing lines would dominate what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.perf.debug=false\nvorlenk.perf.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
