#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Reminder.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

class CommandContext;
struct NotificationSettings;
struct TaskItem;

// The reminder commands of one window: adding, editing and removing a task's reminders, and noting one
// as delivered.
class ReminderCommands {
public:
    explicit ReminderCommands(CommandContext& context) : context_(context) {}

    // At the given time, else the default time; none when the task is gone or the writer refused.
    std::optional<ID<Reminder>> addReminder(const ID<TaskItem>& taskId, const std::optional<QDateTime>& at,
                                            const std::optional<QString>& message,
                                            const NotificationSettings& settings);
    // The due-alert time on the due day while that is ahead, else on the day after today; read off the
    // wall clock, so a daylight-saving change does not shift it.
    QDateTime defaultReminderDate(const TaskItem& task, qint64 minutes) const;
    // Nothing when neither the time nor the trimmed message changes.
    void updateReminder(const ID<Reminder>& id, const QDateTime& at, const std::optional<QString>& message);
    void removeReminder(const ID<Reminder>& id);
    // The system's own record of a delivered notification: not a step of the user's undo history.
    void markReminderSent(const ID<Reminder>& id);

private:
    CommandContext& context_;
};

} // namespace vorlenk
