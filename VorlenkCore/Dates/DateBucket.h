#pragma once

#include "VorlenkCore/Dates/DayDate.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <variant>

namespace vorlenk {

// One section of the upcoming-style lists: a single day, the seven days after the first week, the rest
// of today's month, the following month, or everything after.
struct DateBucket {
    struct Day {
        DayDate day;
        bool operator==(const Day&) const = default;
    };
    struct NextWeek {
        bool operator==(const NextWeek&) const = default;
    };
    struct RestOfMonth {
        bool operator==(const RestOfMonth&) const = default;
    };
    // The first day of the month it stands for.
    struct Month {
        DayDate firstDay;
        bool operator==(const Month&) const = default;
    };
    struct Later {
        bool operator==(const Later&) const = default;
    };

    std::variant<Day, NextWeek, RestOfMonth, Month, Later> value;

    static DateBucket day(const DayDate& day) { return {Day{day}}; }
    static DateBucket nextWeek() { return {NextWeek{}}; }
    static DateBucket restOfMonth() { return {RestOfMonth{}}; }
    static DateBucket month(const DayDate& firstDay) { return {Month{firstDay}}; }
    static DateBucket later() { return {Later{}}; }

    // "day:2025-03-07", "nextWeek", "restOfMonth", "month:2025-04", "later".
    QString id() const;
    // The bucket of an id, or none; case-sensitive. A month reads as its first day.
    static std::optional<DateBucket> parse(QStringView id);

    bool operator==(const DateBucket&) const = default;
};

size_t qHash(const DateBucket& bucket, size_t seed = 0);

} // namespace vorlenk
