#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <optional>

namespace vorlenk {

// A Gregorian calendar in one time zone: what turns days into instants and back. Callers pass it
// explicitly, so no day computation depends on the machine's zone behind their back.
struct Calendar {
    QTimeZone timeZone = QTimeZone::utc();
    // First day of the week, Sunday = 1 ... Saturday = 7.
    int firstWeekday = 1;

    static Calendar gregorian(const QTimeZone& zone, int firstWeekday = 1) { return {zone, firstWeekday}; }
    static Calendar utc() { return {}; }

    // The date of (year, month, day), where months and days past their end run on into the next
    // ones (month 13 is January of the year after, 31 February early March); none when outside
    // the dates this calendar can hold.
    static std::optional<QDate> date(qint64 year, qint64 month, qint64 day);
    // The year as counted here (astronomical: the year before 1 is 0), from a QDate.
    static qint64 yearOf(const QDate& date);

    // The first instant of that day in this zone, or none when the date cannot be formed.
    std::optional<QDateTime> startOfDay(qint64 year, qint64 month, qint64 day) const;
    // The date an instant falls on in this zone.
    QDate dateOf(const QDateTime& instant) const { return instant.toTimeZone(timeZone).date(); }

    bool operator==(const Calendar& other) const = default;
};

// The earliest instant the system uses in place of one that cannot be formed: 0001-01-01 00:00 UTC.
QDateTime distantPast();

} // namespace vorlenk
