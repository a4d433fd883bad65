#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/Agenda/CalendarEvent.h"

#include <QDateTime>
#include <variant>

namespace vorlenk {

// One event as it shows on one day.
struct AgendaRow {
    struct AllDay {
        bool operator==(const AllDay&) const = default;
    };
    // Begins this day, at the instant.
    struct Starts {
        QDateTime at;
        bool operator==(const Starts&) const = default;
    };
    // Began earlier and ends this day, at the instant.
    struct Until {
        QDateTime at;
        bool operator==(const Until&) const = default;
    };
    // Began earlier and goes on past this day.
    struct Continues {
        bool operator==(const Continues&) const = default;
    };
    using Timing = std::variant<AllDay, Starts, Until, Continues>;

    CalendarEvent event;
    DayDate day;
    Timing timing;

    // The event's id, "#", the day as "yyyy-MM-dd"; unique within an agenda.
    QString id() const;

    bool operator==(const AgendaRow&) const = default;
};

size_t qHash(const AgendaRow& row, size_t seed = 0);

} // namespace vorlenk
