/*
 * Takes the notification scheduler through whole program runs. Tasks and reminders are written to
 * a workspace database, launchProgram builds the store, the centre and the scheduler over it, and
 * a fake desktop service on a private bus records what is shown. The database and the schedule
 * file outlast closeProgram, so a second launch finds what the first one left, with a clock the
 * test sets by hand. Results are read in three places: the centre's pending list, the summaries
 * the service received and the sent flag in the database.
 */
#include "VorlenkSystem/NotificationScheduler.h"

#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "support/EventLoop.h"
#include "support/FakeNotificationService.h"
#include "support/LogCapture.h"
#include "support/PrivateSessionBus.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace vorlenk::test {
namespace {

// Berlin goes over to summer time on this day, so 10:00 there is 08:00 UTC.
const QDateTime launch = QDateTime(QDate(2025, 3, 30), QTime(10, 0), QTimeZone("Europe/Berlin")).toUTC();

// A real workspace file, read model and settings, with the desktop's notification service played on a bus
// of the test's own.
class NotificationSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test goes on without a bus.
        if (!bus.isAvailable())
            GTEST_SKIP() << "no dbus-daemon to run a private session bus";
        ASSERT_TRUE(service.registerOn(bus.connect(QStringLiteral("service"))));
        useFolder(QStringLiteral("first"));
    }

    // A workspace, preferences and schedule of their own, in a fresh folder; the program side is closed.
    void useFolder(const QString& name) {
        // The scheduler was built from the store, the settings and the centre and marks reminders
        // through the handler, so it goes first; settings is replaced further down only once it is
        // gone.
        scheduler.reset();
        center.reset();
        handler.reset();
        store.reset();
        folder = dir.file(name);
        QDir().mkpath(folder);
        database = AppDatabase::atPath(folder + QStringLiteral("/workspace.sqlite"), APIEnvironment::prod);
        defaults = UserDefaults::atPath(folder + QStringLiteral("/defaults.json"));
        settings = std::make_unique<NotificationSettingsStore>(defaults);
        // Off by default here, so that only reminders are scheduled until a test turns due alerts
        // on.
        settings->setDueAlertsEnabled(false);
    }

    // The database, defaults and settings stay open, so the next launchProgram carries on in the
    // same folder, as after a restart.
    void closeProgram() {
        scheduler.reset();
        center.reset();
        handler.reset();
        store.reset();
    }

    void putTask(const char* id, bool completed = false) {
        TaskItem task;
        task.id = ID<TaskItem>(id);
        task.title = QStringLiteral("Task ") + QString::fromUtf8(id);
        task.isCompleted = completed;
        if (completed)
            task.completedAt = launch.addDays(-1);
        task.createdAt = launch.addDays(-10);
        task.updatedAt = task.createdAt;
        put(task);
    }

    void putReminder(const QString& id, const char* taskId, const QDateTime& at) {
        Reminder reminder;
        reminder.id = ID<Reminder>(id);
        reminder.taskId = ID<TaskItem>(taskId);
        reminder.scheduledAt = at;
        reminder.createdAt = launch.addDays(-10);
        reminder.updatedAt = reminder.createdAt;
        put(reminder);
    }

    // Rows are saved directly as already synced, past the MutationHandler, so setting up a test
    // makes no mutation.
    template <class Model> void put(const Model& model) {
        database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<Model>{model, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
        });
    }

    // Reads the database and not the store, so the answer doesn't depend on what the store has
    // published. An unknown id reads as not sent.
    bool isSent(const QString& id) {
        const WorkspaceSnapshot snapshot =
            database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
        for (const Reminder& reminder : snapshot.reminders) {
            if (reminder.id.rawValue == id)
                return reminder.isSent;
        }
        return false;
    }

    // Launches the program's side: the read model, the centre over the schedule file and the scheduler.
    void launchProgram() {
        store = std::make_unique<WorkspaceStore>(database, berlin, clock);
        handler = std::make_unique<MutationHandler>(database, std::make_shared<NoSyncSignal>(), clock);
        // Each launch takes a connection name of its own, program1, program2 and so on; the
        // counter runs on across folders.
        center = std::make_unique<SystemNotificationCenter>(
            schedulePath(), clock,
            std::make_unique<DesktopNotifications>(bus.connect(QStringLiteral("program%1").arg(++launches))));
        scheduler = std::make_unique<NotificationScheduler>(
            *store, *settings, *center, QStringLiteral("prod"), clock, berlin,
            [this](const ID<Reminder>& id) { handler->apply(Mutation::MarkReminderSent{id}); });
        // The scheduler starts only after the first snapshot, or it would reconcile against a read
        // model that is still empty.
        store->start();
        ASSERT_TRUE(waitUntil([&] { return store->snapshotVersion() >= 1; }));
        scheduler->start();
    }

    // useFolder creates the folder but not prod inside it.
    QString schedulePath() const { return folder + QStringLiteral("/prod/notifications.json"); }

    std::vector<QString> summaries() const {
        std::vector<QString> result;
        for (const auto& shown : service.shown)
            result.push_back(shown.summary);
        return result;
    }

    // Members are destroyed from the last to the first, so the scheduler, centre, handler and
    // store are gone before the database, the bus and the folder they work on.
    TempDir dir;
    QString folder;
    int launches = 0;
    PrivateSessionBus bus;
    FakeNotificationService service;
    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(launch);
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<UserDefaults> defaults;
    std::unique_ptr<NotificationSettingsStore> settings;
    std::unique_ptr<WorkspaceStore> store;
    std::unique_ptr<MutationHandler> handler;
    std::unique_ptr<SystemNotificationCenter> center;
    std::unique_ptr<NotificationScheduler> scheduler;
};

