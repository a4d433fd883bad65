#include "VorlenkCore/Mutations/ProjectPatch.h"

#include "VorlenkCore/Records/Project.h"

namespace vorlenk {

void ProjectPatch::apply(Project& project) const {
    if (name)
        project.name = *name;
    notes.apply(project.notes);
    if (isFlagged)
        project.isFlagged = *isFlagged;
    startDate.apply(project.startDate);
    dueDate.apply(project.dueDate);
    if (isSomedayMaybe)
        project.isSomedayMaybe = *isSomedayMaybe;
    reviewInterval.apply(project.reviewInterval);
    lastReviewedAt.apply(project.lastReviewedAt);
}

} // namespace vorlenk
