// The chips under the quick-entry field: what a commit would do with the text. A chip without text is
// its symbol alone; the split chip is a button. Layout and bindings only; the chips are the model's.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.Design

Flow {
    id: root
    required property var chips
    signal splitClicked()

    objectName: "quick-entry-feedback"
    spacing: 6
    Accessible.role: Accessible.Grouping

    function ink(tint) {
        switch (tint) {
        case "accent": return palette.highlight
        case "green": return "#28a745"
        case "orange": return "#e8890c"
        default: return Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.62)
        }
    }

    Repeater {
        model: root.chips
        delegate: Item {
            id: chipItem
            required property var modelData
            readonly property bool bare: modelData.text === ""
            readonly property color tint: modelData.struck
                ? Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.35)
                : root.ink(modelData.tint)
            objectName: modelData.identifier
            implicitWidth: bare ? symbol.implicitWidth : label.implicitWidth + 12
            implicitHeight: bare ? symbol.implicitHeight + 4 : label.implicitHeight + 4
            Accessible.role: modelData.kind === "split" ? Accessible.Button : Accessible.StaticText
            Accessible.name: modelData.accessibilityLabel

            Rectangle {
                anchors.fill: parent
                visible: !chipItem.bare
                radius: height / 2
                color: root.ink(chipItem.modelData.tint)
                opacity: chipItem.modelData.fillOpacity
            }
            SymbolIcon {
                id: symbol
                visible: chipItem.bare
                anchors.centerIn: parent
                name: chipItem.modelData.symbol
                color: chipItem.tint
                size: 12
            }
            Row {
                id: label
                visible: !chipItem.bare
                anchors.centerIn: parent
                spacing: 4
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: chipItem.modelData.symbol
                    color: chipItem.tint
                    size: 11
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chipItem.modelData.text
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, 320)
                    font.pixelSize: 11
                    font.strikeout: chipItem.modelData.struck
                    color: chipItem.tint
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: chipItem.modelData.kind === "split" && !chipItem.bare
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: root.splitClicked()
            }
        }
    }
}
