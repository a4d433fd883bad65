// The colour popover of a tag: fifteen preset swatches five to a row, a custom colour typed as hex and
// "No Colour". A preset closes it; a custom colour or "No Colour" leaves it open. Every state and text
// comes from the picker model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Tags

PickerSurface {
    id: popover
    required property TagColorPickerModel picker
    // The shortcut key editor; none leaves the popover without it.
    property TagShortcutField shortcutField: null
    objectName: "tag-colour-picker"
    width: 220
    padding: 12
    // The picker model says whether it is open; dismissing the popover tells it.
    onClosed: popover.picker.close()
    function follow() {
        if (popover.picker.open && !popover.visible)
            popover.open()
        else if (!popover.picker.open && popover.visible)
            popover.close()
    }
    Component.onCompleted: follow()
    Connections {
        target: popover.picker
        function onChanged() { popover.follow() }
    }

    // The ids inside make this content built at once rather than deferred, as it always was.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: 10
        // The popover is exactly 220 points wide; the rows share what is left inside its padding.
        implicitWidth: popover.availableWidth
        Accessible.role: Accessible.Grouping
        Accessible.name: popover.picker.accessibleName + " " + popover.picker.tagName

        Label {
            textFormat: Text.PlainText
            text: popover.picker.tagName
            font.bold: true
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Grid {
            Layout.alignment: Qt.AlignHCenter
            columns: popover.picker.columns
            columnSpacing: 6
            rowSpacing: 6
            Repeater {
                model: popover.picker.swatches
                delegate: AbstractButton {
                    id: swatch
                    required property var modelData
                    objectName: modelData.identifier
                    width: 22
                    height: 20
                    focusPolicy: Qt.StrongFocus
                    // The swatch's own outline turns into the ring.
                    FocusRing.enabled: false
                    Accessible.name: modelData.hex
                    Accessible.role: Accessible.Button
                    Accessible.checked: modelData.selected
                    contentItem: Item {}
                    background: Rectangle {
                        x: 1
                        width: 20
                        height: 20
                        radius: 10
                        color: swatch.modelData.hex
                        border.color: parent.activeFocus ? palette.highlight : Qt.rgba(0, 0, 0, 0.15)
                        border.width: parent.activeFocus ? 2 : 0.5
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            visible: swatch.modelData.selected
                            text: "\u2713"
                            font.pixelSize: 10
                            font.bold: true
                            color: "white"
                        }
                    }
                    onClicked: popover.picker.pickPreset(modelData.hex)
                    Keys.onReturnPressed: popover.picker.pickPreset(modelData.hex)
                    Keys.onSpacePressed: popover.picker.pickPreset(modelData.hex)
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.1)
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Rectangle {
                width: 20
                height: 20
                radius: 10
                color: popover.picker.displayColor
                border.color: Qt.rgba(0, 0, 0, 0.15)
                border.width: 0.5
            }
            TextField {
                objectName: "tag-colour-custom"
                Layout.preferredWidth: 70
                placeholderText: "#RRGGBB"
                font.pixelSize: 11
                Accessible.name: popover.picker.customLabel
                validator: RegularExpressionValidator { regularExpression: /#?[0-9A-Fa-f]{0,6}/ }
                onAccepted: popover.picker.pickCustomText(text)
            }
            Label {
                textFormat: Text.PlainText
                text: popover.picker.customLabel
                font.pixelSize: 11
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            ToolButton {
                objectName: "tag-colour-none"
                padding: 4
                contentItem: Item {
                    implicitWidth: 16
                    implicitHeight: 16
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: "slash.circle"
                        size: 16
                        color: palette.buttonText
                    }
                }
                ToolTip.text: popover.picker.noColourLabel
                ToolTip.visible: hovered
                Accessible.name: popover.picker.noColourLabel
                onClicked: popover.picker.clearColour()
            }
        }
        Rectangle {
            visible: popover.shortcutField !== null
            Layout.fillWidth: true
            height: 1
            color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.1)
        }
        ColumnLayout {
            visible: popover.shortcutField !== null
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    text: popover.shortcutField ? popover.shortcutField.label : ""
                    font.pixelSize: 11
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 4
                }
                Label {
                    textFormat: Text.PlainText
                    visible: popover.shortcutField !== null && popover.shortcutField.leader !== ""
                    text: popover.shortcutField ? popover.shortcutField.leader : ""
                    font.family: "monospace"
                    font.pixelSize: 11
                    opacity: 0.6
                    ToolTip.text: popover.shortcutField ? popover.shortcutField.leaderHelp : ""
                    ToolTip.visible: leaderHover.hovered
                    HoverHandler { id: leaderHover }
                }
                TextField {
                    id: keyField
                    objectName: "tag-shortcut-field"
                    Layout.preferredWidth: 60
                    font.family: "monospace"
                    placeholderText: popover.shortcutField ? popover.shortcutField.placeholder : ""
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhLowercaseOnly
                    Accessible.name: popover.shortcutField ? popover.shortcutField.label : ""
                    text: popover.shortcutField ? popover.shortcutField.draft : ""
                    // The model lower-cases the draft; the binding above shows it back.
                    onTextEdited: popover.shortcutField.edit(text)
                    onAccepted: popover.shortcutField.commit()
                    onActiveFocusChanged: {
                        if (!activeFocus && popover.shortcutField)
                            popover.shortcutField.commit()
                    }
                }
            }
            Label {
                objectName: "tag-shortcut-message"
                textFormat: Text.PlainText
                visible: text !== ""
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 11
                text: popover.shortcutField ? popover.shortcutField.message : ""
                color: popover.shortcutField && popover.shortcutField.messageIsRefusal
                       ? "#D92D20" : Qt.rgba(palette.windowText.r, palette.windowText.g,
                                             palette.windowText.b, 0.6)
            }
        }
    }
    // qmllint enable deferred-property-id
}
