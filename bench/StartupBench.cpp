// Start-up of the application on a 10,000-task workspace with 100 projects in 10 areas and 50 tags:
// from building the services and the window, as a launch does, to the first frame of the main window
// on screen. The workspace file is made once and opened afresh by every start.
//
// Click to frame on a 50,000-task workspace with a Today page of everyday size on screen: one change made
// as the window makes it (a completion, a title edit, a move to another project, a new task, a drag within
// the list), timed from the command to the first frame the window draws after the snapshot holding the
// change is published and the page's list has taken it: the handler, the snapshot follower, the page's
// list model and the list view's item model, the sidebar counts and the frame itself.
//
// CPU per commit on the same workspace and page: the CPU time of the whole process, every thread, from
// one such change to the moment all the work it caused has settled; and the resident memory the process
// gains over a thousand of them.
#include "BenchRows.h"
#include "Platform/Memory/HeapTuning.h"
#include "Platform/Undo/UndoManager.h"
#include "RunLoop.h"
#include "Vorlenk/AppEnvironment.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Mutations/Upgrades/PostMigrationUpgrades.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Shell/Pages/KeptPage.h"
#include "VorlenkUI/Shell/Pages/PageDeck.h"
#include "VorlenkUI/Shell/Window/IdleGarbageCollector.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <map>
#include <optional>
#include <qcoro/qcorotask.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace vorlenk;

constexpr int startTaskCount = 10000;
constexpr int clickTaskCount = 50000;
// A workspace of someone who never empties their Logbook.
constexpr int largeTaskCount = 200000;
constexpr int projectCount = 100;
// The fixture's `n`th project.
constexpr auto projectNumber = &bench::BenchRows::projectId;
constexpr int areaCount = 10;
constexpr int tagCount = 50;
const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());
const bench::BenchRows seedRows{now};
const SyncMeta synced = seedRows.synced();
constexpr auto taskId = &bench::BenchRows::taskId;

// The same spread of lists, projects, areas, tags, dates and subtasks as the list-model benchmark's. An
// everyday spread instead puts a Today and an Inbox of a few dozen tasks each (and a few due today) in a
// workspace whose bulk is open work in projects and a long Logbook.
DayDate dayFromToday(int days) {
    const QDate date = QDate::currentDate().addDays(days);
    return DayDate{date.year(), date.month(), date.day()};
}

TaskItem sampleTask(int i, bool everyday) {
    TaskItem task;
    task.id = taskId(i);
    task.title = QStringLiteral("Call the supplier about order %1").arg(i);
    if (i % 2 == 0)
        task.projectId = projectNumber(i % projectCount);
    else if (i % 5 == 1)
        task.areaId = ID<Area>(QStringLiteral("area-%1").arg(i % areaCount));
    if (everyday ? i % 1000 == 11 : i % 11 == 0)
        task.isInInbox = true;
    else if (everyday ? i % 1000 == 9 : i % 9 == 0)
        task.isInToday = true;
    else if (i % 13 == 0)
        task.isInSomedayMaybe = true;
    else if (i % 29 == 0)
        task.isWaitingFor = true;
    else
        task.isAnytime = true;
    if (i % 7 == 0)
        task.isFlagged = true;
    if (everyday) {
        if (i % 2000 == 7)
            task.dueDate = dayFromToday(0);
        else if (i % 5 == 0)
            task.dueDate = dayFromToday(30 + i % 200);
    } else if (i % 5 == 0) {
        task.dueDate = DayDate{2026, 3, 1 + i % 28};
    }
    if (i % 4 == 0)
        task.tagIds = {ID<Tag>(QStringLiteral("tag-%1").arg(i % tagCount))};
    if (i % 8 == 0 && i > 0)
        task.parentId = taskId(i - 1);
    if (everyday ? i % 3 == 0 && !task.isInToday && !task.isInInbox && !task.dueDate : i % 23 == 0)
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

    Fixture(int taskCount, bool everyday) {
        const WorkspaceFolders folders(locations.dataRoot);
        QDir().mkpath(folders.workspaceFolder(APIEnvironment::prod));
        const auto database =
            AppDatabase::atPath(folders.databasePath(APIEnvironment::prod), APIEnvironment::prod);
        database->writer().write([&](Connection& db) {
            seedRows.writeAreas(db, areaCount);
            seedRows.writeProjects(db, projectCount, areaCount);
            seedRows.writeTags(db, tagCount);
            for (int i = 0; i < taskCount; ++i)
                TableRows::insert(db, Synced<TaskItem>{sampleTask(i, everyday), synced});
        });
        // A workspace's first start records its one-time upgrades as done, a commit that makes that start
        // read the workspace twice; the starts timed here are the everyday ones that follow it.
        PostMigrationUpgrades::run(*database, QDateTime::currentDateTimeUtc(),
                                   Calendar::gregorian(QTimeZone::systemTimeZone()));
    }
};

