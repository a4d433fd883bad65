/*
 * Checks what a launch makes of its arguments and its data folder, from parsing the flags to the
 * first snapshot and the stop of sync. Many tests run twice over the same folder, once with make()
 * opening the workspace and once with it opened ahead, and expect the same outcome. Failure tests
 * spoil the file or its folder before make(), then check that the container keeps the error and
 * carries on with a workspace in memory. Seeded tests close their database first, so that the
 * container opens a finished file. The last tests cover the order in which token provider and sync
 * engine come up and go down.
 */
#include "VorlenkSystem/AppServices.h"

#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "support/EventLoop.h"
#include "support/FullDiskFiles.h"
#include "support/RunTask.h"
#include "support/TempDir.h"
#include "support/UnprivilegedScope.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vorlenk::test {
namespace {

// Flags count wherever they stand in the list, but only as whole arguments. With --ephemeral=1 and
// --fake-api the first is no match, so the second has nothing to lean on and all three options
// stay false.
TEST(AppServicesTest, LaunchFlagsMatchWholeArgumentsAndTheFakesNeedEphemeral) {
    using Options = AppServices::Options;
    // The three values stand for ephemeral, fake API and fake calendar, in that order: --fake-api
    // with --ephemeral gives true, true, false.
    const struct {
        QStringList arguments;
        Options options;
    } cases[] = {
        {{"vorlenk"}, {}},
        {{"vorlenk", "--ephemeral"}, {true, false, false}},
        {{"vorlenk", "--ephemeral", "--fake-api", "--fake-calendar"}, {true, true, true}},
        {{"vorlenk", "--fake-api", "--fake-calendar"}, {false, false, false}},
        {{"vorlenk", "--ephemeral=1", "--fake-api"}, {false, false, false}},
        {{"vorlenk", "--ephemeralx"}, {false, false, false}},
        {{"vorlenk", "--fake-api", "--ephemeral"}, {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(Options::parse(c.arguments), c.options);
    }
}

// Gives each test an empty data root of its own and, unlike the sync fixture, names no keyring in
// the locations. The member order matters: locations is initialised from dir, so dir has to be
// declared first.
class AppServicesMakeTest : public ::testing::Test {
public:
    TempDir dir;
    AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                     dir.file(QStringLiteral("config/defaults.json")),
                                     dir.file(QStringLiteral("config/ephemeral.json"))};

    // Made as a launch makes them: the workspace opened by make() itself, or ahead on its own thread.
    std::unique_ptr<AppServices> make(const QStringList& arguments, bool ahead) {
        // The early opening gets the same arguments and locations as make(), so both refer to the
        // same workspace. An empty Opening leaves the work to make().
        return AppServices::make(arguments, locations,
                                 ahead ? AppServices::openAhead(arguments, locations)
                                       : AppServices::Opening{});
    }
};

// The second pass opens the file that the first one created, so both a new and an existing
// workspace are covered.
TEST_F(AppServicesMakeTest, AnOrdinaryRunOpensTheWorkspaceFileOfItsEnvironment) {
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "opened ahead" : "opened by make");
        const auto services = make({QStringLiteral("vorlenk")}, ahead);
        EXPECT_FALSE(services->openError().has_value());
        EXPECT_FALSE(services->openFailureReason().has_value());
        EXPECT_FALSE(services->options().ephemeral);
        // With VORLENK_ENV unset, the environment is prod and names the folder.
        EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("data/Vorlenk/prod/vorlenk.sqlite"))));
        services->start();
        // Version 1 or higher means that a first snapshot has reached the store; the load runs on
        // after start() returns, hence the wait.
        EXPECT_TRUE(waitUntil([&] { return services->store().snapshotVersion() >= 1; }));
    }
}

