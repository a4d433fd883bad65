// A one-line task row's notes badge on its title line: the accent while the notes are revealed, the
// secondary ink otherwise; a click reveals them.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.TaskList

ToolButton {
    id: notes
    required property TaskRow row
    objectName: "badge-notes"
    opacity: row.decorationsOpacity
    implicitWidth: 18
    implicitHeight: 16
    padding: 0
    flat: true
    contentItem: SymbolIcon {
        objectName: "badge-notes-glyph"
        name: "text.alignleft"
        size: notes.row.chipSize
        color: notes.row.entry.notesAccent ? notes.palette.highlight : notes.row.secondary
    }
    background: null
    onClicked: row.list.gestures.revealNotes(row.entry.id)
    Accessible.name: row.entry.notesLabel
}
