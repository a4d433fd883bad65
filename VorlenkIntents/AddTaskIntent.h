#pragma once

#include "VorlenkCore/Values/TaskTextBounds.h"
#include "VorlenkIntents/GtdListAppEnum.h"
#include "VorlenkIntents/ProjectEntity.h"
#include "VorlenkIntents/TaskEntity.h"

#include <QString>
#include <optional>

namespace vorlenk {

// Creates one task from text the way quick entry does (tags, dates and "@" places in the title are
// understood) as one undoable change, without bringing a window forward. Explicit notes, list and
// project override what the title says. Main thread only.
struct AddTaskIntent {
    static constexpr qsizetype titleLimit = TaskTextBounds::titleCharacters;
    static constexpr qsizetype notesLimit = TaskTextBounds::notesCharacters;

    QString title;
    std::optional<QString> notes;
    std::optional<GtdListAppEnum> list;
    std::optional<ProjectEntity> project;
    // The new task's identifier; a fresh one when none. A task with this identifier already in the
    // workspace, in any state, makes the add fail rather than add a second.
    std::optional<QString> id;

    // The new task, titled as the grammar left it. Throws IntentError: workspaceUnavailable before the
    // application installed its performer, nothingToAdd when no title remains, writeFailed with the
    // workspace's reason when the write failed.
    TaskEntity perform() const;
};

} // namespace vorlenk
