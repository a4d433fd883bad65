// A note drawn read-only from its blocks (NoteRendering): paragraphs, headings, list items with their
// bullets, numbers or live checkboxes, quote bars, code, tables and rules. A checkbox reports its index
// through `toggled`; links open in the desktop's browser. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick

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
                // Each kind of block is drawn by its view's file, handed the block (and the note, whose
                // checkboxes a list item reports): a loader of Qt 6.4 cannot make a component bound to
                // this file.
                Component.onCompleted: {
                    switch (block.modelData.kind) {
                    case "listItem":
                        setSource("NoteListItemBlock.qml", { entry: block.modelData, note: note })
                        break
                    case "code":
                        setSource("NoteCodeBlock.qml", { entry: block.modelData })
                        break
                    case "table":
                        setSource("NoteTableBlock.qml", { entry: block.modelData })
                        break
                    case "rule":
                        setSource("NoteRuleBlock.qml", {})
                        break
                    default:
                        setSource("NoteTextBlock.qml", { entry: block.modelData })
                    }
                }
            }
        }
    }
}
