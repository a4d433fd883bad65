/*
 * Builds the whole application over temporary folders and checks how its parts work together:
 * launch and quit, links handed over as arguments, widget requests, the reminders import,
 * appearance, menus, the tray and the launcher's actions. Tests that need data to outlive a run
 * launch without "--ephemeral" and let one application end before the next starts over the same
 * folders. Much of the work finishes later on the event loop, so the tests first wait for the
 * store's first snapshot where they depend on it, then poll with waitUntil() for the outcome.
 */
#include "Vorlenk/AppEnvironment.h"

#include "VorlenkIntents/AddTaskIntent.h"
#include "VorlenkIntents/CompleteTaskIntent.h"
#include "VorlenkUI/Model/KeyCommands.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPalette>
#include <QTextStream>
#include <QWindow>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The application as main() builds it, over folders of the test's own.
class AppEnvironmentTest : public ::testing::Test {
public:
    TempDir dir;
    AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                     dir.file(QStringLiteral("config/defaults.json")),
                                     dir.file(QStringLiteral("config/ephemeral.json"))};

    // Each call makes a separate application over the same locations, so what a run without
    // "--ephemeral" stores is there for the next call in the same test.
    std::unique_ptr<AppEnvironment> launch(const QStringList& arguments) {
        return std::make_unique<AppEnvironment>(AppServices::make(arguments, locations));
    }
};

