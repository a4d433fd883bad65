// The Logbook page's sidebar column: the periods with their symbols and counts; choosing one narrows the
// page. Up and down step through the periods.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.LogbookReview
import Vorlenk.Sidebar

ListView {
    id: filters
    required property LogbookSidebarModel sidebar
    readonly property color secondaryInk: Chrome.secondary

    objectName: "logbook-filters"
    clip: true
    ScrollBar.vertical: ListScrollBar {}
    focus: true
    activeFocusOnTab: true
    model: sidebar.rows
    Accessible.role: Accessible.List
    Accessible.name: sidebar.accessibleName
    Keys.onUpPressed: sidebar.move(-1)
    Keys.onDownPressed: sidebar.move(1)

    // The sidebar is the window's sidebar column: it tells the window when it holds the keyboard, and
    // takes it into its list when the window moves the keyboard here.
    onActiveFocusChanged: filters.sidebar.columnFocus.isFocused = activeFocus
    Connections {
        target: filters.sidebar.columnFocus
        function onIsFocusedChanged() {
            if (filters.sidebar.columnFocus.isFocused && !filters.activeFocus && filters.visible)
                filters.forceActiveFocus()
        }
    }

    delegate: Item {
        id: entry
        required property string lineId
        required property var line

        objectName: line.identifier
        width: ListView.view.width
        height: filters.sidebar.rowHeight
        Accessible.role: Accessible.ListItem
        Accessible.name: line.accessibleName
        Accessible.selected: line.selected

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            radius: 5
            visible: entry.line.selected
            color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b,
                           filters.activeFocus ? 0.30 : 0.18)
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            PaintedIcon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                glyph: entry.line.glyph
                ink: filters.secondaryInk
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: entry.line.title
                elide: Text.ElideRight
            }
            SidebarCountPill {
                segments: entry.line.pill
                spoken: ""
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                filters.forceActiveFocus()
                filters.sidebar.choose(entry.lineId)
            }
        }
    }
}
