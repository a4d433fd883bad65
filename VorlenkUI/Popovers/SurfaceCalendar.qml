// The month calendar a day is picked from: the month title with the previous, this-month and next
// buttons, the weekday initials and six weeks of day cells, with the neighbouring months left and right
// of the grid for slides. Wheel and trackpad scrolling over it go to the model and are claimed here, so
// nothing around the calendar scrolls. Layout, bindings and the slide animation only; every rule (the
// cells, their states, when a slide starts and what its end does) is the model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Popovers

ColumnLayout {
    id: root
    required property SurfaceCalendarModel model
    objectName: "date-calendar"
    spacing: 6

    Accessible.role: Accessible.Grouping
    Accessible.name: model.accessibleName
    Accessible.description: model.title

    // The settle offset as drawn: follows the model at once, except while a slide animates it.
    property real shownSettle: 0
    property int slideGeneration: 0
    NumberAnimation {
        id: slide
        target: root
        property: "shownSettle"
        easing.type: Easing.OutCubic
        onFinished: root.model.slideFinished(root.slideGeneration)
    }
    Connections {
        target: root.model
        function onSlideStarted(generation, to, durationMs) {
            slide.stop()
            root.slideGeneration = generation
            slide.from = root.shownSettle
            slide.to = to
            slide.duration = durationMs
            slide.start()
        }
        function onOffsetChanged() {
            if (!root.model.isSliding) {
                slide.stop()
                root.shownSettle = root.model.settle
            }
        }
    }

    component HeaderButton: AbstractButton {
        id: headerButton
        property string symbol
        property real symbolSize: 10
        implicitWidth: 22
        implicitHeight: 20
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        contentItem: Item {
            SymbolIcon {
                anchors.centerIn: parent
                name: headerButton.symbol
                size: headerButton.symbolSize
                color: palette.windowText
                opacity: 0.6
            }
        }
        background: Item {}
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            objectName: "date-calendar-title"
            textFormat: Text.PlainText
            Layout.leftMargin: 6
            text: root.model.title
            font.weight: Font.DemiBold
        }
        Item { Layout.fillWidth: true }
        HeaderButton {
            objectName: "date-previous-month"
            symbol: "chevron.left"
            text: root.model.previousLabel
            onClicked: root.model.step(-1)
        }
        HeaderButton {
            objectName: "date-this-month"
            symbol: "circle.fill"
            symbolSize: 6
            text: root.model.thisMonthLabel
            onClicked: root.model.step(root.model.monthsToToday())
        }
        HeaderButton {
            objectName: "date-next-month"
            symbol: "chevron.right"
            text: root.model.nextLabel
            onClicked: root.model.step(1)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: root.model.weekdaySymbols
            delegate: Label {
                textFormat: Text.PlainText
                required property string modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                font.pixelSize: Chrome.caption.pixelSize
                font.weight: Font.DemiBold
                opacity: 0.6
                Accessible.ignored: true
            }
        }
    }

    component Month: Column {
        id: month
        property var cells: []
        property bool live: false
        spacing: 2
        Repeater {
            model: 6
            delegate: Row {
                id: weekRow
                required property int index
                readonly property int rowIndex: index
                Repeater {
                    model: 7
                    delegate: AbstractButton {
                        id: cell
                        required property int index
                        readonly property var day: month.cells[weekRow.rowIndex * 7 + cell.index] || ({})
                        readonly property bool isHovered: root.model.hovered === day.day
                        readonly property string dayText: day.day || ""
                        objectName: month.live ? "date-day" : ""
                        width: area.width / 7
                        height: 26
                        focusPolicy: Qt.NoFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: day.accessibleName || ""
                        Accessible.selected: day.isSelected === true
                        // The keys walk the cells from the control that opened the calendar, which keeps
                        // the keyboard; the cell they stand on reads as focused.
                        Accessible.focusable: true
                        Accessible.focused: day.isKeyed === true
                        onClicked: root.model.pick(day.day)
                        HoverHandler {
                            onHoveredChanged: root.model.hover(cell.day.day, hovered)
                        }
                        background: Rectangle {
                            radius: 6
                            border.width: cell.day.isKeyed ? 2 : 0
                            border.color: palette.highlight
                            color: cell.day.isSelected ? Qt.rgba(palette.highlight.r, palette.highlight.g,
                                                                  palette.highlight.b, 0.85)
                                 : cell.isHovered ? PickerSurfaceInk.hoverFill : "transparent"
                        }
                        contentItem: Label {
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: cell.day.label || ""
                            font.weight: cell.day.isSelected || cell.day.isToday ? Font.DemiBold : Font.Normal
                            color: cell.day.isSelected ? "white" : cell.day.isToday ? palette.highlight
                                                                                    : palette.windowText
                            opacity: cell.day.isSelected || cell.day.inMonth ? 1 : 0.35
                        }
                    }
                }
            }
        }
    }

    Item {
        id: area
        Layout.fillWidth: true
        implicitWidth: 7 * 36
        implicitHeight: 6 * 26 + 5 * 2
        clip: true
        onWidthChanged: root.model.setWidth(width)
        Component.onCompleted: root.model.setWidth(width)

        // Claims every wheel and trackpad event over the calendar; clicks pass through to the cells.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (wheel) => {
                const precise = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0
                const dx = precise ? wheel.pixelDelta.x : wheel.angleDelta.x
                const dy = precise ? wheel.pixelDelta.y : wheel.angleDelta.y
                root.model.scrolled(dx, dy, precise, wheel.phase === undefined ? 0 : wheel.phase)
                wheel.accepted = true
            }
        }

        Item {
            x: root.model.drag + root.shownSettle
            width: area.width
            height: area.height
            Month {
                x: -area.width
                cells: root.model.previousCells
                visible: cells.length > 0
            }
            Month {
                live: true
                cells: root.model.cells
            }
            Month {
                x: area.width
                cells: root.model.nextCells
                visible: cells.length > 0
            }
        }
    }
}
