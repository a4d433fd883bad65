#include "VorlenkCore/Mutations/Writers/Tasks/FollowUpWriter.h"

#include "VorlenkCore/Database/Queries/AreaQueries.h"
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCreationWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"

#include <QTimeZone>
#include <algorithm>

namespace vorlenk::MutationWriter {

FollowUps::Source followUpSource(const TaskItem& task, Connection& db) {
    std::optional<QString> projectName;
    std::optional<QString> areaName;
    if (task.projectId) {
        if (const auto project = ProjectQueries::fetchOne(db, *task.projectId))
            projectName = project->name;
    }
    if (task.areaId) {
        if (const auto area = AreaQueries::fetchOne(db, *task.areaId))
            areaName = area->name;
    }
    return FollowUps::Source::of(task, projectName, areaName);
}

std::vector<TaskItem> followUpsOf(Connection& db, const ID<TaskItem>& id) {
    // A quick preselection on the compact options text; the origin itself decides.
    const QString pattern = QStringLiteral(R"(%"taskId":")") + id.rawValue + QStringLiteral(R"("%)");
    std::vector<TaskItem> result;
    for (TaskItem& task : TaskQueries::fetchModels(
             db,
             TaskQueries::visibleRequest().filter(QStringLiteral(R"("optionsJSON" LIKE ?)"), {pattern}))) {
        const auto origin = TaskOptions::of(task).origin();
        if (origin && origin->taskId == id)
            result.push_back(std::move(task));
    }
    return result;
}

bool isUnmodifiedFollowUp(const TaskItem& followUp, const std::vector<CreateTaskAction>& actions,
                          const FollowUps::Source& source, const Calendar& calendar, const QDateTime& now) {
    const auto origin = TaskOptions::of(followUp).origin();
    const QDateTime completedAt = origin ? origin->at : followUp.createdAt;
    return std::ranges::any_of(actions, [&](const CreateTaskAction& action) {
        return FollowUps::isUnmodified(followUp, action, source, completedAt, calendar, now);
    });
}

ChangeSet runFollowUps(const std::vector<ID<TaskItem>>& completed, const std::vector<ID<TaskItem>>& reopened,
                       const WriteContext& context) {
    return runFollowUpsOfRows(SyncedRows::liveTasks(context.db, completed), reopened, context);
}

ChangeSet runFollowUpsOfRows(std::vector<TaskItem> tasks, const std::vector<ID<TaskItem>>& reopened,
                             const WriteContext& context) {
    ChangeSet result;
    const Calendar calendar = context.calendar;
    std::stable_partition(tasks.begin(), tasks.end(),
                          [](const TaskItem& task) { return task.parentId.has_value(); });

    for (const TaskItem& task : tasks) {
        const std::vector<CreateTaskAction> actions = TaskOptions::of(task).createTaskActions();
        if (actions.empty() || task.type == TaskType::header)
            continue;
        const FollowUps::Source source = followUpSource(task, context.db);
        const QDateTime completedAt = task.completedAt.value_or(context.now);
        for (const CreateTaskAction& action : actions)
            result += createTask(FollowUps::build(action, source, completedAt, calendar, context.now),
                                 std::nullopt, context);
    }
    for (const ID<TaskItem>& id : reopened)
        result += takeBackFollowUps(id, context);
    return result;
}

ChangeSet takeBackFollowUps(const ID<TaskItem>& id, const WriteContext& context) {
    const auto stored = TaskQueries::fetchSynced(context.db, id);
    if (!stored || !stored->sync.isVisible())
        return {};
    const TaskItem& task = stored->model;
    const std::vector<CreateTaskAction> actions = TaskOptions::of(task).createTaskActions();
    // Without actions nothing can be an unmodified follow-up; skip the scan of every task's options.
    if (actions.empty())
        return {};
    std::vector<TaskItem> open;
    for (TaskItem& followUp : followUpsOf(context.db, id)) {
        if (!followUp.isCompleted && !followUp.isTrashed)
            open.push_back(std::move(followUp));
    }
    if (open.empty())
        return {};
    const Calendar calendar = context.calendar;
    const FollowUps::Source source = followUpSource(task, context.db);
    std::vector<ID<TaskItem>> untouched;
    for (const TaskItem& followUp : open) {
        if (isUnmodifiedFollowUp(followUp, actions, source, calendar, context.now))
            untouched.push_back(followUp.id);
    }
    if (untouched.empty())
        return {};
    const QString batchId = newBatchId();
    return modifyTasks(untouched, context,
                       [&](TaskItem& followUp) { markTaskTrashed(followUp, context.now, batchId); });
}

} // namespace vorlenk::MutationWriter
