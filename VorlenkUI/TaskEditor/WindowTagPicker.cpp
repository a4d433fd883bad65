/*
 * Keeps one TagPicker in step with the window's active popover. Changes of the popover and of the
 * expanded task both lead to follow(), which works out the wanted popover afresh and replaces the
 * picker only when that differs from shown_. Store snapshots go straight to the current picker.
 */
#include "VorlenkUI/TaskEditor/WindowTagPicker.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"

namespace vorlenk {

WindowTagPicker::WindowTagPicker(CommandContext& context, TagCommands& tags, QObject* parent)
    : QObject(parent), context_(context), tags_(tags) {
    connect(&context_.editorNavigation().presentation(), &PresentationStore::activePopoverChanged, this,
            &WindowTagPicker::follow);
    connect(&context_.editorNavigation().editorChanges(), &EditorChanges::expandedTaskIdChanged, this,
            &WindowTagPicker::follow);
    connect(&context_.store(), &WorkspaceStore::snapshotChanged, this, [this] {
        if (picker_)
            picker_->storeChanged();
    });
    // Picks up a popover that was already open before the connections existed.
    follow();
}

void WindowTagPicker::follow() {
    std::optional<EditorPopover> wanted = context_.editorNavigation().presentation().activePopover();
    // The editor's bar shows the tag popover of the task it edits.
    if (wanted && (wanted->kind != EditorPopover::Kind::tags ||
                   context_.editorNavigation().expandedTaskId() == wanted->anchorTaskId))
        wanted.reset();
    // Both signals may report the same state; stopping here keeps the picker, and the search typed
    // in it, alive.
    if (wanted == shown_)
        return;
    shown_ = wanted;
    if (picker_)
        picker_->deleteLater();
    picker_ =
        shown_ ? new TagPicker(context_, tags_, shown_->targetIds, TagPicker::Ground::window, this) : nullptr;
    emit pickerChanged();
}

void WindowTagPicker::dismissed() {
    PresentationStore& presentation = context_.editorNavigation().presentation();
    // Clearing is left to the store, whose change signal brings follow() round to drop the picker.
    // A popover that has since replaced this one stays open.
    if (shown_ && presentation.activePopover() == shown_)
        presentation.setActivePopover(std::nullopt);
}

QString WindowTagPicker::title() {
    return uiText("editor.tags", "Tags");
}

} // namespace vorlenk

#include "moc_WindowTagPicker.cpp"
