#include "Vorlenk/Automation/AutomationService.h"
#include "Vorlenk/Automation/SearchProviderService.h"
#include "support/EventLoop.h"
#include "support/FakeDisplays.h"
#include "support/IsolatedProgramEnvironment.h"
#include "support/PrivateSessionBus.h"
#include "support/TempDir.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

namespace vorlenk::test {
namespace {

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// The `vorlenk` program as a user meets it at a terminal: folders of its own, the offscreen platform,
// and a session bus of the test's own that starts the program from its service file when a command
// finds it not running.
class CommandLineProgram : public ::testing::Test {
public:
    TempDir dir;

    QProcessEnvironment environment(const QString& busAddress = {}) const {
        QProcessEnvironment environment = IsolatedProgramEnvironment::under(dir.path());
        if (!busAddress.isEmpty())
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        return environment;
    }

    // A bus of the test's own that starts this build's program, and the environment of commands on it.
    std::unique_ptr<PrivateSessionBus> bus;
    QProcessEnvironment env;

    void startBus() {
        bus = std::make_unique<PrivateSessionBus>(servicesWithProgram(), environment());
        ASSERT_TRUE(bus->isAvailable());
        env = environment(bus->address());
    }

    ProgramRun run(const QStringList& arguments, const QProcessEnvironment& environment) const {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
        ProgramRun result;
        if (!process.waitForStarted(10000) || !process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        result.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return result;
    }

    // The services folder of the private bus, holding the program's service file pointed at this build.
    QString servicesWithProgram() const {
        const QString services = dir.file(QStringLiteral("services"));
        QDir().mkpath(services);
        QFile shipped(QStringLiteral(VORLENK_SOURCE_DIR "/Vorlenk/desktop/app.vorlenk.Vorlenk.service"));
        EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(shipped.readAll());
        text.replace(QStringLiteral("@CMAKE_INSTALL_FULL_BINDIR@/vorlenk"),
                     QStringLiteral(VORLENK_EXECUTABLE));
        QFile file(QDir(services).filePath(QStringLiteral("app.vorlenk.Vorlenk.service")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return services;
    }

    // Ends the program the bus started, through the process id the bus knows it by.
    static void stopActivated(const QDBusConnection& connection) {
        const QDBusReply<uint> pid = connection.interface()->servicePid(AutomationService::serviceName());
        if (!pid.isValid())
            return;
        ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
        for (int attempt = 0; attempt < 600; ++attempt) {
            if (!connection.interface()->isServiceRegistered(AutomationService::serviceName()).value())
                return;
            QThread::msleep(100);
        }
    }
};

TEST_F(CommandLineProgram, HelpVersionAndUsageErrorsNeedNoDisplayAndOpenNoWindow) {
    QProcessEnvironment bare = environment();
    bare.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const ProgramRun help = run({QStringLiteral("--help")}, bare);
    EXPECT_EQ(help.status, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: vorlenk"))) << help.out.toStdString();
    const ProgramRun version = run({QStringLiteral("--version")}, bare);
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("vorlenk "))) << version.out.toStdString();

    for (const QStringList& wrong :
         {QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("frobnicate")},
          QStringList{QStringLiteral("add")},
          QStringList{QStringLiteral("tasks"), QStringLiteral("--notes"), QStringLiteral("x")}}) {
        const ProgramRun refused = run(wrong, bare);
        EXPECT_EQ(refused.status, 2) << wrong.join(u' ').toStdString();
        const QStringList lines = refused.err.split(u'\n');
        ASSERT_EQ(lines.size(), 2) << refused.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("vorlenk: "))) << refused.err.toStdString();
        EXPECT_EQ(lines[1], QStringLiteral("Try 'vorlenk --help'."));
    }
}

TEST_F(CommandLineProgram, WithoutABusOrAProgramToStartACommandSaysItCannotReachVorlenk) {
    const ProgramRun noBus =
        run({QStringLiteral("tasks")}, environment(QStringLiteral("unix:path=/nonexistent/bus")));
    EXPECT_EQ(noBus.status, 3) << noBus.err.toStdString();
    const QString empty = dir.file(QStringLiteral("empty-services"));
    QDir().mkpath(empty);
    PrivateSessionBus emptyBus(empty, environment());
    ASSERT_TRUE(emptyBus.isAvailable());
    // The command alone, with no application program beside it nor in ../libexec/vorlenk.
    const QString alone = dir.file(QStringLiteral("alone/bin/vorlenk"));
    QDir().mkpath(QFileInfo(alone).path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORLENK_EXECUTABLE), alone));
    QProcess process;
    process.setProcessEnvironment(environment(emptyBus.address()));
    process.start(alone, {QStringLiteral("tasks")});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 3);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.startsWith(QStringLiteral("Vorlenk could not be reached"))) << err.toStdString();
}

