// The schedule button of a task row, laid over the row (anchors.fill the row): it follows the pointer for
// TaskRowPopovers (which decides when the button shows) and sits in the gutter left of the row. The
// button, or the row's accessibility action, opens the start-date popover under it, which shows
// scheduleItem. What the popover holds is the host's. While something is dragged in the window
// (dragging) no button comes up. The other editor popovers of a row open in the window's popover layer.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.RowParts

Item {
    id: root
    required property TaskRowPopoversModel popovers
    // How far left of the row the button sits, and its height (TaskRowPopovers::gutterOffset and
    // buttonHeight for the row density).
    property real gutterOffset: -32
    property real buttonHeight: 20
    property real buttonWidth: 24
    property color secondaryInk: palette.windowText
    property color tertiaryInk: Qt.rgba(secondaryInk.r, secondaryInk.g, secondaryInk.b, 0.26)
    // What the start-date popover shows, laid into it while it is open.
    property Item scheduleItem: null
    property bool dragging: false
    // The row's part goes a turn after its task leaves the list; a row still on its way out keeps its
    // place without it.
    readonly property bool live: popovers !== null
    readonly property bool open: live && popovers.isScheduleOpen
    onDraggingChanged: if (live) popovers.setDragging(dragging)

    Accessible.role: Accessible.Row
    Accessible.name: live ? popovers.scheduleLabel : ""
    Accessible.onPressAction: if (live) popovers.openSchedule()

    onWidthChanged: if (live) popovers.setRowWidth(width)
    Component.onCompleted: {
        if (!live)
            return
        popovers.setRowWidth(width)
        popovers.setDragging(dragging)
    }
    Component.onDestruction: if (live) popovers.disappeared()

    HoverHandler {
        id: rowHover
        onPointChanged: if (hovered && root.live) root.popovers.pointerMoved(point.position.x)
        onHoveredChanged: if (!hovered && root.live) root.popovers.pointerLeft()
    }

    Item {
        id: slot
        x: root.gutterOffset
        anchors.verticalCenter: parent.verticalCenter
        width: root.buttonWidth
        height: root.buttonHeight

        AbstractButton {
            id: button
            objectName: "defer-widget"
            anchors.fill: parent
            opacity: root.live && root.popovers.buttonVisible ? 1 : 0
            visible: opacity > 0
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Button
            Accessible.name: root.live ? root.popovers.scheduleLabel : ""
            onClicked: if (root.live) root.popovers.openSchedule()
            Behavior on opacity { NumberAnimation { duration: Interface.smooth; easing.type: Easing.InOutQuad } }

            HoverHandler {
                id: buttonHover
                onHoveredChanged: if (root.live) root.popovers.setButtonHovered(hovered)
            }
            contentItem: Item {
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "sunrise"
                    size: 12
                    color: buttonHover.hovered || root.open ? root.secondaryInk : root.tertiaryInk
                }
            }
            background: Item {}
        }

        // The start-date popover's surface is made when it opens and goes when it closes: rows on screen
        // would otherwise each carry a popup that is almost never shown.
        // qmllint disable unqualified
        Loader {
            active: root.open
            sourceComponent: PickerSurface {
                id: schedule
                objectName: "schedule-popover"
                anchorItem: slot
                visible: root.open
                padding: 8
                onClosed: if (root.live) root.popovers.dismissSchedule()
                // The host's item is laid into the surface when it opens.
                onVisibleChanged: if (visible && root.scheduleItem) root.scheduleItem.parent = schedule.contentItem
                Component.onCompleted: if (visible && root.scheduleItem) root.scheduleItem.parent = schedule.contentItem
                contentItem: Item {
                    implicitWidth: root.scheduleItem ? root.scheduleItem.implicitWidth : 0
                    implicitHeight: root.scheduleItem ? root.scheduleItem.implicitHeight : 0
                    HoverHandler { onHoveredChanged: if (root.live) root.popovers.setPopoverHovered(hovered) }
                }
            }
        }
        // qmllint enable unqualified
    }
}
