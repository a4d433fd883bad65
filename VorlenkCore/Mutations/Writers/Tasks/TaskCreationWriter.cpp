#include "VorlenkCore/Mutations/Writers/Tasks/TaskCreationWriter.h"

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
    return createTask(mutation.task, mutation.at, context);
}

} // namespace vorlenk::MutationWriter