using bench::runLoop;

// Whether a case could not measure: the program then ends with a failing status, not only a skipped row.
bool anyFailed = false;

void cannotMeasure(benchmark::State& state, const std::string& why) {
    anyFailed = true;
    std::fprintf(stderr, "StartupBench cannot measure: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
}

// One launch: services, stores and window built as main() builds them and the window shown. Timed to the
// first frame that shows the workspace (drawn after the read model published its first snapshot); the
// first frame of all, which may still show an empty page, is the counter "firstFrameMs". The
// application then finishes as at quit, outside the timing.
void BM_StartToFirstFrame(benchmark::State& state) {
    static Fixture fixture(startTaskCount, false);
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
            cannotMeasure(state, "the main window drew no frame of the workspace");
            break;
        }
        state.SetIterationTime(double(loadedFrame) / 1e9);
        firstFrames += double(firstFrame) / 1e6;
        QCoro::waitFor(environment->finish());
        environment.reset();
        QCoreApplication::processEvents();
    }
    state.counters["tasks"] = startTaskCount;
    state.counters["firstFrameMs"] = benchmark::Counter(firstFrames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The environment of the built program launched on the fixture: offscreen, with the fixture's data and
// its own configuration and runtime folders.
QProcessEnvironment launchEnvironment(const Fixture& fixture) {
    const QString root = fixture.dir.path();
    QDir().mkpath(root + QStringLiteral("/runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vorlenk.*=false"));
    return environment;
}

// The resident memory (VmRSS) of a process, by its status file, in megabytes; -1 when it cannot be read.
double residentMegabytes(const QString& statusPath = QStringLiteral("/proc/self/status")) {
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return -1;
}

// The program the launches start: the one built beside this benchmark, or the one VORLENK_BENCH_PROGRAM
// names, so a copy of an earlier build can be measured with its own program against a later one.
QString launchedProgram() {
    const QString chosen = qEnvironmentVariable("VORLENK_BENCH_PROGRAM");
    return chosen.isEmpty() ? QStringLiteral(VORLENK_EXECUTABLE) : chosen;
}

// The CPU time a running process has used so far, every thread of it, in milliseconds; -1 when its
// status cannot be read.
double processCpuMs(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the program's name, which is in parentheses and may hold spaces; the user and
    // system times are the twelfth and thirteenth of them, in clock ticks.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

// A start as a user meets it: the built program launched as a new process on the workspace, timed from
// the launch to the line it writes for its first frame that shows the workspace ("--report-first-frame",
// after which it quits). The process runs offscreen with its own data, configuration and runtime folders.
// The CPU time the process used to that line, every thread of it, is the counter "p50_cpu_ms".
void BM_LaunchToFirstFrame(benchmark::State& state) {
    const int tasks = int(state.range(0));
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture>& fixture = fixtures[tasks];
    if (!fixture)
        fixture = std::make_unique<Fixture>(tasks, false);
    const QProcessEnvironment environment = launchEnvironment(*fixture);
    std::vector<double> samples;
    std::vector<double> cpuSamples;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(launchedProgram(), {QStringLiteral("--report-first-frame")});
        QByteArray out;
        qint64 shown = -1;
        QDeadlineTimer deadline(60000);
        while (shown < 0 && !deadline.hasExpired() && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(20);
            out += process.readAllStandardOutput();
            if (out.contains("vorlenk: first workspace frame")) {
                shown = clock.nsecsElapsed();
                cpuSamples.push_back(processCpuMs(process.processId()));
            }
        }
        if (shown < 0) {
            process.kill();
            process.waitForFinished();
            cannotMeasure(state,
                          ("the program showed no workspace: " + process.readAllStandardError().right(400))
                              .toStdString()
                              .c_str());
            return;
        }
        state.SetIterationTime(double(shown) / 1e9);
        samples.push_back(double(shown) / 1e6);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    std::ranges::sort(samples);
    std::ranges::sort(cpuSamples);
    state.counters["p50_ms"] = samples.empty() ? 0 : samples[samples.size() / 2];
    state.counters["p50_cpu_ms"] = cpuSamples.empty() ? 0 : cpuSamples[cpuSamples.size() / 2];
    state.counters["tasks"] = tasks;
}
BENCHMARK(BM_LaunchToFirstFrame)
    ->Arg(startTaskCount)
    ->Arg(clickTaskCount)
    ->Arg(largeTaskCount)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The whole program's resident memory as a user meets it: the built program launched on the everyday
// workspace of the argument's tasks with the Today page asked for, read once it has settled (the pages it
// builds ahead while idle included): no change of more than a megabyte over three seconds. Also read once the
// window's upkeep at rest has had its turn after that (`restedMB`): a rest and the longest gap between two
// upkeeps later.
void BM_ProcessMemory(benchmark::State& state) {
    const int tasks = int(state.range(0));
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture>& fixture = fixtures[tasks];
    if (!fixture)
        fixture = std::make_unique<Fixture>(tasks, true);
    const QProcessEnvironment environment = launchEnvironment(*fixture);
    double settled = -1;
    double rested = -1;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(launchedProgram(), {QStringLiteral("vorlenk://open/list/today")});
        if (!process.waitForStarted(10000)) {
            cannotMeasure(state, "the program did not start");
            return;
        }
        const QString statusPath = QStringLiteral("/proc/%1/status").arg(process.processId());
        double last = -1;
        QElapsedTimer still;
        still.start();
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && process.state() == QProcess::Running && still.elapsed() < 3000) {
            process.waitForFinished(100);
            const double now = residentMegabytes(statusPath);
            if (std::abs(now - last) > 1) {
                last = now;
                still.restart();
            }
        }
        const bool settledRunning = process.state() == QProcess::Running;
        if (settledRunning)
            process.waitForFinished(
                int((IdleGarbageCollector::defaultRest + IdleGarbageCollector::defaultGap).count()));
        rested = residentMegabytes(statusPath);
        const bool running = settledRunning && process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished();
        if (!running || still.elapsed() < 3000 || last < 0) {
            cannotMeasure(state, ("the program did not settle: " + process.readAllStandardError().right(400))
                                     .toStdString()
                                     .c_str());
            return;
        }
        settled = last;
    }
    state.counters["residentMB"] = settled;
    state.counters["restedMB"] = rested;
    state.counters["tasks"] = tasks;
}
BENCHMARK(BM_ProcessMemory)
    ->Arg(clickTaskCount)
    ->Arg(largeTaskCount)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The application running on the everyday workspace of `tasks` tasks with the Today page drawn, made once
