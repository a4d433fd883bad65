// The watch workspace file of a 50,000-task workspace (10,000 open tasks with notes in 40 projects and
// 40,000 completed over the last week): building and encoding it within its byte budget, and decoding
// it on the watch's side.
#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceBuilder.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceCodec.h"

#include <QRandomGenerator>
#include <QTimeZone>
#include <QUuid>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

// Must stay above `context`: namespace-scope objects in one file are initialised in order of
// definition, and `context` reads this calendar.
const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

// Takes Berlin wall time and returns UTC, so the offset follows the date: local(1, 1, 12) is 11:00
// UTC, while local(3, 30, 10) is 08:00 UTC, as summer time began that night.
QDateTime local(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2025, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// Cuts four 32-bit draws into the 128 bits of a UUID without setting version or variant bits. The
// same generator state gives the same id.
QString uuid(QRandomGenerator& rng) {
    quint32 v[4];
    rng.fillRange(v);
    return QUuid(v[0], ushort(v[1]), ushort(v[1] >> 16), uchar(v[2]), uchar(v[2] >> 8), uchar(v[2] >> 16),
                 uchar(v[2] >> 24), uchar(v[3]), uchar(v[3] >> 8), uchar(v[3] >> 16), uchar(v[3] >> 24))
        .toString(QUuid::WithoutBraces);
}

std::shared_ptr<const WorkspaceSnapshot> workspace() {
    auto s = std::make_shared<WorkspaceSnapshot>();
    // The fixed seed makes each call yield the same ids, so all benchmarks measure equal data.
    // Adding or reordering draws changes every later id.
    QRandomGenerator rng(5);
    for (int p = 0; p < 40; ++p) {
        Project project;
        project.id = ID<Project>(uuid(rng));
        project.name = QStringLiteral("Project %1").arg(p);
        project.createdAt = project.updatedAt = local(1, 1, 12);
        s->projects.push_back(project);
    }
    std::vector<TaskItem> open;
    for (int i = 0; i < 10000; ++i) {
        TaskItem t;
        t.id = ID<TaskItem>(uuid(rng));
        t.title = QStringLiteral("Open task number %1").arg(i);
        t.isAnytime = true;
        // Needs the projects filled in above. Tasks are dealt out in turn, 250 open ones to each
        // project.
        t.projectId = s->projects[size_t(i % 40)].id;
        t.notes = QStringLiteral("- [ ] Remember to check item %1 before the **meeting**; bring the papers.")
                      .arg(i);
        // A quarter of the tasks get a due date. With i a multiple of 4, the day is 1, 5, 9 and so
        // on up to 25: i = 32 gives 5 April.
        if (i % 4 == 0)
            t.dueDate = DayDate{2025, 4, 1 + i % 28};
        t.createdAt = t.updatedAt = local(1, 1, 12).addSecs(i);
        open.push_back(t);
    }
    s->tasks = open;
    std::vector<TaskItem> logged;
    for (int i = 0; i < 40000; ++i) {
        TaskItem t;
        t.id = ID<TaskItem>(uuid(rng));
        t.title = QStringLiteral("Done task number %1").arg(i);
        t.isCompleted = t.isLogged = true;
        // Spreads completions over 24 to 30 March, 08:00 to 17:59 Berlin time: i = 25 gives 28
        // March 13:25. These hours avoid the one skipped on 30 March.
        t.completedAt = local(3, 24 + i % 7, 8 + i % 10, i % 60);
        t.projectId = s->projects[size_t(i % 40)].id;
        t.createdAt = t.updatedAt = local(1, 1, 12).addSecs(i);
        logged.push_back(t);
    }
    s->loggedTasks = logged;
    return s;
}

const SnapshotContext context = SnapshotContext::at(QStringLiteral("prod"), 2, local(3, 30, 10), berlin);

void BM_WatchWorkspaceBuildAndEncode(benchmark::State& state) {
    const auto snapshot = workspace();
    // Made outside the loop, so indexing is not in the measured time.
    const WorkspaceIndexes indexes(snapshot);
    qsizetype bytes = 0;
    qint64 logged = 0;
    for (auto _ : state) {
        auto [file, fitted] =
            WatchWorkspaceBuilder::encoded(WatchWorkspaceBuilder::make(indexes, context), berlin);
        bytes = file.size();
        // Read from the workspace returned beside the bytes, not from the snapshot; the last pass
        // sets the reported value.
        logged = fitted.header.loggedCount;
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = double(bytes);
    state.counters["loggedKept"] = double(logged);
}
BENCHMARK(BM_WatchWorkspaceBuildAndEncode)->Unit(benchmark::kMillisecond);

// The build alone, to tell its share of the figure above from the encoding's.
void BM_WatchWorkspaceBuild(benchmark::State& state) {
    const auto snapshot = workspace();
    const WorkspaceIndexes indexes(snapshot);
    for (auto _ : state) {
        const WatchWorkspace built = WatchWorkspaceBuilder::make(indexes, context);
        // Keeps the compiler from dropping a build whose result is otherwise unused.
        benchmark::DoNotOptimize(built.tasks.data());
    }
}
BENCHMARK(BM_WatchWorkspaceBuild)->Unit(benchmark::kMillisecond);

void BM_WatchWorkspaceDecode(benchmark::State& state) {
    const auto snapshot = workspace();
    // Encoded once before timing starts; the loop decodes the same bytes each pass, and freeing
    // each result counts too.
    const QByteArray file =
        WatchWorkspaceBuilder::encoded(WatchWorkspaceBuilder::make(snapshot, context), berlin).first;
    for (auto _ : state) {
        const WatchWorkspace decoded = WatchWorkspaceCodec::decode(file);
        benchmark::DoNotOptimize(decoded.tasks.data());
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_WatchWorkspaceDecode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
