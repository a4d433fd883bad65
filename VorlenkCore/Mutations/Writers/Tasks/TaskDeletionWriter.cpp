#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"

#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/ReminderQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Writers/ProjectWriter.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskRowWriters.h"
#include "VorlenkCore/Ranks/RankOrder.h"

#include <QHash>
#include <QSet>
#include <iterator>
#include <utility>
#include <vector>

namespace vorlenk::MutationWriter {

namespace {

std::vector<TaskItem> sortedVisibleTasks(Connection& db) {
    return RankOrder::sorted(TaskQueries::fetchVisible(db));
}

std::vector<Synced<Reminder>> remindersOf(Connection& db, const ID<TaskItem>& taskId) {
    return TableRows::fetchAll<Synced<Reminder>>(db, QStringLiteral(R"("taskId" = ?)"), {taskId.rawValue});
}

std::vector<Synced<Attachment>> attachmentsOf(Connection& db, const ID<TaskItem>& taskId) {
    return TableRows::fetchAll<Synced<Attachment>>(db, QStringLiteral(R"("taskID" = ?)"), {taskId.rawValue});
}

// The visible rows of the tasks whose `column` holds one of `values`, read in batches that stay within
// SQLite's limit on bound arguments.
std::vector<Synced<TaskItem>> visibleRowsIn(Connection& db, QLatin1String column, const QStringList& values) {
    const TaskRequest visible = TaskQueries::visibleRequest();
    std::vector<Synced<TaskItem>> result;
    for (qsizetype start = 0; start < values.size(); start += SyncedTable::idsPerRead) {
        const QStringList batch = values.mid(start, SyncedTable::idsPerRead);
        StatementArguments arguments;
        for (const QString& value : batch)
            arguments.emplace_back(value);
        const QStringList marks(batch.size(), QStringLiteral("?"));
        auto rows =
            visible
                .filter(QStringLiteral(R"("%1" IN (%2))").arg(column, marks.join(QStringLiteral(", "))),
                        arguments)
                .fetchAll(db);
        std::move(rows.begin(), rows.end(), std::back_inserter(result));
    }
    return result;
}

// The visible rows trashTaskSet can reach from the roots: the roots, the series and open occurrences
// they may take along, and every row under any of those, level by level. The set answers as every visible
// row would, without reading a workspace's worth of rows to trash one task.
std::vector<Synced<TaskItem>> reachableRows(Connection& db, const std::vector<ID<TaskItem>>& rootIds,
                                            TrashScope scope) {
    std::vector<Synced<TaskItem>> rows;
    QSet<QString> seen;
    QStringList level;
    const auto add = [&](std::vector<Synced<TaskItem>> found) {
        for (Synced<TaskItem>& row : found) {
            if (seen.contains(row.model.id.rawValue))
                continue;
            seen.insert(row.model.id.rawValue);
            level.append(row.model.id.rawValue);
            rows.push_back(std::move(row));
        }
    };
    QStringList ids;
    for (const ID<TaskItem>& id : rootIds)
        ids.append(id.rawValue);
    add(visibleRowsIn(db, QLatin1String("id"), ids));
    if (scope == TrashScope::all) {
        QStringList series;
        for (const Synced<TaskItem>& row : rows) {
            if (row.model.isTemplate)
                series.append(row.model.id.rawValue);
            else if (row.model.rare->templateId)
                series.append(row.model.rare->templateId->rawValue);
        }
        add(visibleRowsIn(db, QLatin1String("id"), series));
        add(visibleRowsIn(db, QLatin1String("templateId"), series));
    }
    while (!level.isEmpty()) {
        const QStringList parents = std::exchange(level, {});
        add(visibleRowsIn(db, QLatin1String("parentId"), parents));
    }
    return rows;
}

// Removes the task row outright with its reminder rows, tag links and attachment rows.
void removeTaskRow(Connection& db, const ID<TaskItem>& id) {
    db.execute(QStringLiteral(R"(DELETE FROM "reminder" WHERE "taskId" = ?)"), {id.rawValue});
    TaskWriter::hardDelete(db, id);
}

} // namespace

QString newBatchId() {
    return ID<TaskItem>::generate().rawValue;
}

void markTaskTrashed(TaskItem& task, const QDateTime& at, const QString& batchId) {
    task.isTrashed = true;
    task.rare.set(&TaskRareFields::trashedAt, at);
    task.rare.set(&TaskRareFields::trashedBatchId, batchId);
}

void markProjectTrashed(Project& project, const QDateTime& at, const QString& batchId) {
    project.isTrashed = true;
    project.trashedAt = at;
    project.trashedBatchId = batchId;
}

std::vector<ID<TaskItem>> trashTaskSet(const std::vector<TaskItem>& sortedTasks,
                                       const std::vector<ID<TaskItem>>& rootIds, TrashScope scope,
                                       bool subtree) {
    QHash<QString, const TaskItem*> index;
    for (const TaskItem& task : sortedTasks)
        if (!index.contains(task.id.rawValue))
            index.insert(task.id.rawValue, &task);
    QSet<QString> taken;
    std::vector<ID<TaskItem>> result;
    const auto take = [&](const QString& id) {
        const auto found = index.constFind(id);
        if (found == index.constEnd() || (*found)->isTrashed || taken.contains(id))
            return false;
        taken.insert(id);
        result.push_back((*found)->id);
        return true;
    };
    for (const ID<TaskItem>& rootId : rootIds) {
        const auto root = index.constFind(rootId.rawValue);
        // A task already in the trash stays as it is, and takes nothing along.
        if (root == index.constEnd() || (*root)->isTrashed)
            continue;
        const TaskItem& task = **root;
        if (scope == TrashScope::all && (task.isTemplate || task.rare->templateId)) {
            // The series goes with its open occurrences; completed and logged ones stay where they are.
            const QString series = task.isTemplate ? task.id.rawValue : task.rare->templateId->rawValue;
            take(series);
            for (const TaskItem& occurrence : sortedTasks) {
                if (occurrence.rare->templateId && occurrence.rare->templateId->rawValue == series &&
                    !occurrence.isCompleted && !occurrence.isLogged)
                    take(occurrence.id.rawValue);
            }
        }
        take(rootId.rawValue);
    }
    if (subtree) {
        // Level by level, so subtasks at every depth come along.
        QSet<QString> frontier = taken;
        while (!frontier.isEmpty()) {
            QSet<QString> next;
            for (const TaskItem& task : sortedTasks) {
                if (task.parentId && frontier.contains(task.parentId->rawValue) && take(task.id.rawValue))
                    next.insert(task.id.rawValue);
            }
            frontier = std::move(next);
        }
    }
    return result;
}

EntitySelection expandActionSet(const QStringList& ids, const std::vector<TaskItem>& tasks,
                                const std::vector<Project>& projects) {
    std::vector<const TaskItem*> trashedTasks;
    QHash<QString, const TaskItem*> taskIndex;
    for (const TaskItem& task : tasks) {
        if (task.isTrashed) {
            trashedTasks.push_back(&task);
            if (!taskIndex.contains(task.id.rawValue))
                taskIndex.insert(task.id.rawValue, &task);
        }
    }
    QHash<QString, const Project*> projectIndex;
    for (const Project& project : projects) {
        if (project.isTrashed)
            if (!projectIndex.contains(project.id.rawValue))
                projectIndex.insert(project.id.rawValue, &project);
    }
    const auto batchOf = [](const std::optional<QString>& batch) -> std::optional<QString> {
        if (batch && !batch->isEmpty())
            return batch;
        return std::nullopt;
    };
    std::vector<const TaskItem*> taken;
    QSet<QString> takenIds;
    const auto take = [&](const TaskItem* task) {
        if (!takenIds.contains(task->id.rawValue)) {
            takenIds.insert(task->id.rawValue);
            taken.push_back(task);
        }
    };
    // Each trashed task's trashed children in the order of `tasks`: a whole trash restored is looked up
    // child by child, not walked once for every parent.
    QHash<QString, std::vector<const TaskItem*>> trashedChildren;
    for (const TaskItem* task : trashedTasks)
        if (task->parentId)
            trashedChildren[task->parentId->rawValue].push_back(task);
    const auto takeBatchChildren = [&](const TaskItem* parent, const QString& batch) {
        const auto children = trashedChildren.constFind(parent->id.rawValue);
        if (children == trashedChildren.constEnd())
            return;
        for (const TaskItem* child : *children) {
            if (child->rare->trashedBatchId == batch)
                take(child);
        }
    };
    EntitySelection selection;
    QSet<QString> projectIds;
    for (const QString& id : ids) {
        if (const auto project = projectIndex.constFind(id); project != projectIndex.constEnd()) {
            if (!projectIds.contains(id)) {
                projectIds.insert(id);
                selection.projects.push_back((*project)->id);
            }
            const auto batch = batchOf((*project)->trashedBatchId);
            if (!batch)
                continue;
            for (const TaskItem* task : trashedTasks) {
                if (task->projectId == (*project)->id && task->rare->trashedBatchId == batch) {
                    take(task);
                    takeBatchChildren(task, *batch);
                }
            }
        } else if (const auto task = taskIndex.constFind(id); task != taskIndex.constEnd()) {
            take(*task);
            if (const auto batch = batchOf((*task)->rare->trashedBatchId))
                takeBatchChildren(*task, *batch);
        }
    }
    for (const TaskItem* task : taken) {
        if (!task->parentId)
            selection.tasks.push_back(task->id);
    }
    for (const TaskItem* task : taken) {
        if (task->parentId)
            selection.tasks.push_back(task->id);
    }
    return selection;
}

std::vector<ID<TaskItem>> projectTrashTaskSet(const std::vector<TaskItem>& sortedTasks,
                                              const ID<Project>& projectId) {
    std::vector<ID<TaskItem>> roots;
    for (const TaskItem& task : sortedTasks) {
        if (task.projectId == projectId && !task.parentId)
            roots.push_back(task.id);
    }
    std::vector<ID<TaskItem>> result = trashTaskSet(sortedTasks, roots, TrashScope::thisTask, true);
    QSet<QString> seen;
    for (const ID<TaskItem>& id : result)
        seen.insert(id.rawValue);
    for (const TaskItem& task : sortedTasks) {
        if (task.projectId == projectId && !task.isTrashed && !seen.contains(task.id.rawValue)) {
            seen.insert(task.id.rawValue);
            result.push_back(task.id);
        }
    }
    return result;
}

ChangeSet deleteTasks(const std::vector<ID<TaskItem>>& ids, const WriteContext& context) {
    ChangeSet result;
    for (Synced<TaskItem> row : SyncedRows::liveRows(context.db, ids)) {
        const ID<TaskItem> id = row.model.id;
        result.before.push_back({id, row});
        if (row.sync.syncState == SyncState::created) {
            for (const Synced<Reminder>& reminder : remindersOf(context.db, id)) {
                result.remindersBefore.push_back({reminder.model.id, reminder});
                result.remindersAfter.push_back({reminder.model.id, std::nullopt});
            }
            for (const Synced<Attachment>& attachment : attachmentsOf(context.db, id)) {
                result.attachmentsBefore.push_back({attachment.model.id, attachment});
                result.attachmentsAfter.push_back({attachment.model.id, std::nullopt});
            }
            removeTaskRow(context.db, id);
            result.after.push_back({id, std::nullopt});
        } else {
            row.sync.markDeleted(context.now);
            SyncedRows::save(context.db, row);
            result.after.push_back({id, std::move(row)});
        }
    }
    return result;
}

ChangeSet deleteTasksPermanently(const std::vector<ID<TaskItem>>& ids, const WriteContext& context) {
    const auto rows = SyncedRows::fetchByIds(context.db, ids);
    std::vector<ID<TaskItem>> subtasksFirst;
    std::vector<ID<TaskItem>> others;
    for (const ID<TaskItem>& id : ids) {
        const auto found = rows.constFind(id.rawValue);
        (found != rows.constEnd() && found->model.parentId ? subtasksFirst : others).push_back(id);
    }
    subtasksFirst.insert(subtasksFirst.end(), others.begin(), others.end());
    return deleteTasks(subtasksFirst, context);
}

ChangeSet deleteProjectPermanently(const ID<Project>& id, const WriteContext& context) {
    const Synced<Project> stored = requireLive(context.db, id);
    // Only what went to the trash with the project; tasks trashed on their own keep their own batch.
    const EntitySelection doomed = expandActionSet({id.rawValue}, TaskQueries::fetchTrashed(context.db),
                                                   ProjectQueries::fetchTrashed(context.db));
    ChangeSet tasks = deleteTasksPermanently(doomed.tasks, context);
    return tasks + ChangeSet::projects({{id, stored}}, {ProjectWriter::remove(context.db, id, context.now)});
}

ChangeSet trashTasks(const std::vector<ID<TaskItem>>& ids, TrashScope scope, bool subtree,
                     const std::optional<QString>& batchId, const WriteContext& context) {
    std::vector<Synced<TaskItem>> reached = reachableRows(context.db, ids, scope);
    std::vector<TaskItem> models;
    models.reserve(reached.size());
    for (const Synced<TaskItem>& row : reached)
        models.push_back(row.model);
    const std::vector<ID<TaskItem>> expanded = trashTaskSet(RankOrder::sorted(models), ids, scope, subtree);
    if (expanded.empty())
        return {};
    // The rows it goes through were just read, and nothing has written them since.
    QHash<QString, Synced<TaskItem>> rows;
    rows.reserve(qsizetype(reached.size()));
    for (Synced<TaskItem>& row : reached)
        rows.insert(row.model.id.rawValue, std::move(row));
    const QString batch = batchId.value_or(newBatchId());
    ChangeSet trashed = modifyReadTasks(rows, expanded, context,
                                        [&](TaskItem& task) { markTaskTrashed(task, context.now, batch); });
    return trashed + propagateCompletionToParentsOfWritten(expanded, trashed, context);
}

ChangeSet trashProject(const ID<Project>& id, TrashContents contents, const std::optional<QString>& batchId,
                       const WriteContext& context) {
    const Synced<Project> stored = requireLive(context.db, id);
    if (stored.model.isTrashed)
        return {};
    const QString batch = batchId.value_or(newBatchId());
    const std::vector<TaskItem> tasks = sortedVisibleTasks(context.db);
    ChangeSet taskPart;
    if (contents == TrashContents::keep) {
        std::vector<ID<TaskItem>> staying;
        for (const TaskItem& task : tasks) {
            if (task.projectId == id && !task.isTrashed)
                staying.push_back(task.id);
        }
        if (!staying.empty())
            taskPart = releaseTasksFromContainer(staying, context);
    } else {
        const std::vector<ID<TaskItem>> going = projectTrashTaskSet(tasks, id);
        if (!going.empty())
            taskPart = modifyTasks(going, context,
                                   [&](TaskItem& task) { markTaskTrashed(task, context.now, batch); });
    }
    return taskPart + modifyProjects({id}, context, [&](Project& project) {
               markProjectTrashed(project, context.now, batch);
           });
}

qint64 emptyTrash(const WriteContext& context) {
    qint64 count = 0;
    for (const Synced<TaskItem>& row : TaskQueries::trashedRequest().fetchAll(context.db)) {
        ++count;
        if (row.sync.syncState == SyncState::synced)
            removeTaskRow(context.db, row.model.id);
        else
            deleteTasks({row.model.id}, context);
    }
    const auto projects =
        ProjectQueries::visibleRequest().filter(QStringLiteral(R"("isTrashed" = 1)")).fetchAll(context.db);
    for (const Synced<Project>& row : projects) {
        ++count;
        if (row.sync.syncState == SyncState::synced) {
            // Its attachment rows go too: nothing would ever show or sync them again.
            context.db.execute(QStringLiteral(R"(DELETE FROM "attachment" WHERE "projectID" = ?)"),
                               {row.model.id.rawValue});
            SyncedRows::removeRow<Project>(context.db, row.model.id);
        } else {
            ProjectWriter::remove(context.db, row.model.id, context.now);
        }
    }
    return count;
}

ChangeSet write(const Mutation::DeleteTasks& mutation, const WriteContext& context) {
    return deleteTasks(mutation.ids, context);
}

ChangeSet write(const Mutation::DeleteTasksPermanently& mutation, const WriteContext& context) {
    return deleteTasksPermanently(mutation.ids, context);
}

ChangeSet write(const Mutation::DeleteProjectPermanently& mutation, const WriteContext& context) {
    return deleteProjectPermanently(mutation.id, context);
}

ChangeSet write(const Mutation::TrashTasks& mutation, const WriteContext& context) {
    return trashTasks(mutation.ids, mutation.scope, mutation.subtree, mutation.batchId, context);
}

ChangeSet write(const Mutation::TrashProject& mutation, const WriteContext& context) {
    return trashProject(mutation.id, mutation.contents, mutation.batchId, context);
}

} // namespace vorlenk::MutationWriter
