#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Reminders/ImportedReminder.h"
#include "VorlenkCore/Integration/Reminders/ReminderImportPlan.h"

#include <QUuid>

namespace vorlenk {

// Turns one reminder into the capture request of a task. Every identity is derived from the reminder
// itself (name-based), so importing it again, in a later run or on another machine, names the same task
// and the capture import recognises it instead of adding a second one. Pure.
namespace ReminderImport {

// The namespace of the derived identities.
QUuid importNamespace();
inline constexpr char16_t repeatsLine[] = u"Repeats in Reminders";
inline constexpr char16_t locationPrefix[] = u"Location reminder";

ReminderImportPlan plan(const ImportedReminder& reminder, ReminderAfterAction afterImport,
                        const QDateTime& now, const Calendar& calendar);

} // namespace ReminderImport

} // namespace vorlenk
