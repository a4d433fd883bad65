// A person with years of tasks: the application on a workspace of 20,000 tasks (100 projects, 5,316 in
// the Logbook; BenchWorkspace), its window drawn offscreen as a launch draws it, each case timed from the
// input, made as the window makes it, to the first frame the window draws that shows what it changed
// ("ms", the manual time); "settledMs" is the last frame before the window has drawn nothing for half a
// second, when what the input set moving has come to rest:
// - the start, to the first frame of all ("firstFrameMs"), the first showing the workspace
//   ("workspaceFrameMs") and the filled, settled window (the time);
// - sweeping the completed tasks of the Anytime page to the Logbook;
// - opening the Forecast, Review and Logbook pages from the Anytime page, with the longest the window was
//   held until it rests ("heldMs": a long Logbook lists its later lines after its first frame);
// - a task completed while another view is shown (the Logbook, the Forecast, the Review, the Trash, the
//   tags, the collections), as the command line completes it: the process's CPU time until the window
//   rests, and the longest the window was held;
// - moving 101 selected rows of the Anytime page to the Trash;
// - the whole Anytime page selected, and one row clicked with the whole page selected;
// - the whole Anytime page selected and moved to the Trash, and that undone, with the longest time the
//   window's event loop did not turn ("heldMs") from the input to its rest, and where the time goes;
// - a tag added to the whole Anytime page selected, and the whole page restored from the Trash;
// - the When, Tags and Move to popovers opened for a row of the Anytime page;
// - the first opening of the Forecast page after a start;
// - a broad keystroke in quick find, one letter every task's title holds.
// Each change is undone, and the window left to rest, before the next one. VORLENK_BENCH_TASKS names
// other sizes to run at, separated by commas (`VORLENK_BENCH_TASKS=20000,200000`).
// A case that cannot measure (no frame, a refused change) fails the program.
#include "BenchWorkspace.h"
#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Memory/HeapTuning.h"
#include "Platform/Undo/UndoManager.h"
#include "RunLoop.h"
#include "Vorlenk/AppEnvironment.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkCore/Integration/Widgets/WidgetActionQueue.h"
#include "VorlenkCore/Mutations/CompleteTaskOutcome.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/Upgrades/PostMigrationUpgrades.h"
#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/ListMenus/MoveToPicker.h"
#include "VorlenkUI/Navigation/AppView.h"
#include "VorlenkUI/Shell/Menus/AppMenuBar.h"
#include "VorlenkUI/Shell/Pages/KeptPage.h"
#include "VorlenkUI/Shell/Pages/PageDeck.h"
#include "VorlenkUI/Shell/Pages/WindowPageStores.h"
#include "VorlenkUI/Shell/Window/MainWindowModel.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace {

using namespace vorlenk;

// Whether a case could not measure: the program then ends with a failing status, not only a skipped row.
bool anyFailed = false;

void cannotMeasure(benchmark::State& state, const std::string& why) {
    anyFailed = true;
    std::fprintf(stderr, "BigWorkspaceBench cannot measure: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
}

// The workspace file of one size, written once and opened by every start.
struct Fixture {
    QTemporaryDir dir;
    AppServices::Locations locations{dir.filePath(QStringLiteral("data")),
                                     dir.filePath(QStringLiteral("config/defaults.json")),
                                     dir.filePath(QStringLiteral("config/ephemeral.json"))};

    explicit Fixture(int tasks) {
        const WorkspaceFolders folders(locations.dataRoot);
        QDir().mkpath(folders.workspaceFolder(APIEnvironment::prod));
        const QString path = folders.databasePath(APIEnvironment::prod);
        bench::BenchWorkspace{tasks}.write(path);
        // A workspace's first start records its one-time upgrades as done; the starts timed here are
        // the everyday ones that follow it.
        PostMigrationUpgrades::run(*AppDatabase::atPath(path, APIEnvironment::prod),
                                   QDateTime::currentDateTimeUtc(),
                                   Calendar::gregorian(QTimeZone::systemTimeZone()));
    }
};

Fixture& fixtureOf(int tasks) {
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture>& fixture = fixtures[tasks];
    if (!fixture)
        fixture = std::make_unique<Fixture>(tasks);
    return *fixture;
}

using bench::runLoop;

// The frames a window draws after an input, in nanoseconds from the input: the first drawn once
// `changed` holds, and the last before the window drew nothing for `quietMs`.
struct FrameTimes {
    qint64 first = -1;
    qint64 settled = -1;
    int frames = 0;
};

FrameTimes framesAfter(QQuickWindow* window, const std::function<void()>& input,
                       const std::function<bool()>& changed, int quietMs = 500, int limitMs = 60000) {
    FrameTimes times;
    QElapsedTimer clock;
    QElapsedTimer sinceFrame;
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            ++times.frames;
            sinceFrame.restart();
            if (times.first < 0 && changed())
                times.first = clock.nsecsElapsed();
            if (times.first >= 0)
                times.settled = clock.nsecsElapsed();
        });
    clock.start();
    sinceFrame.start();
    input();
    // A frame follows the input even when the change drew nothing new.
    window->update();
    runLoop(limitMs, [&] { return times.first >= 0 && sinceFrame.elapsed() >= quietMs; });
    QObject::disconnect(counting);
    return times;
}

