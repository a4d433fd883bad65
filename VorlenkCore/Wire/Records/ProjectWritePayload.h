#pragma once

#include "VorlenkCore/Wire/Records/CopyAttachmentsFromWire.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// The body of a project upsert; the id travels in the path. Each member has a fixed write mode:
// name, notes and the four flags always; areaId, lastReviewedAt, the days, completedAt and
// trashedBatchId as null when absent; description, order, reviewInterval and copyAttachmentsFrom
// omitted when absent.
struct ProjectWritePayload {
    QString name{};
    std::optional<QString> description{};
    QString notes{};
    std::optional<QString> areaId{};
    std::optional<QString> order{};
    std::optional<qint64> reviewInterval{};
    std::optional<QDateTime> lastReviewedAt{};
    bool isFlagged = false;
    std::optional<QString> dueDate{};
    std::optional<QString> startDate{};
    bool isCompleted = false;
    std::optional<QDateTime> completedAt{};
    bool isLogged = false;
    bool isTrashed = false;
    std::optional<QString> trashedBatchId{};
    std::optional<CopyAttachmentsFromWire> copyAttachmentsFrom{};

    JsonObject toJson() const;

    bool operator==(const ProjectWritePayload&) const = default;
};

template <> struct JsonCodec<ProjectWritePayload> : PayloadObjectCodec<ProjectWritePayload> {};

} // namespace vorlenk
