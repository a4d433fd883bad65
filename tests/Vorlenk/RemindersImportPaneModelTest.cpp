/*
 * Runs the import pane against a temporary folder of lists and a real workspace database, with no
 * window. A choice in the pane goes through the bridge to the coordinator, which reads the folder
 * source and hands each capture to the mutation handler; the tests then read the inbox back from
 * the database. The pane and the coordinator share one settings store, so the tests can set or
 * check a choice there as well as through the pane. Calls that return a task are driven by
 * runTask, while work started by the switch is waited for by polling.
 */
#include "VorlenkUI/Settings/RemindersImportPaneModel.h"

#include "Vorlenk/ReminderImportBridge.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkSystem/FolderReminderSource.h"
#include "support/EventLoop.h"
#include "support/RunTask.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The Reminders Import pane over the real import: a workspace file, its read model and mutation
// handler, the preferences, and a folder of iCalendar to-do lists as a calendar sync tool keeps them.
class RemindersImportPaneModelTest : public ::testing::Test {
protected:
    // Built from the bottom up, as each part takes the ones before it. The coordinator and the
    // pane are handed the settings by dereferencing their pointer, so that object has to exist
    // first.
    void SetUp() override {
        database = AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::prod);
        store = std::make_unique<WorkspaceStore>(database, berlin, clock);
        handler = std::make_unique<MutationHandler>(database, std::make_shared<NoSyncSignal>(), clock);
        store->start();
        // The import callback passes the store along, so its first snapshot has to be in before a
        // test can import.
        ASSERT_TRUE(waitUntil([&] { return store->snapshotVersion() >= 1; }));
        settings = std::make_unique<RemindersImportSettingsStore>(defaults);
        source = std::make_shared<FolderReminderSource>(dir.file(QStringLiteral("reminders")), berlin, clock);
        coordinator = std::make_unique<ReminderImportCoordinator>(
            source, *settings,
            [this](const CaptureRequest& request, const CaptureImportExtras& extras) {
                return handler->importCapture(request, extras, *store);
            },
            clock, berlin, std::chrono::milliseconds(30));
        bridge = std::make_unique<ReminderImportBridge>(*coordinator);
        pane = std::make_unique<RemindersImportPaneModel>(*settings, *bridge, std::function<void()>{});
    }
    // The pane goes first, then a short settle lets work it had queued run out while the bridge,
    // coordinator and handler still exist.
    void TearDown() override {
        pane.reset();
        settle(50);
    }

    QString folder(const QString& id) const { return dir.file(QStringLiteral("reminders/") + id); }
    // A list is a directory named by its id, with its title in a file called "displayname".
    // Calling this again for the same id replaces the title.
    void writeList(const QString& id, const QString& title) {
        QDir().mkpath(folder(id));
        QFile out(folder(id) + QStringLiteral("/displayname"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(title.toUtf8());
    }
    // The directory must exist already, since opening a file for writing does not create it: call
    // writeList first. The name serves as both file name and UID, and the title is written without
    // any escaping.
    void writeTodo(const QString& id, const QString& name, const QByteArray& title) {
        QFile out(folder(id) + u'/' + name + QStringLiteral(".ics"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\nUID:" +
                  name.toUtf8() + "\r\nSUMMARY:" + title + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    }
    // Reads the database directly, so it does not depend on the store having caught up. Sorting
    // makes the comparison independent of the order of import.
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

    // Declared first because the defaults path below is built from it. Members are destroyed in
    // reverse order, so the folder outlives everything that has files in it.
    TempDir dir;
    Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    // Begins at 08:00 UTC on the day Berlin changes to summer time; the change is already past, so
    // the local time is 10:00.
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2025, 3, 30), QTime(8, 0), QTimeZone::utc()));
    std::shared_ptr<AppDatabase> database;
    std::unique_ptr<WorkspaceStore> store;
    std::unique_ptr<MutationHandler> handler;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    std::unique_ptr<RemindersImportSettingsStore> settings;
    std::shared_ptr<FolderReminderSource> source;
    std::unique_ptr<ReminderImportCoordinator> coordinator;
    std::unique_ptr<ReminderImportBridge> bridge;
    std::unique_ptr<RemindersImportPaneModel> pane;
};

TEST_F(RemindersImportPaneModelTest, OffAtFirstOnlyTheSwitchShowsAndNothingIsRead) {
    writeList(QStringLiteral("errands"), QStringLiteral("Errands"));
    EXPECT_FALSE(pane->toggleOn());
    EXPECT_FALSE(pane->showsListSections());
    EXPECT_FALSE(pane->showsDenied());
    // The "None" row is there before any list has been read.
    EXPECT_EQ(pane->listOptions(), QStringList{QStringLiteral("None")});
    runTask(pane->refresh(false));
    // The folders need no permission: the lists are read, but nothing is imported while off.
    EXPECT_EQ(pane->access(), ReminderAccess::granted);
    EXPECT_EQ(pane->listOptions(), (QStringList{QStringLiteral("None"), QStringLiteral("Errands")}));
    EXPECT_FALSE(pane->showsListSections());
    EXPECT_TRUE(inboxTitles().isEmpty());
}

