/*
 * Shared helpers for reading libical values: one lock, time zone lookup, and conversion of times
 * and text to Qt types.
 */
#include "Platform/Calendar/IcalSupport.h"

#include "Platform/Text/Utf8Text.h"

namespace vorlenk::ical {

QRecursiveMutex& mutex() {
    // Recursive because a thread may lock it again while holding it: when CalendarFile::parse()
    // throws, the component's deleter locks it under parse()'s own lock.
    static QRecursiveMutex instance;
    return instance;
}

icaltimezone* zoneNamed(icalcomponent* root, icalproperty* property) {
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char* tzid = parameter ? icalparameter_get_tzid(parameter) : nullptr;
    if (!tzid) {
        return nullptr;
    }
    // The file's own definition wins over a system zone of the same name.
    if (icaltimezone* own = icalcomponent_get_timezone(root, tzid)) {
        return own;
    }
    if (icaltimezone* system = icaltimezone_get_builtin_timezone(tzid)) {
        return system;
    }
    return icaltimezone_get_builtin_timezone_from_tzid(tzid);
}

QDateTime toInstant(const ZonedTime& zoned, const QTimeZone& floating) {
    const icaltimetype& t = zoned.time;
    const QDate date(t.year, t.month, t.day);
    if (t.is_date) {
        // A date without a time begins at midnight in the floating zone, so its UTC instant may
        // fall on the previous day.
        return QDateTime(date, QTime(0, 0), floating).toUTC();
    }
    const QTime time(t.hour, t.minute, t.second);
    if (icaltime_is_utc(t)) {
        return QDateTime(date, time, QTimeZone::utc());
    }
    if (!zoned.zone) {
        return QDateTime(date, time, floating).toUTC();
    }
    return QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(t, zoned.zone)),
                                         QTimeZone::utc());
}

QString text(const char* value) {
    return value ? utf8Text(QByteArrayView(value)) : QString();
}

} // namespace vorlenk::ical
