#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <gtest/gtest.h>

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

    void start(QProcess& process, const QStringList& arguments) const {
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    // The running instance answers on its socket once its window is up.
    bool listening(const QString& key, QProcess& process) const {
        const QString path = runtime + u'/' + key + QStringLiteral(".socket");
        for (int attempt = 0; attempt < 600; ++attempt) {
            if (process.state() == QProcess::NotRunning)
                return false;
            if (QFile::exists(path))
                return true;
            process.waitForReadyRead(100);
        }
        return false;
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
    // Nothing of an ephemeral run is left in the data folder.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("data/Vorlenk"))));
}

TEST_F(ExecutableTest, AnOrdinaryRunKeepsItsWorkspaceInTheDataFolder) {
    QProcess app;
    start(app, {});
    ASSERT_TRUE(listening(QStringLiteral("vorlenk-prod"), app)) << app.readAllStandardError().toStdString();
    const QString workspace = dir.file(QStringLiteral("data/Vorlenk/prod/vorlenk.sqlite"));
    for (int attempt = 0; attempt < 300 && !QFile::exists(workspace); ++attempt)
        app.waitForReadyRead(100);
    EXPECT_TRUE(QFile::exists(workspace));
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(60000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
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

} // namespace
} // namespace vorlenk::test
