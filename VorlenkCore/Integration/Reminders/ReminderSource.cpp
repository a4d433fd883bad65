#include "VorlenkCore/Integration/Reminders/ReminderSource.h"

namespace vorlenk {

ReminderSourceError::ReminderSourceError(Kind kind, QString identifier)
    : std::runtime_error(description(kind).toStdString()), kind_(kind), identifier_(std::move(identifier)) {}

QString ReminderSourceError::description(Kind kind) {
    switch (kind) {
    case Kind::listNotFound:
        return QStringLiteral("The Reminders list no longer exists.");
    case Kind::reminderNotFound:
        return QStringLiteral("The reminder no longer exists.");
    case Kind::noAccess:
        return QStringLiteral("Vorlenk has no access to Reminders.");
    case Kind::noDefaultAccount:
        return QStringLiteral("Reminders has no account to create a list in.");
    }
    return {};
}

} // namespace vorlenk
