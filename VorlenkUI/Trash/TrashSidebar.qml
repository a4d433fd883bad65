// The Trash view's sidebar column: the header with the view's title, how many items the Trash holds and
// how long they stay, then the time bands with their symbols and counts; choosing a band shows it. Up and
// down step through the bands.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Sidebar
import Vorlenk.Trash

ColumnLayout {
    id: column
    required property TrashSidebarModel sidebar
    readonly property color secondaryInk: Chrome.secondary
    readonly property color tertiaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                 palette.windowText.b, 0.4)

    objectName: "trash-sidebar"
    spacing: 0
    Accessible.role: Accessible.Pane
    Accessible.name: sidebar.title

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        spacing: 6
        RowLayout {
            spacing: 6
            PaintedIcon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                glyph: column.sidebar.glyph
                ink: palette.windowText
            }
            Label {
                textFormat: Text.PlainText
                text: column.sidebar.title
                font.pixelSize: Chrome.sidebarRow.pixelSize
            }
        }
        Label {
            objectName: "trash-count"
            textFormat: Text.PlainText
            text: column.sidebar.countText
            color: column.secondaryInk
            font.pixelSize: Chrome.footnote.pixelSize
        }
        Label {
            objectName: "trash-retention"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: column.sidebar.retentionText
            wrapMode: Text.WordWrap
            color: column.tertiaryInk
            font.pixelSize: Chrome.footnote.pixelSize
        }
    }

    ListView {
        id: bands
        objectName: "trash-bands"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        ScrollBar.vertical: ListScrollBar {}
        focus: true
        activeFocusOnTab: true
        model: column.sidebar.rows
        Accessible.role: Accessible.List
        Accessible.name: column.sidebar.title
        Keys.onUpPressed: column.sidebar.move(-1)
        Keys.onDownPressed: column.sidebar.move(1)

        // The band list is the window's sidebar column (the header above takes no keyboard): it tells
        // the window when it holds the keyboard, and takes it when the window moves the keyboard here.
        onActiveFocusChanged: column.sidebar.columnFocus.isFocused = activeFocus
        Connections {
            target: column.sidebar.columnFocus
            function onIsFocusedChanged() {
                if (column.sidebar.columnFocus.isFocused && !bands.activeFocus && column.visible)
                    bands.forceActiveFocus()
            }
        }

        delegate: Item {
            id: entry
            required property string lineId
            required property var line

            objectName: line.identifier
            width: ListView.view.width
            height: column.sidebar.rowHeight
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
                               bands.activeFocus ? 0.30 : 0.18)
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
                    ink: column.secondaryInk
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
                    bands.forceActiveFocus()
                    column.sidebar.choose(entry.lineId)
                }
            }
        }
    }
}
