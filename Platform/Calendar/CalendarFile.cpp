#include "Platform/Calendar/CalendarFile.h"

#include "Platform/Calendar/CalendarFileError.h"
#include "Platform/Calendar/IcalSupport.h"
#include "Platform/Log/LogCategories.h"

#include <QFile>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSet>
#include <algorithm>
#include <libical/ical.h>
#include <limits>
#include <optional>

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

// Expansion starts just before the window, so this bounds only rules that cannot start there (COUNT, a
// rule shorter than a day with limits of its own besides weekdays) or that repeat absurdly often inside
// it; an event cut off by it is logged.
constexpr int maxRecurrenceSteps = 1'000'000;
// More occurrences of one event than anyone could look at in one window (a month of an event every
// minute is 44,640): a file cannot make a view hold millions of them.
constexpr std::size_t maxOccurrencesPerEvent = 50'000;

// The time `instant` names, read as a UTC wall time the way icaltime_as_timet reads fields.
icaltimetype wallTime(const QDateTime& instant, bool isDate) {
    return icaltime_from_timet_with_zone(time_t(instant.toSecsSinceEpoch()), isDate ? 1 : 0, nullptr);
}

// How many of its rule's periods before a window an occurrence may have begun and still be shown in it.
// An event longer than that overlaps more of its own repeats than anyone could tell apart (a meeting
// lasting centuries, repeating every four hours): looking back over its whole length would cost every
// occurrence since its start, however short the window.
constexpr qint64 carriedPeriods = 100;

// The rule's period in seconds (its frequency times its interval, a month as 31 days and a year as 366);
// none for a rule without a frequency.
std::optional<qint64> periodSeconds(const icalrecurrencetype& rule) {
    qint64 unit = 0;
    switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE:
        unit = 1;
        break;
    case ICAL_MINUTELY_RECURRENCE:
        unit = 60;
        break;
    case ICAL_HOURLY_RECURRENCE:
        unit = 3600;
        break;
    case ICAL_DAILY_RECURRENCE:
        unit = 86'400;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        unit = 7 * 86'400;
        break;
    case ICAL_MONTHLY_RECURRENCE:
        unit = 31 * 86'400;
        break;
    case ICAL_YEARLY_RECURRENCE:
        unit = 366 * 86'400;
        break;
    default:
        return std::nullopt;
    }
    return unit * std::max<qint64>(rule.interval, 1);
}

