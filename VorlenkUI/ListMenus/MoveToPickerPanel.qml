// The searchable "Move to" list over the whole window: its title, a field, then the destinations the
// field narrows, a project set in under its area. Layout and bindings only: every text, row, selection
// and action comes from the picker model. Up and Down move the selection, Return moves the tasks there,
// Escape or a click outside the card closes it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.ListMenus

Item {
    id: root
    required property MoveToPicker picker
    readonly property bool presented: picker.presented
    readonly property bool dark: palette.window.hslLightness < 0.5
    readonly property color secondaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                  palette.windowText.b, 0.6)
    // Where the keyboard was before the list took it; it goes back there when the list closes.
    property Item focusBefore: null

    objectName: "move-to-picker-overlay"
    visible: presented

    function follow() {
        if (presented) {
            focusBefore = Window.activeFocusItem
            field.forceActiveFocus()
            // Again once the menu that opened it has closed and handed the keyboard back.
            // qmllint disable
            Qt.callLater(() => { if (root.presented) field.forceActiveFocus() })
            // qmllint enable
        } else if (field.activeFocus && focusBefore && focusBefore.visible) {
            // Not to an entry of the menu that opened the list: a closed menu takes no keys.
            focusBefore.forceActiveFocus()
        }
    }
    onPresentedChanged: follow()
    // Made as it is first presented, it hears no change of that.
    Component.onCompleted: if (presented) follow()

    MouseArea {
        objectName: "move-to-picker-backdrop"
        anchors.fill: parent
        enabled: root.presented
        Accessible.ignored: true
        onClicked: root.picker.close()
    }

    Rectangle {
        x: card.x - 4
        y: card.y + 8
        width: card.width + 8
        height: card.height + 4
        radius: 16
        color: Qt.rgba(0, 0, 0, root.dark ? 0.35 : 0.12)
    }

    GlassSurface {
        id: card
        objectName: "move-to-picker"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(root.picker.cardTop, Math.max(0, root.height - height))
        width: Math.min(root.picker.cardWidth, root.width - 16)
        height: column.implicitHeight
        shape: "rounded"
        corner: 12
        Accessible.role: Accessible.Pane
        Accessible.name: root.picker.title

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.topMargin: 12
                text: root.picker.title
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            TextField {
                id: field
                objectName: "move-to-picker-field"
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.topMargin: 8
                Layout.bottomMargin: 10
                placeholderText: root.picker.placeholder
                text: root.picker.query
                onTextEdited: root.picker.query = text
                Accessible.name: root.picker.title
                Accessible.description: root.picker.placeholder
                Keys.onUpPressed: (event) => { root.picker.moveUp(); event.accepted = true }
                Keys.onDownPressed: (event) => { root.picker.moveDown(); event.accepted = true }
                Keys.onReturnPressed: (event) => { root.picker.activateSelected(); event.accepted = true }
                Keys.onEnterPressed: (event) => { root.picker.activateSelected(); event.accepted = true }
                Keys.onEscapePressed: (event) => { root.picker.close(); event.accepted = true }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.15)
            }
            Label {
                objectName: "move-to-picker-empty"
                textFormat: Text.PlainText
                visible: root.picker.count === 0
                Layout.fillWidth: true
                Layout.topMargin: 20
                Layout.bottomMargin: 20
                horizontalAlignment: Text.AlignHCenter
                text: root.picker.emptyText
                color: root.secondaryInk
            }
            ListView {
                id: rows
                objectName: "move-to-picker-list"
                visible: root.picker.count > 0
                Layout.fillWidth: true
                readonly property real fullHeight: contentHeight + topMargin + bottomMargin
                // No taller than the window leaves under the card's top; taller lists scroll.
                readonly property real room: Math.min(root.picker.listMaxHeight,
                                                      root.height - card.y - 110)
                Layout.preferredHeight: visible ? Math.max(40, Math.min(fullHeight, room)) : 0
                topMargin: 4
                bottomMargin: 6
                clip: true
                model: root.picker
                currentIndex: root.picker.selectedRow
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ListScrollBar {
                    policy: rows.fullHeight > rows.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
                Accessible.role: Accessible.List
                Accessible.name: root.picker.title

                delegate: Rectangle {
                    id: line
                    required property int index
                    required property string identifier
                    required property string title
                    required property string shownArea
                    required property int indent
                    required property bool selected
                    required property string accessibleName

                    objectName: identifier
                    x: 6
                    width: ListView.view.width - 12
                    height: label.implicitHeight + 10
                    radius: 6
                    color: selected ? Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b,
                                              0.18)
                                    : "transparent"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: accessibleName
                    Accessible.selectable: true
                    Accessible.selected: selected
                    Accessible.onPressAction: root.picker.activateRow(index)

                    RowLayout {
                        x: 10 + line.indent * 16
                        width: parent.width - x - 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Label {
                            id: label
                            Layout.fillWidth: true
                            text: line.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            visible: line.shownArea !== ""
                            Layout.maximumWidth: line.width / 2
                            text: line.shownArea
                            color: root.secondaryInk
                            elide: Text.ElideRight
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.picker.activateRow(line.index)
                    }
                }
            }
            Connections {
                target: root.picker
                function onSelectionMoved(row) { rows.positionViewAtIndex(row, ListView.Contain) }
            }
        }
    }
}
