#include "VorlenkCore/Mutations/Writers/Restore/TrashRestoreWriter.h"

#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialiser.h"
#include "VorlenkCore/Mutations/Writers/Containers/ProjectRowChanges.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"

#include <QSet>

namespace vorlenk::MutationWriter {

ChangeSet write(const Mutation::RestoreFromTrash& mutation, const WriteContext& context) {
    const std::vector<TaskItem> trashedTasks = TaskQueries::fetchTrashed(context.db);
    const std::vector<Project> trashedProjects = ProjectQueries::fetchTrashed(context.db);
    QStringList selected;
    for (const ID<Project>& id : mutation.selection.projects)
        selected.append(id.rawValue);
    for (const ID<TaskItem>& id : mutation.selection.tasks)
        selected.append(id.rawValue);
    const EntitySelection restoring = expandActionSet(selected, trashedTasks, trashedProjects);

    ChangeSet result = untrashProjects(restoring.projects, context);

    QSet<QString> restoredProjects;
    for (const ID<Project>& id : restoring.projects)
        restoredProjects.insert(id.rawValue);
    QSet<QString> stayingProjects;
    for (const Project& project : trashedProjects) {
        if (!restoredProjects.contains(project.id.rawValue))
            stayingProjects.insert(project.id.rawValue);
    }
    QSet<QString> restoredTasks;
    for (const ID<TaskItem>& id : restoring.tasks)
        restoredTasks.insert(id.rawValue);
    QSet<QString> stayingTasks;
    for (const TaskItem& task : trashedTasks) {
        if (!restoredTasks.contains(task.id.rawValue))
            stayingTasks.insert(task.id.rawValue);
    }
    QSet<QString> active;
    for (const TaskItem& task : TaskQueries::fetchActive(context.db))
        active.insert(task.id.rawValue);

    result += modifyTasks(restoring.tasks, context, [&](TaskItem& task) {
        task.isTrashed = false;
        task.trashedAt.reset();
        task.trashedBatchId.reset();
        bool freed = false;
        if (task.parentId) {
            const QString parent = task.parentId->rawValue;
            if (stayingTasks.contains(parent) ||
                !(active.contains(parent) || restoredTasks.contains(parent))) {
                task.parentId.reset();
                freed = true;
            }
        }
        if (task.projectId && stayingProjects.contains(task.projectId->rawValue)) {
            task.projectId.reset();
            freed = true;
        }
        if (freed && !task.isLogged) {
            const std::optional<ID<Area>> areaId = task.areaId;
            GtdTransitions::applyStatus(GtdStatus::inbox, task.startDate, context.today).apply(task);
            task.areaId = areaId;
        }
    });
    result += propagateCompletionToParents(restoring.tasks, context);

    const auto rows = TaskQueries::fetchSynced(context.db, restoring.tasks);
    for (const Synced<TaskItem>& row : rows) {
        if (row.model.isTemplate && !row.model.parentId)
            result +=
                materialiseOccurrences(row.model.id, context.today, context.now, context.today, context.db);
    }
    return result;
}

} // namespace vorlenk::MutationWriter
