#pragma once

#include "VorlenkCore/Lists/ReviewGroup.h"
#include "VorlenkCore/Lists/ReviewRelativeDate.h"

#include <QColor>
#include <QString>
#include <optional>

namespace vorlenk {

// The Review page's shared wording and colours: the groups' titles and tints, when a project's next
// review falls relative to now, and when it was last reviewed. Pure; main thread.
struct ReviewTexts {
    static QString title(ReviewGroup group);
    // Purple, red, orange, green and blue, from never reviewed to upcoming.
    static QColor tint(ReviewGroup group);
    // "In 5 days", "Today", "3 days ago", "Never reviewed", …
    static QString relative(const ReviewRelativeDate& date);
    // From whole days since the last review; none: never reviewed.
    static QString lastReviewed(const std::optional<qint64>& daysSince);
};

} // namespace vorlenk
