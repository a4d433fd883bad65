// Reading and writing a snapshot page's worth of task JSON (an array of about 10 MB), with the strict
// reader and canonical writer against Qt's QJsonDocument on the same text.
#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

constexpr qsizetype pageBytes = 10 * 1000 * 1000;

TaskItem sampleTask(int i) {
    TaskItem task;
    task.id = ID<TaskItem>(QStringLiteral("9f1c2a4e-%1-4b7d-9e21-0c6d3f8a5b%2")
                               .arg(i, 4, 16, QLatin1Char('0'))
                               .arg(i % 97, 2, 10, QLatin1Char('0')));
    task.title = QStringLiteral("Call Anna about the lease – ask about the keys %1").arg(i);
    if (i % 3 == 0) {
        task.notes =
            QStringLiteral("Bring the signed copy.\n- deposit receipt\n- \"meter readings\" 📎 %1").arg(i);
    }
    task.completion = (i % 5) / 4.0;
    task.isCompleted = i % 5 == 4;
    if (task.isCompleted) {
        task.completedAt = QDateTime(QDate(2026, 11, 1 + i % 28), QTime(9, i % 60, 5, 120), QTimeZone::utc());
    }
    task.dueDate = DayDate{2026, 12, 1 + i % 28};
    task.isFlagged = i % 7 == 0;
    task.isInToday = i % 4 == 0;
    task.isAnytime = i % 4 != 0;
    task.projectId = ID<Project>(QStringLiteral("p-%1").arg(i % 40));
    task.areaId = ID<Area>(QStringLiteral("a-%1").arg(i % 8));
    task.tagIds = {ID<Tag>(QStringLiteral("t-%1").arg(i % 11)),
                   ID<Tag>(QStringLiteral("t-%1").arg(i % 13 + 20))};
    task.order = LexoRank::fromRaw(QStringLiteral("0|i%1:").arg(i, 6, 36, QLatin1Char('0')));
    if (i % 10 == 0) {
        task.recurrence = RecurrenceRule();
        task.recurrence->rruleString = QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TH");
        task.recurrence->dtstart = DayDate{2026, 1, 5};
    }
    task.optionsJSON = QStringLiteral(R"({"reminder":{"minutes":30},"v":2})");
    task.ruleRev = i;
    task.createdAt = QDateTime(QDate(2026, 10, 1), QTime(8, 0, 0, i % 1000), QTimeZone::utc());
    task.updatedAt = task.createdAt.addSecs(3600 * (i % 100));
    return task;
}

const QByteArray& pageText() {
    static const QByteArray text = [] {
        JsonArray tasks;
        qsizetype bytes = 0;
        for (int i = 0; bytes < pageBytes; ++i) {
            JsonObject task = sampleTask(i).toJson();
            bytes += CanonicalJson::write(task).size() + 1;
            tasks.append(std::move(task));
        }
        return CanonicalJson::write(tasks);
    }();
    return text;
}

void JsonReadCanonical(benchmark::State& state) {
    const QByteArray& text = pageText();
    for (auto _ : state) {
        JsonValue value = CanonicalJson::parse(QByteArrayView(text));
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(JsonReadCanonical)->Unit(benchmark::kMillisecond);

void JsonReadQJsonDocument(benchmark::State& state) {
    const QByteArray& text = pageText();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(text);
        // Qt reads lazily; touching every task makes it build the values the canonical reader builds.
        qsizetype members = 0;
        for (const auto& task : document.array()) {
            members += task.toObject().size();
        }
        benchmark::DoNotOptimize(members);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(JsonReadQJsonDocument)->Unit(benchmark::kMillisecond);

void JsonWriteCanonical(benchmark::State& state) {
    const QByteArray& text = pageText();
    const JsonValue value = CanonicalJson::parse(QByteArrayView(text));
    for (auto _ : state) {
        QByteArray written = CanonicalJson::write(value);
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(JsonWriteCanonical)->Unit(benchmark::kMillisecond);

void JsonWriteQJsonDocument(benchmark::State& state) {
    const QByteArray& text = pageText();
    const QJsonDocument document = QJsonDocument::fromJson(text);
    for (auto _ : state) {
        QByteArray written = document.toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(JsonWriteQJsonDocument)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
