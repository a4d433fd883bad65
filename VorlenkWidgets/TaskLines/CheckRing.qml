import QtQuick
import Vorlenk.Widgets

// The completion ring of a task line: a button on an open task of an interactive line, a plain glyph
// otherwise. A press shows the check at once; the host queues the check-off.
Item {
    id: ring
    required property WidgetWindow host
    required property var line
    objectName: "check-ring-" + line.id
    property bool pressedDone: false
    readonly property bool done: line.done || pressedDone
    implicitWidth: line.ringSize + 2
    implicitHeight: line.ringSize + 2
    activeFocusOnTab: line.ringButton
    Accessible.role: line.ringButton ? Accessible.Button : Accessible.Graphic
    Accessible.name: line.ringName
    Accessible.ignored: !line.ringButton
    Accessible.onPressAction: complete()

    function complete() {
        if (!ring.line.ringButton)
            return
        ring.pressedDone = true
        ring.host.widget.checkOff(ring.line.id)
    }

    WidgetSymbol {
        anchors.fill: parent
        name: ring.done ? "checkmark.circle.fill" : ring.line.ringSymbol
        color: ring.line.ringRed && !ring.done ? "#FF3B30" : Qt.rgba(ring.host.ink.r, ring.host.ink.g, ring.host.ink.b, 0.5)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: width / 2
        color: "transparent"
        border.color: ring.host.accent
        border.width: 1.5
        visible: ring.activeFocus
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -3
        enabled: ring.line.ringButton
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: ring.complete()
    }
    Keys.onSpacePressed: complete()
    Keys.onReturnPressed: complete()
}
