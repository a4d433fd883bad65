#pragma once

#include "VorlenkCore/Database/Queries/RankNeighbourhood.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Ranks/RankResolver.h"

#include <optional>
#include <vector>

// Where areas and projects, both always top level in their own rank space, are placed when made and
// when moved.
namespace vorlenk::MutationWriter {

// The rank a new row is stored with: the one it asks for, else the next after the last ranked of its
// siblings (the visible rows of the table the condition selects), guarded against rows that hold it.
LexoRank rankForNewRow(Connection& db, RankNeighbourhood::RankTable table, const QString& id,
                       const std::optional<LexoRank>& wanted, const QString& siblings,
                       const StatementArguments& arguments);

// Fails with the kind's missing error unless every id has a visible row.
template <class Entity> void requireVisibleRows(Connection& db, const std::vector<ID<Entity>>& ids) {
    const auto rows = SyncedRows::fetchByIds(db, ids);
    for (const ID<Entity>& id : ids) {
        const auto found = rows.constFind(id.rawValue);
        if (found == rows.constEnd() || !found->sync.isVisible())
            throwMissing(id);
    }
}

// The new ranks of the rows moved, in their order, to the top-level slot.
template <class Entity>
RankResolver::MovePlan planTopLevelMove(Connection& db, RankNeighbourhood::RankTable table,
                                        const std::vector<ID<Entity>>& moved, const RankSlot<QString>& slot) {
    QStringList movedTexts;
    for (const ID<Entity>& id : moved)
        movedTexts.append(id.rawValue);
    return RankResolver::planMove(movedTexts, slot,
                                  RankNeighbourhood::rowsForMove(db, table, movedTexts, slot), {});
}

} // namespace vorlenk::MutationWriter