// for every case of that size.
struct RunningApp {
    int tasks;
    Fixture& fixture;
    std::unique_ptr<AppEnvironment> environment;
    QString failure;

    // The workspaces, each written once and kept for the next application of its size.
    static Fixture& everyday(int taskCount) {
        static std::map<int, std::unique_ptr<Fixture>> fixtures;
        std::unique_ptr<Fixture>& fixture = fixtures[taskCount];
        if (!fixture)
            fixture = std::make_unique<Fixture>(taskCount, true);
        return *fixture;
    }

    explicit RunningApp(int taskCount) : tasks(taskCount), fixture(everyday(taskCount)) {
        environment = std::make_unique<AppEnvironment>(
            AppServices::make({QStringLiteral("vorlenk")}, fixture.locations));
        environment->handleArguments({QStringLiteral("vorlenk")});
        environment->stores().navigation().show(AppView::lists);
        environment->stores().navigation().select(SidebarItem::list(GtdList::today));
        runLoop(120000,
                [&] { return store().snapshotVersion() >= 1 && list() && list()->rows().count() >= 10; });
        if (!list() || list()->rows().count() < 10)
            failure = QStringLiteral("the Today page showed no list");
    }
    ~RunningApp() {
        QCoro::waitFor(environment->finish());
        environment.reset();
        QCoreApplication::processEvents();
    }

