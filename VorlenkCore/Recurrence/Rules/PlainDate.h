#pragma once

#include "VorlenkCore/Dates/DayDate.h"

#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

namespace vorlenk {

// The day of the repeat-rule engine: always a real proleptic Gregorian date in the years 1 to 9999,
// numbered by days since 1970-01-01 so that day, month and year steps are integer arithmetic.
struct PlainDate {
    qint64 y = 1970;
    qint64 m = 1;
    qint64 d = 1;

    static constexpr qint64 minYear = 1;
    static constexpr qint64 maxYear = 9999;
    static constexpr qint64 minDays = -719162;
    static constexpr qint64 maxDays = 2932896;

    PlainDate() = default;
    // Throws RecurrenceRuleError invalidDate ("not a calendar date: y-m-d") unless a real date in range.
    PlainDate(qint64 year, qint64 month, qint64 day);
    // None when the day is not a real date in range.
    static std::optional<PlainDate> fromDayDate(const DayDate& day);
    // Throws invalidDate outside minDays...maxDays.
    static PlainDate fromDays(qint64 days);
    // Exactly "YYYY-MM-DD" in ASCII digits, no trimming; throws invalidDate otherwise.
    static PlainDate fromIso(QStringView text);
    static std::optional<PlainDate> parse(QStringView text);

    qint64 days() const;
    // The date of a day number, without a range test.
    static PlainDate civil(qint64 days);
    static bool isLeapYear(qint64 year);
    static qint64 daysInMonth(qint64 year, qint64 month);
    // 0 = Monday ... 6 = Sunday.
    static qint64 weekday(qint64 days);
    qint64 weekday() const { return weekday(days()); }
    qint64 daysUntil(const PlainDate& other) const { return other.days() - days(); }

    PlainDate addingDays(qint64 count) const;
    // Day capped at the target month's length; throws invalidDate ("date out of range") outside the years.
    PlainDate addingMonths(qint64 count) const;
    PlainDate addingYears(qint64 count) const;

    QString description() const;
    QString iso() const { return description(); }
    DayDate dayDate() const { return DayDate{y, m, d}; }

    bool operator==(const PlainDate& other) const = default;
    std::strong_ordering operator<=>(const PlainDate& other) const { return days() <=> other.days(); }
};

size_t qHash(const PlainDate& date, size_t seed = 0);

// The same day in the record type; none stays none.
inline std::optional<DayDate> dayDate(const std::optional<PlainDate>& date) {
    return date ? std::optional(date->dayDate()) : std::nullopt;
}

} // namespace vorlenk
