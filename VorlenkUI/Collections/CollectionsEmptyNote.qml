// The Collections view's notes over its content column: nothing selected, rules this version cannot
// read, no rules (with Edit Collection…), or no matching task. Layout and bindings only; the texts and
// the button's presence come from the content's model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Collections
import Vorlenk.Design

ColumnLayout {
    id: note
    required property CollectionsContentView content
    // The address of the note's Edit Collection… button.
    required property string editButtonView
    objectName: note.content.emptyIdentifier
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: note.content.emptyTitle + ". " + note.content.emptyHint
    SymbolIcon {
        Layout.alignment: Qt.AlignHCenter
        name: note.content.emptySymbol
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
    // Made the first time it shows: the window's first button of this kind costs far more to make than
    // the others, and a start shows none.
    KeptLoader {
        Layout.alignment: Qt.AlignHCenter
        wanted: visible
        visible: note.content.showsEditButton
        view: note.editButtonView
        initial: ({ content: note.content })
    }
}
