#pragma once

#include "VorlenkCore/Gtd/Drops/DropZone.h"
#include "VorlenkCore/Records/ID.h"

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

struct TaskItem;

// The edge of a row at which the insertion gap is drawn.
enum class DropGapEdge { top, bottom };

// A reorder position in a plain list: below a row, at the top of a section, or above a row.
struct DropSlot {
    struct After {
        ID<TaskItem> id;
        bool operator==(const After&) const = default;
    };
    struct Top {
        QString sectionId;
        bool operator==(const Top&) const = default;
    };
    struct Before {
        ID<TaskItem> id;
        bool operator==(const Before&) const = default;
    };
    std::variant<After, Top, Before> value;

    // Always below some row or at the top of a section; a drop onto a row counts as below it. None
    // above a row that has no row above it and is not first in its section.
    static std::optional<DropSlot> resolve(DropZone zone, const ID<TaskItem>& on,
                                           const std::optional<ID<TaskItem>>& rowAbove,
                                           const QString& sectionId, bool isFirstInSection);

    // The edge at which this row shows the gap, or none when the gap is elsewhere.
    std::optional<DropGapEdge> gapEdge(const ID<TaskItem>& row, const QString& sectionId,
                                       bool isFirstInSection) const;

    bool operator==(const DropSlot&) const = default;
};

size_t qHash(const DropSlot& slot, size_t seed = 0);

} // namespace vorlenk
