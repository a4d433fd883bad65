// The Forecast page's day strip: one cell per day with its weekday or month, number and marks; clicks,
// drags and the arrow keys pick days. Too narrow for its days, it shows a window of whole cells between
// two arrows that page it. Layout and bindings only: the strip model decides every text, mark, pick and
// offset.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.Forecast
import Vorlenk.TaskList

ListDropPlace {
    id: strip
    required property ForecastTimelineStripModel strip
    readonly property real cellWidth: strip.strip.cellWidth
    readonly property real cellSpacing: strip.strip.cellSpacing
    readonly property real rowPadding: strip.strip.rowPadding

    objectName: "forecast-timeline"
    implicitHeight: row.implicitHeight + 8
    enabled: strip.strip.enabled
    opacity: strip.strip.enabled ? 1 : 0.4
    activeFocusOnTab: true
    Accessible.role: Accessible.List
    Accessible.name: strip.strip.accessibleName
    onWidthChanged: strip.strip.setWidth(width)
    Component.onCompleted: {
        strip.strip.setWidth(width)
        scroller.centreToday()
    }
    onVisibleChanged: if (visible) scroller.centreToday()
    // Once the strip knows its width it starts with today in view; after that a new width keeps the
    // first day shown.
    property bool placed: false
    Connections {
        target: strip.strip
        function onViewportChanged() {
            if (!strip.placed && strip.width > 0) {
                strip.placed = true
                scroller.centreToday()
            } else {
                scroller.contentX = strip.strip.snappedOffset(scroller.contentX)
            }
        }
    }

    // Task rows dragged from the page's list: the pointer in window coordinates, taken over the strip
    // while it is shown and enabled.
    function sceneArea(): rect {
        return strip.visible && strip.enabled ? strip.mapToItem(null, 0, 0, strip.width, strip.height)
                                              : Qt.rect(0, 0, 0, 0)
    }
    function hover(scenePoint: point, list: TaskListViewModel, rowId: string) {
        strip.strip.hoverTasks(row.mapFromItem(null, scenePoint.x, scenePoint.y).x)
    }
    function drop(scenePoint: point, list: TaskListViewModel, rowId: string): bool {
        return strip.strip.dropRow(list, rowId, row.mapFromItem(null, scenePoint.x, scenePoint.y).x)
    }
    function leave() { strip.strip.leaveTasks() }

    Keys.onLeftPressed: (event) => {
        event.accepted = strip.strip.moveKeyboard(-1)
        scroller.contentX = strip.strip.keyboardOffset(scroller.contentX)
    }
    Keys.onRightPressed: (event) => {
        event.accepted = strip.strip.moveKeyboard(1)
        scroller.contentX = strip.strip.keyboardOffset(scroller.contentX)
    }
    Keys.onReturnPressed: (event) => {
        event.accepted = strip.strip.activateKeyboard((event.modifiers & Qt.ShiftModifier) !== 0)
    }

    Rectangle {
        anchors.fill: parent
        color: palette.window
    }

    // The arrows page a strip that scrolls; the keyboard's own path is the arrow keys on the strip.
    component PageArrow: FlatButton {
        property int direction: 1
        y: Math.round((strip.height - height) / 2)
        width: strip.strip.arrowWidth
        leftPadding: (width - Chrome.control.pixelSize) / 2
        rightPadding: leftPadding
        visible: strip.strip.scrolls
        enabled: strip.strip.canPage(scroller.contentX, direction)
        focusPolicy: Qt.NoFocus
        symbol: direction < 0 ? "chevron.left" : "chevron.right"
        onClicked: scroller.contentX = strip.strip.pagedOffset(scroller.contentX, direction)
    }
    PageArrow {
        objectName: "forecast-timeline-earlier"
        x: 0
        direction: -1
        Accessible.name: strip.strip.earlierLabel
    }
    PageArrow {
        objectName: "forecast-timeline-later"
        x: strip.width - width
        direction: 1
        Accessible.name: strip.strip.laterLabel
    }

    Flickable {
        id: scroller
        objectName: "forecast-timeline-window"
        x: strip.strip.viewportX
        width: strip.strip.viewportWidth
        height: parent.height
        contentWidth: row.width
        contentHeight: height
        clip: true
        // Pointer drags pick days; the arrows and the wheel move the strip, a cell at a time.
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        WheelHandler {
            onWheel: (event) => {
                const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
                if (delta !== 0)
                    scroller.contentX = strip.strip.snappedOffset(scroller.contentX
                                                                  - (delta > 0 ? strip.cellWidth + strip.cellSpacing
                                                                               : -(strip.cellWidth + strip.cellSpacing)))
            }
        }

        function centreToday() {
            contentX = strip.strip.todayOffset()
        }

        Row {
            id: row
            objectName: "forecast-timeline-content"
            y: 4
            leftPadding: strip.rowPadding
            rightPadding: strip.rowPadding
            spacing: strip.cellSpacing

            Repeater {
                model: strip.strip.cells
                delegate: Rectangle {
                    id: cell
                    required property var modelData
                    required property int index
                    objectName: modelData.identifier
                    width: strip.cellWidth
                    height: cellColumn.implicitHeight + 8
                    radius: 5
                    color: modelData.inRange ? Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.3)
                           : modelData.isToday ? Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.12)
                           : "transparent"
                    border.width: modelData.keyboard ? 1.5 : 0
                    border.color: palette.highlight
                    Behavior on color {
                        ColorAnimation { duration: Interface.reduceMotion ? 0 : 150; easing.type: Easing.OutQuad }
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.accessibleName
                    Accessible.selected: modelData.inRange
                    Accessible.onPressAction: strip.strip.activate(index, false)

                    // The drop highlight while dragged tasks are over the day.
                    Rectangle {
                        anchors.fill: parent
                        radius: 5
                        color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.2)
                        opacity: strip.strip.dropIndex === cell.index ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: Interface.quick } }
                    }
                    Rectangle {
                        visible: cell.modelData.separator
                        x: -2
                        width: 1
                        height: parent.height
                        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.25)
                    }
                    Column {
                        id: cellColumn
                        anchors.centerIn: parent
                        spacing: 1
                        Label {
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.modelData.header
                            font.pixelSize: cell.modelData.monthStart ? 9 : 10
                            font.weight: cell.modelData.monthStart ? Font.DemiBold : Font.Normal
                            color: cell.modelData.monthStart ? palette.highlight : palette.windowText
                            opacity: cell.modelData.monthStart ? 1 : 0.6
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.modelData.day
                            font.pixelSize: 18
                            font.weight: Font.DemiBold
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 2
                            height: 5
                            Rectangle {
                                objectName: cell.modelData.ghost ? cell.modelData.ghostIdentifier : ""
                                width: 5
                                height: 5
                                radius: 2.5
                                color: cell.modelData.filled ? palette.highlight : "transparent"
                                border.width: cell.modelData.ghost ? 1 : 0
                                border.color: palette.highlight
                            }
                            Rectangle {
                                objectName: cell.modelData.eventIdentifier
                                visible: cell.modelData.events
                                width: 5
                                height: 5
                                radius: 2.5
                                color: "transparent"
                                border.width: 1
                                border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.5)
                            }
                        }
                    }
                }
            }
        }

        // A drag across the cells picks the days it crosses; one that moves less than 4 points is a click.
        MouseArea {
            width: row.width
            height: row.height + 8
            property real startX: 0
            property bool dragging: false
            property bool shift: false
            onPressed: (mouse) => {
                startX = mouse.x
                shift = (mouse.modifiers & Qt.ShiftModifier) !== 0
                dragging = false
                mouse.accepted = true
            }
            onPositionChanged: (mouse) => {
                if (!dragging && Math.abs(mouse.x - startX) < 4)
                    return
                dragging = true
                strip.strip.dragChanged(startX, mouse.x, shift)
            }
            onReleased: (mouse) => {
                if (dragging) {
                    strip.strip.dragEnded()
                } else {
                    strip.forceActiveFocus()
                    strip.strip.activateAt(mouse.x, (mouse.modifiers & Qt.ShiftModifier) !== 0)
                }
                dragging = false
            }
        }
    }
}
