#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Ranks/RankRow.h"
#include "VorlenkCore/Ranks/RankSlot.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>

// The rank rows that placing rows consults, read through the index on a table's rank column instead of
// the whole table. The rank resolver given these rows answers exactly as it does given every visible
// row's rank row: each read takes whole runs of equal ranks, the rows named by the slot with their
// parents, and the rows on either side of them in rank order as far as the resolver looks.
namespace vorlenk::RankNeighbourhood {

// The rank spaces: tasks nest under parent tasks; projects and areas are always top level.
enum class RankTable { task, project, area };

// For a slot among the rank rows left after the exclusions; a slot naming a missing row falls back to
// the tail, whose rows are read as well.
QList<RankRow> rowsForSlot(Connection& db, RankTable table, const RankSlot<QString>& slot,
                           const QStringList& excluding = {});

// For guarding the rank row `id` is to get: the rows holding the rank and the rows of the next rank
// above held by another row.
QList<RankRow> rowsForGuard(Connection& db, RankTable table, const QString& id, const LexoRank& rank);

// For planning a move of the rows to the slot: the moved rows, every row under them, and the rows the
// slot needs with all of those left out. Rows whose id is in `detach` count as top level, as the plan
// takes them.
QList<RankRow> rowsForMove(Connection& db, RankTable table, const QStringList& ids,
                           const RankSlot<QString>& slot, const QSet<QString>& detach = {});

// The last ranked row, in rank order, of the visible rows the condition selects (SQL over the table's
// columns, with bound arguments); none when no such row has a valid rank.
std::optional<QString> lastRankedId(Connection& db, RankTable table, const QString& condition,
                                    const StatementArguments& arguments);

// The union of row lists, each id once (the first seen).
QList<RankRow> merged(const QList<RankRow>& left, const QList<RankRow>& right);

} // namespace vorlenk::RankNeighbourhood
