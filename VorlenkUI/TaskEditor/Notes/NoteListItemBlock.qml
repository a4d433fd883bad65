// A list item of a rendered note: its bullet or number, or its live checkbox, beside its rich text,
// indented to its level. A checkbox reports its index through the note. Layout and bindings only.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Row {
    id: item
    // The block as the note's rendering made it, and the note it belongs to.
    required property var entry
    required property MarkdownNoteView note
    x: item.entry.indent
    width: parent ? parent.width - item.entry.indent : 0
    spacing: 6
    Item {
        width: Math.max(16, marker.implicitWidth, box.implicitWidth)
        height: Math.max(marker.implicitHeight, box.implicitHeight)
        Text {
            id: marker
            textFormat: Text.PlainText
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
            enabled: item.note.canToggle
            // A click only ticks: taking the focus would turn the notes into their source.
            focusPolicy: Qt.NoFocus
            Accessible.onPressAction: item.note.toggled(item.entry.checkboxIndex)
            implicitWidth: 14 + 6
            implicitHeight: 14 + 6
            padding: 3
            Accessible.role: Accessible.CheckBox
            Accessible.name: item.entry.plain
            Accessible.description: item.entry.checkboxValue
            Accessible.checked: item.entry.checked
            onClicked: item.note.toggled(item.entry.checkboxIndex)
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