// The longest stretch the event loop spent on its events without going back to wait for more, from
// start() to stop(): how long the window could answer nothing (no key, no click, no frame). It is read
// off the deliveries themselves: a timer that woke the loop to look would add its own wakes, hundreds a
// change, to the CPU the cases measure.
class LoopHold {
public:
    LoopHold() {
        blocking_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                     &QAbstractEventDispatcher::aboutToBlock, [this] { endStretch(); });
    }
    ~LoopHold() {
        QObject::disconnect(blocking_);
        if (watched == this)
            watched = nullptr;
    }
    LoopHold(const LoopHold&) = delete;
    LoopHold& operator=(const LoopHold&) = delete;

    // The caller's own work from here on counts too, until the loop first waits.
    void start() {
        longest_ = 0;
        stretch_.start();
        watched = this;
    }
    // In milliseconds.
    double stop() {
        endStretch();
        if (watched == this)
            watched = nullptr;
        return double(longest_) / 1e6;
    }
    // An event is being handed out on the main thread: the loop is at work from here until it next waits.
    static void delivering() {
        if (watched && !watched->stretch_.isValid())
            watched->stretch_.start();
    }

private:
    void endStretch() {
        if (!stretch_.isValid())
            return;
        longest_ = std::max(longest_, stretch_.nsecsElapsed());
        stretch_.invalidate();
    }

    static inline LoopHold* watched = nullptr;
    QMetaObject::Connection blocking_;
    QElapsedTimer stretch_;
    qint64 longest_ = 0;
};

// The application, telling the watched hold where the loop's work on each turn begins.
class WatchedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (QThread::currentThread() == thread())
            LoopHold::delivering();
        return QApplication::notify(receiver, event);
    }
};

// The visible item of that name in the tree under `item`.
QQuickItem* findShown(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findShown(child, name))
            return found;
    return nullptr;
}

// The application on a workspace of one size, its window showing the Anytime page in full.
struct RunningApp {
    int tasks;
    std::unique_ptr<AppEnvironment> environment;
    QString failure;

    explicit RunningApp(int taskCount) : tasks(taskCount) {
        environment = std::make_unique<AppEnvironment>(
            AppServices::make({QStringLiteral("vorlenk")}, fixtureOf(tasks).locations));
        environment->handleArguments({QStringLiteral("vorlenk")});
        runLoop(120000, [&] { return store().snapshotVersion() >= 1; });
        if (!showAnytime())
            failure = QStringLiteral("the Anytime page showed no list");
    }
    ~RunningApp() {
        QCoro::waitFor(environment->finish());
        environment.reset();
        QCoreApplication::processEvents();
    }

    NavigationStore& navigation() { return environment->stores().navigation(); }
    WorkspaceActions& actions() { return environment->stores().actions(); }
    const WorkspaceStore& store() { return environment->services().store(); }
    QQuickWindow* window() { return environment->window().window(); }
    PageDeck& deck() { return environment->window().model().deck(); }
    TaskListViewModel* list() {
        KeptPage* page = deck().showing() ? deck().page(*deck().showing()) : nullptr;
        return page ? page->list() : nullptr;
    }

    // Shows the Anytime page and waits for its whole list: its lines stay the same for half a second.
    bool showAnytime() {
        navigation().show(AppView::lists);
        navigation().select(SidebarItem::list(GtdList::anytime));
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
        return list() && list()->rows().count() >= 100;
    }

    // The task lines of the page shown, in order, that have no parent among them.
    std::vector<const TaskListEntry*> topTaskLines() {
        std::vector<const TaskListEntry*> lines;
        for (const TaskListEntry& entry : list()->rows().entries()) {
            if (entry.kind != TaskListEntry::Kind::task || !entry.taskId)
                continue;
            const TaskItem* task = store().indexes().task(*entry.taskId);
            if (task && !task->parentId && !task->isCompleted)
                lines.push_back(&entry);
        }
        return lines;
    }

    // Undoes the change before and waits for its snapshot and the window's rest.
    bool undoLast() {
        UndoManager* undo = actions().handler().undoManager();
        if (!undo || !undo->canUndo())
            return false;
        const qint64 version = store().snapshotVersion();
        undo->undo();
        runLoop(30000, [&] { return store().snapshotVersion() != version; });
        rest();
        return store().snapshotVersion() != version;
    }

    // Lets the window draw what it still has to, and its idle work run, before the next input.
    void rest() {
        bool drew = true;
        const QMetaObject::Connection counting =
            QObject::connect(window(), &QQuickWindow::frameSwapped, window(), [&] { drew = true; });
        for (int round = 0; round < 40 && drew; ++round) {
            drew = false;
            runLoop(400);
        }
        QObject::disconnect(counting);
    }
};

// Made by the first case that needs it, one size at a time, and ended before the application object.
std::unique_ptr<RunningApp> shared;

RunningApp& runningApp(int tasks) {
    if (!shared || shared->tasks != tasks) {
        shared.reset();
        shared = std::make_unique<RunningApp>(tasks);
    }
    return *shared;
}

// The figures every case reports besides its time.
void report(benchmark::State& state, const std::vector<FrameTimes>& samples, int tasks) {
    std::vector<double> first;
    std::vector<double> settled;
    for (const FrameTimes& sample : samples) {
        first.push_back(double(sample.first) / 1e6);
        settled.push_back(double(sample.settled) / 1e6);
    }
    std::ranges::sort(first);
    std::ranges::sort(settled);
    state.counters["p50_ms"] = first.empty() ? 0 : first[first.size() / 2];
    state.counters["max_ms"] = first.empty() ? 0 : first.back();
    state.counters["settledMs"] = settled.empty() ? 0 : settled[settled.size() / 2];
    state.counters["tasks"] = tasks;
}

// Whether `state`'s second range asks for the benchmark's other case (1) rather than its first (0), each
// named in the label as given.
bool otherCase(benchmark::State& state, const char* first, const char* other) {
    const bool asked = state.range(1) == 1;
    state.SetLabel(asked ? other : first);
    return asked;
}

