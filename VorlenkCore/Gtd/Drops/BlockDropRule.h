#pragma once

#include "VorlenkCore/Gtd/Drops/DropZone.h"
#include "VorlenkCore/Records/ID.h"

#include <functional>
#include <optional>

namespace vorlenk {

struct TaskItem;

// Where a drop attaches in a list that shows parents with their subtasks: a drop below a parent lands
// as its first subtask, a drop between two subtasks stays among them, and a drop below the last subtask
// (where the gap opens between two families) or an outdented one above a subtask that is itself being
// dragged away leaves the parent.
struct BlockDropRule {
    // The hovered row's place among parents and subtasks.
    struct Row {
        std::optional<ID<TaskItem>> firstChild;
        std::optional<ID<TaskItem>> parent;
        std::optional<ID<TaskItem>> nextSibling;

        bool operator==(const Row&) const = default;
    };

    struct Target {
        ID<TaskItem> row;
        DropZone zone = DropZone::after;
        // Subtasks of `row` when nesting, otherwise of `row`'s parent.
        bool landsAsSubtask = false;

        bool operator==(const Target&) const = default;
    };

    // Whether the pointer moved left by at least three quarters of one subtask indentation.
    static bool isOutdented(double dragDX, double subtaskIndent);

    // `travels` tells whether a task is itself among the dragged ones; it is asked at most once.
    static Target target(DropZone zone, const ID<TaskItem>& on, const Row& block, bool outdented,
                         const std::function<bool(const ID<TaskItem>&)>& travels);
};

size_t qHash(const BlockDropRule::Target& target, size_t seed = 0);

} // namespace vorlenk