    // Shows the list page and waits for its whole list (past the first frame's cut): its lines stay
    // the same for half a second.
    bool showList(GtdList page) {
        environment->stores().navigation().select(SidebarItem::list(page));
        int lines = -1;
        QElapsedTimer still;
        still.start();
        runLoop(60000, [&] {
            if (const int now = list() ? list()->rows().count() : -1; now != lines) {
                lines = now;
                still.restart();
            }
            return still.elapsed() >= 500;
        });
        return list() && list()->rows().count() >= 10;
    }
    const WorkspaceStore& store() { return environment->services().store(); }
    QQuickWindow* window() { return environment->window().window(); }
    TaskListViewModel* list() {
        PageDeck& deck = environment->window().model().deck();
        KeptPage* page = deck.showing() ? deck.page(*deck.showing()) : nullptr;
        return page ? page->list() : nullptr;
    }
    // The task lines of the page, in order.
    std::vector<const TaskListEntry*> taskLines() {
        std::vector<const TaskListEntry*> lines;
        for (const TaskListEntry& entry : list()->rows().entries()) {
            if (entry.kind == TaskListEntry::Kind::task && entry.taskId)
                lines.push_back(&entry);
        }
        return lines;
    }
};

// Made by the first case that needs it, made again for a case of another size, and ended before the
// application object.
std::unique_ptr<RunningApp> shared;

RunningApp& runningApp(int tasks = clickTaskCount) {
    if (!shared || shared->tasks != tasks) {
        shared.reset();
        shared = std::make_unique<RunningApp>(tasks);
    }
    return *shared;
}

// Runs the change and waits for the first frame drawn after a snapshot was published and the page's list
// took it; the nanoseconds from the call to that frame, or -1 when none came. Then lets the window rest
// `settleMs` before the next change.
qint64 clickToFrame(RunningApp& app, const std::function<void()>& change, int settleMs) {
    QElapsedTimer clock;
    bool published = false;
    bool listChanged = false;
    qint64 frame = -1;
    QQuickWindow* window = app.window();
    const TaskListRows& rows = app.list()->rows();
    const QList<QMetaObject::Connection> connections{
        QObject::connect(&app.store(), &WorkspaceStore::snapshotVersionChanged, window,
                         [&] {
                             published = true;
                             // A frame follows even when nothing it draws changed.
                             window->update();
                         }),
        QObject::connect(&rows, &QAbstractItemModel::dataChanged, window, [&] { listChanged = true; }),
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted, window, [&] { listChanged = true; }),
        QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, window, [&] { listChanged = true; }),
        QObject::connect(&rows, &QAbstractItemModel::rowsMoved, window, [&] { listChanged = true; }),
        QObject::connect(window, &QQuickWindow::frameSwapped, window,
                         [&] {
                             if (frame < 0 && published && listChanged)
                                 frame = clock.nsecsElapsed();
                         }),
    };
    clock.start();
    change();
    runLoop(30000, [&] { return frame >= 0; });
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    // The page settles (completion delays, editors) before the next change.
    runLoop(settleMs);
    return frame;
}

enum class ClickCase { complete, titleEdit, moveToProject, newTask, dragReorder };

// The rows a change is made on, from the page's task lines as they stand: the `i`th line (by turns), and
// for the drag the first line and the last task without a parent in its section: a line dropped after a
// subtask becomes a subtask, which a task with subtasks of its own may not become, and the window then
// shows an alert that stays open over every case after.
struct ChangeTarget {
    QString rowId;
    ID<TaskItem> taskId;
    QString firstRowId;
    QString lastRowId;

    // `closable`: only lines whose task has no open subtask, which a completion would ask about first.
    static std::optional<ChangeTarget> of(RunningApp& app, int i, bool closable = false) {
        std::vector<const TaskListEntry*> lines = app.taskLines();
        if (closable)
            std::erase_if(lines, [&](const TaskListEntry* entry) {
                const std::vector<const TaskItem*> children =
                    app.store().indexes().childrenByParent.value(*entry->taskId);
                return std::ranges::any_of(children,
                                           [](const TaskItem* child) { return !child->isCompleted; });
            });
        if (lines.size() < 2)
            return std::nullopt;
        const TaskListEntry& line = *lines[size_t(i) % lines.size()];
        ChangeTarget target{line.id, *line.taskId, lines.front()->id, {}};
        for (const TaskListEntry* other : lines) {
            const TaskItem* task = app.store().indexes().task(*other->taskId);
            if (other->sectionId == lines.front()->sectionId && task && !task->parentId)
                target.lastRowId = other->id;
        }
        return target;
    }
};

