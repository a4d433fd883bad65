#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Ranks/RankRow.h"
#include "VorlenkCore/Ranks/RankSlot.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QList>
#include <QStringList>

// The task rank rows that placing a row consults, read through the index on the rank column instead of
// the whole table. The rank resolver given these rows answers exactly as it does given every visible
// task's rank row: each read takes whole runs of equal ranks, the rows named by the slot with their
// parents, and the rows on either side of them in rank order as far as the resolver looks.
namespace vorlenk::TaskRankNeighbourhood {

// For a slot among the rank rows left after the exclusions; a slot naming a missing row falls back to
// the tail, whose rows are read as well.
QList<RankRow> rowsForSlot(Connection& db, const RankSlot<QString>& slot, const QStringList& excluding = {});

// For guarding one rank: the rows holding it and the rows of the next rank above.
QList<RankRow> rowsForGuard(Connection& db, const LexoRank& rank);

// The union of row lists, each id once (the first seen).
QList<RankRow> merged(const QList<RankRow>& left, const QList<RankRow>& right);

} // namespace vorlenk::TaskRankNeighbourhood
