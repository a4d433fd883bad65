#include "VorlenkCore/Watch/Model/WatchTaskDetail.h"

#include <algorithm>

namespace vorlenk {

std::optional<GtdStatus> WatchTaskDetail::statusOf(const TaskItem& task) {
    if (task.isWaitingFor)
        return GtdStatus::waitingFor;
    if (task.isDelegated)
        return GtdStatus::delegated;
    if (task.isInSomedayMaybe)
        return GtdStatus::somedayMaybe;
    if (task.isInInbox)
        return GtdStatus::inbox;
    if (task.isInToday)
        return GtdStatus::today;
    return std::nullopt;
}

std::optional<WatchRawNotes> WatchTaskDetail::editableNotes() const {
    return fetched ? fetched->rawNotes : std::nullopt;
}

std::optional<std::vector<NoteBlock>> WatchTaskDetail::noteBlocks() const {
    return fetched ? fetched->noteBlocks : std::nullopt;
}

WatchTaskDetail WatchTaskDetail::merging(const WatchTaskDetailPayload& payload) const {
    if (payload.taskId != id)
        return *this;
    WatchTaskDetail merged = *this;
    merged.fetched = payload;
    merged.notes = payload.notes;
    if (!payload.notes)
        merged.notesOnPhone = false;
    else if (payload.noteBlocks)
        merged.notesOnPhone = payload.noteBlocksTruncated.value_or(false);
    else
        merged.notesOnPhone = payload.notesTruncated;
    merged.attachmentCount = qint64(payload.attachments.size());
    merged.reminderCount = 0;
    merged.nextReminderAt.reset();
    for (const auto& reminder : payload.reminders) {
        if (reminder.isSent)
            continue;
        ++merged.reminderCount;
        if (!merged.nextReminderAt || reminder.at < *merged.nextReminderAt)
            merged.nextReminderAt = reminder.at;
    }
    if (!merged.repeatMode && payload.repeatRule)
        merged.repeatMode = WatchRepeatMode::of(*payload.repeatRule);
    if (payload.completedAt)
        merged.completedAt = payload.completedAt;
    if (payload.createdAt)
        merged.createdAt = payload.createdAt;
    return merged;
}

} // namespace vorlenk
