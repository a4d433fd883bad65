// The plan editor: a modal sheet over the window while PlanDialogs holds an editor form. Return saves
// when the name holds more than blanks, wherever the keys are in the sheet; Escape cancels; the sheet
// goes once the save succeeded.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.ListMenus

Popup {
    id: root
    required property PlanDialogs dialogs
    readonly property var texts: dialogs.texts
    readonly property PlanEditorModel form: dialogs.editor

    objectName: "plan-editor"
    modal: true
    visible: form !== null
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 420
    padding: 20
    closePolicy: Popup.CloseOnEscape
    onClosed: if (root.dialogs.editor !== null) root.dialogs.cancelEditor()
    onOpened: nameField.forceActiveFocus()

    // Return and Enter take OK wherever the keys are in the sheet, while it is enabled; a button keeps
    // Space.
    function commitByKey() {
        if (ok.enabled)
            root.dialogs.commitEditor()
    }

    // The ids inside make this content built at once rather than deferred, as it always was.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: 14
        Accessible.role: Accessible.Dialog
        Accessible.name: root.form ? root.form.title : ""
        enabled: root.form !== null
        Keys.onReturnPressed: (event) => { root.commitByKey(); event.accepted = true }
        Keys.onEnterPressed: (event) => { root.commitByKey(); event.accepted = true }

        Label {
            objectName: "plan-editor-title"
            textFormat: Text.PlainText
            text: root.form ? root.form.title : ""
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        RowLayout {
            spacing: 8
            Label { textFormat: Text.PlainText; text: root.texts.name }
            TextField {
                id: nameField
                objectName: "plan-editor-name"
                Layout.fillWidth: true
                placeholderText: root.texts.namePlaceholder
                text: root.form ? root.form.name : ""
                onTextEdited: root.form.name = text
                Accessible.name: root.texts.name
            }
            ToolButton {
                id: glyph
                objectName: "plan-editor-glyph"
                Accessible.name: root.texts.glyph
                onClicked: glyphMenu.open()
                contentItem: SymbolIcon {
                    name: root.form ? root.form.glyphSymbol : "sparkles"
                    size: 16
                    color: palette.windowText
                }
                Menu {
                    id: glyphMenu
                    y: glyph.height
                    Repeater {
                        model: root.form ? root.form.glyphChoices : []
                        delegate: PlainMenuItem {
                            id: choice
                            required property var modelData
                            text: modelData.label
                            indicator: Item {}
                            arrow: Item {}
                            leftPadding: 32
                            Accessible.name: modelData.label
                            SymbolIcon {
                                x: 10
                                anchors.verticalCenter: parent.verticalCenter
                                name: choice.modelData.symbol
                                size: 14
                                color: palette.windowText
                            }
                            onTriggered: root.form.glyph = modelData.lucide
                        }
                    }
                }
            }
        }
        CheckBox {
            id: includeDue
            objectName: "plan-editor-include-due"
            // A drawn box with the painted check mark.
            indicator: Rectangle {
                implicitWidth: 14
                implicitHeight: 14
                x: includeDue.leftPadding
                y: includeDue.topPadding + (includeDue.availableHeight - height) / 2
                radius: 3
                color: includeDue.checked ? palette.highlight : palette.base
                border.color: includeDue.checked ? palette.highlight : Qt.rgba(palette.windowText.r,
                                                                               palette.windowText.g,
                                                                               palette.windowText.b, 0.35)
                SymbolIcon {
                    anchors.centerIn: parent
                    visible: includeDue.checked
                    name: "checkmark"
                    size: 10
                    color: palette.highlightedText
                }
            }
            text: root.texts.includeDue
            checked: root.form ? root.form.includeDue : false
            onToggled: root.form.includeDue = checked
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.texts.includeDueHint
            wrapMode: Text.WordWrap
            opacity: 0.55
            font.pixelSize: 11
        }
        RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "plan-editor-cancel"
                text: root.texts.cancel
                onClicked: root.dialogs.cancelEditor()
            }
            Button {
                id: ok
                objectName: "plan-editor-ok"
                text: root.texts.ok
                highlighted: true
                enabled: root.form !== null && root.form.canCommit
                onClicked: if (enabled) root.dialogs.commitEditor()
            }
        }
    }
    // qmllint enable deferred-property-id
}
