/*
 * Attaches the tasks and projects for a coming plan to the presentation store, and empties both
 * lists when planEditorChanged finds no editor target.
 */
#include "VorlenkUI/Navigation/Presentation/PlanHoldings.h"

namespace vorlenk {

PlanHoldings::PlanHoldings(PresentationStore& presentation) : QObject(&presentation) {
    connect(&presentation, &PresentationStore::planEditorChanged, this, [this, &presentation] {
        if (!presentation.planEditor())
            hold({}, {});
    });
}

PlanHoldings& PlanHoldings::of(PresentationStore& presentation) {
    // Searched by type among direct children, so later calls find the object made below, which its
    // QObject parent owns.
    if (PlanHoldings* found = presentation.findChild<PlanHoldings*>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    return *new PlanHoldings(presentation);
}

void PlanHoldings::hold(std::vector<ID<TaskItem>> taskIds, std::vector<ID<Project>> projectIds) {
    taskIds_ = std::move(taskIds);
    projectIds_ = std::move(projectIds);
}

} // namespace vorlenk

#include "moc_PlanHoldings.cpp"
