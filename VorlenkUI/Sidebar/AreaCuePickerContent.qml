// The cue colour choice of an area: its title and hint (unless the holder draws its own), the 40
// swatches ten to a row, a custom colour and "No Cue". A swatch or "No Cue" asks to be dismissed; a
// custom colour does not. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Sidebar

ColumnLayout {
    id: content
    // The texts, swatches and choices of whoever holds the area, for the area named by the key.
    required property AreaCueChoices choices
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
    Accessible.name: content.choices.title

    ColumnLayout {
        objectName: "area-cue-header"
        visible: content.showsHeader
        spacing: 2
        Layout.maximumWidth: 274
        Label {
            textFormat: Text.PlainText
            text: content.choices.title
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: content.choices.hint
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
                for (const row of content.choices.cueRows)
                    for (const cell of row)
                        cells.push(cell)
                return cells
            }
            delegate: AbstractButton {
                id: swatch
                required property var modelData
                objectName: modelData.identifier
                width: 22
                height: 20
                checkable: false
                readonly property bool marked: content.active && content.revision !== null && content.choices.cueSelected(content.areaKey, swatch.modelData.hex)
                Accessible.name: modelData.hex
                Accessible.role: Accessible.Button
                Accessible.checked: marked
                contentItem: Item {}
                background: Rectangle {
                    x: 1
                    width: 20
                    height: 20
                    radius: 10
                    color: swatch.modelData.hex
                    border.color: Qt.rgba(0, 0, 0, 0.15)
                    border.width: 0.5
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: swatch.marked
                        text: "✓"
                        font.pixelSize: 10
                        font.bold: true
                        color: swatch.modelData.check
                    }
                }
                onClicked: {
                    content.choices.chooseCue(content.areaKey, swatch.modelData.hex)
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
            Accessible.name: content.choices.customTitle
            validator: RegularExpressionValidator { regularExpression: /#?[0-9A-Fa-f]{0,6}/ }
            onAccepted: content.choices.pickCustomCue(content.areaKey, text.startsWith("#") ? text : "#" + text)
        }
        Label {
            textFormat: Text.PlainText
            text: content.choices.customTitle
            font.pixelSize: 11
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        }
        FlatButton {
            objectName: "area-cue-none"
            text: content.choices.noneTitle
            symbol: content.choices.noneSymbol
            font.pixelSize: 11
            onClicked: {
                content.choices.clearCue(content.areaKey)
                content.dismiss()
            }
        }
    }
}
