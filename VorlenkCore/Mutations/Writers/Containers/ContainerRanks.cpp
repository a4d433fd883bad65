#include "VorlenkCore/Mutations/Writers/Containers/ContainerRanks.h"

namespace vorlenk::MutationWriter {

LexoRank rankForNewRow(Connection& db, RankNeighbourhood::RankTable table, const QString& id,
                       const std::optional<LexoRank>& wanted, const QString& siblings,
                       const StatementArguments& arguments) {
    // Only the last ranked sibling and the rows around the rank are read.
    const QStringList self{id};
    LexoRank candidate;
    if (wanted) {
        candidate = *wanted;
    } else {
        const auto slot = RankSlot<QString>::root(
            RankNeighbourhood::lastRankedId(db, table, siblings, arguments), std::nullopt);
        candidate =
            RankResolver::ranksFor(slot, 1, RankNeighbourhood::rowsForSlot(db, table, slot, self), self)
                .front();
    }
    return RankResolver::guardRank(id, candidate, RankNeighbourhood::rowsForGuard(db, table, id, candidate));
}

} // namespace vorlenk::MutationWriter
