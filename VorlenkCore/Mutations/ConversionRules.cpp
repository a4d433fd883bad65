/*
 * Answers from rows the caller already holds whether a conversion may go ahead, without changing
 * anything. Checks run in a fixed order and the first match is the answer; nullopt means allowed.
 * The selection overload settles count and lookup, then leaves the verdict to the single-task one.
 */
#include "VorlenkCore/Mutations/ConversionRules.h"

#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <algorithm>

namespace vorlenk {

namespace {

// True for a series' template and for a task that names a template.
bool isRepeating(const TaskItem& task) {
    return task.isTemplate || task.rare->templateId.has_value();
}

} // namespace

std::optional<ConversionRefusal> ConversionRules::promoteRefusal(const std::optional<TaskItem>& task) {
    if (!task)
        return ConversionRefusal::missing;
    // Tested before the done states, so a completed header answers header, not inactive.
    if (task->type == TaskType::header)
        return ConversionRefusal::header;
    if (isRepeating(*task))
        return ConversionRefusal::recurring;
    if (task->isCompleted || task->isLogged || task->isTrashed)
        return ConversionRefusal::inactive;
    return std::nullopt;
}

std::optional<ConversionRefusal> ConversionRules::promoteRefusal(const std::vector<ID<TaskItem>>& selection,
                                                                 const TaskRows& tasks,
                                                                 const TaskRows& more) {
    // Counted before any lookup: two ids answer multiple even when neither exists.
    if (selection.size() > 1)
        return ConversionRefusal::multiple;
    if (selection.empty())
        return ConversionRefusal::missing;
    for (const TaskRows* rows : {&tasks, &more}) {
        const auto found =
            std::ranges::find_if(*rows, [&](const TaskItem& t) { return t.id == selection.front(); });
        if (found != rows->end())
            return promoteRefusal(*found);
    }
    return ConversionRefusal::missing;
}

std::optional<ConversionRefusal> ConversionRules::demoteRefusal(const std::optional<Project>& project,
                                                                const std::vector<TaskItem>& tasks) {
    if (!project)
        return ConversionRefusal::missing;
    if (project->isCompleted || project->isLogged || project->isTrashed)
        return ConversionRefusal::inactive;
    // Completed or logged repeating tasks still refuse the project.
    if (std::ranges::any_of(tasks, [&](const TaskItem& t) {
            return t.projectId == project->id && isRepeating(t) && !t.isTrashed;
        }))
        return ConversionRefusal::recurring;
    return std::nullopt;
}

} // namespace vorlenk
