// `vorlenk add` as a script runs it: a whole process of the Release program, from its start to its exit,
// against a running Vorlenk whose workspace holds 50,000 tasks, on a session bus of the benchmark's own.
// For comparison, `vorlenk --version` times the start and exit of the same program doing nothing.
//
// A command that finds the program not running: each `vorlenk add` (and `vorlenk complete`) on a session bus
// of its own whose service file starts the program, as the first command of a script after login, on the
// same workspace; counters give the CPU the started program had spent by the time the command ended.
// VORLENK_BENCH_PROGRAM names another `vorlenk` to measure (an earlier build's, say) in place of the one
// built beside this benchmark.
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
#include <QDBusReply>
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
#include <optional>
#include <unistd.h>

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
// What a finished `vorlenk` command printed; a command that failed cannot be measured.
QString outputOf(QProcess& process, const QStringList& arguments) {
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        cannotMeasure(QStringLiteral("`vorlenk %1` failed (%2): %3")
                          .arg(arguments.join(u' '))
                          .arg(process.exitCode())
                          .arg(QString::fromUtf8(process.readAllStandardError())));
    return QString::fromUtf8(process.readAllStandardOutput());
}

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
        return outputOf(process, arguments);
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

QString coldProgram() {
    const QString chosen = qEnvironmentVariable("VORLENK_BENCH_PROGRAM");
    return chosen.isEmpty() ? QStringLiteral(VORLENK_EXECUTABLE) : chosen;
}

// The CPU time (user and system, every thread) process `pid` has spent, in milliseconds; none once it
// has gone.
std::optional<double> cpuMilliseconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    // The fields after the command's name, which is in parentheses and may hold spaces: state first.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13 || fields[0] == "Z")
        return std::nullopt;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks * 1000 / double(::sysconf(_SC_CLK_TCK));
}

// A workspace of 50,000 tasks and no program running on it: each command gets a session bus of its own,
// whose service file starts the program (`--service`) when the command calls it, and which is ended after
// it, taking the started program with it.
struct IdleWorkspace {
    QTemporaryDir dir;
    QString services;
    QProcessEnvironment environment;

    IdleWorkspace() {
        if (!dir.isValid())
            cannotMeasure(QStringLiteral("no temporary folder"));
        services = dir.filePath(QStringLiteral("services"));
        QDir().mkpath(services);
        environment = test::IsolatedProgramEnvironment::under(dir.path());
        const WorkspaceFolders folders(dir.filePath(QStringLiteral("data")));
        QDir().mkpath(folders.workspaceFolder(APIEnvironment::prod));
        bench::BenchWorkspace{workspaceTasks}.write(folders.databasePath(APIEnvironment::prod));
        QFile file(QDir(services).filePath(QStringLiteral("app.vorlenk.Vorlenk.service")));
        if (!file.open(QIODevice::WriteOnly))
            cannotMeasure(QStringLiteral("the service file cannot be written"));
        file.write(QStringLiteral("[D-BUS Service]\nName=app.vorlenk.Vorlenk\nExec=%1 --service\n")
                       .arg(coldProgram())
                       .toUtf8());
    }

    // One command against the program its bus starts; its output, the whole process's time and the CPU
    // the started program had spent when the command ended. Returns once that program has gone.
    QString runCold(const QStringList& arguments, qint64* nanoseconds, double* serviceCpu) const {
        QProcess process;
        qint64 servicePid = 0;
        {
            const test::PrivateSessionBus bus(services, environment);
            if (!bus.isAvailable())
                cannotMeasure(QStringLiteral("no dbus-daemon to run a session bus on"));
            QProcessEnvironment commandEnvironment = environment;
            commandEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
            process.setProcessEnvironment(commandEnvironment);
            QElapsedTimer clock;
            clock.start();
            process.start(coldProgram(), arguments);
            if (!process.waitForFinished(60000))
                cannotMeasure(
                    QStringLiteral("`vorlenk %1` did not end within a minute").arg(arguments.join(u' ')));
            *nanoseconds = clock.nsecsElapsed();
            const QDBusConnection watcher = bus.connect(QStringLiteral("bench"));
            const QDBusReply<uint> pid =
                watcher.interface()->servicePid(QStringLiteral("app.vorlenk.Vorlenk"));
            if (!pid.isValid())
                cannotMeasure(QStringLiteral("no started program holds the name after `vorlenk %1`")
                                  .arg(arguments.join(u' ')));
            servicePid = pid.value();
            const std::optional<double> cpu = cpuMilliseconds(servicePid);
            if (!cpu)
                cannotMeasure(QStringLiteral("the started program's CPU time cannot be read"));
            *serviceCpu = *cpu;
        }
        // The program ends with its bus; the next command must find it gone.
        QDeadlineTimer deadline(60000);
        while (cpuMilliseconds(servicePid)) {
            if (deadline.hasExpired())
                cannotMeasure(QStringLiteral("the started program did not end with its bus"));
            QThread::msleep(10);
        }
        return outputOf(process, arguments);
    }
};

std::unique_ptr<IdleWorkspace> idle;

IdleWorkspace& idleWorkspace() {
    if (!idle)
        idle = std::make_unique<IdleWorkspace>();
    return *idle;
}

// The first `vorlenk add` of a script: the program is not running and the bus starts it. Counter: the
// started program's CPU when the add ended ("serviceCpuMs", the mean).
void BM_AddCold(benchmark::State& state) {
    const IdleWorkspace& workspace = idleWorkspace();
    static int added = 0;
    double cpu = 0;
    for (auto _ : state) {
        qint64 elapsed = 0;
        double serviceCpu = 0;
        const QString answer = workspace.runCold(
            {QStringLiteral("add"), QStringLiteral("Call the plumber cold %1 #label3").arg(++added)},
            &elapsed, &serviceCpu);
        if (!answer.contains(u'\t'))
            cannotMeasure(QStringLiteral("`vorlenk add` answered no task: %1").arg(answer));
        state.SetIterationTime(double(elapsed) / 1e9);
        cpu += serviceCpu;
    }
    state.counters["serviceCpuMs"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["tasks"] = workspaceTasks;
}
BENCHMARK(BM_AddCold)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// `vorlenk complete` finding the program not running: each completes an open task of the workspace.
void BM_CompleteCold(benchmark::State& state) {
    const IdleWorkspace& workspace = idleWorkspace();
    const bench::BenchWorkspace written{workspaceTasks};
    static int next = 0;
    double cpu = 0;
    for (auto _ : state) {
        while (!written.isOpen(next))
            if (++next >= workspaceTasks)
                cannotMeasure(QStringLiteral("the workspace has no open task left to complete"));
        qint64 elapsed = 0;
        double serviceCpu = 0;
        workspace.runCold({QStringLiteral("complete"), bench::BenchWorkspace::taskId(next++)}, &elapsed,
                          &serviceCpu);
        state.SetIterationTime(double(elapsed) / 1e9);
        cpu += serviceCpu;
    }
    state.counters["serviceCpuMs"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["tasks"] = workspaceTasks;
}
BENCHMARK(BM_CompleteCold)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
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
    idle.reset();
    return 0;
}
