// The cue colour choice of an area: its title and hint (unless the holder draws its own), the 40
// swatches ten to a row, a custom colour and "No Cue". A swatch or "No Cue" asks to be dismissed; a
// custom colour does not. Layout and bindings only.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ColumnLayout {
    id: content
    // Whoever holds the area: its texts, swatches and choices (cueSelected, chooseCue, clearCue,
    // pickCustomCue) for the area named by the key.
    required property QtObject host
    required property string areaKey
    // Draws its own title and hint.
    property bool showsHeader: true
    // Marks are read only while shown.
    property bool active: true
    // Changes when the area's cue changes, so the marks follow a pick that leaves the panel open.
    property var revision: 0
    // A swatch or "No Cue" was chosen.
    signal dismiss()
    spacing: 10
    Accessible.role: Accessible.Grouping
    Accessible.name: content.host.texts.cueTitle

    ColumnLayout {
        objectName: "area-cue-header"
        visible: content.showsHeader
        spacing: 2
        Layout.maximumWidth: 274
        Label {
            text: content.host.texts.cueTitle
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        Label {
            Layout.fillWidth: true
            text: content.host.texts.cueHint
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
                for (const row of content.host.cueRows)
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
                readonly property bool marked: content.active && content.revision !== null && content.host.cueSelected(content.areaKey, modelData.hex)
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
                    content.host.chooseCue(content.areaKey, modelData.hex)
                    content.dismiss()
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
            Accessible.name: content.host.texts.cueCustom
            validator: RegularExpressionValidator { regularExpression: /#?[0-9A-Fa-f]{0,6}/ }
            onAccepted: content.host.pickCustomCue(content.areaKey, text.startsWith("#") ? text : "#" + text)
        }
        Label {
            text: content.host.texts.cueCustom
            font.pixelSize: 11
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        }
        Button {
            objectName: "area-cue-none"
            flat: true
            text: content.host.texts.cueNone
            font.pixelSize: 11
            Accessible.name: text
            onClicked: {
                content.host.clearCue(content.areaKey)
                content.dismiss()
            }
        }
    }
}
