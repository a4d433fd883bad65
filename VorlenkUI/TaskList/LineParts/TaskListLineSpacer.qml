// The faint box that keeps a row's place while its task travels with a drag: the row's content goes
// meanwhile.
import QtQuick
import Vorlenk.Design
import Vorlenk.TaskList

Rectangle {
    required property TaskListLine line
    // Where the line's content stands: at the entry's inset, up to the line's trailing margin.
    readonly property real contentX: line.entry.leadingInset + line.entry.indent
    objectName: "drag-origin-spacer"
    x: contentX - 6
    width: line.width - 16 - contentX + 12
    y: line.topGap - 1.5
    height: line.contentHeight + 3
    radius: 8
    opacity: line.lifted ? 1 : 0
    visible: opacity > 0
    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06)
    border.width: 1
    border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.09)
    Behavior on opacity { NumberAnimation { duration: Interface.lift; easing.type: Easing.OutQuad } }
}
