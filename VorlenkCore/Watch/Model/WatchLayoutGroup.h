#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// One group of the watch layout: shown first, shown second, or hidden.
enum class WatchLayoutGroup { primary, secondary, unused };

inline constexpr std::array<WatchLayoutGroup, 3> allWatchLayoutGroups{
    WatchLayoutGroup::primary, WatchLayoutGroup::secondary, WatchLayoutGroup::unused};

// "primary", "secondary", "unused".
QString toRaw(WatchLayoutGroup group);
// Exactly one of the three texts.
std::optional<WatchLayoutGroup> watchLayoutGroupFromRaw(QStringView raw);

} // namespace vorlenk
