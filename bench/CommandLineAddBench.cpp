// `vorlenk add` as a script runs it: a whole process of the Release program, from its start to its exit,
// against a running Vorlenk whose workspace holds 50,000 tasks, on a session bus of the benchmark's own.
// For comparison, `vorlenk --version` times the start and exit of the same program doing nothing.
//
// Memory under a burst of changes from scripts: the same program with its window open on a virtual X
// server (Xvfb), sent 200 adds and 200 completions through the command line one right after another,
// faster than the window draws; its resident memory before, once it has settled after, and after a
// minute of rest.
// Anything that keeps it from measuring (no dbus-daemon, a program that does not come up, a refused add)
// ends the benchmark with an error and a failing status.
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
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace vorlenk;

constexpr int workspaceTasks = 50000;

[[noreturn]] void cannotMeasure(const QString& why) {
    std::fprintf(stderr, "CommandLineAddBench cannot measure: %s\n", qUtf8Printable(why));
    std::fflush(stderr);
    std::exit(1);
}

// The program running on its own folders and bus, as after a login, with its workspace written first:
// as a service without a window, or with its window on `display` (an X display's name).
struct RunningProgram {
    QTemporaryDir dir;
    QProcessEnvironment environment;
    std::unique_ptr<test::PrivateSessionBus> bus;
    QProcess program;

