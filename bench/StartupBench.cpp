// Start-up of the application on a 10,000-task workspace with 100 projects in 10 areas and 50 tags:
// from building the services and the window, as a launch does, to the first frame of the main window
// on screen. The workspace file is made once and opened afresh by every start.
#include "Vorlenk/AppEnvironment.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkCore/Database/SyncState/Synced.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <qcoro/qcorotask.h>

namespace {

using namespace vorlenk;

constexpr int taskCount = 10000;
constexpr int projectCount = 100;
constexpr int areaCount = 10;
constexpr int tagCount = 50;
const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());
const SyncMeta synced{SyncState::synced, now, now, {}, 0, {}};

ID<TaskItem> taskId(int i) {
    return ID<TaskItem>(QStringLiteral("task-%1-5f0c2a8e-1d9b-4c53-9a0e").arg(i, 6, 10, QLatin1Char('0')));
}

// The same spread of lists, projects, areas, tags, dates and subtasks as the list-model benchmark's.
TaskItem sampleTask(int i) {
    TaskItem task;
    task.id = taskId(i);
    task.title = QStringLiteral("Call the supplier about order %1").arg(i);
    if (i % 2 == 0)
        task.projectId = ID<Project>(QStringLiteral("project-%1").arg(i % projectCount));
    else if (i % 5 == 1)
        task.areaId = ID<Area>(QStringLiteral("area-%1").arg(i % areaCount));
    if (i % 11 == 0)
        task.isInInbox = true;
    else if (i % 9 == 0)
        task.isInToday = true;
    else if (i % 13 == 0)
        task.isInSomedayMaybe = true;
    else if (i % 29 == 0)
        task.isWaitingFor = true;
    else
        task.isAnytime = true;
    if (i % 7 == 0)
        task.isFlagged = true;
    if (i % 5 == 0)
        task.dueDate = DayDate{2026, 3, 1 + i % 28};
    if (i % 4 == 0)
        task.tagIds = {ID<Tag>(QStringLiteral("tag-%1").arg(i % tagCount))};
    if (i % 8 == 0 && i > 0)
        task.parentId = taskId(i - 1);
    if (i % 23 == 0)
        task.isLogged = task.isCompleted = true;
    task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(i, 6, 36, QLatin1Char('0')));
    task.createdAt = now.addSecs(-i);
    task.updatedAt = task.createdAt;
    return task;
}

struct Fixture {
    QTemporaryDir dir;
    AppServices::Locations locations{dir.filePath(QStringLiteral("data")),
                                     dir.filePath(QStringLiteral("config/defaults.json")),
                                     dir.filePath(QStringLiteral("config/ephemeral.json"))};

    Fixture() {
        const WorkspaceFolders folders(locations.dataRoot);
        QDir().mkpath(folders.workspaceFolder(APIEnvironment::prod));
        const auto database =
            AppDatabase::atPath(folders.databasePath(APIEnvironment::prod), APIEnvironment::prod);
        database->writer().write([&](Connection& db) {
            for (int a = 0; a < areaCount; ++a) {
                Area area;
                area.id = ID<Area>(QStringLiteral("area-%1").arg(a));
                area.name = QStringLiteral("Area %1").arg(a);
                area.createdAt = area.updatedAt = now;
                TableRows::insert(db, Synced<Area>{area, synced});
            }
            for (int p = 0; p < projectCount; ++p) {
                Project project;
                project.id = ID<Project>(QStringLiteral("project-%1").arg(p));
                project.name = QStringLiteral("Project %1").arg(p);
                if (p % 3 != 0)
                    project.areaId = ID<Area>(QStringLiteral("area-%1").arg(p % areaCount));
                project.createdAt = project.updatedAt = now;
                TableRows::insert(db, Synced<Project>{project, synced});
            }
            for (int t = 0; t < tagCount; ++t) {
                Tag tag;
                tag.id = ID<Tag>(QStringLiteral("tag-%1").arg(t));
                tag.name = QStringLiteral("Tag %1").arg(t);
                tag.createdAt = tag.updatedAt = now;
                TableRows::insert(db, Synced<Tag>{tag, synced});
            }
            for (int i = 0; i < taskCount; ++i)
                TableRows::insert(db, Synced<TaskItem>{sampleTask(i), synced});
        });
    }
};

// One launch: services, stores and window built as main() builds them and the window shown. Timed to the
// first frame that shows the workspace (drawn after the read model published its first snapshot); the
// first frame of all, which may still show an empty page, is the counter "firstFrameMs". The
// application then finishes as at quit, outside the timing.
void BM_StartToFirstFrame(benchmark::State& state) {
    static Fixture fixture;
    double firstFrames = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto environment = std::make_unique<AppEnvironment>(
            AppServices::make({QStringLiteral("vorlenk")}, fixture.locations));
        const WorkspaceStore& store = environment->services().store();
        qint64 firstFrame = -1;
        qint64 loadedFrame = -1;
        QObject::connect(environment->window().window(), &QQuickWindow::frameSwapped, environment.get(), [&] {
            if (firstFrame < 0)
                firstFrame = clock.nsecsElapsed();
            if (loadedFrame < 0 && store.snapshotVersion() >= 1)
                loadedFrame = clock.nsecsElapsed();
        });
        environment->handleArguments({QStringLiteral("vorlenk")});
        QDeadlineTimer deadline(60000);
        while (loadedFrame < 0 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            // A published snapshot asks the window for a new frame.
            if (firstFrame >= 0 && store.snapshotVersion() >= 1)
                environment->window().window()->update();
        }
        if (loadedFrame < 0) {
            state.SkipWithError("the main window drew no frame of the workspace");
            break;
        }
        state.SetIterationTime(double(loadedFrame) / 1e9);
        firstFrames += double(firstFrame) / 1e6;
        QCoro::waitFor(environment->finish());
        environment.reset();
        QCoreApplication::processEvents();
    }
    state.counters["tasks"] = taskCount;
    state.counters["firstFrameMs"] = benchmark::Counter(firstFrames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
