/*
 * Turns agenda rows into the texts and the bar colour that a task list shows for calendar events.
 * The visible time and the accessibility text come from one chain: accessibilityText calls
 * timeText, which calls timingText, which formats clock times through eventTimeText. Calendar and
 * locale pass down that chain unchanged, and no state is kept between calls.
 */
#include "VorlenkUI/TaskList/Agenda/CalendarEventRows.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Lists/Agenda/CalendarEvent.h"
#include "VorlenkUI/Design/HexColor.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString CalendarEventRows::eventTimeText(const QDateTime& at, const Calendar& calendar,
                                         const QLocale& locale) {
    return DateTexts::time(at, calendar, locale);
}

QString CalendarEventRows::timingText(const AgendaRow::Timing& timing, const Calendar& calendar,
                                      const QLocale& locale) {
    // All day is what remains after these three tests, so a new timing alternative would read "All
    // day" until it gets its own branch here.
    if (const auto* starts = std::get_if<AgendaRow::Starts>(&timing))
        return eventTimeText(starts->at, calendar, locale);
    if (const auto* until = std::get_if<AgendaRow::Until>(&timing))
        return uiText("calendar.until", "Until ") + eventTimeText(until->at, calendar, locale);
    if (std::holds_alternative<AgendaRow::Continues>(timing))
        return uiText("calendar.continues", "Continues");
    return uiText("calendar.allDay", "All day");
}

QString CalendarEventRows::timeText(const AgendaRow& row, bool showsDay, const Calendar& calendar,
                                    const QLocale& locale) {
    const QString timing = timingText(row.timing, calendar, locale);
    if (!showsDay)
        return timing;
    return DateTexts::fixedDay(row.day, DateTexts::weekdayAndDayPattern, calendar, locale) +
           QStringLiteral(" \u00B7 ") + timing;
}

QString CalendarEventRows::accessibilityText(const AgendaRow& row, bool showsDay, const Calendar& calendar,
                                             const QLocale& locale) {
    QStringList parts{uiText("calendar.event", "Event"), timeText(row, showsDay, calendar, locale),
                      row.event.title};
    if (row.event.location)
        parts << *row.event.location;
    // The name is put in after the lookup, so a translation can place "%@" anywhere. With the
    // title "Work" the English part reads "Work calendar".
    if (!row.event.calendarTitle.isEmpty())
        parts << uiText("calendar.calendarName", "%@ calendar")
                     .replace(QStringLiteral("%@"), row.event.calendarTitle);
    return parts.join(QStringLiteral(", "));
}

QColor CalendarEventRows::barColor(const QString& colorHex) {
    // Text that does not parse gives no value, and the bar then takes the fallback colour.
    return HexColor::parse(colorHex).value_or(QColor(QString::fromLatin1(CalendarEvent::fallbackColorHex)));
}

QString CalendarEventRows::moreText(qsizetype count) {
    return uiCounted("calendar.moreEvents", "%lld more events", count);
}

} // namespace vorlenk
