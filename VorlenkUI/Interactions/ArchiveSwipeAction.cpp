#include "VorlenkUI/Interactions/ArchiveSwipeAction.h"

namespace vorlenk {

QString toRaw(ArchiveSwipeAction action) {
    switch (action) {
    case ArchiveSwipeAction::putBack:
        return QStringLiteral("putBack");
    case ArchiveSwipeAction::moveToTrash:
        return QStringLiteral("moveToTrash");
    case ArchiveSwipeAction::restore:
        return QStringLiteral("restore");
    case ArchiveSwipeAction::deletePermanently:
        return QStringLiteral("deletePermanently");
    }
    return {};
}

std::optional<ArchiveSwipeAction> archiveSwipeActionFromRaw(const QString& raw) {
    for (const ArchiveSwipeAction action : allArchiveSwipeActions)
        if (toRaw(action) == raw)
            return action;
    return std::nullopt;
}

namespace ArchiveSwipeActions {

std::vector<ArchiveSwipeAction> leading(ArchiveKind kind) {
    return {kind == ArchiveKind::logbook ? ArchiveSwipeAction::putBack : ArchiveSwipeAction::restore};
}

std::vector<ArchiveSwipeAction> trailing(ArchiveKind kind) {
    return {kind == ArchiveKind::logbook ? ArchiveSwipeAction::moveToTrash
                                         : ArchiveSwipeAction::deletePermanently};
}

std::vector<ArchiveSwipeAction> all(ArchiveKind kind) {
    std::vector<ArchiveSwipeAction> actions = leading(kind);
    for (const ArchiveSwipeAction action : trailing(kind))
        actions.push_back(action);
    return actions;
}

} // namespace ArchiveSwipeActions

} // namespace vorlenk
