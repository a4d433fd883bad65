#include "VorlenkCore/Mutations/Writers/Restore/TrashRestoreWriter.h"

#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialiser.h"
#include "VorlenkCore/Mutations/Writers/Containers/ProjectRowChanges.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"

#include <QHash>
#include <QSet>
#include <iterator>

namespace vorlenk::MutationWriter {

namespace {

// Beyond this many selected rows the whole trash is read: one statement holds two lists of their ids.
constexpr qsizetype selectionLimit = 2000;

// The trashed tasks the selection can take along: the selected tasks, the tasks of the selected projects
// and the tasks right under either, in the table's order as the whole trash would list them. The trash
// of a large workspace may be long, and nothing else of it is read.
std::vector<TaskItem> trashedTasksOf(Connection& db, const EntitySelection& selection) {
    if (qsizetype(selection.tasks.size() + selection.projects.size()) > selectionLimit)
        return TaskQueries::fetchTrashed(db);
    // Only lists that hold ids: an empty one would have SQLite read the whole table.
    QStringList terms;
    StatementArguments arguments;
    const auto addTerms = [&](const auto& ids, const QStringList& patterns) {
        if (ids.empty())
            return;
        const QString marks =
            QStringList(qsizetype(ids.size()), QStringLiteral("?")).join(QStringLiteral(", "));
        for (const QString& pattern : patterns) {
            terms.append(pattern.arg(marks));
            for (const auto& id : ids)
                arguments.emplace_back(id.rawValue);
        }
    };
    addTerms(selection.tasks, {QStringLiteral(R"("id" IN (%1))"), QStringLiteral(R"("parentId" IN (%1))")});
    addTerms(selection.projects,
             {QStringLiteral(R"("projectId" IN (%1))"),
              QStringLiteral(R"("parentId" IN (SELECT "id" FROM "task" WHERE "projectId" IN (%1)))")});
    if (terms.isEmpty())
        return {};
    return TaskQueries::fetchModels(db, TaskQueries::trashedRequest()
                                            .filter(terms.join(QStringLiteral(" OR ")), arguments)
                                            .orderedBy(QStringLiteral(R"("rowid")")));
}

} // namespace

ChangeSet write(const Mutation::RestoreFromTrash& mutation, const WriteContext& context) {
    const std::vector<TaskItem> trashedTasks = trashedTasksOf(context.db, mutation.selection);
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
    // Only the parents of the restored rows are asked after: whether each stays in the trash or is an
    // active task. The restored rows are trashed tasks read above, and nothing has written them since.
    QHash<IdText, const TaskItem*> trashedById;
    trashedById.reserve(qsizetype(trashedTasks.size()));
    for (const TaskItem& task : trashedTasks)
        trashedById.insert(task.id.rawValue, &task);
    QStringList parentIds;
    for (const ID<TaskItem>& id : restoring.tasks) {
        const TaskItem* task = trashedById.value(id.rawValue);
        if (task && task->parentId)
            parentIds.append(task->parentId->rawValue);
    }
    QSet<QString> stayingTasks;
    for (const TaskItem& task : TaskQueries::fetchModelsIn(context.db, TaskQueries::trashedRequest(),
                                                           QLatin1String("id"), parentIds)) {
        if (!restoredTasks.contains(task.id.rawValue))
            stayingTasks.insert(task.id.rawValue);
    }
    QSet<QString> active;
    for (const TaskItem& task : TaskQueries::fetchModelsIn(context.db, TaskQueries::activeRequest(false),
                                                           QLatin1String("id"), parentIds))
        active.insert(task.id.rawValue);

    const ChangeSet restored = modifyTasks(restoring.tasks, context, [&](TaskItem& task) {
        task.isTrashed = false;
        task.rare.set(&TaskRareFields::trashedAt, std::nullopt);
        task.rare.set(&TaskRareFields::trashedBatchId, std::nullopt);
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
    const ChangeSet parents = propagateCompletionToParentsOfWritten(restoring.tasks, restored, context);

    // Only the restored series are read again, as the parents' follow-ups may have left them; in runs of
    // the restored rows as long as a read of them by id takes, each run's series in the order its read
    // gives them, so the series are taken in the order a read of every restored row finds them.
    QSet<IdText> written;
    for (const TaskSnapshot& snapshot : restored.after) {
        if (snapshot.row && snapshot.row->model.isTemplate && !snapshot.row->model.parentId)
            written.insert(snapshot.id.rawValue);
    }
    result += restored;
    result += parents;
    if (written.isEmpty())
        return result;
    std::vector<Synced<TaskItem>> rows;
    std::vector<ID<TaskItem>> run;
    QSet<IdText> seen;
    const auto readRun = [&] {
        std::vector<ID<TaskItem>> series;
        for (const ID<TaskItem>& id : run) {
            if (written.contains(id.rawValue))
                series.push_back(id);
        }
        run.clear();
        if (series.empty())
            return;
        auto read = TaskQueries::fetchSynced(context.db, series);
        std::move(read.begin(), read.end(), std::back_inserter(rows));
    };
    for (const ID<TaskItem>& id : restoring.tasks) {
        if (seen.contains(id.rawValue))
            continue;
        seen.insert(id.rawValue);
        run.push_back(id);
        if (qsizetype(run.size()) == SyncedTable::idsPerRead)
            readRun();
    }
    readRun();
    for (const Synced<TaskItem>& row : rows) {
        if (row.model.isTemplate && !row.model.parentId)
            result +=
                materialiseOccurrences(row.model.id, context.today, context.now, context.today, context.db);
    }
    return result;
}

} // namespace vorlenk::MutationWriter
