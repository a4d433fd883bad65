/*
 * Checks how the calendar pane lists, groups and colours calendars, and how its switch follows
 * both the stored setting and the access to calendars. Calendar files written into a folder are
 * read by a source, held by the calendar store and turned by the pane into sections of rows. The
 * switch and the hidden calendars go the other way, from the pane through the settings store into
 * the defaults file. The pane keeps the list it last read, so load(), paneShown() or switching on
 * has to come before calendars can be expected in it.
 */
#include "VorlenkUI/Settings/CalendarPaneModel.h"

#include "VorlenkCore/Lists/Agenda/FolderCalendarSource.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The Calendar pane over the real calendar store: the calendar settings in a defaults file and, where a
// case has one, the calendar files of a folder. Without a folder the store has no source and reads as
// denied, as in a session that reads no calendars.
class CalendarPaneModelTest : public ::testing::Test {
public:
    TempDir dir;
    // A fixed zone keeps the source from depending on the machine's own.
    Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    CalendarSettingsStore settings{defaults};
    QString folder = dir.file(QStringLiteral("calendars"));

    // QFile does not create missing directories, so the folder has to exist before writeCalendar()
    // opens a file in it.
    void SetUp() override { QDir().mkpath(folder); }

    // Writes a calendar without events, which is enough for the pane: it needs the title and, if
    // given, the colour. Writing the same name again replaces the file.
    void writeCalendar(const QString& name, const QString& title, const QString& color = {}) {
        QString text =
            QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nX-WR-CALNAME:") + title +
            QStringLiteral("\r\n");
        if (!color.isEmpty())
            text += QStringLiteral("COLOR:") + color + QStringLiteral("\r\n");
        text += QStringLiteral("END:VCALENDAR\r\n");
        QFile file(QDir(folder).filePath(name));
        // ASSERT returns only from the function it stands in, so a failed open ends this helper
        // and marks the test failed, but the test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    // Makes a new store over the fixture's settings, so what a pane writes through it can be read
    // back from the settings member. Without a source the pointer stays null, which is how a case
    // gets denied access.
    std::unique_ptr<CalendarStore> store(bool withSource) {
        std::shared_ptr<CalendarEventSource> source;
        if (withSource)
            source = std::make_shared<FolderCalendarSource>(folder, berlin);
        return std::make_unique<CalendarStore>(settings, std::move(source), std::chrono::milliseconds(0));
    }
    // The colour is the same for each calendar, as the grouping cases differ only in id, title and
    // source.
    static CalendarInfo info(const char* id, const char* title, const char* source) {
        return CalendarInfo{QString::fromUtf8(id), QString::fromUtf8(title), QStringLiteral("#336699"),
                            QString::fromUtf8(source)};
    }
    // Each section as "Header: name, name".
    static QStringList outline(const CalendarPaneModel& pane) {
        // Rows are known by their "name", which is the title behind a fixed prefix, such as
        // "settings-calendar-Work", and not the bare title.
        QStringList lines;
        for (const QVariant& section : pane.sections()) {
            const QVariantMap map = section.toMap();
            QStringList names;
            for (const QVariant& row : map.value(QStringLiteral("calendars")).toList())
                names << row.toMap().value(QStringLiteral("name")).toString();
            lines << map.value(QStringLiteral("title")).toString() + QStringLiteral(": ") +
                         names.join(QStringLiteral(", "));
        }
        return lines;
    }
};

TEST_F(CalendarPaneModelTest, GroupsAreTheAccountTitlesOnceEachInTheirFirstOrder) {
    // A calendar without an account gives an empty title here; sectionTitle() is what turns that
    // into "Other" for display.
    const struct {
        std::vector<CalendarInfo> calendars;
        QStringList titles;
    } cases[] = {
        {{}, {}},
        {{info("a", "Home", "")}, {QString()}},
        {{info("a", "Home", ""), info("b", "Work", "")}, {QString()}},
        {{info("a", "Home", ""), info("b", "Work", "iCloud"), info("c", "Team", "iCloud")},
         {QString(), QStringLiteral("iCloud")}},
        // The pane does not sort: an account met again later joins its first group.
        {{info("a", "B", "Office"), info("b", "A", "Family"), info("c", "C", "Office")},
         {QStringLiteral("Office"), QStringLiteral("Family")}},
        // Exact text: case makes another account.
        {{info("a", "X", "office"), info("b", "Y", "Office")},
         {QStringLiteral("office"), QStringLiteral("Office")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarPaneModel::groupTitles(c.calendars), c.titles) << c.titles.join(u'|').toStdString();
}

TEST_F(CalendarPaneModelTest, ADotIsTheCalendarsColourOrGrey) {
    // The fallback is taken from the empty input instead of being written out, so the table says
    // which texts share it without fixing its shade. Only "#" with six hex digits in either case
    // counts: "red" is refused although QColor knows the name, and five or seven digits are
    // refused too.
    const QColor grey = CalendarPaneModel::dotColor(QString());
    const struct {
        const char* hex;
        QColor color;
    } cases[] = {{"#FF0000", QColor(255, 0, 0)},
                 {"#00aa33", QColor(0, 0xaa, 0x33)},
                 {"", grey},
                 {"red", grey},
                 {"#12345", grey},
                 {"#1234567", grey},
                 {"#GG0000", grey}};
    for (const auto& c : cases)
        EXPECT_EQ(CalendarPaneModel::dotColor(QString::fromLatin1(c.hex)), c.color) << c.hex;
}

TEST_F(CalendarPaneModelTest, TheSwitchAndTheSectionsFollowTheSettingAndTheAccess) {
    writeCalendar(QStringLiteral("work.ics"), QStringLiteral("Work"));
    // The sections follow what was read and not the switch: "off, granted" still has one section
    // while showsCalendars() is false. A view therefore has to ask showsCalendars() before it
    // lists them.
    const struct {
        const char* name;
        bool enabled;
        bool withSource;
        bool loaded;
        bool toggleOn;
        bool denied;
        bool showsCalendars;
        int sections;
    } cases[] = {
        // Nothing read yet: the switch shows the setting, and no calendars are listed.
        {"on, not read yet", true, true, false, true, false, true, 0},
        {"off, not read yet", false, true, false, false, false, false, 0},
        {"on, granted", true, true, true, true, false, true, 1},
        {"off, granted", false, true, true, false, false, false, 1},
        // Denied: the switch reads off and the note replaces the calendars, the setting stays on.
        {"on, denied", true, false, true, false, true, false, 0},
        {"off, denied", false, false, true, false, true, false, 0},
    };
    for (const auto& c : cases) {
        // The setting is written before the store and the pane exist, so both start from this
        // row's value and nothing carries over from the row before.
        settings.setEnabled(c.enabled);
        auto calendars = store(c.withSource);
        CalendarPaneModel pane(*calendars, {});
        if (c.loaded)
            pane.load();
        EXPECT_EQ(pane.toggleOn(), c.toggleOn) << c.name;
        EXPECT_EQ(pane.showsDenied(), c.denied) << c.name;
        EXPECT_EQ(pane.showsCalendars(), c.showsCalendars) << c.name;
        EXPECT_EQ(int(pane.sections().size()), c.sections) << c.name;
        // Loading must not write the setting. In the "on, denied" row the switch reads off, yet
        // the stored value has to stay on.
        EXPECT_EQ(settings.isEnabled(), c.enabled) << c.name;
        // The pane was given no callback for opening settings, so even the denied rows offer no
        // button.
        EXPECT_FALSE(pane.showsOpenSettings()) << c.name;
    }
}

TEST_F(CalendarPaneModelTest, SwitchingOnWithAccessStoresItReloadsAndListsTheCalendarsUnderOther) {
    // Only this file carries a colour, which lets the third row be told from the two titled
    // "Home".
    writeCalendar(QStringLiteral("work.ics"), QStringLiteral("Work"), QStringLiteral("#FF8800"));
    writeCalendar(QStringLiteral("home.ics"), QStringLiteral("Home"));
    writeCalendar(QStringLiteral("home-2.ics"), QStringLiteral("Home"));
    auto calendars = store(true);
    CalendarPaneModel pane(*calendars, {});
    pane.load();
    EXPECT_FALSE(pane.toggleOn());
    EXPECT_FALSE(pane.showsCalendars());

    pane.setToggleOn(true);
    // Switching on finishes later than the call, so the test runs the event loop until the setting
    // has changed.
    ASSERT_TRUE(waitUntil([&] { return settings.isEnabled(); }));
    EXPECT_TRUE(defaults->boolValue(CalendarSettingsStore::enabledKey).value_or(false));
    EXPECT_EQ(pane.access(), CalendarAccess::granted);
    EXPECT_TRUE(pane.toggleOn());
    EXPECT_TRUE(pane.showsCalendars());
    // The files carry no account, so every calendar stands under "Other"; two of the same title share a
    // name but keep their own files.
    EXPECT_EQ(outline(pane),
              QStringList{QStringLiteral(
                  "Other: settings-calendar-Home, settings-calendar-Home, settings-calendar-Work")});
    const QVariantList rows = pane.sections().value(0).toMap().value(QStringLiteral("calendars")).toList();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].toMap().value(QStringLiteral("color")).value<QColor>(), QColor(0xFF, 0x88, 0));
    const QString first = rows[0].toMap().value(QStringLiteral("id")).toString();
    const QString second = rows[1].toMap().value(QStringLiteral("id")).toString();
    // Everything below rests on the ids being different: with one shared id, hiding the second
    // calendar would hide the first as well.
    ASSERT_NE(first, second);

    // Hiding one of the twins hides that file only, and the choice outlives switching events off.
    const int version = pane.shownVersion();
    pane.setShown(second, false);
    EXPECT_GT(pane.shownVersion(), version);
    EXPECT_TRUE(pane.isShown(first));
    EXPECT_FALSE(pane.isShown(second));
    EXPECT_EQ(settings.hiddenCalendarIds(), QSet<QString>{second});
    pane.setToggleOn(false);
    // Switching off needs no wait, unlike switching on: the setting is already off when the call
    // returns.
    EXPECT_FALSE(settings.isEnabled());
    EXPECT_FALSE(pane.showsCalendars());
    EXPECT_EQ(settings.hiddenCalendarIds(), QSet<QString>{second});
    // A second store over the same defaults has none of the first one's memory, so it can only
    // know the hidden calendar from what was written.
    CalendarSettingsStore reread(defaults);
    EXPECT_FALSE(reread.isShown(second));
    EXPECT_TRUE(reread.isShown(first));
    pane.setShown(second, true);
    // Showing a calendar again takes its id out of the set, leaving no entry behind.
    EXPECT_TRUE(settings.hiddenCalendarIds().isEmpty());
}

TEST_F(CalendarPaneModelTest, TheListIsReadAgainOnlyWhenThePaneComesBackOnScreen) {
    settings.setEnabled(true);
    writeCalendar(QStringLiteral("work.ics"), QStringLiteral("Work"));
    auto calendars = store(true);
    CalendarPaneModel pane(*calendars, {});
    pane.paneShown();
    EXPECT_EQ(outline(pane), QStringList{QStringLiteral("Other: settings-calendar-Work")});
    writeCalendar(QStringLiteral("home.ics"), QStringLiteral("Home"));
    // The folder's watcher has seen the new file; the pane on screen still shows what it read.
    ASSERT_TRUE(waitUntil([&] { return calendars->calendars().size() == 2; }));
    EXPECT_EQ(outline(pane), QStringList{QStringLiteral("Other: settings-calendar-Work")});
    // A second showing reads the list anew. "Home" now stands before "Work" although its file was
    // written later.
    pane.paneShown();
    EXPECT_EQ(outline(pane),
              QStringList{QStringLiteral("Other: settings-calendar-Home, settings-calendar-Work")});
}

TEST_F(CalendarPaneModelTest, SwitchingOnWithoutAccessWritesOffAndShowsTheNote) {
    auto calendars = store(false);
    int opened = 0;
    // The callback only counts, which shows that the button reaches it exactly once.
    CalendarPaneModel pane(*calendars, [&] { ++opened; });
    pane.setToggleOn(true);
    ASSERT_TRUE(waitUntil([&] { return pane.access() == CalendarAccess::denied; }));
    EXPECT_FALSE(settings.isEnabled());
    // The stored value is an optional, and an empty one does not equal false. This passes only if
    // the refused attempt wrote "off" explicitly.
    EXPECT_EQ(defaults->boolValue(CalendarSettingsStore::enabledKey), false);
    EXPECT_FALSE(pane.toggleOn());
    EXPECT_TRUE(pane.showsDenied());
    EXPECT_FALSE(pane.showsCalendars());
    EXPECT_EQ(pane.deniedNote(), QStringLiteral("Vorlenk can't read your calendars in this session."));
    // A host with a way into the desktop's settings gets the button, and the button uses it.
    EXPECT_TRUE(pane.showsOpenSettings());
    EXPECT_EQ(pane.openSettingsTitle(), QStringLiteral("Open Settings\u2026"));
    pane.openSystemSettings();
    EXPECT_EQ(opened, 1);
}

TEST_F(CalendarPaneModelTest, TextsAndTheOtherHeader) {
    auto calendars = store(true);
    CalendarPaneModel pane(*calendars, {});
    EXPECT_EQ(pane.toggleTitle(), QStringLiteral("Show Calendar Events"));
    EXPECT_EQ(pane.hint(),
              QStringLiteral("Events from your calendars appear in Today, Upcoming and Forecast. "
                             "They stay on this device and are never synced."));
    EXPECT_EQ(CalendarPaneModel::sectionTitle(QString()), QStringLiteral("Other"));
    EXPECT_EQ(CalendarPaneModel::sectionTitle(QStringLiteral("Family")), QStringLiteral("Family"));
}

} // namespace
} // namespace vorlenk::test
