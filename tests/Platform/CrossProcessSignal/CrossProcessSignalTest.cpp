#include "Platform/CrossProcessSignal/CrossProcessSignal.h"

#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace vorlenk;
using vorlenk::test::TempDir;
using vorlenk::test::waitUntil;

TEST(CrossProcessSignalTest, HearsPostsOfItsOwnNameOnly) {
    TempDir dir;
    const QString folder = dir.file(QStringLiteral("signals"));
    CrossProcessSignal receiver(folder, QStringLiteral("group.widget-actions"));
    ASSERT_TRUE(receiver.isWatching());
    int heard = 0;
    QObject::connect(&receiver, &CrossProcessSignal::posted, [&] { ++heard; });

    ASSERT_TRUE(CrossProcessSignal::post(folder, QStringLiteral("group.other")));
    vorlenk::test::settle();
    EXPECT_EQ(heard, 0);

    ASSERT_TRUE(CrossProcessSignal::post(folder, QStringLiteral("group.widget-actions")));
    EXPECT_TRUE(waitUntil([&] { return heard == 1; }));
    ASSERT_TRUE(CrossProcessSignal::post(folder, QStringLiteral("group.widget-actions")));
    EXPECT_TRUE(waitUntil([&] { return heard == 2; }));
}

TEST(CrossProcessSignalTest, HearsAnotherProcess) {
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sh"));
    if (shell.isEmpty())
        GTEST_SKIP() << "no shell to play the other process";
    TempDir dir;
    const QString folder = dir.file(QStringLiteral("signals"));
    CrossProcessSignal receiver(folder, QStringLiteral("name"));
    bool heard = false;
    QObject::connect(&receiver, &CrossProcessSignal::posted, [&] { heard = true; });
    // The other side writes a temporary file and renames it over the signal, as any writer may.
    QProcess other;
    other.start(shell,
                {QStringLiteral("-c"),
                 QStringLiteral("echo token > '%1/.name.tmp' && mv '%1/.name.tmp' '%1/name'").arg(folder)});
    ASSERT_TRUE(other.waitForFinished());
    EXPECT_TRUE(waitUntil([&] { return heard; }));
}
