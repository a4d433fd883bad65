/*
 * Builds the starting draft for a new task from the page being shown, and holds an optional seed
 * for the new-task form, whose change signal is emitted only when the value really differs.
 */
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"

namespace vorlenk {

void WorkspaceActions::setNewTaskFormSeed(std::optional<TaskDraft> seed) {
    if (newTaskFormSeed_ == seed)
        return;
    newTaskFormSeed_ = std::move(seed);
    emit newTaskFormSeedChanged();
}

TaskDraft WorkspaceActions::defaultTaskDraft() {
    const GtdTransitions::ViewContext context = pages().listModel().createContext;
    TaskDraft draft(CaptureDestination::seed(context, store().captureTargets()));
    if (navigation().shownView() == AppView::tags)
        if (const std::optional<ID<Tag>> tag = navigation().selectedTagId())
            draft.tagIds = {*tag};
    if (isDatedPage()) {
        // With today on the 10th, the draft starts on the 11th. The inbox status gives way to
        // anytime; other statuses stay as seeded.
        draft.startDate = store().today().addingDays(1);
        if (draft.status() == GtdStatus::inbox)
            draft.setStatus(GtdStatus::anytime);
    }
    return draft;
}

bool WorkspaceActions::isDatedPage() {
    if (navigation().shownView() == AppView::forecast)
        return true;
    return navigation().shownView() == AppView::lists &&
           pages().listModel().createContext.activeList == GtdList::upcoming;
}

} // namespace vorlenk
