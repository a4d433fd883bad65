#pragma once

#include "Platform/Calendar/CalendarFileEvent.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <memory>
#include <vector>

struct icalcomponent_impl;

namespace vorlenk {

// One iCalendar file (RFC 5545), parsed once and asked for the occurrences of its events in a window.
// Repeating events are expanded (RRULE, less EXDATE, with RECURRENCE-ID overrides in place of the
// occurrences they replace); times with a TZID use the file's own VTIMEZONE or the system's zone of that
// name; floating times and all-day days are taken in the zone the caller gives. Cancelled events are left
// out. Copies share the parsed file and are read-only.
class CalendarFile {
public:
    // Throws CalendarFileError when the text is not a calendar, or an event has no readable start.
    static CalendarFile parse(const QByteArray& text, const QString& origin);
    // Throws CalendarFileError when the file cannot be read, or as parse().
    static CalendarFile load(const QString& path);

    const QString& origin() const { return origin_; }
    // The calendar's own name (X-WR-CALNAME), or empty.
    QString name() const;
    // The calendar's own colour as written (COLOR, else X-APPLE-CALENDAR-COLOR), trimmed, or empty.
    QString color() const;
    // The occurrences that overlap [from, to): a zero-length one when it starts inside. File order, each
    // event's occurrences in time order.
    std::vector<CalendarFileEvent> occurrences(const QDateTime& from, const QDateTime& to,
                                               const QTimeZone& floatingZone) const;

private:
    CalendarFile(std::shared_ptr<icalcomponent_impl> root, QString origin);

    std::shared_ptr<icalcomponent_impl> root_;
    QString origin_;
};

} // namespace vorlenk