// A start removes the temporary files writes cut short by a kill left over a minute ago, in the shared
// folder's folders and beside the workspace; a fresh one, a write perhaps still going, stays. So does every
// file of the user's there, whatever its name: in a folder of the program's, beside the workspace, or in a
// folder of the user's own in the shared folder.
TEST_F(AppServicesMakeTest, AStartRemovesTheTemporaryFilesOfWritesCutShort) {
    // The path is relative to the temporary folder, and the age is set on the file as its
    // modification time.
    struct Case {
        const char* path;
        int secondsAgo;
        bool stays;
    };
    // What goes has a dot, the name of a file the program writes in that very folder, a dash, a
    // hexadecimal number and .tmp. In widgets, .current.json-1b2c3d4e5f607182.tmp goes, while
    // .current.json-01.tmp stays because of its leading zero. A queue takes only names built on a
    // UUID, so .shopping.json-2025.tmp stays, and so does a well-formed name in done or photos.
    // The notifications file has a matching form and is kept by its age of 10 seconds alone.
    const std::vector<Case> cases{
        {"data/Vorlenk/group/.app.vorlenk.Vorlenk.widgets-3f9a0c11d2e4b5a6.tmp", 120, false},
        {"data/Vorlenk/group/.app.vorlenk.Vorlenk.widget-actions-0.tmp", 120, false},
        {"data/Vorlenk/group/widgets/.current.json-1b2c3d4e5f607182.tmp", 3600, false},
        {"data/Vorlenk/group/widget-actions/queue/.00000000-0000-4000-8000-000000000001.json-9a.tmp", 120,
         false},
        {"data/Vorlenk/group/capture/queue/.0a1b2c3d-0000-4000-8000-00000000abcd.json-ffffffffffffffff.tmp",
         90, false},
        {"data/Vorlenk/prod/.automation-answers.json-c0ffee.tmp", 600, false},
        {"data/Vorlenk/prod/.vorlenk.sqlite.closed-7.tmp", 600, false},
        {"data/Vorlenk/prod/.notifications.json-c0ffee.tmp", 10, true},
        {"data/Vorlenk/prod/notes.txt", 3600, true},
        // The user's.
        {"data/Vorlenk/prod/.budget-2025.tmp", 3600, true},
        {"data/Vorlenk/prod/.thesis-20250101.tmp", 3600, true},
        {"data/Vorlenk/prod/.vorlenk.sqlite-backup-1.tmp", 3600, true},
        {"data/Vorlenk/group/.budget-2025.tmp", 3600, true},
        {"data/Vorlenk/group/widgets/.thesis-20250101.tmp", 3600, true},
        {"data/Vorlenk/group/widgets/.current.json-01.tmp", 3600, true},
        {"data/Vorlenk/group/capture/queue/.shopping.json-2025.tmp", 3600, true},
        {"data/Vorlenk/group/widget-actions/done/.00000000-0000-4000-8000-000000000002.json-9a.tmp", 3600,
         true},
        {"data/Vorlenk/group/photos/.holiday.jpg-2025.tmp", 3600, true},
        {"data/Vorlenk/group/photos/2025/.current.json-1b2c.tmp", 3600, true},
    };
    for (const Case& c : cases) {
        const QString path = dir.file(QString::fromUtf8(c.path));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(96 << 10, 'x'));
        file.close();
        // The time is set after close(), because flushing the buffered bytes would move it back to
        // the present. An age of 90 or 120 seconds is past the minute, 10 is not.
        const timespec when{QDateTime::currentSecsSinceEpoch() - c.secondsAgo, 0};
        const timespec times[2] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    // A folder of the user's linked into the shared folder, holding a file of the same form.
    const QString documents = dir.file(QStringLiteral("documents"));
    // Name and age would both qualify for removal in the widgets folder, so the file survives only
    // if the sweep does not reach it through the link.
    const QString linkedDraft = QDir(documents).filePath(QStringLiteral(".current.json-1b2c.tmp"));
    QDir().mkpath(documents);
    QFile draft(linkedDraft);
    ASSERT_TRUE(draft.open(QIODevice::WriteOnly));
    draft.close();
    const timespec old{QDateTime::currentSecsSinceEpoch() - 3600, 0};
    const timespec oldTimes[2] = {old, old};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(linkedDraft).constData(), oldTimes, 0), 0);
    // Creates a symbolic link in the group folder, which exists by now because the loop above made
    // it for its cases.
    ASSERT_TRUE(QFile::link(documents, dir.file(QStringLiteral("data/Vorlenk/group/documents"))));

    // No start() follows: the sweep is part of make() and has to be finished when it returns, as
    // the files are checked at once.
    const auto services = make({QStringLiteral("vorlenk")}, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(QFile::exists(dir.file(QString::fromUtf8(c.path))), c.stays);
    }
    EXPECT_TRUE(QFile::exists(linkedDraft));
}

