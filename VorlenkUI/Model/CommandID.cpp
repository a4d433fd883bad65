/*
 * Maps each command to its raw text and menu title through one constant table, in which a
 * command's enum value is its row number. toRaw and commandTitle index the table directly, while
 * commandIDFromRaw walks the list of all commands and compares raw texts. The rows must therefore
 * follow the enum's order exactly, and a new command needs its row at the same position as its
 * enumerator. Nothing here changes once built, so callers share the same data.
 */
#include "VorlenkUI/Model/CommandID.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {
namespace {

// One row of the table. The raw text repeats the enumerator's name, except that delete_ has
// "delete", a word C++ reserves.
struct CommandText {
    const char* raw;
    // Need not resemble the raw text: repeatTask has "command.repeat" and delete_ has
    // "command.moveToTrash".
    const char* titleKey;
    const char* title;
};

// In catalogue order. Some keys are shared with other screens: the view names, the undo names.
constexpr std::array<CommandText, commandCount> texts{{
    {"newTask", "command.newTask", "New Task"},
    {"newProject", "command.newProject", "New Project"},
    {"newArea", "command.newArea", "New Area"},
    {"newHeader", "command.newHeader", "New Header"},
    {"newTag", "command.newTag", "New Tag"},
    {"quickEntry", "command.quickEntry", "Quick Entry"},
    {"sweepCompleted", "command.sweepCompleted", "Sweep Completed to Logbook"},
    {"undo", "command.undo", "Undo"},
    {"redo", "command.redo", "Redo"},
    {"find", "command.find", "Find"},
    {"showLists", "view.lists", "Lists"},
    {"showTags", "view.tags", "Tags"},
    {"showForecast", "view.forecast", "Forecast"},
    {"showReview", "view.review", "Review"},
    {"showCollections", "view.collections", "Collections"},
    {"showLogbook", "view.logbook", "Logbook"},
    {"showTrash", "command.showTrash", "Show Trash"},
    {"goInbox", "command.goInbox", "Go to Inbox"},
    {"goToday", "command.goToday", "Go to Today"},
    {"goUpcoming", "command.goUpcoming", "Go to Upcoming"},
    {"goAnytime", "command.goAnytime", "Go to Anytime"},
    {"goSomeday", "command.goSomeday", "Go to Someday"},
    {"goWaitingFor", "command.goWaitingFor", "Go to Waiting For"},
    {"goDelegated", "command.goDelegated", "Go to Delegated"},
    {"previousView", "command.previousView", "Previous View"},
    {"nextView", "command.nextView", "Next View"},
    {"goBack", "command.goBack", "Back"},
    {"goForward", "command.goForward", "Forward"},
    {"toggleProjectDetails", "command.toggleProjectDetails", "Project Details"},
    {"collapseAll", "command.collapseAll", "Collapse All"},
    {"expandAll", "command.expandAll", "Expand All"},
    {"exitAreaFocus", "focus.exit", "Exit Area Focus"},
    {"complete", "command.complete", "Complete"},
    {"flag", "command.flag", "Flag"},
    {"edit", "command.edit", "Edit"},
    {"when", "command.when", "When\u2026"},
    {"deadline", "command.deadline", "Deadline\u2026"},
    {"addTags", "command.addTags", "Add Tags\u2026"},
    {"repeatTask", "command.repeat", "Repeat\u2026"},
    {"indent", "command.indent", "Indent"},
    {"outdent", "command.outdent", "Outdent"},
    {"addSubtask", "command.addSubtask", "Add Subtask"},
    {"delete", "command.moveToTrash", "Move to Trash"},
    {"showSubtasks", "command.showSubtasks", "Show Subtasks"},
    {"convertToProject", "command.convertToProject", "Convert to Project"},
    {"renameTag", "command.renameTag", "Rename"},
    {"moveTagToParent", "command.moveTagToParent", "Move to Parent"},
    {"setTagColour", "command.setTagColour", "Set Colour"},
    {"deleteTag", "command.deleteTag", "Delete Tag"},
    {"newChildTag", "command.newChildTag", "New Child Tag"},
    {"goToTags", "command.goToTags", "Go to Tags"},
    {"goToCollections", "command.goToCollections", "Go to Collections"},
    {"goToReview", "command.goToReview", "Go to Review"},
    {"goToLogbook", "command.goToLogbook", "Go to Logbook"},
    {"newCollection", "command.newCollection", "New Collection\u2026"},
    {"editCollection", "command.editCollection", "Edit Collection\u2026"},
    {"deleteCollection", "command.deleteCollection", "Delete Collection\u2026"},
    {"markReviewed", "command.markReviewed", "Mark as Reviewed"},
    {"nextReviewProject", "command.nextReviewProject", "Next Project"},
    {"previousReviewProject", "command.previousReviewProject", "Previous Project"},
    {"restoreFromLogbook", "command.restoreFromLogbook", "Restore to Live Work"},
    {"restoreFromTrash", "command.restoreFromTrash", "Restore"},
    {"deletePermanently", "command.deletePermanently", "Delete Permanently\u2026"},
    {"emptyTrash", "command.emptyTrash", "Empty Trash\u2026"},
    {"syncNow", "command.syncNow", "Sync Now"},
    {"account", "command.account", "Account\u2026"},
    {"downloadAttachments", "command.downloadAttachments", "Download All Attachments"},
    {"keyboardShortcuts", "command.keyboardShortcuts", "Keyboard Shortcuts"},
}};

// Finds the row by position without a range check, so id must be a declared enumerator: newTask is
// 0 and reads the first row, newTag is 4 and reads the fifth. The array's size comes from
// commandCount, so a surplus row does not compile, but a lacking one leaves null pointers in the
// last row.
const CommandText& text(CommandID id) {
    return texts[static_cast<size_t>(id)];
}

} // namespace

const std::array<CommandID, commandCount>& allCommandIDs() {
    // Built on the first call; later calls get a reference to the same array.
    static const std::array<CommandID, commandCount> all = [] {
        std::array<CommandID, commandCount> ids{};
        // Relies on the enumerators having no explicit values, so that they run from 0 without
        // gaps. commandCount is computed from keyboardShortcuts, which must stay the last one.
        for (int i = 0; i < commandCount; ++i)
            ids[static_cast<size_t>(i)] = static_cast<CommandID>(i);
        return ids;
    }();
    return all;
}

QString toRaw(CommandID id) {
    // The raw texts are plain ASCII, so Latin-1 reads them unchanged. Some titles hold an
    // ellipsis, which Latin-1 lacks.
    return QString::fromLatin1(text(id).raw);
}

std::optional<CommandID> commandIDFromRaw(const QString& raw) {
    // The comparison is exact and minds case: "newTask" is found, "newtask" is not. The first
    // match wins, so raw texts must stay unique.
    for (const CommandID id : allCommandIDs())
        if (raw == QLatin1String(text(id).raw))
            return id;
    return std::nullopt;
}

QString commandTitle(CommandID id) {
    return uiText(text(id).titleKey, text(id).title);
}

} // namespace vorlenk