TEST_F(NotificationSchedulerTest, RemindersThatCameDueWhileAwayAreShownAtLaunchAndOnlyThenMarkedSent) {
    struct Case {
        const char* label;
        int late;
        bool refuse;
        std::vector<QString> shown;
        bool sent;
    };
    // Three and four lie on either side of the limit: three late reminders are shown one by one,
    // four become a single summary, and all four still have to be marked sent.
    const std::vector<Case> cases = {
        {"one late reminder", 1, false, {"Task t"}, true},
        {"a handful, one each", 3, false, {"Task t", "Task t", "Task t"}, true},
        {"past a handful, one summary", 4, false, {"4 reminders"}, true},
        {"the service refuses", 1, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        useFolder(QString::fromUtf8(c.label));
        // The service outlives useFolder, so what it showed in the case before must be cleared by
        // hand.
        service.shown.clear();
        service.refuse = c.refuse;
        putTask("t");
        QStringList ids;
        for (int i = 0; i < c.late; ++i) {
            ids.append(QStringLiteral("late%1").arg(i));
            // Each reminder is an hour later than the one before: late0 was due at 09:00 in
            // Berlin, late3 at 06:00.
            putReminder(ids.back(), "t", launch.addSecs(-3600 * (i + 1)));
        }
        launchProgram();
        // The refused hand-over is answered too; wait for the answer either way.
        ASSERT_TRUE(waitUntil([&] { return center->inFlight().isEmpty(); }));
        // Leaves time for a surplus notification or a wrong mark to turn up before the exact
        // comparison and the check for not sent.
        settle();
        EXPECT_EQ(summaries(), c.shown);
        for (const QString& id : ids) {
            SCOPED_TRACE(id.toStdString());
            if (c.sent)
                EXPECT_TRUE(waitUntil([&] { return isSent(id); }));
            else
                EXPECT_FALSE(isSent(id));
        }
        closeProgram();
    }
}

TEST_F(NotificationSchedulerTest, FutureRemindersWaitInTheScheduleAndSurviveARestart) {
    putTask("t");
    putTask("done", true);
    putReminder(QStringLiteral("soon"), "t", launch.addSecs(600));
    // Due at the same moment as "soon", but its task is completed, so it must stay out of the
    // schedule.
    putReminder(QStringLiteral("ofClosedTask"), "done", launch.addSecs(600));
    launchProgram();
    ASSERT_EQ(center->pending().size(), 1u);
    // The id is made of the environment, the kind and the reminder's own id.
    EXPECT_EQ(center->pending()[0].id, QStringLiteral("prod:reminder:soon"));
    EXPECT_TRUE(service.shown.empty());
    {
        // Reconciling follows almost every change: its summary is for developers, at debug level only.
        const LogCapture log;
        // Nothing has changed since the launch, so only the first count is above zero.
        EXPECT_EQ(scheduler->reconcile(), (NotificationScheduler::Summary{1, 0, 0, 0}));
        EXPECT_EQ(log.aboveDebug().filter(QStringLiteral("reconciled")), QStringList());
        EXPECT_EQ(log.containing(QStringLiteral("Notifications reconciled")).size(), 1);
    }
    closeProgram();
    ASSERT_TRUE(QFile::exists(schedulePath()));

    // The program was not running when the time came: the next launch shows it and marks it sent.
    clock->set(launch.addSecs(3600));
    launchProgram();
    ASSERT_TRUE(waitUntil([&] { return isSent(QStringLiteral("soon")); }));
    // The reminder is both in the schedule file and overdue in the database, yet it must be shown
    // once only.
    EXPECT_EQ(summaries(), std::vector<QString>{"Task t"});
    // This one is overdue by now as well; its completed task keeps it from being shown or marked.
    EXPECT_FALSE(isSent(QStringLiteral("ofClosedTask")));
    EXPECT_TRUE(center->pending().empty());
}

// A change that brings back many reminders at once (a restore from the Trash, an undo) schedules them
// with one write of the schedule file: it is written on the window's thread and waits for the disk.
TEST_F(NotificationSchedulerTest, ManyRemindersAreScheduledByOneWriteOfTheSchedule) {
    constexpr int reminders = 40;
    putTask("t");
    // Due one second apart, from 600 to 639 seconds after the launch, so all lie ahead and none is
    // shown at once.
    for (int n = 0; n < reminders; ++n)
        putReminder(QStringLiteral("r%1").arg(n), "t", launch.addSecs(600 + n));
    const QString prod = QFileInfo(schedulePath()).absolutePath();
    // inotify can only watch a directory that exists, and the watch must be in place before the
    // launch writes the schedule.
    ASSERT_TRUE(QDir().mkpath(prod));
    // Non-blocking, so that the read loop below ends once the events are drained instead of
    // waiting for more.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The folder is watched because the file does not exist yet. A file renamed into place reports
    // IN_MOVED_TO, one written in place IN_CLOSE_WRITE, so either way of saving is counted.
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(prod).constData(), IN_MOVED_TO | IN_CLOSE_WRITE),
              0);
    launchProgram();
    ASSERT_TRUE(waitUntil([&] { return center->pending().size() == size_t(reminders); }));
    // This second pass comes before the events are counted, so a needless write by it would show
    // up too.
    EXPECT_EQ(scheduler->reconcile().added, 0) << "every reminder was scheduled";
    int writes = 0;
    // Room for 64 events with names of the greatest length, aligned because the bytes are read as
    // inotify_event.
    alignas(inotify_event) char events[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (qsizetype got; (got = ::read(watch, events, sizeof events)) > 0;)
        for (qsizetype at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // The name is padded with zero bytes, and building the QByteArray from a pointer stops
            // at the first. Other names, such as that of a temporary file, are not counted.
            if (event->len && QByteArray(event->name) == QFileInfo(schedulePath()).fileName().toUtf8())
                ++writes;
            // Events vary in size: with a 16-byte header and a len of 32, the next one begins 48
            // bytes on.
            at += qsizetype(sizeof(inotify_event) + event->len);
        }
    ::close(watch);
    EXPECT_EQ(writes, 1);
}