bool used(const short* parts) {
    return parts[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

bool hasLimits(const icalrecurrencetype& rule) {
    return used(rule.by_second) || used(rule.by_minute) || used(rule.by_hour) || used(rule.by_day) ||
           used(rule.by_month_day) || used(rule.by_year_day) || used(rule.by_week_no) ||
           used(rule.by_month) || used(rule.by_set_pos);
}

// Whether the rule's only limits are plain weekdays (BYDAY=MO,WE, no "1MO"): in a rule shorter than a
// day they keep the occurrences of its grid that fall on those days, so the grid itself is unchanged.
bool limitsOnlyWeekdays(const icalrecurrencetype& rule) {
    if (!used(rule.by_day))
        return false;
    for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
            return false;
    icalrecurrencetype others = rule;
    others.by_day[0] = ICAL_RECURRENCE_ARRAY_MAX;
    return !hasLimits(others);
}

// Where to start a rule's iterator so it reaches `earliest` (a UTC instant) soon after; none when the
// first occurrence is that late anyway. libical keeps a day-or-longer rule aligned to its DTSTART when
// started elsewhere; a shorter one is started afresh instead (see restartedAt).
std::optional<icaltimetype> iteratorStart(const icalrecurrencetype& rule, const icaltimetype& dtstart,
                                          const QDateTime& earliest) {
    if (!earliest.isValid())
        return std::nullopt;
    // Two days cover any zone's offset between the UTC wall time and the event's own.
    icaltimetype start = wallTime(earliest.addDays(-2), dtstart.is_date);
    const time_t first = icaltime_as_timet(dtstart);
    const time_t wanted = icaltime_as_timet(start);
    if (wanted <= first)
        return std::nullopt;
    const auto beginDay = [&] {
        if (!start.is_date)
            start.hour = start.minute = start.second = 0;
    };
    switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE:
        beginDay();
        break;
    case ICAL_WEEKLY_RECURRENCE:
        start = icaltime_add(start, icaldurationtype_from_int(-7 * 86'400));
        beginDay();
        break;
    case ICAL_MONTHLY_RECURRENCE:
        start.day = 1;
        beginDay();
        break;
    case ICAL_YEARLY_RECURRENCE:
        start.month = start.day = 1;
        beginDay();
        break;
    default:
        return std::nullopt;
    }
    start = icaltime_normalize(start);
    if (icaltime_as_timet(start) <= first)
        return std::nullopt;
    start.zone = dtstart.zone;
    return start;
}

bool shorterThanADay(const icalrecurrencetype& rule) {
    return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
           rule.freq == ICAL_HOURLY_RECURRENCE;
}

// For a rule shorter than a day, the start of a fresh iterator whose occurrences from there on are the
// walk's, two days before `earliest`. libical's own restart of such a rule keeps only its steps within a
// day in line with DTSTART (every five hours from 00:30 restarts at 00:30 each day), so it is started
// afresh at one of the walk's own occurrences instead. The walk steps the start's wall time by the
// period: the start is read without its zone, whose clock changes come in only when each occurrence's
// wall time is read as an instant, so a zone's start and a floating one step alike. Weekdays only pick
// the steps that fall on them, each step's wall time read for its day, so the grid stays the walk's. A
// rule with other limits of its own (BYHOUR, BYMONTH, …) or another calendar scale does not step by its
// period alone: walked.
std::optional<icaltimetype> restartedAt(const icalrecurrencetype& rule, const icaltimetype& dtstart,
                                        const QDateTime& earliest) {
    if (!earliest.isValid() || (hasLimits(rule) && !limitsOnlyWeekdays(rule)) ||
        (rule.rscale && *rule.rscale))
        return std::nullopt;
    // A start handed to libical with a zone of its own would step by that zone's clock, off this grid.
    if (dtstart.zone && !icaltime_is_utc(dtstart))
        return std::nullopt;
    const std::optional<qint64> period = periodSeconds(rule);
    if (!period)
        return std::nullopt;
    // Two days cover any zone's offset between the UTC wall time and the event's own.
    const qint64 first = qint64(icaltime_as_timet(dtstart));
    const qint64 wanted = qint64(icaltime_as_timet(wallTime(earliest.addDays(-2), false)));
    if (wanted <= first + *period)
        return std::nullopt;
    icaltimetype start =
        icaltime_from_timet_with_zone(time_t(first + (wanted - first) / *period * *period), 0, nullptr);
    start.zone = dtstart.zone;
    return start;
}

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

// Wall times of the floating zone as instants, its offset kept while it holds: read through the zone one
// by one, a month of an event every minute costs far more than finding its occurrences. A time within a
// day of a change of the zone's offset is read through the zone, so a skipped or repeated hour reads as
// it always does.
class FloatingClock {
public:
    explicit FloatingClock(const QTimeZone& zone) : zone_(zone) {}

    QDateTime instant(QDate date, QTime time) {
        if (!date.isValid() || !time.isValid())
            return QDateTime(date, time, zone_).toUTC();
        const qint64 wall = QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch();
        const qint64 candidate = wall - offset_;
        if (candidate >= holdsFrom_ + margin && candidate < holdsUntil_ - margin)
            // As toUTC() gives it, so an instant reads the same whichever way it was found.
            return QDateTime::fromSecsSinceEpoch(candidate, Qt::UTC);
        const QDateTime exact = QDateTime(date, time, zone_).toUTC();
        if (exact.isValid() && zone_.isValid()) {
            offset_ = zone_.offsetFromUtc(exact);
            // The last change at or before the instant (changes fall on whole seconds), and the next.
            const QTimeZone::OffsetData before = zone_.previousTransition(exact.addSecs(1));
            const QTimeZone::OffsetData after = zone_.nextTransition(exact);
            holdsFrom_ = before.atUtc.isValid() ? before.atUtc.toSecsSinceEpoch() : -unbounded;
            holdsUntil_ = after.atUtc.isValid() ? after.atUtc.toSecsSinceEpoch() : unbounded;
        }
        return exact;
    }

private:
    // More than any change of a zone's offset.
    static constexpr qint64 margin = 86'400;
    static constexpr qint64 unbounded = std::numeric_limits<qint64>::max() / 4;
    QTimeZone zone_;
    int offset_ = 0;
    qint64 holdsFrom_ = 0;
    qint64 holdsUntil_ = 0;
};

CalendarFileEvent occurrenceAt(const EventShape& shape, const icaltimetype& startTime,
                               FloatingClock& floating, const QTimeZone& floatingZone) {
    CalendarFileEvent event = shape.base;
    const bool isFloating = startTime.is_date || (!icaltime_is_utc(startTime) && !shape.start.zone);
    event.start =
        isFloating
            ? floating.instant(QDate(startTime.year, startTime.month, startTime.day),
                               startTime.is_date ? QTime(0, 0)
                                                 : QTime(startTime.hour, startTime.minute, startTime.second))
            : toInstant({startTime, shape.start.zone}, floatingZone);
    if (shape.base.isAllDay) {
        const QDate first(startTime.year, startTime.month, startTime.day);
        event.end = floating.instant(first.addDays(shape.length), QTime(0, 0));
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
    FloatingClock floating(floatingZone);
    for (icalcomponent* event : events) {
        const EventShape shape = shapeOf(root, event, floatingZone, origin_);
        icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        const bool isOverride =
            icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
        if (!rrule || isOverride) {
            CalendarFileEvent single = occurrenceAt(shape, shape.start.time, floating, floatingZone);
            if (overlaps(single.start, single.end, from, to)) {
                result.push_back(std::move(single));
            }
            continue;
        }
        const QSet<qint64> excluded = instantsOf(root, event, ICAL_EXDATE_PROPERTY, floatingZone);
        const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
        icalrecur_iterator* it = icalrecur_iterator_new(rule, shape.start.time);
        if (!it) {
            qCWarning(lcCalendar, "A repeating event in %s cannot be expanded: %s", qUtf8Printable(origin_),
                      qUtf8Printable(shape.base.uid));
            continue;
        }
        // Occurrences that start up to the event's length before the window still reach into it, looked
        // for over at most `carriedPeriods` of the rule's periods.
        const qint64 length = std::max<qint64>(shape.length, 0);
        qint64 lookBack = shape.base.isAllDay ? (length + 1) * 86'400 : length;
        if (const std::optional<qint64> period = periodSeconds(rule))
            lookBack = std::min(lookBack, carriedPeriods * *period);
        const QDateTime earliest = from.addSecs(-lookBack);
        // A rule with a COUNT is walked from its first occurrence, as only that counts its occurrences.
        if (rule.count == 0 && shorterThanADay(rule)) {
            if (const std::optional<icaltimetype> start = restartedAt(rule, shape.start.time, earliest)) {
                if (icalrecur_iterator* restarted = icalrecur_iterator_new(rule, *start)) {
                    icalrecur_iterator_free(it);
                    it = restarted;
                }
            }
        } else if (rule.count == 0) {
            if (const std::optional<icaltimetype> start = iteratorStart(rule, shape.start.time, earliest))
                icalrecur_iterator_set_start(it, *start);
        }
        // A rule walked from its start passes its occurrences long before the window without reading
        // them as instants; two days cover any zone's offset.
        const qint64 passedWall = earliest.toSecsSinceEpoch() - 2 * 86'400;
        bool finished = false;
        std::size_t shown = 0;
        for (int step = 0; step < maxRecurrenceSteps; ++step) {
            icaltimetype next = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(next)) {
                finished = true;
                break;
            }
            next.is_date = shape.start.time.is_date;
            if (qint64(icaltime_as_timet(next)) < passedWall)
                continue;
            CalendarFileEvent occurrence = occurrenceAt(shape, next, floating, floatingZone);
            if (occurrence.start >= to) {
                finished = true;
                break;
            }
            const qint64 instant = occurrence.start.toSecsSinceEpoch();
            if (occurrence.start < earliest || excluded.contains(instant) ||
                (!overridden.isEmpty() &&
                 overridden.contains(shape.base.uid + u'@' + QString::number(instant)))) {
                continue;
            }
            if (overlaps(occurrence.start, occurrence.end, from, to)) {
                if (++shown > maxOccurrencesPerEvent)
                    break;
                result.push_back(std::move(occurrence));
            }
        }
        icalrecur_iterator_free(it);
        if (!finished) {
            qCWarning(lcCalendar, "A repeating event in %s was expanded only in part: %s",
                      qUtf8Printable(origin_), qUtf8Printable(shape.base.uid));
        }
    }
    return result;
}

} // namespace vorlenk
