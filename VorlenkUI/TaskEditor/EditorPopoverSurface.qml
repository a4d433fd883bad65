// The surface of one of the editor bar's popovers, under its button (`anchorItem`) while the window's
// popover is that button's kind (`kind`) for the editor's task: it holds that popover's content, so a
// click in it stays in it. The bar makes it when the popover opens and lets it go when it closes; a
// surface closed by the user hands the dismissal to the bar. Layout and bindings only.
import QtQuick
import Vorlenk.Design
import Vorlenk.RepeatEditor
import Vorlenk.TaskEditor

PickerSurface {
    id: surface
    required property EditorBar bar
    required property string kind
    // The window's editor popovers, whose content the surface shows for When, Deadline, Repeat and Options.
    required property EditorPopoverHost popovers

    objectName: "editor-popover-" + kind
    padding: 12
    // Opened by hand, since a popup closed by the user no longer follows a binding of its visibility.
    Component.onCompleted: {
        // The surface is read as a dialog named after the button that opened it.
        AccessibleParts.name(surface.contentItem ? surface.contentItem.parent : null,
                             surface.anchorItem ? surface.anchorItem.Accessible.name : "", surface)
        open()
    }
    onClosed: if (surface.bar && surface.bar.presentedKind === surface.kind) surface.bar.dismiss()
    contentItem: PickerScroll {
        EditorPopoverContent {
            bar: surface.bar
            kind: surface.kind
            presented: true
            popovers: surface.popovers
        }
    }
}