// A program the bus cannot start is told as a start that failed, not as a bus that failed, and the
// command does not wait past the start's own time.
TEST_F(CommandLineProgram, AProgramThatCannotStartIsToldAsSuch) {
    const QString services = dir.file(QStringLiteral("failing-services"));
    QDir().mkpath(services);
    QFile file(QDir(services).filePath(QStringLiteral("app.vorlenk.Vorlenk.service")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString failing = QStandardPaths::findExecutable(QStringLiteral("false"));
    ASSERT_FALSE(failing.isEmpty());
    file.write(QStringLiteral("[D-BUS Service]\nName=app.vorlenk.Vorlenk\nExec=%1\n").arg(failing).toUtf8());
    file.close();
    PrivateSessionBus failingBus(services, environment());
    ASSERT_TRUE(failingBus.isAvailable());
    const ProgramRun added =
        run({QStringLiteral("add"), QStringLiteral("Buy milk")}, environment(failingBus.address()));
    EXPECT_EQ(added.status, 3) << added.err.toStdString();
    EXPECT_TRUE(added.err.startsWith(QStringLiteral("Vorlenk could not start: "))) << added.err.toStdString();
    EXPECT_TRUE(added.out.isEmpty());
}

// The program a command starts without a window does not wait on display servers that hang: a
// compositor and an X server that never take the connection leave it to run without a display.
TEST_F(CommandLineProgram, AProgramTheBusStartsDoesNotWaitOnDisplaysThatHang) {
    const int number = FakeDisplaySocket::freeX11Display();
    ASSERT_GE(number, 0);
    QProcessEnvironment hanging = environment();
    hanging.remove(QStringLiteral("QT_QPA_PLATFORM"));
    FakeDisplaySocket compositor(QFile::encodeName(dir.file(QStringLiteral("run/wayland-hanging"))),
                                 FakeDisplaySocket::Behaviour::neverAccepts);
    FakeDisplaySocket server(FakeDisplaySocket::x11Socket(number),
                             FakeDisplaySocket::Behaviour::neverAccepts);
    ASSERT_TRUE(compositor.isListening());
    ASSERT_TRUE(server.isListening());
    hanging.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-hanging"));
    hanging.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
    bus = std::make_unique<PrivateSessionBus>(servicesWithProgram(), hanging);
    ASSERT_TRUE(bus->isAvailable());
    env = hanging;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
    const ProgramRun added = run({QStringLiteral("add"), QStringLiteral("Buy milk")}, env);
    EXPECT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_TRUE(added.out.endsWith(QStringLiteral("\tBuy milk"))) << added.out.toStdString();
    stopActivated(bus->connect(QStringLiteral("watcher")));
}

// A named pipe where the preferences belong holds no start: the command's program comes up on the
// defaults, answers, and leaves the pipe as it is.
TEST_F(CommandLineProgram, APipeInThePreferencesPlaceHoldsNoStart) {
    const QString folder = dir.file(QStringLiteral("config/Vorlenk"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString preferences = QDir(folder).filePath(QStringLiteral("defaults.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(preferences).constData(), 0600), 0);
    ASSERT_NO_FATAL_FAILURE(startBus());
    const ProgramRun added = run({QStringLiteral("add"), QStringLiteral("Buy milk")}, env);
    EXPECT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_TRUE(added.out.endsWith(QStringLiteral("\tBuy milk"))) << added.out.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(preferences).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    stopActivated(bus->connect(QStringLiteral("watcher")));
}

// Run from a build tree, no bus knows the program: the command starts the one built beside it.
TEST_F(CommandLineProgram, ABusWithoutTheServiceFileGetsTheProgramBesideTheCommand) {
    const QString empty = dir.file(QStringLiteral("empty-services"));
    QDir().mkpath(empty);
    PrivateSessionBus emptyBus(empty, environment());
    ASSERT_TRUE(emptyBus.isAvailable());
    const QProcessEnvironment onEmpty = environment(emptyBus.address());
    const ProgramRun added = run({QStringLiteral("add"), QStringLiteral("Buy milk")}, onEmpty);
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_TRUE(added.out.endsWith(QStringLiteral("\tBuy milk"))) << added.out.toStdString();
    // The program stays up for the next command, which finds the task.
    const ProgramRun listed = run({QStringLiteral("tasks")}, onEmpty);
    EXPECT_EQ(listed.status, 0) << listed.err.toStdString();
    EXPECT_EQ(listed.out, added.out);
    const ProgramRun shown = run({QStringLiteral("show"), QStringLiteral("today")}, onEmpty);
    EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
    stopActivated(emptyBus.connect(QStringLiteral("watcher")));
}

TEST_F(CommandLineProgram, CommandsStartTheProgramAndDriveItsWorkspace) {
    ASSERT_NO_FATAL_FAILURE(startBus());

    // Nothing runs yet: the bus starts the program for the first command.
    const ProgramRun added = run({QStringLiteral("add"), QStringLiteral("Buy milk tomorrow #errands")}, env);
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    const QStringList fields = added.out.split(u'\t');
    ASSERT_EQ(fields.size(), 2) << added.out.toStdString();
    const QString milk = fields[0];
    EXPECT_EQ(fields[1], QStringLiteral("Buy milk"));
    const QDBusConnection watcher = bus->connect(QStringLiteral("watcher"));

    const ProgramRun searched = run({QStringLiteral("tasks"), QStringLiteral("--search"),
                                     QStringLiteral("MILK"), QStringLiteral("--json")},
                                    env);
    ASSERT_EQ(searched.status, 0) << searched.err.toStdString();
    const QJsonArray found = QJsonDocument::fromJson(searched.out.toUtf8()).array();
    ASSERT_EQ(found.size(), 1) << searched.out.toStdString();
    EXPECT_EQ(found[0].toObject().value(QStringLiteral("id")).toString(), milk);
    EXPECT_EQ(found[0].toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Buy milk"));

    // A call repeated with its key (as after a lost answer) answers the first task and adds none.
    const QStringList bread{QStringLiteral("add"), QStringLiteral("Buy bread"), QStringLiteral("--key"),
                            QStringLiteral("k-1")};
    const ProgramRun first = run(bread, env);
    const ProgramRun second = run(bread, env);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(second.out, first.out);
    const ProgramRun breads =
        run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("bread")}, env);
    EXPECT_EQ(breads.out.split(u'\n').size(), 1) << breads.out.toStdString();
    // A key that begins with U+FEFF is a key of its own, over the bus as on the command line.
    const QStringList marked{QStringLiteral("add"), QStringLiteral("Buy rye"), QStringLiteral("--key"),
                             QStringLiteral("\uFEFFk-1")};
    const ProgramRun third = run(marked, env);
    ASSERT_EQ(third.status, 0) << third.err.toStdString();
    EXPECT_NE(third.out, first.out);
    EXPECT_EQ(run(marked, env).out, third.out);

    const ProgramRun completed = run({QStringLiteral("complete"), milk}, env);
    EXPECT_EQ(completed.status, 0) << completed.err.toStdString();
    EXPECT_EQ(completed.out, QStringLiteral("Completed “Buy milk”."));
    const ProgramRun again = run({QStringLiteral("complete"), milk}, env);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, QStringLiteral("“Buy milk” is already completed."));
    const ProgramRun open = run({QStringLiteral("tasks")}, env);
    EXPECT_FALSE(open.out.contains(milk));

    const ProgramRun unknown = run({QStringLiteral("complete"), QStringLiteral("no-such-task")}, env);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err.toStdString(), "No task has the id “no-such-task”.");
    const ProgramRun empty = run({QStringLiteral("add"), QStringLiteral("#errands")}, env);
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err.toStdString(), "The title has no text to add.");

    // A title or notes longer than the program keeps are cut, and the add says so on stderr but succeeds;
    // one exactly at the limit (counted as a reader sees characters) says nothing.
    const struct {
        const char* what;
        QStringList arguments;
        QString said;
        qsizetype titleLength;
    } lengths[] = {
        {"a title at the limit", {QString(999, u'a') + u'e' + QChar(0x0301)}, {}, 1001},
        {"a title past the limit",
         {QString(1001, u'b')},
         QStringLiteral("The title had more than 1000 characters; only the first 1000 were kept."),
         1000},
        {"notes past the limit",
         {QStringLiteral("Read the report"), QStringLiteral("--notes"), QString(20001, u'n')},
         QStringLiteral("The notes had more than 20000 characters; only the first 20000 were kept."),
         15},
        // One character by its count, and as long as 60,000 of them: cut within it.
        {"a letter under 60,000 marks",
         {QStringLiteral("Pile") + QString(60000, QChar(0x0301))},
         QStringLiteral("The title had a character made of more than 32 code units; it was cut within that "
                        "character."),
         3 + 32},
    };
    for (const auto& c : lengths) {
        SCOPED_TRACE(c.what);
        const ProgramRun long_ = run(QStringList{QStringLiteral("add")} + c.arguments, env);
        EXPECT_EQ(long_.status, 0) << long_.err.toStdString();
        EXPECT_EQ(long_.err, c.said);
        EXPECT_EQ(long_.out.section(u'\t', 1).size(), c.titleLength);
    }

    // The search finds what quick find finds: an accent typed as its own mark, looked for precomposed, and
    // the other way round, in either case.
    const ProgramRun cafe = run({QStringLiteral("add"), QStringLiteral("Cafe\u0301 au lait")}, env);
    ASSERT_EQ(cafe.status, 0) << cafe.err.toStdString();
    const ProgramRun creme = run({QStringLiteral("add"), QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e")}, env);
    ASSERT_EQ(creme.status, 0) << creme.err.toStdString();
    for (const auto& [query, found] : {std::pair{QStringLiteral("Caf\u00e9"), cafe.out},
                                       std::pair{QStringLiteral("CAF\u00c9 AU"), cafe.out},
                                       std::pair{QStringLiteral("cre\u0300me"), creme.out},
                                       std::pair{QStringLiteral("CRE\u0300ME BR\u00db"), creme.out}}) {
        const ProgramRun searched = run({QStringLiteral("tasks"), QStringLiteral("--search"), query}, env);
        EXPECT_EQ(searched.status, 0) << searched.err.toStdString();
        EXPECT_EQ(searched.out, found) << query.toStdString();
    }
    EXPECT_EQ(run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("Cafe au")}, env).out,
              QString())
        << "accents still count";

    const ProgramRun shown = run({QStringLiteral("show"), QStringLiteral("today")}, env);
    EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
    const ProgramRun wrongList = run({QStringLiteral("show"), QStringLiteral("tomorrow")}, env);
    EXPECT_EQ(wrongList.status, 1);
    const ProgramRun projects = run({QStringLiteral("projects"), QStringLiteral("--json")}, env);
    EXPECT_EQ(projects.status, 0);
    EXPECT_EQ(projects.out, QStringLiteral("[]"));

    stopActivated(watcher);
    // The tasks are in the workspace file: a new start finds them.
    const ProgramRun after =
        run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("bread")}, env);
    EXPECT_EQ(after.status, 0) << after.err.toStdString();
    EXPECT_EQ(after.out, first.out);
    // So is the keyed add's answer: the call repeated after the restart adds nothing either.
    const ProgramRun retried = run(bread, env);
    EXPECT_EQ(retried.status, 0) << retried.err.toStdString();
    EXPECT_EQ(retried.out, first.out);
    const ProgramRun stillOne =
        run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("bread")}, env);
    EXPECT_EQ(stillOne.out, first.out);
    stopActivated(watcher);
}

