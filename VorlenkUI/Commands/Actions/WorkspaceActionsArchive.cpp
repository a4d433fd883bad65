/*
 * Pairs two selection commands with feedback: the warning comes before the move to the trash, the
 * completion feedback after the restore.
 */
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"

namespace vorlenk {

void WorkspaceActions::moveToTrashWithFeedback(const EntitySelection& selection) {
    addWarningFeedback();
    moveToTrash(selection);
}

void WorkspaceActions::putBackWithFeedback(const EntitySelection& selection) {
    restoreFromLogbook(selection);
    addCompletionFeedback();
}

} // namespace vorlenk
