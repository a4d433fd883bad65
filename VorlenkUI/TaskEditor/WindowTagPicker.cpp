#include "VorlenkUI/TaskEditor/WindowTagPicker.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Navigation/NavigationStore.h"

namespace vorlenk {

WindowTagPicker::WindowTagPicker(WorkspaceActions& actions, QObject* parent)
    : QObject(parent), actions_(actions) {
    connect(&actions_.navigation().presentation(), &PresentationStore::activePopoverChanged, this,
            &WindowTagPicker::follow);
    if (auto* navigation = dynamic_cast<NavigationStore*>(&actions_.navigation()))
        connect(navigation, &NavigationStore::expandedTaskIdChanged, this, &WindowTagPicker::follow);
    connect(&actions_.store(), &WorkspaceStore::snapshotChanged, this, [this] {
        if (picker_)
            picker_->storeChanged();
    });
    follow();
}

void WindowTagPicker::follow() {
    std::optional<EditorPopover> wanted = actions_.navigation().presentation().activePopover();
    // The editor's bar shows the tag popover of the task it edits.
    if (wanted && (wanted->kind != EditorPopover::Kind::tags ||
                   actions_.navigation().expandedTaskId() == wanted->anchorTaskId))
        wanted.reset();
    if (wanted == shown_)
        return;
    shown_ = wanted;
    if (picker_)
        picker_->deleteLater();
    picker_ = shown_ ? new TagPicker(actions_, shown_->targetIds, this) : nullptr;
    emit pickerChanged();
}

void WindowTagPicker::dismissed() {
    PresentationStore& presentation = actions_.navigation().presentation();
    if (shown_ && presentation.activePopover() == shown_)
        presentation.setActivePopover(std::nullopt);
}

} // namespace vorlenk
