/*
 * Checks how iCalendar text turns into dated events and how chosen calendar files are watched for
 * changes. Most tests wrap a short body with calendar(), parse it with CalendarFile::parse and ask
 * occurrences() for a window and a zone for floating times, then compare the results with instants
 * in UTC. Repeats that began long ago are held against a second answer, got by asking from before
 * the first occurrence or by computing the steps in the test. The last test changes real files in
 * a temporary folder and waits until CalendarFiles has signalled.
 */
#include "Platform/Calendar/CalendarFile.h"

#include "Platform/Calendar/CalendarFileError.h"
#include "Platform/Calendar/CalendarFiles.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace vorlenk;

namespace {

// The zone read() falls back to. Berlin is at UTC+1 in winter and UTC+2 in summer, so 09:00 there
// is expected as 08:00 UTC in March before the change and as 07:00 UTC in April.
const QTimeZone berlin("Europe/Berlin");
const QTimeZone newYork("America/New_York");

// Expected values are built in UTC so that a result in any zone can be compared as an instant:
// QDateTime equality looks at the moment, not at the zone it is written in.
QDateTime utc(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

// Puts a body inside a minimal calendar. The body must be empty or end in a newline, or
// END:VCALENDAR would run on from its last line.
QByteArray calendar(const char* body) {
    QByteArray text =
        QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tests//EN\r\n") + body + "END:VCALENDAR\r\n";
    // iCalendar lines end in CRLF, while the bodies here are written with a bare \n. The first
    // replacement also turns the header's own \r\n into \r\r\n, which the second one folds back,
    // so mixed input comes out with one CRLF per line.
    text.replace("\n", "\r\n").replace("\r\r\n", "\r\n");
    return text;
}

// Parses and expands in one step. The zone matters for what the text leaves open, floating times
// and whole days; times in UTC or with a TZID carry their own.
std::vector<CalendarFileEvent> read(const char* body, const QDateTime& from, const QDateTime& to,
                                    const QTimeZone& zone = berlin) {
    return CalendarFile::parse(calendar(body), QStringLiteral("test.ics")).occurrences(from, to, zone);
}

// Keeps the order in which occurrences() returned the events, so comparing the result with a list
// checks the order and any duplicates as well as the moments.
std::vector<QDateTime> starts(const std::vector<CalendarFileEvent>& events) {
    std::vector<QDateTime> result;
    for (const CalendarFileEvent& event : events) {
        result.push_back(event.start);
    }
    return result;
}

// Truncating rewrites the file in place instead of replacing it, which the watcher test relies on.
// The bytes reach the disk when the QFile closes at the end of the function. A failed ASSERT here
// leaves this helper only, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(CalendarFileTest, ReadsTimesInTheirZones) {
    struct Case {
        const char* name;
        const char* event;
        QDateTime start;
        QDateTime end;
        bool allDay;
    };
    // Expected times worked out: 09:00 in New York on 5 March is UTC-5, so 14:00 UTC, and PT45M
    // ends it at 14:45. A floating 09:00 in July in Berlin is 07:00 UTC. For whole days DTEND
    // names the first day after the event, so 5 to 8 March covers three days, from Berlin midnight
    // (23:00 UTC on the 4th) to 23:00 UTC on the 7th. With no end, a whole-day event lasts one day
    // and a timed one ends when it starts.
    const std::vector<Case> cases = {
        {"UTC", "DTSTART:20240305T143000Z\nDTEND:20240305T153000Z\n", utc(2024, 3, 5, 14, 30),
         utc(2024, 3, 5, 15, 30), false},
        {"named zone without its definition",
         "DTSTART;TZID=America/New_York:20240305T090000\nDURATION:PT45M\n", utc(2024, 3, 5, 14),
         utc(2024, 3, 5, 14, 45), false},
        {"floating time in the caller's zone", "DTSTART:20240705T090000\nDTEND:20240705T100000\n",
         utc(2024, 7, 5, 7), utc(2024, 7, 5, 8), false},
        {"all-day over three days", "DTSTART;VALUE=DATE:20240305\nDTEND;VALUE=DATE:20240308\n",
         utc(2024, 3, 4, 23), utc(2024, 3, 7, 23), true},
        {"all-day without an end", "DTSTART;VALUE=DATE:20240305\n", utc(2024, 3, 4, 23), utc(2024, 3, 5, 23),
         true},
        {"no end", "DTSTART:20240305T143000Z\n", utc(2024, 3, 5, 14, 30), utc(2024, 3, 5, 14, 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body =
            QByteArray("BEGIN:VEVENT\nUID:e1\nSUMMARY:Standup\n") + c.event + "END:VEVENT\n";
        // A window of a whole year holds every case, so a wrong time shows as a difference in
        // start or end and not as a missing event.
        const auto events = read(body.constData(), utc(2024, 1, 1), utc(2025, 1, 1));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].start, c.start);
        EXPECT_EQ(events[0].end, c.end);
        EXPECT_EQ(events[0].isAllDay, c.allDay);
        EXPECT_FALSE(events[0].isRecurring);
        EXPECT_EQ(events[0].uid, u"e1");
        EXPECT_EQ(events[0].title, u"Standup");
    }
}

TEST(CalendarFileTest, UsesTheFilesOwnZoneDefinition) {
    // "Office Time" is no system zone name, so the offset can come only from the VTIMEZONE in the
    // text: 10:00 at +05:30 is 04:30 UTC. In the raw string the \n after "Room 4" is a backslash
    // and an n, the iCalendar escape for a line break, and calendar() leaves it alone.
    const char* body = R"(BEGIN:VTIMEZONE
TZID:Office Time
BEGIN:STANDARD
DTSTART:19700101T000000
TZOFFSETFROM:+0530
TZOFFSETTO:+0530
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
UID:office
SUMMARY:Review
LOCATION:  Room 4 \n
DESCRIPTION:
DTSTART;TZID=Office Time:20240305T100000
DTEND;TZID=Office Time:20240305T110000
END:VEVENT
)";
    const auto events = read(body, utc(2024, 3, 5), utc(2024, 3, 6));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].start, utc(2024, 3, 5, 4, 30));
    EXPECT_EQ(events[0].end, utc(2024, 3, 5, 5, 30));
    // The spaces around the location and its escaped line break are trimmed off. A description
    // that is present but empty counts as no notes at all.
    EXPECT_EQ(events[0].location, u"Room 4");
    EXPECT_EQ(events[0].notes, std::nullopt);
}

