#pragma once

#include "VorlenkCore/Lists/Find/QuickFindIndex.h"

#include <memory>

namespace vorlenk {

// Quick find as the panel types into it. A text that holds a needle holds every part of it, so a query
// whose folded form contains the last one's looks only at the records the last one found; any other
// query looks at all of them. The hits are always those of a search over the whole index.
class QuickFindSearch {
public:
    explicit QuickFindSearch(std::shared_ptr<const QuickFindIndex> index);

    std::vector<QuickFindHit> results(QStringView query);

private:
    std::shared_ptr<const QuickFindIndex> index_;
    // The last query that was not blank, folded, and the records it found.
    std::optional<QString> lastNeedle_;
    QuickFindIndex::Positions lastMatches_;
};

} // namespace vorlenk
