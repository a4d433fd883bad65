#pragma once

#include "VorlenkCore/Integration/Reminders/ReminderAccess.h"
#include "VorlenkCore/Settings/ReminderList.h"

#include <QCoroTask>
#include <vector>

namespace vorlenk {

// What the Reminders Import pane asks of the import: the permission, the lists, a new list, and one
// import now. Main thread; the awaited calls may throw the import's errors.
class RemindersImporting {
public:
    virtual ~RemindersImporting() = default;

    virtual ReminderAccess access() const = 0;
    // Asks for the permission (the desktop may ask the person) and gives back the answer; never throws.
    virtual QCoro::Task<ReminderAccess> requestAccess() = 0;
    virtual QCoro::Task<std::vector<ReminderList>> lists() = 0;
    // Makes the list and chooses it for the import.
    virtual QCoro::Task<ReminderList> createList(QString title) = 0;
    virtual QCoro::Task<> importNow() = 0;
};

} // namespace vorlenk
