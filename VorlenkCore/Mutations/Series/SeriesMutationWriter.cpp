#include "VorlenkCore/Recurrence/SeriesMutationWriter.h"

#include "VorlenkCore/Mutations/TaskRowWriters.h"
#include "VorlenkCore/Mutations/Writers/CompletionSeriesFollowThrough.h"
#include "VorlenkCore/Recurrence/SeriesCompletion.h"
#include "VorlenkCore/Recurrence/SeriesMaterialiser.h"
#include "VorlenkCore/Recurrence/SeriesRows.h"

namespace vorlenk::MutationWriter {

ChangeSet write(const Mutation::ApplyToFuture& mutation, const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(mutation.occurrence, context.db);
    return applyFutureFields({templateRow.model.id}, mutation.fields, context);
}

void installSeriesWriters() {
    installSeriesSteps({
        .advance = [](const TaskItem& completed,
                      const WriteContext& c) { return advanceSeries(completed, c.today, c.now, c.db); },
        .rewind = [](const TaskItem& reopened,
                     const WriteContext& c) { return rewindSeries(reopened, c.now, c.db); },
        .materialise =
            [](const ID<TaskItem>& templateId, const std::optional<DayDate>& day, const WriteContext& c) {
                return materialiseOccurrences(templateId, c.today, c.now, day, c.db);
            },
    });
}

namespace {

// This file is linked with the dispatch, which names write() above, so the steps are in place before
// any mutation runs.
[[maybe_unused]] const bool seriesWritersInstalled = (installSeriesWriters(), true);

} // namespace

} // namespace vorlenk::MutationWriter
