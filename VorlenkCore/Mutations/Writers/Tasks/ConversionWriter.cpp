#include "VorlenkCore/Mutations/Writers/Tasks/ConversionWriter.h"

#include "VorlenkCore/Database/Queries/AreaQueries.h"
#include "VorlenkCore/Database/Queries/PlanQueries.h"
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/RankNeighbourhood.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Gtd/MoveResolution.h"
#include "VorlenkCore/Mutations/ConversionRules.h"
#include "VorlenkCore/Mutations/Writers/Containers/ProjectRowChanges.h"
#include "VorlenkCore/Mutations/Writers/Containers/ProjectWriter.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCreationWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QSet>

namespace vorlenk::MutationWriter {

namespace {

[[noreturn]] void refuse(ConversionRefusal refusal) {
    throw MutationError(MutationError::ConversionRefused{refusal});
}

// Every visible plan listing the entry loses all its occurrences and lists the other entry once, at the end.
template <class From, class To>
ChangeSet carryPlanEntries(const ID<From>& from, const ID<To>& to, const WriteContext& context) {
    const auto listOf = [](Plan & plan) -> auto& {
        if constexpr (std::is_same_v<From, TaskItem>)
            return plan.taskIds;
        else
            return plan.projectIds;
    };
    const auto otherListOf = [](Plan & plan) -> auto& {
        if constexpr (std::is_same_v<To, TaskItem>)
            return plan.taskIds;
        else
            return plan.projectIds;
    };
    std::vector<ID<Plan>> plans;
    for (auto row : PlanQueries::visibleRequest().fetchAll(context.db)) {
        const auto& list = listOf(row.model);
        if (std::ranges::find(list, from) != list.end())
            plans.push_back(row.model.id);
    }
    if (plans.empty())
        return ChangeSet::empty();
    return modifyPlans(plans, context, [&](Plan& plan) {
        std::erase(listOf(plan), from);
        auto& other = otherListOf(plan);
        if (std::ranges::find(other, to) == other.end())
            other.push_back(to);
    });
}

ChangeSet trashWithPropagation(const std::vector<ID<TaskItem>>& ids, const QString& batch,
                               const WriteContext& context) {
    if (ids.empty())
        return ChangeSet::empty();
    ChangeSet trashed =
        modifyTasks(ids, context, [&](TaskItem& task) { markTaskTrashed(task, context.now, batch); });
    return trashed + propagateCompletionToParentsOfWritten(ids, trashed, context);
}

} // namespace

std::optional<QString> demotedNotes(const Project& project) {
    QStringList parts;
    for (const auto& part : {project.notes, project.description}) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral("\n\n"));
}

std::vector<TaskItem> familyOrder(const std::vector<TaskItem>& tasks) {
    QSet<QString> ids;
    for (const TaskItem& task : tasks)
        ids.insert(task.id.rawValue);
    const std::vector<TaskItem> sorted = RankOrder::sorted(tasks);
    QHash<QString, std::vector<TaskItem>> children;
    for (const TaskItem& task : sorted) {
        if (task.parentId && ids.contains(task.parentId->rawValue))
            children[task.parentId->rawValue].push_back(task);
    }
    std::vector<TaskItem> result;
    for (const TaskItem& task : sorted) {
        if (task.parentId && ids.contains(task.parentId->rawValue))
            continue;
        result.push_back(task);
        for (const TaskItem& child : children.value(task.id.rawValue))
            result.push_back(child);
    }
    return result;
}

