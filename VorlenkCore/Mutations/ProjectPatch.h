#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/FieldChange.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

struct Project;

// A partial update of a project; every member leaves its field alone by default.
struct ProjectPatch {
    std::optional<QString> name{};
    FieldChange<QString> notes{};
    std::optional<bool> isFlagged{};
    FieldChange<DayDate> startDate{};
    FieldChange<DayDate> dueDate{};
    std::optional<bool> isSomedayMaybe{};
    FieldChange<qint64> reviewInterval{};
    FieldChange<QDateTime> lastReviewedAt{};

    // Writes the members that say so; no other field, timestamps included, changes.
    void apply(Project& project) const;

    bool operator==(const ProjectPatch&) const = default;
};

} // namespace vorlenk
