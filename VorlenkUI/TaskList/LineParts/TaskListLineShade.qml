// A line's slice of its project group's band. A slice that goes on into the next row keeps that edge
// square: its rounded shape reaches past the clip there.
import QtQuick
import Vorlenk.TaskList

Item {
    id: shade
    required property TaskListLine line
    objectName: "group-shade"
    clip: true
    x: line.entry.shadeSideInset
    y: line.entry.shadeTop
    width: line.width - 2 * line.entry.shadeSideInset
    height: line.height - line.entry.shadeTop
    readonly property real radius: Math.max(line.entry.shadeTopRadius, line.entry.shadeBottomRadius, 8)
    Rectangle {
        readonly property real above: shade.line.entry.shadeTopRadius === 0 ? shade.radius : 0
        readonly property real below: shade.line.entry.shadeBottomRadius === 0 ? shade.radius : 0
        y: -above
        width: shade.width
        height: shade.height + above + below
        radius: shade.radius
        color: Qt.rgba(shade.palette.highlight.r, shade.palette.highlight.g, shade.palette.highlight.b, 0.06)
    }
}
