#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// The record collections of the sync protocol; the raw text is also the first segment of a kind's
// record routes.
enum class EntityKind { areas, projects, tags, collections, tasks, reminders, recurrences, plans };

inline constexpr std::array<EntityKind, 8> allEntityKinds{
    EntityKind::areas, EntityKind::projects,  EntityKind::tags,        EntityKind::collections,
    EntityKind::tasks, EntityKind::reminders, EntityKind::recurrences, EntityKind::plans};
// The order in which local changes are pushed: parents before what refers to them.
inline constexpr std::array<EntityKind, 8> entityPushOrder = allEntityKinds;

QString toRaw(EntityKind kind);
std::optional<EntityKind> entityKindFromRaw(const QString& raw);

} // namespace vorlenk
