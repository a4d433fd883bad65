// A note drawn read-only from its blocks (NoteRendering): paragraphs, headings, list items with their
// bullets, numbers or live checkboxes, quote bars, code, tables and rules. A checkbox reports its index
// through `toggled`; links open in the desktop's browser. Layout and bindings only.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design

Column {
    id: note
    property var blocks: []
    property bool canToggle: true
    signal toggled(int index)

    objectName: "markdown-note"
    spacing: 0

    Repeater {
        model: note.blocks
        delegate: Item {
            id: block
            required property var modelData
            required property int index
            width: note.width
            implicitHeight: content.implicitHeight + modelData.spaceAbove

            Row {
                id: bars
                y: block.modelData.spaceAbove
                spacing: 8
                Repeater {
                    model: block.modelData.quoteDepth
                    delegate: Rectangle {
                        width: 3
                        height: content.implicitHeight
                        radius: 1.5
                        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.18)
                    }
                }
            }

            Loader {
                id: content
                y: block.modelData.spaceAbove
                x: block.modelData.quoteDepth > 0 ? bars.width + 8 : 0
                width: block.width - x
                opacity: block.modelData.quoteDepth > 0 ? 0.7 : 1
                sourceComponent: {
                    switch (block.modelData.kind) {
                    case "listItem": return listItem
                    case "code": return code
                    case "table": return table
                    case "rule": return rule
                    default: return text
                    }
                }
                property var blockData: block.modelData
            }
        }
    }

    Component {
        id: text
        Text {
            text: parent ? parent.blockData.html : ""
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font: parent ? parent.blockData.font : Qt.font({})
            color: palette.windowText
            linkColor: palette.link
            Accessible.role: parent && parent.blockData.isHeading ? Accessible.Heading : Accessible.StaticText
            onLinkActivated: (link) => Qt.openUrlExternally(link)
        }
    }
    Component {
        id: listItem
        Row {
            id: item
            readonly property var entry: parent ? parent.blockData : ({})
            x: item.entry.indent
            width: parent ? parent.width - item.entry.indent : 0
            spacing: 6
            Item {
                width: Math.max(16, marker.implicitWidth, box.implicitWidth)
                height: Math.max(marker.implicitHeight, box.implicitHeight)
                Text {
                    id: marker
                    anchors.right: parent.right
                    visible: item.entry.checkboxIndex < 0 && !item.entry.isContinuation
                    text: item.entry.marker
                    font: item.entry.font
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)
                    Accessible.ignored: true
                }
                AbstractButton {
                    id: box
                    objectName: "note-checkbox-" + item.entry.checkboxIndex
                    anchors.right: parent.right
                    visible: item.entry.checkboxIndex >= 0
                    enabled: note.canToggle
                    // A click only ticks: taking the focus would turn the notes into their source.
                    focusPolicy: Qt.NoFocus
                    Accessible.onPressAction: note.toggled(item.entry.checkboxIndex)
                    implicitWidth: 14 + 6
                    implicitHeight: 14 + 6
                    padding: 3
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: item.entry.plain
                    Accessible.description: item.entry.checkboxValue
                    Accessible.checked: item.entry.checked
                    onClicked: note.toggled(item.entry.checkboxIndex)
                    contentItem: SymbolIcon {
                        name: item.entry.checked ? "checkmark.square.fill" : "square"
                        size: 14
                        color: item.entry.checked ? palette.highlight
                                                 : Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)
                    }
                    background: Item {}
                }
            }
            Text {
                width: item.width - 22
                text: item.entry.html
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                font: item.entry.font
                color: palette.windowText
                linkColor: palette.link
                onLinkActivated: (link) => Qt.openUrlExternally(link)
            }
        }
    }
    Component {
        id: code
        Rectangle {
            width: parent ? parent.width : 0
            implicitHeight: codeText.implicitHeight + 12
            radius: 6
            color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06)
            Text {
                id: codeText
                x: 8
                y: 6
                width: parent.width - 16
                text: parent.parent ? parent.parent.blockData.plain : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: parent.parent ? parent.parent.blockData.font : Qt.font({})
                color: palette.windowText
            }
        }
    }
    Component {
        id: table
        Grid {
            readonly property var entry: parent ? parent.blockData : ({})
            columns: Math.max(1, entry.header.length)
            columnSpacing: 14
            rowSpacing: 4
            Repeater {
                model: {
                    let cells = []
                    for (const cell of entry.header) cells.push(cell)
                    for (const row of entry.rows)
                        for (let i = 0; i < entry.header.length; ++i)
                            cells.push(i < row.length ? row[i] : ({html: "", alignment: "left"}))
                    return cells
                }
                delegate: Text {
                    required property var modelData
                    text: modelData.html
                    textFormat: Text.RichText
                    font: parent ? parent.entry.font : Qt.font({})
                    color: palette.windowText
                    horizontalAlignment: modelData.alignment === "center" ? Text.AlignHCenter
                                       : modelData.alignment === "right" ? Text.AlignRight : Text.AlignLeft
                }
            }
        }
    }
    Component {
        id: rule
        Item {
            width: parent ? parent.width : 0
            implicitHeight: 5
            Rectangle {
                y: 2
                width: parent.width
                height: 1
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.15)
            }
        }
    }
}
