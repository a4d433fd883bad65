// The window where there is no GPU, as on a virtual machine, a remote desktop or a test machine: the
// Release program on a virtual X server (Xvfb) of the benchmark's own, with the renderer it chooses itself
// (no QT_QUICK_BACKEND), on an empty workspace and on one of 50,000 tasks (BenchWorkspace):
// - launch to the first frame that shows the workspace ("--report-first-frame");
// - the resident memory once the window has settled;
// - the CPU time of one completion sent through the command line, every thread of the program, from the
//   command to the moment the work it caused (the redraws among it) has settled.
// VORLENK_BENCH_PROGRAM names another `vorlenk` to measure (an earlier build's, say) in place of the one
// built beside this benchmark.
// Anything that keeps it from measuring (no Xvfb, no dbus-daemon, a program that does not come up, a
// refused command) ends the benchmark with an error and a failing status.
#include "BenchWorkspace.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "journeys/VirtualDisplay.h"
#include "support/IsolatedProgramEnvironment.h"
#include "support/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

using namespace vorlenk;

[[noreturn]] void cannotMeasure(const QString& why) {
    std::fprintf(stderr, "WindowWithoutGpuBench cannot measure: %s\n", qUtf8Printable(why));
    std::fflush(stderr);
    std::exit(1);
}

QString program() {
    const QString chosen = qEnvironmentVariable("VORLENK_BENCH_PROGRAM");
    return chosen.isEmpty() ? QStringLiteral(VORLENK_EXECUTABLE) : chosen;
}

// The virtual X server every case draws on, started once and ended before the application object goes.
std::unique_ptr<journey::VirtualDisplay> server;
QString serverName;

const QString& display() {
    if (!server) {
        server = std::make_unique<journey::VirtualDisplay>();
        QString why;
        serverName = server->start(why);
        if (serverName.isEmpty())
            cannotMeasure(why);
    }
    return serverName;
}

// Folders, a workspace of `tasks` tasks and a session bus of the benchmark's own; the window on the
// virtual X server with the renderer the program chooses.
struct Workspace {
    QTemporaryDir dir;
    QProcessEnvironment environment;
    std::unique_ptr<test::PrivateSessionBus> bus;

