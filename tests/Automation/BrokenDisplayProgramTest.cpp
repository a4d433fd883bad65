#include "journeys/VirtualDisplay.h"
#include "support/FakeDisplays.h"
#include "support/IsolatedProgramEnvironment.h"
#include "support/PrivateSessionBus.h"
#include "support/TempDir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace vorlenk::test {
namespace {

// The window programs started in a session whose display servers hang or are broken: sockets of the
// test's own at WAYLAND_DISPLAY and DISPLAY that never take a connection, stay silent or are no
// compositor, and a virtual X server where one answers.
class BrokenDisplayProgram : public ::testing::Test {
public:
    // Generous, for a sanitized build on a busy machine; a program that waits on a display never ends.
    static constexpr int failureTimeoutMs = 120000;

    TempDir dir;
    QString runtime = dir.file(QStringLiteral("run"));
    QString wayland = QStringLiteral("wayland-broken");

    // The runtime folder the sockets go in is made with the environment.
    void SetUp() override { environment(); }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = IsolatedProgramEnvironment::under(dir.path());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        return environment;
    }

    QByteArray waylandPath() const { return QFile::encodeName(QDir(runtime).filePath(wayland)); }

    static void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished();
    }
};

// Neither display answers: each program says which did not, in one sentence, and exits 1, however the
// sockets misbehave; with X11 chosen, the X server is the one named.
TEST_F(BrokenDisplayProgram, BothProgramsSayWhichDisplayDidNotAnswerInsteadOfWaitingOnIt) {
    const int number = FakeDisplaySocket::freeX11Display();
    ASSERT_GE(number, 0);
    const QString x11 = QStringLiteral(":%1").arg(number);
    const QString lead = QStringLiteral("Vorlenk needs a graphical session: ");
    using Behaviour = FakeDisplaySocket::Behaviour;
    for (const Behaviour behaviour : {Behaviour::neverAccepts, Behaviour::silent}) {
        SCOPED_TRACE(behaviour == Behaviour::neverAccepts ? "never accepts" : "silent");
        FakeDisplaySocket compositor(waylandPath(), behaviour);
        FakeDisplaySocket server(FakeDisplaySocket::x11Socket(number), behaviour);
        ASSERT_TRUE(compositor.isListening());
        ASSERT_TRUE(server.isListening());
        struct Case {
            const char* program;
            QString chosen;
            QString message;
        };
        const QString neither =
            lead + QStringLiteral("neither the Wayland compositor on WAYLAND_DISPLAY (%1) "
                                  "nor the X server on DISPLAY (%2) answers.")
                       .arg(wayland, x11);
        const Case cases[] = {
            {VORLENK_EXECUTABLE, {}, neither},
            {VORLENK_WIDGETS_EXECUTABLE, {}, neither},
            {VORLENK_EXECUTABLE, QStringLiteral("xcb"),
             lead + QStringLiteral("no X server answers on DISPLAY (%1).").arg(x11)},
            {VORLENK_WIDGETS_EXECUTABLE, QStringLiteral("xcb"),
             lead + QStringLiteral("no X server answers on DISPLAY (%1).").arg(x11)},
        };
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(test.program) + " " + test.chosen.toStdString());
            QProcessEnvironment env = environment();
            env.insert(QStringLiteral("DISPLAY"), x11);
            if (!test.chosen.isEmpty())
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), test.chosen);
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(QString::fromUtf8(test.program), {});
            ASSERT_TRUE(process.waitForStarted());
            if (!process.waitForFinished(failureTimeoutMs)) {
                ADD_FAILURE() << "the program waits on a display";
                stop(process);
                continue;
            }
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 1);
            EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), test.message + u'\n');
            EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("data/Vorlenk/prod"))));
        }
    }
}

