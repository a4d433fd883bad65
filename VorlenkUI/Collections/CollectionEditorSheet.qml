// The collection editor: a modal sheet over the window while the sheet model holds an editor. The title,
// the read-only notice, the name with the icon menu, the match logic, the rules area and Cancel and OK.
// Return saves while OK is enabled, wherever the keys are in the sheet; Escape cancels; the sheet goes
// once the save succeeded. Layout and bindings only: everything it shows comes from the sheet model, the
// editor model and the rule rows.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Collections
import Vorlenk.Design

Popup {
    id: root
    required property CollectionEditorSheetModel sheet
    readonly property var texts: sheet.texts
    readonly property CollectionEditorModel form: sheet.editor
    readonly property CollectionRuleRows rules: sheet.rules

    objectName: "collection-editor"
    modal: true
    visible: form !== null
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 640
    padding: 20
    closePolicy: Popup.CloseOnEscape
    onClosed: if (root.sheet.editor !== null) root.sheet.cancel()
    onOpened: nameField.forceActiveFocus()

    // Return and Enter take OK wherever the keys are in the sheet, while it is enabled; an open list
    // picks its entry with them and a button keeps Space.
    function commitByKey() {
        if (ok.enabled)
            root.sheet.commit()
    }

    // The ids inside make this content built at once rather than deferred, as it always was.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: 14
        Accessible.role: Accessible.Dialog
        Accessible.name: root.sheet.title
        Keys.onReturnPressed: (event) => { root.commitByKey(); event.accepted = true }
        Keys.onEnterPressed: (event) => { root.commitByKey(); event.accepted = true }

        Label {
            objectName: "collection-editor-title"
            textFormat: Text.PlainText
            text: root.sheet.title
            font.pixelSize: Chrome.heading.pixelSize
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "collection-editor-unsupported"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: root.form !== null && root.form.isReadOnly
            text: root.texts.unsupported
            wrapMode: Text.WordWrap
            opacity: 0.6
        }
        RowLayout {
            spacing: 8
            enabled: root.form !== null && !root.form.isReadOnly
            Label { textFormat: Text.PlainText; text: root.texts.name }
            TextField {
                id: nameField
                objectName: "collection-editor-name"
                Layout.fillWidth: true
                placeholderText: root.texts.namePlaceholder
                text: root.form ? root.form.name : ""
                onTextEdited: root.form.name = text
                Accessible.name: root.texts.nameLabel
            }
            // The icon menu: its label shows the chosen icon; the list does not mark it.
            ToolButton {
                id: iconButton
                objectName: "collection-editor-icon"
                Accessible.name: root.texts.icon
                Accessible.description: root.sheet.iconValue
                onClicked: iconMenu.open()
                contentItem: SymbolIcon {
                    name: root.sheet.iconSymbol
                    size: 16
                    color: palette.windowText
                }
                Menu {
                    id: iconMenu
                    y: iconButton.height
                    Repeater {
                        model: root.sheet.iconChoices
                        delegate: PlainMenuItem {
                            id: choice
                            required property var modelData
                            objectName: "collection-icon-" + modelData.lucide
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
                            onTriggered: root.form.icon = modelData.lucide
                        }
                    }
                }
            }
        }
        RowLayout {
            spacing: 6
            enabled: root.form !== null && !root.form.isReadOnly
            Label { textFormat: Text.PlainText; text: root.texts.matchPrefix }
            TransientRowsComboBox {
                id: logic
                objectName: "collection-editor-logic"
                model: root.sheet.logicChoices
                textRole: "title"
                valueRole: "value"
                implicitContentWidthPolicy: ComboBox.WidestText
                currentIndex: root.form && root.form.logic === "any" ? 1 : 0
                Accessible.name: root.texts.matchLabel
                passesReturn: true
                onReturnPassed: root.commitByKey()
                onActivated: {
                    root.form.logic = currentValue
                    logic.currentIndex = Qt.binding(() => root.form && root.form.logic === "any" ? 1 : 0)
                }
            }
            Label { textFormat: Text.PlainText; text: root.texts.matchSuffix }
        }

        // The rules: one line per rule, striped, or the empty note with its Add Rule button.
        Rectangle {
            objectName: "collection-editor-rules"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(132, Math.min(300, rulesList.contentHeight + 2))
            enabled: root.form !== null && !root.form.isReadOnly
            radius: 6
            color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.015)
            border.width: 1
            border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.15)
            clip: true
            Accessible.role: Accessible.Grouping
            Accessible.name: root.texts.rules

            ListView {
                id: rulesList
                anchors.fill: parent
                anchors.margins: 1
                model: root.rules
                spacing: 0
                ScrollBar.vertical: ListScrollBar {}
                add: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
                remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 150 } }
                displaced: Transition { NumberAnimation { property: "y"; duration: 150 } }
                delegate: CollectionRuleRow {
                    width: ListView.view.width
                    rules: root.rules
                    onReturnPassed: root.commitByKey()
                }
            }
            ColumnLayout {
                anchors.centerIn: parent
                visible: root.rules !== null && root.rules.count === 0
                spacing: 8
                Label {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignHCenter
                    text: root.texts.noRules
                    opacity: 0.6
                }
                Button {
                    id: addFirstRule
                    objectName: "collection-editor-add-rule"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.texts.addRule
                    Accessible.name: text
                    onClicked: {
                        // The button goes with the empty state: the keyboard goes on to the new rule, its
                        // ring shown when the keyboard pressed the button.
                        const reason = addFirstRule.visualFocus ? Qt.TabFocusReason : Qt.OtherFocusReason
                        root.sheet.addRule()
                        rulesList.forceLayout()
                        const rule = rulesList.itemAtIndex(0) as CollectionRuleRow
                        if (rule)
                            rule.takeKeyboard(reason)
                    }
                }
            }
        }

        RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "collection-editor-cancel"
                text: root.texts.cancel
                onClicked: root.sheet.cancel()
            }
            Button {
                id: ok
                objectName: "collection-editor-ok"
                text: root.texts.ok
                highlighted: true
                enabled: root.form !== null && root.form.canCommit
                onClicked: if (enabled) root.sheet.commit()
            }
        }
    }
    // qmllint enable deferred-property-id
}