// The change as the window makes it. Titles and projects count on over the whole process: a case run
// after another on the same page meets the same lines, and the same title or project again would be a
// change that changes nothing, which no frame shows.
void makeChange(RunningApp& app, ClickCase kind, const ChangeTarget& target) {
    static int made = 0;
    const int n = made++;
    TaskListViewModel* list = app.list();
    WorkspaceActions& actions = app.environment->stores().actions();
    switch (kind) {
    case ClickCase::complete:
        list->gestures()->toggleComplete(target.rowId);
        break;
    case ClickCase::titleEdit:
        list->gestures()->commitTitle(target.rowId, QStringLiteral("Call the supplier back %1").arg(n));
        break;
    case ClickCase::moveToProject: {
        const TaskItem* task = app.store().indexes().task(target.taskId);
        ID<Project> project = projectNumber(n % projectCount);
        if (task && task->projectId == project)
            project = projectNumber((n + 1) % projectCount);
        actions.moves().assignTasksToProject({target.taskId}, project);
        break;
    }
    case ClickCase::newTask:
        list->gestures()->newTask();
        break;
    case ClickCase::dragReorder:
        list->drag()->dropRow(target.firstRowId, target.lastRowId, QStringLiteral("after"));
        break;
    }
}

const char* const clickCaseNames[]{"complete", "titleEdit", "moveToProject", "newTask", "dragReorder"};

