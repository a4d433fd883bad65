#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <variant>

namespace vorlenk {

// Where a directly created task goes relative to the page.
struct NewTaskPlacement {
    struct After {
        ID<TaskItem> id;
        bool operator==(const After&) const = default;
    };
    struct BeforeSelection {
        bool operator==(const BeforeSelection&) const = default;
    };
    struct BelowSelection {
        bool operator==(const BelowSelection&) const = default;
    };
    struct End {
        bool operator==(const End&) const = default;
    };
    // A further subtask of the selected subtask's parent.
    struct SiblingOfSelection {
        bool operator==(const SiblingOfSelection&) const = default;
    };

    std::variant<After, BeforeSelection, BelowSelection, End, SiblingOfSelection> value;

    template <class Case> const Case* get() const { return std::get_if<Case>(&value); }
    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }

    bool operator==(const NewTaskPlacement&) const = default;
};

} // namespace vorlenk