// One launch: services, stores and window built as main() builds them and the window shown, on the
// page a first start opens or with the Anytime page asked for (a link, as the desktop's launcher or a
// person's last place opens it). Timed to the last frame before the window rests; "filledMs" is the
// first frame whose page held the lines it holds at rest.
void BM_StartToSettledWindow(benchmark::State& state) {
    const int tasks = int(state.range(0));
    const bool anytime = otherCase(state, "first page", "anytime");
    QStringList arguments{QStringLiteral("vorlenk")};
    if (anytime)
        arguments << QStringLiteral("vorlenk://open/list/anytime");
    shared.reset();
    Fixture& fixture = fixtureOf(tasks);
    std::vector<FrameTimes> samples;
    double firstFrames = 0;
    double workspaceFrames = 0;
    double filledFrames = 0;
    int lines = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto environment = std::make_unique<AppEnvironment>(AppServices::make(arguments, fixture.locations));
        const WorkspaceStore& store = environment->services().store();
        PageDeck& deck = environment->window().model().deck();
        FrameTimes times;
        qint64 firstFrame = -1;
        // Each frame's time and the lines of the page it showed.
        std::vector<std::pair<qint64, int>> drawn;
        QElapsedTimer sinceFrame;
        sinceFrame.start();
        QObject::connect(environment->window().window(), &QQuickWindow::frameSwapped, environment.get(), [&] {
            ++times.frames;
            sinceFrame.restart();
            const qint64 now = clock.nsecsElapsed();
            if (firstFrame < 0)
                firstFrame = now;
            if (times.first < 0 && store.snapshotVersion() >= 1)
                times.first = now;
            times.settled = now;
            KeptPage* page = deck.showing() ? deck.page(*deck.showing()) : nullptr;
            drawn.emplace_back(now, page && page->list() ? int(page->list()->rows().count()) : -1);
        });
        environment->handleArguments(arguments);
        bool asked = false;
        runLoop(120000, [&] {
            // A published snapshot asks the window for a new frame.
            if (!asked && firstFrame >= 0 && store.snapshotVersion() >= 1) {
                asked = true;
                environment->window().window()->update();
            }
            return times.first >= 0 && sinceFrame.elapsed() >= 1000;
        });
        if (times.first < 0) {
            cannotMeasure(state, "the main window drew no frame of the workspace");
            break;
        }
        lines = drawn.back().second;
        const auto filled = std::ranges::find_if(
            drawn, [&](const std::pair<qint64, int>& frame) { return frame.second == lines; });
        state.SetIterationTime(double(times.settled) / 1e9);
        firstFrames += double(firstFrame) / 1e6;
        workspaceFrames += double(times.first) / 1e6;
        filledFrames += double(filled->first) / 1e6;
        samples.push_back(times);
        QCoro::waitFor(environment->finish());
        environment.reset();
        QCoreApplication::processEvents();
    }
    state.counters["firstFrameMs"] = benchmark::Counter(firstFrames, benchmark::Counter::kAvgIterations);
    state.counters["workspaceFrameMs"] =
        benchmark::Counter(workspaceFrames, benchmark::Counter::kAvgIterations);
    state.counters["filledMs"] = benchmark::Counter(filledFrames, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = samples.empty() ? 0 : samples.back().frames;
    state.counters["lines"] = lines;
    state.counters["tasks"] = tasks;
}

// While it lives, when (from `clock`'s start) the store first published a snapshot and the page's list
// first took a change after it: where a change's time to its frame goes. Negative until it happens.
class ChangeMilestones {
public:
    ChangeMilestones(RunningApp& app, const QElapsedTimer& clock) : clock_(clock) {
        const TaskListRows& rows = app.list()->rows();
        // Only a change after the publication is the list taking it: a selection drawn anew before
        // changes the rows' data too.
        const auto listed = [this] {
            if (listed_ < 0 && published_ >= 0)
                listed_ = clock_.nsecsElapsed();
        };
        connections_ = {
            QObject::connect(&app.store(), &WorkspaceStore::snapshotVersionChanged, app.window(),
                             [this] {
                                 if (published_ < 0)
                                     published_ = clock_.nsecsElapsed();
                             }),
            QObject::connect(&rows, &QAbstractItemModel::dataChanged, app.window(), listed),
            QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, app.window(), listed),
            QObject::connect(&rows, &QAbstractItemModel::rowsInserted, app.window(), listed),
            QObject::connect(&rows, &QAbstractItemModel::modelReset, app.window(), listed),
        };
    }
    ~ChangeMilestones() {
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection);
    }
    ChangeMilestones(const ChangeMilestones&) = delete;
    ChangeMilestones& operator=(const ChangeMilestones&) = delete;

    bool listed() const { return listed_ >= 0; }
    double publishedMs() const { return double(published_) / 1e6; }
    double listedMs() const { return double(listed_) / 1e6; }

private:
    const QElapsedTimer& clock_;
    qint64 published_ = -1;
    qint64 listed_ = -1;
    QList<QMetaObject::Connection> connections_;
};

// The window of `state`'s workspace with its Anytime page shown, or null once `state` was told it cannot be
// measured.
RunningApp* onAnytime(benchmark::State& state) {
    RunningApp& app = runningApp(int(state.range(0)));
    if (!app.failure.isEmpty() || !app.showAnytime()) {
        cannotMeasure(state, "the Anytime page showed no list");
        return nullptr;
    }
    return &app;
}

// The id of a top-level row of the shown page, from another place of it for each `round`; empty once
// `state` was told the page offers too few rows.
QString rowOfRound(benchmark::State& state, RunningApp& app, int round) {
    const std::vector<const TaskListEntry*> lines = app.topTaskLines();
    if (lines.size() < 100) {
        cannotMeasure(state, "the page offered no rows");
        return {};
    }
    return lines[(size_t(round) * 997) % lines.size()]->id;
}

// The time the write transactions recorded since the recorder was last cleared took, wherever they ran.
double recordedWriteMs() {
    double ms = 0;
    for (const RecordedInterval& interval :
         IntervalRecorder::shared().intervalsNamed(QStringLiteral("mutation.apply")))
        ms += double(interval.duration.count()) / 1e6;
    return ms;
}

