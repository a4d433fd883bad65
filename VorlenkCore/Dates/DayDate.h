#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/Weekday.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

namespace vorlenk {

// A calendar day without time or zone: every date-only value of the system. The fields are plain
// numbers and are not checked against month lengths. Turning a day into an instant, or an instant
// into a day, takes the calendar explicitly; stepping by days always runs in UTC, so day steps never
// depend on the user's zone or on daylight-saving changes.
struct DayDate {
    qint64 year = 1970;
    qint64 month = 1;
    qint64 day = 1;

    // "yyyy-mm-dd" after trimming blanks (tab and Unicode space separators, not line breaks);
    // anything after the tenth character is ignored. Month 1-12 and day 1-31 are required.
    static std::optional<DayDate> fromText(QStringView text);
    // "%04d-%02d-%02d".
    QString description() const;

    static DayDate fromInstant(const QDateTime& instant, const Calendar& calendar);
    // The first instant of the day in the calendar's zone; distantPast() when it cannot be formed.
    QDateTime date(const Calendar& calendar) const;

    DayDate addingDays(qint64 days) const;
    // Month arithmetic on whole numbers; the day is capped at the target month's length.
    DayDate addingMonths(qint64 months, const Calendar& calendar) const;
    DayDate firstOfNextMonth(const Calendar& calendar) const;
    DayDate lastOfMonth(const Calendar& calendar) const;
    static qint64 daysInMonth(qint64 year, qint64 month, const Calendar& calendar);

    Weekday weekday(const Calendar& calendar) const;
    // The next day on that weekday strictly after this one (a week on when this day is one).
    DayDate next(Weekday weekday, const Calendar& calendar) const;

    bool operator==(const DayDate& other) const = default;
    std::strong_ordering operator<=>(const DayDate& other) const = default;
};

size_t qHash(const DayDate& day, size_t seed = 0);

// One JSON string in the text form; text that does not parse fails as invalid ("Invalid day date '…'").
template <> struct JsonCodec<DayDate> {
    static JsonValue encode(const DayDate& day) { return day.description(); }
    static DayDate decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk

template <> struct std::hash<vorlenk::DayDate> {
    size_t operator()(const vorlenk::DayDate& day) const noexcept { return vorlenk::qHash(day); }
};
