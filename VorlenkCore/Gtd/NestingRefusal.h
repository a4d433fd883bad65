#pragma once

namespace vorlenk {

// Why a request to nest tasks under another breaks a subtask rule; the first that applies, tested in
// this order of importance by the nesting rules.
enum class NestingRefusal {
    targetIsSubtask,
    targetIsHeader,
    targetIsCompleted,
    targetIsSelf,
    targetIsRecurring,
    payloadHasChildren,
    payloadIsTemplate,
    payloadIsHeader,
};

} // namespace vorlenk
