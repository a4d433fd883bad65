// A selected line's tint, under its content.
import QtQuick
import Vorlenk.TaskList

Rectangle {
    required property TaskListLine line
    x: 8
    y: line.topGap
    width: line.width - 16
    height: line.contentHeight
    radius: 5
    color: line.list.selectionFill(true, Window.active, palette.highlight, palette.windowText)
}