TEST_F(NotificationSchedulerTest, DueAlertsFollowTheSettings) {
    TaskItem due;
    due.id = ID<TaskItem>("due");
    due.title = QStringLiteral("Pay rent");
    due.dueDate = DayDate{2025, 3, 31};
    due.createdAt = launch;
    due.updatedAt = launch;
    put(due);
    launchProgram();
    // The task is due tomorrow, but useFolder turned the alerts off.
    EXPECT_TRUE(center->pending().empty());
    // Changed while the program runs: the scheduler has to notice by itself, as the test neither
    // relaunches nor calls reconcile.
    settings->setDueAlertsEnabled(true);
    ASSERT_TRUE(waitUntil([&] { return center->pending().size() == 1; }));
    const PendingNotification alert = center->pending()[0];
    // The id names the day and not the task.
    EXPECT_EQ(alert.id, QStringLiteral("prod:due:2025-03-31"));
    // Worded for the moment it fires: at launch the task is still due tomorrow.
    EXPECT_EQ(alert.title, QStringLiteral("Due today"));
    EXPECT_EQ(alert.body, QStringLiteral("Pay rent"));
    // Nine in the morning in Berlin on the due day, 23 hours after the launch.
    EXPECT_EQ(alert.fireAt, QDateTime(QDate(2025, 3, 31), QTime(9, 0), QTimeZone("Europe/Berlin")));
}

} // namespace
} // namespace vorlenk::test
