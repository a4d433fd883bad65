#pragma once

#include "VorlenkCore/Values/LexoRank.h"
#include "VorlenkCore/Wire/Sync/EntityKind.h"
#include "VorlenkCore/Wire/Sync/EntityPayload.h"

#include <QString>
#include <optional>

namespace vorlenk {

// One locally changed row waiting to reach the server: its kind and id, whether it goes as a delete,
// the row it depends on within its kind, its manual order, and the body to send.
struct PendingPush {
    EntityKind kind = EntityKind::tasks;
    QString id;
    bool isDelete = false;
    // The parent task of a task, the parent tag of a tag, the task of a reminder.
    std::optional<QString> parentId;
    // Tasks, projects and areas.
    std::optional<LexoRank> rank;
    // None for the deletes of the record kinds.
    std::optional<EntityPayload> payload;

    bool operator==(const PendingPush&) const = default;
};

size_t qHash(const PendingPush& push, size_t seed = 0);

} // namespace vorlenk
