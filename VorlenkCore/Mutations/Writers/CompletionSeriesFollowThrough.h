#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <functional>
#include <optional>
#include <vector>

namespace vorlenk::MutationWriter {

// What completion needs of the series writers: move an occurrence's series on after it was completed,
// take back what its completion produced after it was reopened, and write a template's due occurrences.
// The recurrence writers install theirs; until then each step writes nothing.
struct SeriesSteps {
    std::function<ChangeSet(const TaskItem& completedOccurrence, const WriteContext&)> advance;
    std::function<ChangeSet(const TaskItem& reopenedOccurrence, const WriteContext&)> rewind;
    std::function<ChangeSet(const ID<TaskItem>& templateId, const std::optional<DayDate>& day,
                            const WriteContext&)>
        materialise;
};
void installSeriesSteps(SeriesSteps steps);
const SeriesSteps& seriesSteps();

// After the completion columns of the listed rows are written: each occurrence (templateId set, not a
// template) moves its series on or back, in list order; then each series concerned, once and in
// first-seen order, writes its due occurrences. The tasks are live rows the caller has just written.
ChangeSet propagateCompletionToSeries(const std::vector<TaskItem>& tasks, bool completed,
                                      const WriteContext& context);
// After a restore from the trash: each restored top-level template writes its due occurrences up to today.
ChangeSet materialiseRestoredTemplates(const std::vector<ID<TaskItem>>& ids, const WriteContext& context);

} // namespace vorlenk::MutationWriter