TEST(CalendarFileTest, ExpandsRepeatingEventsWithinTheWindow) {
    // Weekly at 09:00 Berlin time across the change to summer time, one week excluded, one moved.
    const char* body = R"(BEGIN:VEVENT
UID:weekly
SUMMARY:Planning
DTSTART;TZID=Europe/Berlin:20240318T090000
DTEND;TZID=Europe/Berlin:20240318T100000
RRULE:FREQ=WEEKLY;COUNT=6
EXDATE;TZID=Europe/Berlin:20240401T090000
END:VEVENT
BEGIN:VEVENT
UID:weekly
SUMMARY:Planning (moved)
RECURRENCE-ID;TZID=Europe/Berlin:20240408T090000
DTSTART;TZID=Europe/Berlin:20240409T140000
DTEND;TZID=Europe/Berlin:20240409T150000
END:VEVENT
BEGIN:VEVENT
UID:gone
SUMMARY:Cancelled
STATUS:CANCELLED
DTSTART:20240320T090000Z
END:VEVENT
)";
    const auto events = read(body, utc(2024, 3, 1), utc(2024, 5, 1));
    // COUNT=6 yields 18 and 25 March and 1, 8, 15 and 22 April; the excluded 1 April still uses up
    // one of the six. The 8 April occurrence is replaced by its moved version, 14:00 Berlin time
    // on the 9th, which is 12:00 UTC. That one comes last because the list is not sorted by start:
    // the series comes first, then the event that overrides one of its dates. The cancelled event
    // does not appear.
    EXPECT_EQ(starts(events),
              (std::vector<QDateTime>{utc(2024, 3, 18, 8), utc(2024, 3, 25, 8), utc(2024, 4, 15, 7),
                                      utc(2024, 4, 22, 7), utc(2024, 4, 9, 12)}));
    // The moved occurrence has no RRULE of its own but belongs to the series, so it too must be
    // flagged as recurring.
    for (const CalendarFileEvent& event : events) {
        EXPECT_TRUE(event.isRecurring);
        EXPECT_EQ(event.uid, u"weekly");
        EXPECT_EQ(event.start.secsTo(event.end), 3600);
    }

    // Only what overlaps the window; an occurrence running into it counts.
    const auto window = read(body, utc(2024, 3, 25, 8, 30), utc(2024, 4, 16));
    // The 25 March occurrence runs from 08:00 to 09:00 UTC and is still going when the window
    // opens at 08:30. The one on 22 April starts after the window closes and is left out.
    EXPECT_EQ(starts(window),
              (std::vector<QDateTime>{utc(2024, 3, 25, 8), utc(2024, 4, 15, 7), utc(2024, 4, 9, 12)}));

    // An endless daily rule stops at the window's end.
    const auto daily =
        read("BEGIN:VEVENT\nUID:d\nDTSTART;VALUE=DATE:20200101\nRRULE:FREQ=DAILY\nEND:VEVENT\n",
             utc(2024, 2, 27, 23), utc(2024, 3, 2, 23));
    // The window runs from Berlin midnight on 28 February to midnight on 3 March, and 2024 is a
    // leap year: 28 and 29 February, 1 and 2 March. The day that ends exactly as the window opens
    // and the day that starts exactly as it closes both stay out.
    ASSERT_EQ(daily.size(), 4u);
    EXPECT_EQ(daily.front().start, utc(2024, 2, 27, 23));
    EXPECT_TRUE(daily.front().isAllDay);
}

