#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QString>
#include <optional>

namespace vorlenk {

// A projected occurrence of a series: computed from its template on demand, never stored.
struct SeriesGhost {
    ID<TaskItem> templateId{};
    DayDate slot{};
    std::optional<DayDate> start{};
    std::optional<DayDate> due{};
    // The start when there is one, else the due date.
    DayDate show{};
    QString title{};
    // A copy of the template (`template` is a keyword).
    TaskItem templateTask{};

    // "ghost:", the template id, ":", the slot; how list rows and the probe task name the ghost.
    QString id() const { return QStringLiteral("ghost:") + templateId.rawValue + u':' + slot.description(); }

    bool operator==(const SeriesGhost&) const = default;
};

} // namespace vorlenk