// A compositor that does not answer properly (silent, or a seat without wl_compositor, where Qt's own
// Wayland platform would wait or fail) leaves the window to the X server that answers.
TEST_F(BrokenDisplayProgram, ACompositorThatDoesNotAnswerProperlyLeavesTheWindowToTheXServer) {
    journey::VirtualDisplay display;
    QString why;
    const QString name = display.start(why);
    if (name.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // A session bus of the test's own: without one the bus library would try to launch one on the X
    // server, which fails and leaves its error text behind for the leak checker.
    const PrivateSessionBus bus;
    ASSERT_TRUE(bus.isAvailable());
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "a seat but no wl_compositor");
        std::unique_ptr<FakeDisplaySocket> socket;
        std::unique_ptr<FakeCompositor> compositor;
        if (silent)
            socket = std::make_unique<FakeDisplaySocket>(waylandPath(), FakeDisplaySocket::Behaviour::silent);
        else
            compositor = std::make_unique<FakeCompositor>(QFile::decodeName(waylandPath()), false, true);
        ASSERT_TRUE(socket ? socket->isListening() : compositor->isListening());
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("DISPLAY"), name);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VORLENK_EXECUTABLE), {QStringLiteral("--ephemeral")});
        ASSERT_TRUE(program.waitForStarted());
        // The running program listens for later starts once its window is up.
        const QString listening = QDir(runtime).filePath(QStringLiteral("vorlenk-prod-ephemeral.socket"));
        const QDeadlineTimer deadline(failureTimeoutMs);
        while (!QFile::exists(listening) && program.state() == QProcess::Running && !deadline.hasExpired())
            program.waitForFinished(100);
        ASSERT_TRUE(QFile::exists(listening)) << program.readAllStandardError().toStdString();
        // A later start's link is taken: the program runs its window, on the X server.
        QProcess later;
        later.setProcessEnvironment(env);
        later.start(QStringLiteral(VORLENK_EXECUTABLE),
                    {QStringLiteral("--ephemeral"), QStringLiteral("vorlenk://open/list/today")});
        EXPECT_TRUE(later.waitForFinished(failureTimeoutMs));
        EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
        EXPECT_EQ(program.state(), QProcess::Running);
        program.terminate();
        if (!program.waitForFinished(failureTimeoutMs))
            stop(program);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }
}

// An X authority file that is a FIFO, a link to an endless device or a sparse file of 2 GB holds neither
// program: the file is not read, by the program nor by Qt's X connection. On a server that needs no cookie
// each program starts; on one that asks for a cookie each says so, naming the file, and exits 1.
TEST_F(BrokenDisplayProgram, AnAuthorityFileThatCannotBeReadAtOnceHoldsNoStart) {
    const QString fifo = dir.file(QStringLiteral("authority-fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString endless = dir.file(QStringLiteral("authority-zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    const QString huge = dir.file(QStringLiteral("authority-huge"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(2) << 30));
    }
    // The server's own cookie, for every display of every host (FamilyWild).
    const QString cookies = dir.file(QStringLiteral("server-cookies"));
    {
        QFile file(cookies);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xff\xff\0\0\0\0\0\x12MIT-MAGIC-COOKIE-1\0\x10", 28) + QByteArray(16, 'k'));
    }
    journey::VirtualDisplay open;
    journey::VirtualDisplay guarded;
    QString why;
    const QString openName = open.start(why);
    if (openName.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString guardedName = guarded.start(why, cookies);
    ASSERT_FALSE(guardedName.isEmpty()) << why.toStdString();
    const PrivateSessionBus bus;
    ASSERT_TRUE(bus.isAvailable());
    struct Program {
        const char* path;
        QStringList arguments;
        // The socket the running program listens on for later starts once it is up.
        QString socket;
    };
    const Program programs[] = {
        {VORLENK_EXECUTABLE,
         {QStringLiteral("--ephemeral")},
         QStringLiteral("vorlenk-prod-ephemeral.socket")},
        {VORLENK_WIDGETS_EXECUTABLE, {}, QStringLiteral("vorlenk-widgets.socket")},
    };
    for (const QString& authority : {fifo, endless, huge}) {
        SCOPED_TRACE(authority.toStdString());
        for (const Program& program : programs) {
            SCOPED_TRACE(program.path);
            QProcessEnvironment env = environment();
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            env.insert(QStringLiteral("XAUTHORITY"), authority);
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
            {
                env.insert(QStringLiteral("DISPLAY"), openName);
                QProcess process;
                process.setProcessEnvironment(env);
                process.start(QString::fromUtf8(program.path), program.arguments);
                ASSERT_TRUE(process.waitForStarted());
                const QString listening = QDir(runtime).filePath(program.socket);
                const QDeadlineTimer deadline(failureTimeoutMs);
                while (!QFile::exists(listening) && process.state() == QProcess::Running &&
                       !deadline.hasExpired())
                    process.waitForFinished(100);
                EXPECT_TRUE(QFile::exists(listening)) << process.readAllStandardError().toStdString();
                process.terminate();
                if (!process.waitForFinished(failureTimeoutMs))
                    stop(process);
                EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            }
            {
                env.insert(QStringLiteral("DISPLAY"), guardedName);
                QProcess process;
                process.setProcessEnvironment(env);
                process.start(QString::fromUtf8(program.path), program.arguments);
                ASSERT_TRUE(process.waitForStarted());
                if (!process.waitForFinished(failureTimeoutMs)) {
                    ADD_FAILURE() << "the program waits on the authority file";
                    stop(process);
                    continue;
                }
                EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(process.exitCode(), 1);
                EXPECT_EQ(
                    QString::fromUtf8(process.readAllStandardError()),
                    QStringLiteral("Vorlenk needs a graphical session: the X server on DISPLAY (%1) takes "
                                   "no connection without a cookie, and the X authority file %2 is not "
                                   "read: it is not a regular file of at most 1 MB.\n")
                        .arg(guardedName, authority));
            }
        }
    }
}

} // namespace
} // namespace vorlenk::test
