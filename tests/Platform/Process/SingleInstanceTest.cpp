#include "Platform/Process/SingleInstance.h"

#include "support/EventLoop.h"
#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace vorlenk::test {
namespace {

TEST(SingleInstanceMessageTest, HandOffMessagesReadBackExactly) {
    const QStringList cases[] = {
        {},
        {QStringLiteral("vorlenk")},
        {QStringLiteral("vorlenk"), QString(), QStringLiteral("vorlenk://add?title=Gr%C3%BC%C3%9Fe"),
         QStringLiteral("Grüße, 世界 🙂")},
        {QStringLiteral("vorlenk"), QStringLiteral("\uFEFFk1"), QStringLiteral("\uFEFF")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_EQ(SingleInstance::decode(SingleInstance::encode(arguments)), arguments);
    }
}

// One workspace folder, guarded by its lock, with the socket in a private folder.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(workspace));
        ASSERT_TRUE(QDir().mkpath(runtime));
    }

    // A later start on another thread, as the primary's loop has to run here.
    struct LaterStart {
        std::optional<SingleInstance::Role> role;
        QString failure;
        std::thread thread;
        ~LaterStart() {
            if (thread.joinable())
                thread.join();
        }
    };
    void startLater(LaterStart& start, const QStringList& arguments, int connectMs = 5000,
                    int replyMs = 5000) {
        start.thread = std::thread([=, this, &start] {
            SingleInstance instance(socket, workspace);
            start.role = instance.claim(arguments, connectMs, replyMs);
            start.failure = instance.failure();
        });
    }

    TempDir dir;
    QString workspace = dir.file(QStringLiteral("data/Vorlenk/prod"));
    QString runtime = dir.file(QStringLiteral("run"));
    QString socket = runtime + QStringLiteral("/vorlenk-prod.socket");
};

TEST_F(SingleInstanceTest, TheSecondStartHandsItsArgumentsToTheFirstAndHearsTheyWereApplied) {
    SingleInstance first(socket, workspace);
    ASSERT_EQ(first.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    std::vector<QStringList> received;
    first.setHandler([&](const QStringList& arguments) {
        received.push_back(arguments);
        return true;
    });

    const QStringList handed{QStringLiteral("vorlenk"), QStringLiteral("vorlenk://open/list/today")};
    LaterStart second;
    startLater(second, handed);
    EXPECT_TRUE(waitUntil([&] { return second.role.has_value(); }));
    second.thread.join();
    EXPECT_EQ(second.role, SingleInstance::Role::handedOff);
    EXPECT_TRUE(second.failure.isEmpty());
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.front(), handed);
}

