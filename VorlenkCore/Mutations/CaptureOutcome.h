#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The answer to adding one capture for automation: the new task; or nothing added, either because there
// was nothing to add or because the workspace did not take the write (then `writeFailure` says why, in
// WorkspaceFailure's words).
struct CaptureOutcome {
    std::optional<ID<TaskItem>> createdId;
    std::optional<QString> writeFailure;

    static CaptureOutcome created(ID<TaskItem> id) { return {std::move(id), std::nullopt}; }
    static CaptureOutcome nothingToAdd() { return {}; }
    static CaptureOutcome failed(QString reason) { return {std::nullopt, std::move(reason)}; }
    bool isCreated() const { return createdId.has_value(); }

    bool operator==(const CaptureOutcome&) const = default;
};

} // namespace vorlenk
