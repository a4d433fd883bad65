import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// One task: the ring, then the flag, the title and, outside compact lines, the context. On an
// interactive line the text opens the task.
Item {
    id: taskLine
    required property var line
    implicitHeight: line.height
    readonly property real titleHeight: line.context !== "" ? line.height - metrics.captionLine : line.height

    CheckRing {
        id: ring
        line: taskLine.line
        x: 0
        y: (taskLine.titleHeight - height) / 2
    }
    Item {
        id: text
        anchors.left: ring.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        height: taskLine.height
        activeFocusOnTab: taskLine.line.link !== ""
        Accessible.role: Accessible.Link
        Accessible.name: taskLine.line.title
        Accessible.onPressAction: widget.open(taskLine.line.link)
        Keys.onReturnPressed: widget.open(taskLine.line.link)

        Row {
            id: titleRow
            width: parent.width
            height: taskLine.titleHeight
            spacing: 3
            WidgetSymbol {
                visible: taskLine.line.flagged
                anchors.verticalCenter: parent.verticalCenter
                width: metrics.caption
                height: metrics.caption
                name: "flag.fill"
                color: "#FF9500"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (taskLine.line.flagged ? metrics.caption + 3 : 0)
                text: taskLine.line.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: taskLine.line.compact ? metrics.callout : metrics.body
                font.strikeout: taskLine.line.done || ring.pressedDone
                color: taskLine.line.done || ring.pressedDone ? Qt.rgba(ink.r, ink.g, ink.b, 0.55) : ink
            }
        }
        Text {
            anchors.top: titleRow.bottom
            visible: taskLine.line.context !== ""
            width: parent.width
            height: metrics.captionLine
            text: taskLine.line.context
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: metrics.caption
            color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
        }
        MouseArea {
            anchors.fill: parent
            enabled: taskLine.line.link !== ""
            onClicked: widget.open(taskLine.line.link)
        }
    }
}
