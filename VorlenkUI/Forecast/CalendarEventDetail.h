#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Agenda/CalendarEvent.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace vorlenk {

// The read-only sheet of one calendar event, as its view shows it: the title, one or two lines saying
// when it takes place (in the sheet's time zone), the calendar with its colour, the location and the
// notes when there are any, and the labels of its Done and Open in Calendar buttons. It keeps the event
// it was given and follows no later change. Nothing presents it yet.
struct CalendarEventDetail {
    CalendarEvent event;
    Calendar calendar;

    // An all-day event on one day: the day and "All day"; over several days: the first day and a dash, then
    // the last. A timed event on one day: the day, then both times; over several days: each day with its
    // time. An all-day event's end is taken a second earlier, and an end before the start counts as the
    // start for its day.
    QStringList dateLines(const QLocale& locale = QLocale()) const;
    // The calendar's colour; grey for text that is no colour.
    QColor calendarColor() const;
    bool showsLocation() const { return event.location.has_value(); }
    bool showsNotes() const { return event.notes.has_value(); }

    static QString title();
    static QString done();
    static QString calendarLabel();
    static QString locationLabel();
    static QString notesLabel();
    static QString openInCalendar();
};

} // namespace vorlenk
