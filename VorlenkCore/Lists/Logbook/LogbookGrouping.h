#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Logbook/LogbookGroup.h"

#include <QDateTime>
#include <optional>
#include <vector>

// Sorts finished work into the logbook's date sections. Weeks start on Monday whatever the calendar says.
namespace vorlenk::LogbookGrouping {

// The instants that delimit the sections for one moment; a boundary the calendar cannot form is absent.
struct Boundaries {
    QDateTime todayStart;
    QDateTime todayEnd;
    std::optional<QDateTime> yesterdayStart;
    std::optional<QDateTime> weekStart;
    std::optional<QDateTime> weekEnd;
    std::optional<QDateTime> monthStart;
    std::optional<QDateTime> monthEnd;
    std::optional<QDateTime> lastMonthStart;

    Boundaries(const QDateTime& now, const Calendar& calendar);

    bool operator==(const Boundaries&) const = default;
};

// The first section that holds the instant, in the order today, yesterday, this week, this month, last
// month; every other instant is older. All ranges are half-open.
LogbookBucket bucket(const QDateTime& completedAt, const Boundaries& boundaries);
LogbookBucket bucket(const QDateTime& completedAt, const QDateTime& now, const Calendar& calendar);
// The filled sections in bucket order; within one, latest completion first, ties in input order. Rows
// without a completion time are left out.
std::vector<LogbookGroup> groups(const std::vector<LogbookRow>& rows, const QDateTime& now,
                                 const Calendar& calendar);
// The same, moving the rows into the sections.
std::vector<LogbookGroup> groups(std::vector<LogbookRow>&& rows, const QDateTime& now,
                                 const Calendar& calendar);

} // namespace vorlenk::LogbookGrouping