// Whatever the command cannot do it refuses before anything reaches the program or the queue: the running
// program's workspace and the capture queue stay as they were.
TEST_F(CommandLineProgram, RefusalsSayWhyExitNonZeroAndChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(startBus());
    ASSERT_EQ(run({QStringLiteral("tasks")}, env).status, 0);
    const QDBusConnection watcher = bus->connect(QStringLiteral("watcher"));
    const QString queue = dir.file(QStringLiteral("data/Vorlenk/group/capture"));
    struct Refusal {
        // Arguments as bytes, so that text which is not UTF-8 reaches the program as it stands.
        QByteArrayList arguments;
        int status;
        QString message;
    };
    const QString tryHelp = QStringLiteral("Try 'vorlenk --help'.");
    const Refusal refusals[] = {
        {{"add", "--queue", ""}, 1, QStringLiteral("The title has no text to add.")},
        {{"add", "--queue", "  "}, 1, QStringLiteral("The title has no text to add.")},
        {{"add", "--queue", "Buy milk", "--list", "nowhere"},
         1,
         QStringLiteral("There is no list named “nowhere”.")},
        {{"add", "Buy milk", "--list", "nowhere"}, 1, QStringLiteral("There is no list named “nowhere”.")},
        {{"--env", "staging"},
         2,
         QStringLiteral("vorlenk: Unknown server environment: staging (use prod, qa or dev).")},
        {{"--env=Prod", "vorlenk://add?title=Milk"},
         2,
         QStringLiteral("vorlenk: Unknown server environment: Prod (use prod, qa or dev).")},
        {{"foo:bar"}, 2, QStringLiteral("vorlenk: Not an option or a vorlenk: link: foo:bar")},
        {{"vorlenk://open/list/today", "https://example.org/"},
         2,
         QStringLiteral("vorlenk: Not an option or a vorlenk: link: https://example.org/")},
        {{"add", "caf\xe9"}, 2, QStringLiteral("vorlenk: Argument 2 is not valid UTF-8 text.")},
        {{"--env", "qa", "add", "Buy milk"},
         2,
         QStringLiteral("vorlenk: add must come first: the options before it only go with starting the "
                        "window.")},
        {{"frobnicate"}, 2, QStringLiteral("vorlenk: Unknown command: frobnicate")},
        {{"add", "--queue", "\xf0\x9f\x98"},
         2,
         QStringLiteral("vorlenk: Argument 3 is not valid UTF-8 text.")},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments.join(' ').toStdString());
        // QProcess would encode text as UTF-8: the shell's printf makes each argument's bytes from their
        // octal escapes and passes them on untouched.
        QProcess process;
        process.setProcessEnvironment(env);
        QString script = QStringLiteral("set --");
        for (const QByteArray& argument : refusal.arguments) {
            QString escaped;
            for (const char byte : argument)
                escaped += u'\\' + QStringLiteral("%1").arg(uint(static_cast<unsigned char>(byte)), 3, 8,
                                                            QLatin1Char('0'));
            script += QStringLiteral(" \"$(printf '%1')\"").arg(escaped);
        }
        script += QStringLiteral("; exec \"$0\" \"$@\"");
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), script, QStringLiteral(VORLENK_EXECUTABLE)});
        ASSERT_TRUE(process.waitForFinished(120000));
        const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), refusal.status) << err.toStdString();
        EXPECT_EQ(err.section(u'\n', 0, 0), refusal.message);
        // A usage error is one line on what was wrong and where the help is, never the whole usage.
        if (refusal.status == 2)
            EXPECT_EQ(err, refusal.message + u'\n' + tryHelp);
        else
            EXPECT_FALSE(err.contains(tryHelp)) << err.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
    const ProgramRun tasks = run({QStringLiteral("tasks")}, env);
    EXPECT_EQ(tasks.status, 0);
    EXPECT_EQ(tasks.out, QString());
    QStringList queued;
    for (QDirIterator files(queue, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        queued << files.next();
    EXPECT_TRUE(queued.isEmpty()) << queued.join(u',').toStdString();
    stopActivated(watcher);
}

// A program the session bus started belongs to that session, display or none: it answers commands
// without a display (drawing offscreen), and once the bus has gone it quits rather than stay behind.
TEST_F(CommandLineProgram, TheProgramABusStartedAnswersWithoutADisplayAndEndsWithItsBus) {
    QProcessEnvironment bare = environment();
    bare.remove(QStringLiteral("QT_QPA_PLATFORM"));
    bus = std::make_unique<PrivateSessionBus>(servicesWithProgram(), bare);
    ASSERT_TRUE(bus->isAvailable());
    env = bare;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
    const QDBusConnection watcher = bus->connect(QStringLiteral("watcher"));
    ASSERT_FALSE(watcher.interface()->isServiceRegistered(AutomationService::serviceName()).value());

    const ProgramRun added = run({QStringLiteral("add"), QStringLiteral("Buy milk")}, env);
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    const ProgramRun tasks = run({QStringLiteral("tasks")}, env);
    EXPECT_TRUE(tasks.out.endsWith(QStringLiteral("\tBuy milk"))) << tasks.out.toStdString();
    // What would show a window says why it cannot.
    for (const QStringList& shows : {QStringList{QStringLiteral("show"), QStringLiteral("today")},
                                     QStringList{QStringLiteral("quick-entry")}}) {
        const ProgramRun refused = run(shows, env);
        EXPECT_EQ(refused.status, 1) << shows.join(u' ').toStdString();
        EXPECT_EQ(refused.err, AutomationService::noWindowText());
    }
    const QDBusReply<uint> pid = watcher.interface()->servicePid(AutomationService::serviceName());
    ASSERT_TRUE(pid.isValid());
    const pid_t program = static_cast<pid_t>(pid.value());

    bus.reset();
    // Gone, or a zombie that nobody has reaped yet.
    auto ended = [](pid_t process) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        return close >= 0 && line.mid(close + 2, 1) == "Z";
    };
    struct Reaper {
        pid_t program;
        ~Reaper() {
            if (::kill(program, 0) == 0)
                ::kill(program, SIGKILL);
        }
    } reaper{program};
    EXPECT_TRUE(waitUntil([&] { return ended(program); }, 120000));
    // The task was stored: a program of the next session finds it.
    bus = std::make_unique<PrivateSessionBus>(servicesWithProgram(), bare);
    ASSERT_TRUE(bus->isAvailable());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
    const ProgramRun after = run({QStringLiteral("tasks")}, env);
    EXPECT_EQ(after.out, tasks.out);

    // A start from a graphical session (the offscreen platform stands in for one) takes over from the
    // program without a display, which quits, and runs with its window.
    const QDBusConnection next = bus->connect(QStringLiteral("next"));
    const QDBusReply<uint> headless = next.interface()->servicePid(AutomationService::serviceName());
    ASSERT_TRUE(headless.isValid());
    QProcessEnvironment graphical = env;
    graphical.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess window;
    window.setProcessEnvironment(graphical);
    window.start(QStringLiteral(VORLENK_EXECUTABLE), {QStringLiteral("vorlenk://open/list/today")});
    ASSERT_TRUE(window.waitForStarted(10000));
    EXPECT_TRUE(waitUntil(
        [&] {
            const QDBusReply<uint> owner = next.interface()->servicePid(AutomationService::serviceName());
            return owner.isValid() && qint64(owner.value()) == window.processId();
        },
        120000))
        << window.readAllStandardError().toStdString();
    EXPECT_EQ(window.state(), QProcess::Running);
    EXPECT_TRUE(waitUntil([&] { return ended(pid_t(headless.value())); }, 60000));
    const ProgramRun shown = run({QStringLiteral("show"), QStringLiteral("today")}, env);
    EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
    window.terminate();
    EXPECT_TRUE(window.waitForFinished(60000));
    EXPECT_EQ(window.exitCode(), 0) << window.readAllStandardError().toStdString();
}

