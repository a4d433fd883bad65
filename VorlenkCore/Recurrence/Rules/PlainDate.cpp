/*
 * Converts between calendar dates and day numbers and builds the engine's date steps on that. Day
 * steps go through the day number, month and year steps through a running month number, and both
 * check the range before handing out a date. Bad input gives no value from the functions that
 * return an optional and an invalidDate error from the constructor and the steps.
 */
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"

#include "VorlenkCore/Dates/FloorDivision.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

bool isCalendarDate(qint64 y, qint64 m, qint64 d) {
    return y >= PlainDate::minYear && y <= PlainDate::maxYear && m >= 1 && m <= 12 && d >= 1 &&
           d <= PlainDate::daysInMonth(y, m);
}

RecurrenceRuleError outOfRange() {
    return RecurrenceRuleError(
        RecurrenceRuleError::Code::invalidDate,
        QStringLiteral("date out of range (years %1..%2)").arg(PlainDate::minYear).arg(PlainDate::maxYear));
}

} // namespace

PlainDate::PlainDate(qint64 year, qint64 month, qint64 day) : y(year), m(month), d(day) {
    if (!isCalendarDate(year, month, day)) {
        throw RecurrenceRuleError(
            RecurrenceRuleError::Code::invalidDate,
            QStringLiteral("not a calendar date: %1-%2-%3").arg(year).arg(month).arg(day));
    }
}

std::optional<PlainDate> PlainDate::fromDayDate(const DayDate& day) {
    if (!isCalendarDate(day.year, day.month, day.day)) {
        return std::nullopt;
    }
    return PlainDate(day.year, day.month, day.day);
}

PlainDate PlainDate::fromDays(qint64 days) {
    if (days < minDays || days > maxDays) {
        throw outOfRange();
    }
    return civil(days);
}

std::optional<PlainDate> PlainDate::parse(QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    // The size is in UTF-8 bytes, so ten characters with a non-ASCII digit among them are too long
    // and fail here.
    if (utf8.size() != 10 || utf8[4] != '-' || utf8[7] != '-') {
        return std::nullopt;
    }
    qint64 fields[3] = {0, 0, 0};
    const std::pair<int, int> spans[3] = {{0, 4}, {5, 2}, {8, 2}};
    for (int i = 0; i < 3; ++i) {
        for (int k = spans[i].first; k < spans[i].first + spans[i].second; ++k) {
            const char c = utf8[k];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            fields[i] = fields[i] * 10 + (c - '0');
        }
    }
    if (!isCalendarDate(fields[0], fields[1], fields[2])) {
        return std::nullopt;
    }
    return PlainDate(fields[0], fields[1], fields[2]);
}

PlainDate PlainDate::fromIso(QStringView text) {
    if (const auto date = parse(text)) {
        return *date;
    }
    throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidDate,
                              QStringLiteral("not an ISO date (YYYY-MM-DD): \"%1\"").arg(text));
}

// Years are counted from March, so the leap day comes last and the months before it follow one
// formula. A 400-year era has 146097 days, and 719468 is the distance from 0000-03-01 to
// 1970-01-01. For 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and
// 4 * 146097 + 135080 - 719468 = 0.
qint64 PlainDate::days() const {
    const qint64 year = m <= 2 ? y - 1 : y;
    const qint64 era = floorDiv(year, 400);
    const qint64 yearOfEra = year - era * 400;
    const qint64 shiftedMonth = m <= 2 ? m + 9 : m - 3;
    // (153 * shiftedMonth + 2) / 5 is the number of days before the month: 0 for March, 31 for
    // April, 61 for May.
    const qint64 dayOfYear = (153 * shiftedMonth + 2) / 5 + d - 1;
    const qint64 dayOfEra = 365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

PlainDate PlainDate::civil(qint64 days) {
    const qint64 z = days + 719468;
    const qint64 era = floorDiv(z, 146097);
    const qint64 dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365; the last term keeps the era's final day,
    // 146096, in year 399 instead of 400.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    // Fields are set directly, since the checking constructor would throw for days beyond the
    // range.
    PlainDate date;
    date.d = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    date.m = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February end the March-based year, so they belong to the next calendar year.
    date.y = yearOfEra + era * 400 + (date.m <= 2 ? 1 : 0);
    return date;
}

bool PlainDate::isLeapYear(qint64 year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

qint64 PlainDate::daysInMonth(qint64 year, qint64 month) {
    static constexpr qint64 lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0; // outside the domain; no date has such a month
    }
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

qint64 PlainDate::weekday(qint64 days) {
    // Day 0 is a Thursday, which is 3; floorMod keeps days before 1970 in 0 to 6, so day -1 gives
    // 2.
    return floorMod(days + 3, 7);
}

PlainDate PlainDate::addingDays(qint64 count) const {
    // Counts far beyond the range would overflow the sum; they are out of range anyway.
    if (count > maxDays - minDays || count < minDays - maxDays) {
        throw outOfRange();
    }
    return fromDays(days() + count);
}

PlainDate PlainDate::addingMonths(qint64 count) const {
    constexpr qint64 monthSpan = (maxYear + 1) * 12;
    // Bounds the count first so that the sum below cannot overflow.
    if (count > monthSpan || count < -monthSpan) {
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidDate,
                                  QStringLiteral("date out of range"));
    }
    // Months since year 0: 2023-11-30 plus 3 is 24289, which gives year 2024 and month 2, and the
    // day is capped to 29.
    const qint64 total = y * 12 + (m - 1) + count;
    const qint64 newYear = floorDiv(total, 12);
    const qint64 newMonth = total - newYear * 12 + 1;
    if (newYear < minYear || newYear > maxYear) {
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidDate,
                                  QStringLiteral("date out of range"));
    }
    return PlainDate(newYear, newMonth, std::min(d, daysInMonth(newYear, newMonth)));
}

PlainDate PlainDate::addingYears(qint64 count) const {
    // Tested before the multiplication by 12, which a huge count would overflow.
    if (count > maxYear || count < -maxYear) {
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidDate,
                                  QStringLiteral("date out of range"));
    }
    return addingMonths(count * 12);
}

QString PlainDate::description() const {
    return QString::asprintf("%04lld-%02lld-%02lld", y, m, d);
}

size_t qHash(const PlainDate& date, size_t seed) {
    return qHashMulti(seed, date.y, date.m, date.d);
}

} // namespace vorlenk
