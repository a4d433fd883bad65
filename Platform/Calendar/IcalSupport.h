#pragma once

#include <QDateTime>
#include <QRecursiveMutex>
#include <QString>
#include <QTimeZone>
#include <libical/ical.h>

namespace vorlenk::ical {

// libical walks properties with an iterator kept inside each component and loads zones into shared
// caches, so every use, by any reader or writer of iCalendar text, is serialised on this lock;
// recursive, as a parse that fails frees its tree under the lock.
QRecursiveMutex& mutex();

// A time as written, with the zone its TZID names (the file's own VTIMEZONE first, then the system's).
struct ZonedTime {
    icaltimetype time = icaltime_null_time();
    icaltimezone* zone = nullptr;
};

icaltimezone* zoneNamed(icalcomponent* root, icalproperty* property);
// UTC; a floating time or a day is taken in `floating`, a day at its start.
QDateTime toInstant(const ZonedTime& zoned, const QTimeZone& floating);
QString text(const char* value);

} // namespace vorlenk::ical