// A command sent while the program quits is answered: by the quitting program while it still holds the
// name, else by a new one the bus starts, which waits for the quitting one to let go of the workspace.
TEST_F(CommandLineProgram, ACommandSentWhileTheProgramQuitsIsCarriedOut) {
    ASSERT_NO_FATAL_FAILURE(startBus());
    const QDBusConnection watcher = bus->connect(QStringLiteral("watcher"));
    QStringList added;
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        const ProgramRun running = run({QStringLiteral("tasks")}, env);
        ASSERT_EQ(running.status, 0) << running.err.toStdString();
        const QDBusReply<uint> pid = watcher.interface()->servicePid(AutomationService::serviceName());
        ASSERT_TRUE(pid.isValid());
        ASSERT_EQ(::kill(static_cast<pid_t>(pid.value()), SIGTERM), 0);
        const QString title = QStringLiteral("Sent during quit %1").arg(round);
        const ProgramRun sent = run({QStringLiteral("add"), title}, env);
        EXPECT_EQ(sent.status, 0) << sent.err.toStdString();
        added << title;
    }
    const ProgramRun tasks =
        run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("during quit")}, env);
    QStringList titles;
    for (const QString& line : tasks.out.split(u'\n', Qt::SkipEmptyParts))
        titles << line.section(u'\t', 1);
    titles.sort();
    EXPECT_EQ(titles, added);
    stopActivated(watcher);
}

