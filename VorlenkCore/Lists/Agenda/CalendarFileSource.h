#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Agenda/CalendarEvent.h"
#include "VorlenkCore/Lists/Agenda/CalendarInfo.h"
#include "VorlenkCore/Lists/Agenda/CalendarWindow.h"

#include <QSet>
#include <QStringList>
#include <vector>

namespace vorlenk {

// Calendar events from the iCalendar files a person chose, one calendar per file (its path is the
// calendar's id), in the colour the file gives itself. Files are read at each call, so edits show at the
// next fetch; a file that cannot be read or is not a calendar is logged and shows nothing. Floating
// times and all-day days are taken in the calendar's zone. Reading local files needs no permission, so
// access is always granted.
class CalendarFileSource {
public:
    CalendarFileSource(QStringList paths, Calendar calendar);

    CalendarAccess access() const { return CalendarAccess::granted; }
    // By source title, then title; a calendar without its own name is titled by its file name.
    std::vector<CalendarInfo> calendars() const;
    // Occurrences overlapping the interval, repeating events expanded, from calendars not excluded.
    std::vector<CalendarEvent> events(const CalendarWindow::Interval& interval,
                                      const QSet<QString>& excluding) const;

private:
    QStringList paths_;
    Calendar calendar_;
};

} // namespace vorlenk
