#include "VorlenkCore/Mutations/Writers/TaskCompletionWriter.h"

#include "VorlenkCore/Database/TaskQueries.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/RowModification.h"
#include "VorlenkCore/Mutations/SyncedRows.h"
#include "VorlenkCore/Mutations/TaskRowWriters.h"
#include "VorlenkCore/Mutations/Writers/CompletionSeriesFollowThrough.h"
#include "VorlenkCore/Mutations/Writers/FollowUpWriter.h"
#include "VorlenkCore/Ordering/SubtaskRules.h"

#include <QSet>
#include <cmath>

namespace vorlenk::MutationWriter {

namespace {

void refuseHeaders(const std::vector<TaskItem>& tasks) {
    for (const TaskItem& task : tasks) {
        if (task.type == TaskType::header)
            throw MutationError(MutationError::HeaderNotAllowed{});
    }
}

} // namespace

void markCompleted(TaskItem& task, bool completed, const QDateTime& at) {
    task.isCompleted = completed;
    task.completion = completed ? 1.0 : 0.0;
    task.completedAt = completed ? std::optional(at) : std::nullopt;
}

ChangeSet setCompleted(const std::vector<ID<TaskItem>>& ids, bool completed, const WriteContext& context) {
    refuseHeaders(SyncedRows::liveTasks(context.db, ids));

    std::vector<ID<TaskItem>> extended = ids;
    if (completed) {
        QSet<QString> seen;
        for (const ID<TaskItem>& id : ids)
            seen.insert(id.rawValue);
        for (const ID<TaskItem>& id : ids) {
            for (const ID<TaskItem>& child :
                 SubtaskRules::cascadeCompletion(TaskQueries::fetchChildren(context.db, id))) {
                if (!seen.contains(child.rawValue)) {
                    seen.insert(child.rawValue);
                    extended.push_back(child);
                }
            }
        }
    }

    std::vector<ID<TaskItem>> changing;
    for (const TaskItem& task : SyncedRows::liveTasks(context.db, extended)) {
        if (task.isCompleted != completed)
            changing.push_back(task.id);
    }

    const ChangeSet rows =
        modifyTasks(extended, context, [&](TaskItem& task) { markCompleted(task, completed, context.now); });
    const ChangeSet series = propagateCompletionToSeries(extended, completed, context);
    const ChangeSet followUps =
        completed ? runFollowUps(changing, {}, context) : runFollowUps({}, changing, context);
    const ChangeSet parents = propagateCompletionToParents(extended, context);
    return rows + followUps + parents + series;
}

ChangeSet setCompletion(const std::vector<ID<TaskItem>>& ids, double fraction, const WriteContext& context) {
    const double clamped = std::isnan(fraction) ? 0.0 : std::min(std::max(fraction, 0.0), 1.0);
    if (clamped >= 1.0)
        return setCompleted(ids, true, context);

    const std::vector<TaskItem> tasks = SyncedRows::liveTasks(context.db, ids);
    refuseHeaders(tasks);
    std::vector<ID<TaskItem>> wereCompleted;
    for (const TaskItem& task : tasks) {
        if (task.isCompleted)
            wereCompleted.push_back(task.id);
    }
    const ChangeSet rows = writeTaskProgress(ids, clamped, context);
    const ChangeSet followUps = runFollowUps({}, wereCompleted, context);
    return rows + followUps + propagateCompletionToParents(ids, context);
}

ChangeSet propagateCompletionToParents(const std::vector<ID<TaskItem>>& ids, const WriteContext& context) {
    QSet<QString> listed;
    for (const ID<TaskItem>& id : ids)
        listed.insert(id.rawValue);
    QSet<QString> handled;
    ChangeSet result;
    for (const TaskItem& task : SyncedRows::liveTasks(context.db, ids)) {
        if (!task.parentId || listed.contains(task.parentId->rawValue) ||
            handled.contains(task.parentId->rawValue))
            continue;
        const ID<TaskItem> parentId = *task.parentId;
        handled.insert(parentId.rawValue);
        const auto parent = TaskQueries::fetchSynced(context.db, parentId);
        if (!parent || !parent->sync.isVisible())
            continue;
        const std::optional<bool> mirrored =
            SubtaskRules::mirroredCompletion(parent->model, TaskQueries::fetchChildren(context.db, parentId));
        if (!mirrored)
            continue;
        result += modifyTasks({parentId}, context,
                              [&](TaskItem& row) { markCompleted(row, *mirrored, context.now); });
        result += *mirrored ? runFollowUps({parentId}, {}, context) : runFollowUps({}, {parentId}, context);
    }
    return result;
}

ChangeSet write(const Mutation::SetCompleted& mutation, const WriteContext& context) {
    return setCompleted(mutation.ids, mutation.completed, context);
}

ChangeSet write(const Mutation::SetCompletion& mutation, const WriteContext& context) {
    return setCompletion(mutation.ids, mutation.completion, context);
}

} // namespace vorlenk::MutationWriter