TEST_F(CommandLineProgram, AnAddWhoseAnswerIsLostIsAskedAgainAndAddsOneTask) {
    const QString monitor = QStandardPaths::findExecutable(QStringLiteral("dbus-monitor"));
    ASSERT_FALSE(monitor.isEmpty()) << "dbus-monitor is part of the D-Bus tools setup installs";
    ASSERT_NO_FATAL_FAILURE(startBus());
    ASSERT_EQ(run({QStringLiteral("tasks")}, env).status, 0);
    const QDBusConnection watcher = bus->connect(QStringLiteral("watcher"));
    const QDBusReply<uint> pid = watcher.interface()->servicePid(AutomationService::serviceName());
    ASSERT_TRUE(pid.isValid());

    QProcess calls;
    calls.start(monitor, {QStringLiteral("--address"), bus->address(),
                          QStringLiteral("type='method_call',member='AddTask'")});
    ASSERT_TRUE(calls.waitForStarted());
    // The monitor says it is in place before it shows any call.
    ASSERT_TRUE(calls.waitForReadyRead(60000));
    QByteArray seen = calls.readAll();

    // A program that stops answering (frozen, swapping) lets the first call time out.
    struct Frozen {
        pid_t program;
        ~Frozen() { ::kill(program, SIGCONT); }
    } frozen{static_cast<pid_t>(pid.value())};
    ASSERT_EQ(::kill(frozen.program, SIGSTOP), 0);
    QProcess add;
    add.setProcessEnvironment(env);
    const QStringList eggs{QStringLiteral("add"), QStringLiteral("Buy eggs"), QStringLiteral("--key"),
                           QStringLiteral("k-eggs")};
    add.start(QStringLiteral(VORLENK_EXECUTABLE), eggs);
    ASSERT_TRUE(add.waitForStarted());
    // Both calls wait at the program once the command has asked again.
    while (seen.count("member=AddTask") < 2 && add.state() == QProcess::Running) {
        calls.waitForReadyRead(1000);
        seen += calls.readAll();
    }
    ASSERT_EQ(seen.count("member=AddTask"), 2) << seen.toStdString();
    ::kill(frozen.program, SIGCONT);
    ASSERT_TRUE(add.waitForFinished(120000));
    QString answer = QString::fromUtf8(add.readAllStandardOutput()).trimmed();
    // On a machine too busy for the program to answer the second call in time either, the command
    // names the key, and the try it asks for still adds nothing more.
    if (add.exitCode() == 3) {
        const QString said = QString::fromUtf8(add.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("--key k-eggs"))) << said.toStdString();
        const ProgramRun repeated = run(eggs, env);
        EXPECT_EQ(repeated.status, 0) << repeated.err.toStdString();
        answer = repeated.out;
    } else {
        EXPECT_EQ(add.exitCode(), 0) << add.readAllStandardError().toStdString();
    }
    EXPECT_TRUE(answer.endsWith(QStringLiteral("\tBuy eggs"))) << answer.toStdString();
    const ProgramRun found =
        run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("eggs")}, env);
    EXPECT_EQ(found.out, answer);
    calls.kill();
    calls.waitForFinished();
    stopActivated(watcher);
}

