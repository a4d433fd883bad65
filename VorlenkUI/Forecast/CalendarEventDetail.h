#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Agenda/CalendarEvent.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace vorlenk {

// The read-only sheet of one calendar event, as its view shows it: the title, one or two lines saying
// when it takes place (in the sheet's time zone), the calendar with its colour, the location and the
// notes when there are any, and the label of its Done button. It keeps the event it was given and follows
// no later change. The Forecast page presents it for a clicked event row. Web and mail addresses in the
// location and notes become links; nothing else is ever opened from the sheet.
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

    // The text as rich text for a read-only view: every character escaped, line breaks kept, and each
    // web or mail address ("https://…", "http://…", "mailto:…") a link, without the punctuation that
    // closes a sentence after it.
    static QString linkedText(const QString& text);
    // Only web pages and mail addresses open from the sheet: http or https with a host, or mailto with an
    // address.
    static bool opensLink(const QUrl& url);

    static QString title();
    static QString done();
    static QString calendarLabel();
    static QString locationLabel();
    static QString notesLabel();
    static QString openInCalendar();
};

} // namespace vorlenk
