#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <vector>

namespace vorlenk::MutationWriter {

// The completion change: completed with completion 1 at the time, or open with 0 and no time.
void markCompleted(TaskItem& task, bool completed, const QDateTime& at);

// Completes or reopens the tasks; completing also completes their open subtasks. Then series move on
// or back, follow-ups are created or taken back, and mirroring parents follow. Headers are refused.
// The rows come first, then follow-ups, parents and series.
ChangeSet setCompleted(const std::vector<ID<TaskItem>>& ids, bool completed, const WriteContext& context);
// A fraction clamped to 0…1 (not a number counts as 0); 1 completes through setCompleted. Otherwise the
// tasks become partly done, completed ones take back their follow-ups, and mirroring parents follow.
ChangeSet setCompletion(const std::vector<ID<TaskItem>>& ids, double fraction, const WriteContext& context);
// The direct parents of the tasks (not listed themselves) that mirror their subtasks take the completion
// the subtasks call for, with their follow-ups. Only one level is looked at.
ChangeSet propagateCompletionToParents(const std::vector<ID<TaskItem>>& ids, const WriteContext& context);
// The same, given the live rows of the listed ids.
ChangeSet propagateCompletionToParents(const std::vector<ID<TaskItem>>& ids,
                                       const std::vector<TaskItem>& tasks, const WriteContext& context);
// The same, right after `written` wrote the listed ids: its rows are what a read would find, so the
// rows are not read again.
ChangeSet propagateCompletionToParentsOfWritten(const std::vector<ID<TaskItem>>& ids,
                                                const ChangeSet& written, const WriteContext& context);

ChangeSet write(const Mutation::SetCompleted& mutation, const WriteContext& context);
ChangeSet write(const Mutation::SetCompletion& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
