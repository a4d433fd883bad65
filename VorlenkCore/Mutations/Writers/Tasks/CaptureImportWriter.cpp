#include "VorlenkCore/Mutations/Writers/Tasks/CaptureImportWriter.h"

#include "VorlenkCore/Database/Queries/TagQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Mutations/Writers/Containers/TagMutationWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/ReminderMutationWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCreationWriter.h"
#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/Tags/Tag.h"

#include <algorithm>

namespace vorlenk::MutationWriter {

CaptureImport importCapture(const CaptureRequestDraft& capture, const CaptureImportExtras& extras,
                            const RankSlot<ID<TaskItem>>& slot, const WriteContext& context) {
    if (TaskQueries::fetchSynced(context.db, capture.taskId))
        return CaptureImport::skipped();

    ChangeSet written;
    std::vector<ID<Tag>> tagIds;
    for (const QString& given : capture.parse.tags) {
        const QString name = given.trimmed();
        if (name.isEmpty())
            continue;
        if (const auto existing = TagQueries::fetchOne(context.db, name)) {
            if (std::ranges::find(tagIds, existing->model.id) == tagIds.end())
                tagIds.push_back(existing->model.id);
            continue;
        }
        Tag tag;
        tag.id = ID<Tag>::generate();
        tag.name = name;
        tag.createdAt = context.now;
        tag.updatedAt = context.now;
        written += write(Mutation::CreateTag{tag}, context);
        tagIds.push_back(tag.id);
    }

    TaskItem task;
    task.id = capture.taskId;
    task.title = capture.parse.title;
    task.notes = capture.parse.notes;
    task.startDate = capture.patch.startDate;
    task.dueDate = capture.patch.dueDate;
    task.setStatusFlags(GtdStatusFlags::only(capture.patch.status));
    task.projectId = capture.patch.projectId;
    task.areaId = capture.patch.areaId;
    task.tagIds = std::move(tagIds);
    task.isFlagged = extras.isFlagged;
    task.createdAt = context.now;
    task.updatedAt = context.now;
    written += createTask(task, slot, context);

    for (const CaptureImportExtras::ReminderDraft& draft : extras.reminders) {
        written += addReminder(Reminder{draft.id, capture.taskId, draft.scheduledAt, std::nullopt, false,
                                        context.now, context.now},
                               context);
    }
    return {std::move(written)};
}

} // namespace vorlenk::MutationWriter
