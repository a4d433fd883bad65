#include "Automation/ServiceProgramFixture.h"
#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "Vorlenk/Automation/AutomationService.h"
#include "support/EventLoop.h"
#include "support/IsolatedProgramEnvironment.h"
#include "support/PlantedEntries.h"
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

// The real programs on a session bus of the test's own while other processes of the user plant things in
// their folders: a symlink to a file of the user's, a named pipe, a symlink to one. The program must
// write through none, wait on none, keep answering and quit when told.
class PlantedFilesProgram : public ServiceProgramFixture {
public:
    QString elsewhere = dir.file(QStringLiteral("documents"));

    QString at(const QString& relative) const { return QDir(product).filePath(relative); }

    // One command, as a script runs it; its output, or a failure when it gets no answer.
    QString command(const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
        if (!process.waitForFinished(failureTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << arguments.join(u' ').toStdString() << " got no answer";
            return {};
        }
        EXPECT_EQ(process.exitCode(), 0)
            << arguments.join(u' ').toStdString() << ": " << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    bool waitForCommand(const QStringList& arguments, const std::function<bool(const QString&)>& done) const {
        return waitUntil([&] { return done(command(arguments)); }, failureTimeoutMs);
    }
};

TEST_F(PlantedFilesProgram, AKeyedAddWritesThroughNoLinkPlantedBesideTheWorkspace) {
    const QString answers = at(QStringLiteral("prod/automation-answers.json"));
    const QString otherUserFile = QDir(elsewhere).filePath(QStringLiteral("letter.txt"));
    ASSERT_NO_FATAL_FAILURE(
        PlantedEntries::plant(PlantedEntries::Kind::symlinkToUserFile, answers, elsewhere));
    QDir().mkpath(elsewhere);
    {
        QFile letter(otherUserFile);
        ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
        letter.write("Dear reader");
    }
    ASSERT_TRUE(QFile::link(otherUserFile, answers + QStringLiteral(".new")));
    ASSERT_NO_FATAL_FAILURE(start());

    const QStringList add{QStringLiteral("add"), QStringLiteral("Buy bread"), QStringLiteral("--key"),
                          QStringLiteral("k")};
    const QString first = command(add);
    EXPECT_TRUE(first.endsWith(QStringLiteral("\tBuy bread"))) << first.toStdString();
    EXPECT_EQ(command(add), first);
    EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
    QFile letter(otherUserFile);
    ASSERT_TRUE(letter.open(QIODevice::ReadOnly));
    EXPECT_EQ(letter.readAll(), QByteArray("Dear reader"));
    EXPECT_TRUE(PlantedEntries::isRegularFile(answers));
    ASSERT_NO_FATAL_FAILURE(quit());
}

TEST_F(PlantedFilesProgram, APipeForTheAnswersAtStartOrForTheWidgetSignalWhileRunningStallsNothing) {
    const QString answers = at(QStringLiteral("prod/automation-answers.json"));
    ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(PlantedEntries::Kind::namedPipe, answers, elsewhere));
    ASSERT_NO_FATAL_FAILURE(start());
    const QString added = command({QStringLiteral("add"), QStringLiteral("Water plants"),
                                   QStringLiteral("--key"), QStringLiteral("k")});
    EXPECT_TRUE(added.endsWith(QStringLiteral("\tWater plants"))) << added.toStdString();
    EXPECT_TRUE(PlantedEntries::isRegularFile(answers));

    // The widget host's wake-up call becomes a pipe while the program follows the shared folder.
    const QString signal = QDir(group).filePath(QStringLiteral("app.vorlenk.Vorlenk.widget-actions"));
    QFile::remove(signal);
    ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(PlantedEntries::Kind::namedPipe, signal, elsewhere));
    // Another change in the folder, so the program looks at the signal again.
    QFile beside(QDir(group).filePath(QStringLiteral("unrelated")));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    EXPECT_EQ(command({QStringLiteral("tasks")}), added);
    EXPECT_EQ(command({QStringLiteral("tasks")}), added);
    ASSERT_NO_FATAL_FAILURE(quit());
}

