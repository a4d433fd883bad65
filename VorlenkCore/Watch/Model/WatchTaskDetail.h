#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdStatus.h"
#include "VorlenkCore/Watch/Command/WatchContainer.h"
#include "VorlenkCore/Watch/Model/WatchBrowseRow.h"
#include "VorlenkCore/Watch/Model/WatchRepeatMode.h"
#include "VorlenkCore/Watch/Model/WatchRowContext.h"
#include "VorlenkCore/Watch/Model/WatchTagChip.h"
#include "VorlenkCore/Watch/Workspace/WatchTaskDetailPayload.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace vorlenk {

// One task as the watch's detail shows it. Built from the watch workspace, then made fuller by a
// payload the phone or the server sent (merging) and overlaid with the watch's pending edits.
struct WatchTaskDetail {
    ID<TaskItem> id{};
    QString title{};
    RingAppearance ring{};
    WatchRowContext context{};
    std::optional<DayDate> startDate{};
    std::optional<DayDate> dueDate{};
    bool isFlagged = false;
    std::vector<WatchTagChip> tags{};
    WatchContainer container{};
    bool canMove = false;
    bool canSetDates = false;
    std::optional<QString> notes{};
    // The notes held here are not the whole of them.
    bool notesOnPhone = false;
    std::vector<WatchBrowseRow> subtasks{};
    std::optional<GtdStatus> status{};
    std::optional<WatchRepeatMode> repeatMode{};
    qint64 attachmentCount = 0;
    // Reminders not yet sent.
    qint64 reminderCount = 0;
    std::optional<QDateTime> nextReminderAt{};
    std::optional<QDateTime> completedAt{};
    std::optional<QDateTime> createdAt{};
    std::optional<double> completionDial{};
    // The last payload merged in.
    std::optional<WatchTaskDetailPayload> fetched{};

    // The first set of waiting, delegated, someday, inbox, today; Anytime is never reported.
    static std::optional<GtdStatus> statusOf(const TaskItem& task);

    // The fetched payload's raw notes and note blocks; absent before any merge.
    std::optional<WatchRawNotes> editableNotes() const;
    std::optional<std::vector<NoteBlock>> noteBlocks() const;

    // The payload's notes, counts, repeat summary and times folded in; a payload for another task
    // changes nothing. A repeat summary already present stays, and so do times the payload lacks.
    WatchTaskDetail merging(const WatchTaskDetailPayload& payload) const;

    bool operator==(const WatchTaskDetail&) const = default;
};

} // namespace vorlenk
