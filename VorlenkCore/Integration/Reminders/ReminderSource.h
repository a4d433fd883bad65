#pragma once

#include "VorlenkCore/Integration/Reminders/ImportedReminder.h"
#include "VorlenkCore/Integration/Reminders/ReminderAccess.h"
#include "VorlenkCore/Settings/ReminderList.h"

#include <QString>
#include <stdexcept>
#include <vector>

namespace vorlenk {

// Where the reminders import reads from and what it does to a reminder afterwards. Calls block and may
// throw (ReminderSourceError or the store's own error); the import makes them off the main thread, one
// at a time.
class ReminderSource {
public:
    virtual ~ReminderSource() = default;

    virtual ReminderAccess access() const = 0;
    virtual std::vector<ReminderList> lists() = 0;
    virtual ReminderList createList(const QString& title) = 0;
    // The list's incomplete reminders, oldest creation first, those without a creation date before all.
    virtual std::vector<ImportedReminder> fetchIncomplete(const QString& listId) = 0;
    virtual void remove(const QString& itemIdentifier) = 0;
    virtual void complete(const QString& itemIdentifier) = 0;
};

// A refusal of the reminders source itself, with its text for the person.
class ReminderSourceError : public std::runtime_error {
public:
    enum class Kind { listNotFound, reminderNotFound, noAccess, noDefaultAccount };

    ReminderSourceError(Kind kind, QString identifier = {});
    Kind kind() const { return kind_; }
    // The list or reminder asked for; empty for the others.
    const QString& identifier() const { return identifier_; }
    // "The Reminders list no longer exists.", "The reminder no longer exists.", "Vorlenk has no access to
    // Reminders." or "Reminders has no account to create a list in."
    static QString description(Kind kind);

private:
    Kind kind_;
    QString identifier_;
};

} // namespace vorlenk
