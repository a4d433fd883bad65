#include "VorlenkCore/Gtd/Ring/RingBadge.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(RingBadge badge) {
    switch (badge) {
    case RingBadge::today:
        return QStringLiteral("today");
    case RingBadge::waiting:
        return QStringLiteral("waiting");
    case RingBadge::delegated:
        return QStringLiteral("delegated");
    }
    return {};
}

std::optional<RingBadge> ringBadgeFromRaw(QStringView raw) {
    for (const RingBadge badge : allRingBadges) {
        if (raw == toRaw(badge)) {
            return badge;
        }
    }
    return std::nullopt;
}

size_t qHash(RingBadge badge, size_t seed) {
    return ::qHash(int(badge), seed);
}

RingBadge JsonCodec<RingBadge>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto badge = ringBadgeFromRaw(text)) {
        return *badge;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a ring badge: %1").arg(text));
}

} // namespace vorlenk
