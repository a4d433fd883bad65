#include "Automation/ServiceProgramFixture.h"
#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "Platform/Database/Connection.h"
#include "Vorlenk/Automation/AutomationService.h"
#include "VorlenkCore/Integration/Widgets/WidgetActionQueue.h"
#include "support/EventLoop.h"
#include "support/IsolatedProgramEnvironment.h"
#include "support/PrivateSessionBus.h"
#include "support/TempDir.h"

#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUuid>
#include <gtest/gtest.h>
#include <signal.h>

namespace vorlenk::test {
namespace {

struct Answer {
    int status = -1;
    QString out;
    QString err;
};

// The program on a session bus of the test's own, started as the bus starts it, over a workspace the
// test can spoil and mend between its runs, with the queues other processes fill beside it.
class RefusingWorkspaceProgram : public ServiceProgramFixture {
public:
    QString workspace = QDir(product).filePath(QStringLiteral("prod"));

    Answer command(const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
        Answer answer;
        if (!process.waitForFinished(failureTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << arguments.join(u' ').toStdString() << " got no answer";
            return answer;
        }
        answer.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        answer.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        answer.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return answer;
    }

    QString done(const QStringList& arguments) const {
        const Answer answer = command(arguments);
        EXPECT_EQ(answer.status, 0) << arguments.join(u' ').toStdString() << ": " << answer.err.toStdString();
        return answer.out;
    }

    QStringList queued(const QString& queue) const {
        return QDir(QDir(group).filePath(queue)).entryList({QStringLiteral("*.json")}, QDir::Files);
    }

    static QByteArray bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A workspace the program cannot open takes nothing in: every command that would read or write it, or
// take in the capture queue, is refused with the reason; the queues wait, and the next run whose
// workspace opens takes them in.
TEST_F(RefusingWorkspaceProgram,
       AWorkspaceThatCannotBeOpenedRefusesEveryCommandWithItsReasonAndLeavesTheQueues) {
    ASSERT_NO_FATAL_FAILURE(start());
    const QString plants = done({QStringLiteral("add"), QStringLiteral("Water plants")});
    const QStringList stamps{QStringLiteral("add"), QStringLiteral("Buy stamps"), QStringLiteral("--key"),
                             QStringLiteral("k-stamps")};
    const QString stamped = done(stamps);
    ASSERT_TRUE(stamped.endsWith(QStringLiteral("\tBuy stamps"))) << stamped.toStdString();
    ASSERT_NO_FATAL_FAILURE(quit());

    // What other processes queue meanwhile: a capture and a widget's check-off of the plants.
    done({QStringLiteral("add"), QStringLiteral("--queue"), QStringLiteral("Call the plumber")});
    const WidgetActionQueue actions(QDir(group).filePath(QStringLiteral("widget-actions")));
    actions.enqueue(
        {QUuid::createUuid(), ID<TaskItem>(plants.section(u'\t', 0, 0)), QDateTime::currentDateTimeUtc()});
    const QStringList captures = queued(QStringLiteral("capture/queue"));
    const QStringList checkOffs = queued(QStringLiteral("widget-actions/queue"));
    ASSERT_EQ(captures.size(), 1);
    ASSERT_EQ(checkOffs.size(), 1);

    // The workspace put aside, a damaged file in its place.
    const QString kept = QDir(product).filePath(QStringLiteral("prod.kept"));
    ASSERT_TRUE(QDir().rename(workspace, kept));
    ASSERT_TRUE(QDir().mkpath(workspace));
    const QString file = QDir(workspace).filePath(QStringLiteral("vorlenk.sqlite"));
    const QByteArray damaged(8192, 'x');
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damaged);
    }
    ASSERT_NO_FATAL_FAILURE(start());
    // The widgets' wake-up call, as after a check-off.
    ASSERT_TRUE(CrossProcessSignal::post(group, QStringLiteral("app.vorlenk.Vorlenk.widget-actions")));
    // A program that takes the queues in does so a second after its start: this wait bounds only how
    // soon such a program fails, never this one's pass.
    EXPECT_FALSE(waitUntil(
        [&] {
            return queued(QStringLiteral("capture/queue")) != captures ||
                   queued(QStringLiteral("widget-actions/queue")) != checkOffs;
        },
        5000))
        << "the queues were taken into a workspace that is not kept";
    const QString refusal = QStringLiteral("The workspace cannot be opened: the workspace file is damaged.");
    for (const QStringList& refused :
         {QStringList{QStringLiteral("add"), QStringLiteral("Buy milk")}, stamps,
          QStringList{QStringLiteral("complete"), plants.section(u'\t', 0, 0)},
          QStringList{QStringLiteral("tasks")}, QStringList{QStringLiteral("projects")},
          QStringList{QStringLiteral("import-queue")}}) {
        SCOPED_TRACE(refused.join(u' ').toStdString());
        const Answer answer = command(refused);
        EXPECT_EQ(answer.status, 1) << answer.out.toStdString();
        EXPECT_EQ(answer.err.toStdString(), refusal.toStdString());
        EXPECT_TRUE(answer.out.isEmpty()) << answer.out.toStdString();
    }
    // Showing a list still brings the window, with its warning.
    EXPECT_EQ(command({QStringLiteral("show"), QStringLiteral("today")}).status, 0);
    ASSERT_NO_FATAL_FAILURE(quit());
    EXPECT_EQ(queued(QStringLiteral("capture/queue")), captures);
    EXPECT_EQ(queued(QStringLiteral("widget-actions/queue")), checkOffs);
    EXPECT_EQ(bytes(file), damaged);
    EXPECT_FALSE(QFile::exists(QDir(workspace).filePath(QStringLiteral("automation-answers.json"))));

