#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The record collections of the sync protocol. The raw text is the first path segment of a kind's
// routes; the declaration order is the order local changes are pushed in.
enum class EntityKind { areas, projects, tags, collections, tasks, reminders, recurrences, plans };

inline constexpr std::array<EntityKind, 8> allEntityKinds{
    EntityKind::areas, EntityKind::projects,  EntityKind::tags,        EntityKind::collections,
    EntityKind::tasks, EntityKind::reminders, EntityKind::recurrences, EntityKind::plans};

// "areas", "projects", … as the case names.
QString toRaw(EntityKind kind);
std::optional<EntityKind> entityKindFromRaw(QStringView raw);
size_t qHash(EntityKind kind, size_t seed = 0);

template <> struct JsonCodec<EntityKind> {
    static JsonValue encode(EntityKind kind) { return toRaw(kind); }
    static EntityKind decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
