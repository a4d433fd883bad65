#include "VorlenkCore/Mutations/Writers/CompletionSeriesFollowThrough.h"

#include "VorlenkCore/Mutations/SyncedRows.h"

namespace vorlenk::MutationWriter {

namespace {

SeriesSteps& installed() {
    static SeriesSteps steps;
    return steps;
}

} // namespace

void installSeriesSteps(SeriesSteps steps) {
    installed() = std::move(steps);
}

const SeriesSteps& seriesSteps() {
    return installed();
}

ChangeSet propagateCompletionToSeries(const std::vector<TaskItem>& tasks, bool completed,
                                      const WriteContext& context) {
    const SeriesSteps& steps = seriesSteps();
    ChangeSet result;
    std::vector<ID<TaskItem>> templates;
    for (const TaskItem& task : tasks) {
        if (!task.templateId || task.isTemplate)
            continue;
        const auto& step = completed ? steps.advance : steps.rewind;
        if (step)
            result += step(task, context);
        if (std::ranges::find(templates, *task.templateId) == templates.end())
            templates.push_back(*task.templateId);
    }
    if (steps.materialise) {
        for (const ID<TaskItem>& templateId : templates)
            result += steps.materialise(templateId, std::nullopt, context);
    }
    return result;
}

ChangeSet materialiseRestoredTemplates(const std::vector<ID<TaskItem>>& ids, const WriteContext& context) {
    const SeriesSteps& steps = seriesSteps();
    ChangeSet result;
    if (!steps.materialise)
        return result;
    for (const TaskItem& task : SyncedRows::liveTasks(context.db, ids)) {
        if (task.isTemplate && !task.parentId)
            result += steps.materialise(task.id, context.today, context);
    }
    return result;
}

} // namespace vorlenk::MutationWriter