void BM_ClickToFrame(benchmark::State& state) {
    const auto kind = ClickCase(state.range(0));
    // Clicks one after another (50 ms apart), or at a person's pace: the window rests long enough between
    // them for its idle work (the script engine's collection after a second without frames).
    const int settleMs = int(state.range(1));
    // The Today page, or the Anytime page of some 32,000 lines: a change there rebuilds a long list.
    const GtdList page = state.range(2) == 1 ? GtdList::anytime : GtdList::today;
    state.SetLabel(std::string(clickCaseNames[state.range(0)]) + (settleMs > 1000 ? " rested" : "") +
                   (page == GtdList::anytime ? " anytime" : ""));
    RunningApp& app = runningApp(int(state.range(3)));
    if (!app.failure.isEmpty()) {
        cannotMeasure(state, app.failure.toStdString());
        return;
    }
    if (!app.showList(page)) {
        cannotMeasure(state, "the page showed no list");
        return;
    }
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        const std::optional<ChangeTarget> target = ChangeTarget::of(app, i, kind == ClickCase::complete);
        if (!target) {
            cannotMeasure(state, "the page has too few task rows");
            return;
        }
        const qint64 frame = clickToFrame(
            app, [&] { makeChange(app, kind, *target); }, settleMs);
        if (frame < 0) {
            // A change the window refused shows an alert instead, which stays open over every case after.
            const QString refused = app.environment->stores().actions().lastError();
            cannotMeasure(state, refused.isEmpty()
                                     ? std::string("no frame showed the change")
                                     : "the window refused the change: " + refused.toStdString());
            return;
        }
        samples.push_back(double(frame) / 1e6);
        state.SetIterationTime(double(frame) / 1e9);
        ++i;
    }
    std::ranges::sort(samples);
    state.counters["p50_ms"] = samples.empty() ? 0 : samples[samples.size() / 2];
    state.counters["lines"] = app.list()->rows().count();
    state.counters["residentMB"] = residentMegabytes();
    state.counters["tasks"] = app.tasks;
}
// The workspace's size last, so that every case of one size runs before the next size's application.
BENCHMARK(BM_ClickToFrame)
    ->ArgsProduct(
        {benchmark::CreateDenseRange(0, 4, 1), {50, 1300}, {0, 1}, {clickTaskCount, largeTaskCount}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

// The CPU time the whole process has used, every thread of it, in milliseconds.
double processCpuMs() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Watches the process's CPU time in steps of `stepMs` while the event loop runs: a step that used more
// than `busyMs` of it is busy. `settle` runs the loop until no step has been busy for `quietMs`, and gives
// the CPU time used from `start` (a reading of processCpuMs, by default the call's own) to the end of the
// last busy step; negative when the process did not come to rest within `limitMs`.
struct CpuWatch {
    static constexpr int stepMs = 50;
    static constexpr double busyMs = 1.0;
    static constexpr int quietMs = 2000;
    static constexpr int limitMs = 60000;

    static double settle(std::optional<double> from = std::nullopt) {
        const double start = from.value_or(processCpuMs());
        double previous = processCpuMs();
        double lastBusyEnd = previous;
        QElapsedTimer sinceBusy;
        sinceBusy.start();
        QElapsedTimer overall;
        overall.start();
        QEventLoop loop;
        QTimer step;
        bool rested = false;
        QObject::connect(&step, &QTimer::timeout, &loop, [&] {
            const double now = processCpuMs();
            if (now - previous > busyMs) {
                lastBusyEnd = now;
                sinceBusy.restart();
            }
            previous = now;
            if (sinceBusy.elapsed() >= quietMs) {
                rested = true;
                loop.quit();
            } else if (overall.elapsed() >= limitMs) {
                loop.quit();
            }
        });
        step.start(stepMs);
        loop.exec();
        return rested && start >= 0 ? lastBusyEnd - start : -1;
    }
};

// CPU per commit: the CPU time of the whole process (every thread) from one change made as the window
// makes it, on the everyday workspace of the second argument's tasks with the page shown, to the moment
// the work it caused has settled (the snapshot, the pages, the sidebar, the widget snapshot, the notification
// plan, the account state, the menus): no step of 50 ms has used more than a millisecond for two seconds.
// Each change starts from a process at rest.
void commitCpu(benchmark::State& state, GtdList page) {
    const auto kind = ClickCase(state.range(0));
    state.SetLabel(std::string(clickCaseNames[state.range(0)]) +
                   (page == GtdList::anytime ? " anytime" : ""));
    RunningApp& app = runningApp(int(state.range(1)));
    if (!app.failure.isEmpty()) {
        cannotMeasure(state, app.failure.toStdString());
        return;
    }
    if (!app.showList(page)) {
        cannotMeasure(state, "the page showed no list");
        return;
    }
    std::vector<double> samples;
    // The frames the window drew for each change: each one is a walk of the whole scene.
    std::vector<int> frames;
    int i = 0;
    for (auto _ : state) {
        if (CpuWatch::settle() < 0) {
            cannotMeasure(state, "the program did not come to rest before the change");
            return;
        }
        const std::optional<ChangeTarget> target = ChangeTarget::of(app, i, kind == ClickCase::complete);
        if (!target) {
            cannotMeasure(state, "the page has too few task rows");
            return;
        }
        const qint64 version = app.store().snapshotVersion();
        int drawn = 0;
        const QMetaObject::Connection counting =
            QObject::connect(app.window(), &QQuickWindow::frameSwapped, app.window(), [&] { ++drawn; });
        const double before = processCpuMs();
        makeChange(app, kind, *target);
        const double cpu = CpuWatch::settle(before);
        QObject::disconnect(counting);
        frames.push_back(drawn);
        if (cpu < 0) {
            cannotMeasure(state, "the program did not come to rest after the change");
            return;
        }
        if (app.store().snapshotVersion() == version) {
            cannotMeasure(state, "the change published no snapshot");
            return;
        }
        samples.push_back(cpu);
        state.SetIterationTime(cpu / 1e3);
        ++i;
    }
    std::ranges::sort(samples);
    state.counters["p50_ms"] = samples.empty() ? 0 : samples[samples.size() / 2];
    state.counters["max_ms"] = samples.empty() ? 0 : samples.back();
    std::ranges::sort(frames);
    state.counters["p50_frames"] = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["tasks"] = app.tasks;
}
void BM_CommitCpu(benchmark::State& state) {
    commitCpu(state, GtdList::today);
}
BENCHMARK(BM_CommitCpu)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 3, 1), {clickTaskCount, largeTaskCount}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);
// The same with the Anytime page of tens of thousands of lines open, which every change patches.
void BM_CommitCpuOnAnytime(benchmark::State& state) {
    commitCpu(state, GtdList::anytime);
}
BENCHMARK(BM_CommitCpuOnAnytime)
    ->ArgsProduct({{int(ClickCase::complete), int(ClickCase::titleEdit)}, {clickTaskCount, largeTaskCount}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);

// The process's resident memory once the allocator has handed back every free page it holds.
double trimmedResidentMegabytes() {
    malloc_trim(0);
    return residentMegabytes();
}

// Memory over a working session: 1,000 changes made as the window makes them, on the everyday workspace of
// 50,000 tasks with the Today page shown, by turns a new task, a completion, a move to another project, a
// title edit and the undo of the change before; each waits for its snapshot, then 50 ms. The resident
// memory of the whole process is read at rest before the first change and after the last (counters
// "beforeMB", "afterMB" and "growthMB"), each time after the allocator has handed back the free space it
// holds, so that neither reading counts what the cases before left free; the time is the whole run's. A
// third reading at rest halfway ("secondHalfMB": what the last 500 changes added) tells what keeps growing
// with the changes from what the first ones fill once (statements prepared, the database's page caches,
// views made on first use); the rest it waits for is not timed.
void BM_CommitsGrowth(benchmark::State& state) {
    constexpr int commits = 1000;
    RunningApp& app = runningApp();
    if (!app.failure.isEmpty()) {
        cannotMeasure(state, app.failure.toStdString());
        return;
    }
    if (!app.showList(GtdList::today)) {
        cannotMeasure(state, "the Today page showed no list");
        return;
    }
    UndoManager* undo = app.environment->stores().actions().handler().undoManager();
    if (!undo) {
        cannotMeasure(state, "the window has no undo history");
        return;
    }
    double before = -1;
    double half = -1;
    double after = -1;
    for (auto _ : state) {
        if (CpuWatch::settle() < 0 || (before = trimmedResidentMegabytes()) < 0) {
            cannotMeasure(state, "the program did not come to rest before the changes");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        qint64 untimed = 0;
        for (int i = 0; i < commits; ++i) {
            if (i == commits / 2) {
                QElapsedTimer rest;
                rest.start();
                if (CpuWatch::settle() < 0 || (half = trimmedResidentMegabytes()) < 0) {
                    cannotMeasure(state, "the program did not come to rest halfway");
                    return;
                }
                untimed = rest.nsecsElapsed();
            }
            const qint64 version = app.store().snapshotVersion();
            if (i % 5 == 4) {
                if (!undo->canUndo()) {
                    cannotMeasure(state, "there was no change to undo");
                    return;
                }
                undo->undo();
            } else {
                const auto kind = std::array{ClickCase::newTask, ClickCase::complete,
                                             ClickCase::moveToProject, ClickCase::titleEdit}[size_t(i % 5)];
                const std::optional<ChangeTarget> target =
                    ChangeTarget::of(app, i, kind == ClickCase::complete);
                if (!target) {
                    cannotMeasure(state, "the Today page has too few task rows");
                    return;
                }
                makeChange(app, kind, *target);
            }
            runLoop(30000, [&] { return app.store().snapshotVersion() != version; });
            if (app.store().snapshotVersion() == version) {
                cannotMeasure(state, "change " + std::to_string(i) + " published no snapshot");
                return;
            }
            runLoop(50);
        }
        state.SetIterationTime(double(clock.nsecsElapsed() - untimed) / 1e9);
        if (CpuWatch::settle() < 0 || (after = trimmedResidentMegabytes()) < 0) {
            cannotMeasure(state, "the program did not come to rest after the changes");
            return;
        }
    }
    // What of the growth the window's undo history holds, which keeps every step of the session.
    undo->removeAllActions();
    runLoop(100);
    state.counters["undoHistoryMB"] = after - trimmedResidentMegabytes();
    state.counters["beforeMB"] = before;
    state.counters["afterMB"] = after;
    state.counters["growthMB"] = after - before;
    state.counters["secondHalfMB"] = after - half;
    state.counters["commits"] = commits;
    state.counters["tasks"] = clickTaskCount;
}
BENCHMARK(BM_CommitsGrowth)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// What the script engine's collections report of its managed heap, read from the lines its allocator
// statistics write ("Used memory before GC:", "Used memory after GC:"): the bytes the scripts made between
// the collection that began the count and the last one, each collection's before less the previous one's
// after, so what several collections in between swept is counted once each.
struct ScriptHeapCount {
    bool counting = false;
    std::optional<qint64> lastAfter;
    qint64 made = 0;
    int collections = 0;
    QtMessageHandler previous = nullptr;

    static ScriptHeapCount& current() {
        static ScriptHeapCount count;
        return count;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        ScriptHeapCount& count = current();
        if (qstrcmp(context.category, "qt.qml.gc.allocatorStats") != 0) {
            if (count.previous)
                count.previous(type, context, message);
            return;
        }
        const auto number = [&](QLatin1String label) {
            return message.mid(message.indexOf(label) + label.size()).trimmed().toLongLong();
        };
        if (message.contains(QLatin1String("Used memory before GC:"))) {
            const qint64 before = number(QLatin1String("Used memory before GC:"));
            if (count.counting && count.lastAfter)
                count.made += before - *count.lastAfter;
        } else if (message.contains(QLatin1String("Used memory after GC:"))) {
            count.lastAfter = number(QLatin1String("Used memory after GC:"));
            ++count.collections;
        }
    }
};

// The script engine's garbage per change: the bytes of its managed heap the window's scripts make for
// each of 500 completions (by turns on the page's task lines, each waiting for its frame and then 50 ms)
// on the everyday workspace of 10,000 tasks, with the page of the first argument shown (0 Today, 1
// Anytime). Counted between two collections asked for, from what the engine's allocator statistics
// report of each collection, so the count is exact however often the engine collects on its own in
// between; a small workspace keeps the count to the rows a change makes again. Its own application,
// made with the statistics on and ended after the case, so no other case pays for them.
void BM_ScriptGarbage(benchmark::State& state) {
    constexpr int changes = 500;
    const GtdList page = state.range(0) == 1 ? GtdList::anytime : GtdList::today;
    state.SetLabel(page == GtdList::anytime ? "anytime" : "today");
    ScriptHeapCount& count = ScriptHeapCount::current();
    count = ScriptHeapCount{};
    count.previous = qInstallMessageHandler(&ScriptHeapCount::handle);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false\nqt.qml.gc.allocatorStats.debug=true"));
    shared.reset();
    const auto restore = qScopeGuard([&] {
        shared.reset();
        QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false"));
        qInstallMessageHandler(count.previous);
    });
    RunningApp& app = runningApp(startTaskCount);
    if (!app.failure.isEmpty()) {
        cannotMeasure(state, app.failure.toStdString());
        return;
    }
    if (!app.showList(page)) {
        cannotMeasure(state, "the page showed no list");
        return;
    }
    QJSEngine* engine = qmlEngine(app.window());
    if (!engine) {
        cannotMeasure(state, "the window has no script engine");
        return;
    }
    for (auto _ : state) {
        if (CpuWatch::settle() < 0) {
            cannotMeasure(state, "the program did not come to rest before the changes");
            return;
        }
        engine->collectGarbage();
        if (!count.lastAfter) {
            cannotMeasure(state, "the script engine reported no collection");
            return;
        }
        count.counting = true;
        count.made = 0;
        const int collectionsBefore = count.collections;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < changes; ++i) {
            const std::optional<ChangeTarget> target = ChangeTarget::of(app, i, true);
            if (!target) {
                cannotMeasure(state, "the page has too few task rows");
                return;
            }
            if (clickToFrame(
                    app, [&] { makeChange(app, ClickCase::complete, *target); }, 50) < 0) {
                cannotMeasure(state, "no frame showed change " + std::to_string(i));
                return;
            }
        }
        engine->collectGarbage();
        count.counting = false;
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["collections"] = count.collections - collectionsBefore;
    }
    state.counters["scriptBytesPerChange"] = double(count.made) / changes;
    // The engine's heap is laid out in slots of 32 bytes, and most of its objects take one or two.
    state.counters["scriptSlotsPerChange"] = double(count.made) / 32 / changes;
    state.counters["lines"] = app.list()->rows().count();
    state.counters["changes"] = changes;
}
BENCHMARK(BM_ScriptGarbage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The cases of CI's gate (scripts/cost-gate.sh), which weighs each against itself on a workspace twenty
// times smaller in the same run: a start as a user meets it, then on each size's application the CPU of a
// completion and a completion's click to its frame on Today, in few iterations. The small size's cases
// come first, so each size's application is started once.
BENCHMARK(BM_LaunchToFirstFrame)
    ->Name("GateLaunchToFirstFrame")
    ->Arg(startTaskCount)
    ->Arg(largeTaskCount)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_CommitCpu)
    ->Name("GateCommitCpu")
    ->Args({int(ClickCase::complete), startTaskCount})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_ClickToFrame)
    ->Name("GateClickToFrame")
    ->Args({int(ClickCase::complete), 50, 0, startTaskCount})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(BM_CommitCpu)
    ->Name("GateCommitCpu")
    ->Args({int(ClickCase::complete), largeTaskCount})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_ClickToFrame)
    ->Name("GateClickToFrame")
    ->Args({int(ClickCase::complete), 50, 0, largeTaskCount})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // The allocator as the program sets it.
    HeapTuning::apply();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
    return anyFailed ? 1 : 0;
}
