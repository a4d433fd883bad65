/*
 * Builds one fixed WidgetSnapshot, placed relative to the given instant and calendar, for tests to
 * write with WidgetSnapshotFile::write and have a WidgetHost draw. The tasks are made first, then
 * copied into the lists, and the counts, forecast and events are filled in beside them.
 * Expectations in the tests lean on these values, such as the seven Today lines and the review
 * ending at 11:00, so a change here can break them.
 */
#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"

#include <QTimeZone>

namespace vorlenk::test {

// A busy day as the application would write it: a qa workspace with a long Today list (flagged, overdue,
// with and without context), three Inbox items, a forecast that began yesterday, two next-up picks and
// the rest of the day's events, one of them already over at `now`.
inline WidgetSnapshot busyDaySnapshot(const QDateTime& now, const Calendar& calendar) {
    const DayDate today = DayDate::fromInstant(now, calendar);
    // Adds elapsed seconds to the start of the day, so at(12, 30) is 45000 seconds in. On a day
    // when the clocks change, times after the change would be off the wall clock by the shift.
    const auto at = [&](int hour, int minute) {
        return today.date(calendar).addSecs(hour * 3600 + minute * 60).toUTC();
    };
    const auto task = [](QString id, QString title, std::optional<QString> context) {
        WidgetTask made;
        made.id = std::move(id);
        made.title = std::move(title);
        made.context = std::move(context);
        return made;
    };
    WidgetSnapshot snapshot;
    snapshot.environment = QStringLiteral("qa");
    snapshot.generatedAt = now.addSecs(-60);
    snapshot.today = today;
    WidgetTask report =
        task(QStringLiteral("t-1"), QStringLiteral("Send the quarterly report"), QStringLiteral("Finance"));
    report.isFlagged = true;
    WidgetTask dentist = task(QStringLiteral("t-2"), QStringLiteral("Book the dentist"), std::nullopt);
    // Two days back, to agree with the Overdue{2} reason given to this task in nextUp.
    dentist.dueDate = today.addingDays(-2);
    WidgetTask tiles =
        task(QStringLiteral("t-3"), QStringLiteral("Order tiles for the bathroom floor and walls"),
             QStringLiteral("Kitchen Refit"));
    WidgetTask plants =
        task(QStringLiteral("t-4"), QStringLiteral("Water the plants"), QStringLiteral("Home"));
    WidgetTask call = task(QStringLiteral("t-5"), QStringLiteral("Call Ana about Saturday"), std::nullopt);
    WidgetTask rent = task(QStringLiteral("t-6"), QStringLiteral("Pay rent"), std::nullopt);
    rent.dueDate = today;
    rent.isDueOnly = true;
    WidgetTask backup =
        task(QStringLiteral("t-7"), QStringLiteral("Back up the laptop"), QStringLiteral("Home"));
    // The list takes copies, so flags and due dates have to be set above this line.
    snapshot.todayTasks = {report, dentist, tiles, plants, call, rent, backup};
    // Independent of the list's length: a widget that counted the tasks itself would show 7
    // instead of 1234.
    snapshot.todayCount = 1234;
    snapshot.inboxTasks = {
        task(QStringLiteral("i-1"), QStringLiteral("Idea: garden lights"), std::nullopt),
        task(QStringLiteral("i-2"), QStringLiteral("Article to read"), std::nullopt),
        task(QStringLiteral("i-3"), QStringLiteral("Receipt from the hardware shop"), std::nullopt)};
    snapshot.inboxCount = 3;
    // Indexed by offset + 1: yesterday (-1) reads counts[0] = 2, today reads 4, and the last day
    // (6) reads counts[7] = 2. The array's length and the loop's bounds must change together.
    const qint64 counts[] = {2, 4, 0, 3, 8, 1, 0, 2};
    for (qint64 offset = -1; offset < 7; ++offset)
        snapshot.forecast.push_back({today.addingDays(offset), counts[offset + 1]});
    snapshot.overdueCount = 1;
    // These are further copies under the same ids, so editing a task in todayTasks later leaves
    // them as they were.
    snapshot.nextUp = {{{NextUpReason::Overdue{2}}, dentist}, {{NextUpReason::Flagged{}}, report}};
    // The all-day event ends at the start of the next day, not at the last second of this one.
    // Lunch has no colour, which covers the case of an event without one.
    snapshot.events = {{QStringLiteral("e-0"), QStringLiteral("Company holiday"),
                        today.date(calendar).toUTC(), today.addingDays(1).date(calendar).toUTC(), true,
                        QStringLiteral("#34C759")},
                       {QStringLiteral("e-1"), QStringLiteral("Breakfast"), at(7, 0), at(8, 0), false,
                        QStringLiteral("#FF8000")},
                       {QStringLiteral("e-2"), QStringLiteral("Design review"), at(10, 0), at(11, 0), false,
                        QStringLiteral("#5856D6")},
                       {QStringLiteral("e-3"), QStringLiteral("Lunch with Ana"), at(12, 30), at(13, 30),
                        false, std::nullopt},
                       {QStringLiteral("e-4"), QStringLiteral("Gym"), at(18, 0), at(19, 0), false,
                        QStringLiteral("#FF3B30")}};
    return snapshot;
}

} // namespace vorlenk::test
