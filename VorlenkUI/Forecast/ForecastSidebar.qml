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
    Accessible.role: Accessible.Pane
    Accessible.name: sidebar.sidebar.accessibleName

    // The sidebar is the window's sidebar column: it tells the window when it holds the keyboard, and
    // takes it into its list when the window moves the keyboard here.
    onActiveFocusChanged: sidebar.sidebar.keyboardFocused = activeFocus
    Connections {
        target: sidebar.sidebar
        function onKeyboardFocusedChanged() {
            if (sidebar.sidebar.keyboardFocused && !sidebar.activeFocus && sidebar.visible)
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

        Rectangle {
            anchors.fill: parent
            radius: 5
            visible: !!rowItem.line.selected
            color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.25)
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
                model: sidebar.sidebar.intervals
                delegate: SidebarRow {
                    required property var modelData
                    required property int index
                    line: modelData
                    padding: sidebar.sidebar.rowPadding
                    onClicked: sidebar.sidebar.selectInterval(index)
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
