#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// Every command the application's menus offer, in catalogue order. The raw text is the case name.
// The runs showLists … showTrash and goInbox … goDelegated follow the order of the views and of the lists,
// so a view's or a list's command is found by its position.
enum class CommandID {
    newTask,
    newProject,
    newArea,
    newHeader,
    newTag,
    quickEntry,
    sweepCompleted,
    undo,
    redo,
    find,
    showLists,
    showTags,
    showForecast,
    showReview,
    showCollections,
    showLogbook,
    showTrash,
    goInbox,
    goToday,
    goUpcoming,
    goAnytime,
    goSomeday,
    goWaitingFor,
    goDelegated,
    previousView,
    nextView,
    goBack,
    goForward,
    toggleProjectDetails,
    collapseAll,
    expandAll,
    exitAreaFocus,
    complete,
    flag,
    edit,
    when,
    deadline,
    addTags,
    repeatTask,
    indent,
    outdent,
    addSubtask,
    delete_,
    showSubtasks,
    convertToProject,
    renameTag,
    moveTagToParent,
    setTagColour,
    deleteTag,
    newChildTag,
    goToTags,
    goToCollections,
    goToReview,
    goToLogbook,
    newCollection,
    editCollection,
    deleteCollection,
    markReviewed,
    nextReviewProject,
    previousReviewProject,
    restoreFromLogbook,
    restoreFromTrash,
    deletePermanently,
    emptyTrash,
    syncNow,
    account,
    downloadAttachments,
    keyboardShortcuts,
};

inline constexpr int commandCount = static_cast<int>(CommandID::keyboardShortcuts) + 1;

// Every command in catalogue order.
const std::array<CommandID, commandCount>& allCommandIDs();

// The case name ("newTask", "delete", "repeatTask"); a text naming no command reads as none.
QString toRaw(CommandID id);
std::optional<CommandID> commandIDFromRaw(const QString& raw);

// The menu title in the current language.
QString commandTitle(CommandID id);

inline size_t qHash(CommandID id, size_t seed = 0) {
    return static_cast<size_t>(id) ^ seed;
}

} // namespace vorlenk
