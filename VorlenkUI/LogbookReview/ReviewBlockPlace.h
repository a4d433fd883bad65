#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/LogbookReview/ReviewRowItem.h"

#include <vector>

namespace vorlenk {

// Where a row of the review queue sits in its group's tinted block: a header opens the block (rounded
// top), the last project closes it (rounded bottom), and every header but the first leaves a clear gap
// above its block.
struct ReviewBlockPlace {
    bool isHeader = false;
    bool isLast = false;
    bool opensGap = false;

    static constexpr double cornerRadius = 5;
    static constexpr double inset = 8;

    // One place per row, in the rows' order.
    static std::vector<ReviewBlockPlace> placements(const std::vector<ReviewRowItem>& rows);
    static double gapHeight(RowDensity density) { return density == RowDensity::compact ? 9 : 13; }
    static double headerHeight(RowDensity density) { return density == RowDensity::compact ? 28 : 32; }
    double topRadius() const { return isHeader ? cornerRadius : 0; }
    double bottomRadius() const { return isLast ? cornerRadius : 0; }
    // The group's tint is laid this strongly under the row: the header carries the block's stronger tint.
    double tintOpacity() const { return isHeader ? 0.16 : 0.06; }

    bool operator==(const ReviewBlockPlace&) const = default;
};

} // namespace vorlenk