TEST_F(AppServicesMakeTest, AnEphemeralRunStartsEmptyEveryTimeAndWritesNoWorkspaceFile) {
    const QStringList arguments{QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")};
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "opened ahead" : "opened by make");
        {
            // The first container has to be gone before the second is made, hence the inner scope.
            // Its setting is synced as well, so finding none in the second run shows a reset and
            // not a value that was still unsaved.
            const auto first = make(arguments, ahead);
            first->defaults()->set(QStringLiteral("quickEntryHotKey"), QStringLiteral("ctrl+space"));
            first->defaults()->sync();
        }
        const auto second = make(arguments, ahead);
        EXPECT_FALSE(second->defaults()->stringValue(QStringLiteral("quickEntryHotKey")).has_value());
        EXPECT_FALSE(second->openError().has_value());
        // The throw-away workspace is the one asked for, no failure to open.
        EXPECT_FALSE(second->openFailureReason().has_value());
        // Not even the product folder may appear, which is stricter than the absence of a database
        // file.
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("data/Vorlenk"))));
    }
}

TEST_F(AppServicesMakeTest, AnUnopenableWorkspaceFallsBackToMemoryAndKeepsTheError) {
    // A plain file where the product folder belongs.
    QDir().mkpath(dir.file(QStringLiteral("data")));
    // With a file in this place no folder can be created below it, so data/Vorlenk/prod cannot
    // exist. Unlike permission bits, this stops root too.
    QFile blocker(dir.file(QStringLiteral("data/Vorlenk")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "opened ahead" : "opened by make");
        const auto services = make({QStringLiteral("vorlenk")}, ahead);
        ASSERT_TRUE(services->openError().has_value());
        EXPECT_FALSE(services->openError()->isEmpty());
        services->start();
        // The replacement in memory has to work as a workspace: it still delivers a first
        // snapshot.
        EXPECT_TRUE(waitUntil([&] { return services->store().snapshotVersion() >= 1; }));
    }
}