ChangeSet write(const Mutation::PromoteTask& mutation, const WriteContext& context) {
    const TaskRows visible = TaskQueries::fetchVisible(context.db);
    if (const auto refusal = ConversionRules::promoteRefusal({mutation.id}, visible))
        refuse(*refusal);
    const TaskItem& task =
        *std::ranges::find_if(visible, [&](const TaskItem& t) { return t.id == mutation.id; });
    if (mutation.areaId && !AreaQueries::fetchOne(context.db, *mutation.areaId))
        throw MutationError(MutationError::MissingArea{*mutation.areaId});

    Project project;
    project.id = mutation.projectId;
    project.name = task.title;
    project.notes = task.notes;
    project.areaId = mutation.areaId;
    project.reviewInterval = Project::defaultReviewInterval;
    project.isFlagged = task.isFlagged;
    project.dueDate = task.dueDate;
    project.startDate = task.startDate;
    project.isSomedayMaybe = task.isInSomedayMaybe;
    project.copyAttachmentsFrom = AttachmentCopySource::task(task.id);
    project.createdAt = context.now;
    project.updatedAt = context.now;
    if (mutation.at) {
        const RankSlot<QString> slot = mutation.at->raw();
        project.order =
            RankResolver::ranksFor(
                slot, 1,
                RankNeighbourhood::rowsForSlot(context.db, RankNeighbourhood::RankTable::project, slot), {})
                .front();
    }
    ChangeSet result = createProject(project, context);

    std::vector<TaskItem> subtasks;
    for (const TaskItem& candidate : visible) {
        if (candidate.parentId == task.id && !candidate.isTrashed)
            subtasks.push_back(candidate);
    }
    subtasks = RankOrder::sorted(subtasks);
    if (!subtasks.empty()) {
        QStringList texts;
        QSet<QString> detach;
        std::vector<ID<TaskItem>> ids;
        for (const TaskItem& subtask : subtasks) {
            texts.append(subtask.id.rawValue);
            detach.insert(subtask.id.rawValue);
            ids.push_back(subtask.id);
        }
        const auto slot = RankSlot<QString>::root(task.id.rawValue, std::nullopt);
        const RankResolver::MovePlan plan =
            RankResolver::planMove(texts, slot,
                                   RankNeighbourhood::rowsForMove(
                                       context.db, RankNeighbourhood::RankTable::task, texts, slot, detach),
                                   detach);
        result += modifyTasks(ids, context, [&](TaskItem& adopted) {
            adopted.parentId.reset();
            adopted.projectId = mutation.projectId;
            adopted.areaId = mutation.areaId;
            adopted.isTrashed = false;
            adopted.rare.set(&TaskRareFields::trashedAt, std::nullopt);
            adopted.rare.set(&TaskRareFields::trashedBatchId, std::nullopt);
            adopted.isInInbox = false;
            if (!adopted.isInToday && !adopted.isAnytime && !adopted.isInSomedayMaybe &&
                !adopted.isWaitingFor && !adopted.isDelegated)
                adopted.isAnytime = true;
            if (const auto rank = plan.ranks.constFind(adopted.id.rawValue); rank != plan.ranks.constEnd())
                adopted.order = *rank;
        });
    }
    result += carryPlanEntries(task.id, mutation.projectId, context);

    const std::vector<ID<TaskItem>> going = trashTaskSet(
        RankOrder::sorted(TaskQueries::fetchVisible(context.db)), {task.id}, TrashScope::thisTask, true);
    result += trashWithPropagation(going, mutation.batchId.value_or(newBatchId()), context);
    return result;
}

