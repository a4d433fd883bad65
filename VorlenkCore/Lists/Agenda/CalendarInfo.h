#pragma once

#include <QString>

namespace vorlenk {

// One calendar a person can show or hide.
struct CalendarInfo {
    // The same text as CalendarEvent::calendarId.
    QString id;
    QString title;
    QString colorHex;
    // The account or source holding the calendar; empty when none.
    QString sourceTitle;

    bool operator==(const CalendarInfo&) const = default;
};

// Whether calendar events may be read.
enum class CalendarAccess { notDetermined, denied, granted };

} // namespace vorlenk
