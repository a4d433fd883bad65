// The cue colour panel of an area: the 40 swatches ten to a row, a custom colour and "No Cue". A swatch
// or "No Cue" closes the panel; a custom colour leaves it open.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

PickerSurface {
    id: picker
    required property QtObject sidebar
    required property string areaKey
    objectName: "area-cue-picker"
    padding: 12

    contentItem: ColumnLayout {
        spacing: 10
        Accessible.role: Accessible.Grouping
        Accessible.name: picker.sidebar.texts.cueTitle

        ColumnLayout {
            objectName: "area-cue-header"
            spacing: 2
            Layout.maximumWidth: 274
            Label {
                text: picker.sidebar.texts.cueTitle
                font.bold: true
                Accessible.role: Accessible.Heading
            }
            Label {
                Layout.fillWidth: true
                text: picker.sidebar.texts.cueHint
                wrapMode: Text.Wrap
                font.pixelSize: 11
                opacity: 0.6
            }
        }
        Grid {
            columns: 10
            columnSpacing: 6
            rowSpacing: 6
            Repeater {
                model: {
                    let cells = []
                    for (const row of picker.sidebar.cueRows)
                        for (const cell of row)
                            cells.push(cell)
                    return cells
                }
                delegate: AbstractButton {
                    required property var modelData
                    objectName: modelData.identifier
                    width: 22
                    height: 20
                    checkable: false
                    readonly property bool marked: picker.visible && picker.sidebar.cueSelected(picker.areaKey, modelData.hex)
                    Accessible.name: modelData.hex
                    Accessible.role: Accessible.Button
                    Accessible.checked: marked
                    contentItem: Item {}
                    background: Rectangle {
                        x: 1
                        width: 20
                        height: 20
                        radius: 10
                        color: modelData.hex
                        border.color: Qt.rgba(0, 0, 0, 0.15)
                        border.width: 0.5
                        Text {
                            anchors.centerIn: parent
                            visible: parent.parent.marked
                            text: "✓"
                            font.pixelSize: 10
                            font.bold: true
                            color: modelData.check
                        }
                    }
                    onClicked: {
                        picker.sidebar.chooseCue(picker.areaKey, modelData.hex)
                        picker.close()
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.1)
        }
        RowLayout {
            spacing: 10
            TextField {
                objectName: "area-cue-custom"
                Layout.preferredWidth: 90
                placeholderText: "#RRGGBB"
                font.pixelSize: 11
                Accessible.name: picker.sidebar.texts.cueCustom
                validator: RegularExpressionValidator { regularExpression: /#?[0-9A-Fa-f]{0,6}/ }
                onAccepted: picker.sidebar.pickCustomCue(picker.areaKey, text.startsWith("#") ? text : "#" + text)
            }
            Label {
                text: picker.sidebar.texts.cueCustom
                font.pixelSize: 11
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            Button {
                objectName: "area-cue-none"
                flat: true
                text: picker.sidebar.texts.cueNone
                font.pixelSize: 11
                Accessible.name: text
                onClicked: {
                    picker.sidebar.clearCue(picker.areaKey)
                    picker.close()
                }
            }
        }
    }
}