// Runs an input that changes the workspace, after `prepare` (untimed; false when the page offers
// nothing to change), timed to the first frame after its snapshot was published and the page's list
// took it; "writeMs" is its write transaction, wherever it ran; then undoes it.
void measureChange(benchmark::State& state, RunningApp& app, const std::function<bool()>& prepare,
                   const std::function<void()>& input) {
    std::vector<FrameTimes> samples;
    std::vector<double> publishedMs;
    std::vector<double> listMs;
    std::vector<double> held;
    std::vector<double> writeMs;
    LoopHold hold;
    for (auto _ : state) {
        const bool made = prepare();
        app.rest();
        const qint64 version = app.store().snapshotVersion();
        QElapsedTimer clock;
        std::optional<ChangeMilestones> milestones(std::in_place, app, clock);
        IntervalRecorder::shared().clear();
        hold.start();
        const FrameTimes times = framesAfter(
            app.window(),
            [&] {
                clock.start();
                if (made)
                    input();
            },
            [&] { return app.store().snapshotVersion() != version && milestones->listed(); });
        held.push_back(hold.stop());
        writeMs.push_back(recordedWriteMs());
        publishedMs.push_back(milestones->publishedMs());
        listMs.push_back(milestones->listedMs());
        milestones.reset();
        if (!made || times.first < 0) {
            const QString refused = app.actions().lastError();
            cannotMeasure(state, !made ? std::string("the page offered nothing to change")
                                 : refused.isEmpty()
                                     ? std::string("no frame showed the change")
                                     : "the window refused the change: " + refused.toStdString());
            return;
        }
        state.SetIterationTime(double(times.first) / 1e9);
        samples.push_back(times);
        if (!app.undoLast()) {
            cannotMeasure(state, "the change could not be undone");
            return;
        }
    }
    report(state, samples, app.tasks);
    std::ranges::sort(publishedMs);
    std::ranges::sort(listMs);
    state.counters["publishedMs"] = publishedMs.empty() ? 0 : publishedMs[publishedMs.size() / 2];
    state.counters["listMs"] = listMs.empty() ? 0 : listMs[listMs.size() / 2];
    std::ranges::sort(writeMs);
    state.counters["writeMs"] = writeMs.empty() ? 0 : writeMs[writeMs.size() / 2];
    std::ranges::sort(held);
    state.counters["heldMs"] = held.empty() ? 0 : held.back();
}

// "Sweep Completed to Logbook" with the Anytime page shown: its completed tasks leave it.
void BM_SweepToLogbook(benchmark::State& state) {
    RunningApp* const shown = onAnytime(state);
    if (!shown)
        return;
    RunningApp& app = *shown;
    measureChange(
        state, app, [&] { return app.actions().logbook().canSweep(LogbookSweepScope::all); },
        [&] { app.actions().logbook().sweepCompleted(LogbookSweepScope::all); });
}

// 101 rows of the Anytime page selected with Ctrl-clicks, then Delete.
void BM_TrashSelectedRows(benchmark::State& state) {
    constexpr int selected = 101;
    RunningApp* const shown = onAnytime(state);
    if (!shown)
        return;
    RunningApp& app = *shown;
    int round = 0;
    measureChange(
        state, app,
        [&] {
            const std::vector<const TaskListEntry*> lines = app.topTaskLines();
            if (lines.size() < size_t(selected) * 3)
                return false;
            // From a different place of the page each time, every third line.
            const size_t from = (size_t(round++) * 997) % (lines.size() - size_t(selected) * 3);
            std::vector<QString> ids;
            for (int n = 0; n < selected; ++n)
                ids.push_back(lines[from + size_t(n) * 3]->id);
            app.list()->gestures()->selectRow(ids.front(), false);
            for (size_t n = 1; n < ids.size(); ++n)
                app.list()->gestures()->selectRow(ids[n], true);
            return true;
        },
        [&] { app.actions().trashing().deleteSelection(); });
}