// A link to a pipe in either queue is set aside unread; the queues keep working and quitting waits on
// neither.
TEST_F(PlantedFilesProgram, ALinkToAPipeInAQueueStopsNeitherQueueNorTheQuit) {
    const QString captures = QDir(group).filePath(QStringLiteral("capture/queue"));
    const QString actions = QDir(group).filePath(QStringLiteral("widget-actions/queue"));
    ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(PlantedEntries::Kind::symlinkToPipe,
                                                  QDir(captures).filePath(QStringLiteral("planted.json")),
                                                  elsewhere));
    ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(PlantedEntries::Kind::symlinkToPipe,
                                                  QDir(actions).filePath(QStringLiteral("planted.json")),
                                                  dir.file(QStringLiteral("documents-too"))));
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(command({QStringLiteral("import-queue")}).endsWith(QStringLiteral(" imported")));
    EXPECT_TRUE(QFileInfo(QDir(group).filePath(QStringLiteral("capture/failed/planted.json"))).isSymLink());

    // Both queues still carry what is queued after it.
    command({QStringLiteral("add"), QStringLiteral("--queue"), QStringLiteral("Errand")});
    ASSERT_TRUE(
        waitForCommand({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("Errand")},
                       [](const QString& out) { return !out.isEmpty(); }));
    const QString task =
        command({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("Errand")})
            .section(u'\t', 0, 0);
    const QUuid id = QUuid::createUuid();
    const QString request = QStringLiteral(R"({"id":"%1","requestedAt":"%2","taskId":"%3"})")
                                .arg(id.toString(QUuid::WithoutBraces).toUpper(),
                                     QDateTime::currentDateTimeUtc().toString(Qt::ISODate), task);
    QFile file(QDir(actions).filePath(id.toString(QUuid::WithoutBraces).toLower() + QStringLiteral(".json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(request.toUtf8());
    file.close();
    // Posted as the widgets post it, by a rename: a token written in place is first seen empty.
    ASSERT_TRUE(CrossProcessSignal::post(group, QStringLiteral("app.vorlenk.Vorlenk.widget-actions")));
    EXPECT_TRUE(
        waitForCommand({QStringLiteral("tasks"), QStringLiteral("--search"), QStringLiteral("Errand")},
                       [](const QString& out) { return out.isEmpty(); }))
        << "the check-off was never applied";
    EXPECT_TRUE(
        QFileInfo(QDir(group).filePath(QStringLiteral("widget-actions/failed/planted.json"))).isSymLink());
    ASSERT_NO_FATAL_FAILURE(quit());
}

// The widget host with a pipe in place of the snapshot: it starts, and a second start hands over to it
// instead of waiting in vain.
TEST_F(PlantedFilesProgram, APipeForTheWidgetSnapshotStallsNeitherTheWidgetHostNorItsSecondStart) {
    ASSERT_NO_FATAL_FAILURE(
        PlantedEntries::plant(PlantedEntries::Kind::namedPipe,
                              QDir(group).filePath(QStringLiteral("widgets/current.json")), elsewhere));
    QProcess host;
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QStringLiteral(VORLENK_WIDGETS_EXECUTABLE), {});
    ASSERT_TRUE(host.waitForStarted());
    const QString socketFolder = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The first start holds the instance once its socket is there; the second hands over to it.
    ASSERT_TRUE(waitUntil(
        [&] {
            return host.state() != QProcess::Running ||
                   !QDir(socketFolder)
                        .entryList({QStringLiteral("*vorlenk-widgets*")}, QDir::AllEntries | QDir::System)
                        .isEmpty();
        },
        failureTimeoutMs));
    ASSERT_EQ(host.state(), QProcess::Running);
    second.start(QStringLiteral(VORLENK_WIDGETS_EXECUTABLE), {QStringLiteral("--show-all")});
    EXPECT_TRUE(second.waitForFinished(failureTimeoutMs)) << "the second start waited in vain";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(host.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
    EXPECT_TRUE(host.waitForFinished(failureTimeoutMs));
}

} // namespace
} // namespace vorlenk::test
