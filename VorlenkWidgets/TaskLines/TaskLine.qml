import QtQuick
import Vorlenk.Widgets

// One task: the ring, then the flag, the title and, outside compact lines, the context. On an
// interactive line the text opens the task.
Item {
    id: taskLine
    required property WidgetWindow host
    required property var line
    implicitHeight: line.height
    readonly property real titleHeight: line.context !== "" ? line.height - taskLine.host.metrics.captionLine : line.height

    CheckRing {
        id: ring
        host: taskLine.host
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
        Accessible.onPressAction: taskLine.host.widget.open(taskLine.line.link)
        Keys.onReturnPressed: taskLine.host.widget.open(taskLine.line.link)

        Row {
            id: titleRow
            width: parent.width
            height: taskLine.titleHeight
            spacing: 3
            WidgetSymbol {
                visible: taskLine.line.flagged
                anchors.verticalCenter: parent.verticalCenter
                width: taskLine.host.metrics.caption
                height: taskLine.host.metrics.caption
                name: "flag.fill"
                color: "#FF9500"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (taskLine.line.flagged ? taskLine.host.metrics.caption + 3 : 0)
                text: taskLine.line.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: taskLine.line.compact ? taskLine.host.metrics.callout : taskLine.host.metrics.body
                font.strikeout: taskLine.line.done || ring.pressedDone
                color: taskLine.line.done || ring.pressedDone ? Qt.rgba(taskLine.host.ink.r, taskLine.host.ink.g, taskLine.host.ink.b, 0.55) : taskLine.host.ink
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.top: titleRow.bottom
            visible: taskLine.line.context !== ""
            width: parent.width
            height: taskLine.host.metrics.captionLine
            text: taskLine.line.context
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: taskLine.host.metrics.caption
            color: Qt.rgba(taskLine.host.ink.r, taskLine.host.ink.g, taskLine.host.ink.b, 0.55)
        }
        MouseArea {
            anchors.fill: parent
            enabled: taskLine.line.link !== ""
            onClicked: taskLine.host.widget.open(taskLine.line.link)
        }
    }
}