// Rows of the Anytime page chosen by `select` (false when it could not), then Delete; then Undo. Timed to
// the first frame whose page shows the rows gone (range 1: 0) or back (range 1: 1); "heldMs" is the longest
// the window's event loop did not turn from that input until the window rested, "selected" the tasks the
// selection held. Where the time goes, each from the input: "commandMs" when the command (or the undo)
// handed back to the event loop, "publishedMs" when the store published the snapshot holding the change,
// "listMs" when the page's list took it; "writeMs" is the write transaction itself, wherever it ran.
void trashAndUndo(benchmark::State& state, const std::function<bool(RunningApp&)>& select) {
    const bool undo = otherCase(state, "trash", "undo");
    RunningApp* const shown = onAnytime(state);
    if (!shown)
        return;
    RunningApp& app = *shown;
    std::vector<FrameTimes> samples;
    std::vector<double> held;
    std::map<std::string, std::vector<double>> split;
    size_t selected = 0;
    LoopHold hold;
    // One change, from `input` to the frame `shown` asks for, with where its time went.
    struct Timed {
        FrameTimes frames;
        double held = 0;
        std::map<std::string, double> split;
    };
    const auto timed = [&](const std::function<void()>& input, const std::function<bool()>& shown) {
        Timed result;
        const qint64 version = app.store().snapshotVersion();
        QElapsedTimer clock;
        std::optional<ChangeMilestones> milestones(std::in_place, app, clock);
        IntervalRecorder::shared().clear();
        double commandMs = 0;
        hold.start();
        result.frames = framesAfter(
            app.window(),
            [&] {
                clock.start();
                input();
                commandMs = double(clock.nsecsElapsed()) / 1e6;
            },
            [&] { return app.store().snapshotVersion() != version && shown(); });
        result.held = hold.stop();
        const double publishedMs = milestones->publishedMs();
        const double listMs = milestones->listedMs();
        milestones.reset();
        const double writeMs = recordedWriteMs();
        result.split = {
            {"commandMs", commandMs}, {"publishedMs", publishedMs}, {"listMs", listMs}, {"writeMs", writeMs}};
        return result;
    };
    for (auto _ : state) {
        if (!app.showAnytime()) {
            cannotMeasure(state, "the Anytime page showed no list");
            return;
        }
        const bool chosen = select(app);
        selected = app.environment->stores().navigation().selectedTaskIds().size();
        app.rest();
        const qsizetype before = app.list()->rows().count();
        if (!chosen || selected < 100) {
            cannotMeasure(state, "no rows were chosen");
            return;
        }
        UndoManager* undoManager = app.actions().handler().undoManager();
        const quint64 stepBefore = undoManager ? undoManager->undoStepSerial() : 0;
        const Timed trashed = timed([&] { app.actions().trashing().deleteSelection(); },
                                    [&] { return app.list() && app.list()->rows().count() < before; });
        // The step is recorded once the write is back on the main thread, which may follow the frame.
        runLoop(30000, [&] { return undoManager && undoManager->undoStepSerial() != stepBefore; });
        if (trashed.frames.first < 0 || !undoManager || !undoManager->canUndo()) {
            cannotMeasure(state, "no frame showed the rows gone");
            return;
        }
        const Timed restored = timed([&] { undoManager->undo(); },
                                     [&] { return app.list() && app.list()->rows().count() == before; });
        if (restored.frames.first < 0) {
            cannotMeasure(state, "no frame showed the rows back");
            return;
        }
        const Timed& shown = undo ? restored : trashed;
        state.SetIterationTime(double(shown.frames.first) / 1e9);
        samples.push_back(shown.frames);
        held.push_back(shown.held);
        for (const auto& [name, ms] : shown.split)
            split[name].push_back(ms);
        runLoop(30000, [&] { return !undoManager->holdsRunningStep() && undoManager->canRedo(); });
        app.rest();
    }
    report(state, samples, app.tasks);
    std::ranges::sort(held);
    state.counters["heldMs"] = held.empty() ? 0 : held.back();
    state.counters["selected"] = double(selected);
    for (auto& [name, values] : split) {
        std::ranges::sort(values);
        state.counters[name] = values[values.size() / 2];
    }
}

// Select All on the Anytime page, as Ctrl+A makes it.
void BM_TrashAllRows(benchmark::State& state) {
    trashAndUndo(state, [](RunningApp& app) {
        WindowPageStores pages(app.environment->stores());
        app.actions().keyboard().selectAll(pages);
        return true;
    });
}

// A run of 12,000 rows of the Anytime page (half the page where it holds fewer), from a different place
// each time, chosen with a click and a Shift-click: a bulk action over 10,000 rows in a workspace of any
// size.
void BM_TrashRangeOfRows(benchmark::State& state) {
    int round = 0;
    trashAndUndo(state, [&round](RunningApp& app) {
        const std::vector<const TaskListEntry*> lines = app.topTaskLines();
        const size_t run = std::min<size_t>(12000, lines.size() / 2);
        if (run < 100)
            return false;
        const size_t from = (size_t(round++) * 997) % (lines.size() - run);
        app.list()->gestures()->selectRow(lines[from]->id, false);
        app.list()->gestures()->selectRange(lines[from + run - 1]->id, false);
        return true;
    });
}

// Select All on the Anytime page as Ctrl+A makes it (range 1: 0), or, with the whole page selected, a click
// on one row that leaves only that row selected (range 1: 1): timed to the first frame that shows the new
// selection; "heldMs" is the longest the window's event loop did not turn from the input until the window
// rested, "selected" the tasks the whole page's selection held.
void BM_SelectAll(benchmark::State& state) {
    const bool clickOne = otherCase(state, "select all", "click one");
    RunningApp* const shown = onAnytime(state);
    if (!shown)
        return;
    RunningApp& app = *shown;
    NavigationStore& navigation = app.navigation();
    std::vector<FrameTimes> samples;
    std::vector<double> held;
    size_t selected = 0;
    LoopHold hold;
    int round = 0;
    for (auto _ : state) {
        const QString clicked = rowOfRound(state, app, round++);
        if (clicked.isEmpty())
            return;
        WindowPageStores pages(app.environment->stores());
        const auto selectAll = [&] { app.actions().keyboard().selectAll(pages); };
        const auto clickRow = [&] { app.list()->gestures()->selectRow(clicked, false); };
        // The selection the input starts from: one row, or the whole page.
        if (clickOne)
            selectAll();
        else
            clickRow();
        app.rest();
        const qsizetype before = navigation.selectedTaskIds().size();
        hold.start();
        const FrameTimes times =
            framesAfter(app.window(), clickOne ? std::function<void()>(clickRow) : selectAll,
                        [&] { return navigation.selectedTaskIds().size() != before; });
        held.push_back(hold.stop());
        selected = size_t(std::max(before, navigation.selectedTaskIds().size()));
        if (times.first < 0 || selected < 100) {
            cannotMeasure(state, "no frame showed the page's rows selected");
            return;
        }
        state.SetIterationTime(double(times.first) / 1e9);
        samples.push_back(times);
        app.rest();
    }
    navigation.setSelectedTaskIds({});
    app.rest();
    report(state, samples, app.tasks);
    std::ranges::sort(held);
    state.counters["heldMs"] = held.empty() ? 0 : held.back();
    state.counters["selected"] = double(selected);
}

