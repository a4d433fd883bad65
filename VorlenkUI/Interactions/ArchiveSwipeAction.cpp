/*
 * Converts swipe actions to and from their raw text through one table, and chooses by archive kind
 * which actions each side of a row offers.
 */
#include "VorlenkUI/Interactions/ArchiveSwipeAction.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// Both conversions read this table, so a new action needs a row here and a larger size.
constexpr RawTable<ArchiveSwipeAction, 4> archiveSwipeActionTexts{{
    {ArchiveSwipeAction::putBack, u"putBack"},
    {ArchiveSwipeAction::moveToTrash, u"moveToTrash"},
    {ArchiveSwipeAction::restore, u"restore"},
    {ArchiveSwipeAction::deletePermanently, u"deletePermanently"},
}};

} // namespace

QString toRaw(ArchiveSwipeAction action) {
    return rawOf(archiveSwipeActionTexts, action);
}

std::optional<ArchiveSwipeAction> archiveSwipeActionFromRaw(const QString& raw) {
    return fromRawOf(archiveSwipeActionTexts, raw);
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
    // Built from the two sides so that it cannot drift from them: the Logbook gives putBack, then
    // moveToTrash.
    std::vector<ArchiveSwipeAction> actions = leading(kind);
    for (const ArchiveSwipeAction action : trailing(kind))
        actions.push_back(action);
    return actions;
}

} // namespace ArchiveSwipeActions

} // namespace vorlenk