// The later start waits for the request to be carried out: one that fails is a failed hand-off, and a
// running instance that reads the message and ends before answering leaves the run to the later start,
// never a success it did not confirm.
TEST_F(SingleInstanceTest, AHandOffNotCarriedOutIsReportedAsFailed) {
    SingleInstance first(socket, workspace);
    ASSERT_EQ(first.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    first.setHandler([](const QStringList&) { return false; });
    {
        LaterStart refused;
        startLater(refused, {QStringLiteral("vorlenk"), QStringLiteral("vorlenk://add?title=Milk")});
        EXPECT_TRUE(waitUntil([&] { return refused.role.has_value(); }));
        EXPECT_EQ(refused.role, SingleInstance::Role::handOffFailed);
        EXPECT_FALSE(refused.failure.isEmpty());
    }
    // A refusal with a reason is passed back as it stands, for the later start to say.
    first.setHandler([](const QStringList&) {
        return SingleInstance::Outcome::refused(
            QStringLiteral("The workspace cannot be opened: it is gone."));
    });
    {
        LaterStart refused;
        startLater(refused, {QStringLiteral("vorlenk"), QStringLiteral("vorlenk://add?title=Milk")});
        EXPECT_TRUE(waitUntil([&] { return refused.role.has_value(); }));
        EXPECT_EQ(refused.role, SingleInstance::Role::refused);
        EXPECT_EQ(refused.failure, QStringLiteral("The workspace cannot be opened: it is gone."));
    }

    // Messages that arrive before the running instance can act wait for it; closing then confirms nothing,
    // and the later start runs once the lock is free.
    auto waiting =
        std::make_unique<SingleInstance>(socket + QStringLiteral("2"), workspace + QStringLiteral("2"));
    ASSERT_TRUE(QDir().mkpath(workspace + QStringLiteral("2")));
    ASSERT_EQ(waiting->claim({}), SingleInstance::Role::primary);
    std::optional<SingleInstance::Role> role;
    std::thread second([&] {
        SingleInstance instance(socket + QStringLiteral("2"), workspace + QStringLiteral("2"));
        role = instance.claim({QStringLiteral("vorlenk"), QStringLiteral("vorlenk://add?title=Lost")}, 5000,
                              5000);
    });
    settle(300);
    EXPECT_FALSE(role.has_value());
    waiting.reset();
    second.join();
    EXPECT_EQ(role, SingleInstance::Role::primary);
}

// Whoever holds the lock runs; a later start that cannot reach it (its socket queue full, the runtime
// folder read-only) reports that and never takes its socket away.
TEST_F(SingleInstanceTest, TheLockDecidesWhoRunsAndALiveSocketIsNeverRemoved) {
    SingleInstance first(socket, workspace);
    ASSERT_EQ(first.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    int applied = 0;
    first.setHandler([&](const QStringList&) { return ++applied, true; });

    // The running instance is busy: it never gets round to the message.
    {
        SingleInstance later(socket, workspace);
        EXPECT_EQ(later.claim({QStringLiteral("vorlenk")}, 300, 300), SingleInstance::Role::handOffFailed);
        EXPECT_FALSE(later.failure().isEmpty());
    }
    // A later start whose socket cannot be reached or made does not run beside the first.
    {
        SingleInstance later(dir.file(QStringLiteral("missing/vorlenk-prod.socket")), workspace);
        EXPECT_EQ(later.claim({QStringLiteral("vorlenk")}, 300, 300), SingleInstance::Role::handOffFailed);
    }
    EXPECT_TRUE(QFile::exists(socket));
    QLocalSocket probe;
    probe.connectToServer(socket);
    EXPECT_TRUE(probe.waitForConnected(1000));
    probe.abort();
    settle(50);

    // The first still takes the next start; what the starts that gave up sent is never carried out.
    {
        LaterStart handed;
        startLater(handed, {QStringLiteral("vorlenk")});
        EXPECT_TRUE(waitUntil([&] { return handed.role.has_value(); }));
        EXPECT_EQ(handed.role, SingleInstance::Role::handedOff);
    }
    EXPECT_EQ(applied, 1);
}

// A running instance that is quitting hands the run over: a later start waits until the lock is free and
// then runs itself, so nothing sent while the program winds down is lost.
TEST_F(SingleInstanceTest, AStartDuringQuitRunsOnceTheQuittingInstanceHasGone) {
    auto first = std::make_unique<SingleInstance>(socket, workspace);
    ASSERT_EQ(first->claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    int applied = 0;
    first->setHandler([&](const QStringList&) { return ++applied, true; });
    first->handOverRun();

    std::atomic<bool> answered = false;
    std::optional<SingleInstance::Role> role;
    QString failure;
    // A thread of Qt's, as the new primary listens on it.
    std::unique_ptr<QThread> later(QThread::create([&] {
        SingleInstance instance(socket, workspace);
        role = instance.claim({QStringLiteral("vorlenk"), QStringLiteral("vorlenk://add?title=Milk")}, 5000,
                              60000);
        failure = instance.failure();
        answered = true;
        // The new primary listens: a start after it reaches it.
        if (role == SingleInstance::Role::primary) {
            QLocalSocket client;
            client.connectToServer(socket);
            EXPECT_TRUE(client.waitForConnected(5000));
        }
    }));
    later->start();
    // The quitting instance still answers, and tells the later start to wait for its lock.
    settle(200);
    EXPECT_FALSE(answered);
    first.reset();
    later->wait();
    EXPECT_EQ(role, SingleInstance::Role::primary) << failure.toStdString();
    EXPECT_EQ(applied, 0);
}

// A start can reach the quitting instance after its loop turned for the last time, its connection waiting
// in the socket's queue: it still hears the quit, and is not left with a connection closed unanswered.
TEST_F(SingleInstanceTest, AStartThatComesAfterTheQuitsLastTurnStillHearsIt) {
    auto first = std::make_unique<SingleInstance>(socket, workspace);
    ASSERT_EQ(first->claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    int applied = 0;
    first->setHandler([&](const QStringList&) { return ++applied, true; });
    first->handOverRun();

    // Nothing turns the loop from here on, as in a program that closes its workspace after its last turn.
    QLocalSocket late;
    late.connectToServer(socket);
    ASSERT_TRUE(late.waitForConnected(5000));
    const QByteArray message =
        SingleInstance::encode({QStringLiteral("vorlenk"), QStringLiteral("--service")});
    QDataStream frame(&late);
    frame << quint32(message.size());
    late.write(message);
    ASSERT_TRUE(late.waitForBytesWritten(5000));
    first.reset();

    ASSERT_TRUE(late.bytesAvailable() > 0 || late.waitForReadyRead(5000)) << "closed without an answer";
    // The answer that the instance quits, as it gives a start during its last turns.
    EXPECT_EQ(late.read(1), QByteArray(1, char(2)));
    EXPECT_EQ(applied, 0);
    // A start after that finds no socket, and runs once the lock is free.
    SingleInstance next(socket, workspace);
    EXPECT_EQ(next.claim({QStringLiteral("vorlenk")}, 5000, 5000), SingleInstance::Role::primary)
        << next.failure().toStdString();
}

// A running instance that works for longer than a stop would be given up on is waited for: only a
// stopped process is no answer.
TEST_F(SingleInstanceTest, ASlowHandOffStillCompletes) {
    SingleInstance first(socket, workspace);
    ASSERT_EQ(first.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    first.setHandler([](const QStringList&) {
        // Busy on the main thread, well past the later start's patience with a stopped instance.
        QThread::msleep(600);
        return true;
    });
    std::optional<SingleInstance::Role> role;
    std::thread later([&] {
        SingleInstance instance(socket, workspace);
        role = instance.claim({QStringLiteral("vorlenk")}, 5000, 60000, 100);
    });
    EXPECT_TRUE(waitUntil([&] { return role.has_value(); }, 60000));
    later.join();
    EXPECT_EQ(role, SingleInstance::Role::handedOff);
}

TEST_F(SingleInstanceTest, ALockAndSocketLeftBehindAreTakenOver) {
    {
        SingleInstance gone(socket, workspace);
        ASSERT_EQ(gone.claim({}), SingleInstance::Role::primary);
    }
    QFile stale(socket);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance instance(socket, workspace);
    EXPECT_EQ(instance.claim({QStringLiteral("vorlenk")}, 200), SingleInstance::Role::primary);
    QLocalSocket probe;
    probe.connectToServer(socket);
    EXPECT_TRUE(probe.waitForConnected(1000));

    // A lock file that does not exist yet is made.
    SingleInstance other(runtime + QStringLiteral("/other.socket"), runtime + QStringLiteral("/other.lock"));
    EXPECT_EQ(other.claim({}), SingleInstance::Role::primary);
    EXPECT_TRUE(QFile::exists(runtime + QStringLiteral("/other.lock")));
}

// Another program already listening where the socket goes keeps its socket; this start still runs, as it
// holds the lock, but cannot be handed over to.
TEST_F(SingleInstanceTest, ASocketSomeoneElseListensOnIsLeftAlone) {
    QLocalServer squatter;
    ASSERT_TRUE(squatter.listen(socket));
    SingleInstance instance(socket, workspace);
    EXPECT_EQ(instance.claim({}), SingleInstance::Role::primary);
    QLocalSocket probe;
    probe.connectToServer(socket);
    ASSERT_TRUE(probe.waitForConnected(1000));
    EXPECT_TRUE(waitUntil([&] { return squatter.hasPendingConnections(); }));
}

// Something put where the socket goes (a folder, a file, a link) leaves no instance to hand over to: a
// later start says what is in the way at once, instead of waiting for an answer that cannot come.
TEST_F(SingleInstanceTest, ALaterStartSaysWhatIsInTheSocketsPlace) {
    using Planted = PlantedEntries;
    SingleInstance first(socket, workspace);
    ASSERT_EQ(first.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    const std::pair<Planted::Kind, const char*> cases[] = {
        {Planted::Kind::folder, "a folder"},
        {Planted::Kind::sparseFile, "a file"},
        {Planted::Kind::namedPipe, "a named pipe"},
        {Planted::Kind::symlinkToUserFile, "a symbolic link"},
        {Planted::Kind::symlinkToPipe, "a symbolic link"},
    };
    // Whatever is there goes, a folder with what it holds.
    const auto clear = [&] { return QFile::remove(socket) || QDir(socket).removeRecursively(); };
    // At once: the later start is given five minutes to connect and five for the answer, and must have
    // said what is in the way long before either, within a minute.
    const auto saysAtOnce = [&](LaterStart& later, const QString& what) {
        startLater(later, {QStringLiteral("vorlenk")}, 300000, 300000);
        ASSERT_TRUE(waitUntil([&] { return later.role.has_value(); }, 60000)) << "the later start waits";
        later.thread.join();
        EXPECT_EQ(later.role, SingleInstance::Role::handOffFailed);
        EXPECT_EQ(later.failure.toStdString(),
                  (socket + QStringLiteral(" is %1, not the socket it listens on").arg(what)).toStdString());
    };
    for (const auto& [kind, what] : cases) {
        SCOPED_TRACE(Planted::label(kind));
        ASSERT_TRUE(clear());
        ASSERT_NO_FATAL_FAILURE(Planted::plant(kind, socket, dir.file(QStringLiteral("documents"))));
        LaterStart later;
        saysAtOnce(later, QString::fromUtf8(what));
    }
    // A folder there before the first start leaves it running without a socket; later starts say the same.
    ASSERT_TRUE(clear());
    ASSERT_TRUE(QDir().mkpath(socket));
    const QString otherWorkspace = dir.file(QStringLiteral("data/Vorlenk/qa"));
    ASSERT_TRUE(QDir().mkpath(otherWorkspace));
    SingleInstance blocked(socket, otherWorkspace);
    ASSERT_EQ(blocked.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    EXPECT_TRUE(QFileInfo(socket).isDir());
    workspace = otherWorkspace;
    LaterStart later;
    saysAtOnce(later, QStringLiteral("a folder"));
}

TEST_F(SingleInstanceTest, AnOversizedMessageIsDroppedWithoutReadingIt) {
    SingleInstance instance(socket, workspace);
    ASSERT_EQ(instance.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    int received = 0;
    instance.setHandler([&](const QStringList&) { return ++received, true; });
    QLocalSocket client;
    client.connectToServer(socket);
    ASSERT_TRUE(client.waitForConnected(1000));
    QDataStream frame(&client);
    frame << quint32(SingleInstance::messageLimit + 1);
    client.write(QByteArray(64, 'x'));
    client.flush();
    EXPECT_TRUE(waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(received, 0);
}

TEST_F(SingleInstanceTest, TheSocketIsPrivateToTheUser) {
    SingleInstance instance(socket, workspace);
    ASSERT_EQ(instance.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    const QFileDevice::Permissions permissions = QFile::permissions(socket);
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                QFileDevice::WriteOther));
}

// Without a runtime folder the socket goes to a private folder of the user's, never to a fixed name in
// the shared temporary folder.
TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheSocketStaysInAPrivateFolder) {
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.file(QStringLiteral("cache"))));
    const QString path = SingleInstance::socketPath(QStringLiteral("vorlenk-prod"));
    const QString folder = QFileInfo(path).absolutePath();
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (savedCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", savedCache);
    EXPECT_FALSE(path.startsWith(QDir::tempPath() + u'/' + QStringLiteral("vorlenk"))) << path.toStdString();
    EXPECT_TRUE(folder.startsWith(dir.file(QStringLiteral("cache")))) << folder.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
}

} // namespace
} // namespace vorlenk::test