TEST_F(RemindersImportPaneModelTest, SwitchingOnLoadsTheListsAndAChosenListImportsAtOnce) {
    writeList(QStringLiteral("errands"), QStringLiteral("Errands"));
    writeTodo(QStringLiteral("errands"), QStringLiteral("milk-1"), "Buy milk");
    pane->setToggleOn(true);
    // The switch starts its reading without handing back a task to run, so the test polls until
    // "None" and the one list are there.
    ASSERT_TRUE(waitUntil([&] { return pane->listOptions().size() == 2; }));
    EXPECT_TRUE(settings->isEnabled());
    EXPECT_TRUE(pane->toggleOn());
    EXPECT_TRUE(pane->showsListSections());
    EXPECT_EQ(pane->selectedList(), 0);
    EXPECT_TRUE(pane->showsCreateList());

    runTask(pane->chooseList(1));
    // Options are one ahead of the lists because of "None": option 1 is lists()[0].
    EXPECT_EQ(settings->list()->id, pane->lists()[0].id);
    EXPECT_EQ(pane->selectedList(), 1);
    ASSERT_TRUE(waitUntil([&] { return inboxTitles() == QStringList{QStringLiteral("Buy milk")}; }));
    EXPECT_EQ(pane->failure(), std::nullopt);

    // "None" clears the choice and still runs an import, which then reads nothing.
    runTask(pane->chooseList(0));
    EXPECT_FALSE(settings->list().has_value());
    EXPECT_EQ(pane->failure(), std::nullopt);

    pane->setToggleOn(false);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_FALSE(pane->showsListSections());
}

TEST_F(RemindersImportPaneModelTest, CreatingTheProductsListChoosesItAndHidesTheButton) {
    settings->setEnabled(true);
    writeList(QStringLiteral("vorlenk-lower"), QStringLiteral("vorlenk"));
    runTask(pane->refresh(false));
    // Only the exact title counts.
    EXPECT_TRUE(pane->showsCreateList());
    runTask(pane->createList());
    ASSERT_TRUE(settings->list().has_value());
    EXPECT_EQ(settings->list()->title, QStringLiteral("Vorlenk"));
    EXPECT_FALSE(pane->showsCreateList());
    EXPECT_EQ(pane->listOptions().size(), 3);
    // Finds the option through the selected index, so the check holds wherever the new list is
    // placed among the three.
    EXPECT_EQ(pane->listOptions()[pane->selectedList()], QStringLiteral("Vorlenk"));
    EXPECT_EQ(pane->failure(), std::nullopt);
}

TEST_F(RemindersImportPaneModelTest, AListThatIsGoneIsDroppedOrFailsUntilAnotherIsChosen) {
    settings->setEnabled(true);
    writeList(QStringLiteral("errands"), QStringLiteral("Errands"));
    writeList(QStringLiteral("home"), QStringLiteral("Home"));
    runTask(pane->refresh(false));
    ASSERT_EQ(pane->listOptions().size(), 3);
    // Looked up by title so the test does not depend on the order in which the folders are read.
    const int errands = int(pane->listOptions().indexOf(QStringLiteral("Errands")));
    runTask(pane->chooseList(errands));
    ASSERT_TRUE(settings->list().has_value());

    // Chosen from a list read before it went: the import says so under the picker.
    ASSERT_TRUE(QDir(folder(QStringLiteral("errands"))).removeRecursively());
    // The pane has not refreshed since the folder went, so the old index still names the vanished
    // list and the choice reaches the import.
    runTask(pane->chooseList(errands));
    ASSERT_TRUE(pane->failure().has_value());
    EXPECT_EQ(*pane->failure(), QStringLiteral("That Reminders list is no longer there. Choose another."));

    // The next refresh drops the vanished choice, and its import clears the failure.
    runTask(pane->refresh(true));
    EXPECT_FALSE(settings->list().has_value());
    EXPECT_EQ(pane->failure(), std::nullopt);
    EXPECT_EQ(pane->listOptions(), (QStringList{QStringLiteral("None"), QStringLiteral("Home")}));
}

TEST_F(RemindersImportPaneModelTest, TheAfterImportPickerOffersDeleteAndCompleteOnly) {
    EXPECT_EQ(pane->afterImportOptions(),
              (QStringList{QStringLiteral("Delete the reminder"), QStringLiteral("Mark it completed")}));
    pane->chooseAfterImport(1);
    EXPECT_EQ(settings->afterImport(), ReminderAfterAction::complete);
    EXPECT_EQ(pane->selectedAfterImport(), 1);
    pane->chooseAfterImport(0);
    EXPECT_EQ(settings->afterImport(), ReminderAfterAction::remove);
    // The stored text is "delete" although the enumerator is called remove. Saved preferences
    // depend on this word, so renaming one must not change the other.
    EXPECT_EQ(defaults->stringValue(RemindersImportSettingsStore::afterImportKey), QStringLiteral("delete"));
    // Leaving a reminder alone is never offered; stored, the picker shows no choice.
    settings->setAfterImport(ReminderAfterAction::leave);
    EXPECT_EQ(pane->selectedAfterImport(), -1);
    // Only 0 and 1 are options here; an index beyond them is ignored and the stored setting stays
    // as it was.
    pane->chooseAfterImport(2);
    EXPECT_EQ(settings->afterImport(), ReminderAfterAction::leave);
}

} // namespace
} // namespace vorlenk::test
