#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <optional>
#include <variant>

namespace vorlenk {

// What one entry of a series strip stands for: an occurrence task (done, current or open), a
// projected occurrence, or an exception day on which the series skips a slot.
struct SeriesStripKind {
    // A completed occurrence before the one shown.
    struct Done {
        ID<TaskItem> id;
        bool operator==(const Done&) const = default;
    };
    // The occurrence shown.
    struct Current {
        ID<TaskItem> id;
        bool operator==(const Current&) const = default;
    };
    // An existing occurrence not completed, on or after the one shown.
    struct Open {
        ID<TaskItem> id;
        bool operator==(const Open&) const = default;
    };
    struct Projected {
        bool operator==(const Projected&) const = default;
    };
    struct Skipped {
        bool operator==(const Skipped&) const = default;
    };

    std::variant<Done, Current, Open, Projected, Skipped> value;

    static SeriesStripKind done(ID<TaskItem> id) { return {Done{std::move(id)}}; }
    static SeriesStripKind current(ID<TaskItem> id) { return {Current{std::move(id)}}; }
    static SeriesStripKind open(ID<TaskItem> id) { return {Open{std::move(id)}}; }
    static SeriesStripKind projected() { return {Projected{}}; }
    static SeriesStripKind skipped() { return {Skipped{}}; }

    // The occurrence task of done, current and open; none for projected and skipped.
    std::optional<ID<TaskItem>> taskId() const;

    bool operator==(const SeriesStripKind&) const = default;
};

// The case number (0 to 4 in declaration order) and, for the cases with one, the task id.
size_t qHash(const SeriesStripKind& kind, size_t seed = 0);

} // namespace vorlenk
