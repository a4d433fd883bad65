/*
 * Passes the window's key commands on to the shared stores' command layer, giving the keyboard
 * actions this window's page stores. Tag shortcuts are the exception: a sequence is matched here,
 * and tagMatcher_ keeps its progress from one press to the next.
 */
#include "VorlenkUI/Shell/Menus/WindowKeyCommands.h"

#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"

namespace vorlenk {

qsizetype WindowKeyCommands::targetTaskCount() {
    return qsizetype(stores_.actions().targetTasks().size());
}

void WindowKeyCommands::stepCompletion(bool down) {
    stores_.actions().completion().stepCompletion(down);
}

void WindowKeyCommands::newTask(NewTaskPlace place) {
    // A place other than siblingOfSelection counts as below the selection.
    stores_.actions().creation().newTask(place == NewTaskPlace::siblingOfSelection
                                             ? NewTaskPlacement{NewTaskPlacement::SiblingOfSelection{}}
                                             : NewTaskPlacement{NewTaskPlacement::BelowSelection{}});
}

void WindowKeyCommands::performVimAction(const VimAction& action) {
    stores_.actions().keyboard().performVimAction(action, pages_);
}

void WindowKeyCommands::moveSelection(const SelectionStep& step) {
    stores_.actions().keyboard().moveSelection(step, pages_);
}

// Returns whether the key was used up.
bool WindowKeyCommands::handleTagShortcut(QChar key, const QDateTime& now) {
    // Holding the shared pointer keeps this table alive until the match is done.
    const std::shared_ptr<const TagSequenceTable> table = stores_.tagShortcuts().table();
    // With no shortcuts defined, the matcher is not fed and the key stays free.
    if (table->isEmpty())
        return false;
    const TagSequenceMatcher::Step step = tagMatcher_.feed(key, *table, now);
    if (const auto* match = std::get_if<TagSequenceMatcher::Match>(&step)) {
        stores_.actions().tags().toggleTag(match->tagId);
        return true;
    }
    if (std::holds_alternative<TagSequenceMatcher::OpenPicker>(step)) {
        stores_.actions().tags().showTagPicker();
        return true;
    }
    // A key that leaves a sequence pending is used up too, though nothing has happened yet.
    return std::holds_alternative<TagSequenceMatcher::Pending>(step);
}

} // namespace vorlenk
