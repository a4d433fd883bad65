#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <optional>

namespace vorlenk {

// The answer to adding one capture for automation: the new task, or nothing added.
struct CaptureOutcome {
    std::optional<ID<TaskItem>> createdId;

    static CaptureOutcome created(ID<TaskItem> id) { return {std::move(id)}; }
    static CaptureOutcome nothingToAdd() { return {}; }
    bool isCreated() const { return createdId.has_value(); }

    bool operator==(const CaptureOutcome&) const = default;
};

} // namespace vorlenk