// Expansion starts at the window, not at the first occurrence: an event far past its start shows what
// falls in the window, exactly what walking every occurrence from the first would give.
TEST(CalendarFileTest, RepeatingEventsFarPastTheirStartShowWhatFallsInTheWindow) {
    // Each start may carry further lines, such as DTEND or EXDATE, since it is pasted into the
    // event as it stands, just before the RRULE. The starts are all in 2000 or later, which the
    // comparison below depends on.
    const struct {
        const char* start;
        const char* rule;
    } cases[] = {
        {"DTSTART:20210101T003000Z\nDTEND:20210101T011500Z", "FREQ=HOURLY"},
        {"DTSTART;TZID=Europe/Berlin:20190101T003000", "FREQ=HOURLY;INTERVAL=5"},
        {"DTSTART:20190101T003000", "FREQ=HOURLY;INTERVAL=5"},
        {"DTSTART:20240601T001500Z", "FREQ=MINUTELY;INTERVAL=45"},
        {"DTSTART:20240101T000000Z", "FREQ=MINUTELY;INTERVAL=7;BYHOUR=9"},
        {"DTSTART;TZID=Europe/Berlin:20000101T090000", "FREQ=DAILY;INTERVAL=3"},
        {"DTSTART;VALUE=DATE:20000101\nDTEND;VALUE=DATE:20000104", "FREQ=DAILY;INTERVAL=2"},
        {"DTSTART;TZID=America/New_York:20000104T090000", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE"},
        {"DTSTART:20000131T090000Z", "FREQ=MONTHLY;BYMONTHDAY=30,31"},
        {"DTSTART;TZID=Europe/Berlin:20000128T180000", "FREQ=MONTHLY;BYDAY=-1FR"},
        {"DTSTART:20000110T090000Z", "FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=-1"},
        {"DTSTART;VALUE=DATE:20000610", "FREQ=YEARLY"},
        {"DTSTART:20010315T090000Z", "FREQ=YEARLY;INTERVAL=2;BYMONTH=3,6"},
        {"DTSTART:20000101T090000Z", "FREQ=DAILY;UNTIL=20250605T090000Z"},
        {"DTSTART:20250101T090000Z", "FREQ=DAILY;COUNT=200"},
        {"DTSTART;TZID=Europe/Berlin:20000103T023000", "FREQ=DAILY"},
        {"DTSTART;TZID=Europe/Berlin:20000103T013000\nEXDATE;TZID=Europe/Berlin:20250330T013000,"
         "20250602T013000",
         "FREQ=DAILY"},
        {"DTSTART;TZID=America/New_York:20000104T020000\nEXDATE;TZID=America/New_York:20250310T020000",
         "FREQ=WEEKLY;BYDAY=SU,MO"},
        {"DTSTART;TZID=Europe/Berlin:20000107T083000\nDTEND;TZID=Europe/Berlin:20000110T170000",
         "FREQ=DAILY;INTERVAL=2;UNTIL=20250620T000000Z"},
        {"DTSTART;TZID=Europe/Berlin:20000103T090000\nDTEND;TZID=Europe/Berlin:20000124T090000",
         "FREQ=WEEKLY;BYDAY=MO,TH"},
        {"DTSTART;VALUE=DATE:20000103\nDTEND;VALUE=DATE:20000113", "FREQ=WEEKLY;INTERVAL=3;BYDAY=MO,FR"},
        {"DTSTART;TZID=America/New_York:20000315T230000\nDTEND;TZID=America/New_York:20000501T230000",
         "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=15"},
        {"DTSTART:20001231T120000Z", "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=-1"},
        // Shorter than a day, in a zone's time, floating or in UTC, by periods that do not divide a day,
        // across the changes of clocks, from a start in a repeated hour, to an end, less excluded times,
        // on some weekdays only (the days of the steps' wall times, from a start on another day); with
        // other limits of their own or a count, walked.
        {"DTSTART;TZID=Europe/Berlin:20191026T213000", "FREQ=HOURLY;INTERVAL=5"},
        {"DTSTART;TZID=Europe/Berlin:20100101T000000", "FREQ=HOURLY;INTERVAL=25"},
        {"DTSTART;TZID=America/New_York:20230301T013000\nDTEND;TZID=America/New_York:20230301T030000",
         "FREQ=HOURLY;INTERVAL=7"},
        {"DTSTART;TZID=America/New_York:20241103T011000", "FREQ=HOURLY;INTERVAL=5;UNTIL=20251231T000000Z"},
        {"DTSTART;TZID=Europe/Berlin:20241101T000700", "FREQ=MINUTELY;INTERVAL=11"},
        {"DTSTART;TZID=America/New_York:20240901T001000", "FREQ=MINUTELY;INTERVAL=13;UNTIL=20251102T060000Z"},
        {"DTSTART;TZID=Europe/Berlin:20240330T023000\n"
         "EXDATE;TZID=Europe/Berlin:20250330T043000,20250601T083000",
         "FREQ=MINUTELY;INTERVAL=30"},
        {"DTSTART;TZID=Europe/Berlin:20240601T000000", "FREQ=SECONDLY;INTERVAL=3917"},
        {"DTSTART:20240301T011500", "FREQ=MINUTELY;INTERVAL=45"},
        {"DTSTART:20190101T003000Z", "FREQ=HOURLY;INTERVAL=5"},
        {"DTSTART:20241201T000300Z", "FREQ=MINUTELY;INTERVAL=11"},
        {"DTSTART:20230101T003000\nEXDATE:20250330T023000", "FREQ=HOURLY;INTERVAL=5"},
        {"DTSTART;TZID=Europe/Berlin:20240604T001200", "FREQ=MINUTELY;INTERVAL=6;BYDAY=MO,WE"},
        {"DTSTART;TZID=America/New_York:20230301T013000", "FREQ=HOURLY;INTERVAL=5;BYDAY=SA,SU"},
        {"DTSTART;TZID=Europe/Berlin:20191026T213000\nEXDATE;TZID=Europe/Berlin:20250628T103000",
         "FREQ=HOURLY;INTERVAL=7;BYDAY=SA;UNTIL=20251101T000000Z"},
        {"DTSTART:20240601T000000", "FREQ=SECONDLY;INTERVAL=3917;BYDAY=TU,FR"},
        {"DTSTART:20241201T000300Z", "FREQ=MINUTELY;INTERVAL=11;BYDAY=SU"},
        {"DTSTART;TZID=Europe/Berlin:20240101T090000", "FREQ=HOURLY;INTERVAL=2;BYHOUR=9,11,13"},
        {"DTSTART:20240101T000000Z", "FREQ=MINUTELY;INTERVAL=7;BYHOUR=9;BYDAY=MO"},
        {"DTSTART;TZID=America/New_York:20240101T090000", "FREQ=HOURLY;COUNT=20000"},
    };
    // A month without a change of clocks, and the months of the spring and autumn changes.
    const std::pair<QDateTime, QDateTime> windows[] = {{utc(2025, 6, 1), utc(2025, 7, 1)},
                                                       {utc(2025, 3, 1), utc(2025, 4, 1)},
                                                       {utc(2025, 10, 20), utc(2025, 11, 10)}};
    // Each rule is tried against all three windows, and every window is expanded twice from the
    // same parsed file: once from before the rule began and once from the window itself. Both
    // answers must be equal.
    for (const auto& c : cases) {
        const QByteArray body =
            QByteArray("BEGIN:VEVENT\nUID:far\n") + c.start + "\nRRULE:" + c.rule + "\nEND:VEVENT\n";
        // Parsed once for each rule, so the later calls to occurrences() also show that one
        // expansion does not disturb the next.
        const CalendarFile file = CalendarFile::parse(calendar(body.constData()), QStringLiteral("far.ics"));
        for (const auto& [from, to] : windows) {
            SCOPED_TRACE(std::string(c.rule) + " from " + from.toString(Qt::ISODate).toStdString());
            // As text, so that a difference reads as the moments it is made of.
            std::vector<std::string> walked;
            for (const CalendarFileEvent& event : file.occurrences(utc(1999, 1, 1), to, berlin))
                if (event.end > from || (event.end == event.start && event.start >= from))
                    walked.push_back(event.start.toString(Qt::ISODate).toStdString());
            // The list above asks from 1999, before any start in the table, and keeps what
            // overlaps the window by the same test occurrences() is held to: it ends after the
            // window opens or, if it has no length, starts no earlier than that. This list asks
            // for the window directly.
            std::vector<std::string> shown;
            for (const CalendarFileEvent& event : file.occurrences(from, to, berlin))
                shown.push_back(event.start.toString(Qt::ISODate).toStdString());
            // Two empty lists would compare equal and prove nothing, so June must show something
            // for each rule. The other windows may rightly be empty: a daily rule with COUNT=200
            // from 1 January 2025 is over by October.
            if (from.date().month() == 6) {
                EXPECT_FALSE(shown.empty());
            }
            // The lists are compared in order and with repeats, so an occurrence given twice or
            // out of turn fails too.
            EXPECT_EQ(shown, walked);
        }
    }

    // Hourly since 2019 is far more than any cap on steps from the first occurrence allowed.
    const auto hourly = read("BEGIN:VEVENT\nUID:h\nDTSTART:20190101T000000Z\nRRULE:FREQ=HOURLY\nEND:VEVENT\n",
                             utc(2026, 1, 1), utc(2026, 1, 2));
    // The window holds the hours from 00:00 to 23:00. An event without length that starts as the
    // window opens is counted, and the one at midnight when it closes is not.
    ASSERT_EQ(hourly.size(), 24u);
    EXPECT_EQ(hourly.front().start, utc(2026, 1, 1));
}

// Years of frequent repeats in a zone's own time are more than any walk from the first occurrence could
// pass; the month asked still shows every occurrence, each at its wall-clock time there.
TEST(CalendarFileTest, FrequentRepeatsYearsPastTheirStartShowTheWholeMonthAtTheirZonesTime) {
    // every is the number of seconds between occurrences, or 0 where the gaps are uneven, as over
    // weekends. local is the wall-clock time each occurrence must have in zone; left invalid, it
    // selects the comparison by even steps.
    struct Case {
        const char* name;
        const char* event;
        QDateTime from;
        QDateTime to;
        QTimeZone zone;
        qint64 every;
        QTime local;
    };
    const std::vector<Case> cases = {
        {"every five minutes since 2010 in Berlin, over the change to summer time",
         "DTSTART;TZID=Europe/Berlin:20100101T000000\nRRULE:FREQ=MINUTELY;INTERVAL=5",
         utc(2027, 3, 1),
         utc(2027, 4, 1),
         berlin,
         300,
         {}},
        {"every ten minutes since 2010 in New York, over the change to summer time",
         "DTSTART;TZID=America/New_York:20100101T000000\nRRULE:FREQ=MINUTELY;INTERVAL=10",
         utc(2027, 3, 1),
         utc(2027, 4, 1),
         newYork,
         600,
         {}},
        {"hourly since 2010, floating",
         "DTSTART:20100101T000000\nRRULE:FREQ=HOURLY",
         utc(2027, 6, 1),
         utc(2027, 7, 1),
         berlin,
         3600,
         {}},
        {"daily at nine in Berlin, winter", "DTSTART;TZID=Europe/Berlin:20100101T090000\nRRULE:FREQ=DAILY",
         utc(2027, 1, 1), utc(2027, 2, 1), berlin, 86'400, QTime(9, 0)},
        {"daily at nine in Berlin, summer", "DTSTART;TZID=Europe/Berlin:20100101T090000\nRRULE:FREQ=DAILY",
         utc(2027, 7, 1), utc(2027, 8, 1), berlin, 86'400, QTime(9, 0)},
        {"weekdays at nine in New York, over the change to summer time",
         "DTSTART;TZID=America/New_York:20100104T090000\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
         utc(2027, 3, 1), utc(2027, 4, 1), newYork, 0, QTime(9, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body = QByteArray("BEGIN:VEVENT\nUID:often\n") + c.event + "\nEND:VEVENT\n";
        const auto events = read(body.constData(), c.from, c.to);
        ASSERT_FALSE(events.empty());
        // A default QTime is invalid, so this branch takes the cases given by a step alone. They
        // repeat round the clock and have no single local time to check.
        if (c.every > 0 && !c.local.isValid()) {
            // Whole-hour offsets keep these steps on the UTC grid the window is cut from. (The wall times a
            // change to summer time skips are read as instants an hour off, as for any single event.)
            std::set<QDateTime> shown;
            // Sets drop duplicates. A skipped wall time read an hour off can land on the instant
            // of another step, and that must not count as an extra occurrence.
            for (const CalendarFileEvent& event : events)
                shown.insert(event.start);
            std::set<QDateTime> grid;
            // The window's start is a step of the rule itself, since midnight UTC is a full hour
            // in either zone, so counting on from there gives every expected instant. The window's
            // end is left out.
            for (QDateTime start = c.from; start < c.to; start = start.addSecs(c.every))
                grid.insert(start);
            EXPECT_EQ(shown, grid);
            continue;
        }
        // Converting back to the event's zone shows that the clock time stays at nine: in New York
        // that is 14:00 UTC before the change in March and 13:00 UTC after it.
        for (const CalendarFileEvent& event : events)
            EXPECT_EQ(event.start.toTimeZone(c.zone).time(), c.local)
                << event.start.toString(Qt::ISODate).toStdString();
        // A daily rule gives one occurrence for each day of the window, 31 for January. The
        // weekday rule has every at 0 and skips this check.
        if (c.every > 0) {
            EXPECT_EQ(qint64(events.size()), c.from.daysTo(c.to));
        }
    }
}

// A floating time is its wall-clock time in the zone asked for, each occurrence read as a single event's
// would be: across the change to summer time (a skipped hour) and back (a repeated one), for days too.
TEST(CalendarFileTest, FloatingRepeatsReadEachWallTimeInTheZoneAcrossChangesOfClocks) {
    // firstWall holds a wall-clock reading and not an instant: it is written in UTC because UTC
    // has no change of clocks, so adding step moves the reading evenly even where Berlin's clock
    // jumps.
    const struct {
        const char* event;
        QDateTime firstWall;
        qint64 step;
        QDateTime from;
        QDateTime to;
    } cases[] = {
        {"DTSTART:20250329T000000\nRRULE:FREQ=MINUTELY;INTERVAL=7", utc(2025, 3, 29), 420, utc(2025, 3, 29),
         utc(2025, 4, 2)},
        {"DTSTART:20251025T000300\nRRULE:FREQ=MINUTELY;INTERVAL=13", utc(2025, 10, 25, 0, 3), 780,
         utc(2025, 10, 25), utc(2025, 10, 29)},
        {"DTSTART;VALUE=DATE:20250320\nRRULE:FREQ=DAILY", utc(2025, 3, 20), 86'400, utc(2025, 3, 25),
         utc(2025, 4, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        const QByteArray body = QByteArray("BEGIN:VEVENT\nUID:f\n") + c.event + "\nEND:VEVENT\n";
        const auto events = read(body.constData(), c.from, c.to, berlin);
        ASSERT_FALSE(events.empty());
        std::vector<QDateTime> expected;
        // The loop has no condition of its own and ends at the break. That is sound because the
        // window closes days after the change of clocks, where later readings always give later
        // instants.
        for (QDateTime wall = c.firstWall;; wall = wall.addSecs(c.step)) {
            // Takes just the date and time of the reading and reads them anew as Berlin time. The
            // reading 00:03 on 25 October, still summer time, becomes 22:03 UTC on the 24th.
            const QDateTime start = QDateTime(wall.date(), wall.time(), berlin).toUTC();
            if (start >= c.to)
                break;
            // The extra day keeps a whole-day event that began before the window and reaches into
            // it, such as 25 March, which starts in Berlin at 23:00 UTC on the 24th.
            if (start >= c.from.addDays(-1))
                expected.push_back(start);
        }
        std::vector<QDateTime> shown = starts(events);
        // Drops what the extra day let in too early, so the lists are compared from the first
        // occurrence shown. In the seven-minute case the steps from 23:00 to 23:56 UTC go and
        // 00:03 comes first.
        while (!expected.empty() && expected.front() < shown.front())
            expected.erase(expected.begin());
        EXPECT_EQ(shown, expected);
    }
}

TEST(CalendarFileTest, AnEventLongerThanAHundredOfItsRepeatsShowsOnlyTheLastHundredBeforeTheWindow) {
    // Lasting 1,010 years and repeating every four hours: each occurrence since its start reaches into
    // any window, but only those begun in the hundred periods before it are looked for.
    const auto lasting = read("BEGIN:VEVENT\nUID:l\nDTSTART:20160101T000000Z\nDTEND:30260101T000000Z\n"
                              "RRULE:FREQ=HOURLY;INTERVAL=4\nEND:VEVENT\n",
                              utc(2025, 6, 1), utc(2025, 7, 1));
    std::vector<QDateTime> expected;
    // A hundred periods of four hours are 400 hours, so the first expected start is 08:00 UTC on
    // 15 May, 16 days and 16 hours before the window. It falls on the rule's own grid, which runs
    // from midnight in steps of four hours.
    for (QDateTime start = utc(2025, 6, 1).addSecs(-100 * 4 * 3600); start < utc(2025, 7, 1);
         start = start.addSecs(4 * 3600))
        expected.push_back(start);
    EXPECT_EQ(starts(lasting), expected);
    ASSERT_FALSE(lasting.empty());
    // The length is about 31.9 billion seconds, more than 32 bits can hold, so this also checks
    // that the end is computed without overflowing.
    EXPECT_EQ(lasting.front().end, lasting.front().start.addSecs(utc(2016, 1, 1).secsTo(utc(3026, 1, 1))));
}

TEST(CalendarFileTest, RefusesWhatIsNotACalendar) {
    struct Case {
        const char* name;
        QByteArray text;
    };
    // The last two cases have a proper calendar around them and are refused for their event, which
    // lacks a usable start. A calendar with no events at all is accepted, as the name test below
    // shows.
    const std::vector<Case> cases = {
        {"empty", QByteArray()},
        {"plain text", "hello, world\n"},
        {"an event alone", "BEGIN:VEVENT\r\nUID:x\r\nDTSTART:20240305T143000Z\r\nEND:VEVENT\r\n"},
        {"an event without a start", calendar("BEGIN:VEVENT\nUID:x\nSUMMARY:When?\nEND:VEVENT\n")},
        {"a start that is no time", calendar("BEGIN:VEVENT\nUID:x\nDTSTART:tomorrow\nEND:VEVENT\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Caught by hand and not with EXPECT_THROW, because the error's contents matter: the
        // origin must be the name given to parse(), and the reason must say something. Any other
        // exception type escapes and fails the test.
        try {
            CalendarFile::parse(c.text, QStringLiteral("broken.ics"));
            ADD_FAILURE() << "accepted";
        } catch (const CalendarFileError& error) {
            EXPECT_EQ(error.origin(), u"broken.ics");
            EXPECT_FALSE(error.reason().isEmpty());
        }
    }
    // A file that cannot be opened is reported with the same error type as one that cannot be
    // parsed, so a caller needs one handler for both.
    EXPECT_THROW(CalendarFile::load(QStringLiteral("/nonexistent/calendar.ics")), CalendarFileError);
}

TEST(CalendarFileTest, NameComesFromTheCalendar) {
    // The spaces around the name are trimmed. Without an X-WR-CALNAME line the name is empty; it
    // is not taken from the file name.
    EXPECT_EQ(CalendarFile::parse(calendar("X-WR-CALNAME: Family \n"), QStringLiteral("a.ics")).name(),
              u"Family");
    EXPECT_EQ(CalendarFile::parse(calendar(""), QStringLiteral("a.ics")).name(), QString());
}

TEST(CalendarFilesTest, SignalsWhenAChosenFileChanges) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("work.ics"));
    writeFile(path, calendar(""));
    CalendarFiles files;
    int changes = 0;
    QObject::connect(&files, &CalendarFiles::changed, [&] { ++changes; });
    // The first setPaths() signals before it returns, as no events are processed between the call
    // and the check. Setting the same list again is no change and stays silent.
    files.setPaths({path});
    EXPECT_EQ(changes, 1);
    files.setPaths({path});
    EXPECT_EQ(changes, 1);

    writeFile(path, calendar("X-WR-CALNAME:Work\n"));
    // At least two and not exactly two: one rewrite truncates and then writes, and the system may
    // report that as more than one change.
    EXPECT_TRUE(test::waitUntil([&] { return changes >= 2; }));

    // Replaced the way editors save: written beside it and renamed over it.
    const int before = changes;
    const QString beside = dir.file(QStringLiteral("work.ics.tmp"));
    writeFile(beside, calendar("X-WR-CALNAME:Work 2\n"));
    // Both names are in one folder, so the rename replaces the target in a single step. The path
    // then names a different file, and the one watched until now is gone from it.
    ASSERT_TRUE(std::rename(beside.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0);
    EXPECT_TRUE(test::waitUntil([&] { return changes > before; }));
    const int afterRename = changes;
    test::settle(100);
    // This write goes in place to the file the rename put there, so a signal for it needs the path
    // to be watched again after the replacement.
    writeFile(path, calendar("X-WR-CALNAME:Work 3\n"));
    EXPECT_TRUE(test::waitUntil([&] { return changes > afterRename; }));
}
