/*
 * Builds the two failures of a reminders import through named factories and turns the kind into
 * the user's sentence; what() is one fixed text for both kinds.
 */
#include "VorlenkCore/Integration/Reminders/ReminderImportError.h"

namespace vorlenk {

ReminderImportError::ReminderImportError(Kind kind, QString message)
    : std::runtime_error("reminders import"), kind_(kind), message_(std::move(message)) {}

ReminderImportError ReminderImportError::sourceUnavailable(const QString& message) {
    return {Kind::sourceUnavailable, message};
}

ReminderImportError ReminderImportError::listUnavailable() {
    return {Kind::listUnavailable, {}};
}

QString ReminderImportError::errorDescription() const {
    // Only this kind has a message to append, since listUnavailable() leaves message_ empty.
    if (kind_ == Kind::sourceUnavailable)
        return QStringLiteral("Reminders could not be read: ") + message_;
    return QStringLiteral("That Reminders list is no longer there. Choose another.");
}

} // namespace vorlenk
