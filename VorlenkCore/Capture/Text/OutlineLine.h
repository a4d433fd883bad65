#pragma once

#include "VorlenkCore/Dates/DayDate.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// One non-blank line of pasted or typed outline text, as read.
struct OutlineLine {
    QString title;
    // Indented deeper than the current top-level line.
    bool isChild = false;
    // A checklist item whose box is ticked.
    bool isCompleted = false;
    std::optional<DayDate> startDate;
    std::optional<DayDate> dueDate;

    bool operator==(const OutlineLine&) const = default;
};

// One task of an outline import: a top-level entry and its children, never deeper.
struct OutlineEntry {
    QString title;
    std::optional<DayDate> startDate;
    std::optional<DayDate> dueDate;
    std::vector<OutlineEntry> children;

    bool operator==(const OutlineEntry&) const = default;
};

size_t qHash(const OutlineLine& line, size_t seed = 0);
size_t qHash(const OutlineEntry& entry, size_t seed = 0);

} // namespace vorlenk
