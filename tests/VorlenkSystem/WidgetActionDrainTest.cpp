#include "VorlenkSystem/WidgetActionDrain.h"

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"
#include "support/PlantedEntries.h"
#include "support/RunTask.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const QDateTime drainLaunch = QDateTime(QDate(2025, 3, 30), QTime(10, 0), QTimeZone("Europe/Berlin")).toUTC();

QString isoSeconds(const QDateTime& at) {
    return at.toUTC().toString(Qt::ISODate);
}

// A real workspace file, read model and mutation handler; the widget process is played by hand-written
// request files, published the way it publishes them (a hidden temporary file renamed into place).
class WidgetActionDrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::prod);
        store = std::make_unique<WorkspaceStore>(database, berlin, clock);
        handler = std::make_unique<MutationHandler>(database, std::make_shared<NoSyncSignal>(), clock);
        store->start();
        ASSERT_TRUE(waitUntil([&] { return store->snapshotVersion() >= 1; }));
    }

    void putTask(const char* id, bool completed = false, std::optional<QDateTime> changed = std::nullopt) {
        TaskItem task;
        task.id = ID<TaskItem>(id);
        task.title = QStringLiteral("Task ") + QString::fromUtf8(id);
        task.isCompleted = completed;
        if (completed)
            task.completedAt = drainLaunch.addDays(-1);
        task.createdAt = drainLaunch.addDays(-10);
        task.updatedAt = changed.value_or(task.createdAt);
        database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<TaskItem>{task, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
        });
        // The drain looks tasks up in the read model.
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<TaskItem> seen = store->task(task.id);
            return seen && seen->updatedAt == task.updatedAt && seen->isCompleted == completed;
        }));
    }

    std::optional<TaskItem> taskInFile(const char* id) {
        const WorkspaceSnapshot snapshot =
            database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
        for (const TaskItem& task : snapshot.tasks)
            if (task.id.rawValue == QString::fromUtf8(id))
                return task;
        return std::nullopt;
    }

    // Writes a request into a folder of the queue as the widget would; `folder` "claimed" plays a drain
    // that ended between claiming and filing.
    QString widgetWrites(const QString& uuid, const char* task, const QDateTime& at,
                         const QString& folderName = QStringLiteral("queue")) {
        const QByteArray json = QStringLiteral(R"({"id":"%1","requestedAt":"%2","taskId":"%3"})")
                                    .arg(uuid.toUpper(), isoSeconds(at), QString::fromUtf8(task))
                                    .toUtf8();
        return writeRaw(uuid.toLower() + QStringLiteral(".json"), json, folderName);
    }

    QString writeRaw(const QString& name, const QByteArray& bytes,
                     const QString& folderName = QStringLiteral("queue")) {
        const QString folder = QDir(queue.root()).filePath(folderName);
        QDir().mkpath(folder);
        const QString temporary = QDir(folder).filePath(QLatin1Char('.') + name + QStringLiteral(".tmp"));
        QFile file(temporary);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QString final = QDir(folder).filePath(name);
        EXPECT_EQ(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(final).constData()),
                  0);
        return final;
    }

    QStringList names(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<WidgetActionDrain> makeDrain(WidgetActionDrain::Complete complete = {}) {
        if (!complete)
            complete = [this](const ID<TaskItem>& id) {
                ++completions;
                return completeForAutomation(*handler, store->task(id),
                                             QStringLiteral("Complete from Widget"));
            };
        return std::make_unique<WidgetActionDrain>(
            queue, std::move(complete), [this](const ID<TaskItem>& id) { return store->task(id); }, clock);
    }

    WidgetActionDrain::Counts pass(WidgetActionDrain& drain) { return runTask(drain.process()); }

    TempDir dir;
    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(drainLaunch);
    std::shared_ptr<AppDatabase> database;
    std::unique_ptr<WorkspaceStore> store;
    std::unique_ptr<MutationHandler> handler;
    WidgetActionQueue queue{dir.file(QStringLiteral("group/widget-actions"))};
    int completions = 0;
};

