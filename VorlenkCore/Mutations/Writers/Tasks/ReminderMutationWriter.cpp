#include "VorlenkCore/Mutations/Writers/Tasks/ReminderMutationWriter.h"

#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"

namespace vorlenk::MutationWriter {

ChangeSet addReminder(const Reminder& reminder, const WriteContext& context) {
    const auto task = TaskQueries::fetchSynced(context.db, reminder.taskId);
    if (!task || !task->sync.isVisible())
        throw MutationError(MutationError::MissingTask{reminder.taskId});
    if (task->model.type == TaskType::header || task->model.isTemplate)
        throw MutationError(MutationError::ReminderNotAllowed{});
    refuseExistingRow(context.db, reminder.id);
    Reminder created = reminder;
    created.updatedAt = context.now;
    const Synced<Reminder> row{created, SyncMeta::fresh(context.now)};
    SyncedRows::save(context.db, row);
    return ChangeSet::reminders({{created.id, std::nullopt}}, {{created.id, row}});
}

ChangeSet write(const Mutation::AddReminder& mutation, const WriteContext& context) {
    return addReminder(mutation.reminder, context);
}

ChangeSet write(const Mutation::MarkReminderSent& mutation, const WriteContext& context) {
    // Sending twice must not push, stamp or leave an undo step.
    if (requireLive(context.db, mutation.id).model.isSent)
        return ChangeSet::empty();
    return modifyReminders({mutation.id}, context, [](Reminder& reminder) { reminder.isSent = true; });
}

} // namespace vorlenk::MutationWriter
