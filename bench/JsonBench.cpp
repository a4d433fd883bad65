// Reading and writing a snapshot page's worth of task JSON (an array of about 10 MB), with the strict
// reader and canonical writer against Qt's QJsonDocument on the same text.
#include "Platform/Json/CanonicalJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

// A lower bound for the summed task sizes: pageText adds tasks until it is reached, so the page
// ends slightly above it.
constexpr qsizetype pageBytes = 10 * 1000 * 1000;

// The day wraps at 28, the minute at 60 and the milliseconds at 1000, so every result is a valid
// instant. For example, instant(30, 1234) gives 2026-11-03T09:34:05.234Z.
QString instant(int day, int i) {
    return QStringLiteral("2026-11-%1T09:%2:05.%3Z")
        .arg(1 + day % 28, 2, 10, QLatin1Char('0'))
        .arg(i % 60, 2, 10, QLatin1Char('0'))
        .arg(i % 1000, 3, 10, QLatin1Char('0'));
}

// One task as the task record writes it: every key, realistic values.
JsonObject sampleTask(int i) {
    // True exactly when completion below is 1.0, as 4 / 4.0, so the two keys agree. The other
    // tasks get 0, 0.25, 0.5 or 0.75.
    const bool completed = i % 5 == 4;
    JsonObject task{
        {"id", QStringLiteral("9f1c2a4e-%1-4b7d-9e21-0c6d3f8a5b%2")
                   .arg(i, 4, 16, QLatin1Char('0'))
                   .arg(i % 97, 2, 10, QLatin1Char('0'))},
        {"title", QStringLiteral("Call Anna about the lease – ask about the keys %1").arg(i)},
        {"isCompleted", completed},
        {"completion", (i % 5) / 4.0},
        {"dueDate", QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
        {"isFlagged", i % 7 == 0},
        {"isInInbox", false},
        {"isInToday", i % 4 == 0},
        {"isAnytime", i % 4 != 0},
        {"isInSomedayMaybe", false},
        {"isWaitingFor", false},
        {"isDelegated", false},
        {"isLogged", false},
        {"isTrashed", false},
        {"isTemplate", false},
        {"areaId", QStringLiteral("a-%1").arg(i % 8)},
        {"projectId", QStringLiteral("p-%1").arg(i % 40)},
        {"tagIds", JsonArray{QStringLiteral("t-%1").arg(i % 11), QStringLiteral("t-%1").arg(i % 13 + 20)}},
        {"order", QStringLiteral("0|i%1:").arg(i, 6, 36, QLatin1Char('0'))},
        {"type", "task"},
        {"optionsJSON", R"({"reminder":{"minutes":30},"v":2})"},
        {"ruleRev", i},
        {"ruleAckedRev", i},
        {"ruleCreatePending", false},
        {"createdAt", instant(0, i)},
        {"updatedAt", instant(i, i)},
    };
    // Every third task has notes with line breaks, quotation marks and an emoji, so reader and
    // writer also meet escapes and characters of four UTF-8 bytes.
    if (i % 3 == 0) {
        task.insert(
            "notes",
            QStringLiteral("Bring the signed copy.\n- deposit receipt\n- \"meter readings\" 📎 %1").arg(i));
    }
    // For an open task the key is absent rather than null. The value equals updatedAt, as both
    // come from instant(i, i).
    if (completed) {
        task.insert("completedAt", instant(i, i));
    }
    // Every tenth task carries a nested object, so the page is not made of flat records alone.
    if (i % 10 == 0) {
        task.insert("recurrence", JsonObject{{"repeatMode", "schedule"},
                                             {"rruleString", "FREQ=WEEKLY;BYDAY=MO,TH"},
                                             {"dateAnchor", "dueDate"},
                                             {"dtstart", "2026-01-05"}});
    }
    return task;
}

// Each task is written once just to measure it, and the finished array is then written as a whole.
// This happens on the first call only, and all four benchmarks use the resulting text.
const QByteArray& pageText() {
    static const QByteArray text = [] {
        JsonArray tasks;
        qsizetype bytes = 0;
        for (int i = 0; bytes < pageBytes; ++i) {
            JsonObject task = sampleTask(i);
            // The extra byte allows for the comma between tasks. The size has to be taken before
            // the task is moved into the array.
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

// The text is parsed once before the loop, so only writing is timed.
void JsonWriteCanonical(benchmark::State& state) {
    const QByteArray& text = pageText();
    const JsonValue value = CanonicalJson::parse(QByteArrayView(text));
    for (auto _ : state) {
        QByteArray written = CanonicalJson::write(value);
        benchmark::DoNotOptimize(written);
    }
    // The rate is based on the length of the shared page text, not of the written output, which
    // puts both writers on the same footing.
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(JsonWriteCanonical)->Unit(benchmark::kMillisecond);

void JsonWriteQJsonDocument(benchmark::State& state) {
    const QByteArray& text = pageText();
    const QJsonDocument document = QJsonDocument::fromJson(text);
    for (auto _ : state) {
        // Compact leaves out indentation and line breaks, which would otherwise add output to
        // produce.
        QByteArray written = document.toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(JsonWriteQJsonDocument)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