TEST_F(AppEnvironmentTest, AnUnopenableWorkspaceIsReportedInTheWindowsAlert) {
    QDir().mkpath(dir.file(QStringLiteral("data")));
    // An ordinary file takes the path where the workspace needs a folder, so opening the workspace
    // has to fail.
    QFile blocker(dir.file(QStringLiteral("data/Vorlenk")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto app = launch({QStringLiteral("vorlenk")});
    const std::optional<QString> openError = app->services().openError();
    ASSERT_TRUE(openError.has_value());
    const QString alert = app->stores().actions().lastError();
    // The alert is checked from both ends: the fixed sentence first, then the reason exactly as
    // openError() gives it.
    EXPECT_TRUE(alert.startsWith(
        QStringLiteral("Your workspace could not be opened, so changes made now will not be saved. ")));
    EXPECT_TRUE(alert.endsWith(*openError));
    EXPECT_TRUE(app->window().model().notices().errorShown());
}

TEST_F(AppEnvironmentTest, AWorkspaceThatOpensRaisesNoAlert) {
    const auto app = launch({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")});
    EXPECT_FALSE(AppEnvironment::databaseUnavailableMessage(app->services()).has_value());
    EXPECT_TRUE(app->stores().actions().lastError().isEmpty());
}

TEST_F(AppEnvironmentTest, HandedOverLinksAreOpenedInOrderAndShowTheWindow) {
    const auto app = launch({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")});
    ASSERT_TRUE(waitUntil([&] { return app->services().store().snapshotVersion() >= 1; }));
    // The program's name, the option and "not-a-link" open nothing and must not stop the links
    // around them. The Logbook link comes last, so it decides the view that is shown.
    app->handleArguments({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral"),
                          QStringLiteral("vorlenk://add?title=Call%20mum"), QStringLiteral("not-a-link"),
                          QStringLiteral("vorlenk://open/logbook")});
    EXPECT_TRUE(app->window().window()->isVisible());
    EXPECT_EQ(app->stores().navigation().shownView(), AppView::logbook);
    // Navigation has already changed when handleArguments() returns, but the added task reaches
    // the store's snapshot later and has to be waited for.
    ASSERT_TRUE(waitUntil([&] {
        const SnapshotTasks inbox = app->services().store().tasksIn(GtdList::inbox);
        return inbox.size() == 1 && inbox[0].title == QStringLiteral("Call mum");
    }));
}

TEST_F(AppEnvironmentTest, TheNextLaunchComesBackToWhereTheLastOneQuit) {
    {
        // This scope ends the first application before the second one starts on the same files.
        const auto app = launch({QStringLiteral("vorlenk")});
        app->stores().navigation().show(AppView::logbook);
        // The place is written with a delay. Asserting that the write is still pending makes sure
        // finish() is called with something left to save.
        ASSERT_TRUE(app->stores().navigation().persistScheduled());
        bool finished = false;
        // The coroutine reaches app and finished through the closure's references, so the closure
        // needs a name and has to live until the coroutine has ended; a temporary lambda would be
        // gone at the first suspension.
        const auto finish = [&]() -> QCoro::Task<> {
            co_await app->finish();
            finished = true;
        };
        // The task is kept in a variable while waitUntil() runs the event loop, which lets the
        // coroutine resume and set the flag.
        auto finishing = finish();
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        EXPECT_FALSE(app->stores().navigation().persistScheduled());
    }
    const auto again = launch({QStringLiteral("vorlenk")});
    EXPECT_EQ(again->stores().navigation().shownView(), AppView::logbook);
    EXPECT_EQ(again->window().model().windowTitle(), QStringLiteral("Logbook"));
    // The restored place is where the history begins. It is not a step taken in this run, so there
    // is nothing to go back to.
    EXPECT_EQ(again->stores().history().current(), (NavigationPlace{AppView::logbook, std::nullopt}));
    EXPECT_FALSE(again->stores().history().canGoBack());
}

// A start by the session bus answers the call that started it from the workspace before it makes what
// the answer does not need; the first link handed over then brings the whole program, the window among it.
TEST_F(AppEnvironmentTest, AStartForACallAnswersFromTheWorkspaceBeforeMakingItsWindow) {
    const auto app = std::make_unique<AppEnvironment>(
        AppServices::make({QStringLiteral("vorlenk"), QStringLiteral("--service")}, locations), nullptr,
        nullptr, AppEnvironment::Start::answeringFirst);
    // Even a start that answers first loads the workspace, which is what the intents below work
    // on.
    ASSERT_TRUE(waitUntil([&] { return app->services().store().snapshotVersion() >= 1; }));
    // The intents are given no application: perform() finds the running one by itself, which is
    // why one has to exist before this line.
    const TaskEntity added = AddTaskIntent{QStringLiteral("Call the plumber"), std::nullopt, std::nullopt,
                                           std::nullopt, std::nullopt}
                                 .perform();
    EXPECT_EQ(added.title, QStringLiteral("Call the plumber"));
    // The returned entity is complete at once, but the store's snapshot may lag behind it, so the
    // task is waited for before it is completed.
    ASSERT_TRUE(waitUntil([&] { return app->services().store().task(ID<TaskItem>(added.id)).has_value(); }));
    EXPECT_EQ(CompleteTaskIntent{added}.perform(), QStringLiteral("Completed “Call the plumber”."));
    // Adding and completing a task were both answered without the rest of the program having been
    // made.
    EXPECT_FALSE(app->isStartComplete());
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> task = app->services().store().task(ID<TaskItem>(added.id));
        return task && task->isCompleted;
    }));
    // A link needs the window, so handleArguments() completes the start before it returns; the
    // checks that follow don't wait.
    app->handleArguments({QStringLiteral("vorlenk"), QStringLiteral("vorlenk://open/logbook")});
    EXPECT_TRUE(app->isStartComplete());
    EXPECT_TRUE(app->window().window()->isVisible());
    EXPECT_EQ(app->stores().navigation().shownView(), AppView::logbook);
}

// A program the bus started whose bus ended before anything needed its window quits as any other.
TEST_F(AppEnvironmentTest, AStartLeftIncompleteFinishesAtQuit) {
    const auto app = std::make_unique<AppEnvironment>(
        AppServices::make({QStringLiteral("vorlenk"), QStringLiteral("--service")}, locations), nullptr,
        nullptr, AppEnvironment::Start::answeringFirst);
    ASSERT_TRUE(waitUntil([&] { return app->services().store().snapshotVersion() >= 1; }));
    bool finished = false;
    const auto finish = [&]() -> QCoro::Task<> {
        co_await app->finish();
        finished = true;
    };
    auto finishing = finish();
    ASSERT_TRUE(waitUntil([&] { return finished; }));
    // Quitting must not make the window and the rest just to close them again, so the start is
    // still incomplete after finish().
    EXPECT_FALSE(app->isStartComplete());
}

} // namespace
} // namespace vorlenk::test

namespace vorlenk::test {
namespace {

// A check-off the widget queued while the program was not running is completed about a second after the
// next launch, and one queued while it runs as soon as the widget's signal arrives.
TEST_F(AppEnvironmentTest, WidgetCheckOffsAreAppliedAfterLaunchAndOnTheWidgetsSignal) {
    // An ephemeral run has no widget actions at all, so callers must expect a null pointer. The
    // application made here is a temporary and is gone at the end of the statement.
    EXPECT_EQ(launch({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")})->widgetActions(), nullptr);
    ID<TaskItem> first;
    {
        // The first run only creates the task and keeps its id. It is not ephemeral, so the task
        // is still in the workspace when the second run opens it.
        const auto app = launch({QStringLiteral("vorlenk")});
        ASSERT_TRUE(waitUntil([&] { return app->services().store().snapshotVersion() >= 1; }));
        app->handleArguments(
            {QStringLiteral("vorlenk"), QStringLiteral("vorlenk://add?title=Water%20plants")});
        ASSERT_TRUE(waitUntil([&] { return app->services().store().tasksIn(GtdList::inbox).size() == 1; }));
        first = app->services().store().tasksIn(GtdList::inbox)[0].id;
    }
    // Writes a request as the widget leaves it: first under a hidden name ending in ".tmp", then
    // renamed to "<uuid>.json", so that a drain running meanwhile never reads half a file. The
    // lambda returns nothing because ASSERT_ macros need that, and a failure in it leaves only the
    // lambda, not the test.
    const auto writeRequest = [&](AppEnvironment& app, const QString& uuid, const ID<TaskItem>& task) {
        const QString queue = app.widgetActions()->queue().queueDirectory();
        QDir().mkpath(queue);
        QFile file(QDir(queue).filePath(QLatin1Char('.') + uuid + QStringLiteral(".tmp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Checked off just now: done requests older than a day are pruned by the drain.
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        // All three values go into one arg() call, which fills the places in a single pass, so a
        // percent sign inside a value can't be taken for another place.
        file.write(QStringLiteral(R"({"id":"%1","requestedAt":"%2","taskId":"%3"})")
                       .arg(uuid.toUpper(), now, task.rawValue)
                       .toUtf8());
        file.close();
        ASSERT_TRUE(file.rename(QDir(queue).filePath(uuid + QStringLiteral(".json"))));
    };
    const auto app = launch({QStringLiteral("vorlenk")});
    ASSERT_NE(app->widgetActions(), nullptr);
    // No signal is posted for this request, so it is left to the drain that follows the launch.
    writeRequest(*app, QStringLiteral("00000000-0000-4000-8000-0000000000e1"), first);
    const auto isCompleted = [&](const ID<TaskItem>& id) {
        const std::optional<TaskItem> task = app->services().store().task(id);
        return task && task->isCompleted;
    };
    EXPECT_TRUE(waitUntil([&] { return isCompleted(first); }));
    EXPECT_TRUE(app->widgetActions()->isOpen());

    app->handleArguments({QStringLiteral("vorlenk"), QStringLiteral("vorlenk://add?title=Feed%20the%20cat")});
    // A completed task stays on its list until it is logged, so the new one is found by its title.
    std::optional<ID<TaskItem>> added;
    ASSERT_TRUE(waitUntil([&] {
        const SnapshotTasks inbox = app->services().store().tasksIn(GtdList::inbox);
        for (size_t i = 0; i < inbox.size(); ++i)
            if (inbox[i].title == QStringLiteral("Feed the cat"))
                added = inbox[i].id;
        return added.has_value();
    }));
    const ID<TaskItem> second = *added;
    // If the search had found the first task, which is already completed, the wait for its
    // completion below would pass without the signal having done anything.
    ASSERT_NE(second, first);
    writeRequest(*app, QStringLiteral("00000000-0000-4000-8000-0000000000e2"), second);
    // The name is derived from the group identifier and the signal goes through the shared
    // container, so both sides must use the same pair or the post reaches nobody.
    ASSERT_TRUE(CrossProcessSignal::post(*app->services().groupContainer(),
                                         WidgetActionQueue::signalName(app->services().groupIdentifier())));
    EXPECT_TRUE(waitUntil([&] { return isCompleted(second); }));
    // Both requests are filed as done once their tasks are completed.
    EXPECT_TRUE(waitUntil([&] {
        // Two files are expected, one for the request ending in e1 and one for e2.
        return QDir(app->widgetActions()->queue().doneDirectory()).entryList(QDir::Files).size() == 2;
    }));
    // The Files filter leaves out subfolders and hidden entries, so only requests still waiting
    // under their final names would count.
    EXPECT_TRUE(QDir(app->widgetActions()->queue().queueDirectory()).isEmpty(QDir::Files));
}

// The to-dos of the chosen list become Inbox tasks at the launch import.
TEST_F(AppEnvironmentTest, TheLaunchImportBringsInTheChosenRemindersList) {
    // The folder's name, "errands", is what the settings below use as the list's identifier.
    const QString list = dir.file(QStringLiteral("data/Vorlenk/reminders/errands"));
    QDir().mkpath(list);
    QFile todo(list + QStringLiteral("/milk.ics"));
    ASSERT_TRUE(todo.open(QIODevice::WriteOnly));
    // iCalendar lines end in CR LF. The file is opened without the Text flag so that these bytes
    // are written as they stand.
    todo.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nUID:milk-1\r\nSUMMARY:Buy milk\r\n"
               "END:VTODO\r\nEND:VCALENDAR\r\n");
    todo.close();
    const auto app = launch({QStringLiteral("vorlenk")});
    RemindersImportSettingsStore& settings = app->services().remindersImportSettings();
    // These choices are made before waitUntil() runs the event loop, so the launch import finds
    // them when its turn comes.
    settings.setEnabled(true);
    settings.select(ReminderList{QStringLiteral("errands"), QStringLiteral("errands"), QString()});
    settings.setAfterImport(ReminderAfterAction::leave);
    EXPECT_TRUE(waitUntil(
        [&] {
            const SnapshotTasks inbox = app->services().store().tasksIn(GtdList::inbox);
            return inbox.size() == 1 && inbox[0].title == QStringLiteral("Buy milk");
        },
        10000));
    // With the "leave" action the import only reads the to-do, so its file has to be there
    // afterwards.
    EXPECT_TRUE(QFile::exists(list + QStringLiteral("/milk.ics")));
}

TEST_F(AppEnvironmentTest, TheAppearanceInForceColoursTheApplicationAndChangesApplyWhileRunning) {
    const QPalette before = QGuiApplication::palette();
    // Lightness runs from 0 to 255, and a window background in the lower half counts as dark.
    const auto dark = [] { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; };
    struct Case {
        const char* name;
        QStringList arguments;
        AppAppearance stored;
        bool dark;
    };
    const Case cases[] = {
        {"stored dark", {}, AppAppearance::dark, true},
        {"stored light", {}, AppAppearance::light, false},
        {"a dark run over stored light",
         {QStringLiteral("--appearance"), QStringLiteral("dark")},
         AppAppearance::light,
         true},
        {"a light run over stored dark",
         {QStringLiteral("--appearance"), QStringLiteral("light")},
         AppAppearance::dark,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The value is written to the file the application will read, and this scope drops the
            // test's own handle before the launch.
            auto defaults = UserDefaults::atPath(locations.defaultsPath);
            defaults->set(QStringLiteral("appearance"), toRaw(c.stored));
            defaults->sync();
        }
        // Not ephemeral: an ephemeral run starts from empty preferences.
        const auto app = launch(QStringList{QStringLiteral("vorlenk")} + c.arguments);
        EXPECT_EQ(dark(), c.dark);
        // Choosing the other side in the preferences recolours at once, unless the run holds the appearance.
        app->preferences().appearance->setAppearance(c.stored == AppAppearance::dark ? AppAppearance::light
                                                                                     : AppAppearance::dark);
        // With stored light and no arguments the run starts light; the setter then stores dark and
        // dark() turns true, the opposite of c.dark. With "--appearance dark" the window stays
        // dark whatever is chosen.
        EXPECT_EQ(dark(), c.arguments.isEmpty() ? !c.dark : c.dark);
    }
    // Each application was local to its pass of the loop, and the last one has to hand the
    // platform's window colour back when it goes.
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), before.color(QPalette::Window));
}

TEST_F(AppEnvironmentTest, AccountInTheFileMenuOpensSettingsOnTheAccountTab) {
    const auto app = launch({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")});
    ASSERT_NE(app->stores().account(), nullptr);
    // Settings are opened on another tab first, so that the Account tab can only be selected
    // because of the menu entry.
    app->settings().show(QStringLiteral("quickEntry"));
    ASSERT_EQ(app->settings().selectedTabValue(), QStringLiteral("quickEntry"));
    AppMenuBar& menuBar = app->window().model().menuBar();
    // The menus are read as data, so they are brought up to date before their ids are collected.
    menuBar.refresh();
    QStringList fileIds;
    for (const QVariant& menu : menuBar.menus())
        if (menu.toMap().value(QStringLiteral("id")) == QStringLiteral("file"))
            for (const QVariant& item : menu.toMap().value(QStringLiteral("items")).toList())
                fileIds << item.toMap().value(QStringLiteral("id")).toString();
    // Account… stands just before Settings….
    const qsizetype account = fileIds.indexOf(QStringLiteral("account"));
    // indexOf() gives -1 for a missing entry, and the check below would then compare the menu's
    // first id. If Account were last, value() would give an empty string instead of reading past
    // the end.
    ASSERT_GE(account, 0);
    EXPECT_EQ(fileIds.value(account + 1), QStringLiteral("settings"));

    EXPECT_TRUE(menuBar.trigger(QStringLiteral("account")));
    EXPECT_EQ(app->settings().selectedTabValue(), QStringLiteral("account"));
    ASSERT_NE(app->settings().window(), nullptr);
    EXPECT_TRUE(app->settings().window()->isVisible());
}

TEST_F(AppEnvironmentTest, TheSyncEngineFollowsTheApplicationToTheBackgroundAndBack) {
    const auto app = launch({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")});
    const auto engine = app->services().syncEngine();
    // The signal is emitted by hand, which leaves qGuiApp's own state as it was, so the
    // application has to go by the state the signal carries.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    // The engine may take up the new state later than the signal, hence the wait in both
    // directions.
    EXPECT_TRUE(waitUntil([&] { return !engine->isForeground(); }));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(waitUntil([&] { return engine->isForeground(); }));
}

TEST_F(AppEnvironmentTest, AStandInServerRunFollowsNoNetworkChanges) {
    // Only the exact argument "--fake-api" turns monitoring off. With "--fake-api=1" it is a
    // different argument and the monitor is still made.
    const struct {
        QStringList arguments;
        bool monitored;
    } cases[] = {
        {{QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")}, true},
        {{QStringLiteral("vorlenk"), QStringLiteral("--ephemeral"), QStringLiteral("--fake-api")}, false},
        // Read on its own, with or without "--ephemeral".
        {{QStringLiteral("vorlenk"), QStringLiteral("--fake-api")}, false},
        {{QStringLiteral("vorlenk"), QStringLiteral("--ephemeral"), QStringLiteral("--fake-api=1")}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto app = launch(c.arguments);
        EXPECT_EQ(app->networkMonitor() != nullptr, c.monitored);
    }
}

// The launcher's actions of the installed desktop file: the action's name and its command line.
std::map<QString, std::pair<QString, QStringList>> desktopActions() {
    std::map<QString, std::pair<QString, QStringList>> actions;
    QFile file(QStringLiteral(VORLENK_DESKTOP_FILE));
    // An unreadable file gives an empty map, which the caller notices when it compares the number
    // of actions.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return actions;
    QTextStream lines(&file);
    QString group;
    // Action groups count only if the Actions key has named them, so the "Desktop Entry" group has
    // to come before them in the file.
    QStringList listed;
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.startsWith(u'[')) {
            // "[Desktop Action inbox]" loses its brackets here, and further down its prefix, which
            // leaves "inbox" as the key of the map.
            group = line.mid(1, line.size() - 2);
            continue;
        }
        // Blank lines and others without an equals sign are passed over. The split is at the first
        // one, so a value such as a link with "?title=" keeps its own.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        // Desktop files may end a list with a semicolon; skipping empty parts turns "inbox;today;"
        // into two names, not three.
        if (group == QStringLiteral("Desktop Entry") && key == QStringLiteral("Actions"))
            listed = value.split(u';', Qt::SkipEmptyParts);
        const QString prefix = QStringLiteral("Desktop Action ");
        if (!group.startsWith(prefix) || !listed.contains(group.mid(prefix.size())))
            continue;
        // Keys are compared whole, so translated names such as "Name[de]" do not replace the plain
        // one.
        if (key == QStringLiteral("Name"))
            actions[group.mid(prefix.size())].first = value;
        // The command line is cut at each space and quotes are not interpreted, which holds as
        // long as no argument contains a space.
        if (key == QStringLiteral("Exec"))
            actions[group.mid(prefix.size())].second = value.split(u' ', Qt::SkipEmptyParts);
    }
    return actions;
}

// The tray item's menu as it opens: the hot key as the menu bar writes it, Quit, and every entry that
// shows the main window brings a minimised one back, in the state it had. (Quitting from it and a
// click on the item are the tray journey's.)
TEST_F(AppEnvironmentTest, TheTrayItemsEntriesBringAMinimisedWindowBack) {
    const auto app = launch({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")});
    // The counts in the menu's texts come from the workspace, so its first snapshot has to be in
    // before they are compared.
    ASSERT_TRUE(waitUntil([&] { return app->services().store().snapshotVersion() >= 1; }));
    // Its own icon from the program's resources, as the windows have, with no icon theme installed.
    EXPECT_FALSE(app->tray().icon().pixmap(22).isNull());
    EXPECT_FALSE(QGuiApplication::windowIcon().pixmap(64).isNull());

    QMenu& menu = app->tray().menu();
    QStringList texts;
    // Separators have no text of their own; writing them as "-" lets a single comparison check the
    // entries, their order and their grouping.
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    const QString hotKey =
        KeyCommands::command(CommandID::quickEntry, QuickEntryShortcut::standard()).shortcutText();
    EXPECT_EQ(hotKey, QStringLiteral("Super+Space"));
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Quick Entry\t") + hotKey, QStringLiteral("Show Vorlenk"),
                           QStringLiteral("-"), QStringLiteral("Inbox (0)"), QStringLiteral("Today (0)"),
                           QStringLiteral("-"), QStringLiteral("Quit Vorlenk")}));

    QWindow& window = *app->window().window();
    for (const char* entry : {"menubar-show-vorlenk", "menubar-Inbox", "menubar-Today"}) {
        SCOPED_TRACE(entry);
        app->window().show();
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
        // Both flags are set at once: the window is minimised but remembers that it was maximised.
        // The entry must clear only the first, so the window comes back maximised and not at its
        // normal size.
        window.setWindowStates(Qt::WindowMaximized | Qt::WindowMinimized);
        ASSERT_TRUE(waitUntil([&] { return window.visibility() == QWindow::Minimized; }));
        // The entries are found by object name, which does not change with the counts in their
        // texts. The lookup is repeated for each entry, so no action is kept from an earlier pass.
        QAction* action = app->tray().menu().findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_TRUE(waitUntil([&] { return window.visibility() == QWindow::Maximized; }));
        // Clears the maximised state so that the next entry starts from a plain window.
        window.setWindowStates(Qt::WindowNoState);
    }
}

TEST_F(AppEnvironmentTest, TheLaunchersActionsOpenQuickEntryTheInboxAndToday) {
    const auto actions = desktopActions();
    const struct {
        const char* action;
        CommandID command;
        // None: only the quick-entry panel opens, the main window stays as it was.
        std::optional<GtdList> list;
    } cases[] = {
        {"quick-entry", CommandID::quickEntry, std::nullopt},
        {"inbox", CommandID::goInbox, GtdList::inbox},
        {"today", CommandID::goToday, GtdList::today},
    };
    // The same number on both sides, together with the lookup of each name below, means the
    // desktop file offers these three actions and no others.
    ASSERT_EQ(actions.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const auto found = actions.find(QString::fromLatin1(c.action));
        ASSERT_NE(found, actions.end());
        const auto& [name, commandLine] = found->second;
        // The launcher has to use the same wording as the command in the program, so a renamed
        // command needs its desktop entry renamed too.
        EXPECT_EQ(name, KeyCommands::command(c.command, QuickEntryShortcut::standard()).title());
        ASSERT_FALSE(commandLine.isEmpty());
        // The installed command by its full path, filled in when the launcher is installed.
        EXPECT_EQ(commandLine.first(), QStringLiteral("@CMAKE_INSTALL_FULL_BINDIR@/vorlenk"));

        const auto app = launch({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")});
        ASSERT_TRUE(waitUntil([&] { return app->services().store().snapshotVersion() >= 1; }));
        // None of the actions leads to the forecast, so finding it still shown proves that quick
        // entry did not navigate.
        app->stores().navigation().show(AppView::forecast);
        // What a start from the launcher hands to the running program.
        app->handleArguments(commandLine);
        // Exactly one of the two is expected to open: the panel when the case has no list, the
        // main window when it has one.
        EXPECT_EQ(app->quickEntry().isVisible(), !c.list.has_value());
        EXPECT_EQ(app->window().window()->isVisible(), c.list.has_value());
        if (c.list) {
            EXPECT_EQ(app->stores().navigation().shownView(), AppView::lists);
            EXPECT_EQ(app->stores().navigation().currentItem(), SidebarItem::list(*c.list));
        } else {
            EXPECT_EQ(app->stores().navigation().shownView(), AppView::forecast);
            // Nothing is saved until the panel is committed.
            EXPECT_TRUE(app->services().store().tasksIn(GtdList::inbox).empty());
            app->quickEntry().hide();
        }
    }
}

} // namespace
} // namespace vorlenk::test
