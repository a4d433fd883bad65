#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <QSet>

// The series cases of the apply dispatch. A series is a template row carrying the rule and the
// occurrence rows naming it; existing occurrence rows are never rewritten by a rule change, the rule is
// arranged so that new occurrences continue after them. Every rule write raises the rule revision
// (acknowledged at once in a local workspace) and leaves the template's sync state alone.
namespace vorlenk::MutationWriter {

// A series the server has not acknowledged is taken back: its occurrences become plain tasks (those in
// `removing` are deleted with their subtasks), and the template goes with its template subtasks, or is
// retired as a trashed, stopped row pointing at the series' representative instance when a push of it
// has started or failed.
ChangeSet takeBackSeries(const ID<TaskItem>& templateId, const QSet<QString>& removing,
                         const WriteContext& context);

// A new template (with copies of the task's live subtasks) carrying the stored rule; the task becomes its
// first occurrence. An occurrence of a live series or a top-level template edits that series' rule.
ChangeSet write(const Mutation::MakeRepeat& mutation, const WriteContext& context);
// The series restarts at its first slot after the last existing occurrence; a stopped series runs again.
ChangeSet write(const Mutation::EditRule& mutation, const WriteContext& context);
// A stopped series writes no further occurrences; one still pending at the server is taken back.
ChangeSet write(const Mutation::StopSeries& mutation, const WriteContext& context);
// Slots that passed while stopped are never written.
ChangeSet write(const Mutation::ResumeSeries& mutation, const WriteContext& context);
// Stops the series and trashes its open occurrences with their subtasks under one batch id.
ChangeSet write(const Mutation::DeleteSeries& mutation, const WriteContext& context);
// Stops a series the server already knows; takes back any other, keeping the source as a plain task.
ChangeSet write(const Mutation::UndoMakeRepeat& mutation, const WriteContext& context);
ChangeSet write(const Mutation::SkipSlot& mutation, const WriteContext& context);
// Writes the slot's row at once when it lies between today and the written-through day.
ChangeSet write(const Mutation::RestoreSlot& mutation, const WriteContext& context);
ChangeSet write(const Mutation::MaterialiseEarly& mutation, const WriteContext& context);
// Moves the occurrence to the new day and re-anchors the schedule there.
ChangeSet write(const Mutation::ShiftSchedule& mutation, const WriteContext& context);
// The carried fields go into the occurrence's series template only; occurrences written later copy
// them. Throws MutationError missingTask when the occurrence has no live series template.
ChangeSet write(const Mutation::ApplyToFuture& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
