#pragma once

#include "Platform/Json/AnyJSON.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
#include "VorlenkCore/Wire/Records/AttachmentWire.h"
#include "VorlenkCore/Wire/Records/ReminderWire.h"
#include "VorlenkCore/Wire/Records/TagEmbedWire.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A task as the server sends it: in sync pages, write and fetch replies and series replies. Only
// the id is required; day texts, words, ranks and identifiers are carried unread for the mapping.
struct TaskWire {
    QString id{};
    std::optional<QString> title{};
    std::optional<QString> notes{};
    std::optional<bool> isCompleted{};
    std::optional<double> completion{};
    std::optional<QDateTime> completedAt{};
    std::optional<QString> startDate{};
    std::optional<QString> dueDate{};
    std::optional<bool> isFlagged{};
    std::optional<bool> isInInbox{};
    std::optional<bool> isInToday{};
    std::optional<bool> isAnytime{};
    std::optional<bool> isInSomedayMaybe{};
    std::optional<bool> isWaitingFor{};
    std::optional<bool> isDelegated{};
    std::optional<bool> isLogged{};
    std::optional<bool> isTrashed{};
    std::optional<QDateTime> trashedAt{};
    std::optional<QString> trashedBatchId{};
    std::optional<bool> isTemplate{};
    std::optional<bool> isRecurring{};
    std::optional<QString> templateId{};
    std::optional<qint64> instanceNumber{};
    std::optional<QString> occurrenceDate{};
    std::optional<AnyJSON> recurrence{};
    std::optional<QString> areaId{};
    std::optional<QString> projectId{};
    std::optional<QString> parentId{};
    std::optional<std::vector<TagEmbedWire>> tags{};
    std::optional<std::vector<QString>> subtasks{};
    std::optional<QString> order{};
    std::optional<QString> type{};
    std::optional<QString> loggedAreaName{};
    std::optional<QString> loggedProjectName{};
    std::optional<QString> loggedParentTitle{};
    std::optional<AnyJSON> options{};
    std::optional<std::vector<ReminderWire>> reminders{};
    std::optional<std::vector<AttachmentWire>> attachments{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};
    std::optional<AnyJSON> spawnedInstance{};
    std::optional<QString> removedInstanceId{};

    // The wire speaks for the series members: any of isTemplate (false too), templateId or
    // instanceNumber is present.
    bool carriesSeriesBlock() const;
    // The repeat rule, or none when absent or unreadable; never throws.
    std::optional<RecurrenceRule> recurrenceRule() const;
    // The occurrence a write created on the server, read as a task wire; throws JsonError when it does
    // not read.
    std::optional<TaskWire> spawnedInstanceWire() const;

    static TaskWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const TaskWire&) const = default;
};

template <> struct JsonCodec<TaskWire> : WireObjectCodec<TaskWire> {};

} // namespace vorlenk
