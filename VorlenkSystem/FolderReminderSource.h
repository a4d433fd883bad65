#pragma once

#include "Platform/Calendar/TodoFolder.h"
#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Reminders/ReminderSource.h"

#include <memory>

namespace vorlenk {

// The reminders the import reads on Linux: the to-do lists of a folder of iCalendar files (one
// sub-folder per list, one file per to-do), as calendar sync tools keep them. Reading them needs no
// permission, so access is always granted. Due times and days are read in the given calendar; a
// to-do's UID is its identity on every device, its place in the folder its identity here.
class FolderReminderSource final : public ReminderSource {
public:
    FolderReminderSource(QString root, Calendar calendar, std::shared_ptr<const Clock> clock);

    const QString& root() const { return folder_.root(); }

    ReminderAccess access() const override { return ReminderAccess::granted; }
    std::vector<ReminderList> lists() override;
    ReminderList createList(const QString& title) override;
    std::vector<ImportedReminder> fetchIncomplete(const QString& listId) override;
    void remove(const QString& itemIdentifier) override;
    void complete(const QString& itemIdentifier) override;

    // One to-do as the import sees it.
    static ImportedReminder convert(const TodoItem& item, const Calendar& calendar);

private:
    TodoFolder folder_;
    Calendar calendar_;
    std::shared_ptr<const Clock> clock_;
};

} // namespace vorlenk
