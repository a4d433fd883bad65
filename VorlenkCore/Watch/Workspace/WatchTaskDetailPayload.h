#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Notes/NoteBlock.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
#include "VorlenkCore/Watch/Workspace/WatchRawNotes.h"

#include <QDateTime>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

struct WorkspaceSnapshot;
struct TaskWire;

// What the watch shows of one task beyond its workspace record: the notes as a capped plain excerpt,
// as note blocks within a byte budget and as stored text for editing, the attachments, the reminders
// (earliest first), the series' repeat rule and the creation and completion times.
struct WatchTaskDetailPayload {
    static constexpr qint64 notesLimit = 8000;
    static constexpr qint64 blocksBudget = 20000;

    struct AttachmentInfo {
        QString name{};
        std::optional<QString> mimeType{};
        qint64 size = 0;
        bool operator==(const AttachmentInfo&) const = default;
    };
    struct ReminderInfo {
        QDateTime at{};
        bool isSent = false;
        bool operator==(const ReminderInfo&) const = default;
    };

    ID<TaskItem> taskId{};
    std::optional<QString> notes{};
    bool notesTruncated = false;
    std::optional<std::vector<NoteBlock>> noteBlocks{};
    std::optional<bool> noteBlocksTruncated{};
    std::vector<AttachmentInfo> attachments{};
    std::vector<ReminderInfo> reminders{};
    std::optional<RecurrenceRule> repeatRule{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> completedAt{};
    std::optional<WatchRawNotes> rawNotes{};

    // The task from the open, then the logged, then the trashed tasks; none when it is in none of them.
    static std::optional<WatchTaskDetailPayload> make(const ID<TaskItem>& taskId,
                                                      const WorkspaceSnapshot& snapshot);
    // A task read from the server; it carries no repeat rule.
    static WatchTaskDetailPayload make(const TaskWire& wire);

    // The cleaned plain excerpt cut to the notes limit, and whether it was cut.
    static std::pair<std::optional<QString>, bool> cappedNotes(const std::optional<QString>& notes);
    // As many leading note blocks as fit the byte budget of compact JSON, and whether any were left off;
    // both absent without notes, without blocks or when the first block alone does not fit.
    static std::pair<std::optional<std::vector<NoteBlock>>, std::optional<bool>>
    budgetedBlocks(const std::optional<QString>& notes, qint64 budget = blocksBudget);

    bool operator==(const WatchTaskDetailPayload&) const = default;
};

// Field names as keys, optional fields only when present, instants as seconds since 2001-01-01 UTC.
template <> struct JsonCodec<WatchTaskDetailPayload> {
    static JsonValue encode(const WatchTaskDetailPayload& payload);
    static WatchTaskDetailPayload decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
