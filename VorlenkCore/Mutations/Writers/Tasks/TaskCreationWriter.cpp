#include "VorlenkCore/Mutations/Writers/Tasks/TaskCreationWriter.h"

#include "VorlenkCore/Database/Queries/AreaQueries.h"
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/RankNeighbourhood.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Ranks/RankResolver.h"

namespace vorlenk::MutationWriter {

namespace {

[[noreturn]] void refuseExisting(const ID<TaskItem>& id) {
    throw MutationError(MutationError::DuplicateTask{id});
}

// A view built before the workspace changed under it (a sign-out that removed every row, a sync that
// deleted the project) may still offer a container that is gone: a task made there would name ids that
// no list shows and the server does not know.
void refuseMissingContainers(const TaskItem& task, Connection& db) {
    if (const auto& projectId = task.projectId) {
        const auto project = ProjectQueries::fetchSynced(db, *projectId);
        if (!project || !project->sync.isVisible())
            throw MutationError(MutationError::MissingProject{*projectId});
    }
    if (const auto& areaId = task.areaId) {
        const auto area = AreaQueries::fetchSynced(db, *areaId);
        if (!area || !area->sync.isVisible())
            throw MutationError(MutationError::MissingArea{*areaId});
    }
    if (const auto& parentId = task.parentId) {
        const auto parent = TaskQueries::fetchSynced(db, *parentId);
        if (!parent || !parent->sync.isVisible())
            throw MutationError(MutationError::MissingTask{*parentId});
    }
}

} // namespace

ChangeSet createTask(const TaskItem& task, const std::optional<RankSlot<ID<TaskItem>>>& at,
                     const WriteContext& context) {
    if (TaskQueries::fetchSynced(context.db, task.id))
        refuseExisting(task.id);

    TaskItem created = task;
    created.updatedAt = context.now;

    std::optional<RankSlot<QString>> slot;
    if (at)
        slot = at->raw();
    else if (!created.order)
        slot = created.parentId ? RankSlot<QString>::nestAppend(created.parentId->rawValue)
                                : RankSlot<QString>::tail();
    // Only the rows around the slot and the rank are read, so creating costs the same in any workspace.
    const QStringList self{created.id.rawValue};
    constexpr auto tasks = RankNeighbourhood::RankTable::task;
    const LexoRank rank =
        slot ? RankResolver::ranksFor(*slot, 1,
                                      RankNeighbourhood::rowsForSlot(context.db, tasks, *slot, self), self)
                   .front()
             : *created.order;
    created.order = RankResolver::guardRank(
        created.id.rawValue, rank,
        RankNeighbourhood::rowsForGuard(context.db, tasks, created.id.rawValue, rank));

    const Synced<TaskItem> row{created, SyncMeta::fresh(context.now)};
    SyncedRows::save(context.db, row);
    return ChangeSet::tasks({{created.id, std::nullopt}}, {{created.id, row}});
}

ChangeSet write(const Mutation::CreateTask& mutation, const WriteContext& context) {
    refuseMissingContainers(mutation.task, context.db);
    return createTask(mutation.task, mutation.at, context);
}

} // namespace vorlenk::MutationWriter
