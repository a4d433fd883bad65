/*
 * Drives the Settings window's Calendar pane by clicks and checks what it shows against what the
 * settings keep. The fixture writes iCalendar files into a temporary folder, then a make overload
 * builds the store, the hot key and the window on top of each other and opens the calendar tab.
 * Tests find items by object name and poll after each action, since the pane catches up through
 * the event loop. Tear-down runs against the order of building, because the window is handed
 * references to the other two.
 */
#include "Vorlenk/DesktopGrabber.h"
#include "Vorlenk/SettingsWindow.h"
#include "VorlenkCore/Lists/Agenda/FolderCalendarSource.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>

namespace vorlenk::test {
namespace {

// The calendar files of a folder behind a permission the test grants or takes away, as a desktop that
// asks for one would.
class PermittedFolderSource final : public CalendarEventSource {
public:
    PermittedFolderSource(const QString& folder, const Calendar& calendar) : files_(folder, calendar) {}

    // Public so that a test can change it while the store shares the source. Assigning it notifies
    // nobody; the test calls refreshAccess on the store afterwards.
    CalendarAccess permission = CalendarAccess::granted;

    CalendarAccess access() const override { return permission; }
    // Asking changes nothing: a denied source stays denied until the test sets the field.
    CalendarAccess requestAccess() override { return permission; }
    std::vector<CalendarInfo> calendars() const override {
        // Denied, the files stay in the folder and files_ stays alive, so granting again brings
        // back the folder as it is by then.
        return permission == CalendarAccess::granted ? files_.calendars() : std::vector<CalendarInfo>{};
    }
    std::vector<CalendarEvent> events(const CalendarWindow::Interval& interval,
                                      const QSet<QString>& hidden) const override {
        return permission == CalendarAccess::granted ? files_.events(interval, hidden)
                                                     : std::vector<CalendarEvent>{};
    }

private:
    FolderCalendarSource files_;
};

// The real Settings window on the offscreen platform with its Calendar pane over the calendar store of a
// folder of iCalendar files (or, for a session that reads none, no folder at all), the settings kept in a
// defaults file.
class CalendarPaneWindowTest : public ::testing::Test {
public:
    // Declared first because the initialisers of defaults and folder call it, and members are
    // built in declaration order.
    TempDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    CalendarSettingsStore calendarSettings{defaults};
    QString folder = dir.file(QStringLiteral("calendars"));
    // Must outlive hotKey: the grabber that hotKey owns keeps a reference to this state.
    DesktopGrabber::State desktop;
    std::unique_ptr<CalendarStore> calendars;
    std::unique_ptr<GlobalHotKey> hotKey;
    std::unique_ptr<SettingsWindow> settings;

    void SetUp() override {
        // Opening a file for writing creates no missing directories, so the folder has to exist
        // before the first calendar is written.
        QDir().mkpath(folder);
        writeCalendar("work.ics", "Work", "#E11D48");
        writeCalendar("home.ics", "Home", "");
    }
    // False passes on a null source, which stands for a session that reads no calendars. A shared
    // pointer never lands in this overload, as its conversion to bool is explicit; a raw pointer
    // would.
    void make(bool withSource) {
        std::shared_ptr<CalendarEventSource> source;
        if (withSource)
            source = std::make_shared<FolderCalendarSource>(folder, berlin);
        make(std::move(source));
    }
    void make(std::shared_ptr<CalendarEventSource> source) {
        calendars = std::make_unique<CalendarStore>(calendarSettings, std::move(source),
                                                    std::chrono::milliseconds(0));
        hotKey = std::make_unique<GlobalHotKey>(defaults, std::make_unique<DesktopGrabber>(desktop));
        // Only the calendar pane is filled in, which is why the first test expects just that tab
        // beside quick entry.
        SettingsWindow::Panes panes;
        panes.calendar = std::make_unique<CalendarPaneModel>(*calendars, std::function<void()>{});
        settings = std::make_unique<SettingsWindow>(*hotKey, defaults, std::move(panes));
        settings->show(QStringLiteral("calendar"));
        ASSERT_TRUE(waitUntil([&] { return settings->window()->isExposed(); }));
    }
    void TearDown() override {
        // The window goes first, while the store and the hot key it was given still exist, and the
        // event loop then gets a moment to finish what closing left behind.
        settings.reset();
        settle(50);
        hotKey.reset();
        calendars.reset();
    }

