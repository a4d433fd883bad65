#pragma once

#include "VorlenkCore/Wire/Records/AreaWritePayload.h"
#include "VorlenkCore/Wire/Records/CollectionWritePayload.h"
#include "VorlenkCore/Wire/Records/PlanWritePayload.h"
#include "VorlenkCore/Wire/Records/ProjectWritePayload.h"
#include "VorlenkCore/Wire/Records/ReminderWritePayload.h"
#include "VorlenkCore/Wire/Records/TagWritePayload.h"
#include "VorlenkCore/Wire/Records/TaskWritePayload.h"
#include "VorlenkCore/Wire/Sync/EntityKind.h"
#include "VorlenkCore/Wire/Sync/RecurrenceWriteBody.h"

#include <variant>

namespace vorlenk {

// The write body of one record of any synced kind. It is sent as the held payload's object alone: the
// kind travels in the route. Payloads of different kinds are never equal.
struct EntityPayload {
    // Alternatives in case order: task, project, area, tag, collection, reminder, recurrence, plan.
    std::variant<TaskWritePayload, ProjectWritePayload, AreaWritePayload, TagWritePayload,
                 CollectionWritePayload, ReminderWritePayload, RecurrenceWriteBody, PlanWritePayload>
        value;

    EntityKind kind() const;
    // Throws JsonError when a number in the payload is not finite.
    JsonObject toJson() const;

    bool operator==(const EntityPayload&) const = default;
};

// The case and the payload's body, so payloads equal by value hash alike.
size_t qHash(const EntityPayload& payload, size_t seed = 0);

template <> struct JsonCodec<EntityPayload> : PayloadObjectCodec<EntityPayload> {};

} // namespace vorlenk
