#include "Platform/Calendar/CalendarFile.h"

#include "Platform/Calendar/CalendarFileError.h"
#include "Platform/Calendar/IcalSupport.h"

#include <QFile>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSet>
#include <libical/ical.h>

namespace vorlenk {

namespace {

using ical::mutex;
using ical::text;
using ical::toInstant;
using ical::ZonedTime;
using ical::zoneNamed;

QRecursiveMutex& libicalMutex() {
    return mutex();
}

// A daily rule over a century and a half; more steps than this are never walked for one event.
constexpr int maxRecurrenceSteps = 60'000;

std::optional<QString> trimmedText(const char* value) {
    const QString trimmed = text(value).trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// The instants a repeating event's EXDATE properties (or an override's RECURRENCE-ID) name.
QSet<qint64> instantsOf(icalcomponent* root, icalcomponent* event, icalproperty_kind kind,
                        const QTimeZone& floating) {
    QSet<qint64> instants;
    for (icalproperty* p = icalcomponent_get_first_property(event, kind); p;
         p = icalcomponent_get_next_property(event, kind)) {
        const icaltimetype time =
            kind == ICAL_EXDATE_PROPERTY ? icalproperty_get_exdate(p) : icalproperty_get_recurrenceid(p);
        instants.insert(toInstant({time, zoneNamed(root, p)}, floating).toSecsSinceEpoch());
    }
    return instants;
}

bool overlaps(const QDateTime& start, const QDateTime& end, const QDateTime& from, const QDateTime& to) {
    if (end <= start) {
        return start >= from && start < to;
    }
    return start < to && end > from;
}

struct EventShape {
    ZonedTime start;
    // Seconds for timed events, days for all-day ones.
    qint64 length = 0;
    CalendarFileEvent base;
};

EventShape shapeOf(icalcomponent* root, icalcomponent* event, const QTimeZone& floating,
                   const QString& origin) {
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!dtstart || icaltime_is_null_time(icalproperty_get_dtstart(dtstart))) {
        throw CalendarFileError(origin, QStringLiteral("an event has no readable start"));
    }
    EventShape shape;
    shape.start = {icalproperty_get_dtstart(dtstart), zoneNamed(root, dtstart)};
    const bool allDay = shape.start.time.is_date;
    const QDateTime start = toInstant(shape.start, floating);
    if (icalproperty* dtend = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const ZonedTime end{icalproperty_get_dtend(dtend), zoneNamed(root, dtend)};
        shape.length = allDay ? QDate(shape.start.time.year, shape.start.time.month, shape.start.time.day)
                                    .daysTo(QDate(end.time.year, end.time.month, end.time.day))
                              : start.secsTo(toInstant(end, floating));
    } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const int seconds = icaldurationtype_as_int(icalproperty_get_duration(duration));
        shape.length = allDay ? seconds / 86'400 : seconds;
    } else {
        shape.length = allDay ? 1 : 0;
    }
    shape.base.uid = text(icalcomponent_get_uid(event));
    shape.base.title = text(icalcomponent_get_summary(event));
    shape.base.isAllDay = allDay;
    shape.base.isRecurring = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
                             icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    shape.base.location = trimmedText(icalcomponent_get_location(event));
    shape.base.notes = trimmedText(icalcomponent_get_description(event));
    return shape;
}

CalendarFileEvent occurrenceAt(const EventShape& shape, const icaltimetype& startTime,
                               const QTimeZone& floating) {
    CalendarFileEvent event = shape.base;
    event.start = toInstant({startTime, shape.start.zone}, floating);
    if (shape.base.isAllDay) {
        const QDate first(startTime.year, startTime.month, startTime.day);
        event.end = QDateTime(first.addDays(shape.length), QTime(0, 0), floating).toUTC();
    } else {
        event.end = event.start.addSecs(shape.length);
    }
    return event;
}

} // namespace

CalendarFile::CalendarFile(std::shared_ptr<icalcomponent_impl> root, QString origin)
    : root_(std::move(root)), origin_(std::move(origin)) {}

