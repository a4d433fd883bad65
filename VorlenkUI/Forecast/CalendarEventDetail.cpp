#include "VorlenkUI/Forecast/CalendarEventDetail.h"

#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/TaskList/CalendarEventRows.h"

namespace vorlenk {

QStringList CalendarEventDetail::dateLines(const QLocale& locale) const {
    const auto dayText = [&](const QDateTime& at) {
        return locale.toString(at.toTimeZone(calendar.timeZone).date(), QLocale::LongFormat);
    };
    QDateTime endInstant = event.isAllDay ? event.end.addSecs(-1) : event.end;
    if (endInstant < event.start)
        endInstant = event.start;
    const QString startDay = dayText(event.start);
    const QString endDay = dayText(endInstant);
    const bool oneDay = startDay == endDay;
    const QString dash = QStringLiteral(" \u2013");
    if (event.isAllDay) {
        if (oneDay)
            return {startDay, uiText("calendar.allDay", "All day")};
        return {startDay + dash, endDay};
    }
    const QString startTime = CalendarEventRows::eventTimeText(event.start, calendar, locale);
    const QString endTime = CalendarEventRows::eventTimeText(event.end, calendar, locale);
    if (oneDay)
        return {startDay, startTime + QStringLiteral(" \u2013 ") + endTime};
    return {startDay + QStringLiteral(", ") + startTime + dash, endDay + QStringLiteral(", ") + endTime};
}

QColor CalendarEventDetail::calendarColor() const {
    return CalendarEventRows::barColor(event.colorHex);
}

QString CalendarEventDetail::title() {
    return uiText("calendar.detail.title", "Event");
}

QString CalendarEventDetail::done() {
    return uiText("calendar.detail.done", "Done");
}

QString CalendarEventDetail::calendarLabel() {
    return uiText("calendar.detail.calendar", "Calendar");
}

QString CalendarEventDetail::locationLabel() {
    return uiText("calendar.detail.location", "Location");
}

QString CalendarEventDetail::notesLabel() {
    return uiText("calendar.detail.notes", "Notes");
}

QString CalendarEventDetail::openInCalendar() {
    return uiText("calendar.openInCalendar", "Open in Calendar");
}

} // namespace vorlenk
