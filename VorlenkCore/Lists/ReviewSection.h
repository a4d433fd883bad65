#pragma once

#include "VorlenkCore/Lists/ReviewGroup.h"
#include "VorlenkCore/Records/Project.h"

#include <vector>

namespace vorlenk {

// One section of the review queue; never empty in a built queue.
struct ReviewSection {
    ReviewGroup group = ReviewGroup::neverReviewed;
    std::vector<Project> projects;

    qsizetype count() const { return qsizetype(projects.size()); }

    bool operator==(const ReviewSection&) const = default;
};

} // namespace vorlenk
