#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vorlenk {

// The actions a swipe offers on a row of the Logbook or the Trash, for touch surfaces: the Logbook puts
// back or moves to the Trash, the Trash restores or deletes for good. The desktop's archive rows offer
// these through their context menus and the application menus instead.
enum class ArchiveSwipeAction { putBack, moveToTrash, restore, deletePermanently };
enum class ArchiveKind { logbook, trash };

inline constexpr std::array<ArchiveSwipeAction, 4> allArchiveSwipeActions{
    ArchiveSwipeAction::putBack, ArchiveSwipeAction::moveToTrash, ArchiveSwipeAction::restore,
    ArchiveSwipeAction::deletePermanently};

// "putBack", "moveToTrash", "restore", "deletePermanently"; any other text reads as none.
QString toRaw(ArchiveSwipeAction action);
std::optional<ArchiveSwipeAction> archiveSwipeActionFromRaw(const QString& raw);

inline size_t qHash(ArchiveSwipeAction action, size_t seed = 0) {
    return static_cast<size_t>(action) ^ seed;
}

namespace ArchiveSwipeActions {
// Logbook: put back | move to trash; Trash: restore | delete permanently.
std::vector<ArchiveSwipeAction> leading(ArchiveKind kind);
std::vector<ArchiveSwipeAction> trailing(ArchiveKind kind);
// The leading actions, then the trailing ones.
std::vector<ArchiveSwipeAction> all(ArchiveKind kind);
} // namespace ArchiveSwipeActions

} // namespace vorlenk
