// The Forecast page's sidebar column: the start-date switch, Past, the month calendar, the presets with
// Extend by 1 Week, and Future. Layout and bindings only: the sidebar model decides every text, count,
// selection and what a click does.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Forecast
import Vorlenk.Sidebar

ScrollView {
    id: sidebar
    required property ForecastSidebarModel sidebar
    readonly property color secondaryInk: Chrome.secondary

    objectName: "forecast-sidebar"
    clip: true
    contentWidth: availableWidth
    // A sidebar taller than the window shows where it is cut, and scrolls.
    ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    readonly property DesktopWheel wheel: DesktopWheel { target: sidebar }

    readonly property Flickable scroller: contentItem as Flickable
    // The control that takes the keyboard is scrolled into sight.
    function reveal(item) {
        if (scroller === null)
            return
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        const bottom = top + item.height
        const room = scroller.height
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top - 8)
        else if (bottom > scroller.contentY + room)
            scroller.contentY = Math.min(scroller.contentHeight - room, bottom - room + 8)
    }
    function scrollBy(step) {
        if (scroller === null)
            return
        scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height,
                                                 scroller.contentY + step))
    }
    function holds(item) {
        for (let at = item; at !== null; at = at.parent)
            if (at === sidebar)
                return true
        return false
    }
    function focusInterval(index) {
        const row = intervalRows.itemAt(index)
        if (row !== null)
            row.forceActiveFocus(Qt.TabFocusReason)
    }
    // Up and Down step through the sidebar's controls, never out of it nor round from one end to the
    // other.
    function step(forward) {
        const from = Window.activeFocusItem
        if (from === null || scroller === null)
            return
        let next = from.nextItemInFocusChain(forward)
        // A control that is off takes no keyboard: the chain may still name it.
        for (let hops = 0; next !== null && next !== from && !(next.enabled && next.visible) && hops < 50; ++hops)
            next = next.nextItemInFocusChain(forward)
        if (next === null || next === from || !holds(next))
            return
        const fromY = from.mapToItem(scroller.contentItem, 0, 0).y
        const nextY = next.mapToItem(scroller.contentItem, 0, 0).y
        if (forward ? nextY < fromY : nextY > fromY)
            return
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    Connections {
        target: sidebar.Window.window
        function onActiveFocusItemChanged() {
            const focused = sidebar.Window.activeFocusItem
            if (focused !== null && focused !== sidebar && sidebar.holds(focused))
                sidebar.reveal(focused)
        }
    }
    // Keys the focused control leaves unused move through and scroll the sidebar.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Down)
            step(true)
        else if (event.key === Qt.Key_Up)
            step(false)
        else if (event.key === Qt.Key_PageDown)
            scrollBy(scroller.height * 0.9)
        else if (event.key === Qt.Key_PageUp)
            scrollBy(-scroller.height * 0.9)
        else if (event.key === Qt.Key_End)
            scrollBy(scroller.contentHeight)
        else if (event.key === Qt.Key_Home)
            scrollBy(-scroller.contentHeight)
        else
            return
        event.accepted = true
    }
    Accessible.role: Accessible.Pane
    Accessible.name: sidebar.sidebar.accessibleName

    // The sidebar is the window's sidebar column: it tells the window when it holds the keyboard, and
    // takes it into its list when the window moves the keyboard here.
    onActiveFocusChanged: sidebar.sidebar.columnFocus.isFocused = activeFocus
    Connections {
        target: sidebar.sidebar.columnFocus
        function onIsFocusedChanged() {
            if (sidebar.sidebar.columnFocus.isFocused && !sidebar.activeFocus && sidebar.visible)
                plotToggle.forceActiveFocus()
        }
    }

    // A Past or Future row, or a preset: its title (and symbol and count), chosen or not.
    component SidebarRow: Item {
        id: rowItem
        property var line: ({})
        property bool hasSymbol: false
        property real padding: 4
        property color ink: "grey"
        signal clicked()
        objectName: line.identifier || ""
        Layout.fillWidth: true
        implicitHeight: Math.max(18, rowLabel.implicitHeight) + 2 * padding
        Accessible.role: Accessible.Button
        Accessible.name: line.accessibleName || line.title || ""
        Accessible.selected: !!line.selected
        Accessible.onPressAction: rowItem.clicked()
        // Tab, or Up and Down from the control beside it, reaches a row; Space or Return chooses it.
        activeFocusOnTab: true
        Keys.onSpacePressed: rowItem.clicked()
        Keys.onReturnPressed: rowItem.clicked()
        Keys.onEnterPressed: rowItem.clicked()

        Rectangle {
            anchors.fill: parent
            radius: 5
            visible: !!rowItem.line.selected || rowItem.activeFocus
            color: rowItem.line.selected
                   ? Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.25)
                   : "transparent"
            border.width: rowItem.activeFocus ? 2 : 0
            border.color: palette.highlight
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            spacing: 8
            PaintedIcon {
                visible: rowItem.hasSymbol
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                glyph: rowItem.line.glyph || ""
                ink: rowItem.ink
            }
            Label {
                id: rowLabel
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: rowItem.line.title || ""
                font.pixelSize: Chrome.sidebarRow.pixelSize
                elide: Text.ElideRight
            }
            SidebarCountPill {
                visible: rowItem.hasSymbol
                segments: rowItem.line.pill || []
                spoken: ""
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: rowItem.clicked()
        }
    }

    ColumnLayout {
        width: sidebar.availableWidth
        spacing: 12

        Item { Layout.preferredHeight: 0 }

        CheckBox {
            id: plotToggle
            objectName: "forecast-plot-toggle"
            // A click switches it and leaves the keyboard where it was (the forecast's rows keep the
            // arrow keys); Tab still reaches it.
            focusPolicy: Qt.TabFocus
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            text: sidebar.sidebar.showStartDatesTitle
            checked: sidebar.sidebar.showsStartDates
            Accessible.name: text
            contentItem: Label {
                textFormat: Text.PlainText
                leftPadding: plotToggle.indicator.width + plotToggle.spacing
                text: plotToggle.text
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
            onToggled: sidebar.sidebar.setShowsStartDates(checked)
        }

        SidebarRow {
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            line: sidebar.sidebar.past
            hasSymbol: true
            padding: sidebar.sidebar.rowPadding
            ink: sidebar.secondaryInk
            onClicked: sidebar.sidebar.togglePast()
        }

        ForecastCalendar {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            calendar: sidebar.sidebar.calendar
        }

        ColumnLayout {
            objectName: "forecast-intervals"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 2
            Repeater {
                id: intervalRows
                model: sidebar.sidebar.intervals
                delegate: SidebarRow {
                    id: intervalRow
                    required property var modelData
                    required property int index
                    line: modelData
                    padding: sidebar.sidebar.rowPadding
                    onClicked: {
                        // The rows are made anew for the new choice: the keyboard stays on the one chosen.
                        const keyboard = intervalRow.activeFocus
                        const chosen = intervalRow.index
                        sidebar.sidebar.selectInterval(chosen)
                        if (keyboard)
                            Qt.callLater(sidebar.focusInterval, chosen)
                    }
                }
            }
        }

        Button {
            objectName: "forecast-extend"
            Layout.leftMargin: 12
            flat: true
            text: sidebar.sidebar.extendTitle
            enabled: sidebar.sidebar.canExtend
            font.pixelSize: Chrome.control.pixelSize
            Accessible.name: text
            onClicked: sidebar.sidebar.extend()
        }

        SidebarRow {
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            line: sidebar.sidebar.future
            hasSymbol: true
            padding: sidebar.sidebar.rowPadding
            ink: sidebar.secondaryInk
            onClicked: sidebar.sidebar.toggleFuture()
        }

        Item { Layout.preferredHeight: 0 }
    }
}
