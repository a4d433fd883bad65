#pragma once

#include "Platform/Json/AnyJSON.h"
#include "VorlenkCore/Wire/Records/CopyAttachmentsFromWire.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The body of a task upsert; the id travels in the path. Days, trashedBatchId and the three
// container ids are null when absent; order, copyAttachmentsFrom, completedOn, the two occurrence
// members and options are omitted when absent; everything else is always written.
struct TaskWritePayload {
    QString title{};
    QString notes{};
    bool isCompleted = false;
    double completion = 0;
    std::optional<QString> startDate{};
    std::optional<QString> dueDate{};
    bool isFlagged = false;
    bool isInToday = false;
    bool isInSomedayMaybe = false;
    bool isWaitingFor = false;
    bool isDelegated = false;
    bool isLogged = false;
    bool isTrashed = false;
    std::optional<QString> trashedBatchId{};
    std::optional<QString> areaId{};
    std::optional<QString> projectId{};
    std::optional<QString> parentId{};
    std::vector<QString> tagIds{};
    std::optional<QString> order{};
    QString type{};
    std::optional<CopyAttachmentsFromWire> copyAttachmentsFrom{};
    std::optional<QString> completedOn{};
    std::optional<QString> templateId{};
    std::optional<QString> occurrenceDate{};
    std::optional<AnyJSON> options{};

    JsonObject toJson() const;

    bool operator==(const TaskWritePayload&) const = default;
};

template <> struct JsonCodec<TaskWritePayload> : PayloadObjectCodec<TaskWritePayload> {};

} // namespace vorlenk
