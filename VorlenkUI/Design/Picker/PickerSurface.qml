// The one floating surface every picker opens in: an opaque rounded frame placed beside the control that
// opened it (`anchorItem`), in the window's appearance (its palette is the window's), faded in (not out). The host decides where it
// sits and when it ends; Escape closes it here. It is never larger than the window: content that may be
// taller scrolls in a PickerScroll. Layout and bindings only.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Popup {
    id: surface
    property Item anchorItem: null
    property int edge: PickerSurfaceHost.Bottom
    // A surface whose window grows to hold it (the quick-entry panel) is not ended by that growth.
    property bool staysWithWindow: false

    parent: Overlay.overlay
    x: host.origin.x
    y: host.origin.y
    width: host.maximumSize.width > 0 ? Math.min(implicitWidth, host.maximumSize.width) : implicitWidth
    height: host.maximumSize.height > 0 ? Math.min(implicitHeight, host.maximumSize.height) : implicitHeight
    padding: 0
    modal: false
    focus: true
    // Presses outside are the host's: it swallows the one on the opening control.
    closePolicy: Popup.CloseOnEscape

    PickerSurfaceHost {
        id: host
        anchor: surface.anchorItem
        edge: surface.edge
        staysWithWindow: surface.staysWithWindow
        surface: surface.background
        contentSize: Qt.size(surface.implicitWidth, surface.implicitHeight)
        shown: surface.visible
        onDismissed: surface.close()
    }

    background: Rectangle {
        objectName: "picker-surface"
        Accessible.role: Accessible.Dialog
        radius: host.cornerRadius
        color: host.material
        Rectangle {
            anchors.fill: parent
            radius: host.cornerRadius
            color: host.background
            border.width: 1
            border.color: host.border
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Interface.quick }
    }
    exit: null
}