TEST_F(WidgetActionDrainTest, OnePassCompletesFilesSpendsAndSetsAside) {
    putTask("open");
    putTask("done-before", true);
    putTask("second-open");
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-000000000001"), "open", drainLaunch.addSecs(-60));
    // The same task checked off twice: the second has nothing left to do.
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-000000000002"), "open", drainLaunch.addSecs(-30));
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-000000000003"), "done-before",
                 drainLaunch.addSecs(-20));
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-000000000004"), "deleted-meanwhile",
                 drainLaunch.addSecs(-10));
    writeRaw(QStringLiteral("00000000-0000-4000-8000-000000000005.json"), "{not json");
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-000000000006"), "second-open",
                 drainLaunch.addSecs(-5));
    // Not a request: stays where it is.
    writeRaw(QStringLiteral("notes.txt"), "hello");

    const LogCapture log;
    const auto drain = makeDrain();
    const WidgetActionDrain::Counts counts = pass(*drain);
    EXPECT_EQ(counts, (WidgetActionDrain::Counts{2, 3, 1, 0}));
    // The task checked off twice was completed once: one completion per task, not per request.
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(log.containing(QStringLiteral("Widget actions: 2 completed, 3 spent, 1 failed")).size(), 1);
    EXPECT_EQ(
        log.containing(QStringLiteral("Widget check-off of deleted-meanwhile had nothing to write")).size(),
        1);
    EXPECT_EQ(log.containing(QStringLiteral("is unreadable")).size(), 1);

    EXPECT_TRUE(taskInFile("open")->isCompleted);
    EXPECT_TRUE(taskInFile("second-open")->isCompleted);
    EXPECT_EQ(names(queue.queueDirectory()), QStringList{QStringLiteral("notes.txt")});
    EXPECT_TRUE(names(queue.claimedDirectory()).isEmpty());
    EXPECT_EQ(names(queue.doneDirectory()),
              (QStringList{QStringLiteral("00000000-0000-4000-8000-000000000001.json"),
                           QStringLiteral("00000000-0000-4000-8000-000000000006.json")}));
    EXPECT_EQ(names(queue.failedDirectory()),
              QStringList{QStringLiteral("00000000-0000-4000-8000-000000000005.json")});

    // A second pass over what is left finds nothing to do and logs nothing.
    const LogCapture quiet;
    EXPECT_EQ(pass(*drain), WidgetActionDrain::Counts{});
    EXPECT_TRUE(quiet.containing(QStringLiteral("Widget actions")).isEmpty());
}

// Another process of the user put entries that are no request files into the queue and into "claimed",
// among them links to a well-formed check-off of an open task: none is followed or waited on, no task is
// completed through them, each is set aside as it stands, and the request beside them is applied.
TEST_F(WidgetActionDrainTest, WhatIsNotARegularFileIsSetAsideUnreadAndTheRestIsApplied) {
    putTask("open");
    putTask("linked");
    const QString elsewhere = dir.file(QStringLiteral("documents"));
    const QString usersRequest = QDir(elsewhere).filePath(QStringLiteral("request.json"));
    QDir().mkpath(elsewhere);
    {
        QFile file(usersRequest);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral(
                R"({"id":"00000000-0000-4000-8000-0000000000AA","requestedAt":"%1","taskId":"linked"})")
                .arg(isoSeconds(drainLaunch.addSecs(-5)))
                .toUtf8());
    }
    int planted = 0;
    for (const QString& folderName : {QStringLiteral("queue"), QStringLiteral("claimed")}) {
        const QDir folder(QDir(queue.root()).filePath(folderName));
        for (const PlantedEntries::Kind kind : PlantedEntries::all()) {
            ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(
                kind, folder.filePath(QStringLiteral("%1-%2.json").arg(folderName).arg(int(kind))),
                elsewhere));
            ++planted;
        }
        ASSERT_TRUE(QFile::link(usersRequest, folder.filePath(folderName + QStringLiteral("-linked.json"))));
        ++planted;
    }
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-000000000001"), "open", drainLaunch.addSecs(-60));

    const auto drain = makeDrain();
    EXPECT_EQ(pass(*drain), (WidgetActionDrain::Counts{1, 0, planted, 0}));
    EXPECT_TRUE(taskInFile("open")->isCompleted);
    EXPECT_FALSE(taskInFile("linked")->isCompleted);
    const auto everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(queue.failedDirectory()).entryList(everything).size(), planted);
    EXPECT_TRUE(QDir(queue.queueDirectory()).entryList(everything).isEmpty());
    EXPECT_TRUE(QDir(queue.claimedDirectory()).entryList(everything).isEmpty());
    EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
    // The widget's view of what waits reads the same folders, and finds only what it may.
    EXPECT_TRUE(queue.pendingTaskIds().isEmpty());
}

