#include "VorlenkCore/Mutations/Writers/Containers/ContainerMoveWriter.h"

#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Gtd/MoveResolution.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskRowWriters.h"
#include "VorlenkCore/Ranks/RankText.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <map>

namespace vorlenk::MutationWriter {

namespace {

bool sameContainer(const TaskItem& a, const TaskItem& b) {
    return a.projectId == b.projectId && a.areaId == b.areaId;
}

} // namespace

std::vector<ID<TaskItem>> moveRoots(const std::vector<ID<TaskItem>>& ids, Connection& db) {
    const auto rows = SyncedRows::fetchByIds(db, ids);
    std::vector<ID<TaskItem>> roots;
    QSet<QString> seen;
    for (const ID<TaskItem>& id : ids) {
        const auto found = rows.constFind(id.rawValue);
        if (found == rows.constEnd() || !found->sync.isVisible())
            continue;
        ID<TaskItem> root = id;
        if (const auto& parentId = found->model.parentId) {
            const auto parent = TaskQueries::fetchSynced(db, *parentId);
            if (parent && parent->sync.isVisible())
                root = *parentId;
        }
        if (!seen.contains(root.rawValue)) {
            seen.insert(root.rawValue);
            roots.push_back(root);
        }
    }
    QHash<QString, qsizetype> position;
    for (qsizetype i = 0; i < qsizetype(ids.size()); ++i)
        position.insert(ids[size_t(i)].rawValue, std::min(position.value(ids[size_t(i)].rawValue, i), i));
    const auto place = [&](const ID<TaskItem>& id) {
        return position.value(id.rawValue, std::numeric_limits<qsizetype>::max());
    };
    std::ranges::stable_sort(roots, [&](const ID<TaskItem>& a, const ID<TaskItem>& b) {
        const qsizetype pa = place(a);
        const qsizetype pb = place(b);
        if (pa != pb)
            return pa < pb;
        return pa == std::numeric_limits<qsizetype>::max() && compareUtf8(a.rawValue, b.rawValue) < 0;
    });
    return roots;
}

ChangeSet assignTasksToArea(const std::vector<ID<TaskItem>>& ids, const ID<Area>& areaId,
                            const WriteContext& context) {
    return modifyTasks(ids, context,
                       [&](TaskItem& task) { MoveResolution::assign(task, areaId).apply(task); });
}

ChangeSet moveTasksIntoContainer(const std::vector<ID<TaskItem>>& ids,
                                 const std::optional<ID<Project>>& projectId,
                                 const std::optional<ID<Area>>& areaId, const WriteContext& context) {
    return modifyTasks(ids, context, [&](TaskItem& task) {
        task.projectId = projectId;
        task.areaId = areaId;
        task.isInInbox = false;
    });
}

ChangeSet alignChildren(const ID<TaskItem>& parentId, const WriteContext& context) {
    const auto parent = TaskQueries::fetchSynced(context.db, parentId);
    if (!parent || !parent->sync.isVisible() || parent->model.parentId)
        return {};
    std::vector<ID<TaskItem>> moving;
    for (const TaskItem& child : TaskQueries::fetchModels(
             context.db, TaskQueries::visibleRequest().filter(QStringLiteral(R"("parentId" = ?)"),
                                                              {parentId.rawValue}))) {
        if (!sameContainer(child, parent->model) || child.isInInbox)
            moving.push_back(child.id);
    }
    if (moving.empty())
        return {};
    return moveTasksIntoContainer(moving, parent->model.projectId, parent->model.areaId, context);
}

ChangeSet alignSubtaskContainers(const ChangeSet& changes, const WriteContext& context) {
    QHash<QString, std::optional<TaskItem>> before;
    for (const TaskSnapshot& snapshot : changes.before) {
        if (!before.contains(snapshot.id.rawValue))
            before.insert(snapshot.id.rawValue,
                          snapshot.row ? std::optional(snapshot.row->model) : std::nullopt);
    }
    // Ordered by id so that the outcome does not depend on hashing.
    std::map<QString, TaskItem> after;
    for (const TaskSnapshot& snapshot : changes.after) {
        if (snapshot.row && snapshot.row->sync.isVisible())
            after.insert_or_assign(snapshot.id.rawValue, snapshot.row->model);
        else
            after.erase(snapshot.id.rawValue);
    }

    std::vector<ID<TaskItem>> realign;
    std::map<QString, Container> pulledParents;
    for (const auto& [id, task] : after) {
        const std::optional<TaskItem> old = before.value(id);
        if (!task.parentId) {
            if (old && !sameContainer(*old, task))
                realign.push_back(task.id);
        } else if (!old) {
            realign.push_back(*task.parentId);
        } else if (old->parentId == task.parentId && !sameContainer(*old, task)) {
            pulledParents.insert_or_assign(task.parentId->rawValue, Container{task.projectId, task.areaId});
        }
    }
    if (realign.empty() && pulledParents.empty())
        return changes;

    ChangeSet extra;
    std::vector<ID<TaskItem>> pulledIds;
    for (const auto& [id, container] : pulledParents)
        pulledIds.push_back(ID<TaskItem>(id));
    if (!pulledIds.empty()) {
        std::vector<ID<TaskItem>> dragged;
        QHash<QString, Container> containers;
        const auto rows = SyncedRows::fetchByIds(context.db, pulledIds);
        for (const ID<TaskItem>& id : pulledIds) {
            const auto found = rows.constFind(id.rawValue);
            if (found == rows.constEnd() || !found->sync.isVisible() || found->model.parentId)
                continue;
            const Container& wanted = pulledParents.at(id.rawValue);
            if (found->model.projectId != wanted.first || found->model.areaId != wanted.second) {
                dragged.push_back(id);
                containers.insert(id.rawValue, wanted);
            }
        }
        if (!dragged.empty())
            extra += setTaskContainer(dragged, containers, context);
    }

    QSet<QString> walked;
    std::vector<ID<TaskItem>> walk = pulledIds;
    walk.insert(walk.end(), realign.begin(), realign.end());
    for (const ID<TaskItem>& id : walk) {
        if (walked.contains(id.rawValue))
            continue;
        walked.insert(id.rawValue);
        extra += alignChildren(id, context);
    }
    return (changes + extra).coalescedTasks();
}

ChangeSet write(const Mutation::AssignToProject& mutation, const WriteContext& context) {
    const Synced<Project> project = requireLive(context.db, mutation.projectId);
    return modifyTasks(moveRoots(mutation.ids, context.db), context, [&](TaskItem& task) {
        MoveResolution::assign(task, mutation.projectId, project.model.areaId).apply(task);
    });
}

ChangeSet write(const Mutation::AssignToArea& mutation, const WriteContext& context) {
    return assignTasksToArea(moveRoots(mutation.ids, context.db), mutation.areaId, context);
}

} // namespace vorlenk::MutationWriter
