#pragma once

#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"

#include <QObject>
#include <optional>

namespace vorlenk {

// What a window run as a touch shell adds around its content, as far as it is more than layout: the
// sheet in which editor popovers anchored as sheets are shown, and the switch that puts the command layer
// into its touch behaviour once the content is on screen (undo toasts after bulk actions, moves and
// trashing, project details as a sheet). The sheet shows only a sheet-anchored popover, so a popover
// opened from a row or a gutter button never turns into a sheet, and closing the sheet closes only such
// a popover. The desktop window shows its popovers beside their rows and never makes this, so its
// command layer keeps the desktop behaviour. Main thread only.
class TouchShellSurfaces : public QObject {
    Q_OBJECT

public:
    TouchShellSurfaces(CommandContext& actions, EditorNavigation& editor, QObject* parent = nullptr);

    // The active popover when it is anchored as a sheet; none otherwise.
    std::optional<EditorPopover> sheetPopover() const;
    // None (the sheet was closed) closes a sheet-anchored popover and leaves any other; a popover is
    // ignored: popovers open through the command layer.
    void setSheetPopover(const std::optional<EditorPopover>& popover);

    // The content came on screen: the command layer takes its touch behaviour, for good.
    void appear();

signals:
    void sheetPopoverChanged();

private:
    CommandContext& actions_;
    EditorNavigation& editor_;
};

} // namespace vorlenk