// Select All on the Anytime page, then a tag that almost none of them carries added to all of them as
// the Tags menu's toggle adds it; undone after each.
void BM_TagAllRows(benchmark::State& state) {
    RunningApp* const shown = onAnytime(state);
    if (!shown)
        return;
    RunningApp& app = *shown;
    const ID<Tag> tag(QStringLiteral("bench-tag-0"));
    measureChange(
        state, app,
        [&] {
            WindowPageStores pages(app.environment->stores());
            app.actions().keyboard().selectAll(pages);
            return app.environment->stores().navigation().selectedTaskIds().size() >= 100;
        },
        [&] { app.actions().tags().toggleTag(tag); });
}

// The whole Anytime page moved to the Trash (untimed), the Trash shown with all of its rows selected,
// then Restore: timed to the first frame after the snapshot that holds the Trash empty of them; "heldMs"
// is the longest the window's event loop did not turn from Restore until the window rested, "writeMs" the
// restore's write transaction.
void BM_RestoreFromTrash(benchmark::State& state) {
    RunningApp* const shown = onAnytime(state);
    if (!shown)
        return;
    RunningApp& app = *shown;
    UndoManager* undoManager = app.actions().handler().undoManager();
    std::vector<FrameTimes> samples;
    std::vector<double> held;
    std::vector<double> writeMs;
    LoopHold hold;
    for (auto _ : state) {
        if (!app.showAnytime()) {
            cannotMeasure(state, "the Anytime page showed no list");
            return;
        }
        if (!undoManager) {
            cannotMeasure(state, "the window has no undo");
            return;
        }
        WindowPageStores pages(app.environment->stores());
        app.actions().keyboard().selectAll(pages);
        const quint64 beforeTrash = undoManager->undoStepSerial();
        app.actions().trashing().deleteSelection();
        // The step is recorded once the write is back on the main thread.
        runLoop(60000, [&] { return undoManager->undoStepSerial() != beforeTrash; });
        app.navigation().show(AppView::trash);
        app.rest();
        const std::vector<TrashRow> rows = app.store().trashRows(app.navigation().trashBand());
        QSet<QString> all;
        for (const TrashRow& row : rows)
            all.insert(row.id());
        app.navigation().setSelectedTrashRowIds(all);
        app.rest();
        const size_t before = app.store().visibleTrashedTasks().size();
        if (before < 100) {
            cannotMeasure(state, "the Trash held no rows to restore");
            return;
        }
        const qint64 version = app.store().snapshotVersion();
        const quint64 beforeRestore = undoManager->undoStepSerial();
        IntervalRecorder::shared().clear();
        hold.start();
        const FrameTimes times = framesAfter(
            app.window(), [&] { app.actions().trashView().restoreFromTrash(); },
            [&] {
                return app.store().snapshotVersion() != version &&
                       app.store().visibleTrashedTasks().size() < before;
            });
        held.push_back(hold.stop());
        if (times.first < 0) {
            const QString refused = app.actions().lastError();
            cannotMeasure(state, refused.isEmpty()
                                     ? std::string("no frame showed the rows restored")
                                     : "the window refused the change: " + refused.toStdString());
            return;
        }
        state.SetIterationTime(double(times.first) / 1e9);
        samples.push_back(times);
        runLoop(60000, [&] { return undoManager->undoStepSerial() != beforeRestore; });
        writeMs.push_back(recordedWriteMs());
        state.counters["restored"] = double(before);
    }
    report(state, samples, app.tasks);
    std::ranges::sort(writeMs);
    state.counters["writeMs"] = writeMs.empty() ? 0 : writeMs[writeMs.size() / 2];
    std::ranges::sort(held);
    state.counters["heldMs"] = held.empty() ? 0 : held.back();
}

enum class RowPopover { when, tags, moveTo };
const char* const rowPopoverNames[]{"when", "tags", "moveTo"};

// A row of the Anytime page selected, then its When, Tags or Move to popover opened as the Task menu
// opens it, timed to the first frame that shows the popover's content; it is closed after each.
void BM_RowPopover(benchmark::State& state) {
    const auto popover = RowPopover(state.range(1));
    state.SetLabel(rowPopoverNames[size_t(popover)]);
    RunningApp* const shown = onAnytime(state);
    if (!shown)
        return;
    RunningApp& app = *shown;
    const QString content = std::array{QStringLiteral("when-popover"), QStringLiteral("tag-picker"),
                                       QStringLiteral("move-to-picker")}[size_t(popover)];
    PresentationStore& presentation = app.navigation().presentation();
    std::vector<FrameTimes> samples;
    std::vector<double> held;
    // How long the command that opens it takes, before the window lays the popover out and draws it.
    std::vector<double> commandMs;
    LoopHold hold;
    int round = 0;
    for (auto _ : state) {
        const QString row = rowOfRound(state, app, round++);
        if (row.isEmpty())
            return;
        app.list()->gestures()->selectRow(row, false);
        app.rest();
        hold.start();
        const FrameTimes times = framesAfter(
            app.window(),
            [&] {
                QElapsedTimer command;
                command.start();
                const auto done =
                    qScopeGuard([&] { commandMs.push_back(double(command.nsecsElapsed()) / 1e6); });
                if (popover == RowPopover::moveTo)
                    MoveToPicker::open(app.actions(), SelectionCommands::idsOf(app.actions().targetTasks()));
                else
                    app.environment->window().model().menuBar().trigger(
                        popover == RowPopover::when ? QStringLiteral("when") : QStringLiteral("addTags"));
            },
            [&] { return findShown(app.window()->contentItem(), content) != nullptr; });
        held.push_back(hold.stop());
        presentation.setActivePopover(std::nullopt);
        presentation.setMovePickerTargets(std::nullopt);
        app.rest();
        if (times.first < 0) {
            cannotMeasure(state, "no frame showed the popover");
            return;
        }
        state.SetIterationTime(double(times.first) / 1e9);
        samples.push_back(times);
    }
    report(state, samples, app.tasks);
    std::ranges::sort(held);
    state.counters["heldMs"] = held.empty() ? 0 : held.back();
    std::ranges::sort(commandMs);
    state.counters["commandMs"] = commandMs.empty() ? 0 : commandMs[commandMs.size() / 2];
}

