// The Tags view's empty states over its content column: no tag selected, or a tag nothing carries.
// Layout and bindings only; the texts come from the content's model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Tags

ColumnLayout {
    id: note
    required property TagsContentView content
    objectName: note.content.emptyIdentifier
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: note.content.emptyTitle + ". " + note.content.emptyHint
    SymbolIcon {
        Layout.alignment: Qt.AlignHCenter
        name: "tag"
        size: 28
        color: palette.windowText
        opacity: 0.4
    }
    Label {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        text: note.content.emptyTitle
        font.bold: true
        font.pixelSize: 15
    }
    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: note.content.emptyHint
        opacity: 0.6
    }
}
