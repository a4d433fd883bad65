#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <vector>

namespace vorlenk {

// The one editor popover a window may have open: what it edits, for which tasks, attached where and why.
struct EditorPopover {
    enum class Kind { when, deadline, tags, recurrence, options };
    enum class Anchor { row, gutterButton, sheet };
    enum class Purpose { edit, upcomingGroup };

    Kind kind = Kind::when;
    ID<TaskItem> anchorTaskId;
    // In order: the same tasks in another order make another popover.
    std::vector<ID<TaskItem>> targetIds{};
    Anchor anchor = Anchor::row;
    Purpose purpose = Purpose::edit;

    bool operator==(const EditorPopover&) const = default;
};

size_t qHash(const EditorPopover& popover, size_t seed = 0);

} // namespace vorlenk
