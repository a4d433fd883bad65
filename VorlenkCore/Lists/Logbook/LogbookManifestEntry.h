#pragma once

#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

// One logged subtask listed under its parent in the logbook; still listed when its completion lies
// outside the period shown.
struct LogbookManifestEntry {
    TaskItem task;
    bool isOutOfRange = false;

    const ID<TaskItem>& id() const { return task.id; }

    bool operator==(const LogbookManifestEntry&) const = default;
};

} // namespace vorlenk
