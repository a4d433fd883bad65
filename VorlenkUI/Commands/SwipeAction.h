#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// What a swipe on a task row of a touch surface does to that one task.
enum class SwipeAction { flag, move, open, dates, tags, trash };

inline constexpr std::array<SwipeAction, 6> allSwipeActions{SwipeAction::flag, SwipeAction::move,
                                                            SwipeAction::open, SwipeAction::dates,
                                                            SwipeAction::tags, SwipeAction::trash};

// "flag", "move", "open", "dates", "tags", "trash".
QString toRaw(SwipeAction action);
std::optional<SwipeAction> swipeActionFromRaw(const QString& raw);

inline size_t qHash(SwipeAction action, size_t seed = 0) {
    return static_cast<size_t>(action) ^ seed;
}

} // namespace vorlenk