    explicit Workspace(int tasks) {
        if (!dir.isValid())
            cannotMeasure(QStringLiteral("no temporary folder"));
        const QString services = dir.filePath(QStringLiteral("services"));
        QDir().mkpath(services);
        environment = test::IsolatedProgramEnvironment::under(dir.path());
        const WorkspaceFolders folders(dir.filePath(QStringLiteral("data")));
        QDir().mkpath(folders.workspaceFolder(APIEnvironment::prod));
        bench::BenchWorkspace{tasks}.write(folders.databasePath(APIEnvironment::prod));
        bus = std::make_unique<test::PrivateSessionBus>(services, environment);
        if (!bus->isAvailable())
            cannotMeasure(QStringLiteral("no dbus-daemon to run a session bus on"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
        environment.insert(QStringLiteral("DISPLAY"), display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vorlenk.*=false"));
    }

    // One whole `vorlenk` command; its output, after checking it ended well.
    QString run(const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program(), arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            cannotMeasure(QStringLiteral("`vorlenk %1` failed: %2")
                              .arg(arguments.join(u' '), QString::fromUtf8(process.readAllStandardError())));
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

// The CPU time of every thread of a process so far, in milliseconds (the scheduler's nanosecond count
// of each thread); negative when the process cannot be read.
double processCpuMs(qint64 pid) {
    const QDir threads(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList ids = threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (ids.isEmpty())
        return -1;
    double total = 0;
    for (const QString& id : ids) {
        QFile stat(threads.filePath(id + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').front().toDouble() / 1e6;
    }
    return total;
}

// Waits until the process has come to rest (no step of 50 ms used more than a millisecond, for two
// seconds); the CPU time used from `from` to the end of its last busy step.
double settledCpuMs(qint64 pid, double from) {
    double previous = processCpuMs(pid);
    double lastBusyEnd = previous;
    QElapsedTimer sinceBusy;
    sinceBusy.start();
    const QDeadlineTimer deadline(120000);
    while (sinceBusy.elapsed() < 2000) {
        if (deadline.hasExpired())
            cannotMeasure(QStringLiteral("the program did not come to rest within two minutes"));
        QThread::msleep(50);
        const double now = processCpuMs(pid);
        if (now < 0)
            cannotMeasure(QStringLiteral("the program ended"));
        if (now - previous > 1.0) {
            lastBusyEnd = now;
            sinceBusy.restart();
        }
        previous = now;
    }
    return lastBusyEnd - from;
}

// The resident memory (VmRSS) of a process, in megabytes.
double residentMegabytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    cannotMeasure(QStringLiteral("the program's resident memory cannot be read"));
}

// Made by the first case that needs each, and ended before the application object goes.
std::map<int, std::unique_ptr<Workspace>> workspaces;

Workspace& workspaceOf(int tasks) {
    std::unique_ptr<Workspace>& workspace = workspaces[tasks];
    if (!workspace)
        workspace = std::make_unique<Workspace>(tasks);
    return *workspace;
}

// From the launch to the line the program writes for its first frame that shows the workspace.
void BM_LaunchToFirstFrameWithoutGpu(benchmark::State& state) {
    const Workspace& workspace = workspaceOf(int(state.range(0)));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(workspace.environment);
        QElapsedTimer clock;
        clock.start();
        process.start(program(), {QStringLiteral("--report-first-frame")});
        QByteArray out;
        qint64 shown = -1;
        const QDeadlineTimer deadline(120000);
        while (shown < 0 && !deadline.hasExpired() && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(10);
            out += process.readAllStandardOutput();
            if (out.contains("vorlenk: first workspace frame"))
                shown = clock.nsecsElapsed();
        }
        if (shown < 0) {
            process.kill();
            process.waitForFinished();
            cannotMeasure(QStringLiteral("the program showed no workspace: ") +
                          QString::fromUtf8(process.readAllStandardError().right(400)));
        }
        state.SetIterationTime(double(shown) / 1e9);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    state.counters["tasks"] = double(state.range(0));
}
BENCHMARK(BM_LaunchToFirstFrameWithoutGpu)
    ->Arg(0)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The window running on the workspace, at rest: its resident memory ("residentMB"), then the CPU time of
// each of a few completions of Inbox tasks the command line added ("p50_ms", "max_ms"), each sent with
// the program at rest.
void BM_CompletionCpuWithoutGpu(benchmark::State& state) {
    constexpr int completions = 5;
    Workspace& workspace = workspaceOf(int(state.range(0)));
    QProcess window;
    window.setProcessEnvironment(workspace.environment);
    window.setStandardOutputFile(workspace.dir.filePath(QStringLiteral("window.out")));
    window.setStandardErrorFile(workspace.dir.filePath(QStringLiteral("window.err")));
    window.start(program(), {});
    if (!window.waitForStarted(30000))
        cannotMeasure(QStringLiteral("vorlenk did not start: %1").arg(window.errorString()));
    const QDBusConnection watcher = workspace.bus->connect(QStringLiteral("bench-%1").arg(state.range(0)));
    const QDeadlineTimer deadline(180000);
    while (!watcher.interface()->isServiceRegistered(QStringLiteral("app.vorlenk.Vorlenk")).value()) {
        if (window.state() == QProcess::NotRunning || deadline.hasExpired()) {
            QFile err(workspace.dir.filePath(QStringLiteral("window.err")));
            err.open(QIODevice::ReadOnly);
            cannotMeasure(QStringLiteral("vorlenk took no name on the bus: ") +
                          QString::fromUtf8(err.readAll().right(600)));
        }
        QThread::msleep(20);
    }
    const qint64 pid = window.processId();
    QStringList added;
    for (int n = 0; n < completions; ++n) {
        const QString answer =
            workspace.run({QStringLiteral("add"), QStringLiteral("Water the plants %1").arg(n)});
        const QString id = answer.section(u'\t', 0, 0).trimmed();
        if (id.isEmpty() || !answer.contains(u'\t'))
            cannotMeasure(QStringLiteral("`vorlenk add` answered no task: %1").arg(answer));
        added << id;
    }
    settledCpuMs(pid, 0);
    const double resident = residentMegabytes(pid);
    std::vector<double> samples;
    for (auto _ : state) {
        for (const QString& id : std::as_const(added)) {
            settledCpuMs(pid, 0);
            const double before = processCpuMs(pid);
            workspace.run({QStringLiteral("complete"), id});
            const double cpu = settledCpuMs(pid, before);
            samples.push_back(cpu);
        }
        std::ranges::sort(samples);
        state.SetIterationTime(samples[samples.size() / 2] / 1e3);
    }
    window.terminate();
    if (!window.waitForFinished(60000))
        window.kill();
    window.waitForFinished();
    state.counters["residentMB"] = resident;
    state.counters["p50_ms"] = samples.empty() ? 0 : samples[samples.size() / 2];
    state.counters["max_ms"] = samples.empty() ? 0 : samples.back();
    state.counters["tasks"] = double(state.range(0));
}
BENCHMARK(BM_CompletionCpuWithoutGpu)
    ->Arg(0)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    workspaces.clear();
    server.reset();
    return 0;
}