// The state letter of a process in /proc ("T" once it is stopped); empty once it is gone.
QByteArray processState(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold blanks; the state follows its closing parenthesis.
    return line.mid(line.lastIndexOf(')') + 2, 1);
}

// Starts the keyed add `arguments` and kills the program it called once that program, started with
// VORLENK_TEST_STOP_BEFORE_ANSWER on the bus `watcher` watches, stopped itself between the commit and the
// answer; `program` is the one killed.
void addKilledBeforeItsAnswer(QProcess& add, const QStringList& arguments,
                              const QProcessEnvironment& commands, const QDBusConnection& watcher,
                              pid_t& program) {
    add.setProcessEnvironment(commands);
    add.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
    ASSERT_TRUE(add.waitForStarted());
    ASSERT_TRUE(waitUntil(
        [&] {
            const QDBusReply<uint> pid = watcher.interface()->servicePid(AutomationService::serviceName());
            program = pid.isValid() ? static_cast<pid_t>(pid.value()) : 0;
            return program && processState(program) == "T";
        },
        300000))
        << "the program stops between the commit and the answer";
    ASSERT_EQ(::kill(program, SIGKILL), 0);
}

TEST_F(CommandLineProgram, AKeyedAddKilledBetweenItsCommitAndItsAnswerIsAddedOnce) {
    // The program started on this bus stops itself once a keyed add is committed and not yet answered.
    QProcessEnvironment stopping = environment();
    stopping.insert(QStringLiteral("VORLENK_TEST_STOP_BEFORE_ANSWER"), QStringLiteral("1"));
    PrivateSessionBus stoppingBus(servicesWithProgram(), stopping);
    ASSERT_TRUE(stoppingBus.isAvailable());
    const QProcessEnvironment commands = environment(stoppingBus.address());
    const QDBusConnection watcher = stoppingBus.connect(QStringLiteral("watcher"));
    const QStringList stamps{QStringLiteral("add"), QStringLiteral("Buy stamps"), QStringLiteral("--key"),
                             QStringLiteral("k-stamps")};

    QProcess add;
    pid_t program = 0;
    ASSERT_NO_FATAL_FAILURE(addKilledBeforeItsAnswer(add, stamps, commands, watcher, program));

    // The command asks again when its call goes unanswered, and the bus starts the program anew for it;
    // on a machine where that start takes longer than a call, the command names the key instead.
    ASSERT_TRUE(add.waitForFinished(300000));
    QString answer = QString::fromUtf8(add.readAllStandardOutput()).trimmed();
    if (add.exitCode() == 3) {
        const QString said = QString::fromUtf8(add.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("--key k-stamps"))) << said.toStdString();
    } else {
        EXPECT_EQ(add.exitCode(), 0) << add.readAllStandardError().toStdString();
    }
    // The retry with the key finds the task the killed program committed.
    const ProgramRun retried = run(stamps, commands);
    EXPECT_EQ(retried.status, 0) << retried.err.toStdString();
    if (answer.isEmpty())
        answer = retried.out;
    EXPECT_EQ(retried.out, answer);
    EXPECT_TRUE(answer.endsWith(QStringLiteral("\tBuy stamps"))) << answer.toStdString();
    EXPECT_NE(watcher.interface()->servicePid(AutomationService::serviceName()).value(), uint(program));
    const ProgramRun found =
        run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("stamps")}, commands);
    EXPECT_EQ(found.out, answer) << "exactly one task";
    stopActivated(watcher);
}

