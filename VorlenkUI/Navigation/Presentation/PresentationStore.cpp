/*
 * Stores each presented thing in its own field and announces it through that field's signal. The
 * setters share one path, assign, which hands the field, the new value and the signal to
 * assignNotifying. The popover and filter picker setters then also run the transient callback,
 * whatever assign returned.
 */
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include "Platform/Util/AssignNotifying.h"

namespace vorlenk {

// T is deduced from both the field and the value, so a setter must pass exactly the field's type,
// such as the whole optional.
template <class T> bool PresentationStore::assign(T& field, T value, void (PresentationStore::*changed)()) {
    return assignNotifying(this, field, std::move(value), changed);
}

void PresentationStore::transientChanged() {
    // The callback is empty until setTransientDidChange is called, and calling an empty
    // std::function throws.
    if (transientDidChange_)
        transientDidChange_();
}

void PresentationStore::setActivePopover(std::optional<EditorPopover> popover) {
    assign(activePopover_, std::move(popover), &PresentationStore::activePopoverChanged);
    // Runs after assign, so the callback already reads the new popover. Setting the same popover
    // twice runs it twice.
    transientChanged();
}

void PresentationStore::setPickerSurfaceOpen(bool open) {
    assign(pickerSurfaceOpen_, open, &PresentationStore::pickerSurfaceOpenChanged);
}

void PresentationStore::setOpenFilterPicker(std::optional<FilterPickerKind> kind) {
    assign(openFilterPicker_, kind, &PresentationStore::openFilterPickerChanged);
    transientChanged();
}

void PresentationStore::setMoveSheetTargets(std::optional<MoveSheetTargets> targets) {
    assign(moveSheetTargets_, std::move(targets), &PresentationStore::moveSheetTargetsChanged);
}

void PresentationStore::setMovePickerTargets(std::optional<MoveSheetTargets> targets) {
    assign(movePickerTargets_, std::move(targets), &PresentationStore::movePickerTargetsChanged);
}

void PresentationStore::setDatesSheetTarget(std::optional<DatesSheetTarget> target) {
    assign(datesSheetTarget_, std::move(target), &PresentationStore::datesSheetTargetChanged);
}

void PresentationStore::setProjectDetailsSheet(std::optional<ProjectDetailsTarget> target) {
    assign(projectDetailsSheet_, std::move(target), &PresentationStore::projectDetailsSheetChanged);
}

// PlanHoldings listens to this signal: setting none after a target empties its lists, while going
// from one target to another leaves them as they are.
void PresentationStore::setPlanEditor(std::optional<PlanEditorTarget> target) {
    assign(planEditor_, std::move(target), &PresentationStore::planEditorChanged);
}

void PresentationStore::setPlanPendingDeletion(std::optional<ID<Plan>> id) {
    assign(planPendingDeletion_, std::move(id), &PresentationStore::planPendingDeletionChanged);
}

void PresentationStore::setLoggedTasksShownFor(std::optional<ID<Project>> id) {
    assign(loggedTasksShownFor_, std::move(id), &PresentationStore::loggedTasksShownForChanged);
}

// Equality decides whether this is a change: a DeletePermanently with count 3 set over a pending
// one with count 3 emits nothing.
void PresentationStore::setPendingDialog(std::optional<PendingDialog> dialog) {
    assign(pendingDialog_, std::move(dialog), &PresentationStore::pendingDialogChanged);
}

void PresentationStore::setCollectionEditor(std::optional<CollectionEditorTarget> target) {
    assign(collectionEditor_, std::move(target), &PresentationStore::collectionEditorChanged);
}

void PresentationStore::setKeyboardShortcutsPresented(bool presented) {
    assign(keyboardShortcutsPresented_, presented, &PresentationStore::keyboardShortcutsPresentedChanged);
}

} // namespace vorlenk

#include "moc_PresentationStore.cpp"
