#include "VorlenkCore/Mutations/Writers/Tasks/CompletionSeriesFollowThrough.h"

#include "VorlenkCore/Mutations/Series/SeriesCompletion.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialiser.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"

namespace vorlenk::MutationWriter {

ChangeSet propagateCompletionToSeries(const std::vector<TaskItem>& tasks, bool completed,
                                      const WriteContext& context) {
    ChangeSet result;
    std::vector<ID<TaskItem>> templates;
    for (const TaskItem& task : tasks) {
        if (!task.rare->templateId || task.isTemplate)
            continue;
        result += completed ? advanceSeries(task, context.today, context.now, context.db)
                            : rewindSeries(task, context.now, context.db);
        if (std::ranges::find(templates, *task.rare->templateId) == templates.end())
            templates.push_back(*task.rare->templateId);
    }
    for (const ID<TaskItem>& templateId : templates)
        result += materialiseOccurrences(templateId, context.today, context.now, std::nullopt, context.db);
    return result;
}

ChangeSet materialiseRestoredTemplates(const std::vector<ID<TaskItem>>& ids, const WriteContext& context) {
    ChangeSet result;
    for (const TaskItem& task : SyncedRows::liveTasks(context.db, ids)) {
        if (task.isTemplate && !task.parentId)
            result += materialiseOccurrences(task.id, context.today, context.now, context.today, context.db);
    }
    return result;
}

} // namespace vorlenk::MutationWriter
