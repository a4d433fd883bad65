// The window's focus ring: one ring in the accent around the control that holds the keyboard, above
// everything in the window, popups included, while the keyboard brought it there. Where it goes, how
// round and in which ink come from FocusRing. Layout and bindings only.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Item {
    id: layer
    parent: Overlay.overlay
    anchors.fill: parent
    // Above every popup of the window.
    z: 1000000

    FocusRing {
        id: ring
        objectName: "focus-ring"
        window: layer.Window.window
    }

    Rectangle {
        objectName: "focus-ring-frame"
        visible: ring.shown
        x: ring.frame.x
        y: ring.frame.y
        width: ring.frame.width
        height: ring.frame.height
        radius: ring.radius
        opacity: ring.opacity
        color: "transparent"
        border.width: ring.lineWidth
        border.color: ring.color
        Accessible.ignored: true
    }
}
