#include "VorlenkCore/Mutations/Writers/Tasks/TaskPlacementWriter.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Database/Queries/AreaQueries.h"
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/RankNeighbourhood.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Gtd/MoveResolution.h"
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkCore/Lists/Grouping/ContainerRows.h"
#include "VorlenkCore/Mutations/Writers/Containers/ProjectRowChanges.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/FollowUpWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskRowWriters.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Ranks/RankResolver.h"

namespace vorlenk::MutationWriter {

namespace {

QStringList textsOf(const std::vector<ID<TaskItem>>& ids) {
    QStringList texts;
    for (const ID<TaskItem>& id : ids)
        texts.append(id.rawValue);
    return texts;
}

// Whether the series the occurrence belongs to still writes occurrences; a template that is gone counts
// as running, so its occurrences stay out of other tasks.
bool seriesIsRunning(const TaskItem& task, Connection& db) {
    if (!task.rare->templateId || task.isTemplate)
        return true;
    const auto templateTask = TaskQueries::fetchOne(db, *task.rare->templateId);
    if (!templateTask)
        return true;
    const bool stopped = (templateTask->rare->recurrence && templateTask->rare->recurrence->stoppedAt) ||
                         templateTask->isTrashed;
    return !stopped;
}

// A move's plan from the rows around the slot and under the moved rows alone, as exact as from every rank.
RankResolver::MovePlan planTaskMove(const QStringList& ids, const RankSlot<QString>& slot,
                                    const QSet<QString>& detach, Connection& db) {
    return RankResolver::planMove(
        ids, slot, RankNeighbourhood::rowsForMove(db, RankNeighbourhood::RankTable::task, ids, slot, detach),
        detach);
}

// Rank order over rows that may lack a model field: ranked first, rank bytes, creation, id.
bool rowPrecedes(const TaskItem& a, const TaskItem& b) {
    return RankOrder::precedes(a, b);
}

// The same ranks handed out again so the moved rows follow the order they were given in (the order they
// were dragged in), each still followed by the descendants it carries.
RankResolver::MovePlan inGivenOrder(const RankResolver::MovePlan& plan,
                                    const std::vector<ID<TaskItem>>& ids) {
    QHash<QString, QStringList> blocks;
    QString owner;
    for (const QString& id : plan.order) {
        if (!plan.carried.contains(id))
            owner = id;
        blocks[owner].append(id);
    }
    QStringList order;
    for (const ID<TaskItem>& id : ids) {
        if (const auto block = blocks.constFind(id.rawValue);
            block != blocks.constEnd() && !order.contains(id.rawValue))
            order += *block;
    }
    if (order.size() != plan.order.size())
        return plan;
    RankResolver::MovePlan given = plan;
    given.order = order;
    for (qsizetype i = 0; i < order.size(); ++i)
        given.ranks.insert(order[i], *plan.ranks.constFind(plan.order[i]));
    return given;
}

// The row of the container nearest the anchor in manual order, below it when `descending` and above it
// otherwise; without an anchor the container's last (descending) or first row. Excluded and unranked rows
// do not count. The container's rows are read in rank order from the anchor on, in growing pages, so a
// move reads the rows beside its slot rather than the whole container; past `budget` rows, and once the
// anchor's own rank is behind, the search gives up and says the row is beyond reach.
struct Nearest {
    std::optional<ID<TaskItem>> row;
    bool beyondReach = false;
};

Nearest nearestRow(Connection& db, const Mutation::ReorderTasks& mutation, const TaskRequest& siblings,
                   const TaskItem* anchor, bool descending, const QSet<ID<TaskItem>>& excluded,
                   const DayDate& today, qint64 budget) {
    const TaskRequest request = anchor ? siblings.filter(descending ? QStringLiteral(R"("order" <= ?)")
                                                                    : QStringLiteral(R"("order" >= ?)"),
                                                         {anchor->order->rawValue()})
                                       : siblings.filter(QStringLiteral(R"("order" IS NOT NULL)"));
    const QString ordering = descending ? QStringLiteral(R"( ORDER BY "order" DESC LIMIT ?)")
                                        : QStringLiteral(R"( ORDER BY "order" LIMIT ?)");
    // The nearest row is most often among the first few: every row read is decoded whole.
    for (qint64 limit = 4;; limit *= 4) {
        StatementArguments arguments = request.arguments();
        arguments.emplace_back(limit);
        const std::vector<TaskItem> rows =
            TableRows::fetchAll<TaskItem>(db, request.sqlCondition() + ordering, arguments);
        const bool truncated = qint64(rows.size()) == limit;
        // The rows of the last rank read may go on past the page; they wait for a longer read.
        std::optional<QString> openRank;
        if (truncated && rows.back().order)
            openRank = rows.back().order->rawValue();
        const TaskItem* nearest = nullptr;
        for (const TaskItem& row : rows) {
            if (!row.order || (openRank && row.order->text() == *openRank) || excluded.contains(row.id))
                continue;
            if (anchor && (row.id == anchor->id || (descending ? !RankOrder::precedes(row, *anchor)
                                                               : !RankOrder::precedes(*anchor, row))))
                continue;
            if (!ContainerRows::isRow(mutation.to, row, mutation.view, today, 1))
                continue;
            if (!nearest ||
                (descending ? RankOrder::precedes(*nearest, row) : RankOrder::precedes(row, *nearest)))
                nearest = &row;
        }
        if (nearest)
            return {nearest->id, false};
        if (!truncated)
            return {};
        const bool pastAnchorRank = !anchor || !openRank || *openRank != anchor->order->rawValue();
        if (limit >= budget && pastAnchorRank)
            return {std::nullopt, true};
    }
}

} // namespace

RankSlot<ID<TaskItem>> containerSlot(Connection& db, const Mutation::ReorderTasks& mutation,
                                     const QSet<ID<TaskItem>>& excluded, const DayDate& today,
                                     qint64 budget) {
    using Position = RankPosition<ID<TaskItem>>;
    using Slot = RankSlot<ID<TaskItem>>;
    const TaskRequest siblings = TaskQueries::siblingsRequest(mutation.to, mutation.view.activeList);
    const auto member = [&](const ID<TaskItem>& id) -> std::optional<TaskItem> {
        if (excluded.contains(id))
            return std::nullopt;
        std::vector<TaskItem> found =
            TaskQueries::fetchModels(db, siblings.filter(QStringLiteral(R"("id" = ?)"), {id.rawValue}));
        if (found.empty() || !found.front().order ||
            !ContainerRows::isRow(mutation.to, found.front(), mutation.view, today, 1))
            return std::nullopt;
        return std::move(found.front());
    };
    const auto nearest = [&](const TaskItem* anchor, bool descending) {
        return nearestRow(db, mutation, siblings, anchor, descending, excluded, today, budget);
    };
    // A neighbour beyond reach is far from the slot in rank order: a slot beside the named row alone (or
    // past every row) sits at the same place of the container.
    const auto end = [&] {
        const Nearest last = nearest(nullptr, true);
        return last.beyondReach ? Slot::tail() : Slot::root(last.row, std::nullopt);
    };
    return std::visit(Overloaded{
                          [&](const Position::Start&) {
                              const Nearest first = nearest(nullptr, false);
                              if (!first.beyondReach)
                                  return Slot::root(std::nullopt, first.row);
                              const std::vector<TaskItem> rows =
                                  ContainerRows::rows(mutation.to, TaskQueries::fetchModels(db, siblings),
                                                      mutation.view, today, 1);
                              return RankResolver::rootSlot(mutation.at, rows, excluded);
                          },
                          [&](const Position::End&) { return end(); },
                          [&](const Position::Before& before) {
                              const std::optional<TaskItem> anchor = member(before.id);
                              if (!anchor)
                                  return end();
                              return Slot::root(nearest(&*anchor, true).row, anchor->id);
                          },
                          [&](const Position::After& after) {
                              const std::optional<TaskItem> anchor = member(after.id);
                              if (!anchor)
                                  return end();
                              return Slot::root(anchor->id, nearest(&*anchor, false).row);
                          },
                      },
                      mutation.at.value);
}

ChangeSet nestTasks(const std::vector<ID<TaskItem>>& ids, const ID<TaskItem>& under,
                    const RankPosition<ID<TaskItem>>& at, const WriteContext& context) {
    const auto parent = TaskQueries::fetchOne(context.db, under);
    if (!parent)
        throw MutationError(MutationError::MissingTask{under});
    for (const Synced<TaskItem>& row : TaskQueries::fetchSynced(context.db, ids)) {
        const bool hasChildren = !TaskQueries::fetchChildren(context.db, row.model.id).empty();
        if (const auto refusal = SubtaskRules::refusal(row.model, hasChildren, *parent,
                                                       seriesIsRunning(row.model, context.db)))
            throw MutationError(MutationError::InvalidNesting{*refusal});
    }
    if (ids.empty())
        return ChangeSet::empty();

    QSet<ID<TaskItem>> excluded(ids.begin(), ids.end());
    const auto slot =
        RankResolver::nestSlot(under, at, TaskQueries::fetchChildren(context.db, under), excluded);
    const RankResolver::MovePlan plan =
        inGivenOrder(planTaskMove(textsOf(ids), slot.raw(), {}, context.db), ids);
    const TaskPatch patch = MoveResolution::nest(*parent);
    return modifyTasks(ids, context, [&](TaskItem& task) {
        if (task.parentId != under)
            patch.apply(task);
        if (const auto rank = plan.ranks.constFind(task.id.rawValue); rank != plan.ranks.constEnd())
            task.order = *rank;
    });
}

ChangeSet detachTasks(const std::vector<ID<TaskItem>>& ids, GtdStatus status,
                      const std::optional<RankPosition<ID<TaskItem>>>& at, bool clearContainer,
                      const WriteContext& context) {
    std::vector<TaskItem> subtasks;
    for (Synced<TaskItem>& row : TaskQueries::fetchSynced(context.db, ids)) {
        if (row.model.parentId)
            subtasks.push_back(std::move(row.model));
    }
    if (subtasks.empty())
        return ChangeSet::empty();

    TaskPatch patch = MoveResolution::detach(status);
    if (clearContainer) {
        patch.projectId = FieldChange<ID<Project>>::set(std::nullopt);
        patch.areaId = FieldChange<ID<Area>>::set(std::nullopt);
    }
    std::vector<ID<TaskItem>> subtaskIds;
    QSet<QString> detach;
    for (const TaskItem& task : subtasks) {
        subtaskIds.push_back(task.id);
        detach.insert(task.id.rawValue);
    }

    QHash<QString, LexoRank> ranks;
    if (at) {
        std::vector<TaskItem> candidates = TaskQueries::fetchActive(context.db);
        std::erase_if(candidates, [](const TaskItem& task) { return task.parentId.has_value(); });
        const QSet<ID<TaskItem>> excluded(ids.begin(), ids.end());
        const auto slot = RankResolver::rootSlot(*at, candidates, excluded);
        ranks = planTaskMove(textsOf(subtaskIds), slot.raw(), detach, context.db).ranks;
    } else {
        // Each family's plan sees the ranks planned for the families before it, which are not written yet.
        QList<RankRow> rankRows = taskRankRows(context.db);
        // Each family lands right after its former parent; parents in rank order, missing ones last.
        std::vector<ID<TaskItem>> parentIds;
        QHash<QString, std::vector<ID<TaskItem>>> groups;
        for (const TaskItem& task : subtasks) {
            auto& group = groups[task.parentId->rawValue];
            if (group.empty())
                parentIds.push_back(*task.parentId);
            group.push_back(task.id);
        }
        std::vector<TaskItem> parents = SyncedTable::models(TaskQueries::fetchSynced(context.db, parentIds));
        std::ranges::sort(parents, rowPrecedes);
        QStringList ordered;
        for (const TaskItem& p : parents)
            ordered.append(p.id.rawValue);
        QStringList missing;
        for (const ID<TaskItem>& id : parentIds) {
            if (!ordered.contains(id.rawValue))
                missing.append(id.rawValue);
        }
        std::ranges::sort(missing,
                          [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
        ordered += missing;
        for (const QString& parentId : ordered) {
            const auto& group = groups[parentId];
            QSet<QString> groupSet;
            for (const auto& id : group)
                groupSet.insert(id.rawValue);
            const RankResolver::MovePlan plan = RankResolver::planMove(
                textsOf(group), RankSlot<QString>::root(parentId, std::nullopt), rankRows, groupSet);
            for (auto it = plan.ranks.constBegin(); it != plan.ranks.constEnd(); ++it) {
                ranks.insert(it.key(), it.value());
                for (RankRow& row : rankRows) {
                    if (row.id == it.key()) {
                        row.rank = it.value().rawValue();
                        row.parentId.reset();
                    }
                }
            }
        }
    }
    return patchDetachedTasks(subtaskIds, patch, ranks, context);
}

ChangeSet setStatus(const std::vector<ID<TaskItem>>& ids, GtdStatus status, const WriteContext& context) {
    QSet<QString> subtasks;
    if (status == GtdStatus::inbox) {
        for (const Synced<TaskItem>& row : TaskQueries::fetchSynced(context.db, ids)) {
            if (row.model.parentId)
                subtasks.insert(row.model.id.rawValue);
        }
    }
    std::vector<ID<TaskItem>> detached;
    std::vector<ID<TaskItem>> others;
    for (const ID<TaskItem>& id : ids)
        (subtasks.contains(id.rawValue) ? detached : others).push_back(id);
    ChangeSet result = detachTasks(detached, GtdStatus::inbox, std::nullopt, true, context);
    result += writeTaskStatus(others, status, context);
    return result;
}

ChangeSet write(const Mutation::NestTasks& mutation, const WriteContext& context) {
    return nestTasks(mutation.ids, mutation.under, mutation.at, context);
}

ChangeSet write(const Mutation::DetachTasks& mutation, const WriteContext& context) {
    return detachTasks(mutation.ids, mutation.status, mutation.at, false, context);
}

ChangeSet write(const Mutation::ReorderTasks& mutation, const WriteContext& context) {
    if (const auto parentId = mutation.to.parentTaskId())
        return nestTasks(mutation.ids, *parentId, mutation.at, context);

    const QSet<ID<TaskItem>> excluded(mutation.ids.begin(), mutation.ids.end());
    const auto slot = containerSlot(context.db, mutation, excluded, context.today);

    QSet<QString> missingParent;
    QSet<QString> detach;
    for (const Synced<TaskItem>& row : TaskQueries::fetchSynced(context.db, mutation.ids)) {
        if (!row.model.parentId)
            continue;
        if (TaskQueries::fetchSynced(context.db, *row.model.parentId))
            detach.insert(row.model.id.rawValue);
        else
            missingParent.insert(row.model.id.rawValue);
    }
    const RankResolver::MovePlan plan = planTaskMove(textsOf(mutation.ids), slot.raw(), detach, context.db);

    std::optional<ID<Area>> projectArea;
    if (const auto* project = std::get_if<ContainerKey::Project>(&mutation.to.value)) {
        const auto stored = ProjectQueries::fetchOne(context.db, project->id);
        if (!stored)
            throw MutationError(MutationError::MissingProject{project->id});
        projectArea = stored->areaId;
    }
    const GtdStatus viewStatus = GtdTransitions::statusForView(mutation.view);
    ChangeSet placed = modifyTasks(mutation.ids, context, [&](TaskItem& task) {
        if (!missingParent.contains(task.id.rawValue)) {
            TaskPatch patch;
            if (task.parentId)
                patch = TaskPatch::fromFlags(GtdStatusFlags::only(viewStatus));
            std::visit(Overloaded{
                           [&](const ContainerKey::Project& p) {
                               patch.projectId = FieldChange<ID<Project>>::set(p.id);
                               patch.areaId = FieldChange<ID<Area>>::set(projectArea);
                           },
                           [&](const ContainerKey::Area& a) {
                               patch.projectId = FieldChange<ID<Project>>::set(std::nullopt);
                               patch.areaId = FieldChange<ID<Area>>::set(a.id);
                           },
                           [](const auto&) {},
                       },
                       mutation.to.value);
            patch.parentId = FieldChange<ID<TaskItem>>::set(std::nullopt);
            patch.apply(task);
        }
        if (const auto rank = plan.ranks.constFind(task.id.rawValue); rank != plan.ranks.constEnd())
            task.order = *rank;
    });

    std::vector<ID<TaskItem>> carried;
    for (const QString& id : plan.order) {
        if (plan.carried.contains(id))
            carried.push_back(ID<TaskItem>{id});
    }
    if (carried.empty())
        return placed;
    return placed + modifyTasks(carried, context, [&](TaskItem& task) {
               if (const auto rank = plan.ranks.constFind(task.id.rawValue); rank != plan.ranks.constEnd())
                   task.order = *rank;
           });
}

ChangeSet write(const Mutation::SetStatus& mutation, const WriteContext& context) {
    return setStatus(mutation.ids, mutation.status, context);
}

ChangeSet write(const Mutation::SetOptions& mutation, const WriteContext& context) {
    const auto stored = TaskQueries::fetchOne(context.db, mutation.id);
    if (!stored)
        return ChangeSet::empty();
    ChangeSet result = writeTaskOptions({mutation.id}, mutation.options, context);
    if (TaskOptions::of(*stored).isMirrorEnabled() || !mutation.options.isMirrorEnabled())
        return result;
    const auto task = TaskQueries::fetchOne(context.db, mutation.id);
    if (!task)
        return result;
    const auto mirrored =
        SubtaskRules::mirroredCompletion(*task, TaskQueries::fetchChildren(context.db, task->id));
    if (!mirrored)
        return result;
    result +=
        modifyTasks({mutation.id}, context, [&](TaskItem& t) { markCompleted(t, *mirrored, context.now); });
    if (*mirrored)
        result += runFollowUps({mutation.id}, {}, context);
    else
        result += runFollowUps({}, {mutation.id}, context);
    return result;
}

ChangeSet write(const Mutation::SweepToLogbook& mutation, const WriteContext& context) {
    // Only the swept tasks, their parents and their subtasks are read: a sweep of a few tasks costs the
    // same in a workspace of years as in a new one.
    QStringList selected;
    for (const ID<TaskItem>& id : mutation.selection.tasks)
        selected << id.rawValue;
    const TaskRequest open = TaskQueries::activeRequest(false);
    QHash<QString, TaskItem> active;
    for (TaskItem& task : TaskQueries::fetchModelsIn(context.db, open, QLatin1String("id"), selected))
        active.insert(task.id.rawValue, std::move(task));
    QStringList parents;
    for (const TaskItem& task : std::as_const(active))
        if (task.parentId && !active.contains(task.parentId->rawValue))
            parents << task.parentId->rawValue;
    parents.removeDuplicates();
    for (TaskItem& task : TaskQueries::fetchModelsIn(context.db, open, QLatin1String("id"), parents))
        active.insert(task.id.rawValue, std::move(task));
    QHash<QString, Area> areas;
    for (Area& area : AreaQueries::fetchVisible(context.db))
        areas.insert(area.id.rawValue, std::move(area));
    QHash<QString, Project> projects;
    for (Project& project : ProjectQueries::fetchVisible(context.db))
        projects.insert(project.id.rawValue, std::move(project));

    // A logged parent takes its subtasks out of every list, so one with an open subtask stays until the
    // subtask is done too. Trashed and logged subtasks are not among the active ones and hold nothing back.
    QSet<QString> withOpenSubtasks;
    for (const TaskItem& task :
         TaskQueries::fetchModelsIn(context.db, open, QLatin1String("parentId"), selected)) {
        if (task.parentId && !task.isCompleted)
            withOpenSubtasks.insert(task.parentId->rawValue);
    }
    std::vector<ID<TaskItem>> tasks;
    for (const ID<TaskItem>& id : mutation.selection.tasks) {
        const auto found = active.constFind(id.rawValue);
        if (found == active.constEnd() || !found->isCompleted || found->isLogged ||
            withOpenSubtasks.contains(id.rawValue))
            continue;
        if (found->parentId) {
            const auto parent = active.constFind(found->parentId->rawValue);
            if (parent != active.constEnd() && !parent->isCompleted)
                continue;
        }
        tasks.push_back(id);
    }
    ChangeSet result = modifyTasks(tasks, context, [&](TaskItem& task) {
        task.isLogged = true;
        if (!task.completedAt)
            task.completedAt = context.now;
        const Project* project = nullptr;
        if (task.projectId) {
            if (const auto found = projects.constFind(task.projectId->rawValue); found != projects.constEnd())
                project = &*found;
        }
        std::optional<ID<Area>> areaId = task.areaId;
        if (!areaId && project)
            areaId = project->areaId;
        task.rare.set(&TaskRareFields::loggedAreaName, std::nullopt);
        if (areaId) {
            if (const auto found = areas.constFind(areaId->rawValue); found != areas.constEnd())
                task.rare.set(&TaskRareFields::loggedAreaName, found->name);
        }
        task.rare.set(&TaskRareFields::loggedProjectName,
                      project ? std::optional<QString>(project->name) : std::nullopt);
        task.rare.set(&TaskRareFields::loggedParentTitle, std::nullopt);
        if (task.parentId) {
            if (const auto found = active.constFind(task.parentId->rawValue); found != active.constEnd())
                task.rare.set(&TaskRareFields::loggedParentTitle, found->title);
        }
    });

    ProjectIds logged;
    for (const ID<Project>& id : mutation.selection.projects) {
        const auto found = projects.constFind(id.rawValue);
        if (found != projects.constEnd() && found->isCompleted && !found->isLogged)
            logged.push_back(id);
    }
    return result + modifyProjects(logged, context, [&](Project& project) {
               project.isLogged = true;
               if (!project.completedAt)
                   project.completedAt = context.now;
           });
}

ChangeSet write(const Mutation::RestoreFromLogbook& mutation, const WriteContext& context) {
    ProjectIds found;
    for (const Synced<Project>& row : ProjectQueries::fetchSynced(context.db, mutation.selection.projects))
        found.push_back(row.model.id);
    ChangeSet result = reopenLoggedTasks(mutation.selection.tasks, context);
    result += reopenLoggedProjects(found, context);
    return result;
}

} // namespace vorlenk::MutationWriter
