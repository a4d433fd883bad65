#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <optional>
#include <vector>

namespace vorlenk::MutationWriter {

// After the completion columns of the listed rows are written: each occurrence (templateId set, not a
// template) moves its series on or back, in list order; then each series concerned, once and in
// first-seen order, writes its due occurrences. The tasks are live rows the caller has just written.
ChangeSet propagateCompletionToSeries(const std::vector<TaskItem>& tasks, bool completed,
                                      const WriteContext& context);
// After a restore from the trash: each restored top-level template writes its due occurrences up to today.
ChangeSet materialiseRestoredTemplates(const std::vector<ID<TaskItem>>& ids, const WriteContext& context);

} // namespace vorlenk::MutationWriter
