#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The three status groups of a status-grouped page, in display order.
enum class StatusGroupID { active, upcoming, someday };

inline constexpr std::array<StatusGroupID, 3> allStatusGroupIDs{
    StatusGroupID::active, StatusGroupID::upcoming, StatusGroupID::someday};

// "active", "upcoming", "someday".
QString toRaw(StatusGroupID group);
// Exact, case-sensitive match of one of the three raw texts.
std::optional<StatusGroupID> statusGroupIDFromRaw(QStringView raw);

size_t qHash(StatusGroupID group, size_t seed = 0);

template <> struct JsonCodec<StatusGroupID> {
    static JsonValue encode(StatusGroupID group) { return toRaw(group); }
    static StatusGroupID decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
