#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// One occurrence of an event read from an iCalendar file; instants in UTC.
struct CalendarFileEvent {
    // The event's UID; every occurrence of a repeating event shares it.
    QString uid;
    QString title;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    bool isRecurring = false;
    std::optional<QString> location;
    std::optional<QString> notes;

    bool operator==(const CalendarFileEvent&) const = default;
};

} // namespace vorlenk
