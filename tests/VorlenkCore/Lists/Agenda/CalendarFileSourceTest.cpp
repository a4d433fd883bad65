/*
 * Writes small iCalendar files to a temporary directory and checks what CalendarFileSource makes
 * of them: the list of calendars, and the events within an interval. The source gets its paths and
 * a calendar at construction, and the interval comes from CalendarWindow::interval. Files that are
 * broken or absent must not disturb the readable ones.
 */
#include "VorlenkCore/Lists/Agenda/CalendarFileSource.h"

#include "support/TempDir.h"

#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Turns line feeds into the CRLF line ends that iCalendar prescribes, so the texts below can stay
// short. A failed ASSERT leaves just this helper, not the calling test. The file is closed when
// QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(text).replace("\n", "\r\n"));
}

} // namespace

TEST(CalendarFileSourceTest, EventsFromTheChosenFiles) {
    test::TempDir dir;
    const QString home = dir.file(QStringLiteral("home.ics"));
    const QString work = dir.file(QStringLiteral("work.ics"));
    const QString broken = dir.file(QStringLiteral("broken.ics"));
    writeFile(home,
              "BEGIN:VCALENDAR\nVERSION:2.0\nX-WR-CALNAME:Family\nBEGIN:VEVENT\nUID:dinner\nSUMMARY:Dinner\n"
              "LOCATION:  \nDTSTART;TZID=Europe/Berlin:20240305T190000\nDURATION:PT2H\n"
              "RRULE:FREQ=DAILY;COUNT=3\nEND:VEVENT\nEND:VCALENDAR\n");
    writeFile(work, "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:w1\nSUMMARY:Offsite\n"
                    "DTSTART;VALUE=DATE:20240306\nEND:VEVENT\nEND:VCALENDAR\n");
    writeFile(broken, "not a calendar");
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    // Two of the four paths yield no calendar, yet access stays granted. The file without
    // X-WR-CALNAME is titled by its base name, work, and the full path serves as calendar id.
    const CalendarFileSource source({home, work, broken, dir.file(QStringLiteral("missing.ics"))}, calendar);

    EXPECT_EQ(source.access(), CalendarAccess::granted);
    const auto calendars = source.calendars();
    ASSERT_EQ(calendars.size(), 2u);
    EXPECT_EQ(calendars[0],
              (CalendarInfo{home, QStringLiteral("Family"), QStringLiteral("#8E8E93"), QString()}));
    EXPECT_EQ(calendars[1].title, u"work");

    const CalendarWindow::Interval interval =
        CalendarWindow::interval(DayRange{DayDate{2024, 3, 5}, DayDate{2024, 3, 6}}, calendar);
    // The second argument names calendars to leave out, so an empty set keeps both. The series
    // runs from 5 to 7 March, but its third dinner lies outside the interval; with the all-day
    // Offsite that makes three events. 19:00 in Berlin is 18:00 UTC in winter.
    const auto events = source.events(interval, {});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].id, u"dinner@2024-03-05T18:00:00Z");
    EXPECT_EQ(events[0].eventIdentifier, u"dinner");
    EXPECT_EQ(events[0].calendarTitle, u"Family");
    EXPECT_EQ(events[0].location, std::nullopt);
    EXPECT_TRUE(events[0].isRecurring);
    EXPECT_EQ(events[1].id, u"dinner@2024-03-06T18:00:00Z");
    EXPECT_EQ(events[2].calendarId, work);
    EXPECT_TRUE(events[2].isAllDay);

    EXPECT_EQ(source.events(interval, {home}).size(), 1u);
    EXPECT_TRUE(source.events(interval, {home, work}).empty());
}

// A calendar shows in the colour its file gives itself, written as a hexadecimal RGB or RGBA text; a
// colour name or a malformed text shows the neutral grey.
TEST(CalendarFileSourceTest, CalendarsTakeTheColourTheirFileGives) {
    test::TempDir dir;
    // Digits come out in upper case and an alpha pair is dropped: #1BADF8FF gives #1BADF8. With
    // both properties present, COLOR wins.
    const struct {
        const char* properties;
        const char* colorHex;
    } cases[]{
        {"X-APPLE-CALENDAR-COLOR:#ff2968\n", "#FF2968"},
        {"X-APPLE-CALENDAR-COLOR:#1BADF8FF\n", "#1BADF8"},
        {"COLOR:#00aa11\nX-APPLE-CALENDAR-COLOR:#FF2968\n", "#00AA11"},
        {"COLOR:turquoise\n", "#8E8E93"},
        {"X-APPLE-CALENDAR-COLOR:#12345\n", "#8E8E93"},
        {"X-APPLE-CALENDAR-COLOR:red\n", "#8E8E93"},
        {"", "#8E8E93"},
    };
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    int n = 0;
    for (const auto& c : cases) {
        const QString path = dir.file(QStringLiteral("calendar-%1.ics").arg(n++));
        writeFile(path, QByteArray("BEGIN:VCALENDAR\nVERSION:2.0\n") + c.properties +
                            "BEGIN:VEVENT\nUID:e\nSUMMARY:Event\nDTSTART;VALUE=DATE:20240306\n"
                            "END:VEVENT\nEND:VCALENDAR\n");
        const CalendarFileSource source({path}, calendar);
        const auto calendars = source.calendars();
        ASSERT_EQ(calendars.size(), 1u) << c.properties;
        EXPECT_EQ(calendars[0].colorHex, QString::fromLatin1(c.colorHex)) << c.properties;
        const auto events = source.events(
            CalendarWindow::interval(DayRange{DayDate{2024, 3, 6}, DayDate{2024, 3, 6}}, calendar), {});
        ASSERT_EQ(events.size(), 1u) << c.properties;
        EXPECT_EQ(events[0].colorHex, QString::fromLatin1(c.colorHex)) << c.properties;
    }
}
