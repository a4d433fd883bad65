#include "VorlenkCore/Lists/Logbook/LogbookPeriodBounds.h"

#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"

namespace vorlenk {

namespace {

// "This month" is the instants whose date in the calendar's zone lies in today's month. That is not
// quite the range from the month's first instant to the next month's: a zone whose clock goes back
// across midnight dates a stretch after the 1st's first instant on the day before. The date of an
// instant is its UTC time moved by the zone's offset, and offsets stay within a day of UTC, so two
// instants' offsets differ by less than 48 hours. An instant more than 72 hours (a day for the 1st
// itself, 48 hours for the offsets) before the month's first instant is dated before the 1st, and one
// more than 72 hours after it on the 2nd or later; the same holds at the next month's first instant.
// Only instants within 72 hours of either need their date.
constexpr qint64 monthEdgeMargin = 72LL * 3600 * 1000;

std::optional<qint64> msecsOf(const std::optional<QDateTime>& instant) {
    if (!instant || !instant->isValid())
        return std::nullopt;
    return instant->toMSecsSinceEpoch();
}

} // namespace

LogbookPeriodBounds::LogbookPeriodBounds(const LogbookDateContext& context, const Calendar& calendar)
    : context_(context), calendar_(&calendar) {
    exact_ = context.now.isValid() && context.thisWeekStart.isValid() && context.lastMonthStart.isValid() &&
             context.lastMonthEnd.isValid() && context.yearStart.isValid() &&
             context.lastYearStart.isValid() && context.lastYearEnd.isValid();
    if (!exact_)
        return;
    thisWeekStart_ = context.thisWeekStart.toMSecsSinceEpoch();
    lastMonthStart_ = context.lastMonthStart.toMSecsSinceEpoch();
    lastMonthEnd_ = context.lastMonthEnd.toMSecsSinceEpoch();
    yearStart_ = context.yearStart.toMSecsSinceEpoch();
    lastYearStart_ = context.lastYearStart.toMSecsSinceEpoch();
    lastYearEnd_ = context.lastYearEnd.toMSecsSinceEpoch();
    today_ = calendar.dateOf(context.now);
    if (today_.isValid()) {
        const qint64 year = Calendar::yearOf(today_);
        monthStart_ = msecsOf(calendar.startOfDay(year, today_.month(), 1));
        nextMonthStart_ = msecsOf(calendar.startOfDay(year, today_.month() + 1, 1));
    }
}

bool LogbookPeriodBounds::matches(const QDateTime& completedAt, LogbookDateFilter filter) const {
    if (!exact_ || !completedAt.isValid())
        return LogbookQuery::matches(completedAt, filter, context_, *calendar_);
    return matches(completedAt.toMSecsSinceEpoch(), completedAt, filter);
}

bool LogbookPeriodBounds::matches(qint64 t, const QDateTime& completedAt, LogbookDateFilter filter) const {
    if (!exact_ || !completedAt.isValid())
        return LogbookQuery::matches(completedAt, filter, context_, *calendar_);
    switch (filter) {
    case LogbookDateFilter::all:
        return true;
    case LogbookDateFilter::thisWeek:
        return t >= thisWeekStart_;
    case LogbookDateFilter::thisMonth:
        return isThisMonth(t, completedAt);
    case LogbookDateFilter::lastMonth:
        return lastMonthStart_ <= t && t < lastMonthEnd_;
    case LogbookDateFilter::yearSoFar:
        return t >= yearStart_;
    case LogbookDateFilter::lastYear:
        return lastYearStart_ <= t && t < lastYearEnd_;
    case LogbookDateFilter::older:
        return t < lastYearStart_;
    }
    return false;
}

bool LogbookPeriodBounds::isThisMonth(qint64 t, const QDateTime& completedAt) const {
    if (monthStart_ && nextMonthStart_) {
        if (t < *monthStart_ - monthEdgeMargin || t >= *nextMonthStart_ + monthEdgeMargin)
            return false;
        if (t >= *monthStart_ + monthEdgeMargin && t < *nextMonthStart_ - monthEdgeMargin)
            return true;
    }
    return LogbookQuery::matches(completedAt, LogbookDateFilter::thisMonth, context_, *calendar_);
}

} // namespace vorlenk
