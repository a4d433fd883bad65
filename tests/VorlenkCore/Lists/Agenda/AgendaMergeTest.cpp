/*
 * Checks how calendar events become agenda rows, how these are grouped into date buckets and where
 * a bucket goes among the sections of a list. Events built in Berlin time pass through
 * AgendaMerge::rows, which gives a map from day to rows. AgendaMerge::buckets takes that map, so
 * the bucket test runs the two in this order, over the days that CalendarWindow::days yields. The
 * tests share two constants, a Berlin calendar and a Monday, and small helpers flatten results
 * into vectors that compare directly.
 */
#include "VorlenkCore/Lists/Agenda/AgendaMerge.h"

#include "VorlenkCore/Lists/Agenda/CalendarWindow.h"
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
// A Monday.
const DayDate monday{2024, 3, 4};

// Reads hour and minute as wall-clock time in Berlin, so results do not depend on the time zone of
// the machine that runs the tests.
QDateTime local(const DayDate& day, int hour, int minute = 0) {
    return QDateTime(QDate(int(day.year), int(day.month), int(day.day)), QTime(hour, minute),
                     berlin.timeZone);
}

CalendarEvent event(const char* identifier, const char* title, QDateTime start, QDateTime end,
                    bool allDay = false, bool recurring = false) {
    return CalendarEvent::make(QString::fromUtf8(identifier), QString::fromUtf8(title), std::move(start),
                               std::move(end), allDay, recurring, QStringLiteral("cal"),
                               QStringLiteral("Work"), QString::fromLatin1(CalendarEvent::fallbackColorHex),
                               std::nullopt, std::nullopt);
}

std::vector<DayDate> daysFrom(const DayDate& first, int count) {
    std::vector<DayDate> days;
    for (int i = 0; i < count; ++i) {
        days.push_back(first.addingDays(i));
    }
    return days;
}

using Timing = AgendaRow::Timing;

// Flattens the agenda in day order, since std::map iterates by key, and in row order within a day.
// A day missing from the map adds nothing, so one comparison checks both which days have rows and
// how these are timed.
std::vector<std::pair<DayDate, Timing>> timings(const std::map<DayDate, std::vector<AgendaRow>>& agenda) {
    std::vector<std::pair<DayDate, Timing>> result;
    for (const auto& [day, rows] : agenda) {
        for (const AgendaRow& row : rows) {
            result.emplace_back(day, row.timing);
        }
    }
    return result;
}

std::vector<QString> titles(const std::vector<AgendaRow>& rows) {
    std::vector<QString> result;
    for (const AgendaRow& row : rows) {
        result.push_back(row.event.title);
    }
    return result;
}

} // namespace

// An id joins the event identifier and the start in UTC; the row id adds the day, so the rows of a
// multi-day event differ. The fraction of a second is cut, not rounded: 14:30:15.900 gives 15.
TEST(CalendarEventTest, OccurrenceIdsAreInUtcToTheSecond) {
    const CalendarEvent e =
        event("E1", "x", QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15, 900), QTimeZone::utc()),
              QDateTime(QDate(2024, 3, 5), QTime(15, 0), QTimeZone::utc()));
    EXPECT_EQ(e.id, u"E1@2024-03-05T14:30:15Z");
    EXPECT_EQ((AgendaRow{e, DayDate{2024, 3, 5}, AgendaRow::AllDay{}}).id(),
              u"E1@2024-03-05T14:30:15Z#2024-03-05");
    // 00:30 in Berlin is the previous day in UTC.
    EXPECT_EQ(CalendarEvent::occurrenceId(QStringLiteral("a@b"), local(DayDate{2024, 3, 5}, 0, 30)),
              u"a@b@2024-03-04T23:30:00Z");
    // Blank text counts as missing, so this location becomes nullopt, while the notes lose just
    // the white space around the word.
    const CalendarEvent blank = CalendarEvent::make(QStringLiteral("E"), {}, {}, {}, false, false, {}, {}, {},
                                                    QStringLiteral(" \n "), QStringLiteral(" note\n"));
    EXPECT_EQ(blank.location, std::nullopt);
    EXPECT_EQ(blank.notes, u"note");
}

