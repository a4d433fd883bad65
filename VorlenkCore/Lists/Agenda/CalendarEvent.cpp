/*
 * Builds event occurrences and gives them their identity and hash. make derives the id from the
 * series identifier and the start, so occurrences of one series differ by id while sharing
 * eventIdentifier.
 */
#include "VorlenkCore/Lists/Agenda/CalendarEvent.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

// Text of nothing but white space becomes absent, so a present location or note from make has
// something to show.
std::optional<QString> trimmed(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    const QString value = text->trimmed();
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

} // namespace

CalendarEvent CalendarEvent::make(QString eventIdentifier, QString title, QDateTime start, QDateTime end,
                                  bool isAllDay, bool isRecurring, QString calendarId, QString calendarTitle,
                                  QString colorHex, std::optional<QString> location,
                                  std::optional<QString> notes) {
    CalendarEvent event;
    // The id must be derived first, since the lines below move eventIdentifier and start away.
    event.id = occurrenceId(eventIdentifier, start);
    event.eventIdentifier = std::move(eventIdentifier);
    event.title = std::move(title);
    event.start = std::move(start);
    event.end = std::move(end);
    event.isAllDay = isAllDay;
    event.isRecurring = isRecurring;
    event.calendarId = std::move(calendarId);
    event.calendarTitle = std::move(calendarTitle);
    event.colorHex = std::move(colorHex);
    event.location = trimmed(location);
    event.notes = trimmed(notes);
    return event;
}

QString CalendarEvent::occurrenceId(const QString& eventIdentifier, const QDateTime& start) {
    // Converting to UTC makes the id independent of the zone the start is expressed in: 15:30 at
    // +01:00 and 14:30 UTC both end in "T14:30:00Z".
    return eventIdentifier + u'@' + start.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

size_t qHash(const CalendarEvent& event, size_t seed) {
    return qHashMulti(seed, event.id, event.eventIdentifier, event.title, event.start, event.end,
                      event.isAllDay, event.isRecurring, event.calendarId, event.calendarTitle,
                      event.colorHex, event.location.value_or(QString()), event.notes.value_or(QString()));
}

} // namespace vorlenk