    void writeCalendar(const char* name, const char* title, const char* color) {
        // iCalendar ends its lines with CR LF. The title written here is what the pane's item
        // names end in: "Work" is found as settings-calendar-Work, whatever the file is called.
        QByteArray text =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nX-WR-CALNAME:" + QByteArray(title) +
            "\r\n";
        // Looks at the first character only, so an empty colour leaves the property out; a null
        // pointer is not allowed.
        if (*color)
            text += "COLOR:" + QByteArray(color) + "\r\n";
        text += "END:VCALENDAR\r\n";
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QQuickWindow* window() const { return settings->window(); }
    // The visible item of that name: switched-off sections keep their items, hidden.
    QQuickItem* shown(const char* name) {
        // Looks once without waiting and gives null when nothing visible has that name, so tests
        // also use it to prove absence.
        return WindowDriver::findVisible(window()->contentItem(), QString::fromUtf8(name));
    }
    void click(const char* name) {
        QQuickItem* target = nullptr;
        // Each poll looks the item up again, so target is never left over from an earlier state of
        // the pane. A timeout is reported by the assertion below, with the name.
        waitUntil([&] { return (target = shown(name)) != nullptr; });
        ASSERT_NE(target, nullptr) << name;
        // A row still sliding into place could move out from under the click.
        WindowDriver::waitAtRest(target);
        WindowDriver::click(window(), target);
    }
    void screen(const char* name) {
        settle(100);
        bool saved = false;
        const QImage image = WindowDriver::save(window(), QStringLiteral(VORLENK_SCREENS_DIR),
                                                QString::fromLatin1(name), &saved);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(saved);
        EXPECT_EQ(image.width(), settings->width());
    }
};

TEST_F(CalendarPaneWindowTest, SwitchingEventsOnListsTheCalendarsAndEachSwitchHidesOneFile) {
    make(true);
    EXPECT_EQ(settings->offeredTabs(),
              (QStringList{QStringLiteral("quickEntry"), QStringLiteral("calendar")}));
    EXPECT_EQ(settings->selectedTabValue(), QStringLiteral("calendar"));
    QQuickItem* toggle = shown("settings-calendar-toggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->property("text").toString(), QStringLiteral("Show Calendar Events"));
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_EQ(shown("settings-calendar-Work"), nullptr);
    EXPECT_EQ(shown("settings-calendar-denied"), nullptr);
    screen("44-settings-calendar-off");

    click("settings-calendar-toggle");
    ASSERT_TRUE(waitUntil([&] { return calendarSettings.isEnabled(); }));
    // Read past the settings store, straight from the defaults; a key never written counts as
    // false and fails here.
    EXPECT_TRUE(defaults->boolValue(CalendarSettingsStore::enabledKey).value_or(false));
    ASSERT_TRUE(waitUntil([&] { return shown("settings-calendar-Work") != nullptr; }));
    EXPECT_NE(shown("settings-calendar-Home"), nullptr);
    EXPECT_TRUE(shown("settings-calendar-Work")->property("checked").toBool());
    screen("45-settings-calendar-on");

    // Hiding Work hides its file only, and the choice is written at once.
    click("settings-calendar-Work");
    const QString work = QDir(folder).filePath(QStringLiteral("work.ics"));
    ASSERT_TRUE(waitUntil([&] { return !calendarSettings.isShown(work); }));
    // The choice is kept as a list of hidden file paths, not titles. With Work hidden it holds one
    // entry, the path of work.ics, and home.ics counts as shown because it is missing from the
    // list.
    EXPECT_EQ(defaults->stringListValue(CalendarSettingsStore::hiddenKey), QStringList{work});
    EXPECT_TRUE(calendarSettings.isShown(QDir(folder).filePath(QStringLiteral("home.ics"))));
    EXPECT_TRUE(waitUntil([&] { return !shown("settings-calendar-Work")->property("checked").toBool(); }));

    // Switching events off hides the list but keeps the choice.
    click("settings-calendar-toggle");
    ASSERT_TRUE(waitUntil([&] { return !calendarSettings.isEnabled(); }));
    EXPECT_TRUE(waitUntil([&] { return shown("settings-calendar-Work") == nullptr; }));
    EXPECT_FALSE(calendarSettings.isShown(work));
}

TEST_F(CalendarPaneWindowTest, WithoutCalendarsToReadSwitchingOnShowsTheNoteAndStaysOff) {
    make(false);
    click("settings-calendar-toggle");
    // Waiting for the note first gives the checks below their meaning: the setting and the switch
    // were off before the click too.
    ASSERT_TRUE(waitUntil([&] { return shown("settings-calendar-denied") != nullptr; }));
    EXPECT_FALSE(calendarSettings.isEnabled());
    EXPECT_FALSE(shown("settings-calendar-toggle")->property("checked").toBool());
    EXPECT_EQ(shown("settings-calendar-denied")->property("text").toString(),
              QStringLiteral("Vorlenk can't read your calendars in this session."));
    // The desktop has no settings page to open, so no button offers one.
    EXPECT_EQ(shown("settings-calendar-system-settings"), nullptr);
    screen("46-settings-calendar-denied");
}

TEST_F(CalendarPaneWindowTest, ReopenedOnItsTabThePaneReadsTheCalendarsAndAccessAgain) {
    // Set before the window is built, so the pane lists calendars from the start without a click.
    calendarSettings.setEnabled(true);
    auto source = std::make_shared<PermittedFolderSource>(folder, berlin);
    make(source);
    ASSERT_TRUE(waitUntil([&] { return shown("settings-calendar-Home") != nullptr; }));
    EXPECT_NE(shown("settings-calendar-Work"), nullptr);

    // The steps build on each other: the last one expects Travel and Work because the first added
    // travel.ics and removed home.ics. Each change runs between closing and showing the window.
    const struct {
        const char* name;
        std::function<void()> whileClosed;
        QStringList calendars;
        bool denied;
    } steps[] = {
        {"a calendar added and one removed",
         [&] {
             writeCalendar("travel.ics", "Travel", "#22C55E");
             ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("home.ics"))));
             // The folder's watcher has told the source before the window comes back.
             ASSERT_TRUE(waitUntil([&] {
                 QStringList titles;
                 for (const CalendarInfo& info : calendars->calendars())
                     titles << info.title;
                 // Sorted so that the comparison does not depend on the order in which the store
                 // lists calendars.
                 titles.sort();
                 return titles == QStringList{QStringLiteral("Travel"), QStringLiteral("Work")};
             }));
         },
         {QStringLiteral("Travel"), QStringLiteral("Work")},
         false},
        {"access taken away",
         [&] {
             source->permission = CalendarAccess::denied;
             calendars->refreshAccess();
         },
         {},
         true},
        {"access given back",
         [&] {
             source->permission = CalendarAccess::granted;
             calendars->refreshAccess();
         },
         {QStringLiteral("Travel"), QStringLiteral("Work")},
         false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        window()->close();
        // Without this wait, the exposed check after showing could be met by the window's previous
        // appearance.
        ASSERT_TRUE(waitUntil([&] { return !window()->isVisible(); }));
        step.whileClosed();
        // No tab is named here, so the window has to come back on the one it was closed on.
        settings->show();
        ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
        EXPECT_EQ(settings->selectedTabValue(), QStringLiteral("calendar"));
        // Compares both ways: waits for the note to appear when access is denied and to be gone
        // otherwise.
        EXPECT_TRUE(waitUntil([&] { return (shown("settings-calendar-denied") != nullptr) == step.denied; }));
        for (const char* title : {"Travel", "Work", "Home"}) {
            const bool listed = step.calendars.contains(QString::fromLatin1(title));
            // Checked without a further wait, so the list must be right as soon as the note is.
            // Denied, the expected list is empty and none of the three titles may show.
            EXPECT_EQ(shown((QByteArray("settings-calendar-") + title).constData()) != nullptr, listed)
                << title;
        }
        // The stored choice to show events is untouched by what the desktop allows.
        EXPECT_TRUE(calendarSettings.isEnabled());
    }
    screen("47-settings-calendar-reopened");
}

} // namespace
} // namespace vorlenk::test
