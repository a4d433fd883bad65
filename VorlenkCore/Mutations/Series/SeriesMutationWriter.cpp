#include "VorlenkCore/Mutations/Series/SeriesMutationWriter.h"

#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Mutations/Writers/TaskRowWriters.h"

namespace vorlenk::MutationWriter {

ChangeSet write(const Mutation::ApplyToFuture& mutation, const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(mutation.occurrence, context.db);
    return applyFutureFields({templateRow.model.id}, mutation.fields, context);
}

} // namespace vorlenk::MutationWriter
