// The Forecast page's day strip: one cell per day with its weekday or month, number and marks; clicks,
// drags and the arrow keys pick days. Layout and bindings only: the strip model decides every text, mark
// and pick.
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
    Accessible.name: "forecast-timeline"
    onWidthChanged: strip.strip.setWidth(width)
    Component.onCompleted: {
        strip.strip.setWidth(width)
        scroller.centreToday()
    }
    onVisibleChanged: if (visible) scroller.centreToday()

    // Task rows dragged from the page's list: the pointer in window coordinates.
    function over(scenePoint: point): bool {
        const p = strip.mapFromItem(null, scenePoint.x, scenePoint.y)
        return strip.visible && strip.enabled && p.x >= 0 && p.y >= 0 && p.x < strip.width && p.y < strip.height
    }
    function hover(scenePoint: point, list: TaskListViewModel, rowId: string) {
        strip.strip.hoverTasks(row.mapFromItem(null, scenePoint.x, scenePoint.y).x)
    }
    function drop(scenePoint: point, list: TaskListViewModel, rowId: string): bool {
        return strip.strip.dropRow(list, rowId, row.mapFromItem(null, scenePoint.x, scenePoint.y).x)
    }
    function leave() { strip.strip.leaveTasks() }

    Keys.onLeftPressed: (event) => { event.accepted = strip.strip.moveKeyboard(-1) }
    Keys.onRightPressed: (event) => { event.accepted = strip.strip.moveKeyboard(1) }
    Keys.onReturnPressed: (event) => {
        event.accepted = strip.strip.activateKeyboard((event.modifiers & Qt.ShiftModifier) !== 0)
    }

    Rectangle {
        anchors.fill: parent
        color: palette.window
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: row.width
        contentHeight: height
        clip: true
        // Pointer drags pick days; the scroll bar and the wheel move the strip.
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
        WheelHandler {
            onWheel: (event) => {
                const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
                scroller.contentX = Math.max(0, Math.min(scroller.contentX - delta,
                                                         scroller.contentWidth - scroller.width))
            }
        }

        function centreToday() {
            const centre = strip.rowPadding + strip.strip.todayIndex * (strip.cellWidth + strip.cellSpacing)
                           + strip.cellWidth / 2
            contentX = Math.max(0, Math.min(centre - width / 2, contentWidth - width))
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
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.modelData.header
                            font.pixelSize: cell.modelData.monthStart ? 9 : 10
                            font.weight: cell.modelData.monthStart ? Font.DemiBold : Font.Normal
                            color: cell.modelData.monthStart ? palette.highlight : palette.windowText
                            opacity: cell.modelData.monthStart ? 1 : 0.6
                        }
                        Label {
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
