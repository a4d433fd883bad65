#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateContext.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"

#include <QDate>
#include <QDateTime>
#include <optional>

namespace vorlenk {

// The periods of one logbook query as milliseconds since the epoch, so that each completion time is
// turned into a number once and compared as one: a read of every logged task asks this for each of them.
// Answers exactly what LogbookQuery::matches answers for the same context and calendar.
class LogbookPeriodBounds {
public:
    LogbookPeriodBounds(const LogbookDateContext& context, const Calendar& calendar);

    // Whether the completion instant lies in the filter's period.
    bool matches(const QDateTime& completedAt, LogbookDateFilter filter) const;
    // Without a completion time, only `all` matches; takes either kind of optional.
    template <class OptionalTime>
    bool matches(const OptionalTime& completedAt, LogbookDateFilter filter) const {
        return completedAt ? matches(*completedAt, filter) : filter == LogbookDateFilter::all;
    }
    // The same for an instant already turned into milliseconds; `completedAt` is that instant, read only
    // where the number alone cannot decide.
    bool matches(qint64 msecs, const QDateTime& completedAt, LogbookDateFilter filter) const;

private:
    bool isThisMonth(qint64 msecs, const QDateTime& completedAt) const;

    LogbookDateContext context_;
    const Calendar* calendar_;
    // Every instant of the context could be formed; otherwise each question goes to the plain comparison.
    bool exact_ = false;
    qint64 thisWeekStart_ = 0;
    qint64 lastMonthStart_ = 0;
    qint64 lastMonthEnd_ = 0;
    qint64 yearStart_ = 0;
    qint64 lastYearStart_ = 0;
    qint64 lastYearEnd_ = 0;
    QDate today_;
    // The first instants of this month and of the next, when the calendar can form both.
    std::optional<qint64> monthStart_;
    std::optional<qint64> nextMonthStart_;
};

} // namespace vorlenk