// A link in the place of the queue's folder, or of a folder in it, to a folder of the user's that holds
// files named like check-offs (one of an open task, made two days ago) is refused: nothing behind it is
// read, completed, moved, filed or pruned, the link stays, and what the drain can still do it does.
TEST_F(WidgetActionDrainTest, ALinkInAFoldersPlaceLeavesTheUsersFilesAsTheyWere) {
    struct Case {
        const char* folder;
        // Whether the widget's own check-off still completes its task.
        bool completes;
    };
    const std::vector<Case> cases{
        {"widget-actions", false}, {"queue", false}, {"claimed", false}, {"done", true}, {"failed", true},
    };
    putTask("linked");
    const QByteArray usersRequest =
        QStringLiteral(
            R"({"id":"00000000-0000-4000-8000-0000000000A1","requestedAt":"%1","taskId":"linked"})")
            .arg(isoSeconds(drainLaunch.addDays(-2)))
            .toUtf8();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QString::fromUtf8(c.folder);
        QFile::remove(queue.root());
        ASSERT_TRUE(QDir(queue.root()).removeRecursively());
        putTask(c.folder);
        const QString link =
            folder == QStringLiteral("widget-actions") ? queue.root() : QDir(queue.root()).filePath(folder);
        const QString users = PlantedEntries::plantFolderLink(
            link, dir.file(QStringLiteral("documents-") + folder),
            {{QStringLiteral("00000000-0000-4000-8000-0000000000a1.json"), usersRequest},
             {QStringLiteral("broken.json"), QByteArrayLiteral("{")},
             {QStringLiteral("current.json"), QByteArrayLiteral("{}")}});
        const auto before = PlantedEntries::everythingIn(users);
        const bool queueIsOurs =
            folder != QStringLiteral("widget-actions") && folder != QStringLiteral("queue");
        if (queueIsOurs) {
            widgetWrites(QStringLiteral("00000000-0000-4000-8000-0000000000f1"), c.folder,
                         drainLaunch.addSecs(-60));
            writeRaw(QStringLiteral("unreadable.json"), "{");
        }

        const auto drain = makeDrain();
        pass(*drain);
        EXPECT_EQ(PlantedEntries::everythingIn(users), before);
        EXPECT_TRUE(PlantedEntries::isSymlink(link));
        EXPECT_FALSE(taskInFile("linked")->isCompleted);
        EXPECT_EQ(taskInFile(c.folder)->isCompleted, c.completes);
    }
}

// A pass cut short after claiming a request, before filing it, leaves the request claimed; the next
// drain completes the task only when the check-off has not been applied and nobody touched the task
// since, so no check-off is applied twice.
TEST_F(WidgetActionDrainTest, ARequestLeftClaimedIsAppliedAtMostOnce) {
    struct Case {
        const char* name;
        bool completed;
        // When the task last changed, against the check-off.
        int changedSecondsAfterRequest;
        bool completedAfter;
        bool completesNow;
        WidgetActionDrain::Counts counts;
        QStringList done;
    };
    const QDateTime requested = drainLaunch.addSecs(-120);
    const QString file = QStringLiteral("00000000-0000-4000-8000-0000000000aa.json");
    const std::vector<Case> cases{
        // Cut short before the completion: applied now.
        {"never-applied", false, -3600, true, true, {1, 0, 0, 0}, {file}},
        // Cut short after the completion: filed as done without writing again.
        {"already-applied", true, 1, true, false, {1, 0, 0, 0}, {file}},
        // Applied, then reopened by the person before the next drain: left open.
        {"reopened-since", false, 30, false, false, {0, 1, 0, 0}, {}},
        // Changed in the same second as the check-off counts as before it.
        {"same-second", false, 0, true, true, {1, 0, 0, 0}, {file}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(queue.root()).removeRecursively();
        putTask(c.name, c.completed, requested.addSecs(c.changedSecondsAfterRequest));
        widgetWrites(QStringLiteral("00000000-0000-4000-8000-0000000000aa"), c.name, requested,
                     QStringLiteral("claimed"));
        completions = 0;
        const auto drain = makeDrain();
        EXPECT_EQ(pass(*drain), c.counts);
        EXPECT_EQ(completions, c.completesNow ? 1 : 0);
        EXPECT_EQ(taskInFile(c.name)->isCompleted, c.completedAfter);
        if (c.completed) {
            EXPECT_EQ(taskInFile(c.name)->completedAt, drainLaunch.addDays(-1));
        }
        EXPECT_TRUE(names(queue.claimedDirectory()).isEmpty());
        EXPECT_EQ(names(queue.doneDirectory()), c.done);
    }
}

TEST_F(WidgetActionDrainTest, AFailedWriteKeepsTheRequestForTheNextDrain) {
    putTask("busy");
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-0000000000bb"), "busy", drainLaunch.addSecs(-5));
    // The command layer reports a write that failed for a passing reason (a busy database, a resync).
    bool busy = true;
    const auto drain = makeDrain([&](const ID<TaskItem>& id) {
        if (busy)
            return CompleteTaskOutcome::failed;
        return completeForAutomation(*handler, store->task(id), QStringLiteral("Complete from Widget"));
    });
    EXPECT_EQ(pass(*drain), (WidgetActionDrain::Counts{0, 0, 0, 1}));
    EXPECT_EQ(names(queue.queueDirectory()),
              QStringList{QStringLiteral("00000000-0000-4000-8000-0000000000bb.json")});
    EXPECT_FALSE(taskInFile("busy")->isCompleted);
    busy = false;
    EXPECT_EQ(pass(*drain), (WidgetActionDrain::Counts{1, 0, 0, 0}));
    EXPECT_TRUE(taskInFile("busy")->isCompleted);
}

TEST_F(WidgetActionDrainTest, DonePruningKeepsOneDayOfRequests) {
    putTask("a");
    putTask("b", true);
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-0000000000c1"), "b", drainLaunch.addSecs(-25 * 3600),
                 QStringLiteral("done"));
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-0000000000c2"), "b", drainLaunch.addSecs(-23 * 3600),
                 QStringLiteral("done"));
    writeRaw(QStringLiteral("stray.bin"), "x", QStringLiteral("done"));
    const auto drain = makeDrain();
    // An empty queue leaves "done" alone.
    EXPECT_EQ(pass(*drain), WidgetActionDrain::Counts{});
    EXPECT_EQ(names(queue.doneDirectory()).size(), 3);
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-0000000000c3"), "a", drainLaunch);
    EXPECT_EQ(pass(*drain), (WidgetActionDrain::Counts{1, 0, 0, 0}));
    // A name the queue never files there is no request of its own to prune.
    EXPECT_EQ(names(queue.doneDirectory()),
              (QStringList{QStringLiteral("00000000-0000-4000-8000-0000000000c2.json"),
                           QStringLiteral("00000000-0000-4000-8000-0000000000c3.json"),
                           QStringLiteral("stray.bin")}));
}