    explicit RunningProgram(const QString& display = {}) {
        if (!dir.isValid())
            cannotMeasure(QStringLiteral("no temporary folder"));
        const QString services = dir.filePath(QStringLiteral("services"));
        QDir().mkpath(services);
        environment = test::IsolatedProgramEnvironment::under(dir.path());

        const WorkspaceFolders folders(dir.filePath(QStringLiteral("data")));
        QDir().mkpath(folders.workspaceFolder(APIEnvironment::prod));
        bench::BenchWorkspace{workspaceTasks}.write(folders.databasePath(APIEnvironment::prod));

        bus = std::make_unique<test::PrivateSessionBus>(services, environment);
        if (!bus->isAvailable())
            cannotMeasure(QStringLiteral("no dbus-daemon to run a session bus on"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());

        QProcessEnvironment programEnvironment = environment;
        if (!display.isEmpty()) {
            programEnvironment.insert(QStringLiteral("DISPLAY"), display);
            programEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        program.setProcessEnvironment(programEnvironment);
        program.setStandardOutputFile(dir.filePath(QStringLiteral("program.out")));
        program.setStandardErrorFile(dir.filePath(QStringLiteral("program.err")));
        program.start(QStringLiteral(VORLENK_EXECUTABLE),
                      display.isEmpty() ? QStringList{QStringLiteral("--service")} : QStringList{});
        if (!program.waitForStarted(30000))
            cannotMeasure(QStringLiteral("vorlenk did not start: %1").arg(program.errorString()));
        const QDBusConnection watcher = bus->connect(QStringLiteral("bench"));
        QDeadlineTimer deadline(180000);
        while (!watcher.interface()->isServiceRegistered(QStringLiteral("app.vorlenk.Vorlenk")).value()) {
            if (program.state() == QProcess::NotRunning)
                cannotMeasure(QStringLiteral("vorlenk ended before it took its name on the bus; see %1")
                                  .arg(dir.filePath(QStringLiteral("program.err"))));
            if (deadline.hasExpired())
                cannotMeasure(QStringLiteral("vorlenk took no name on the bus within three minutes"));
            QThread::msleep(20);
        }
    }

    ~RunningProgram() {
        program.terminate();
        if (!program.waitForFinished(60000))
            program.kill();
        program.waitForFinished();
    }

    // One whole `vorlenk` process; its output, after checking it ended well.
    QString run(const QStringList& arguments, qint64* nanoseconds) const {
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
        if (!process.waitForFinished(60000))
            cannotMeasure(
                QStringLiteral("`vorlenk %1` did not end within a minute").arg(arguments.join(u' ')));
        *nanoseconds = clock.nsecsElapsed();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            cannotMeasure(QStringLiteral("`vorlenk %1` failed (%2): %3")
                              .arg(arguments.join(u' '))
                              .arg(process.exitCode())
                              .arg(QString::fromUtf8(process.readAllStandardError())));
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

// Made by the first benchmark that needs it and ended before the application object goes.
std::unique_ptr<RunningProgram> running;

RunningProgram& runningProgram() {
    if (!running)
        running = std::make_unique<RunningProgram>();
    return *running;
}

// One `vorlenk add`, its answer checked; the process's whole time.
double timedAdd(RunningProgram& program) {
    static int added = 0;
    qint64 elapsed = 0;
    const QString answer = program.run(
        {QStringLiteral("add"), QStringLiteral("Call the plumber %1 #label3").arg(++added)}, &elapsed);
    if (!answer.contains(u'\t'))
        cannotMeasure(QStringLiteral("`vorlenk add` answered no task: %1").arg(answer));
    return double(elapsed) / 1e9;
}

// As a person or a hook adds: each add finds the program done with the one before (a second and a
// half later, untimed).
void BM_AddFromIdle(benchmark::State& state) {
    RunningProgram& program = runningProgram();
    for (auto _ : state) {
        QThread::msleep(1500);
        state.SetIterationTime(timedAdd(program));
    }
    state.counters["tasks"] = workspaceTasks;
}
BENCHMARK(BM_AddFromIdle)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);

// As a script adds a batch: each add right after the one before, so it waits for whatever the program
// still does about the last one.
void BM_AddInARow(benchmark::State& state) {
    RunningProgram& program = runningProgram();
    for (auto _ : state)
        state.SetIterationTime(timedAdd(program));
    state.counters["tasks"] = workspaceTasks;
}
BENCHMARK(BM_AddInARow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);

void BM_VersionProcess(benchmark::State& state) {
    const RunningProgram& program = runningProgram();
    for (auto _ : state) {
        qint64 elapsed = 0;
        program.run({QStringLiteral("--version")}, &elapsed);
        state.SetIterationTime(double(elapsed) / 1e9);
    }
}
BENCHMARK(BM_VersionProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(41)
    ->ReportAggregatesOnly(true);

// The resident memory (VmRSS) of the running program, in megabytes.
double residentMegabytes(const QProcess& program) {
    QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
    if (!status.open(QIODevice::ReadOnly))
        cannotMeasure(QStringLiteral("the program's status cannot be read"));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    cannotMeasure(QStringLiteral("the program's status names no resident memory"));
}

// The program's resident memory once it has settled: no change of more than a megabyte over three
// seconds.
double settledMegabytes(const QProcess& program) {
    double last = -1;
    QElapsedTimer still;
    still.start();
    QDeadlineTimer deadline(180000);
    while (still.elapsed() < 3000) {
        if (program.state() != QProcess::Running)
            cannotMeasure(QStringLiteral("the program ended"));
        if (deadline.hasExpired())
            cannotMeasure(QStringLiteral("the program did not settle within three minutes"));
        QThread::msleep(100);
        if (const double now = residentMegabytes(program); std::abs(now - last) > 1) {
            last = now;
            still.restart();
        }
    }
    return last;
}

// A burst from scripts into the program with its window open on 50,000 tasks: 200 adds and 200
// completions (each add's task completed right after it), one process right after the other. Counters:
// the resident memory settled before ("beforeMB"), settled after ("afterMB", "growthMB") and after a
// further minute of rest ("idleMB", "idleGrowthMB"). The time is the burst's.
void BM_WindowBurstMemory(benchmark::State& state) {
    constexpr int changes = 200;
    journey::VirtualDisplay display;
    QString why;
    const QString name = display.start(why);
    if (name.isEmpty())
        cannotMeasure(why);
    RunningProgram program(name);
    double before = -1;
    double after = -1;
    double idle = -1;
    for (auto _ : state) {
        before = settledMegabytes(program.program);
        qint64 burst = 0;
        for (int n = 0; n < changes; ++n) {
            qint64 elapsed = 0;
            const QString added = program.run(
                {QStringLiteral("add"), QStringLiteral("Burst from a script %1 #label3").arg(n)}, &elapsed);
            burst += elapsed;
            const QString id = added.section(u'\t', 0, 0).trimmed();
            if (id.isEmpty() || !added.contains(u'\t'))
                cannotMeasure(QStringLiteral("`vorlenk add` answered no task: %1").arg(added));
            program.run({QStringLiteral("complete"), id}, &elapsed);
            burst += elapsed;
        }
        state.SetIterationTime(double(burst) / 1e9);
        after = settledMegabytes(program.program);
        QThread::sleep(60);
        idle = residentMegabytes(program.program);
    }
    state.counters["beforeMB"] = before;
    state.counters["afterMB"] = after;
    state.counters["growthMB"] = after - before;
    state.counters["idleMB"] = idle;
    state.counters["idleGrowthMB"] = idle - before;
    state.counters["changes"] = 2 * changes;
    state.counters["tasks"] = workspaceTasks;
}
BENCHMARK(BM_WindowBurstMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    running.reset();
    return 0;
}
