#include "Platform/Undo/UndoManager.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

void WorkspaceActions::moveToTrashWithFeedback(const EntitySelection& selection) {
    addWarningFeedback();
    const quint64 before = newestUndoStep();
    moveToTrash(selection);
    // A toast only for a move that made its step: a failed or empty move offers nothing to undo.
    if (usesTouchSurfaces_)
        showUndoToast(uiText("command.moveToTrash", "Move to Trash"), before);
}

void WorkspaceActions::putBackWithFeedback(const EntitySelection& selection) {
    restoreFromLogbook(selection);
    addCompletionFeedback();
}

} // namespace vorlenk
