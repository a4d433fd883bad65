#pragma once

#include "VorlenkCore/Wire/Records/AreaWire.h"
#include "VorlenkCore/Wire/Records/CollectionWire.h"
#include "VorlenkCore/Wire/Records/PlanWire.h"
#include "VorlenkCore/Wire/Records/ProjectWire.h"
#include "VorlenkCore/Wire/Records/ReminderWire.h"
#include "VorlenkCore/Wire/Records/TagWire.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"
#include "VorlenkCore/Wire/Sync/EntityKind.h"

#include <variant>

namespace vorlenk {

// The server's copy of one record of a kind with generic routes, as a write or a fetch answers it. Each
// route decodes the wire of the kind it asked for and wraps it; there is no recurrence case.
struct EntityWire {
    // Alternatives in case order: task, project, area, tag, collection, reminder, plan.
    std::variant<TaskWire, ProjectWire, AreaWire, TagWire, CollectionWire, ReminderWire, PlanWire> value;

    EntityKind kind() const;
    // The held wire's id.
    const QString& id() const;

    bool operator==(const EntityWire&) const = default;
};

// The case and the id: wires equal by value hash alike.
size_t qHash(const EntityWire& wire, size_t seed = 0);

} // namespace vorlenk
