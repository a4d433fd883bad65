#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// What a button of selection mode does to every selected task.
enum class BulkAction { complete, when, move, tags, flag, trash };

inline constexpr std::array<BulkAction, 6> allBulkActions{BulkAction::complete, BulkAction::when,
                                                          BulkAction::move,     BulkAction::tags,
                                                          BulkAction::flag,     BulkAction::trash};

// "complete", "when", "move", "tags", "flag", "trash".
QString toRaw(BulkAction action);
std::optional<BulkAction> bulkActionFromRaw(const QString& raw);

inline size_t qHash(BulkAction action, size_t seed = 0) {
    return static_cast<size_t>(action) ^ seed;
}

} // namespace vorlenk
