#pragma once

#include "VorlenkCore/Lists/ReviewGroup.h"
#include "VorlenkCore/Watch/Model/WatchProjectRow.h"

#include <vector>

namespace vorlenk {

// The projects due for review on the watch, by urgency.
struct WatchReviewPage {
    struct Section {
        ReviewGroup group = ReviewGroup::neverReviewed;
        std::vector<WatchProjectRow> projects{};

        bool operator==(const Section&) const = default;
    };

    std::vector<Section> sections{};
    // Project rows the row limit left out.
    qint64 moreOnPhone = 0;

    bool operator==(const WatchReviewPage&) const = default;
};

} // namespace vorlenk
