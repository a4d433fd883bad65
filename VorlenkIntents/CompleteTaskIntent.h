#pragma once

#include "VorlenkIntents/TaskEntity.h"

#include <QString>

namespace vorlenk {

// Completes one task through the command layer, as the task list does but without asking about open
// subtasks, without bringing a window forward. Main thread only.
struct CompleteTaskIntent {
    TaskEntity task;

    // The dialog: "Completed “…”." or "“…” is already completed.", quoting the entity's title. Throws
    // IntentError: workspaceUnavailable before installation, taskVanished when the task is gone,
    // writeFailed with the workspace's reason when its completion could not be written.
    QString perform() const;
};

} // namespace vorlenk
