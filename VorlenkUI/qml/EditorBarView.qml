// The editor's bar: When, Deadline, Tags, Repeat and Options (EditorBar), each a flat button that opens
// the window's popover of its kind, shown in a surface under the button while the window's popover is
// that kind for this editor's task. Layout and bindings only.
import QtQuick
import QtQuick.Controls

Row {
    id: root
    property QtObject editor: null
    readonly property QtObject bar: editor ? editor.bar : null

    objectName: "editor-bar"
    leftPadding: 21
    spacing: 14

    Repeater {
        model: root.bar ? root.bar.buttons : []
        delegate: AbstractButton {
            id: button
            required property var modelData
            objectName: modelData.identifier
            focusPolicy: Qt.StrongFocus
            implicitWidth: content.implicitWidth + 12
            implicitHeight: content.implicitHeight + 8
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            onClicked: root.bar.open(modelData.kind)
            Keys.onSpacePressed: root.bar.open(modelData.kind)
            onActiveFocusChanged: activeFocus ? root.editor.focusGained(modelData.field)
                                              : root.editor.focusLost(modelData.field)
            Connections {
                target: root.editor
                function onFieldChanged() { if (root.editor.field === button.modelData.field) button.forceActiveFocus() }
            }
            contentItem: Row {
                id: content
                spacing: 5
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: button.modelData.symbol
                    size: 12
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.modelData.title
                    font.pixelSize: 12
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.7)
                }
            }
            background: Rectangle {
                radius: 5
                color: button.hovered || button.visualFocus
                       ? Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.08) : "transparent"
            }

            Popup {
                id: surface
                // Shown while the window's popover is this button's; opened and closed by hand, since a
                // popup closed by the user no longer follows a binding of its visibility.
                readonly property bool wanted: root.bar !== null && root.bar.presentedKind === button.modelData.kind
                objectName: "editor-popover-" + button.modelData.kind
                y: button.height + 4
                onWantedChanged: wanted ? open() : close()
                Component.onCompleted: if (wanted) open()
                padding: 12
                focus: true
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                onClosed: if (root.bar && root.bar.presentedKind === button.modelData.kind) root.bar.dismiss()
                contentItem: EditorPopoverContent {
                    bar: root.bar
                    kind: button.modelData.kind
                }
            }
        }
    }
}