    // A throw-away workspace is the one asked for: automation works there, and takes no queue either.
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--ephemeral")}));
    EXPECT_TRUE(
        done({QStringLiteral("add"), QStringLiteral("Scratch")}).endsWith(QStringLiteral("\tScratch")));
    ASSERT_NO_FATAL_FAILURE(quit());

    // The workspace back, the next run takes in both queues and still knows the keyed add.
    ASSERT_TRUE(QDir(workspace).removeRecursively());
    ASSERT_TRUE(QDir().rename(kept, workspace));
    ASSERT_NO_FATAL_FAILURE(start());
    const QStringList all{QStringLiteral("tasks")};
    EXPECT_TRUE(waitUntil(
        [&] {
            const QString tasks = done(all);
            return tasks.contains(QStringLiteral("\tCall the plumber")) && !tasks.contains(plants);
        },
        failureTimeoutMs))
        << done(all).toStdString();
    EXPECT_EQ(done(stamps), stamped);
    EXPECT_TRUE(queued(QStringLiteral("capture/queue")).isEmpty());
    ASSERT_NO_FATAL_FAILURE(quit());
}

// Every refusal is told as one, with its reason and a status that is not 0: a link handed to the running
// program that would add a task while the workspace cannot be opened, a link none of the program's, an
// option nobody knows, a server environment in VORLENK_ENV that is none, and a capture queue whose folder
// is refused. Nothing is added.
TEST_F(RefusingWorkspaceProgram, EveryRefusalSaysWhyAndExitsNonZero) {
    ASSERT_NO_FATAL_FAILURE(start());
    const Answer unknown = command({QStringLiteral("vorlenk://frobnicate")});
    EXPECT_EQ(unknown.status, 1) << unknown.err.toStdString();
    EXPECT_EQ(unknown.err.toStdString(), "Vorlenk does not know the link vorlenk://frobnicate.");
    const Answer option = command({QStringLiteral("-x")});
    EXPECT_EQ(option.status, 2) << option.err.toStdString();
    EXPECT_TRUE(option.err.startsWith(QStringLiteral("vorlenk: Unknown option: -x")))
        << option.err.toStdString();
    QProcessEnvironment bogus = env;
    bogus.insert(QStringLiteral("VORLENK_ENV"), QStringLiteral("staging"));
    // Every start that would open or reach a workspace, the commands to the running program and the
    // capture queue among them, as "--env staging" is refused.
    const QStringList milk{QStringLiteral("add"), QStringLiteral("Milk from staging")};
    const QStringList queuedMilk{QStringLiteral("add"), QStringLiteral("--queue"),
                                 QStringLiteral("Queued milk from staging")};
    for (const QStringList& arguments :
         {QStringList{}, QStringList{QStringLiteral("vorlenk://open/list/today")},
          QStringList{QStringLiteral("vorlenk://add?title=Linked%20milk")},
          QStringList{QStringLiteral("--background-refresh")}, milk, queuedMilk,
          QStringList{QStringLiteral("tasks")},
          QStringList{QStringLiteral("complete"), QStringLiteral("t1")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(bogus);
        process.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
        ASSERT_TRUE(process.waitForFinished(failureTimeoutMs));
        EXPECT_EQ(process.exitCode(), 2);
        const QByteArray said = process.readAllStandardError();
        EXPECT_EQ(said, "vorlenk: Unknown server environment in VORLENK_ENV: staging (use prod, qa or dev).\n"
                        "Try 'vorlenk --help'.\n");
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(QDir(product).filePath(QStringLiteral("staging"))));
    const QString tasks = done({QStringLiteral("tasks")});
    EXPECT_FALSE(tasks.contains(QStringLiteral("milk"), Qt::CaseInsensitive)) << tasks.toStdString();
    EXPECT_TRUE(queued(QStringLiteral("capture/queue")).isEmpty());
    // Help and the version read no workspace, and an empty variable is none.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("--version")}}) {
        QProcess process;
        process.setProcessEnvironment(bogus);
        process.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
        ASSERT_TRUE(process.waitForFinished(failureTimeoutMs));
        EXPECT_EQ(process.exitCode(), 0) << arguments.join(u' ').toStdString();
    }
    QProcessEnvironment empty = env;
    empty.insert(QStringLiteral("VORLENK_ENV"), QString());
    {
        QProcess process;
        process.setProcessEnvironment(empty);
        process.start(QStringLiteral(VORLENK_EXECUTABLE), {QStringLiteral("tasks")});
        ASSERT_TRUE(process.waitForFinished(failureTimeoutMs));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
    // A file where the capture queue's folder belongs.
    ASSERT_TRUE(QDir().mkpath(QDir(group).filePath(QStringLiteral("capture"))));
    ASSERT_TRUE(QDir(QDir(group).filePath(QStringLiteral("capture/queue"))).removeRecursively());
    {
        QFile planted(QDir(group).filePath(QStringLiteral("capture/queue")));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("not a folder");
    }
    const Answer imported = command({QStringLiteral("import-queue")});
    EXPECT_EQ(imported.status, 1) << imported.out.toStdString();
    EXPECT_TRUE(imported.err.startsWith(QStringLiteral("The capture queue cannot be read: ")))
        << imported.err.toStdString();
    EXPECT_TRUE(imported.out.isEmpty()) << imported.out.toStdString();
    EXPECT_EQ(bytes(QDir(group).filePath(QStringLiteral("capture/queue"))), QByteArray("not a folder"));
    ASSERT_NO_FATAL_FAILURE(quit());

    // A damaged workspace: a link that would add is refused, and nothing is added once it is mended.
    ASSERT_TRUE(QDir(workspace).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(workspace));
    const QString file = QDir(workspace).filePath(QStringLiteral("vorlenk.sqlite"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(8192, 'x'));
    }
    ASSERT_NO_FATAL_FAILURE(start());
    const Answer linked = command({QStringLiteral("vorlenk://add?title=Buy%20milk")});
    EXPECT_EQ(linked.status, 1) << linked.err.toStdString();
    EXPECT_EQ(linked.err.toStdString(), "The workspace cannot be opened: the workspace file is damaged.");
    ASSERT_NO_FATAL_FAILURE(quit());
    ASSERT_TRUE(QDir(workspace).removeRecursively());
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(done({QStringLiteral("tasks")}), QString());
    ASSERT_NO_FATAL_FAILURE(quit());
}

// A write the workspace refuses says why, instead of calling the title empty, and adds nothing; the same
// add goes through once the workspace takes writes again.
TEST_F(RefusingWorkspaceProgram, AnAddWhoseWriteFailsSaysWhyAndAddsNothing) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(done({QStringLiteral("tasks")}), QString());
    // Another process holds the workspace's write lock past the program's wait for it.
    std::optional<Connection> holder;
    holder.emplace(QDir(workspace).filePath(QStringLiteral("vorlenk.sqlite")), Connection::Mode::ReadWrite,
                   1000);
    holder->execute(QStringLiteral("BEGIN IMMEDIATE"));
    const QStringList bread{QStringLiteral("add"), QStringLiteral("Buy bread"), QStringLiteral("--key"),
                            QStringLiteral("k-bread")};
    const Answer refused = command(bread);
    EXPECT_EQ(refused.status, 1) << refused.out.toStdString();
    EXPECT_EQ(refused.err.toStdString(), "The task could not be saved: database is locked.");
    holder->execute(QStringLiteral("ROLLBACK"));
    holder.reset();
    EXPECT_EQ(done({QStringLiteral("tasks")}), QString());
    const QString added = done(bread);
    EXPECT_TRUE(added.endsWith(QStringLiteral("\tBuy bread"))) << added.toStdString();
    EXPECT_EQ(done({QStringLiteral("tasks")}), added);
    ASSERT_NO_FATAL_FAILURE(quit());
}

} // namespace
} // namespace vorlenk::test
