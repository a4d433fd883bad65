/*
 * Gives each refusal of the reminders source its fixed sentence from one table, which feeds both
 * the exception's what() text and direct lookups by kind.
 */
#include "VorlenkCore/Integration/Reminders/ReminderSource.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

// The identifier is kept apart and does not appear in what().
ReminderSourceError::ReminderSourceError(Kind kind, QString identifier)
    : std::runtime_error(description(kind).toStdString()), kind_(kind), identifier_(std::move(identifier)) {}

namespace {

// A new Kind needs a row here and a larger size.
constexpr RawTable<ReminderSourceError::Kind, 4> kindDescriptions{{
    {ReminderSourceError::Kind::listNotFound, u"The Reminders list no longer exists."},
    {ReminderSourceError::Kind::reminderNotFound, u"The reminder no longer exists."},
    {ReminderSourceError::Kind::noAccess, u"Vorlenk has no access to Reminders."},
    {ReminderSourceError::Kind::noDefaultAccount, u"Reminders has no account to create a list in."},
}};

} // namespace

QString ReminderSourceError::description(Kind kind) {
    return rawOf(kindDescriptions, kind);
}

} // namespace vorlenk
