#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Commands/Add/AddControlPlan.h"
#include "VorlenkUI/Commands/Add/AddListContext.h"

#include <optional>
#include <variant>

namespace vorlenk {

// The screen the window's add control stands on: a list page, a task's own page, one of the outlines
// of a view without a chosen page, or a screen without the control.
struct AddScreen {
    struct List {
        AddListContext context;
        bool operator==(const List&) const = default;
    };
    struct TaskView {
        ID<TaskItem> taskId;
        bool isSubtask = false;
        // Neither completed nor logged (a task that is gone is not open).
        bool isOpen = false;
        bool operator==(const TaskView&) const = default;
    };
    struct Hidden {
        bool operator==(const Hidden&) const = default;
    };
    struct ListsHome {
        bool operator==(const ListsHome&) const = default;
    };
    struct TagsOutline {
        bool operator==(const TagsOutline&) const = default;
    };
    struct CollectionsOutline {
        bool operator==(const CollectionsOutline&) const = default;
    };
    struct ReviewOutline {
        bool operator==(const ReviewOutline&) const = default;
    };

    std::variant<List, TaskView, Hidden, ListsHome, TagsOutline, CollectionsOutline, ReviewOutline> value;

    template <class Case> const Case* get() const { return std::get_if<Case>(&value); }
    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }

    // None hides the control. Only list pages depend on whether both columns are shown.
    std::optional<AddControlPlan> plan(bool isExpanded) const;

    bool operator==(const AddScreen&) const = default;
};

} // namespace vorlenk