// Each way a workspace fails to open, in the few words the automation's refusal ends with. The stand-in
// that replaces it takes nothing from the shared folder: no capture import, no widget folder.
TEST_F(AppServicesMakeTest, AnUnopenableWorkspaceNamesItsReasonAndLeavesTheSharedFolderAlone) {
    const WorkspaceFolders folders(locations.dataRoot);
    const QString path = folders.databasePath(APIEnvironment::prod);
    const QString folder = QFileInfo(path).absolutePath();
    // The shared folder can be opened while the workspace is still in order, so its absence
    // further down follows from the failed opening and not from a folder that could not be made.
    ASSERT_TRUE(AppServices::openGroupContainer(locations).has_value());
    constexpr QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // A folder needs the execute bits to be entered. Without them its files could not be reached
    // at all, which is another failure than a folder that refuses writes.
    constexpr QFile::Permissions listable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // Held outside the cases so that one lambda can set the failure up and another can end it.
    std::optional<FullDiskFiles> fullDisk;
    // Creates a valid workspace and closes it at once, as the returned database is not kept.
    const auto seed = [&] { AppDatabase::open(APIEnvironment::prod, folders); };
    // The order of the cases matters. The damaged file is removed by its mend, the next case seeds
    // a healthy one, and the read-only folder case then works on that file without seeding. Each
    // mend also has to leave things so that the same spoil can run again for the second pass.
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
        QString reason;
    } cases[] = {
        {"damaged file",
         [&] {
             // A run of x bytes lacks the header text that begins every SQLite database, so the
             // file is refused as no database.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(4096, 'x'));
         },
         [&] { QFile::remove(path); }, QStringLiteral("the workspace file is damaged")},
        {"read-only file",
         [&] {
             seed();
             QFile::setPermissions(path, readable);
         },
         [&] { QFile::setPermissions(path, readable | QFile::WriteOwner); },
         QStringLiteral("the workspace file is read-only")},
        {"read-only folder", [&] { QFile::setPermissions(folder, listable); },
         [&] { QFile::setPermissions(folder, listable | QFile::WriteOwner); },
         QStringLiteral("the workspace folder is read-only")},
        {"full disk",
         [&] {
             // Without the old file, opening has to create and write a new one and so meets the
             // full disk.
             QFile::remove(path);
             fullDisk.emplace(FullDiskFiles::Use::byDefault, FullDiskFiles::Failure::full);
             FullDiskFiles::armed = true;
         },
         [&] { fullDisk.reset(); }, QStringLiteral("the disk is full")},
    };
    for (const auto& c : cases) {
        for (const bool ahead : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (ahead ? ", opened ahead" : ", opened by make"));
            std::unique_ptr<AppServices> services;
            {
                // Permission bits do not hold root back, so the read-only cases would open
                // normally if the tests ran as root.
                const UnprivilegedScope unprivileged(dir.path());
                c.spoil();
                services = make({QStringLiteral("vorlenk")}, ahead);
                // Mended only after make() has returned, so that an opening on the other thread
                // meets the spoiled state too. The checks below therefore read a reason the
                // container has kept, not the present state of the disk.
                c.mend();
            }
            ASSERT_TRUE(services->openError().has_value());
            EXPECT_EQ(services->openFailureReason(), std::optional(c.reason))
                << services->openError()->toStdString();
            // The same call for the shared folder succeeded above, so here the container itself
            // has declined to hold it.
            EXPECT_FALSE(services->groupContainer().has_value());
            EXPECT_EQ(services->captureImport(), nullptr);
        }
    }
}

