#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Recurrence/Projection/SeriesStripKind.h"

#include <QString>
#include <optional>

namespace vorlenk {

// One entry of a series strip, placed and ordered by its date.
struct SeriesStripEntry {
    SeriesStripKind kind;
    // The series slot of the entry, when it has one.
    std::optional<DayDate> slot{};
    DayDate date{};

    // The occurrence task's id for done, current and open; "projected:" or "skipped:" followed by
    // the date otherwise.
    QString id() const;

    bool operator==(const SeriesStripEntry&) const = default;
};

size_t qHash(const SeriesStripEntry& entry, size_t seed = 0);

} // namespace vorlenk
