/*
 * Maps badges to their texts and back through one table, so what encoding writes is exactly what
 * decoding accepts. Changing a text makes JSON written with the old one fail to decode.
 */
#include "VorlenkCore/Gtd/Ring/RingBadge.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr RawTable<RingBadge, 3> ringBadgeTexts{{
    {RingBadge::today, u"today"},
    {RingBadge::waiting, u"waiting"},
    {RingBadge::delegated, u"delegated"},
}};

} // namespace

QString toRaw(RingBadge badge) {
    return rawOf(ringBadgeTexts, badge);
}

std::optional<RingBadge> ringBadgeFromRaw(QStringView raw) {
    return fromRawOf(ringBadgeTexts, raw);
}

// The cast and the leading :: pick Qt's integer hash, which the overloads in this namespace would
// otherwise hide.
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