// After a start, the first opening of the Forecast page from the Anytime page, timed to the first frame
// that shows it. Each iteration starts the application anew (untimed).
void BM_FirstForecastOpening(benchmark::State& state) {
    const int tasks = int(state.range(0));
    std::vector<FrameTimes> samples;
    std::vector<double> held;
    LoopHold hold;
    for (auto _ : state) {
        state.PauseTiming();
        shared.reset();
        RunningApp& app = runningApp(tasks);
        if (!app.failure.isEmpty()) {
            cannotMeasure(state, app.failure.toStdString());
            return;
        }
        app.rest();
        state.ResumeTiming();
        hold.start();
        const FrameTimes times = framesAfter(
            app.window(), [&] { app.navigation().show(AppView::forecast); },
            [&] { return app.deck().showing() && app.deck().showing()->view == AppView::forecast; });
        held.push_back(hold.stop());
        if (times.first < 0) {
            cannotMeasure(state, "no frame showed the Forecast");
            return;
        }
        state.SetIterationTime(double(times.first) / 1e9);
        samples.push_back(times);
    }
    report(state, samples, tasks);
    std::ranges::sort(held);
    state.counters["heldMs"] = held.empty() ? 0 : held.back();
    // The next case starts from a window that has not opened the Forecast either.
    shared.reset();
}

enum class Page { forecast, review, logbook };
const char* const pageNames[]{"forecast", "review", "logbook"};

// From the Anytime page to another view's page: timed to the first frame that shows that page.
void BM_OpenPage(benchmark::State& state) {
    const auto page = Page(state.range(1));
    const AppView view = std::array{AppView::forecast, AppView::review, AppView::logbook}[size_t(page)];
    state.SetLabel(pageNames[size_t(page)]);
    RunningApp& app = runningApp(int(state.range(0)));
    if (!app.failure.isEmpty()) {
        cannotMeasure(state, app.failure.toStdString());
        return;
    }
    std::vector<FrameTimes> samples;
    std::vector<double> held;
    LoopHold hold;
    for (auto _ : state) {
        if (!app.showAnytime()) {
            cannotMeasure(state, "the Anytime page showed no list");
            return;
        }
        app.rest();
        hold.start();
        const FrameTimes times = framesAfter(
            app.window(), [&] { app.navigation().show(view); },
            [&] { return app.deck().showing() && app.deck().showing()->view == view; });
        app.rest();
        held.push_back(hold.stop());
        if (times.first < 0) {
            cannotMeasure(state, "no frame showed the page");
            return;
        }
        state.SetIterationTime(double(times.first) / 1e9);
        samples.push_back(times);
    }
    report(state, samples, app.tasks);
    std::ranges::sort(held);
    state.counters["heldMs"] = held.empty() ? 0 : held.back();
}

// The CPU time of every thread of the process so far, in milliseconds.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// How a completion comes to the program.
enum class CompletionWay {
    // Through the actions, as the command line and the bus call them.
    actions,
    // As the widget process sends it: a request in the shared folder's queue, and the folder's signal.
    widget,
};

// Asks for the task's completion the given way; false when it could not be asked.
bool askToComplete(RunningApp& app, CompletionWay way, const ID<TaskItem>& id) {
    if (way == CompletionWay::actions)
        return app.actions().completeTask(id, QStringLiteral("Complete")) == CompleteTaskOutcome::completed;
    const AppServices& services = app.environment->services();
    const std::optional<WidgetActionQueue> queue = WidgetActionQueue::inContainer(services.groupContainer());
    if (!queue || !app.environment->widgetActions())
        return false;
    queue->enqueue({QUuid::createUuid(), id, services.clock()->now()});
    return CrossProcessSignal::post(*services.groupContainer(),
                                    WidgetActionQueue::signalName(services.groupIdentifier()));
}

// A task of the Anytime page completed while a view is shown (the second argument: an AppView): the CPU
// time of the process from the request until the window rests (the time), and the longest the window was
// held ("heldMs").
void completeWhileShown(benchmark::State& state, CompletionWay way) {
    const auto view = AppView(state.range(1));
    state.SetLabel(toRaw(view).toStdString());
    RunningApp* const shown = onAnytime(state);
    if (!shown)
        return;
    RunningApp& app = *shown;
    std::vector<ID<TaskItem>> targets;
    for (const TaskListEntry* line : app.topTaskLines()) {
        const std::vector<const TaskItem*> children =
            app.store().indexes().childrenByParent.value(*line->taskId);
        if (std::ranges::none_of(children, [](const TaskItem* child) { return !child->isCompleted; }))
            targets.push_back(*line->taskId);
    }
    if (targets.size() < 100) {
        cannotMeasure(state, "the page offered no rows");
        return;
    }
    app.navigation().show(view);
    app.rest();
    if (!app.deck().showing() || app.deck().showing()->view != view) {
        cannotMeasure(state, "the view was not shown");
        return;
    }
    // What the process spends while the window rests with nothing to do, as the rest after each change
    // does: that part of each figure is not the change's.
    const double idleFrom = processCpuMs();
    app.rest();
    state.counters["idleMs"] = processCpuMs() - idleFrom;
    std::vector<double> cpu;
    std::vector<double> held;
    LoopHold hold;
    int round = 0;
    for (auto _ : state) {
        const ID<TaskItem> id = targets[(size_t(round++) * 997) % targets.size()];
        const qint64 version = app.store().snapshotVersion();
        const double before = processCpuMs();
        hold.start();
        const bool asked = askToComplete(app, way, id);
        runLoop(30000, [&] { return app.store().snapshotVersion() != version; });
        app.rest();
        held.push_back(hold.stop());
        const double used = processCpuMs() - before;
        if (!asked || !app.store().task(id) || !app.store().task(id)->isCompleted) {
            cannotMeasure(state, "the task was not completed");
            return;
        }
        cpu.push_back(used);
        state.SetIterationTime(used / 1e3);
        // Opened again off the record, as it was completed.
        const qint64 completed = app.store().snapshotVersion();
        app.actions().performOffTheRecord(Mutation::SetCompleted{{id}, false}, QStringLiteral("Reopen"));
        runLoop(30000, [&] { return app.store().snapshotVersion() != completed; });
        app.rest();
        if (app.store().task(id) && app.store().task(id)->isCompleted) {
            cannotMeasure(state, "the task could not be opened again");
            return;
        }
    }
    std::ranges::sort(cpu);
    std::ranges::sort(held);
    state.counters["p50_ms"] = cpu.empty() ? 0 : cpu[cpu.size() / 2];
    state.counters["heldMs"] = held.empty() ? 0 : held.back();
    state.counters["tasks"] = app.tasks;
}

