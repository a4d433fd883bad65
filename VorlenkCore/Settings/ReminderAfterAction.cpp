/*
 * Stores and reads the after-import choice through one table, so the two directions cannot drift
 * apart; remove travels as "delete", and matching therefore goes by text, not by enumerator name.
 */
#include "VorlenkCore/Settings/ReminderAfterAction.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<ReminderAfterAction, 3> reminderAfterActionTexts{{
    {ReminderAfterAction::remove, u"delete"},
    {ReminderAfterAction::complete, u"complete"},
    {ReminderAfterAction::leave, u"leave"},
}};

} // namespace

QString toRaw(ReminderAfterAction action) {
    return rawOf(reminderAfterActionTexts, action);
}

std::optional<ReminderAfterAction> reminderAfterActionFromRaw(QStringView raw) {
    return fromRawOf(reminderAfterActionTexts, raw);
}

} // namespace vorlenk
