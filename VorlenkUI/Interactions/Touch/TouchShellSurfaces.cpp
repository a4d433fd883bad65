#include "VorlenkUI/Interactions/Touch/TouchShellSurfaces.h"

namespace vorlenk {

TouchShellSurfaces::TouchShellSurfaces(CommandContext& actions, EditorNavigation& editor, QObject* parent)
    : QObject(parent), actions_(actions), editor_(editor) {
    connect(&editor_.presentation(), &PresentationStore::activePopoverChanged, this,
            &TouchShellSurfaces::sheetPopoverChanged);
}

std::optional<EditorPopover> TouchShellSurfaces::sheetPopover() const {
    const std::optional<EditorPopover>& active = editor_.presentation().activePopover();
    if (active && active->anchor == EditorPopover::Anchor::sheet)
        return active;
    return std::nullopt;
}

void TouchShellSurfaces::setSheetPopover(const std::optional<EditorPopover>& popover) {
    if (popover || !sheetPopover())
        return;
    editor_.presentation().setActivePopover(std::nullopt);
}

void TouchShellSurfaces::appear() {
    actions_.setUsesTouchSurfaces(true);
}

} // namespace vorlenk

#include "moc_TouchShellSurfaces.cpp"
