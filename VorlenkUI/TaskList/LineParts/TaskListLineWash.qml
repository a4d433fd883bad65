// The wash over a line of a status group whose header would take the dragged tasks.
import QtQuick
import Vorlenk.TaskList

Rectangle {
    required property TaskListLine line
    objectName: "group-drop-wash"
    x: 2
    y: -1
    width: line.width - 4
    height: line.height + 2
    radius: 5
    visible: line.washed
    color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.1)
}
