/*
 * Reads each row's place off its neighbours: for header, project, project, header, the second
 * project closes its block, and the last header opens a gap and closes its own.
 */
#include "VorlenkUI/LogbookReview/ReviewBlockPlace.h"

namespace vorlenk {

std::vector<ReviewBlockPlace> ReviewBlockPlace::placements(const std::vector<ReviewRowItem>& rows) {
    std::vector<ReviewBlockPlace> places;
    places.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool header = rows[i].isHeader();
        places.push_back({header, i + 1 == rows.size() || rows[i + 1].isHeader(), header && i != 0});
    }
    return places;
}

} // namespace vorlenk
