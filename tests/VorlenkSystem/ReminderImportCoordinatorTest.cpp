#include "VorlenkSystem/ReminderImportCoordinator.h"

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkSystem/FolderReminderSource.h"
#include "support/EventLoop.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/RunTask.h"
#include "support/TempDir.h"
#include "support/UnprivilegedScope.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vorlenk::test {
namespace {

const QDateTime importLaunch =
    QDateTime(QDate(2025, 3, 30), QTime(10, 0), QTimeZone("Europe/Berlin")).toUTC();

QByteArray todo(const QByteArray& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\n" + body +
           "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// A real workspace file, read model, mutation handler and preferences; the reminders are a folder of
// iCalendar to-do files written by hand, as a calendar sync tool leaves them.
class ReminderImportCoordinatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::prod);
        store = std::make_unique<WorkspaceStore>(database, berlin, clock);
        handler = std::make_unique<MutationHandler>(database, std::make_shared<NoSyncSignal>(), clock);
        store->start();
        ASSERT_TRUE(waitUntil([&] { return store->snapshotVersion() >= 1; }));
        defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
        settings = std::make_unique<RemindersImportSettingsStore>(defaults);
        source = std::make_shared<FolderReminderSource>(root(), berlin, clock);
        coordinator = std::make_unique<ReminderImportCoordinator>(
            source, *settings,
            [this](const CaptureRequest& request, const CaptureImportExtras& extras) {
                return handler->importCapture(request, extras, *store);
            },
            clock, berlin, std::chrono::milliseconds(30));
        writeList("errands", "Errands");
        writeTodo("errands/milk.ics", "UID:milk-1\r\nSUMMARY:Buy milk\r\nCREATED:20250301T080000Z\r\n");
        writeTodo("errands/parcel.ics", "UID:parcel-2\r\nSUMMARY:Post the "
                                        "parcel\r\nDUE;VALUE=DATE:20250402\r\nCREATED:20250302T080000Z\r\n");
        writeTodo(
            "errands/bins.ics",
            "UID:bins-3\r\nSUMMARY:Put the bins out\r\nRRULE:FREQ=WEEKLY\r\nCREATED:20250303T080000Z\r\n");
    }

    QString root() const { return dir.file(QStringLiteral("reminders")); }
    QString file(const char* name) const { return QDir(root()).filePath(QString::fromUtf8(name)); }
    void writeList(const char* id, const char* title) {
        QDir().mkpath(file(id));
        QFile out(file(id) + QStringLiteral("/displayname"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(title);
    }
    void writeTodo(const char* name, const QByteArray& body) {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(todo(body));
    }
    void choose(const char* id, const char* title, ReminderAfterAction after) {
        settings->setEnabled(true);
        settings->select(ReminderList{QString::fromUtf8(id), QString::fromUtf8(title), QString()});
        settings->setAfterImport(after);
    }
    ReminderImportResult run(std::optional<QDateTime> deadline = std::nullopt) {
        const ReminderImportResult result = runTask(coordinator->runImport(deadline));
        settle(50);
        return result;
    }
    QStringList inboxTitles() {
        QStringList titles;
        const WorkspaceSnapshot snapshot =
            database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
        for (const TaskItem& task : snapshot.tasks)
            if (task.isInInbox)
                titles << task.title;
        titles.sort();
        return titles;
    }
    QByteArray text(const char* name) const {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    TempDir dir;
    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(importLaunch);
    std::shared_ptr<AppDatabase> database;
    std::unique_ptr<WorkspaceStore> store;
    std::unique_ptr<MutationHandler> handler;
    std::shared_ptr<UserDefaults> defaults;
    std::unique_ptr<RemindersImportSettingsStore> settings;
    std::shared_ptr<FolderReminderSource> source;
    std::unique_ptr<ReminderImportCoordinator> coordinator;
};

ReminderImportResult result(qint64 imported, qint64 skipped, qint64 failures = 0,
                            std::optional<ReminderImportResult::Stop> stop = std::nullopt) {
    return {imported, skipped, failures, stop};
}

TEST_F(ReminderImportCoordinatorTest, NothingHappensUntilTheImportIsOnAndAListIsChosen) {
    const LogCapture log;
    EXPECT_EQ(run(), result(0, 0, 0, ReminderImportResult::Stop::inactive));
    settings->setEnabled(true);
    EXPECT_EQ(run(), result(0, 0, 0, ReminderImportResult::Stop::inactive));
    settings->setEnabled(false);
    settings->select(ReminderList{"errands", "Errands", ""});
    EXPECT_EQ(run(), result(0, 0, 0, ReminderImportResult::Stop::inactive));
    EXPECT_TRUE(log.containing(QStringLiteral("Reminders import")).isEmpty());
    EXPECT_TRUE(inboxTitles().isEmpty());
}

// Each after-import choice, run twice: the second run finds the same reminders (or none) and never
// adds a second task. A repeating reminder is always left where it is.
struct AfterImportCase {
    ReminderAfterAction after;
    ReminderImportResult first;
    ReminderImportResult second;
    QStringList filesAfter;
    bool milkCompleted;
};

class ReminderImportAfterActionTest : public ReminderImportCoordinatorTest,
                                      public ::testing::WithParamInterface<AfterImportCase> {};

TEST_P(ReminderImportAfterActionTest, TheChoiceIsHonouredAndARerunAddsNothing) {
    const AfterImportCase& c = GetParam();
    choose("errands", "Errands", c.after);
    EXPECT_EQ(run(), c.first);
    EXPECT_EQ(inboxTitles(), (QStringList{"Buy milk", "Post the parcel", "Put the bins out"}));
    EXPECT_EQ(QDir(file("errands")).entryList(QDir::Files, QDir::Name), c.filesAfter);
    EXPECT_EQ(text("errands/milk.ics").contains("STATUS:COMPLETED"), c.milkCompleted);
    EXPECT_FALSE(text("errands/bins.ics").contains("STATUS:COMPLETED"));
    const LogCapture log;
    EXPECT_EQ(run(), c.second);
    EXPECT_EQ(inboxTitles(), (QStringList{"Buy milk", "Post the parcel", "Put the bins out"}));
    // Meeting only reminders imported before is no news.
    EXPECT_TRUE(log.containing(QStringLiteral("Reminders import:")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ReminderImportAfterActionTest,
    ::testing::Values(
        AfterImportCase{
            ReminderAfterAction::remove, result(3, 0), result(0, 1), {"bins.ics", "displayname"}, false},
        AfterImportCase{ReminderAfterAction::complete,
                        result(3, 0),
                        result(0, 1),
                        {"bins.ics", "displayname", "milk.ics", "parcel.ics"},
                        true},
        AfterImportCase{ReminderAfterAction::leave,
                        result(3, 0),
                        result(0, 3),
                        {"bins.ics", "displayname", "milk.ics", "parcel.ics"},
                        false}),
    [](const ::testing::TestParamInfo<AfterImportCase>& info) {
        return toRaw(info.param.after).toStdString();
    });

TEST_F(ReminderImportCoordinatorTest, ARefusedDeleteCompletesAndAFailedAfterActionIsRetried) {
    choose("errands", "Errands", ReminderAfterAction::remove);
    const UnprivilegedScope unprivileged(dir.path());
    // The list takes no new files and loses none, yet its files can still be rewritten.
    ASSERT_EQ(::chmod(QFile::encodeName(file("errands")).constData(), 0555), 0);
    const LogCapture log;
    EXPECT_EQ(run(), result(3, 0));
    EXPECT_EQ(log.containing(QStringLiteral("Delete refused, marking completed")).size(), 2);
    EXPECT_TRUE(text("errands/milk.ics").contains("STATUS:COMPLETED"));
    EXPECT_TRUE(text("errands/parcel.ics").contains("STATUS:COMPLETED"));

    // A file that can be neither deleted nor rewritten: the task is there, the failure counted, and the
    // next run counts the reminder as already there and tries again.
    ASSERT_EQ(::chmod(QFile::encodeName(file("errands")).constData(), 0755), 0);
    writeTodo("errands/stuck.ics", "UID:stuck-4\r\nSUMMARY:Stuck\r\nCREATED:20250304T080000Z\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(file("errands/stuck.ics")).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file("errands")).constData(), 0555), 0);
    EXPECT_EQ(run(), result(1, 1, 1));
    EXPECT_TRUE(inboxTitles().contains(QStringLiteral("Stuck")));
    EXPECT_EQ(log.containing(QStringLiteral("Reminder after-action failed")).size(), 1);
    EXPECT_EQ(run(), result(0, 2, 1));
    ASSERT_EQ(::chmod(QFile::encodeName(file("errands")).constData(), 0755), 0);
}

TEST_F(ReminderImportCoordinatorTest, AListIsFoundByItsTitleOrReportedGone) {
    choose("old-id", "Errands", ReminderAfterAction::leave);
    // Recreated under another folder name: found by its title and chosen anew.
    EXPECT_EQ(run(), result(3, 0));
    EXPECT_EQ(settings->list()->id, QStringLiteral("errands"));

    choose("gone", "Gone", ReminderAfterAction::leave);
    const LogCapture log;
    EXPECT_EQ(run(), result(0, 0, 0, ReminderImportResult::Stop::sourceFailed));
    EXPECT_EQ(log.containing(QStringLiteral("The Reminders import list is gone; nothing imported")).size(),
              1);
    EXPECT_EQ(settings->list()->id, QStringLiteral("gone"));
    try {
        runTask(coordinator->importNow());
        ADD_FAILURE() << "importNow did not throw";
    } catch (const ReminderImportError& error) {
        EXPECT_EQ(error, ReminderImportError::listUnavailable());
    }
    EXPECT_FALSE(coordinator->lastSourceFailure());
}

TEST_F(ReminderImportCoordinatorTest, ACreatedListIsChosenAndListedWithTheOthers) {
    const ReminderList made = runTask(coordinator->createList(QStringLiteral("Vorlenk")));
    EXPECT_EQ(made.title, QStringLiteral("Vorlenk"));
    EXPECT_EQ(settings->list(), made);
    const std::vector<ReminderList> lists = runTask(coordinator->lists());
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[0] == made || lists[1] == made);
    // Asked twice, it makes a second list of the same name.
    EXPECT_NE(runTask(coordinator->createList(QStringLiteral("Vorlenk"))).id, made.id);
    // The new list is empty: nothing to import, nothing to report.
    settings->setEnabled(true);
    EXPECT_EQ(run(), result(0, 0));
}

TEST_F(ReminderImportCoordinatorTest, APassedDeadlineStopsBeforeTheFirstReminder) {
    choose("errands", "Errands", ReminderAfterAction::leave);
    EXPECT_EQ(run(importLaunch.addSecs(-1)), result(0, 0, 0, ReminderImportResult::Stop::interrupted));
    EXPECT_TRUE(inboxTitles().isEmpty());
    // With nothing to import a deadline changes nothing.
    writeList("empty", "Empty");
    choose("empty", "Empty", ReminderAfterAction::leave);
    EXPECT_EQ(run(importLaunch.addSecs(-1)), result(0, 0));
}

TEST_F(ReminderImportCoordinatorTest, AReadOnlyWorkspaceStopsTheRunAndLeavesEveryReminderInItsList) {
    choose("errands", "Errands", ReminderAfterAction::remove);
    // The workspace file stops taking writes while open: SQLite refuses each one as read-only.
    const auto setReadOnly = [&](bool readOnly) {
        database->writer().writeWithoutTransaction([&](Connection& db) {
            db.execute(readOnly ? QStringLiteral("PRAGMA query_only = ON")
                                : QStringLiteral("PRAGMA query_only = OFF"));
        });
    };
    setReadOnly(true);
    const LogCapture log;
    EXPECT_EQ(run(), result(0, 0, 0, ReminderImportResult::Stop::readOnly));
    EXPECT_EQ(log.containing(QStringLiteral("Could not import a reminder")).size(), 0);
    EXPECT_EQ(log.containing(QStringLiteral("stop readOnly")).size(), 1);
    setReadOnly(false);
    EXPECT_TRUE(inboxTitles().isEmpty());
    // Nothing was imported, so no reminder was deleted or completed.
    EXPECT_EQ(QDir(file("errands")).entryList(QDir::Files, QDir::Name),
              (QStringList{"bins.ics", "displayname", "milk.ics", "parcel.ics"}));
    EXPECT_FALSE(text("errands/milk.ics").contains("STATUS:COMPLETED"));
    // Writable again, the next run imports them all.
    EXPECT_EQ(run(), result(3, 0));
    EXPECT_EQ(inboxTitles(), (QStringList{"Buy milk", "Post the parcel", "Put the bins out"}));
}

TEST_F(ReminderImportCoordinatorTest, TriggersWaitForTheLaunchImportAndStoreChangesAreDebounced) {
    choose("errands", "Errands", ReminderAfterAction::leave);
    std::vector<ReminderImportResult> runs;
    QObject::connect(coordinator.get(), &ReminderImportCoordinator::imported,
                     [&](const ReminderImportResult& made) { runs.push_back(made); });
    coordinator->activated();
    coordinator->storeChanged();
    EXPECT_FALSE(coordinator->isOpen());
    coordinator->openAfter(std::chrono::milliseconds(20));
    ASSERT_TRUE(waitUntil([&] { return runs.size() == 1; }));
    EXPECT_EQ(runs[0], result(3, 0));

    writeTodo("errands/new.ics", "UID:new-5\r\nSUMMARY:New one\r\nCREATED:20250305T080000Z\r\n");
    // A burst of changes is one import.
    coordinator->storeChanged();
    coordinator->storeChanged();
    coordinator->storeChanged();
    runTask(coordinator->waitForScheduledImport());
    // A second import of the burst would have been told by the time what was posted before has run.
    ASSERT_TRUE(postedEventsRun());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], result(1, 3));
    coordinator->activated();
    ASSERT_TRUE(waitUntil([&] { return runs.size() == 3; }));
    EXPECT_EQ(runs[2], result(0, 4));
}

// A coordinator that goes away mid-import lets that run finish first, stopped before its next reminder:
// whoever awaits it gets its result and nothing of the run is left behind to resume on a coordinator
// that is gone. Nobody is told of the run.
TEST_F(ReminderImportCoordinatorTest, GoingAwayMidImportStopsTheRunAndLetsItFinish) {
    choose("errands", "Errands", ReminderAfterAction::leave);
    int told = 0;
    QObject::connect(coordinator.get(), &ReminderImportCoordinator::imported, [&] { ++told; });
    std::optional<ReminderImportResult> got;
    const auto await = [](ReminderImportCoordinator& from,
                          std::optional<ReminderImportResult>& out) -> QCoro::Task<> {
        out = co_await from.runImport();
    };
    const QCoro::Task<> waiting = await(*coordinator, got);
    // The run begins on the next turn and waits for the source's thread.
    QCoreApplication::processEvents();
    coordinator.reset();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, result(0, 0, 0, ReminderImportResult::Stop::interrupted));
    EXPECT_EQ(told, 0);
    settle(50);
    EXPECT_TRUE(inboxTitles().isEmpty());
}

} // namespace
} // namespace vorlenk::test