CalendarFile CalendarFile::parse(const QByteArray& text, const QString& origin) {
    const QMutexLocker lock(&libicalMutex());
    const QByteArray terminated = text + '\0';
    std::shared_ptr<icalcomponent_impl> root(icalparser_parse_string(terminated.constData()),
                                             [](icalcomponent* c) {
                                                 if (c) {
                                                     const QMutexLocker freeing(&libicalMutex());
                                                     icalcomponent_free(c);
                                                 }
                                             });
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT) {
        throw CalendarFileError(origin, QStringLiteral("not an iCalendar file"));
    }
    const QTimeZone utc = QTimeZone::utc();
    for (icalcomponent* event = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        shapeOf(root.get(), event, utc, origin);
    }
    return CalendarFile(std::move(root), origin);
}

CalendarFile CalendarFile::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw CalendarFileError(path, file.errorString());
    }
    return parse(file.readAll(), path);
}

QString CalendarFile::name() const {
    const QMutexLocker lock(&libicalMutex());
    for (icalproperty* p = icalcomponent_get_first_property(root_.get(), ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(root_.get(), ICAL_X_PROPERTY)) {
        if (qstrcmp(icalproperty_get_x_name(p), "X-WR-CALNAME") == 0) {
            return text(icalproperty_get_x(p)).trimmed();
        }
    }
    return {};
}

QString CalendarFile::color() const {
    const QMutexLocker lock(&libicalMutex());
    if (icalproperty* p = icalcomponent_get_first_property(root_.get(), ICAL_COLOR_PROPERTY)) {
        const QString written = text(icalproperty_get_color(p)).trimmed();
        if (!written.isEmpty()) {
            return written;
        }
    }
    for (icalproperty* p = icalcomponent_get_first_property(root_.get(), ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(root_.get(), ICAL_X_PROPERTY)) {
        if (qstrcmp(icalproperty_get_x_name(p), "X-APPLE-CALENDAR-COLOR") == 0) {
            return text(icalproperty_get_x(p)).trimmed();
        }
    }
    return {};
}

std::vector<CalendarFileEvent> CalendarFile::occurrences(const QDateTime& from, const QDateTime& to,
                                                         const QTimeZone& floatingZone) const {
    const QMutexLocker lock(&libicalMutex());
    icalcomponent* root = root_.get();
    std::vector<icalcomponent*> events;
    for (icalcomponent* event = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        if (icalcomponent_get_status(event) != ICAL_STATUS_CANCELLED) {
            events.push_back(event);
        }
    }
    // Occurrences moved or changed by an override are replaced by it: keyed by UID and original start.
    QSet<QString> overridden;
    for (icalcomponent* event : events) {
        const QString uid = text(icalcomponent_get_uid(event));
        for (const qint64 instant : instantsOf(root, event, ICAL_RECURRENCEID_PROPERTY, floatingZone)) {
            overridden.insert(uid + u'@' + QString::number(instant));
        }
    }

    std::vector<CalendarFileEvent> result;
    for (icalcomponent* event : events) {
        const EventShape shape = shapeOf(root, event, floatingZone, origin_);
        icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        const bool isOverride =
            icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
        if (!rrule || isOverride) {
            CalendarFileEvent single = occurrenceAt(shape, shape.start.time, floatingZone);
            if (overlaps(single.start, single.end, from, to)) {
                result.push_back(std::move(single));
            }
            continue;
        }
        const QSet<qint64> excluded = instantsOf(root, event, ICAL_EXDATE_PROPERTY, floatingZone);
        icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(rrule), shape.start.time);
        if (!it) {
            continue;
        }
        for (int step = 0; step < maxRecurrenceSteps; ++step) {
            icaltimetype next = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(next)) {
                break;
            }
            next.is_date = shape.start.time.is_date;
            CalendarFileEvent occurrence = occurrenceAt(shape, next, floatingZone);
            if (occurrence.start >= to) {
                break;
            }
            const qint64 instant = occurrence.start.toSecsSinceEpoch();
            if (excluded.contains(instant) ||
                overridden.contains(shape.base.uid + u'@' + QString::number(instant))) {
                continue;
            }
            if (overlaps(occurrence.start, occurrence.end, from, to)) {
                result.push_back(std::move(occurrence));
            }
        }
        icalrecur_iterator_free(it);
    }
    return result;
}

} // namespace vorlenk
