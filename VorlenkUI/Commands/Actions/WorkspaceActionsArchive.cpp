#include "Platform/Undo/UndoManager.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

// The newest undo step's serial now (0 without an undo manager). A command made of several steps takes
// it before it runs and shows its toast only when a step of its own came on top since: a command that
// failed or changed nothing offers no Undo that would take back an older change.
quint64 newestStep(MutationHandling& handler) {
    const UndoManager* manager = handler.undoManager();
    return manager ? manager->undoStepSerial() : 0;
}

} // namespace

void WorkspaceActions::moveToTrashWithFeedback(const EntitySelection& selection) {
    addWarningFeedback();
    const quint64 before = newestStep(handler_);
    moveToTrash(selection);
    // A toast only for a move that made its step: a failed or empty move offers nothing to undo.
    if (usesTouchSurfaces_ && newestStep(handler_) != before)
        showUndoToast(uiText("command.moveToTrash", "Move to Trash"));
}

void WorkspaceActions::putBackWithFeedback(const EntitySelection& selection) {
    restoreFromLogbook(selection);
    addCompletionFeedback();
}

} // namespace vorlenk