// Completed through the actions, as the command line and the bus complete it.
void BM_CompleteWhileShown(benchmark::State& state) {
    completeWhileShown(state, CompletionWay::actions);
}

// Checked off in a widget.
void BM_CompleteFromWidget(benchmark::State& state) {
    completeWhileShown(state, CompletionWay::widget);
}

// Quick find open over the Anytime page, and one letter typed into its empty field that every task's
// title holds; the field is emptied and the panel closed after each.
void BM_QuickFindKeystroke(benchmark::State& state) {
    RunningApp* const shown = onAnytime(state);
    if (!shown)
        return;
    RunningApp& app = *shown;
    QuickFindStore& quickFind = app.environment->stores().quickFind();
    std::vector<FrameTimes> samples;
    for (auto _ : state) {
        quickFind.open();
        app.rest();
        const FrameTimes times = framesAfter(
            app.window(),
            [&] {
                // The key as the window receives it from the system, into the field that holds the keyboard.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
                QCoreApplication::sendEvent(app.window(), &press);
                QCoreApplication::sendEvent(app.window(), &release);
            },
            [&] { return quickFind.query() == QStringLiteral("p"); });
        const size_t hits = quickFind.hits().size();
        const QString typed = quickFind.query();
        quickFind.close();
        if (times.first < 0 || hits == 0) {
            cannotMeasure(state, typed != QStringLiteral("p") ? "the key did not reach quick find's field"
                                 : hits == 0                  ? "quick find found nothing"
                                                              : "no frame showed the hits");
            return;
        }
        state.SetIterationTime(double(times.first) / 1e9);
        samples.push_back(times);
        state.counters["hits"] = double(hits);
    }
    report(state, samples, app.tasks);
}

// The sizes to run at: VORLENK_BENCH_TASKS, else 20,000.
std::vector<int> sizes() {
    std::vector<int> chosen;
    for (const QString& part : qEnvironmentVariable("VORLENK_BENCH_TASKS").split(u',', Qt::SkipEmptyParts))
        if (const int n = part.trimmed().toInt(); n > 0)
            chosen.push_back(n);
    if (chosen.empty())
        chosen.push_back(20000);
    return chosen;
}

void registerCases() {
    for (const int tasks : sizes()) {
        // Each case is timed by hand, in milliseconds; `variants` are its second argument, if it has one.
        const auto manual = [tasks](const char* name, void (*run)(benchmark::State&),
                                    const std::vector<int64_t>& variants, int iterations) {
            benchmark::internal::Benchmark* bench = benchmark::RegisterBenchmark(name, run);
            if (variants.empty())
                bench->Arg(tasks);
            else
                bench->ArgsProduct({{tasks}, variants});
            bench->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations);
        };
        manual("BM_StartToSettledWindow", BM_StartToSettledWindow, {0, 1}, 5);
        manual("BM_SweepToLogbook", BM_SweepToLogbook, {}, 5);
        manual("BM_OpenPage", BM_OpenPage, {0, 1, 2}, 5);
        const std::vector<int64_t> everyView = {
            int(AppView::lists), int(AppView::logbook), int(AppView::forecast),   int(AppView::review),
            int(AppView::trash), int(AppView::tags),    int(AppView::collections)};
        manual("BM_CompleteWhileShown", BM_CompleteWhileShown, everyView, 5);
        manual("BM_CompleteFromWidget", BM_CompleteFromWidget, everyView, 5);
        manual("BM_TrashSelectedRows", BM_TrashSelectedRows, {}, 5);
        manual("BM_TrashRangeOfRows", BM_TrashRangeOfRows, {0, 1}, 3);
        manual("BM_TrashAllRows", BM_TrashAllRows, {0, 1}, 3);
        manual("BM_SelectAll", BM_SelectAll, {0, 1}, 5);
        manual("BM_TagAllRows", BM_TagAllRows, {}, 3);
        manual("BM_RestoreFromTrash", BM_RestoreFromTrash, {}, 3);
        manual("BM_RowPopover", BM_RowPopover, {0, 1, 2}, 5);
        manual("BM_FirstForecastOpening", BM_FirstForecastOpening, {}, 3);
        manual("BM_QuickFindKeystroke", BM_QuickFindKeystroke, {}, 5);
    }
}

} // namespace

int main(int argc, char** argv) {
    // The allocator as the program sets it.
    HeapTuning::apply();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    WatchedApplication application(argc, argv);
    // A text field's blinking cursor would draw a frame every half second, and no window would rest.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false"));
    registerCases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
    return anyFailed ? 1 : 0;
}