TEST_F(WidgetActionDrainTest, TriggersWaitForTheLaunchDrain) {
    putTask("early");
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-0000000000d1"), "early", drainLaunch.addSecs(-600));
    const auto drain = makeDrain();
    int passes = 0;
    QObject::connect(drain.get(), &WidgetActionDrain::drained, [&] { ++passes; });
    // Before the gate opens a trigger does nothing; the launch drain picks the request up.
    drain->trigger();
    EXPECT_EQ(passes, 0);
    EXPECT_FALSE(taskInFile("early")->isCompleted);
    drain->openAfter(std::chrono::milliseconds(50));
    ASSERT_TRUE(waitUntil([&] { return passes == 1; }));
    EXPECT_TRUE(drain->isOpen());
    EXPECT_TRUE(taskInFile("early")->isCompleted);

    putTask("later");
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-0000000000d2"), "later", drainLaunch);
    drain->trigger();
    ASSERT_TRUE(waitUntil([&] { return passes == 2; }));
    EXPECT_TRUE(taskInFile("later")->isCompleted);
}

// A drain that goes away mid-pass lets that pass finish first: the claimed request is filed, whoever
// awaits the drain gets its count, and nothing of the pass is left behind to resume on a drain that is
// gone. A drain asked for after that never runs.
TEST_F(WidgetActionDrainTest, GoingAwayMidPassLetsThePassFinishFirst) {
    putTask("open");
    widgetWrites(QStringLiteral("00000000-0000-4000-8000-0000000000e1"), "open", drainLaunch.addSecs(-60));
    auto drain = makeDrain();
    std::optional<int> completed;
    const auto await = [](WidgetActionDrain& from, std::optional<int>& out) -> QCoro::Task<> {
        out = co_await from.drainNow();
    };
    const QCoro::Task<> waiting = await(*drain, completed);
    // The pass has begun once its file thread claimed the request.
    ASSERT_TRUE(waitUntil([&] { return !names(queue.claimedDirectory()).isEmpty() || completed; }));
    drain.reset();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(taskInFile("open")->isCompleted);
    EXPECT_TRUE(names(queue.claimedDirectory()).isEmpty());
    EXPECT_EQ(names(queue.doneDirectory()),
              QStringList{QStringLiteral("00000000-0000-4000-8000-0000000000e1.json")});
    settle(50);
}

} // namespace
} // namespace vorlenk::test
