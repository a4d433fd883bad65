#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

namespace vorlenk {

// One occurrence of a calendar event, as every page and the agenda see it.
struct CalendarEvent {
    // The occurrence: eventIdentifier, "@", its start in UTC to the second ("2024-03-05T14:30:00Z").
    QString id;
    // Shared by every occurrence of a repeating event.
    QString eventIdentifier;
    QString title;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    bool isRecurring = false;
    QString calendarId;
    QString calendarTitle;
    // "#RRGGBB", upper-case.
    QString colorHex;
    // Trimmed; absent when nothing is left.
    std::optional<QString> location;
    std::optional<QString> notes;

    static constexpr auto fallbackColorHex = "#8E8E93";

    // Every field but id; id is derived from eventIdentifier and start.
    static CalendarEvent make(QString eventIdentifier, QString title, QDateTime start, QDateTime end,
                              bool isAllDay, bool isRecurring, QString calendarId, QString calendarTitle,
                              QString colorHex, std::optional<QString> location,
                              std::optional<QString> notes);
    static QString occurrenceId(const QString& eventIdentifier, const QDateTime& start);

    bool operator==(const CalendarEvent&) const = default;
};

size_t qHash(const CalendarEvent& event, size_t seed = 0);

} // namespace vorlenk