// A reminder taken into the stand-in workspace would leave its list and be gone at quit: the import stops
// as on a workspace that takes no writes, and the reminder stays in its list.
TEST_F(AppServicesMakeTest, AnUnopenableWorkspaceImportsNoReminder) {
    const QString path = WorkspaceFolders(locations.dataRoot).databasePath(APIEnvironment::prod);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    // The list is a folder holding one calendar file per reminder, plus a displayname file with
    // its title. Its folder name, errands, is the id selected below.
    const QString list = dir.file(QStringLiteral("data/Vorlenk/reminders/errands"));
    ASSERT_TRUE(QDir().mkpath(list));
    const QString milk = QDir(list).filePath(QStringLiteral("milk.ics"));
    const QByteArray todo =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\nUID:milk-1\r\n"
        "SUMMARY:Buy milk\r\nCREATED:20250301T080000Z\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    for (const auto& [name, bytes] :
         {std::pair{milk, todo},
          std::pair{QDir(list).filePath(QStringLiteral("displayname")), QByteArray("Errands")}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const auto services = make({QStringLiteral("vorlenk")}, false);
    ASSERT_TRUE(services->openFailureReason().has_value());
    services->start();
    RemindersImportSettingsStore& settings = services->remindersImportSettings();
    settings.setEnabled(true);
    settings.select(ReminderList{QStringLiteral("errands"), QStringLiteral("Errands"), QString()});
    // With removal chosen, an import that went through would delete milk.ics, so the file still
    // being there means something.
    settings.setAfterImport(ReminderAfterAction::remove);
    const ReminderImportResult result = runTask(services->reminderImport().runImport());
    EXPECT_EQ(result.imported, 0);
    EXPECT_EQ(result.stop, std::optional(ReminderImportResult::Stop::readOnly));
    QFile file(milk);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a reminder merely marked as completed would fail as well.
    EXPECT_EQ(file.readAll(), todo);
}

// A workspace file of the environment holding the tasks given, closed as a run of the program leaves it.
QString seedWorkspace(const AppServices::Locations& locations, const std::vector<TaskItem>& tasks) {
    const WorkspaceFolders folders(locations.dataRoot);
    // The database belongs to this call and closes when it returns, so the caller can open, cut or
    // read the file without a second connection on it.
    const auto database = AppDatabase::open(APIEnvironment::prod, folders);
    database->writer().write([&](Connection& db) {
        // Rows go straight into the table and are marked synced, so they do not look like new
        // local edits.
        for (const TaskItem& task : tasks)
            TableRows::save(db, Synced<TaskItem>{task, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
    });
    return folders.databasePath(APIEnvironment::prod);
}

// The id doubles as the title. Creation lies 400 days back, before either of the trash dates used
// below, which keeps the dates in a possible order.
TaskItem seedTask(const char* id) {
    TaskItem task;
    task.id = ID<TaskItem>(id);
    task.title = QString::fromUtf8(id);
    task.createdAt = task.updatedAt = QDateTime::currentDateTimeUtc().addDays(-400);
    return task;
}

TEST_F(AppServicesMakeTest, TheWritesOfTheStartAreInItsFirstSnapshot) {
    // Trash past its keeping time goes at every start, before the first snapshot is shown.
    TaskItem expired = seedTask("expired");
    expired.isTrashed = true;
    // Trashed 100 days ago, this task is past the keeping time, while the one trashed a day ago is
    // within it.
    expired.rare.set(&TaskRareFields::trashedAt, QDateTime::currentDateTimeUtc().addDays(-100));
    TaskItem trashed = seedTask("trashed");
    trashed.isTrashed = true;
    trashed.rare.set(&TaskRareFields::trashedAt, QDateTime::currentDateTimeUtc().addDays(-1));
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "opened ahead" : "opened by make");
        // Seeded anew for each pass, because the first start has already deleted the expired task
        // from the file.
        seedWorkspace(locations, {seedTask("live"), expired, trashed});
        const auto services = make({QStringLiteral("vorlenk")}, ahead);
        ASSERT_FALSE(services->openError().has_value());
        services->start();
        ASSERT_TRUE(waitUntil([&] { return services->store().snapshotVersion() >= 1; }));
        const WorkspaceSnapshot& snapshot = services->store().snapshot();
        // Two entries here would mean that the snapshot was taken before the expired task was
        // removed.
        ASSERT_EQ(snapshot.trashedTasks.size(), 1u);
        EXPECT_EQ(snapshot.trashedTasks[0].id, trashed.id);
        ASSERT_EQ(snapshot.tasks.size(), 1u);
        EXPECT_EQ(snapshot.tasks[0].id, ID<TaskItem>("live"));
    }
}

TEST_F(AppServicesMakeTest, ADamagedWorkspaceFallsBackToMemoryAndIsLeftAsItWasFound) {
    std::vector<TaskItem> tasks;
    // Enough rows to spread the database over many pages, so that cutting it in half loses real
    // content.
    for (int i = 0; i < 200; ++i)
        tasks.push_back(seedTask(qPrintable(QStringLiteral("task-%1").arg(i))));
    const QString path = seedWorkspace(locations, tasks);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray healthy = file.readAll();
    file.close();
    // Byte 18 of an SQLite header is the write version, 1 for a rollback journal and 2 for
    // write-ahead logging. Opening a file in the latter mode normally puts -wal and -shm files
    // beside it, which is why the checks below look for them.
    ASSERT_EQ(int(healthy[18]), 2) << "a workspace in write-ahead mode, as the program leaves it";
    // The first half keeps the header, so the file still looks like a database and the damage
    // shows only in its missing pages. That is a harder case than a file of x bytes.
    const QByteArray damaged = healthy.left(healthy.size() / 2);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
    file.close();
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "opened ahead" : "opened by make");
        const auto services = make({QStringLiteral("vorlenk")}, ahead);
        ASSERT_TRUE(services->openError().has_value());
        EXPECT_TRUE(services->openError()->contains(path)) << services->openError()->toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The second pass relies on this too: it has to find the same damaged bytes that the first
        // one was given.
        EXPECT_EQ(file.readAll(), damaged);
        file.close();
        for (const char* side : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFile::exists(path + QString::fromLatin1(side))) << side;
        services->start();
        EXPECT_TRUE(waitUntil([&] { return services->store().snapshotVersion() >= 1; }));
        // None of the 200 tasks may turn up, not even those in the half that remains: the
        // replacement starts empty.
        EXPECT_TRUE(services->store().snapshot().tasks.empty());
    }
}

