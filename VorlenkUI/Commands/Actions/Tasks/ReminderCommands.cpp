/*
 * Turns reminder requests into mutations performed through the command context, and works out a
 * time when the caller gives none. Adding and updating look in the store first and stop early when
 * the task or reminder is not there, while removing and marking as sent pass the id straight on.
 * The current time and the calendar are both taken from the context.
 */
#include "VorlenkUI/Commands/Actions/Tasks/ReminderCommands.h"

#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Dates/WallClock.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Settings/NotificationSettings.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Model/UiText.h"

#include <QUuid>

namespace vorlenk {

std::optional<ID<Reminder>> ReminderCommands::addReminder(const ID<TaskItem>& taskId,
                                                          const std::optional<QDateTime>& at,
                                                          const std::optional<QString>& message,
                                                          const NotificationSettings& settings) {
    const std::optional<TaskItem> task = context_.store().task(taskId);
    if (!task)
        return std::nullopt;
    Reminder reminder;
    // The id is made here, before the mutation runs, so it can be handed back without looking the
    // new reminder up.
    reminder.id = ID<Reminder>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    reminder.taskId = taskId;
    reminder.scheduledAt = at ? *at : defaultReminderDate(*task, settings.dueAlertMinutes);
    reminder.message = message;
    reminder.isSent = false;
    reminder.createdAt = context_.now();
    reminder.updatedAt = context_.now();
    // Only a failed outcome gives none; with any other the new id is returned.
    if (context_.perform(Mutation::AddReminder{reminder}, uiText("action.addReminder", "Add Reminder")) ==
        PerformOutcome::failed)
        return std::nullopt;
    return reminder.id;
}

QDateTime ReminderCommands::defaultReminderDate(const TaskItem& task, qint64 minutes) const {
    const auto onDay = [&](const DayDate& day) {
        // When the wall clock yields no time for that day and minute count, the day's own date
        // stands in, so a value always comes back.
        return WallClock::at(day, minutes, context_.calendar()).value_or(day.date(context_.calendar()));
    };
    const QDateTime current = context_.now();
    if (task.dueDate) {
        const QDateTime due = onDay(*task.dueDate);
        // Strictly later: if the due day's time is 09:00 today and it is now exactly 09:00, the
        // reminder goes to tomorrow. A due day in the past ends there too.
        if (due > current)
            return due;
    }
    return onDay(DayDate::fromInstant(current, context_.calendar()).addingDays(1));
}

void ReminderCommands::updateReminder(const ID<Reminder>& id, const QDateTime& at,
                                      const std::optional<QString>& message) {
    const std::vector<Reminder>& reminders = context_.store().snapshot().reminders;
    const auto found = std::find_if(reminders.begin(), reminders.end(),
                                    [&](const Reminder& reminder) { return reminder.id == id; });
    if (found == reminders.end())
        return;
    std::optional<QString> trimmed = message ? std::optional<QString>(message->trimmed()) : std::nullopt;
    // A message of spaces only counts as no message. This comes before the comparison below, so
    // blank text on a reminder without a message is no change.
    if (trimmed && trimmed->isEmpty())
        trimmed.reset();
    if (found->scheduledAt == at && found->message == trimmed)
        return;
    context_.perform(Mutation::UpdateReminder{id, at, trimmed},
                     uiText("action.editReminder", "Edit Reminder"));
}

void ReminderCommands::removeReminder(const ID<Reminder>& id) {
    context_.perform(Mutation::RemoveReminder{id}, uiText("action.removeReminder", "Remove Reminder"));
}

void ReminderCommands::markReminderSent(const ID<Reminder>& id) {
    context_.performOffTheRecord(Mutation::MarkReminderSent{id},
                                 uiText("action.reminderDelivered", "Reminder Delivered"));
}

} // namespace vorlenk
