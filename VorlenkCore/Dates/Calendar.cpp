/*
 * Turns year, month and day numbers into dates and day starts, carrying months and days that
 * overrun. Years are counted astronomically, with a year 0, and converted at the border with
 * QDate, which has none.
 */
#include "VorlenkCore/Dates/Calendar.h"

#include "VorlenkCore/Dates/FloorDivision.h"

namespace vorlenk {

namespace {

// Far beyond any real date, and small enough that QDate's int year and day steps cannot overflow.
constexpr qint64 yearLimit = 1'000'000;
constexpr qint64 dayLimit = 400'000'000;

} // namespace

std::optional<QDate> Calendar::date(qint64 year, qint64 month, qint64 day) {
    if (year > yearLimit || year < -yearLimit || month > yearLimit * 12 || month < -yearLimit * 12 ||
        day > dayLimit || day < -dayLimit) {
        return std::nullopt;
    }
    // Months are counted from year 0, so overruns carry either way: month 13 of 2024 gives 24300,
    // January 2025, and month 0 of 2025 gives 24299, December 2024.
    const qint64 monthIndex = year * 12 + (month - 1);
    const qint64 fullYear = floorDiv(monthIndex, 12);
    const int monthNumber = static_cast<int>(monthIndex - fullYear * 12 + 1);
    // QDate has no year 0: astronomical year 0 is its year -1.
    const int qtYear = static_cast<int>(fullYear <= 0 ? fullYear - 1 : fullYear);
    const QDate first(qtYear, monthNumber, 1);
    if (!first.isValid()) {
        return std::nullopt;
    }
    // Day 31 of February 2025 is 1 February plus 30 days, 3 March.
    const QDate result = first.addDays(day - 1);
    if (!result.isValid()) {
        return std::nullopt;
    }
    return result;
}

qint64 Calendar::yearOf(const QDate& date) {
    const int year = date.year();
    return year < 0 ? year + 1 : year;
}

std::optional<QDateTime> Calendar::startOfDay(qint64 year, qint64 month, qint64 day) const {
    const std::optional<QDate> day0 = date(year, month, day);
    if (!day0) {
        return std::nullopt;
    }
    // Where a clock change skips midnight, this is the first moment that exists, not 00:00.
    const QDateTime start = day0->startOfDay(timeZone);
    if (!start.isValid()) {
        return std::nullopt;
    }
    return start;
}

QDateTime distantPast() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

} // namespace vorlenk
