#include "VorlenkCore/Settings/ReminderAfterAction.h"

namespace vorlenk {

QString toRaw(ReminderAfterAction action) {
    switch (action) {
    case ReminderAfterAction::remove:
        return QStringLiteral("delete");
    case ReminderAfterAction::complete:
        return QStringLiteral("complete");
    case ReminderAfterAction::leave:
        return QStringLiteral("leave");
    }
    Q_UNREACHABLE();
}

std::optional<ReminderAfterAction> reminderAfterActionFromRaw(QStringView raw) {
    for (auto action :
         {ReminderAfterAction::remove, ReminderAfterAction::complete, ReminderAfterAction::leave}) {
        if (raw == toRaw(action))
            return action;
    }
    return std::nullopt;
}

} // namespace vorlenk
