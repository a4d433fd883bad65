#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>

namespace vorlenk::test {
namespace {

// The `vorlenk` program itself, started on the offscreen platform with folders of its own.
class ExecutableTest : public ::testing::Test {
public:
    TempDir dir;
    QString runtime = dir.file(QStringLiteral("run"));

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        environment.remove(QStringLiteral("VORLENK_ENV"));
        return environment;
    }

    void start(QProcess& process, const QStringList& arguments,
               const char* program = VORLENK_EXECUTABLE) const {
        process.setProcessEnvironment(environment());
        process.start(QString::fromUtf8(program), arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    // Waits while the program runs until `done` holds; false when it ended or the time ran out first. A
    // start on a loaded machine can take minutes.
    static bool waitWhileRunning(QProcess& process, const std::function<bool()>& done) {
        const QDeadlineTimer deadline(300000);
        while (!done()) {
            if (process.state() == QProcess::NotRunning || deadline.hasExpired())
                return false;
            process.waitForReadyRead(100);
        }
        return true;
    }
    // A first run writes only what a person can act on, none of the notes meant for developers.
    static void expectNoDeveloperNotes(const QString& errors) {
        for (const char* note :
             {"Self-update unavailable", "Handoff unavailable", "Search index unavailable",
              "Opened prod database", "Notifications reconciled", "invalid view transition"})
            EXPECT_FALSE(errors.contains(QLatin1String(note))) << note << "\n" << errors.toStdString();
    }
    // The running instance answers on its socket once its window is up.
    bool listening(const QString& key, QProcess& process) const {
        const QString path = runtime + u'/' + key + QStringLiteral(".socket");
        return waitWhileRunning(process, [&] { return QFile::exists(path); });
    }
};

TEST_F(ExecutableTest, AnEphemeralRunStartsTakesALaterStartsLinksAndQuitsCleanly) {
    QProcess first;
    start(first, {QStringLiteral("--ephemeral")});
    ASSERT_TRUE(listening(QStringLiteral("vorlenk-prod-ephemeral"), first))
        << first.readAllStandardError().toStdString();

    QProcess second;
    start(second, {QStringLiteral("--ephemeral"), QStringLiteral("vorlenk://open/list/today")});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("Handed over to the running Vorlenk."));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(60000));
    const QString errors = QString::fromUtf8(first.readAllStandardError());
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(first.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("runtime error"))) << errors.toStdString();
    expectNoDeveloperNotes(errors);
    // Nothing of an ephemeral run is left in the data folder.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("data/Vorlenk"))));
}

TEST_F(ExecutableTest, AnOrdinaryRunKeepsItsWorkspaceInTheDataFolder) {
    QProcess app;
    start(app, {});
    ASSERT_TRUE(listening(QStringLiteral("vorlenk-prod"), app)) << app.readAllStandardError().toStdString();
    const QString workspace = dir.file(QStringLiteral("data/Vorlenk/prod/vorlenk.sqlite"));
    EXPECT_TRUE(waitWhileRunning(app, [&] { return QFile::exists(workspace); }));
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(60000));
    const QString errors = QString::fromUtf8(app.readAllStandardError());
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << errors.toStdString();
    expectNoDeveloperNotes(errors);
}

// The workspace's lock, not the socket, decides who runs: a later start that cannot reach the running
// program says so and exits with a failure instead of opening the workspace a second time.
TEST_F(ExecutableTest, ALaterStartThatCannotHandOverFailsInsteadOfRunningBeside) {
    QProcess first;
    start(first, {});
    ASSERT_TRUE(listening(QStringLiteral("vorlenk-prod"), first))
        << first.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::remove(runtime + QStringLiteral("/vorlenk-prod.socket")));

    QProcess second;
    start(second, {QStringLiteral("vorlenk://add?title=Milk")});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("could not hand over"));
    EXPECT_FALSE(QFile::exists(runtime + QStringLiteral("/vorlenk-prod.socket")));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
}

