/*
 * Answers successive queries from one shared index, carrying the last needle and its matches from
 * call to call.
 */
#include "VorlenkCore/Lists/Find/QuickFindSearch.h"

namespace vorlenk {

QuickFindSearch::QuickFindSearch(std::shared_ptr<const QuickFindIndex> index) : index_(std::move(index)) {}

std::vector<QuickFindHit> QuickFindSearch::results(QStringView query) {
    std::optional<QString> needle = QuickFindIndex::needle(query);
    // A blank query leaves the stored state alone, so after "mi" and a cleared field "mil" still
    // narrows.
    if (!needle)
        return {};
    lastMatches_ = lastNeedle_ && needle->contains(*lastNeedle_) ? index_->matching(*needle, lastMatches_)
                                                                 : index_->matching(*needle);
    lastNeedle_ = std::move(needle);
    return index_->hits(lastMatches_);
}

} // namespace vorlenk
