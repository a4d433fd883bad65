#pragma once

#include "VorlenkCore/Database/Writers/SyncedTable.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/WriteContext.h"
#include "VorlenkCore/Ranks/RankRow.h"

#include <QHash>
#include <QList>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace vorlenk::MutationWriter {

// The row modification procedure: read the rows by id in one query, and for each id in list order take
// the before snapshot, apply the change to a copy, guard a changed order against the other rows' ranks,
// stamp updatedAt and locallyModifiedAt with now, move the sync state to "updated" (a "new" row stays
// "new"), save, take the after snapshot. An id given twice is written twice from the row as read.
// A row that the change leaves as it was is still stamped, saved and reported.
//
// Deletion tombstones count as missing: task ids without a live row are skipped; for the other kinds the
// first missing id fails with the kind's missing error. A failing change ends the call with its error.
// Rows saved before a failure stay in the open transaction, which the handler rolls back.
ChangeSet modifyTasks(const std::vector<ID<TaskItem>>& ids, const WriteContext& context,
                      const std::function<void(TaskItem&)>& change);
// The same over `rows`, the rows of the ids (by id text) as read in this transaction and not written
// since, where a change has just read them: they are not read again. An id without an entry is missing.
ChangeSet modifyReadTasks(const QHash<QString, Synced<TaskItem>>& rows, const std::vector<ID<TaskItem>>& ids,
                          const WriteContext& context, const std::function<void(TaskItem&)>& change);
ChangeSet modifyProjects(const std::vector<ID<Project>>& ids, const WriteContext& context,
                         const std::function<void(Project&)>& change);
ChangeSet modifyAreas(const std::vector<ID<Area>>& ids, const WriteContext& context,
                      const std::function<void(Area&)>& change);
ChangeSet modifyReminders(const std::vector<ID<Reminder>>& ids, const WriteContext& context,
                          const std::function<void(Reminder&)>& change);
ChangeSet modifyCollections(const std::vector<ID<TaskCollection>>& ids, const WriteContext& context,
                            const std::function<void(TaskCollection&)>& change);
ChangeSet modifyPlans(const std::vector<ID<Plan>>& ids, const WriteContext& context,
                      const std::function<void(Plan&)>& change);

// Fails with the kind's missing error (tasks have their own rules for missing rows).
template <class Entity> [[noreturn]] void throwMissing(const ID<Entity>& id) {
    if constexpr (std::is_same_v<Entity, Project>)
        throw MutationError(MutationError::MissingProject{id});
    else if constexpr (std::is_same_v<Entity, Area>)
        throw MutationError(MutationError::MissingArea{id});
    else if constexpr (std::is_same_v<Entity, Reminder>)
        throw MutationError(MutationError::MissingReminder{id});
    else if constexpr (std::is_same_v<Entity, TaskCollection>)
        throw MutationError(MutationError::MissingCollection{id});
    else
        throw MutationError(MutationError::MissingPlan{id});
}

// The live row of the id; a missing row or a tombstone fails with the kind's missing error.
template <class Entity> Synced<Entity> requireLive(Connection& db, const ID<Entity>& id) {
    auto stored = SyncedTable::fetchSynced(db, id);
    if (!stored || !stored->sync.isVisible())
        throwMissing(id);
    return std::move(*stored);
}

// Creates refuse an id that already has a row, a tombstone included, and leave that row as it is.
template <class Entity> void refuseExistingRow(Connection& db, const ID<Entity>& id) {
    if (!SyncedTable::fetchSynced(db, id))
        return;
    if constexpr (std::is_same_v<Entity, Tag>)
        throw MutationError(MutationError::DuplicateTag{id});
    else if constexpr (std::is_same_v<Entity, Area>)
        throw MutationError(MutationError::DuplicateArea{id});
    else if constexpr (std::is_same_v<Entity, Reminder>)
        throw MutationError(MutationError::DuplicateReminder{id});
    else if constexpr (std::is_same_v<Entity, TaskCollection>)
        throw MutationError(MutationError::DuplicateCollection{id});
    else
        throw MutationError(MutationError::DuplicatePlan{id});
}

// The rank rows of every visible task, rows written earlier in the transaction included.
QList<RankRow> taskRankRows(Connection& db);

// The order guard: an absent order is left alone; otherwise the order is replaced by a free rank when
// another row holds it. Only the rows around the order are read, as the table holds them now, so rows
// saved earlier in the same call are guarded against.
void guardRank(TaskItem& task, Connection& db);
void guardRank(Project& project, Connection& db);
void guardRank(Area& area, Connection& db);

} // namespace vorlenk::MutationWriter
