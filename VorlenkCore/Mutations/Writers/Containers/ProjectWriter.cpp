#include "VorlenkCore/Mutations/Writers/Containers/ProjectWriter.h"

#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/ProjectWriter.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/Writers/Containers/ContainerRanks.h"
#include "VorlenkCore/Mutations/Writers/Containers/ProjectRowChanges.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskRowWriters.h"
#include "VorlenkCore/Ranks/RankResolver.h"

namespace vorlenk::MutationWriter {

namespace {

[[noreturn]] void refuseExisting(const ID<Project>& id) {
    throw MutationError(MutationError::DuplicateProject{id});
}

void requireArea(Connection& db, const std::optional<ID<Area>>& areaId) {
    if (areaId)
        requireLive(db, *areaId);
}

// The request narrowed to the project's tasks.
TaskRequest projectTasks(const TaskRequest& request, const ID<Project>& id) {
    return request.filter(QStringLiteral(R"("projectId" = ?)"), {id.rawValue});
}

std::vector<ID<TaskItem>> idsOf(const std::vector<TaskItem>& tasks) {
    std::vector<ID<TaskItem>> ids;
    ids.reserve(tasks.size());
    for (const TaskItem& task : tasks)
        ids.push_back(task.id);
    return ids;
}

} // namespace

ChangeSet createProject(const Project& project, const WriteContext& context) {
    if (ProjectQueries::fetchSynced(context.db, project.id))
        refuseExisting(project.id);
    Project created = project;
    created.updatedAt = context.now;
    if (!created.lastReviewedAt)
        created.lastReviewedAt = context.now;
    if (!created.reviewInterval)
        created.reviewInterval = Project::defaultReviewInterval;

    created.order =
        rankForNewRow(context.db, RankNeighbourhood::RankTable::project, created.id.rawValue, created.order,
                      QStringLiteral(R"("areaId" IS ?)"),
                      {created.areaId ? DatabaseValue(created.areaId->rawValue) : DatabaseValue()});

    const Synced<Project> row{created, SyncMeta::fresh(context.now)};
    SyncedRows::save(context.db, row);
    return ChangeSet::projects({{created.id, std::nullopt}}, {{created.id, row}});
}

void markProjectCompleted(Project& project, const QDateTime& at) {
    project.isCompleted = true;
    project.completedAt = at;
}

ChangeSet completeProject(const ID<Project>& id, RemainingTasks remaining, const WriteContext& context) {
    requireLive(context.db, id);
    std::vector<TaskItem> open;
    for (TaskItem& task :
         TaskQueries::fetchModels(context.db, projectTasks(TaskQueries::activeRequest(false), id))) {
        if (task.projectId == id && !task.isCompleted && task.type != TaskType::header)
            open.push_back(std::move(task));
    }
    open = RankOrder::sorted(open);

    ChangeSet taskPart;
    if (!open.empty() && remaining == RemainingTasks::complete) {
        taskPart = setCompleted(idsOf(open), true, context);
    } else if (!open.empty()) {
        std::vector<ID<TaskItem>> doomed = idsOf(open);
        QSet<QString> listed;
        for (const ID<TaskItem>& taskId : doomed)
            listed.insert(taskId.rawValue);
        for (const TaskItem& task : open) {
            if (task.parentId)
                continue;
            for (const TaskItem& child : TaskQueries::fetchChildren(context.db, task.id)) {
                if (!listed.contains(child.id.rawValue)) {
                    listed.insert(child.id.rawValue);
                    doomed.push_back(child.id);
                }
            }
        }
        taskPart = deleteTasks(doomed, context);
    }
    return taskPart + modifyProjects({id}, context,
                                     [&](Project& project) { markProjectCompleted(project, context.now); });
}

ChangeSet deleteProject(const ID<Project>& id, DeleteContents contents, const WriteContext& context) {
    const Synced<Project> stored = requireLive(context.db, id);
    std::vector<TaskItem> tasks;
    for (TaskItem& task :
         TaskQueries::fetchModels(context.db, projectTasks(TaskQueries::visibleRequest(), id))) {
        if (task.projectId == id)
            tasks.push_back(std::move(task));
    }
    const std::vector<ID<TaskItem>> taskIds = idsOf(RankOrder::sorted(tasks));
    ChangeSet taskPart;
    if (!taskIds.empty())
        taskPart = contents == DeleteContents::remove ? deleteTasks(taskIds, context)
                                                      : releaseTasksFromContainer(taskIds, context);
    return taskPart +
           ChangeSet::projects({{id, stored}}, {ProjectWriter::remove(context.db, id, context.now)});
}

ChangeSet reorderProjects(const std::vector<ID<Project>>& ids, const std::optional<ID<Area>>& areaId,
                          const RankPosition<ID<Project>>& at, const WriteContext& context) {
    requireVisibleRows(context.db, ids);
    // Every id has its row, so a list longer than its set of ids names a project twice: the whole move is
    // refused, as an unknown id would be, rather than guessed at.
    const QSet<ID<Project>> excluded(ids.begin(), ids.end());
    if (excluded.size() != qsizetype(ids.size()))
        throwMissing(ids.front());
    const std::vector<ID<Project>>& moved = ids;
    requireArea(context.db, areaId);

    const auto slot = RankResolver::rootSlot(at, ProjectQueries::fetchOrdered(context.db, areaId), excluded);
    QSet<QString> projectIds;
    for (const ID<Project>& id : moved)
        projectIds.insert(id.rawValue);
    const RankResolver::MovePlan plan =
        planTopLevelMove(context.db, RankNeighbourhood::RankTable::project, moved, slot.raw());
    ChangeSet result = writeProjectRanks(moved, areaId, plan.ranks, context);
    result += moveProjectTasksToArea(projectIds, areaId, context);
    return result;
}

ChangeSet writeProjectRanks(const std::vector<ID<Project>>& ids, const std::optional<ID<Area>>& areaId,
                            const QHash<QString, LexoRank>& ranks, const WriteContext& context) {
    return modifyProjects(ids, context, [&](Project& project) {
        project.areaId = areaId;
        if (const auto rank = ranks.constFind(project.id.rawValue); rank != ranks.constEnd())
            project.order = *rank;
    });
}

ChangeSet moveProjectTasksToArea(const QSet<QString>& projectIds, const std::optional<ID<Area>>& areaId,
                                 const WriteContext& context) {
    if (projectIds.isEmpty())
        return {};
    const QStringList placeholders(projectIds.size(), QStringLiteral("?"));
    const TaskRequest request = TaskQueries::visibleRequest().filter(
        QStringLiteral(R"("projectId" IN (%1))").arg(placeholders.join(QStringLiteral(", "))),
        StatementArguments(projectIds.begin(), projectIds.end()));
    std::vector<TaskItem> moving;
    for (TaskItem& task : TaskQueries::fetchModels(context.db, request)) {
        if (task.projectId && projectIds.contains(task.projectId->rawValue) && task.areaId != areaId)
            moving.push_back(std::move(task));
    }
    if (moving.empty())
        return {};
    return setTaskArea(idsOf(RankOrder::sorted(moving)), areaId, context);
}

ChangeSet write(const Mutation::CreateProject& mutation, const WriteContext& context) {
    return createProject(mutation.project, context);
}

ChangeSet write(const Mutation::CompleteProject& mutation, const WriteContext& context) {
    return completeProject(mutation.id, mutation.remaining, context);
}

ChangeSet write(const Mutation::DeleteProject& mutation, const WriteContext& context) {
    return deleteProject(mutation.id, mutation.contents, context);
}

ChangeSet write(const Mutation::ReorderProjects& mutation, const WriteContext& context) {
    return reorderProjects(mutation.ids, mutation.areaId, mutation.at, context);
}

ChangeSet write(const Mutation::MoveProjects& mutation, const WriteContext& context) {
    requireArea(context.db, mutation.toArea);
    QSet<QString> projectIds;
    for (const ID<Project>& id : mutation.ids)
        projectIds.insert(id.rawValue);
    ChangeSet result = setProjectArea(mutation.ids, mutation.toArea, context);
    result += moveProjectTasksToArea(projectIds, mutation.toArea, context);
    return result;
}

} // namespace vorlenk::MutationWriter