// A keyed add whose program ended between the commit and the answer, and whose second call finds no
// program that can be started, says so with the key: the try it asks for adds nothing more.
TEST_F(CommandLineProgram, AnAddWhoseSecondCallCannotStartTheProgramNamesTheKey) {
    // The bus starts the program once; every later start of it fails until the mark is gone.
    const QString mark = dir.file(QStringLiteral("started-once"));
    const QString services = dir.file(QStringLiteral("once-services"));
    QDir().mkpath(services);
    const QString script = QDir(services).filePath(QStringLiteral("once.sh"));
    QFile starter(script);
    ASSERT_TRUE(starter.open(QIODevice::WriteOnly));
    starter.write(QStringLiteral("if [ -e '%1' ]; then exit 1; fi\n: > '%1'\nexec '%2' --service\n")
                      .arg(mark, QStringLiteral(VORLENK_EXECUTABLE))
                      .toUtf8());
    starter.close();
    QFile file(QDir(services).filePath(QStringLiteral("app.vorlenk.Vorlenk.service")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("[D-BUS Service]\nName=app.vorlenk.Vorlenk\nExec=/bin/sh %1\n").arg(script).toUtf8());
    file.close();
    // That program stops itself once a keyed add is committed and not yet answered.
    QProcessEnvironment stopping = environment();
    stopping.insert(QStringLiteral("VORLENK_TEST_STOP_BEFORE_ANSWER"), QStringLiteral("1"));
    PrivateSessionBus onceBus(services, stopping);
    ASSERT_TRUE(onceBus.isAvailable());
    const QProcessEnvironment commands = environment(onceBus.address());
    const QDBusConnection watcher = onceBus.connect(QStringLiteral("watcher"));
    const QStringList soap{QStringLiteral("add"), QStringLiteral("Buy soap"), QStringLiteral("--key"),
                           QStringLiteral("k-soap")};

    QProcess add;
    pid_t program = 0;
    ASSERT_NO_FATAL_FAILURE(addKilledBeforeItsAnswer(add, soap, commands, watcher, program));

    ASSERT_TRUE(add.waitForFinished(300000));
    EXPECT_EQ(add.exitCode(), 3);
    EXPECT_TRUE(add.readAllStandardOutput().isEmpty());
    const QString said = QString::fromUtf8(add.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("--key k-soap"))) << said.toStdString();

    // Once the program can start again, the try with the key finds the task the killed one committed.
    ASSERT_TRUE(QFile::remove(mark));
    const ProgramRun retried = run(soap, commands);
    EXPECT_EQ(retried.status, 0) << retried.err.toStdString();
    EXPECT_TRUE(retried.out.endsWith(QStringLiteral("\tBuy soap"))) << retried.out.toStdString();
    const ProgramRun found =
        run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("soap")}, commands);
    EXPECT_EQ(found.out, retried.out) << "exactly one task";
    stopActivated(watcher);
}

TEST_F(CommandLineProgram, AKeyedAddRetriedAfterMoreKeysThanTheAnswersKeepAddsNothing) {
    // A thousand adds log more than the bus's unread output holds: the program started by this bus
    // logs nothing.
    QProcessEnvironment quiet = environment();
    quiet.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
    bus = std::make_unique<PrivateSessionBus>(servicesWithProgram(), quiet);
    ASSERT_TRUE(bus->isAvailable());
    env = environment(bus->address());
    const QStringList paint{QStringLiteral("add"), QStringLiteral("Buy paint"), QStringLiteral("--key"),
                            QStringLiteral("k-paint")};
    const ProgramRun first = run(paint, env);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const QDBusConnection watcher = bus->connect(QStringLiteral("watcher"));
    for (qsizetype number = 0; number <= AnsweredAdds::defaultCapacity; ++number) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(AutomationService::serviceName(), AutomationService::objectPath(),
                                           AutomationService::interfaceName(), QStringLiteral("AddTask"));
        message << QStringLiteral("Errand %1").arg(number) << QString() << QString() << QString()
                << QStringLiteral("k-%1").arg(number);
        const QDBusMessage reply = watcher.call(message, QDBus::Block, 60000);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << number << ' ' << reply.errorMessage().toStdString();
    }

    // Forgotten by the kept answers, the key is still known by its task; after a restart too.
    for (int start = 0; start < 2; ++start) {
        const ProgramRun retried = run(paint, env);
        EXPECT_EQ(retried.status, 0) << retried.err.toStdString();
        EXPECT_EQ(retried.out, first.out);
        const ProgramRun found =
            run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("paint")}, env);
        EXPECT_EQ(found.out, first.out) << "exactly one task";
        stopActivated(watcher);
    }
}

