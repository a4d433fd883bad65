#pragma once

#include "VorlenkCore/Lists/Agenda/CalendarEvent.h"
#include "VorlenkCore/Lists/Agenda/CalendarInfo.h"
#include "VorlenkCore/Lists/Agenda/CalendarWindow.h"

#include <QObject>
#include <QSet>
#include <vector>

namespace vorlenk {

// Where calendar events come from: the permission to read them, the calendars, the occurrences of an
// interval, and a signal each time the calendars change. None of it fails: without access there are
// no calendars and no events. `events` may be called from any thread; everything else and the signal
// belong to the main thread.
class CalendarEventSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The current permission, without asking.
    virtual CalendarAccess access() const = 0;
    // Asks for full access and answers what was given.
    virtual CalendarAccess requestAccess() = 0;
    virtual std::vector<CalendarInfo> calendars() const = 0;
    // The occurrences overlapping the interval from the calendars not hidden; none without access.
    virtual std::vector<CalendarEvent> events(const CalendarWindow::Interval& interval,
                                              const QSet<QString>& hiddenCalendarIds) const = 0;

signals:
    // The calendars or their events changed.
    void changed();
};

} // namespace vorlenk
