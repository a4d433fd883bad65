// A projected occurrence of a repeating series: a faded row with an empty ring column, the title with the
// repeat glyph and the series rhythm beneath. A click opens the occurrence menu (GhostMenu); Skip and
// Move… show while the pointer is over the row or the menu is open. `row` is GhostRowModel::toVariant.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.ListMenus
import Vorlenk.RowParts

Item {
    id: root
    property var row: ({})
    required property GhostMenu menu
    property color secondaryInk: palette.windowText
    // What the menu's move and repeat editor pages show, made by the list that holds the row.
    property Component repeatEditor: null
    property Component moveCalendar: null

    readonly property bool hovered: hover.hovered
    objectName: "ghost-row"
    implicitHeight: line.implicitHeight + 2 * row.verticalPadding
    implicitWidth: line.implicitWidth

    HoverHandler { id: hover }

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.topMargin: root.row.verticalPadding
        anchors.bottomMargin: root.row.verticalPadding
        spacing: root.row.spacing

        AbstractButton {
            id: main
            Layout.fillWidth: true
            opacity: root.row.mainOpacity
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: root.row.label
            Accessible.description: root.row.hint
            onClicked: root.menu.open()
            Keys.onSpacePressed: root.menu.open()
            background: Item {}
            contentItem: RowLayout {
                spacing: root.row.spacing
                Item {
                    Layout.preferredWidth: root.row.ringColumn
                    Layout.preferredHeight: root.row.ringColumn
                }
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true
                    RowLayout {
                        spacing: 6
                        Text {
                            objectName: "ghost-title"
                            Layout.fillWidth: true
                            text: root.row.title
                            textFormat: Text.PlainText
                            font.pixelSize: root.row.titleSize
                            color: Qt.rgba(root.secondaryInk.r, root.secondaryInk.g, root.secondaryInk.b, 0.55)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        SymbolIcon {
                            name: "repeat"
                            size: root.row.glyphSize
                            color: Qt.rgba(root.secondaryInk.r, root.secondaryInk.g, root.secondaryInk.b, 0.55)
                            Accessible.ignored: true
                        }
                    }
                    RowCaption {
                        objectName: "ghost-rhythm"
                        Layout.fillWidth: true
                        visible: root.row.hasRhythm
                        text: root.row.rhythm
                    }
                }
                Item { Layout.minimumWidth: 8; Layout.fillWidth: true }
            }
        }

        RowLayout {
            objectName: "ghost-controls"
            spacing: 6
            visible: root.hovered || (root.menu !== null && root.menu.isOpen)
            Button {
                objectName: "ghost-skip"
                text: root.row.skipTitle
                flat: false
                font.pixelSize: 10
                Accessible.name: text
                onClicked: root.menu.skip()
            }
            Button {
                objectName: "ghost-move"
                text: root.row.moveTitle
                font.pixelSize: 10
                Accessible.name: text
                onClicked: root.menu.openOnMove()
            }
        }
    }

    GhostMenuPopup {
        anchorItem: main
        menu: root.menu
        repeatEditor: root.repeatEditor
        moveCalendar: root.moveCalendar
    }
}