// The window starts yesterday and ends with the forecast, but no earlier than 13 days ahead and no
// later than 366. A forecast of 5 days is raised to 13, one of 40 stays, and one of 500 is cut to
// 366.
TEST(CalendarWindowTest, DaysAndInstants) {
    struct Case {
        std::optional<DayDate> forecastEnd;
        DayDate upper;
    };
    for (const Case& c : std::vector<Case>{{std::nullopt, monday.addingDays(13)},
                                           {monday.addingDays(5), monday.addingDays(13)},
                                           {monday.addingDays(40), monday.addingDays(40)},
                                           {monday.addingDays(500), monday.addingDays(366)}}) {
        EXPECT_EQ(CalendarWindow::days(monday, c.forecastEnd), (DayRange{monday.addingDays(-1), c.upper}));
    }
    // The interval runs from one midnight to the next. Clocks jump from 02:00 to 03:00 on this
    // day, so the two are 82,800 seconds apart instead of 86,400.
    const CalendarWindow::Interval springForward =
        CalendarWindow::interval(DayRange{DayDate{2024, 3, 31}, DayDate{2024, 3, 31}}, berlin);
    EXPECT_EQ(springForward.start.secsTo(springForward.end), 23 * 3600);
}

TEST(AgendaMergeTest, RowsTellHowEachEventMeetsEachDay) {
    const DayDate tuesday = monday.addingDays(1), wednesday = monday.addingDays(2);
    struct Case {
        const char* name;
        CalendarEvent event;
        std::vector<std::pair<DayDate, Timing>> expected;
    };
    // The end of an event is exclusive: ending on Wednesday at 00:00 leaves Tuesday as the last
    // day, marked Continues and not Until because the event fills it. A zero-length event still
    // keeps a row on the day it starts.
    const std::vector<Case> cases = {
        {"Monday 10:00 to Wednesday 15:00",
         event("a", "A", local(monday, 10), local(wednesday, 15)),
         {{monday, AgendaRow::Starts{local(monday, 10)}},
          {tuesday, AgendaRow::Continues{}},
          {wednesday, AgendaRow::Until{local(wednesday, 15)}}}},
        {"ending exactly at midnight",
         event("b", "B", local(monday, 22), local(wednesday, 0)),
         {{monday, AgendaRow::Starts{local(monday, 22)}}, {tuesday, AgendaRow::Continues{}}}},
        {"ending at the next midnight",
         event("c", "C", local(monday, 9), local(tuesday, 0)),
         {{monday, AgendaRow::Starts{local(monday, 9)}}}},
        {"zero length at midnight",
         event("d", "D", local(tuesday, 0), local(tuesday, 0)),
         {{tuesday, AgendaRow::Starts{local(tuesday, 0)}}}},
        {"all day over three days",
         event("e", "E", local(monday, 0), local(monday.addingDays(3), 0), true),
         {{monday, AgendaRow::AllDay{}}, {tuesday, AgendaRow::AllDay{}}, {wednesday, AgendaRow::AllDay{}}}},
        {"all day ending at the next day's start",
         event("f", "F", local(monday, 0), local(tuesday, 0), true),
         {{monday, AgendaRow::AllDay{}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(timings(AgendaMerge::rows({c.event}, daysFrom(monday, 4), berlin)), c.expected);
    }
    EXPECT_TRUE(AgendaMerge::rows({}, daysFrom(monday, 4), berlin).empty());
    EXPECT_TRUE(AgendaMerge::rows({cases[0].event}, {}, berlin).empty());

    // The night summer time begins, the day is 23 hours long: an event at 23:30 still falls on it.
    const DayDate changeDay{2024, 3, 31};
    const auto shortDay = AgendaMerge::rows(
        {event("g", "G", local(changeDay, 23, 30), local(changeDay, 23, 45))}, {changeDay}, berlin);
    EXPECT_EQ(shortDay.size(), 1u);
}

// Art fills the whole of Monday and Zoo is all day, so both count as untimed and lead. Bus ends at
// 11:00 yet stands before Early at 00:00, which fits its start on Sunday evening rather than its
// end. Cab and Éclair share both times and come in title order.
TEST(AgendaMergeTest, RowsOfOneDayComeUntimedFirstThenByTime) {
    const std::vector<CalendarEvent> events = {
        event("1", "Cab", local(monday, 8), local(monday, 9)),
        event("2", "Bus", local(monday.addingDays(-1), 20), local(monday, 11)),
        event("3", "Zoo", local(monday, 0), local(monday.addingDays(1), 0), true),
        event("4", "Art", local(monday.addingDays(-1), 20), local(monday.addingDays(1), 2)),
        event("5", "Early", local(monday, 0), local(monday, 1)),
        event("6", "Éclair", local(monday, 8), local(monday, 9)),
        event("7", "Dawn", local(monday, 7), local(monday, 8)),
    };
    const auto agenda = AgendaMerge::rows(events, {monday}, berlin);
    ASSERT_EQ(agenda.size(), 1u);
    EXPECT_EQ(titles(agenda.at(monday)),
              (std::vector<QString>{"Art", "Zoo", "Bus", "Early", "Dawn", "Cab", "Éclair"}));
}

TEST(AgendaMergeTest, BucketsShowEachEventAndSeriesOnce) {
    std::vector<CalendarEvent> events;
    for (int i = -1; i < 14; ++i) {
        const DayDate day = monday.addingDays(i);
        events.push_back(event("daily", "Standup", local(day, 9), local(day, 9, 15), false, true));
    }
    // Tuesday of next week. The trip runs into Wednesday, so the agenda holds two rows for it, of
    // which the bucket must keep the first.
    const DayDate nextWeekDay = monday.addingDays(8);
    events.push_back(event("trip", "Trip", local(nextWeekDay, 10), local(nextWeekDay.addingDays(1), 18)));
    events.push_back(
        event("past", "Yesterday only", local(monday.addingDays(-1), 10), local(monday.addingDays(-1), 11)));
    const DayRange window = CalendarWindow::days(monday, std::nullopt);
    std::vector<DayDate> days;
    for (DayDate d = window.lower; d <= window.upper; d = d.addingDays(1)) {
        days.push_back(d);
    }
    const auto agenda = AgendaMerge::rows(events, days, berlin);
    EXPECT_EQ(agenda.size(), 15u);
    const auto buckets = AgendaMerge::buckets(agenda, DayRange{monday, window.upper}, monday, berlin);

    const auto today = buckets.value(DateBucket::day(monday));
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0].event.id, CalendarEvent::occurrenceId(QStringLiteral("daily"), local(monday, 9)));
    const auto nextWeek = buckets.value(DateBucket::nextWeek());
    ASSERT_EQ(nextWeek.size(), 1u);
    EXPECT_EQ(nextWeek[0].event.title, u"Trip");
    EXPECT_EQ(nextWeek[0].day, nextWeekDay);
    qsizetype total = 0;
    for (const auto& rows : buckets) {
        total += qsizetype(rows.size());
    }
    // Today's Standup and the Trip remain. The 14 other Standups, the trip's second day and
    // yesterday's event would raise the sum if they slipped into a bucket.
    EXPECT_EQ(total, 2);
}

TEST(AgendaMergeTest, CapsAndPlacesSections) {
    std::vector<AgendaRow> rows;
    for (int i = 0; i < 7; ++i) {
        rows.push_back(
            AgendaRow{event("x", "X", local(monday, i), local(monday, i)), monday, AgendaRow::AllDay{}});
    }
    struct CapCase {
        size_t count;
        size_t shown;
        qsizetype more;
    };
    // One row over the limit is still shown in full, so the hidden count goes from 0 for six rows
    // straight to 2 for seven. No count here may exceed the seven rows built above.
    for (const CapCase& c : std::vector<CapCase>{{0, 0, 0}, {5, 5, 0}, {6, 6, 0}, {7, 5, 2}}) {
        const auto capped = AgendaMerge::capped(std::vector<AgendaRow>(rows.begin(), rows.begin() + c.count),
                                                AgendaMerge::visibleLimit);
        EXPECT_EQ(capped.rows.size(), c.shown) << c.count;
        EXPECT_EQ(capped.more, c.more) << c.count;
    }

    // A new section goes after those that begin on the same day or earlier. Tomorrow lands at 2,
    // before the section for Wednesday; a second one for Monday also lands at 2, after the
    // existing one. Sections without a bucket do not hold it back: with two of them alone, the
    // index is 2.
    const std::vector<std::optional<DateBucket>> sections = {std::nullopt, DateBucket::day(monday),
                                                             DateBucket::day(monday.addingDays(2)),
                                                             DateBucket::restOfMonth(), DateBucket::later()};
    EXPECT_EQ(AgendaMerge::insertionIndex(DateBucket::day(monday.addingDays(1)), sections, monday), 2);
    EXPECT_EQ(AgendaMerge::insertionIndex(DateBucket::day(monday), sections, monday), 2);
    EXPECT_EQ(AgendaMerge::insertionIndex(DateBucket::nextWeek(), sections, monday), 3);
    EXPECT_EQ(AgendaMerge::insertionIndex(DateBucket::later(), sections, monday), 5);
    EXPECT_EQ(AgendaMerge::insertionIndex(DateBucket::later(), {}, monday), 0);
    EXPECT_EQ(AgendaMerge::insertionIndex(DateBucket::day(monday), {std::nullopt, std::nullopt}, monday), 2);
    // Next week starting on the first of a month goes after that month's section.
    const DayDate lateMonth{2024, 3, 25};
    EXPECT_EQ(AgendaMerge::insertionIndex(DateBucket::nextWeek(), {DateBucket::month(DayDate{2024, 4, 1})},
                                          lateMonth),
              1);
    // The far end of the calendar as first day makes this bucket sort behind the dated ones.
    EXPECT_EQ(DateGrouping::firstDay(DateBucket::later(), monday), (DayDate{9999, 12, 31}));
}