// Without a display the window programs say what is missing in one sentence and exit 1, never in Qt's
// abort (exit 134) over a platform that cannot connect.
TEST_F(ExecutableTest, WithoutADisplayTheWindowProgramsSaySoInOneSentence) {
    struct Case {
        const char* program;
        QString wayland;
        QString message;
    };
    const Case cases[] = {
        {VORLENK_EXECUTABLE,
         {},
         QStringLiteral("Vorlenk needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.")},
        {VORLENK_WIDGETS_EXECUTABLE,
         {},
         QStringLiteral("Vorlenk needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.")},
        {VORLENK_EXECUTABLE, QStringLiteral("wayland-nowhere"),
         QStringLiteral("Vorlenk needs a graphical session: no Wayland compositor answers on WAYLAND_DISPLAY "
                        "(wayland-nowhere), and DISPLAY is not set.")},
        {VORLENK_WIDGETS_EXECUTABLE, dir.file(QStringLiteral("no-such-socket")),
         QStringLiteral("Vorlenk needs a graphical session: no Wayland compositor answers on WAYLAND_DISPLAY "
                        "(%1), and DISPLAY is not set.")
             .arg(dir.file(QStringLiteral("no-such-socket")))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.program) + " " + test.wayland.toStdString());
        QProcessEnvironment bare = environment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            bare.remove(QString::fromLatin1(name));
        if (!test.wayland.isEmpty())
            bare.insert(QStringLiteral("WAYLAND_DISPLAY"), test.wayland);
        QProcess process;
        process.setProcessEnvironment(bare);
        process.start(QString::fromUtf8(test.program), {});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), test.message + u'\n');
        // Nothing was started: no workspace, no socket.
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("data/Vorlenk/prod"))));
    }
}

// The desktop ends the widget host at logout as it ends every program, with SIGTERM: that is the host's
// ordinary end, status 0, not a death by the signal (status 143 in a shell).
TEST_F(ExecutableTest, TheWidgetHostEndsCleanlyWhenTheDesktopStopsIt) {
    QProcess host;
    start(host, {}, VORLENK_WIDGETS_EXECUTABLE);
    ASSERT_TRUE(listening(QStringLiteral("vorlenk-widgets"), host))
        << host.readAllStandardError().toStdString();
    host.terminate();
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString errors = QString::fromUtf8(host.readAllStandardError());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << errors.toStdString();
}

// A running Vorlenk that is stopped (SIGSTOP, a debugger) takes nothing: a later start says so soon,
// rather than wait two minutes, and what it sent is not carried out once the program runs again.
TEST_F(ExecutableTest, ALaterStartFacingAStoppedVorlenkSaysItDoesNotRespond) {
    QProcess first;
    start(first, {});
    ASSERT_TRUE(listening(QStringLiteral("vorlenk-prod"), first))
        << first.readAllStandardError().toStdString();
    // The first takes links once it runs; a start handed over to it proves that.
    {
        QProcess ready;
        start(ready, {QStringLiteral("vorlenk://open/list/today")});
        ASSERT_TRUE(ready.waitForFinished(60000));
        ASSERT_EQ(ready.exitCode(), 0) << ready.readAllStandardError().toStdString();
    }
    struct Stopped {
        pid_t program;
        ~Stopped() { ::kill(program, SIGCONT); }
    } stopped{pid_t(first.processId())};
    ASSERT_EQ(::kill(stopped.program, SIGSTOP), 0);

    QProcess second;
    start(second, {QStringLiteral("vorlenk://open/list/inbox")});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardError()),
              QStringLiteral("The running Vorlenk does not respond (process %1 is stopped).\n")
                  .arg(stopped.program));

    ::kill(stopped.program, SIGCONT);
    QProcess third;
    start(third, {QStringLiteral("vorlenk://open/list/today")});
    ASSERT_TRUE(third.waitForFinished(60000));
    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
}

// While a background refresh holds the sync lock, the window is up and takes links at once; its sync
// takes the lock once the refresh lets go.
TEST_F(ExecutableTest, TheWindowDoesNotWaitForABackgroundRefreshsLock) {
    const QString lockPath = dir.file(QStringLiteral("data/Vorlenk/prod/sync.lock"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lockPath).path()));
    auto refresh = std::make_unique<QLockFile>(lockPath);
    refresh->setStaleLockTime(0);
    ASSERT_TRUE(refresh->tryLock(0));

    QProcess first;
    start(first, {});
    ASSERT_TRUE(listening(QStringLiteral("vorlenk-prod"), first))
        << first.readAllStandardError().toStdString();
    QProcess handed;
    start(handed, {QStringLiteral("vorlenk://open/list/today")});
    ASSERT_TRUE(handed.waitForFinished(60000));
    EXPECT_EQ(handed.exitCode(), 0) << handed.readAllStandardError().toStdString();
    qint64 holder = 0;
    QString host, application;
    ASSERT_TRUE(refresh->getLockInfo(&holder, &host, &application));
    EXPECT_EQ(holder, QCoreApplication::applicationPid());

    refresh.reset();
    QLockFile probe(lockPath);
    EXPECT_TRUE(waitUntil(
        [&] { return probe.getLockInfo(&holder, &host, &application) && holder == first.processId(); },
        60000));
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
}

} // namespace
} // namespace vorlenk::test
