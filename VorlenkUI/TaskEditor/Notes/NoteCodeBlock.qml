// A code block of a rendered note: its plain text on a faint box. Layout and bindings only.
import QtQuick

Rectangle {
    id: code
    // The block as the note's rendering made it.
    required property var entry
    width: parent ? parent.width : 0
    implicitHeight: codeText.implicitHeight + 12
    radius: 6
    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06)
    Text {
        id: codeText
        x: 8
        y: 6
        width: parent.width - 16
        text: code.entry.plain
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: code.entry.font
        color: palette.windowText
    }
}