ChangeSet write(const Mutation::DemoteProject& mutation, const WriteContext& context) {
    const auto project = ProjectQueries::fetchOne(context.db, mutation.id);
    std::vector<TaskItem> tasks;
    for (TaskItem& task : TaskQueries::fetchVisible(context.db)) {
        if (task.projectId == mutation.id)
            tasks.push_back(std::move(task));
    }
    if (const auto refusal = ConversionRules::demoteRefusal(project, tasks))
        refuse(*refusal);

    TaskItem created;
    created.id = mutation.taskId;
    created.title = project->name;
    created.notes = demotedNotes(*project);
    created.startDate = project->startDate;
    created.dueDate = project->dueDate;
    created.isFlagged = project->isFlagged;
    created.isAnytime = !project->isSomedayMaybe;
    created.isInSomedayMaybe = project->isSomedayMaybe;
    created.areaId = project->areaId;
    created.rare.set(&TaskRareFields::copyAttachmentsFrom, AttachmentCopySource::project(project->id));
    created.createdAt = context.now;
    created.updatedAt = context.now;

    if (mutation.landing.activeList) {
        if (const auto status = statusOf(*mutation.landing.activeList))
            GtdTransitions::applyStatus(*status, created.startDate, context.today).apply(created);
    }
    // Landing in the project being demoted would put the new task in the trash with it.
    const bool landsInDemoted = mutation.landing.selectedProjectId == mutation.id;
    if (landsInDemoted) {
        created.projectId.reset();
        created.areaId = project->areaId;
    } else if (mutation.landing.selectedProjectId) {
        const auto target = ProjectQueries::fetchOne(context.db, *mutation.landing.selectedProjectId);
        if (!target)
            throw MutationError(MutationError::MissingProject{*mutation.landing.selectedProjectId});
        created.projectId = target->id;
        created.areaId = target->areaId;
    } else if (mutation.landing.selectedAreaId) {
        if (!AreaQueries::fetchOne(context.db, *mutation.landing.selectedAreaId))
            throw MutationError(MutationError::MissingArea{*mutation.landing.selectedAreaId});
        created.projectId.reset();
        created.areaId = mutation.landing.selectedAreaId;
    }

    ChangeSet result = createTask(created, mutation.at, context);
    std::vector<ID<TaskItem>> headers;
    std::vector<TaskItem> moving;
    for (const TaskItem& task : tasks) {
        if (task.type == TaskType::header)
            headers.push_back(task.id);
        else if (!task.isTrashed)
            moving.push_back(task);
    }
    if (!headers.empty())
        result += deleteTasks(headers, context);

    if (!moving.empty()) {
        const std::vector<TaskItem> ordered = familyOrder(moving);
        QStringList excluded;
        for (const TaskItem& task : ordered)
            excluded.append(task.id.rawValue);
        const auto slot = RankSlot<QString>::nestAppend(created.id.rawValue);
        const QList<LexoRank> ranks = RankResolver::ranksFor(
            slot, qsizetype(ordered.size()),
            RankNeighbourhood::rowsForSlot(context.db, RankNeighbourhood::RankTable::task, slot, excluded),
            excluded);
        QHash<QString, LexoRank> rankMap;
        for (qsizetype i = 0; i < qsizetype(ordered.size()); ++i)
            rankMap.insert(ordered[size_t(i)].id.rawValue, ranks[i]);
        std::vector<ID<TaskItem>> ids;
        for (const TaskItem& task : ordered) {
            if (task.parentId)
                ids.push_back(task.id);
        }
        for (const TaskItem& task : ordered) {
            if (!task.parentId)
                ids.push_back(task.id);
        }
        const TaskPatch patch = MoveResolution::nest(created);
        result += modifyTasks(ids, context, [&](TaskItem& task) {
            patch.apply(task);
            task.isTrashed = false;
            if (const auto rank = rankMap.constFind(task.id.rawValue); rank != rankMap.constEnd())
                task.order = *rank;
        });
    }
    result += carryPlanEntries(project->id, created.id, context);

    const auto current = ProjectQueries::fetchOne(context.db, mutation.id);
    if (!current)
        throw MutationError(MutationError::MissingProject{mutation.id});
    if (current->isTrashed)
        return result;
    const QString batch = mutation.batchId.value_or(newBatchId());
    const std::vector<ID<TaskItem>> going =
        projectTrashTaskSet(RankOrder::sorted(TaskQueries::fetchVisible(context.db)), mutation.id);
    if (!going.empty())
        result +=
            modifyTasks(going, context, [&](TaskItem& task) { markTaskTrashed(task, context.now, batch); });
    return result + modifyProjects({mutation.id}, context, [&](Project& trashed) {
               markProjectTrashed(trashed, context.now, batch);
           });
}

} // namespace vorlenk::MutationWriter
