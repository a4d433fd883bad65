#pragma once

#include "VorlenkSystem/ReminderImportCoordinator.h"
#include "VorlenkUI/Settings/RemindersImporting.h"

namespace vorlenk {

// The Reminders Import pane's way to the import coordinator. The to-do folders need no permission, so
// asking for access only reads the source's answer. Main thread only.
class ReminderImportBridge final : public RemindersImporting {
public:
    explicit ReminderImportBridge(ReminderImportCoordinator& coordinator) : coordinator_(coordinator) {}

    ReminderAccess access() const override { return coordinator_.access(); }
    QCoro::Task<ReminderAccess> requestAccess() override;
    QCoro::Task<std::vector<ReminderList>> lists() override;
    QCoro::Task<ReminderList> createList(QString title) override;
    QCoro::Task<> importNow() override;

private:
    ReminderImportCoordinator& coordinator_;
};

} // namespace vorlenk
