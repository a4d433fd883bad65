/*
 * Checks which events a widget shows for the rest of a day, running the feed against a calendar
 * source held in memory and a settings store in a temporary directory. The single test builds the
 * feed once, then changes settings, time and access step by step, so each expectation depends on
 * the state left by the steps before it. Source and settings stay in the test's hands, and later
 * changes to them must reach the feed without rebuilding it.
 */
#include "VorlenkSystem/WidgetEventFeed.h"

#include "Platform/Defaults/UserDefaults.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

// Takes Berlin wall time and returns UTC. Berlin is one hour ahead on these March days, so at(15,
// 0) is 14:00 UTC and at(0, 0, 11), the next Berlin midnight, is 23:00 UTC on the 10th.
QDateTime at(int hour, int minute, int day = 10) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

CalendarEvent event(const QString& title, QDateTime start, QDateTime end, bool allDay = false,
                    const QString& calendar = QStringLiteral("home")) {
    return CalendarEvent::make(title, title, start, end, allDay, false, calendar, QStringLiteral("Home"),
                               QStringLiteral("#FF8000"), std::nullopt, std::nullopt);
}

// A calendar whose permission the test sets, answering with the events overlapping the window from
// the calendars not hidden, and remembering the window it was asked for.
class TestCalendarSource : public CalendarEventSource {
public:
    CalendarAccess granted = CalendarAccess::granted;
    std::vector<CalendarEvent> all;
    // Mutable because events() is const yet has to record its window; empty until the first query.
    mutable std::optional<CalendarWindow::Interval> asked;
    int requests = 0;

    CalendarAccess access() const override { return granted; }
    CalendarAccess requestAccess() override {
        ++requests;
        return granted;
    }
    std::vector<CalendarInfo> calendars() const override { return {}; }
    std::vector<CalendarEvent> events(const CalendarWindow::Interval& interval,
                                      const QSet<QString>& hidden) const override {
        asked = interval;
        std::vector<CalendarEvent> result;
        // Both comparisons are strict, so an event that merely touches the window is left out: one
        // ending at exactly 15:00 misses a window starting then.
        for (const CalendarEvent& e : all)
            if (e.end > interval.start && e.start < interval.end && !hidden.contains(e.calendarId))
                result.push_back(e);
        return result;
    }
};

TEST(WidgetEventFeedTest, TheRestOfTodayAllDayFirstThenByStartAndTitleAtMostEight) {
    TempDir dir;
    CalendarSettingsStore settings(UserDefaults::atPath(dir.file(QStringLiteral("defaults.json"))));
    settings.setEnabled(true);
    auto source = std::make_shared<TestCalendarSource>();
    source->all = {event(QStringLiteral("Early meeting"), at(9, 0), at(10, 0)),
                   event(QStringLiteral("Long meeting"), at(14, 0), at(16, 0)),
                   event(QStringLiteral("Birthday"), at(0, 0), at(0, 0, 11), true),
                   event(QStringLiteral("B stand-up"), at(17, 0), at(17, 15)),
                   event(QStringLiteral("A stand-up"), at(17, 0), at(17, 15)),
                   event(QStringLiteral("Hidden"), at(16, 0), at(17, 0), false, QStringLiteral("work")),
                   event(QStringLiteral("Tomorrow"), at(9, 0, 11), at(10, 0, 11))};
    // Starts step by half an hour: i = 0 gives 18:00, i = 1 gives 18:30 and i = 5 gives 20:30.
    for (int i = 0; i < 6; ++i)
        source->all.push_back(
            event(QStringLiteral("Evening %1").arg(i), at(18 + i / 2, (i % 2) * 30), at(23, 0)));
    const WidgetEventFeed feed(source, settings);
    const QDateTime now = at(15, 0);

    std::vector<WidgetEvent> events = feed.events(now, berlin);
    QStringList titles;
    for (const WidgetEvent& e : events)
        titles << e.title;
    // The window runs from now to the next midnight; the ended meeting and tomorrow's are out.
    EXPECT_EQ(source->asked, (CalendarWindow::Interval{now, at(0, 0, 11)}));
    // Eleven events overlap the window, so three are cut. The two stand-ups share 17:00 and come
    // out by title, although the source lists B first.
    EXPECT_EQ(titles, (QStringList{"Birthday", "Long meeting", "Hidden", "A stand-up", "B stand-up",
                                   "Evening 0", "Evening 1", "Evening 2"}));
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].colorHex, QStringLiteral("#FF8000"));
    EXPECT_TRUE(events[0].isAllDay);

    settings.setShown(false, QStringLiteral("work"));
    titles.clear();
    for (const WidgetEvent& e : feed.events(now, berlin))
        titles << e.title;
    // Without the work calendar ten events remain, and Evening 3 moves up into the eighth place.
    EXPECT_EQ(titles, (QStringList{"Birthday", "Long meeting", "A stand-up", "B stand-up", "Evening 0",
                                   "Evening 1", "Evening 2", "Evening 3"}));

    // A second before midnight: only what ends after it.
    const QDateTime late = at(23, 59).addSecs(59);
    for (const WidgetEvent& e : feed.events(late, berlin))
        EXPECT_GT(e.end, late);

    settings.setEnabled(false);
    EXPECT_TRUE(feed.events(now, berlin).empty());
    // Enabled again so that the missing permission alone accounts for the empty result.
    settings.setEnabled(true);
    source->granted = CalendarAccess::notDetermined;
    EXPECT_TRUE(feed.events(now, berlin).empty());
    // Access is read, never asked for.
    EXPECT_EQ(source->requests, 0);
}

} // namespace
} // namespace vorlenk::test
