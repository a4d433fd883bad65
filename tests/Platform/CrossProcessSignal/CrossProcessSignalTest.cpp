/*
 * Checks that a receiver made on a folder and a name emits posted when something is posted under
 * that name, by this process or another, and stays quiet otherwise. The tests make the receiver
 * and connect a counter or flag to it first, post afterwards, and then run the event loop until
 * the count arrives. Two receivers may share a folder, since the name tells the signals apart. The
 * last test repeats this over entries that were already lying under the name.
 */
#include "Platform/CrossProcessSignal/CrossProcessSignal.h"

#include "support/EventLoop.h"
#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace vorlenk;
using vorlenk::test::PlantedEntries;
using vorlenk::test::TempDir;
using vorlenk::test::waitUntil;

TEST(CrossProcessSignalTest, HearsPostsOfItsOwnNameOnly) {
    TempDir dir;
    const QString folder = dir.file(QStringLiteral("signals"));
    CrossProcessSignal receiver(folder, QStringLiteral("group.widget-actions"));
    // Asserted before anything is posted, so a wait that runs out later means a post went unheard,
    // not that watching failed to start.
    ASSERT_TRUE(receiver.isWatching());
    int heard = 0;
    QObject::connect(&receiver, &CrossProcessSignal::posted, [&] { ++heard; });

    // This post must succeed, or the count of zero below would prove nothing.
    ASSERT_TRUE(CrossProcessSignal::post(folder, QStringLiteral("group.other")));
    // Silence gives no event to wait for, so the loop simply runs a while to let a wrong notice
    // arrive.
    vorlenk::test::settle();
    EXPECT_EQ(heard, 0);

    ASSERT_TRUE(CrossProcessSignal::post(folder, QStringLiteral("group.widget-actions")));
    EXPECT_TRUE(waitUntil([&] { return heard == 1; }));
    // Posted only after the first was counted, so reaching 2 takes a notice of its own for a name
    // that was posted before.
    ASSERT_TRUE(CrossProcessSignal::post(folder, QStringLiteral("group.widget-actions")));
    EXPECT_TRUE(waitUntil([&] { return heard == 2; }));
}

TEST(CrossProcessSignalTest, HearsAnotherProcess) {
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sh"));
    // findExecutable returns an empty string when the program is not on the path.
    if (shell.isEmpty())
        GTEST_SKIP() << "no shell to play the other process";
    TempDir dir;
    const QString folder = dir.file(QStringLiteral("signals"));
    // The shell below makes no folder, so its redirect works only if the folder exists by the time
    // the receiver has been made.
    CrossProcessSignal receiver(folder, QStringLiteral("name"));
    bool heard = false;
    QObject::connect(&receiver, &CrossProcessSignal::posted, [&] { heard = true; });
    // The other side writes a temporary file and renames it over the signal, as any writer may.
    QProcess other;
    // arg() fills every %1 at once: for a folder /tmp/s the shell runs mv '/tmp/s/.name.tmp'
    // '/tmp/s/name'. The single quotes keep a path with spaces in one piece.
    other.start(shell,
                {QStringLiteral("-c"),
                 QStringLiteral("echo token > '%1/.name.tmp' && mv '%1/.name.tmp' '%1/name'").arg(folder)});
    // This tells only that the shell ended; whether its move worked shows in the wait after it.
    ASSERT_TRUE(other.waitForFinished());
    EXPECT_TRUE(waitUntil([&] { return heard; }));
}

// Another process put something under the signal's name: a receiver made then, or hearing the folder
// change, neither waits on it nor follows it, and a post replaces it without writing through it.
TEST(CrossProcessSignalTest, WhatWasPlantedUnderTheNameIsNoPostAndIsReplacedByOne) {
    const QString name = QStringLiteral("app.vorlenk.Vorlenk.widget-actions");
    PlantedEntries::forEachKind(
        QStringLiteral("group/") + name,
        [&](PlantedEntries::Kind kind, const QString& path, const QString& elsewhere) {
            // The folder is the entry's parent: for a path ending in group/NAME it is the one
            // ending in group.
            const QString folder = QFileInfo(path).absolutePath();
            CrossProcessSignal receiver(folder, name);
            int heard = 0;
            QObject::connect(&receiver, &CrossProcessSignal::posted, [&] { ++heard; });
            // The folder changes beside it, so the receiver looks at the planted entry again.
            CrossProcessSignal beside(folder, QStringLiteral("app.vorlenk.Vorlenk.widgets"));
            bool besideHeard = false;
            QObject::connect(&beside, &CrossProcessSignal::posted, [&] { besideHeard = true; });
            ASSERT_TRUE(CrossProcessSignal::post(folder, QStringLiteral("app.vorlenk.Vorlenk.widgets")));
            // Once the neighbour has heard its post, the change of the folder has reached this
            // process.
            EXPECT_TRUE(waitUntil([&] { return besideHeard; }));
            // A planted folder is not replaced and the post reports false. The return leaves the
            // lambda, so it ends the turn of this kind only.
            if (kind == PlantedEntries::Kind::folder) {
                EXPECT_FALSE(CrossProcessSignal::post(folder, name));
                return;
            }
            ASSERT_TRUE(CrossProcessSignal::post(folder, name));
            EXPECT_TRUE(waitUntil([&] { return heard == 1; }));
            // A link left in place and written through would fail here or in the check of the
            // user's bytes below.
            EXPECT_TRUE(PlantedEntries::isRegularFile(path));
            if (kind == PlantedEntries::Kind::symlinkToUserFile) {
                EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
            }
        });
}
