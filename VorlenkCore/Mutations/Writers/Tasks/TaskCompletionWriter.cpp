#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"

#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/CompletionSeriesFollowThrough.h"
#include "VorlenkCore/Mutations/Writers/Tasks/FollowUpWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskRowWriters.h"

#include <QHash>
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

// Each written task once, where it first appears, with the row it was last written as: what a read of
// the same ids would give.
std::vector<TaskItem> latestModels(const ChangeSet& changes) {
    std::vector<TaskItem> models;
    QHash<QString, size_t> positions;
    for (const TaskSnapshot& snapshot : changes.after) {
        if (!snapshot.row)
            continue;
        const auto found = positions.constFind(snapshot.id.rawValue);
        if (found != positions.constEnd()) {
            models[*found] = snapshot.row->model;
        } else {
            positions.insert(snapshot.id.rawValue, models.size());
            models.push_back(snapshot.row->model);
        }
    }
    return models;
}

// The models of the listed ids, in list order and each once.
std::vector<TaskItem> modelsOf(const std::vector<TaskItem>& models, const std::vector<ID<TaskItem>>& ids) {
    QHash<QString, const TaskItem*> byId;
    for (const TaskItem& model : models)
        byId.insert(model.id.rawValue, &model);
    std::vector<TaskItem> result;
    QSet<QString> seen;
    for (const ID<TaskItem>& id : ids) {
        const auto found = byId.constFind(id.rawValue);
        if (found == byId.constEnd() || seen.contains(id.rawValue))
            continue;
        seen.insert(id.rawValue);
        result.push_back(**found);
    }
    return result;
}

// The parents of `tasks` (the live rows of the listed ids, in list order) that mirror their subtasks.
ChangeSet propagateToParentsOf(const std::vector<ID<TaskItem>>& ids,
                               const std::vector<const TaskItem*>& tasks, const WriteContext& context) {
    QSet<QString> listed;
    for (const ID<TaskItem>& id : ids)
        listed.insert(id.rawValue);
    QSet<QString> handled;
    ChangeSet result;
    for (const TaskItem* task : tasks) {
        if (!task->parentId || listed.contains(task->parentId->rawValue) ||
            handled.contains(task->parentId->rawValue))
            continue;
        const ID<TaskItem> parentId = *task->parentId;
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

} // namespace

void markCompleted(TaskItem& task, bool completed, const QDateTime& at) {
    task.isCompleted = completed;
    task.completion = completed ? 1.0 : 0.0;
    task.completedAt = completed ? std::optional(at) : std::nullopt;
}

ChangeSet setCompleted(const std::vector<ID<TaskItem>>& ids, bool completed, const WriteContext& context) {
    const std::vector<TaskItem> listed = SyncedRows::liveTasks(context.db, ids);
    refuseHeaders(listed);

    std::vector<ID<TaskItem>> extended = ids;
    std::vector<ID<TaskItem>> changing;
    for (const TaskItem& task : listed) {
        if (task.isCompleted != completed)
            changing.push_back(task.id);
    }
    if (completed) {
        QSet<QString> seen;
        for (const ID<TaskItem>& id : ids)
            seen.insert(id.rawValue);
        for (const ID<TaskItem>& id : ids) {
            // Open, live subtasks only: each of them changes.
            for (const ID<TaskItem>& child :
                 SubtaskRules::cascadeCompletion(TaskQueries::fetchChildren(context.db, id))) {
                if (!seen.contains(child.rawValue)) {
                    seen.insert(child.rawValue);
                    extended.push_back(child);
                    changing.push_back(child);
                }
            }
        }
    }

    const ChangeSet rows =
        modifyTasks(extended, context, [&](TaskItem& task) { markCompleted(task, completed, context.now); });
    // The rows just written stand for a fresh read until a later step writes tasks itself.
    const std::vector<TaskItem> written = latestModels(rows);
    const ChangeSet series = propagateCompletionToSeries(written, completed, context);
    const bool seriesWrote = !series.isEmpty();
    const ChangeSet followUps =
        completed ? runFollowUpsOfRows(seriesWrote ? SyncedRows::liveTasks(context.db, changing)
                                                   : modelsOf(written, changing),
                                       {}, context)
                  : runFollowUps({}, changing, context);
    const ChangeSet parents = seriesWrote || !followUps.isEmpty()
                                  ? propagateCompletionToParents(extended, context)
                                  : propagateCompletionToParents(extended, written, context);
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
    return propagateCompletionToParents(ids, SyncedRows::liveTasks(context.db, ids), context);
}

ChangeSet propagateCompletionToParents(const std::vector<ID<TaskItem>>& ids,
                                       const std::vector<TaskItem>& tasks, const WriteContext& context) {
    std::vector<const TaskItem*> rows;
    rows.reserve(tasks.size());
    for (const TaskItem& task : tasks)
        rows.push_back(&task);
    return propagateToParentsOf(ids, rows, context);
}

ChangeSet propagateCompletionToParentsOfWritten(const std::vector<ID<TaskItem>>& ids,
                                                const ChangeSet& written, const WriteContext& context) {
    // Each task once, where it was first written, as it was written last: the rows a fresh read finds.
    std::vector<const TaskItem*> rows;
    rows.reserve(written.after.size());
    QHash<IdText, size_t> positions;
    positions.reserve(qsizetype(written.after.size()));
    for (const TaskSnapshot& snapshot : written.after) {
        if (!snapshot.row || !snapshot.row->sync.isVisible())
            continue;
        const auto found = positions.constFind(snapshot.id.rawValue);
        if (found != positions.constEnd()) {
            rows[*found] = &snapshot.row->model;
        } else {
            positions.insert(snapshot.id.rawValue, rows.size());
            rows.push_back(&snapshot.row->model);
        }
    }
    return propagateToParentsOf(ids, rows, context);
}

ChangeSet write(const Mutation::SetCompleted& mutation, const WriteContext& context) {
    return setCompleted(mutation.ids, mutation.completed, context);
}

ChangeSet write(const Mutation::SetCompletion& mutation, const WriteContext& context) {
    return setCompletion(mutation.ids, mutation.completion, context);
}

} // namespace vorlenk::MutationWriter