TEST_F(AppServicesMakeTest, TheTokenProviderIsConnectedBeforeTheCompletionRuns) {
    const auto services =
        AppServices::make({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")}, locations);
    bool completed = false;
    services->connectTokenProvider([&] {
        completed = true;
        // Checked inside the completion, since code that runs there may use the auth service at
        // once. An ephemeral run has no stored session, so the service exists without one.
        EXPECT_NE(services->auth(), nullptr);
        EXPECT_FALSE(services->auth()->session().has_value());
    });
    EXPECT_TRUE(waitUntil([&] { return completed; }));
    // The connection starts no sync: that is the account store's, once the completion has run.
    EXPECT_FALSE(services->syncEngine()->isStarted());
    services->syncEngine()->start();
    // Sync ends before the services go, as at quit, and the cycle the start asked for has had its turn.
    for (int round = 0; round < 3; ++round) {
        bool stopped = false;
        // Kept in a named variable, because the coroutine reaches services and stopped through
        // this closure while it is suspended.
        const auto stop = [&]() -> QCoro::Task<> {
            co_await services->stopAndWait();
            stopped = true;
        };
        auto stopping = stop();
        EXPECT_TRUE(waitUntil([&] { return stopped; }));
        settle(50);
    }
}

TEST_F(AppServicesMakeTest, WithoutAnAccountTheSyncEngineCountsCommittedChangesAndStaysIdle) {
    const auto services =
        AppServices::make({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")}, locations);
    const std::shared_ptr<SyncEngine>& engine = services->syncEngine();
    ASSERT_NE(engine, nullptr);
    // The signal and the engine are one object. The cast compares them as the same base type, and
    // this identity is how a committed change reaches the engine's count.
    EXPECT_EQ(services->syncSignal().get(), static_cast<SyncSignal*>(engine.get()));
    // The account engine, which syncs only once a stored session is connected.
    EXPECT_FALSE(engine->isLocalOnly());
    services->start();
    EXPECT_FALSE(engine->isStarted()) << "no sync before the token provider is connected";
    // One applied mutation raises the count from 0 to 1 although the engine has not been started:
    // counting does not depend on sync running.
    services->handler().apply(Mutation::Restore{});
    EXPECT_EQ(engine->pendingChangeCount(), 1);
    EXPECT_FALSE(engine->isRunning());

    bool stopped = false;
    const auto stop = [&]() -> QCoro::Task<> {
        co_await services->stopAndWait();
        stopped = true;
    };
    auto stopping = stop();
    EXPECT_TRUE(waitUntil([&] { return stopped; }));
    // A stop has to complete for an engine that was never started, and must leave it that way.
    EXPECT_FALSE(engine->isStarted());
}

} // namespace
} // namespace vorlenk::test
