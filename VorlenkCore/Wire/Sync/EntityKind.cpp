#include "VorlenkCore/Wire/Sync/EntityKind.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(EntityKind kind) {
    switch (kind) {
    case EntityKind::areas:
        return QStringLiteral("areas");
    case EntityKind::projects:
        return QStringLiteral("projects");
    case EntityKind::tags:
        return QStringLiteral("tags");
    case EntityKind::collections:
        return QStringLiteral("collections");
    case EntityKind::tasks:
        return QStringLiteral("tasks");
    case EntityKind::reminders:
        return QStringLiteral("reminders");
    case EntityKind::recurrences:
        return QStringLiteral("recurrences");
    case EntityKind::plans:
        return QStringLiteral("plans");
    }
    return {};
}

std::optional<EntityKind> entityKindFromRaw(QStringView raw) {
    for (const EntityKind kind : allEntityKinds) {
        if (raw == toRaw(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

size_t qHash(EntityKind kind, size_t seed) {
    return qHashMulti(seed, static_cast<int>(kind));
}

EntityKind JsonCodec<EntityKind>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (auto kind = entityKindFromRaw(text)) {
        return *kind;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not an entity kind: ") + text);
}

} // namespace vorlenk
