#pragma once

#include "VorlenkCore/Wire/Records/AttachmentWire.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A project as the server sends it. Every member but the id may be absent, and absence differs from
// every value (a missing list is not an empty one); day texts are carried unread.
struct ProjectWire {
    QString id{};
    std::optional<QString> name{};
    std::optional<QString> description{};
    std::optional<QString> notes{};
    std::optional<QString> areaId{};
    std::optional<QString> order{};
    std::optional<qint64> reviewInterval{};
    std::optional<QDateTime> lastReviewedAt{};
    std::optional<bool> isFlagged{};
    std::optional<QString> dueDate{};
    std::optional<QString> startDate{};
    std::optional<bool> isCompleted{};
    std::optional<QDateTime> completedAt{};
    std::optional<bool> isLogged{};
    std::optional<bool> isTrashed{};
    std::optional<QDateTime> trashedAt{};
    std::optional<QString> trashedBatchId{};
    std::optional<bool> isSomedayMaybe{};
    std::optional<std::vector<AttachmentWire>> attachments{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};

    static ProjectWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const ProjectWire&) const = default;
};

template <> struct JsonCodec<ProjectWire> : WireObjectCodec<ProjectWire> {};

} // namespace vorlenk
