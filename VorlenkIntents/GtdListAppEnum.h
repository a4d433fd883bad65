#pragma once

#include "VorlenkCore/Values/GtdList.h"

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// The GTD lists as automation names them: "inbox", "today", "upcoming", "anytime", "someday", "waiting",
// "delegated" (not the stored names), each standing for the list in the same position.
enum class GtdListAppEnum { inbox, today, upcoming, anytime, someday, waiting, delegated };

inline constexpr std::array<GtdListAppEnum, 7> allGtdListAppEnums{
    GtdListAppEnum::inbox,   GtdListAppEnum::today,   GtdListAppEnum::upcoming, GtdListAppEnum::anytime,
    GtdListAppEnum::someday, GtdListAppEnum::waiting, GtdListAppEnum::delegated};

QString toRaw(GtdListAppEnum list);
// Exactly one of the seven raw texts.
std::optional<GtdListAppEnum> gtdListAppEnumFromRaw(const QString& raw);
QString displayName(GtdListAppEnum list);
GtdList gtdList(GtdListAppEnum list);

} // namespace vorlenk
