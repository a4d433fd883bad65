#include "VorlenkCore/Gtd/StatusGroupID.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(StatusGroupID group) {
    switch (group) {
    case StatusGroupID::active:
        return QStringLiteral("active");
    case StatusGroupID::upcoming:
        return QStringLiteral("upcoming");
    case StatusGroupID::someday:
        return QStringLiteral("someday");
    }
    return {};
}

std::optional<StatusGroupID> statusGroupIDFromRaw(QStringView raw) {
    for (const StatusGroupID group : allStatusGroupIDs) {
        if (raw == toRaw(group)) {
            return group;
        }
    }
    return std::nullopt;
}

size_t qHash(StatusGroupID group, size_t seed) {
    return ::qHash(int(group), seed);
}

StatusGroupID JsonCodec<StatusGroupID>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto group = statusGroupIDFromRaw(text)) {
        return *group;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a status group: %1").arg(text));
}

} // namespace vorlenk
