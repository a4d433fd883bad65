/*
 * Asks the performer to complete the task by its identifier and turns the outcome into either a
 * translated sentence or an IntentError. The afterWrite hook runs for a fresh completion alone.
 */
#include "VorlenkIntents/CompleteTaskIntent.h"

#include "VorlenkIntents/IntentError.h"
#include "VorlenkIntents/IntentHost.h"

#include <QCoreApplication>

namespace vorlenk {

QString CompleteTaskIntent::perform() const {
    IntentPerforming* performer = IntentHost::performer();
    if (!performer)
        throw IntentError(IntentError::Case::workspaceUnavailable);
    const QString actionName = QCoreApplication::translate("action.completeTaskIntent", "Complete Task");
    switch (performer->completeTask(ID<TaskItem>(task.id), actionName)) {
    case CompleteTaskOutcome::completed:
        if (const std::function<void()>& afterWrite = IntentHost::afterWrite())
            afterWrite();
        return QCoreApplication::translate("CompleteTaskIntent", "Completed “%1”.").arg(task.title);
    // A repeat is an answer, not an error, and skips afterWrite.
    case CompleteTaskOutcome::alreadyCompleted:
        return QCoreApplication::translate("CompleteTaskIntent", "“%1” is already completed.")
            .arg(task.title);
    // The outcome itself carries no reason, so the performer is asked for it right after the
    // failed call.
    case CompleteTaskOutcome::failed:
        throw IntentError(IntentError::Case::writeFailed, performer->writeFailureReason());
    // Leaves the switch for the throw below, which also ends the function for a value outside the
    // enum.
    case CompleteTaskOutcome::notFound:
        break;
    }
    throw IntentError(IntentError::Case::taskVanished);
}

} // namespace vorlenk