// Captures queued by other processes while the program runs reach its workspace once each, without a
// command asking for them: the program follows the queue folder.
TEST_F(CommandLineProgram, CapturesQueuedWhileTheProgramRunsArriveOnceEach) {
    ASSERT_NO_FATAL_FAILURE(startBus());
    ASSERT_EQ(run({QStringLiteral("tasks")}, env).status, 0);
    const QDBusConnection watcher = bus->connect(QStringLiteral("watcher"));
    constexpr int queued = 6;
    for (int number = 1; number <= queued; ++number) {
        const ProgramRun written = run(
            {QStringLiteral("add"), QStringLiteral("--queue"), QStringLiteral("Errand %1").arg(number)}, env);
        ASSERT_EQ(written.status, 0) << written.err.toStdString();
    }
    auto errands = [&] {
        QDBusMessage message =
            QDBusMessage::createMethodCall(AutomationService::serviceName(), AutomationService::objectPath(),
                                           AutomationService::interfaceName(), QStringLiteral("Tasks"));
        message << QStringLiteral("Errand");
        return watcher.call(message).arguments().value(1).toStringList();
    };
    ASSERT_TRUE(waitUntil([&] { return errands().size() >= queued; }, 120000))
        << errands().join(u',').toStdString();
    const ProgramRun again = run({QStringLiteral("import-queue")}, env);
    EXPECT_EQ(again.out, QStringLiteral("0 imported"));
    QStringList titles = errands();
    titles.sort();
    QStringList expected;
    for (int number = 1; number <= queued; ++number)
        expected << QStringLiteral("Errand %1").arg(number);
    EXPECT_EQ(titles, expected);
    EXPECT_TRUE(QDir(dir.file(QStringLiteral("data/Vorlenk/group/capture")))
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty());
    stopActivated(watcher);
}

// The desktop shell's side: it reads the provider file, starts the program by its bus name and asks.
TEST_F(CommandLineProgram, TheShellsSearchFindsOpenTasksInTheWorkspaceAsItIsNow) {
    QSettings provider(
        QStringLiteral(VORLENK_SOURCE_DIR "/Vorlenk/desktop/app.vorlenk.Vorlenk.search-provider.ini"),
        QSettings::IniFormat);
    provider.beginGroup(QStringLiteral("Shell Search Provider"));
    EXPECT_EQ(provider.value(QStringLiteral("BusName")).toString(), AutomationService::serviceName());
    EXPECT_EQ(provider.value(QStringLiteral("ObjectPath")).toString(), SearchProviderService::objectPath());
    EXPECT_EQ(provider.value(QStringLiteral("DesktopId")).toString(),
              QStringLiteral("app.vorlenk.Vorlenk.desktop"));
    EXPECT_EQ(provider.value(QStringLiteral("Version")).toInt(), 2);

    ASSERT_NO_FATAL_FAILURE(startBus());
    const QDBusConnection shell = bus->connect(QStringLiteral("shell"));
    auto ask = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            AutomationService::serviceName(), SearchProviderService::objectPath(),
            QStringLiteral("org.gnome.Shell.SearchProvider2"), method);
        message.setArguments(arguments);
        return shell.call(message, QDBus::Block, 120000);
    };
    // The first question starts the program; the empty workspace has nothing to find.
    const QDBusMessage nothing =
        ask(QStringLiteral("GetInitialResultSet"), {QStringList{QStringLiteral("milk")}});
    ASSERT_EQ(nothing.type(), QDBusMessage::ReplyMessage) << nothing.errorMessage().toStdString();
    EXPECT_TRUE(nothing.arguments().value(0).toStringList().isEmpty());

    const QString oat =
        run({QStringLiteral("add"), QStringLiteral("Buy oat milk")}, env).out.section(u'\t', 0, 0);
    const QString soy =
        run({QStringLiteral("add"), QStringLiteral("Buy soy MILK")}, env).out.section(u'\t', 0, 0);
    const QString done =
        run({QStringLiteral("add"), QStringLiteral("Buy milk powder")}, env).out.section(u'\t', 0, 0);
    ASSERT_FALSE(oat.isEmpty());
    ASSERT_EQ(run({QStringLiteral("complete"), done}, env).status, 0);

    const QDBusMessage both = ask(QStringLiteral("GetInitialResultSet"),
                                  {QStringList{QStringLiteral("buy"), QStringLiteral("Milk")}});
    EXPECT_EQ(both.arguments().value(0).toStringList(), (QStringList{oat, soy}));
    const QDBusMessage narrowed =
        ask(QStringLiteral("GetSubsearchResultSet"),
            {QStringList{oat, soy}, QStringList{QStringLiteral("milk"), QStringLiteral("soy")}});
    EXPECT_EQ(narrowed.arguments().value(0).toStringList(), QStringList{soy});

    const QDBusMessage metas = ask(QStringLiteral("GetResultMetas"), {QStringList{soy, done, oat}});
    ASSERT_EQ(metas.type(), QDBusMessage::ReplyMessage) << metas.errorMessage().toStdString();
    EXPECT_EQ(metas.signature(), QStringLiteral("aa{sv}"));
    QList<QVariantMap> read;
    metas.arguments().value(0).value<QDBusArgument>() >> read;
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].value(QStringLiteral("id")).toString(), soy);
    EXPECT_EQ(read[0].value(QStringLiteral("name")).toString(), QStringLiteral("Buy soy MILK"));
    EXPECT_EQ(read[1].value(QStringLiteral("name")).toString(), QStringLiteral("Buy oat milk"));

    for (const QString& chosen : {oat, QStringLiteral("vorlenk://add?title=Injected")}) {
        const QDBusMessage activated =
            ask(QStringLiteral("ActivateResult"), {chosen, QStringList{QStringLiteral("milk")}, 0u});
        EXPECT_EQ(activated.type(), QDBusMessage::ReplyMessage) << activated.errorMessage().toStdString();
    }
    // An identifier that is no result of ours opens nothing and adds nothing.
    EXPECT_EQ(run({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("Injected")}, env).out,
              QString());
    stopActivated(shell);
}

} // namespace
} // namespace vorlenk::test
