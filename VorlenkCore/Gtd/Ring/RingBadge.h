#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The status badge drawn on a task's completion ring.
enum class RingBadge { today, waiting, delegated };

inline constexpr std::array<RingBadge, 3> allRingBadges{RingBadge::today, RingBadge::waiting,
                                                        RingBadge::delegated};

// The case name: "today", "waiting", "delegated".
QString toRaw(RingBadge badge);
// Exact, case-sensitive match of one of the three raw texts.
std::optional<RingBadge> ringBadgeFromRaw(QStringView raw);

size_t qHash(RingBadge badge, size_t seed = 0);

// One JSON string holding the raw text; any other text fails as invalid.
template <> struct JsonCodec<RingBadge> {
    static JsonValue encode(RingBadge badge) { return toRaw(badge); }
    static RingBadge decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
