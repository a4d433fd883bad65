// The month calendar of the Forecast sidebar: month title with previous and next, weekday initials, six
// weeks of days and Clear. Clicks, Shift-clicks and drags pick the forecast's days; the calendar model
// decides every text, tint and pick.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Forecast

ColumnLayout {
    id: root
    required property ForecastCalendarModel calendar

    objectName: "forecast-calendar"
    spacing: 6
    Accessible.role: Accessible.Pane
    Accessible.name: calendar.monthTitle

    RowLayout {
        Layout.fillWidth: true
        ToolButton {
            objectName: "forecast-calendar-previous"
            Accessible.name: root.calendar.previousTitle
            ToolTip.visible: hovered
            ToolTip.text: root.calendar.previousTitle
            contentItem: SymbolIcon { name: "chevron.left"; size: 14; color: palette.windowText }
            onClicked: root.calendar.showPreviousMonth()
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.calendar.monthTitle
            font.weight: Font.DemiBold
        }
        ToolButton {
            objectName: "forecast-calendar-next"
            Accessible.name: root.calendar.nextTitle
            ToolTip.visible: hovered
            ToolTip.text: root.calendar.nextTitle
            contentItem: SymbolIcon { name: "chevron.right"; size: 14; color: palette.windowText }
            onClicked: root.calendar.showNextMonth()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: root.calendar.weekdays
            delegate: Label {
                textFormat: Text.PlainText
                required property string modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                font.pixelSize: 11
                opacity: 0.6
                Accessible.ignored: true
            }
        }
    }

    Item {
        id: grid
        Layout.fillWidth: true
        implicitHeight: weeks.implicitHeight

        Column {
            id: weeks
            width: parent.width
            spacing: 2
            Repeater {
                model: 6
                delegate: Row {
                    id: week
                    required property int index
                    readonly property int weekIndex: index
                    width: weeks.width
                    Repeater {
                        model: 7
                        delegate: Item {
                            id: cell
                            required property int index
                            readonly property int dayIndex: week.weekIndex * 7 + index
                            readonly property var day: root.calendar.days[dayIndex]
                            objectName: day ? day.identifier : ""
                            width: weeks.width / 7
                            height: 24
                            Accessible.role: Accessible.Button
                            Accessible.name: day ? day.accessibleName : ""
                            Accessible.selected: day ? day.selected : false
                            Accessible.onPressAction: root.calendar.clickDay(dayIndex, false)

                            // The tint, drawn as one piece: rounded where a run of picked days starts
                            // and ends, square where it goes on into the next day (the rounded end runs
                            // past the cell there and is clipped off).
                            Item {
                                anchors.fill: parent
                                clip: true
                                visible: cell.day && (cell.day.selected || cell.day.isToday)
                                opacity: cell.day && cell.day.selected ? 0.35 : 0.12
                                Behavior on opacity {
                                    NumberAnimation { duration: Interface.reduceMotion ? 0 : 150; easing.type: Easing.OutQuad }
                                }
                                Rectangle {
                                    readonly property bool squareLeading: cell.day && cell.day.selected && !cell.day.roundsLeading
                                    readonly property bool squareTrailing: cell.day && cell.day.selected && !cell.day.roundsTrailing
                                    x: squareLeading ? -radius : 0
                                    width: parent.width + (squareLeading ? radius : 0) + (squareTrailing ? radius : 0)
                                    height: parent.height
                                    radius: 4
                                    color: palette.highlight
                                }
                            }
                            Label {
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: cell.day ? cell.day.day : ""
                                opacity: cell.day && (cell.day.inMonth || cell.day.selected) ? 1 : 0.45
                            }
                            Rectangle {
                                objectName: cell.day ? cell.day.eventIdentifier : ""
                                visible: cell.day ? cell.day.hasEvents : false
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 2
                                width: 3
                                height: 3
                                radius: 1.5
                                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)
                            }
                        }
                    }
                }
            }
        }

        // Clicks pick a day; a drag that has moved 4 points picks the days from where it began.
        MouseArea {
            anchors.fill: parent
            // The wheel scrolls the sidebar the calendar stands in.
            onWheel: (wheel) => { wheel.accepted = false }
            property point start: Qt.point(0, 0)
            property bool dragging: false
            onPressed: (mouse) => {
                start = Qt.point(mouse.x, mouse.y)
                dragging = false
            }
            onPositionChanged: (mouse) => {
                if (!dragging && Math.hypot(mouse.x - start.x, mouse.y - start.y) < 4)
                    return
                dragging = true
                root.calendar.dragChanged(start.x, start.y, mouse.x, mouse.y, grid.width, grid.height)
            }
            onReleased: (mouse) => {
                if (dragging) {
                    root.calendar.dragEnded()
                } else {
                    root.calendar.clickAt(mouse.x, mouse.y, grid.width, grid.height,
                                          (mouse.modifiers & Qt.ShiftModifier) !== 0)
                }
                dragging = false
            }
        }
    }

    Button {
        objectName: "forecast-calendar-clear"
        Layout.alignment: Qt.AlignHCenter
        visible: root.calendar.clearShown
        flat: true
        text: root.calendar.clearTitle
        font.pixelSize: 12
        Accessible.name: text
        onClicked: root.calendar.clear()
    }
}
