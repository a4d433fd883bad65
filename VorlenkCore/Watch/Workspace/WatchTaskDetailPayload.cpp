#include "VorlenkCore/Watch/Workspace/WatchTaskDetailPayload.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Notes/NoteDocument.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Watch/Workspace/GraphemeText.h"
#include "VorlenkCore/Watch/Workspace/NotesExcerpt.h"
#include "VorlenkCore/Watch/Workspace/WatchInstant.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"

#include <algorithm>
#include <limits>

namespace vorlenk {

namespace {

struct WatchTaskDetailPayloadInstant {
    QDateTime value;
};

} // namespace

template <> struct JsonCodec<WatchTaskDetailPayloadInstant> {
    static JsonValue encode(const WatchTaskDetailPayloadInstant& instant) {
        return WatchInstant::encode(instant.value);
    }
    static WatchTaskDetailPayloadInstant decode(const JsonValue& json, const QString& path) {
        return {WatchInstant::decode(json, path)};
    }
};

template <> struct JsonCodec<WatchTaskDetailPayload::AttachmentInfo> {
    static JsonValue encode(const WatchTaskDetailPayload::AttachmentInfo& a) {
        JsonObject o;
        jsonPut(o, QStringLiteral("name"), a.name);
        jsonPut(o, QStringLiteral("mimeType"), a.mimeType);
        jsonPut(o, QStringLiteral("size"), a.size);
        return o;
    }
    static WatchTaskDetailPayload::AttachmentInfo decode(const JsonValue& json, const QString& path) {
        const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
        return {jsonRequired<QString>(o, QStringLiteral("name"), path),
                jsonOptional<QString>(o, QStringLiteral("mimeType"), path),
                jsonRequired<qint64>(o, QStringLiteral("size"), path)};
    }
};

template <> struct JsonCodec<WatchTaskDetailPayload::ReminderInfo> {
    static JsonValue encode(const WatchTaskDetailPayload::ReminderInfo& r) {
        JsonObject o;
        jsonPut(o, QStringLiteral("at"), WatchTaskDetailPayloadInstant{r.at});
        jsonPut(o, QStringLiteral("isSent"), r.isSent);
        return o;
    }
    static WatchTaskDetailPayload::ReminderInfo decode(const JsonValue& json, const QString& path) {
        const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
        return {jsonRequired<WatchTaskDetailPayloadInstant>(o, QStringLiteral("at"), path).value,
                jsonRequired<bool>(o, QStringLiteral("isSent"), path)};
    }
};

namespace {

std::optional<WatchTaskDetailPayloadInstant> payloadInstant(const std::optional<QDateTime>& instant) {
    return instant ? std::optional<WatchTaskDetailPayloadInstant>(WatchTaskDetailPayloadInstant{*instant})
                   : std::nullopt;
}

void sortReminders(std::vector<WatchTaskDetailPayload::ReminderInfo>& reminders) {
    std::stable_sort(reminders.begin(), reminders.end(),
                     [](const auto& a, const auto& b) { return a.at < b.at; });
}

const TaskItem* findTask(const TaskRows& rows, const ID<TaskItem>& id) {
    for (const TaskItem& task : rows) {
        if (task.id == id)
            return &task;
    }
    return nullptr;
}

void fillNotes(WatchTaskDetailPayload& payload, const std::optional<QString>& notes) {
    std::tie(payload.notes, payload.notesTruncated) = WatchTaskDetailPayload::cappedNotes(notes);
    std::tie(payload.noteBlocks, payload.noteBlocksTruncated) = WatchTaskDetailPayload::budgetedBlocks(notes);
    payload.rawNotes = WatchRawNotes::make(notes);
}

} // namespace

std::pair<std::optional<QString>, bool>
WatchTaskDetailPayload::cappedNotes(const std::optional<QString>& notes) {
    const std::optional<QString> cleaned = NotesExcerpt::make(notes, std::numeric_limits<qint64>::max());
    if (!cleaned)
        return {std::nullopt, false};
    bool cut = false;
    QString capped = GraphemeText::capped(*cleaned, notesLimit, &cut);
    return {std::move(capped), cut};
}

std::pair<std::optional<std::vector<NoteBlock>>, std::optional<bool>>
WatchTaskDetailPayload::budgetedBlocks(const std::optional<QString>& notes, qint64 budget) {
    if (!notes)
        return {std::nullopt, std::nullopt};
    const std::vector<NoteBlock> blocks = NoteDocument::parsing(*notes).blocks;
    if (blocks.empty())
        return {std::nullopt, std::nullopt};
    qint64 total = 2;
    for (size_t i = 0; i < blocks.size(); ++i) {
        qint64 length = budget;
        try {
            length = CanonicalJson::write(JsonCodec<NoteBlock>::encode(blocks[i])).size();
        } catch (const JsonError&) {
        }
        total += length + 1;
        if (total > budget) {
            if (i == 0)
                return {std::nullopt, std::nullopt};
            return {std::vector<NoteBlock>(blocks.begin(), blocks.begin() + qsizetype(i)), true};
        }
    }
    return {blocks, false};
}

std::optional<WatchTaskDetailPayload> WatchTaskDetailPayload::make(const ID<TaskItem>& taskId,
                                                                   const WorkspaceSnapshot& snapshot) {
    const TaskItem* task = findTask(snapshot.tasks, taskId);
    if (!task)
        task = findTask(snapshot.loggedTasks, taskId);
    if (!task)
        task = findTask(snapshot.trashedTasks, taskId);
    if (!task)
        return std::nullopt;
    WatchTaskDetailPayload payload;
    payload.taskId = taskId;
    fillNotes(payload, task->notes);
    for (const Attachment& attachment : snapshot.attachments) {
        if (attachment.taskId && *attachment.taskId == taskId) {
            payload.attachments.push_back({attachment.filename, attachment.mimeType, attachment.size});
        }
    }
    for (const Reminder& reminder : snapshot.reminders) {
        if (reminder.taskId == taskId)
            payload.reminders.push_back({reminder.scheduledAt, reminder.isSent});
    }
    sortReminders(payload.reminders);
    const TaskItem* templ = task->isTemplate         ? task
                            : task->rare->templateId ? findTask(snapshot.templates, *task->rare->templateId)
                                                     : nullptr;
    if (templ && templ->rare->recurrence)
        payload.repeatRule = *templ->rare->recurrence;
    payload.createdAt = task->createdAt;
    payload.completedAt = task->completedAt;
    return payload;
}

WatchTaskDetailPayload WatchTaskDetailPayload::make(const TaskWire& wire) {
    WatchTaskDetailPayload payload;
    payload.taskId = ID<TaskItem>(wire.id);
    fillNotes(payload, wire.notes);
    if (wire.attachments) {
        for (const AttachmentWire& a : *wire.attachments) {
            payload.attachments.push_back({a.filename.value_or(QString()), a.mimeType, a.size.value_or(0)});
        }
    }
    if (wire.reminders) {
        for (const ReminderWire& r : *wire.reminders) {
            if (r.scheduledAt)
                payload.reminders.push_back({*r.scheduledAt, r.isSent.value_or(false)});
        }
    }
    sortReminders(payload.reminders);
    payload.createdAt = wire.createdAt;
    payload.completedAt = wire.completedAt;
    return payload;
}

JsonValue JsonCodec<WatchTaskDetailPayload>::encode(const WatchTaskDetailPayload& p) {
    JsonObject o;
    jsonPut(o, QStringLiteral("taskId"), p.taskId);
    jsonPut(o, QStringLiteral("notes"), p.notes);
    jsonPut(o, QStringLiteral("notesTruncated"), p.notesTruncated);
    jsonPut(o, QStringLiteral("noteBlocks"), p.noteBlocks);
    jsonPut(o, QStringLiteral("noteBlocksTruncated"), p.noteBlocksTruncated);
    jsonPut(o, QStringLiteral("attachments"), p.attachments);
    jsonPut(o, QStringLiteral("reminders"), p.reminders);
    if (p.repeatRule)
        o.insert(QStringLiteral("repeatRule"), p.repeatRule->toJson());
    jsonPut(o, QStringLiteral("createdAt"), payloadInstant(p.createdAt));
    jsonPut(o, QStringLiteral("completedAt"), payloadInstant(p.completedAt));
    jsonPut(o, QStringLiteral("rawNotes"), p.rawNotes);
    return o;
}

WatchTaskDetailPayload JsonCodec<WatchTaskDetailPayload>::decode(const JsonValue& json, const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    WatchTaskDetailPayload p;
    p.taskId = jsonRequired<ID<TaskItem>>(o, QStringLiteral("taskId"), path);
    p.notes = jsonOptional<QString>(o, QStringLiteral("notes"), path);
    p.notesTruncated = jsonRequired<bool>(o, QStringLiteral("notesTruncated"), path);
    p.noteBlocks = jsonOptional<std::vector<NoteBlock>>(o, QStringLiteral("noteBlocks"), path);
    p.noteBlocksTruncated = jsonOptional<bool>(o, QStringLiteral("noteBlocksTruncated"), path);
    p.attachments = jsonRequired<std::vector<WatchTaskDetailPayload::AttachmentInfo>>(
        o, QStringLiteral("attachments"), path);
    p.reminders =
        jsonRequired<std::vector<WatchTaskDetailPayload::ReminderInfo>>(o, QStringLiteral("reminders"), path);
    if (const auto rule = jsonOptional<JsonObject>(o, QStringLiteral("repeatRule"), path)) {
        p.repeatRule = RecurrenceRule::fromJson(*rule, jsonPath(path, QStringLiteral("repeatRule")));
    }
    if (const auto at = jsonOptional<WatchTaskDetailPayloadInstant>(o, QStringLiteral("createdAt"), path))
        p.createdAt = at->value;
    if (const auto at = jsonOptional<WatchTaskDetailPayloadInstant>(o, QStringLiteral("completedAt"), path))
        p.completedAt = at->value;
    p.rawNotes = jsonOptional<WatchRawNotes>(o, QStringLiteral("rawNotes"), path);
    return p;
}

} // namespace vorlenk
