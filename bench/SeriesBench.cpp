// The series pass over 200 daily templates in one write transaction on a database file: after a month
// away (each writes its 14 latest due slots, the catch-up cap, and gives up the rest) and on an ordinary
// day, beside other tasks; and the list projection of the same series for the upcoming list and a 40-day
// forecast. Each iteration starts from fresh templates, so every iteration does the whole pass.
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialiser.h"
#include "VorlenkCore/Recurrence/Projection/RecurrenceProjection.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

constexpr int seriesCount = 200;
const QDateTime now(QDate(2025, 6, 18), QTime(8, 0), QTimeZone::utc());
constexpr DayDate today{2025, 6, 18};

TaskItem plainTask(int i) {
    TaskItem task;
    task.id = ID<TaskItem>(QStringLiteral("task-%1").arg(i, 6, 10, QLatin1Char('0')));
    task.title = QStringLiteral("Task %1").arg(i);
    task.isAnytime = true;
    task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(i + 50000, 5, 36, QLatin1Char('0')));
    task.createdAt = now;
    task.updatedAt = now;
    return task;
}

TaskItem templateTask(int i, const DayDate& writtenThrough = {2025, 5, 18}) {
    TaskItem task;
    task.id = ID<TaskItem>(QStringLiteral("6f1c2b3a-4d5e-4f60-8a7b-%1").arg(i, 12, 10, QLatin1Char('0')));
    task.title = QStringLiteral("Routine %1").arg(i);
    task.isTemplate = true;
    task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(i + 100, 4, 36, QLatin1Char('0')));
    RecurrenceRule rule;
    rule.rruleString = QStringLiteral("FREQ=DAILY");
    rule.dtstart = DayDate{2025, 1, 1};
    rule.materialisedThrough = writtenThrough;
    task.rare.set(&TaskRareFields::recurrence, rule);
    task.createdAt = now;
    task.updatedAt = now;
    return task;
}

// state.range(0): days since the last pass (30: the capped catch-up; 1: the daily pass);
// state.range(1): other tasks in the workspace.
void BM_Pass(benchmark::State& state) {
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false"));
    QTemporaryDir dir;
    auto database = AppDatabase::atPath(dir.filePath(QStringLiteral("bench.sqlite")), APIEnvironment::dev);
    const DayDate writtenThrough = today.addingDays(-state.range(0));
    database->writer().write([&](Connection& db) {
        for (int i = 0; i < state.range(1); ++i)
            TaskWriter::save(db, Synced<TaskItem>{plainTask(i), SyncMeta::fresh(now)});
    });
    qint64 written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        database->writer().write([&](Connection& db) {
            db.execute(
                QStringLiteral(R"(DELETE FROM task WHERE "isTemplate" = 1 OR "templateId" IS NOT NULL)"));
            for (int i = 0; i < seriesCount; ++i)
                TaskWriter::save(db, Synced<TaskItem>{templateTask(i, writtenThrough), SyncMeta::fresh(now)});
        });
        state.ResumeTiming();
        written = database->writer().write([](Connection& db) {
            return qint64(MutationWriter::materialiseAllSeries(today, now, db).after.size());
        });
    }
    state.counters["rows"] = double(written);
}
BENCHMARK(BM_Pass)->Args({30, 0})->Args({1, 0})->Args({1, 10000})->Unit(benchmark::kMillisecond);

void BM_Projection(benchmark::State& state) {
    std::vector<ProjectableSeries> series;
    for (int i = 0; i < seriesCount; ++i)
        series.push_back({templateTask(i), {}});
    size_t ghosts = 0;
    for (auto _ : state) {
        ghosts = RecurrenceProjection::upcoming(series, today, 2).size() +
                 RecurrenceProjection::forecast(series, today, {today, today.addingDays(40)}).size();
        benchmark::DoNotOptimize(ghosts);
    }
    state.counters["ghosts"] = double(ghosts);
}
BENCHMARK(BM_Projection)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
