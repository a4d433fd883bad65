// The quick-entry panel: the capture field, where the capture goes, and Add. Return adds, Shift+Return
// starts another line of an outline, Escape closes. Layout and bindings only; the rules are the model's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Window {
    id: panel
    required property QtObject controller
    required property QtObject model
    objectName: "quick-entry-panel"
    title: panel.model.title
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: panel.controller.panelWidth
    color: palette.window
    visible: false
    onVisibleChanged: if (visible) panel.controller.contentHeightChanged(content.implicitHeight)

    Pane {
        id: content
        width: parent.width
        padding: 12
        focus: true
        Keys.onEscapePressed: panel.controller.hide()
        onImplicitHeightChanged: panel.controller.contentHeightChanged(implicitHeight)

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            TextArea {
                id: field
                objectName: "quick-entry-field"
                Layout.fillWidth: true
                placeholderText: panel.model.placeholder
                wrapMode: TextEdit.Wrap
                text: panel.model.text
                onTextChanged: if (text !== panel.model.text) panel.model.text = text
                Accessible.name: panel.model.title
                Accessible.description: panel.model.placeholder
                Keys.onReturnPressed: (event) => {
                    if (event.modifiers & Qt.ShiftModifier)
                        event.accepted = false
                    else
                        panel.controller.commit()
                }
                Keys.onEnterPressed: panel.controller.commit()
                Keys.onEscapePressed: panel.controller.hide()
                Connections {
                    target: panel.model
                    function onFocusTokenChanged() {
                        panel.requestActivate()
                        field.forceActiveFocus()
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Label {
                    objectName: "quick-entry-destination"
                    Layout.fillWidth: true
                    text: panel.model.destinationTitle
                    elide: Text.ElideRight
                    opacity: 0.7
                    Accessible.name: text
                }
                Button {
                    objectName: "quick-entry-add"
                    text: panel.model.addTitle
                    enabled: panel.model.canCommit
                    highlighted: true
                    Accessible.name: text
                    onClicked: panel.controller.commit()
                }
            }
        }
    }
}
