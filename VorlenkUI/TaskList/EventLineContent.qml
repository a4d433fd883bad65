// A calendar event under its section's header, one line of the section's tinted block of events: the
// calendar's colour, the title and the time; or the line counting the events left out.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.TaskList

Item {
    id: eventLine
    required property TaskListLine line
    // The event's own values: this view reads the entry's map.
    readonly property var event: line.entry.fields
    objectName: eventLine.event.identifier
    readonly property string place: eventLine.event.blockPlace
    readonly property bool opensBlock: place === "first" || place === "only"
    readonly property bool closesBlock: place === "last" || place === "only"
    readonly property bool opens: eventLine.event.more === undefined
    implicitHeight: eventRow.implicitHeight + (opensBlock ? 4 : 1) + (closesBlock ? 4 : 1)
                    + (closesBlock ? 6 : 0)
    Accessible.role: opens ? Accessible.Button : Accessible.StaticText
    Accessible.name: line.entry.accessibleName
    Accessible.onPressAction: if (opens) line.list.openEvent(line.rowId)
    activeFocusOnTab: opens
    Keys.onReturnPressed: line.list.openEvent(line.rowId)
    Keys.onSpacePressed: line.list.openEvent(line.rowId)

    // A click anywhere on an event's line hands the event to its page; the count line is text.
    MouseArea {
        anchors.fill: parent
        anchors.bottomMargin: eventLine.closesBlock ? 6 : 0
        enabled: eventLine.opens
        onClicked: eventLine.line.list.openEvent(eventLine.line.rowId)
    }

    // The block's warm grey ground, rounded at its top and bottom.
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: eventLine.closesBlock ? 6 : 0
        anchors.topMargin: eventLine.opensBlock ? 0 : -6
        anchors.rightMargin: 8
        radius: 6
        color: Qt.rgba(0.6, 0.54, 0.47, 0.1)
        z: -1
    }
    RowLayout {
        id: eventRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 16
        y: eventLine.opensBlock ? 4 : 1
        spacing: 6
        Rectangle {
            visible: eventLine.event.more === undefined
            Layout.preferredWidth: 3
            Layout.preferredHeight: 12
            radius: 1.5
            color: eventLine.event.color !== undefined ? eventLine.event.color : "grey"
        }
        Label {
            Layout.fillWidth: true
            text: eventLine.event.more !== undefined ? eventLine.event.more : eventLine.event.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: eventLine.event.more !== undefined ? eventLine.event.timeSize : eventLine.event.titleSize
            opacity: eventLine.event.more !== undefined ? 0.55 : 1
        }
        Label {
            textFormat: Text.PlainText
            visible: eventLine.event.more === undefined
            Layout.leftMargin: 8
            text: eventLine.event.timeText !== undefined ? eventLine.event.timeText : ""
            font.pixelSize: eventLine.event.timeSize
            color: Chrome.detailInk
        }
    }
}
