#include "Platform/Undo/UndoManager.h"
#include "VorlenkUI/Commands/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

void WorkspaceActions::moveToTrashWithFeedback(const EntitySelection& selection) {
    addWarningFeedback();
    UndoManager* manager = handler_.undoManager();
    const quint64 before = manager ? manager->undoStepSerial() : 0;
    moveToTrash(selection);
    // A toast only for a move that made its step: a failed or empty move offers nothing to undo.
    if (usesTouchSurfaces_ && manager && manager->undoStepSerial() != before)
        showUndoToast(uiText("command.moveToTrash", "Move to Trash"));
}

void WorkspaceActions::putBackWithFeedback(const EntitySelection& selection) {
    restoreFromLogbook(selection);
    addCompletionFeedback();
}

} // namespace vorlenk
